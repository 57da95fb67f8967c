#include "foundation/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

// Expected digits come from the exact binary value of each double (Python's decimal.Decimal(x)), rounded
// by hand half away from zero.
TEST(NumberFormat, RoundsTheExactBinaryValueHalfAwayFromZero)
{
    struct Case
    {
        double x;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {-1.5, 0, "-2"},
        {0.125, 2, "0.13"},
        {0.625, 2, "0.63"}, // a true tie: rounding to even would give 0.62
        {-0.625, 2, "-0.63"},
        {2.675, 2, "2.67"}, // 2.67499999999999982236...
        {1.005, 2, "1.00"}, // 1.00499999999999989341...
        {8.345, 2, "8.35"}, // 8.34500000000000063948...
        {9.995, 2, "9.99"}, // 9.99499999999999921840...
        {9.9999, 2, "10.00"},
        {999.5, 0, "1000"},
        {1234.5678, 1, "1234.6"},
        {3.0, 3, "3.000"},
        {3.7, -1, "4"},
        {0.1, 20, "0.10000000000000000555"}, // 0.1000000000000000055511151...
        {1e21, 0, "1000000000000000000000"},
        {5e-324, 3, "0.000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(FormatFixed(c.x, c.decimals, '.'), c.text);
    }
}

TEST(NumberFormat, NeverWritesMinusZeroAndNamesNonFiniteValues)
{
    struct Case
    {
        double x;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {-0.0, 0, "0"},
        {-0.0, 1, "0.0"},
        {-0.001, 2, "0.00"},
        {-0.4, 0, "0"},
        {-0.005, 2, "-0.01"}, // -0.005000000000000000104...
        {std::numeric_limits<double>::infinity(), 2, "INF"},
        {-std::numeric_limits<double>::infinity(), 2, "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "NAN"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(FormatFixed(c.x, c.decimals, '.'), c.text);
    }
}

TEST(NumberFormat, WritesTheGivenSeparator)
{
    EXPECT_EQ(FormatFixed(3.75, 2, ','), "3,75");
    EXPECT_EQ(FormatFixed(-1234.5, 1, ','), "-1234,5");
    EXPECT_EQ(FormatFixed(3.75, 0, ','), "4");
}

TEST(NumberFormat, KeepsTheUserSeparatorProgramWide)
{
    EXPECT_EQ(UserDecimalSeparator(), '.');
    struct Restore
    {
        ~Restore() { SetUserDecimalSeparator('.'); }
    } restore;
    SetUserDecimalSeparator(',');
    EXPECT_EQ(UserDecimalSeparator(), ',');
    EXPECT_EQ(FormatFixed(0.5, 1, UserDecimalSeparator()), "0,5");
}

TEST(NumberFormat, RoundsHalvesToEven)
{
    struct Case
    {
        double x;
        double rounded;
    };
    const Case cases[] = {
        {2.5, 2.0},
        {3.5, 4.0},
        {-2.5, -2.0},
        {-3.5, -4.0},
        {0.5, 0.0},
        {1.5, 2.0},
        {2.4999999999999996, 2.0},
        {2.6, 3.0},
        {-2.6, -3.0},
        {7.0, 7.0},
        {4503599627370497.0, 4503599627370497.0}, // 2^52 + 1: every double from here is whole
        {1e300, 1e300},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(FormatFixed(c.x, 17, '.'));
        EXPECT_EQ(RoundHalfEven(c.x), c.rounded);
    }
    EXPECT_TRUE(std::signbit(RoundHalfEven(-0.4)));
}

// The reports' tests hold the rounding cases; these hold the shapes the other writers ask for.
TEST(NumberFormat, ScientificNotationHasTheAskedDigitsAndExponentWidth)
{
    struct Case
    {
        double x;
        int significant;
        int exponentDigits;
        const char* text;
    };
    const Case cases[] = {
        {12345, 1, 3, "1E+004"},       {1.5, 1, 3, "2E+000"},       {95, 1, 2, "1E+02"},
        {123456789, 3, 2, "1,23E+08"}, {6.02e23, 3, 1, "6,02E+23"}, {-0.0, 3, 3, "0,00E+000"},
        {-1.125, 3, 3, "-1,13E+000"},  {1e-100, 2, 3, "1,0E-100"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatScientific(c.x, c.significant, c.exponentDigits, ','), c.text);
    }
    EXPECT_EQ(FormatScientific(std::numeric_limits<double>::infinity(), 3, 3, ','), "INF");
    EXPECT_EQ(FormatScientific(-std::numeric_limits<double>::infinity(), 3, 3, ','), "-INF");
    EXPECT_EQ(FormatScientific(std::nan(""), 3, 3, ','), "NAN");
}

TEST(NumberFormat, GeneralFormatKeepsFifteenSignificantDigits)
{
    struct Case
    {
        double value;
        const char* point;
    };
    const Case cases[] = {
        {0.0, "0"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {6074342.45, "6074342.45"},
        {-0.5, "-0.5"},
        {100.0, "100"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {1e-5, "1E-5"},
        {8e-6, "8E-6"},
        {-1.5e-7, "-1.5E-7"},
        {1e20, "1E20"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},
        {0.1 + 0.2, "0.3"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(FormatGeneral15(c.value, '.'), c.point);
        std::string comma = c.point;
        for (char& ch : comma)
            if (ch == '.')
                ch = ',';
        EXPECT_EQ(FormatGeneral15(c.value, ','), comma);
        // Written under one separator, read under any: the same value to 15 digits, and writing again
        // gives the same text.
        const auto back = ParsePortableReal(comma);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(FormatGeneral15(*back, '.'), c.point);
    }
    EXPECT_THROW(FormatGeneral15(std::numeric_limits<double>::quiet_NaN(), '.'), std::domain_error);
    EXPECT_THROW(FormatGeneral15(-std::numeric_limits<double>::infinity(), '.'), std::domain_error);
}

TEST(NumberFormat, PortableRealsAcceptEitherSeparatorAndExponents)
{
    struct Case
    {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1,5E-5", 1.5e-5},
        {"1.5E-5", 1.5e-5},
        {"-0,25", -0.25},
        {"+3", 3.0},
        {"7", 7.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1.234,5", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1e", std::nullopt},
        {"1e999", std::nullopt},
        {"e5", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParsePortableReal(c.text), c.value);
    }
}
