#pragma once
// Built-in French texts of TSolutionGeliviteForm, the frost solutions window.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kSolutionGeliviteFormTexts = JoinTexts<8>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Dimensionnement au gel", // 1
        "Epaisseur prévue pour la structure (en mm) =", // 2
        "Epaisseur nécessaire des matériaux non gélifs (en mm) =", // 3
        "Pour information : Profondeur de gel (en mm) =", // 4
        "Solution 1          Nouvelle épaisseur de la sous-fondation en mm", // 5
        "Solution 2          Remplacement du sol gélif sur une épaisseur de  (mm)", // 6
        "Solution 3          Traiter le sol gélif aux liants hydrauliques sur une épaisseur de (mm)", // 7
    }),
});
// clang-format on
static_assert(kTextCountChecked<kSolutionGeliviteFormTexts>);

} // namespace windowtexts
