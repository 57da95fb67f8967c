#pragma once
// Built-in French texts of TClimatDataForm, the climate record editor. Its opener, the climate browser,
// hands it these texts from its own table.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/ShowClimatTexts.h"
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kClimatDataTexts = JoinTexts<38>({
    Entries(kShowClimatTexts, 0, 2), // 0-2
    Entries(kShowClimatTexts, 12, 13), // 3-4
    Entries(kShowClimatTexts, 34, 39), // 5-10
    Entries(kShowClimatTexts, 14, 25), // 11-22
    Entries(kShowClimatTexts, 40, 43), // 23-26
    Entries(kShowClimatTexts, 51, 59), // 27-35
    Entries(kShowClimatTexts, 68, 69), // 36-37
});
// clang-format on
static_assert(kTextCountChecked<kClimatDataTexts>);

} // namespace windowtexts
