#include "tableviewer/FieldText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

using platform::SqlNull;
using platform::SqlValue;

namespace
{

bool Contains(const std::string& upper, std::string_view part)
{
    return upper.find(part) != std::string::npos;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::optional<std::int64_t> ParseInteger(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// A decimal number with "." or "," as separator and an optional exponent; no infinities, no NaN.
std::optional<double> ParseReal(std::string_view text)
{
    std::string copy(text);
    if (!copy.empty() && copy.front() == '+')
        copy.erase(0, 1);
    if (std::count(copy.begin(), copy.end(), ',') + std::count(copy.begin(), copy.end(), '.') > 1)
        return std::nullopt;
    std::replace(copy.begin(), copy.end(), ',', '.');
    if (copy.empty() || !std::all_of(copy.begin(), copy.end(),
                                     [](char c)
                                     {
                                         return std::isdigit(static_cast<unsigned char>(c)) || c == '.' ||
                                                c == '-' || c == '+' || c == 'e' || c == 'E';
                                     }))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(copy.data(), copy.data() + copy.size(), value);
    if (error != std::errc() || end != copy.data() + copy.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<SqlValue> ParseNumber(std::string_view text)
{
    if (const auto integer = ParseInteger(text))
        return SqlValue(*integer);
    if (const auto real = ParseReal(text))
        return SqlValue(*real);
    return std::nullopt;
}

} // namespace

TAffinity AffinityOf(std::string_view declaredType)
{
    std::string upper(declaredType);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (Contains(upper, "INT"))
        return TAffinity::Integer;
    if (Contains(upper, "CHAR") || Contains(upper, "CLOB") || Contains(upper, "TEXT"))
        return TAffinity::Text;
    if (upper.empty() || Contains(upper, "BLOB"))
        return TAffinity::Blob;
    if (Contains(upper, "REAL") || Contains(upper, "FLOA") || Contains(upper, "DOUB"))
        return TAffinity::Real;
    return TAffinity::Numeric;
}

std::string DisplayText(const SqlValue& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value))
    {
        // Written out in full ("1000000", "0.000125") while that stays short; very large or very small
        // magnitudes, which would be strings of zeros, keep their exponent. Either way the fewest digits
        // that read back as the same number.
        const double magnitude = std::fabs(*real);
        const bool whole = magnitude == 0.0 || (magnitude >= 1e-5 && magnitude < 1e15);
        std::array<char, 400> buffer{};
        const auto result = whole ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), *real,
                                                  std::chars_format::fixed)
                                  : std::to_chars(buffer.data(), buffer.data() + buffer.size(), *real);
        return std::string(buffer.data(), result.ptr);
    }
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return {};
}

SqlValue ValueFromText(std::string_view text, TAffinity affinity, const SqlValue& previous,
                       std::string_view fieldName)
{
    const bool numberColumn =
        affinity == TAffinity::Integer || affinity == TAffinity::Real || affinity == TAffinity::Numeric;
    if (numberColumn)
    {
        const std::string_view number = Trimmed(text);
        if (number.empty())
            return SqlNull{};
        if (const auto value = ParseNumber(number))
            return *value;
        throw platform::StratovaError("'" + std::string(text) + "' is not a valid number for the field '" +
                                      std::string(fieldName) + "'!");
    }
    // A column without a declared type keeps numbers as numbers when it held one.
    if (affinity == TAffinity::Blob && !std::holds_alternative<std::string>(previous) &&
        !std::holds_alternative<SqlNull>(previous))
    {
        if (std::holds_alternative<double>(previous))
            if (const auto real = ParseReal(Trimmed(text)))
                return *real;
        if (const auto value = ParseNumber(Trimmed(text)))
            return *value;
    }
    return std::string(text);
}
