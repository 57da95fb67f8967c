#pragma once
// Building blocks of the windows' built-in text tables. A window's table is made of its own texts and of
// slices of the tables of the windows it opens (a form hands its report writer, its viewer and its
// choosers their texts), so each text is written once and a window's table is assembled from the
// pieces at compile time.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>

namespace windowtexts
{

using TTextSpan = std::span<const std::string_view>;

// What stops the build when a table is assembled wrong. None of these is constexpr: a table that reaches
// one does not compile, the compiler's "call to non-'constexpr' function" names it, and its name says what
// to change. The table's file and line come first, "in 'constexpr' expansion of JoinTexts<N>(...)".
namespace build_stop
{

// JoinTexts<N> was given more than N texts: raise N to the count of texts the pieces hold, and give the
// window's text entries (and its sentence slices) the new entries.
[[noreturn]] inline void MoreTextsThanTheCountOfJoinTexts_RaiseTheCount()
{
    throw std::length_error("more texts than the table holds");
}

// JoinTexts<N> was given fewer than N texts: a text is missing from the pieces, or N is too high.
[[noreturn]] inline void FewerTextsThanTheCountOfJoinTexts_AddTheTextOrLowerTheCount()
{
    throw std::length_error("fewer texts than the table holds");
}

// Entries(table, first, last) names an entry past the end of that table, or first after last.
[[noreturn]] inline void EntriesOutsideTheTable_CheckFirstAndLast()
{
    throw std::out_of_range("entry range outside the table");
}

} // namespace build_stop

// The texts a window writes itself, in entry order.
constexpr TTextSpan Own(std::initializer_list<std::string_view> texts)
{
    return TTextSpan(texts.begin(), texts.size());
}

// Entries first to last (both included) of another window's table.
constexpr TTextSpan Entries(TTextSpan table, std::size_t first, std::size_t last)
{
    if (first > last || last >= table.size())
        build_stop::EntriesOutsideTheTable_CheckFirstAndLast();
    return table.subspan(first, last - first + 1);
}

// The pieces joined into a table of exactly N texts. N is the window's text count: a new text raises it
// here, where the compiler checks it against the pieces; a piece too many or too few stops the build with
// one of the names above.
template <std::size_t N>
consteval std::array<std::string_view, N> JoinTexts(std::initializer_list<TTextSpan> pieces)
{
    std::array<std::string_view, N> table{};
    std::size_t count = 0;
    for (const TTextSpan piece : pieces)
        for (const std::string_view text : piece)
        {
            if (count == N)
                build_stop::MoreTextsThanTheCountOfJoinTexts_RaiseTheCount();
            table[count++] = text;
        }
    if (count != N)
        build_stop::FewerTextsThanTheCountOfJoinTexts_AddTheTextOrLowerTheCount();
    return table;
}

} // namespace windowtexts
