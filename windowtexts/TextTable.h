#pragma once
// Building blocks of the windows' built-in text tables. A window's table is made of its own texts and of
// slices of the tables of the windows it opens (a form hands its report writer, its viewer and its
// choosers their texts), so each text is written once and a window's table is assembled from the
// pieces at compile time.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

namespace windowtexts
{

using TTextSpan = std::span<const std::string_view>;

// The texts a window writes itself, in entry order.
constexpr TTextSpan Own(std::initializer_list<std::string_view> texts)
{
    return TTextSpan(texts.begin(), texts.size());
}

// Entries first to last (both included) of another window's table.
constexpr TTextSpan Entries(TTextSpan table, std::size_t first, std::size_t last)
{
    if (first > last || last >= table.size())
        throw "entry range outside the table";
    return table.subspan(first, last - first + 1);
}

// The pieces joined into a table of exactly N texts; a piece too many or too few stops the build.
template <std::size_t N>
consteval std::array<std::string_view, N> JoinTexts(std::initializer_list<TTextSpan> pieces)
{
    std::array<std::string_view, N> table{};
    std::size_t count = 0;
    for (const TTextSpan piece : pieces)
        for (const std::string_view text : piece)
        {
            if (count == N)
                throw "more texts than the table holds";
            table[count++] = text;
        }
    if (count != N)
        throw "fewer texts than the table holds";
    return table;
}

} // namespace windowtexts
