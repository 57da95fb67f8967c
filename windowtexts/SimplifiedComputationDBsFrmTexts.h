#pragma once
// Built-in French texts of TSimplifiedComputationDBsFrm, the catalogue browser of the simplified method.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
// Entry 37 is the answer of the editing commands, so that it follows the window's language too.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kSimplifiedComputationDBsFrmTexts = JoinTexts<38>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Base de données", // 1
        "", // 2 the panels' captions
        "Type de matériaux :", // 3
        "Position du matériaux :", // 4
        "Définition du matériaux :", // 5
        "Produit :", // 6
        "Apparence visuelle :", // 7
        "Ancienneté :", // 8
        "Sauvegarder", // 9
        "Annuler", // 10
        "Ajout", // 11
        "Supprimer", // 12
        "Copier", // 13
        "Fact. réduction", // 14
        "Ind. fiabilité", // 15
        "T", // 16
        " = ", // 17
        "°C", // 18
        "% Liant", // 19
        "% Vides", // 20
        "Pén. (1/10mm)", // 21
        "Temp. A&B (°C)", // 22
        "Rhéol.", // 23
        "Fréq. (Hz)", // 24
        "Coef. Poisson", // 25
        "Valeur", // 26
        "Module (N/mm²)", // 27
        "Rés. tract. (N/mm²)", // 28
        "Module fiss. (N/mm²)", // 29
        "Coef. Poiss. fiss.", // 30
        "k (N/mm³)", // 31
        "Copie...", // 32
        "-", // 33
        "Renommer...", // 34
        "Supprimer", // 35
        "Renommer", // 36
        "Non implémenté !", // 37 the answer of every editing command
    }),
});
// clang-format on
static_assert(kTextCountChecked<kSimplifiedComputationDBsFrmTexts>);

} // namespace windowtexts
