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

// A window's built-in table: its texts, and how many texts the pieces it was joined from hold, so that the
// check after the table can stop the build when the two differ.
template <std::size_t N>
struct TTextTable : std::array<std::string_view, N>
{
    std::size_t TextsInPieces = 0;
};

// What stops the build when a table is assembled wrong, each among the compiler's first lines with what to
// change in its name.
namespace build_stop
{

// The count N of a table's JoinTexts<N> against the texts its pieces hold: "In instantiation of
// 'TheTextsOfJoinTextsAgainstItsCount<texts, N>'" names both. Raise N with a new text (step 2 of
// windowtexts/README.md), and give the window's text entries (and its sentence slices) the new entries.
template <std::size_t TextsInPieces, std::size_t CountOfJoinTexts>
struct TheTextsOfJoinTextsAgainstItsCount
{
    static_assert(
        TextsInPieces <= CountOfJoinTexts,
        "MoreTextsThanTheCountOfJoinTexts_RaiseTheCount: the pieces of JoinTexts<N> hold more texts "
        "than N (step 2 of windowtexts/README.md)");
    static_assert(
        TextsInPieces >= CountOfJoinTexts,
        "FewerTextsThanTheCountOfJoinTexts_AddTheTextOrLowerTheCount: a text is missing from the pieces "
        "of JoinTexts<N>, or N is too high (step 2 of windowtexts/README.md)");
    static constexpr bool kAlike = true;
};

// Entries(table, first, last) names an entry past the end of that table, or first after last. Not
// constexpr: a call stops the build, the compiler's "call to non-'constexpr' function" naming it.
[[noreturn]] inline void EntriesOutsideTheTable_CheckFirstAndLast()
{
    throw std::out_of_range("entry range outside the table");
}

} // namespace build_stop

// True once the table's pieces hold as many texts as its JoinTexts<N> counts; the build stops otherwise.
// Every table is followed by `static_assert(kTextCountChecked<kTheTable>);`.
template <const auto& Table>
inline constexpr bool kTextCountChecked =
    build_stop::TheTextsOfJoinTextsAgainstItsCount<Table.TextsInPieces, Table.size()>::kAlike;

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

// The pieces joined into a table of N texts, the window's text count: a new text raises it here. Texts
// past N are left out and missing ones left empty, so that the table's check (kTextCountChecked, right
// after it) is the one stop a count that differs from the pieces meets.
template <std::size_t N>
consteval TTextTable<N> JoinTexts(std::initializer_list<TTextSpan> pieces)
{
    TTextTable<N> table{};
    for (const TTextSpan piece : pieces)
        for (const std::string_view text : piece)
        {
            if (table.TextsInPieces < N)
                table[table.TextsInPieces] = text;
            ++table.TextsInPieces;
        }
    return table;
}

} // namespace windowtexts
