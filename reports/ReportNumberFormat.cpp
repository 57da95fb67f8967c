#include "reports/ReportNumberFormat.h"

#include "foundation/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace
{

constexpr int kMinimumScientificDigits = 2;
constexpr int kMinimumExponentDigits = 3;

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
    return FormatScientific(value, count, kMinimumExponentDigits, m_separator);
}
