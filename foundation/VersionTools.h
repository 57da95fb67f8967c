#pragma once
// Version texts such as "1.4.4.0", as stored in case files and compared against the program's version.
#include <compare>
#include <cstdint>
#include <string_view>

struct TVersion
{
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t release = 0;
    std::int32_t build = 0;

    friend auto operator<=>(const TVersion&, const TVersion&) = default;
};

// Splits at "." dropping empty pieces; the first four pieces are major, minor, release and build, later
// ones are ignored and missing ones are 0. Throws platform::StratovaError when there is no piece
// ("The version [...] has a wrong format!") or a piece is not an integer.
TVersion ParseVersion(std::string_view text);

// -1 when first is older, 0 when equal, 1 when first is newer; throws what ParseVersion throws.
int CompareVersions(std::string_view first, std::string_view second);
