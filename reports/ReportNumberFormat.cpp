#include "reports/ReportNumberFormat.h"

#include "foundation/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace
{

// A double has at most 767 significant decimal digits, so this many make std::to_chars exact.
constexpr int kExactSignificantDigits = 780;
constexpr int kMinimumScientificDigits = 2;
constexpr int kMinimumExponentDigits = 3;

// Adds one unit in the last place of a string of decimal digits; false when it carries out of the front.
bool IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
    {
        if (*it != '9')
        {
            ++*it;
            return true;
        }
        *it = '0';
    }
    return false;
}

struct TDecimalMantissa
{
    std::string digits; // the significant digits, first one before the separator
    int exponent = 0;
};

// The exact decimal expansion of |value| rounded to `count` significant digits, halves away from zero.
TDecimalMantissa RoundedMantissa(double value, int count)
{
    std::array<char, kExactSignificantDigits + 16> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                   std::chars_format::scientific, kExactSignificantDigits)
                         .ptr;
    const std::string_view exact(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t e = exact.find('e');
    TDecimalMantissa m;
    m.exponent = std::atoi(std::string(exact.substr(e + 1)).c_str());
    std::string all;
    all += exact[0];
    all.append(exact.substr(2, e - 2));
    m.digits = all.substr(0, static_cast<std::size_t>(count));
    if (all[static_cast<std::size_t>(count)] >= '5' && !IncrementDigits(m.digits))
    {
        // 9.99... rounded up to 10.0: one more power of ten, same number of digits.
        m.digits.insert(m.digits.begin(), '1');
        m.digits.pop_back();
        ++m.exponent;
    }
    return m;
}

} // namespace

std::string TReportNumberFormat::Integer(long long value) const
{
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

std::string TReportNumberFormat::Fixed(double value, int decimals) const
{
    if (!std::isfinite(value))
        return std::string(kNoNumberCell);
    return FormatFixed(value, decimals, m_separator);
}

std::string TReportNumberFormat::Scientific(double value, int precision) const
{
    if (!std::isfinite(value))
        return std::string(kNoNumberCell);
    const int count = precision < kMinimumScientificDigits ? kMinimumScientificDigits : precision;
    TDecimalMantissa m;
    if (value == 0.0)
        m.digits.assign(static_cast<std::size_t>(count), '0');
    else
        m = RoundedMantissa(value, count);

    std::string text;
    if (value < 0.0)
        text += '-';
    text += m.digits[0];
    text += m_separator;
    text.append(m.digits, 1);
    text += 'E';
    text += m.exponent < 0 ? '-' : '+';
    const std::string exponent = Integer(std::abs(m.exponent));
    if (exponent.size() < kMinimumExponentDigits)
        text.append(kMinimumExponentDigits - exponent.size(), '0');
    text += exponent;
    return text;
}
