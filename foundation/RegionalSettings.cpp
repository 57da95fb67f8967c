#include "foundation/RegionalSettings.h"

#include "foundation/TextTools.h"
#include "platform/NumberSyntax.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace
{

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSign(char c)
{
    return c == '+' || c == '-';
}

// Moves pos past a run of digits; returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos - start;
}

bool IsFloatCharacter(char c)
{
    return IsDigit(c) || c == '-' || c == ',' || c == '.';
}

// The rounding of RoundHalfUp, or nothing when the result leaves the 32-bit range.
std::optional<std::int32_t> RoundHalfUpChecked(double x)
{
    if (std::isnan(x))
        return std::nullopt;
    const double whole = std::trunc(x);
    const double rounded = (x - whole) * 10.0 >= 5.0 ? whole + 1.0 : whole;
    if (rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

} // namespace

TRegionalSettings::TRegionalSettings(char userDecimalSeparator)
    : m_userSeparator(userDecimalSeparator)
{
}

char TRegionalSettings::OtherSeparator() const
{
    return m_userSeparator == ',' ? '.' : ',';
}

std::optional<double> TRegionalSettings::LocaleConversion(std::string_view text) const
{
    std::size_t pos = 0;
    if (pos < text.size() && IsSign(text[pos]))
        ++pos;
    std::size_t mantissaDigits = SkipDigits(text, pos);
    if (pos < text.size() && text[pos] == m_userSeparator)
    {
        ++pos;
        mantissaDigits += SkipDigits(text, pos);
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E'))
    {
        ++pos;
        if (pos < text.size() && IsSign(text[pos]))
            ++pos;
        if (SkipDigits(text, pos) == 0)
            return std::nullopt;
    }
    if (pos != text.size())
        return std::nullopt;

    // std::from_chars takes neither "+" nor a separator other than ".".
    std::string normalized(text.front() == '+' ? text.substr(1) : text);
    for (char& c : normalized)
        if (c == m_userSeparator)
            c = '.';
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    if (error != std::errc() || end != normalized.data() + normalized.size())
        return std::nullopt;
    return value;
}

double TRegionalSettings::StringToFloat(std::string_view text)
{
    m_errorCode = Code::Done;
    const std::string_view trimmed = TrimControl(text);
    if (trimmed.empty())
    {
        m_errorCode = Code::Empty;
        return 0.0;
    }
    std::optional<std::size_t> lastSeparator;
    for (std::size_t i = 0; i < trimmed.size(); ++i)
    {
        if (!IsFloatCharacter(trimmed[i]))
        {
            m_errorCode = Code::BadCharacter;
            return 0.0;
        }
        if (trimmed[i] == ',' || trimmed[i] == '.')
            lastSeparator = i;
    }
    if (const auto value = LocaleConversion(trimmed))
        return *value;
    if (lastSeparator)
    {
        std::string swapped(trimmed);
        swapped[*lastSeparator] = swapped[*lastSeparator] == ',' ? '.' : ',';
        if (const auto value = LocaleConversion(swapped))
            return *value;
    }
    m_errorCode = Code::NotConvertible;
    return 0.0;
}

std::int32_t TRegionalSettings::StringToInteger(std::string_view text)
{
    m_errorCode = Code::Done;
    const std::string_view trimmed = TrimControl(text);
    if (trimmed.empty())
    {
        m_errorCode = Code::Empty;
        return 0;
    }
    if (const auto value = platform::ParseInteger(trimmed))
        return *value;
    const double real = StringToFloat(trimmed);
    if (m_errorCode != Code::Done)
        return 0;
    if (const auto rounded = RoundHalfUpChecked(real))
        return *rounded;
    m_errorCode = Code::NotConvertible;
    return 0;
}

double TRegionalSettings::StringToFloatLocal(std::string_view text)
{
    m_errorCode = Code::Done;
    const std::string_view trimmed = TrimControl(text);
    if (trimmed.empty())
    {
        m_errorCode = Code::Empty;
        return 0.0;
    }
    if (const auto value = LocaleConversion(trimmed))
        return *value;
    std::string replaced(trimmed);
    for (char& c : replaced)
        if (c == OtherSeparator())
            c = m_userSeparator;
    if (const auto value = LocaleConversion(replaced))
        return *value;
    m_errorCode = Code::BadCharacter;
    return 0.0;
}

std::int32_t TRegionalSettings::RoundHalfUp(double x)
{
    if (const auto rounded = RoundHalfUpChecked(x))
        return *rounded;
    if (std::isnan(x))
        return 0;
    return x < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
}
