#pragma once
// Built-in French texts of TMaterialsDataform, the materials browser; it hands the record dialog its texts.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/ChangeMaterialsTexts.h"
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kMaterialsDataformTexts = JoinTexts<112>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Matériaux", // 1
        "Sélectionner un matériau \n\rpour accéder aux boutons", // 2
        "Type de matériaux :", // 3
        "Ajouter", // 4
        "Modifier", // 5
        "Copier", // 6
        "Supprimer", // 7
        "Dénomination", // 8
        "% Liant", // 9
        "% Vides", // 10
        "Pénétration (1/10mm)", // 11
        "Temp. A&B (°C)", // 12
        "Non classique", // 13
        "Couche d'usure", // 14
        "Couche de base", // 15
        "Dénomination", // 16
        "Résistance à la compression sur cylindre caract. (N/mm²)", // 17
        "Dénomination", // 18
        "Coefficient de transfert", // 19
        "Type de transfert au joint :", // 20
        "Dénomination", // 21
        "Module (N/mm²)", // 22
        "Résistance à la traction (N/mm²)", // 23
        "Module à la fissure (N/mm²)", // 24
        "Dénomination", // 25
        "Module (N/mm²)", // 26
        "Coefficient de Poisson", // 27
        "k (N/mm³)", // 28
        "Voulez-vous supprimer le type \"", // 29
        "\" ?", // 30
        "Copie de ", // 31
    }),
    Entries(kChangeMaterialsTexts, 1, 55), // 32-86
    Own({
        "Impossible de supprimer l'enregistrement \"", // 87
        "\" !", // 88
    }),
    Entries(kChangeMaterialsTexts, 56, 60), // 89-93
    Own({
        "Facteur dynamique", // 94
        "Modèle de gradients thermiques", // 95
        "Aucun", // 96
    }),
    Entries(kChangeMaterialsTexts, 61, 67), // 97-103
    Entries(kChangeMaterialsTexts, 68, 75), // 104-111: the words of the dialog's number refusals
});
// clang-format on
static_assert(kTextCountChecked<kMaterialsDataformTexts>);

} // namespace windowtexts
