#include "reports/ReportNumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{

// Replaces every "," of an expected text by the separator under test.
std::string With(std::string text, char separator)
{
    for (char& c : text)
        if (c == ',')
            c = separator;
    return text;
}

TEST(ReportNumberFormat, FixedNotationRoundsHalvesAwayFromZeroOnTheExactValue)
{
    struct Case
    {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {12.5, 1, "12,5"},      {2.5, 0, "3"},
        {-2.5, 0, "-3"},        {0.125, 2, "0,13"},
        {2.675, 2, "2,67"}, // the double nearest to 2.675 lies below the half
        {145.5, 0, "146"},      {0.0000149, 5, "0,00001"},
        {1.2e-5, 5, "0,00001"}, {-0.0004, 3, "0,000"},
        {7000, 0, "7000"},      {1234567.891, 2, "1234567,89"},
    };
    for (const char separator : {',', '.'})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::to_string(c.value) + " with " + separator);
            EXPECT_EQ(TReportNumberFormat(separator).Fixed(c.value, c.decimals), With(c.text, separator));
        }
}

TEST(ReportNumberFormat, ScientificNotationHasThreeSignificantDigitsAndThreeExponentDigits)
{
    struct Case
    {
        double value;
        const char* threeDigits; // "%.3e"
        const char* twoDigits;   // "%.0e"
    };
    const Case cases[] = {
        {1234567, "1,23E+006", "1,2E+006"},   {12345, "1,23E+004", "1,2E+004"},
        {0, "0,00E+000", "0,0E+000"},         {1.0345e7, "1,03E+007", "1,0E+007"},
        {999500, "1,00E+006", "1,0E+006"}, // carries into the next power of ten
        {1.125, "1,13E+000", "1,1E+000"},  // an exact half goes away from zero
        {-1.5e-7, "-1,50E-007", "-1,5E-007"}, {0.25, "2,50E-001", "2,5E-001"},
        {1.7e308, "1,70E+308", "1,7E+308"},   {5e-324, "4,94E-324", "4,9E-324"},
    };
    for (const char separator : {',', '.'})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::to_string(c.value) + " with " + separator);
            const TReportNumberFormat format(separator);
            EXPECT_EQ(format.Scientific3(c.value), With(c.threeDigits, separator));
            EXPECT_EQ(format.Scientific0(c.value), With(c.twoDigits, separator));
        }
}

TEST(ReportNumberFormat, NumbersThatAreNotFiniteGiveABlankCell)
{
    const TReportNumberFormat format(',');
    for (const double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()})
    {
        EXPECT_EQ(format.Fixed(value, 3), "&nbsp;");
        EXPECT_EQ(format.Scientific3(value), "&nbsp;");
    }
}

TEST(ReportNumberFormat, IntegersAreWrittenPlainWithoutThousandsSeparator)
{
    const TReportNumberFormat format(',');
    EXPECT_EQ(format.Integer(0), "0");
    EXPECT_EQ(format.Integer(1234567), "1234567");
    EXPECT_EQ(format.Integer(-30), "-30");
}

} // namespace
