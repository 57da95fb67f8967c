#pragma once
// Numbers as the design reports print them: the user's decimal separator, no thousands separator, and
// rounding half away from zero on the exact binary value, whatever the process locale says (the Qt
// program adopts the user's locale at start-up, which would change printf's separator behind our back).
#include <string>
#include <string_view>

// What a report cell shows for a number that is not finite: a blank cell rather than "inf" or "nan".
inline constexpr std::string_view kNoNumberCell = "&nbsp;";

class TReportNumberFormat
{
public:
    explicit TReportNumberFormat(char decimalSeparator)
        : m_separator(decimalSeparator)
    {
    }

    char DecimalSeparator() const { return m_separator; }

    // "%d": an integer in decimal.
    std::string Integer(long long value) const;
    // "%.0f" to "%.5f": fixed notation with that many decimals. 2.5 gives "3", 0.125 with two decimals
    // "0,13", while 2.675 gives "2,67" because the double nearest to 2.675 lies below the half.
    std::string Fixed(double value, int decimals) const;
    // "%.3e": three significant digits and at least three exponent digits, 1234567 giving "1,23E+006".
    std::string Scientific3(double value) const { return Scientific(value, 3); }
    // "%.0e": a precision below 2 counts as 2, so 12345 gives "1,2E+004".
    std::string Scientific0(double value) const { return Scientific(value, 0); }
    // Scientific notation with `precision` significant digits (at least 2).
    std::string Scientific(double value, int precision) const;

private:
    char m_separator;
};
