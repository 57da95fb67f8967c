#pragma once
// Built-in French texts of TConfigRapHTML, the report options window.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kConfigRapHTMLTexts = JoinTexts<10>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Configuration du rapport élémentaire", // 1
        "Voulez-vous détailler les éléments suivants?", // 2
        "Trafic", // 3
        "Climat", // 4
        "Caractéristiques intrinsèques", // 5
        "Caractéristiques mécaniques", // 6
        "Gradients thermiques", // 7
        "Adhérences", // 8
        "Ok", // 9
    }),
});
// clang-format on
static_assert(kTextCountChecked<kConfigRapHTMLTexts>);

} // namespace windowtexts
