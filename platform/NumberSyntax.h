#pragma once
// The integer syntax that typed values and configuration files accept: an optional sign, then decimal
// digits, or hexadecimal digits behind "$" or "0x". Independent of the process locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform
{

// Nothing before or after the number is allowed. Hexadecimal values up to FFFFFFFF wrap into the
// signed range (so "$FFFFFFFF" is -1); a decimal value outside the 32-bit range fails.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// Upper-case hexadecimal digits, padded with zeros to at least the given width.
std::string FormatHexUpper(std::uint32_t value, int width);

} // namespace platform
