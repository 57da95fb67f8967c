#include "foundation/RegionalSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <string>

using Code = TRegionalSettings::Code;

namespace
{

struct FloatCase
{
    std::string text;
    double value;
    Code code;
};

// One object per separator serves every row, so each row also shows that a call resets the code left by
// the previous one. Expected values are the decimal texts themselves, parsed with correct rounding.
void ExpectFloats(std::span<const FloatCase> cases, double (TRegionalSettings::*convert)(std::string_view))
{
    for (char separator : {',', '.'})
    {
        TRegionalSettings settings(separator);
        for (const FloatCase& c : cases)
        {
            SCOPED_TRACE("[" + c.text + "] with separator " + separator);
            EXPECT_EQ((settings.*convert)(c.text), c.value);
            EXPECT_EQ(settings.ErrorCode(), c.code);
        }
    }
}

} // namespace

TEST(RegionalSettings, FloatAcceptsEitherSeparatorAndRefusesOtherCharacters)
{
    const FloatCase cases[] = {
        {" 3,75 ", 3.75, Code::Done},
        {"3.75", 3.75, Code::Done},
        {"\t12,5\r\n", 12.5, Code::Done},
        {"-12.5", -12.5, Code::Done},
        {"0,1", 0.1, Code::Done},
        {"007", 7.0, Code::Done},
        {",5", 0.5, Code::Done},
        {"5.", 5.0, Code::Done},
        {"", 0.0, Code::Empty},
        {"   ", 0.0, Code::Empty},
        {"12a", 0.0, Code::BadCharacter},
        {"1 000", 0.0, Code::BadCharacter},
        {"+5", 0.0, Code::BadCharacter},
        {"1e3", 0.0, Code::BadCharacter},
        {"0x1A", 0.0, Code::BadCharacter},
        {"inf", 0.0, Code::BadCharacter},
        {"-", 0.0, Code::NotConvertible},
        {"5-", 0.0, Code::NotConvertible},
        {"1-2", 0.0, Code::NotConvertible},
        {"--5", 0.0, Code::NotConvertible},
        {",", 0.0, Code::NotConvertible},
        {"1,,5", 0.0, Code::NotConvertible},
        // Both separators: converted as written, then only the last separator swapped; both fail.
        {"1.234,5", 0.0, Code::NotConvertible},
        {"1,234.5", 0.0, Code::NotConvertible},
        {"1" + std::string(400, '0'), 0.0, Code::NotConvertible},
    };
    ExpectFloats(cases, &TRegionalSettings::StringToFloat);
}

TEST(RegionalSettings, FloatLocalAcceptsExponentsAndReplacesEveryOtherSeparator)
{
    const FloatCase cases[] = {
        {"1e3", 1000.0, Code::Done},
        {"1E-2", 0.01, Code::Done},
        {" 2,5e1 ", 25.0, Code::Done},
        {"2.5", 2.5, Code::Done},
        {"2,5", 2.5, Code::Done},
        {"+5", 5.0, Code::Done},
        {"", 0.0, Code::Empty},
        // Every point or comma becomes the user's separator, leaving two of them.
        {"1.234,5", 0.0, Code::BadCharacter},
        {"1,234.5", 0.0, Code::BadCharacter},
        {"abc", 0.0, Code::BadCharacter},
        {"1e", 0.0, Code::BadCharacter},
        {"inf", 0.0, Code::BadCharacter},
        {"nan", 0.0, Code::BadCharacter},
        {"0x1p3", 0.0, Code::BadCharacter},
        {"1e400", 0.0, Code::BadCharacter},
    };
    ExpectFloats(cases, &TRegionalSettings::StringToFloatLocal);
}

TEST(RegionalSettings, IntegerTakesTheIntegerSyntaxFirstThenRoundsAReal)
{
    struct Case
    {
        std::string text;
        std::int32_t value;
        Code code;
    };
    const Case cases[] = {
        {"7", 7, Code::Done},
        {" 7 ", 7, Code::Done},
        {"+5", 5, Code::Done},
        {"$1A", 26, Code::Done},
        {"0x1a", 26, Code::Done},
        {"$FFFFFFFF", -1, Code::Done},
        {"7,5", 8, Code::Done},
        {"7.5", 8, Code::Done},
        {"7,49", 7, Code::Done},
        {"-7,5", -7, Code::Done},
        {"-7,6", -7, Code::Done},
        {"2147483647", 2147483647, Code::Done},
        {"-2147483648,4", -2147483647 - 1, Code::Done},
        {"", 0, Code::Empty},
        {"12a", 0, Code::BadCharacter},
        {"1 000", 0, Code::BadCharacter},
        {"1e3", 0, Code::BadCharacter},
        {"-", 0, Code::NotConvertible},
        {"1-2", 0, Code::NotConvertible},
        {"2147483648", 0, Code::NotConvertible},
        {"99999999999,5", 0, Code::NotConvertible},
    };
    for (char separator : {',', '.'})
    {
        TRegionalSettings settings(separator);
        for (const Case& c : cases)
        {
            SCOPED_TRACE("[" + c.text + "] with separator " + separator);
            EXPECT_EQ(settings.StringToInteger(c.text), c.value);
            EXPECT_EQ(settings.ErrorCode(), c.code);
        }
    }
}

TEST(RegionalSettings, RoundHalfUpNeverRoundsNegativesAwayFromZero)
{
    struct Case
    {
        double x;
        std::int32_t rounded;
    };
    const Case cases[] = {
        {2.5, 3},
        {2.45, 2},
        {2.4999, 2},
        {0.0, 0},
        {-2.5, -2},
        {-2.7, -2},
        {-0.5, 0},
        {1e10, std::numeric_limits<std::int32_t>::max()},
        {-1e10, std::numeric_limits<std::int32_t>::min()},
        {std::nan(""), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.x));
        EXPECT_EQ(TRegionalSettings::RoundHalfUp(c.x), c.rounded);
    }
}

// Only a separator other than "," and "." makes the user's choice visible in a result.
TEST(RegionalSettings, DefaultsToTheProgramWideSeparator)
{
    struct Restore
    {
        ~Restore() { SetUserDecimalSeparator('.'); }
    } restore;
    SetUserDecimalSeparator(';');
    TRegionalSettings settings;
    EXPECT_EQ(settings.StringToFloatLocal("2;5"), 2.5);
    EXPECT_EQ(settings.ErrorCode(), Code::Done);
    EXPECT_EQ(TRegionalSettings('.').StringToFloatLocal("2;5"), 0.0);
}
