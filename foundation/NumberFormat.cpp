#include "foundation/NumberFormat.h"

#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace
{

std::atomic<char> g_userDecimalSeparator{'.'};

// Every double has a finite decimal expansion with at most 1074 digits after the point, so this
// precision makes std::to_chars write the value exactly.
constexpr int kExactPrecision = 1074;
// Sign, up to 309 integer digits, the point and the fraction digits.
constexpr std::size_t kExactBufferSize = 1 + 309 + 1 + kExactPrecision + 16;

// Adds one unit in the last place of a string of decimal digits; returns false when it carries out.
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

bool AllZero(std::string_view digits)
{
    return digits.find_first_not_of('0') == std::string_view::npos;
}

std::string NonFiniteText(double x)
{
    if (std::isnan(x))
        return "NAN";
    return x < 0 ? "-INF" : "INF";
}

} // namespace

void SetUserDecimalSeparator(char separator)
{
    g_userDecimalSeparator.store(separator);
}

char UserDecimalSeparator()
{
    return g_userDecimalSeparator.load();
}

std::string FormatFixed(double x, int decimals, char separator)
{
    if (!std::isfinite(x))
        return NonFiniteText(x);
    const auto kept = static_cast<std::size_t>(decimals > 0 ? decimals : 0);
    std::array<char, kExactBufferSize> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                                      std::chars_format::fixed, kExactPrecision);
    const std::string_view exact(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t point = exact.find('.');
    const std::string_view integerPart = exact.substr(0, point);
    const std::string_view fraction = exact.substr(point + 1);

    // The kept digits without the point, rounded on the first dropped digit: the expansion is exact,
    // so a dropped digit of 5 or more means at least half a unit, and a tie goes away from zero.
    std::string digits(integerPart);
    digits.append(fraction.substr(0, kept));
    if (kept >= fraction.size())
        digits.append(kept - fraction.size(), '0');
    else if (fraction[kept] >= '5' && !IncrementDigits(digits))
        digits.insert(digits.begin(), '1');

    const std::size_t integerLength = digits.size() - kept;
    std::string text;
    if (std::signbit(x) && !AllZero(digits))
        text += '-';
    text.append(digits, 0, integerLength);
    if (kept > 0)
    {
        text += separator;
        text.append(digits, integerLength, kept);
    }
    return text;
}

std::string FormatScientific(double x, int significantDigits, int exponentDigits, char separator)
{
    if (!std::isfinite(x))
        return NonFiniteText(x);
    const auto count = static_cast<std::size_t>(significantDigits > 1 ? significantDigits : 1);
    std::string digits(count, '0');
    int exponent = 0;
    if (x != 0.0)
    {
        // The exact expansion "d.ddd...e+XX", rounded on the first dropped digit as FormatFixed rounds.
        std::array<char, kExactBufferSize> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                                          std::chars_format::scientific, kExactPrecision);
        const std::string_view exact(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
        const std::size_t e = exact.find('e');
        std::string all(1, exact[0]);
        all.append(exact.substr(2, e - 2));
        all.append(count + 1 > all.size() ? count + 1 - all.size() : 0, '0');
        std::from_chars(exact.data() + e + 1 + (exact[e + 1] == '+' ? 1 : 0), exact.data() + exact.size(),
                        exponent);
        digits = all.substr(0, count);
        if (all[count] >= '5' && !IncrementDigits(digits))
        {
            // 9.99... rounded up to 10.0: one more power of ten, the same number of digits.
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    std::string text = std::signbit(x) && x != 0.0 ? "-" : "";
    text += digits[0];
    if (count > 1)
        text += separator + digits.substr(1);
    text += exponent < 0 ? "E-" : "E+";
    const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    if (magnitude.size() < static_cast<std::size_t>(exponentDigits))
        text.append(static_cast<std::size_t>(exponentDigits) - magnitude.size(), '0');
    return text + magnitude;
}

double RoundHalfEven(double x)
{
    if (!std::isfinite(x))
        return x;
    const double below = std::floor(x);
    // Exact: the difference only holds the fraction bits of x.
    const double fraction = x - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    return rounded == 0.0 ? std::copysign(0.0, x) : rounded;
}

std::string FormatGeneral15(double x, char separator)
{
    if (!std::isfinite(x))
        throw std::domain_error("A number that is not finite cannot be written: " + NonFiniteText(x));
    if (x == 0.0)
        return "0";
    // Fifteen significant digits, correctly rounded: "d.dddddddddddddde+XX".
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const bool negative = text.front() == '-';
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
        if (c != '.')
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);

    std::string result = negative ? "-" : "";
    if (exponent >= 15 || exponent < -4)
    {
        result += digits.substr(0, 1);
        if (digits.size() > 1)
            result += separator + digits.substr(1);
        return result + "E" + std::to_string(exponent);
    }
    if (exponent < 0)
        return result + "0" + separator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto integerDigits = static_cast<std::size_t>(exponent + 1);
    if (digits.size() <= integerDigits)
        return result + digits + std::string(integerDigits - digits.size(), '0');
    return result + digits.substr(0, integerDigits) + separator + digits.substr(integerDigits);
}

std::optional<double> ParsePortableReal(std::string_view text)
{
    std::string normal;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    {
        if (text[i] == '-')
            normal += '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool separatorSeen = false;
    for (; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c >= '0' && c <= '9')
        {
            normal += c;
            ++mantissaDigits;
        }
        else if ((c == ',' || c == '.') && !separatorSeen)
        {
            normal += '.';
            separatorSeen = true;
        }
        else
            break;
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
    {
        normal += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            normal += text[i++];
        const std::size_t exponentStart = i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            normal += text[i];
        if (i == exponentStart)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (error != std::errc() || end != normal.data() + normal.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
