#pragma once
// Built-in French texts of TRegionalMapForm, the regional map of the climate choice.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/GradientThermiqueFormTexts.h"
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kRegionalMapFormTexts = JoinTexts<56>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Localisation de la construction", // 1
        "Gradient thermique", // 2
        "Ville principale", // 3
        "Température moyenne (°C)", // 4
        "Indice de Gel (°C.jours)", // 5
        "Profondeur de la nappe phréatique (mm)", // 6
        "Connue", // 7
        "Gélivité du sol", // 8
        "Non Gélif", // 9
        "Moyennement Gélif", // 10
        "Fortement Gélif", // 11
        "Accepter", // 12
        "La carte est indisponible! ", // 13
        "Impossible de charger les surfaces de sélection!", // 14
        "Lecture des villes dans la base de données a échoué!", // 15
        "Dimensionnement sécuritaire au gel", // 16
        "Aucune zone n'a été sélectionnée", // 17
    }),
    Entries(kGradientThermiqueFormTexts, 1, 29), // 18-46
    Own({
        "La profondeur de la nappe phréatique doit être un nombre positif ou nul!", // 47
    }),
    Entries(kGradientThermiqueFormTexts, 30, 37), // 48-55
});
// clang-format on
static_assert(kTextCountChecked<kRegionalMapFormTexts>);

} // namespace windowtexts
