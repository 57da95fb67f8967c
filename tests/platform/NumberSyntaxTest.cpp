#include "platform/NumberSyntax.h"

#include <gtest/gtest.h>

TEST(NumberSyntax, AcceptsSignedDecimalAndDollarOrZeroXHexadecimal)
{
    struct Case
    {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"0", 0},
        {"257", 257},
        {"+5", 5},
        {"-7", -7},
        {"$1A", 26},
        {"0x1a", 26},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"abc", std::nullopt},
        {"7,5", std::nullopt},
        {" 7", std::nullopt},
        {"7 ", std::nullopt},
        {"+-7", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::ParseInteger(c.text), c.value);
    }
}
