#include "foundation/TextTools.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextTools, TrimRemovesBlanksAndControlCharactersButNoUtf8Bytes)
{
    struct Case
    {
        std::string text;
        std::string trimmed;
    };
    const Case cases[] = {
        {"  a b  ", "a b"},
        {"\t\r\nvalue\r\n", "value"},
        {std::string("\x01x\x1f", 3), "x"},
        {std::string("\0x\0", 3), "x"},
        {"", ""},
        {" \t \r\n ", ""},
        // The no-break space U+00A0 (C2 A0) is above 32 byte by byte and stays.
        {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},
        {" \xC3\xA9t\xC3\xA9 ", "\xC3\xA9t\xC3\xA9"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("[" + c.text + "]");
        EXPECT_EQ(TrimControl(c.text), c.trimmed);
    }
}

// Expected results traced by hand: the walk goes from the last character down to position n and breaks
// in front of a blank once n characters have passed since the previous break.
TEST(TextTools, WrapBreaksInFrontOfBlanksCountingCharactersFromTheEnd)
{
    struct Case
    {
        std::string text;
        int n;
        std::string wrapped;
    };
    const Case cases[] = {
        {"aaaa bbbb cccc", 4, "aaaa\r\n bbbb\r\n cccc"},
        // With n = 5 the blank at position 10 has only 4 characters behind it.
        {"aaaa bbbb cccc", 5, "aaaa\r\n bbbb cccc"},
        {"123456789", 10, "123456789"},
        {"a b c d", 10, "a b c d"},
        // A blank in the first n - 1 characters is never visited.
        {"ab cdefgh", 4, "ab cdefgh"},
        {"", 3, ""},
        {"aaaa bbbb", 0, "aaaa bbbb"},
        {"aaaa bbbb", -1, "aaaa bbbb"},
        // Positions are characters: by bytes, "é" would count twice and these would break.
        {"\xC3\xA9 abc", 3, "\xC3\xA9 abc"},
        {"ab \xC3\xA9\xC3\xA9", 3, "ab \xC3\xA9\xC3\xA9"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9\xC3\xA9", 3,
         "\xC3\xA9\xC3\xA9\xC3\xA9\r\n \xC3\xA9\xC3\xA9\xC3\xA9"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("[" + c.text + "] at " + std::to_string(c.n));
        EXPECT_EQ(WrapTextAtBlanks(c.text, c.n), c.wrapped);
    }
}
