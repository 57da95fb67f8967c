#pragma once
// Turns the text of an edit field, a grid cell or a catalogue attribute into a number. Engineers type
// decimals with "," or "." whatever their regional settings say, so every conversion accepts either.
// A conversion never throws: it returns 0 on failure and keeps the reason in ErrorCode() until the next
// call, for the window to show its own message for the field.
#include "foundation/NumberFormat.h"

#include <cstdint>
#include <optional>
#include <string_view>

class TRegionalSettings
{
public:
    enum class Code : int
    {
        Done = 0,
        Empty = -1,          // the trimmed text is empty
        BadCharacter = -2,   // a character that is not allowed; StringToFloatLocal: not convertible
        NotConvertible = -3, // the text cannot be converted
    };

    // The decimal separator of the user's regional settings.
    explicit TRegionalSettings(char userDecimalSeparator = UserDecimalSeparator());

    // Digits, "-", "," and "." only; no exponent, no "+".
    double StringToFloat(std::string_view text);
    // The integer syntax first (sign, decimal, "$" or "0x" hexadecimal), else a real rounded half up.
    std::int32_t StringToInteger(std::string_view text);
    // Whatever the separator-aware conversion accepts, exponents included; the other separator is
    // replaced by the user's one on a second try.
    double StringToFloatLocal(std::string_view text);

    // Truncates toward zero and adds 1 when the fraction times 10 is at least 5; the fraction keeps the
    // sign of x, so 2.5 gives 3 but -2.5 and -2.7 give -2. Saturates outside the 32-bit range.
    static std::int32_t RoundHalfUp(double x);

    Code ErrorCode() const { return m_errorCode; }

private:
    // [sign] digits [separator digits] [e|E [sign] digits] with the user's separator.
    std::optional<double> LocaleConversion(std::string_view text) const;
    char OtherSeparator() const;

    char m_userSeparator;
    Code m_errorCode = Code::Done;
};
