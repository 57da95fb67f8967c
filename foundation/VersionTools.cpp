#include "foundation/VersionTools.h"

#include "platform/NumberSyntax.h"
#include "platform/StratovaError.h"

#include <array>
#include <string>
#include <vector>

namespace
{

std::vector<std::string_view> NonEmptyPieces(std::string_view text)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size())
    {
        std::size_t dot = text.find('.', start);
        if (dot == std::string_view::npos)
            dot = text.size();
        if (dot > start)
            pieces.push_back(text.substr(start, dot - start));
        start = dot + 1;
    }
    return pieces;
}

std::int32_t PieceToInteger(std::string_view piece)
{
    if (const auto value = platform::ParseInteger(piece))
        return *value;
    throw platform::StratovaError("'" + std::string(piece) + "' is not a valid integer value");
}

} // namespace

TVersion ParseVersion(std::string_view text)
{
    const std::vector<std::string_view> pieces = NonEmptyPieces(text);
    if (pieces.empty())
        throw platform::StratovaError("The version [" + std::string(text) + "] has a wrong format!");
    TVersion version;
    const std::array<std::int32_t*, 4> parts = {&version.major, &version.minor, &version.release,
                                                &version.build};
    for (std::size_t i = 0; i < parts.size() && i < pieces.size(); ++i)
        *parts[i] = PieceToInteger(pieces[i]);
    return version;
}

int CompareVersions(std::string_view first, std::string_view second)
{
    const TVersion a = ParseVersion(first);
    const TVersion b = ParseVersion(second);
    if (a < b)
        return -1;
    return a == b ? 0 : 1;
}
