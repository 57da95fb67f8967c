#pragma once
// Text tables of the editors' windows: a window's built-in French table, and the table a window hands a
// window it opens, made of ranges of its own entries.
#include "foundation/LanguageTypesCls.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>

template <std::size_t N>
TLanguageMessages BuiltInTexts(const std::array<std::string_view, N>& table)
{
    return TLanguageMessages(table.begin(), table.end());
}

// Entries first to last (both included) of each range, in order, from the opener's current table.
inline TLanguageMessages TextsFrom(const TLanguageObject& opener,
                                   std::initializer_list<std::pair<std::size_t, std::size_t>> ranges)
{
    TLanguageMessages texts;
    for (const auto& [first, last] : ranges)
        for (std::size_t entry = first; entry <= last; ++entry)
            texts.push_back(opener.Message(entry));
    return texts;
}
