#pragma once
// Built-in French texts of TImageManagementFrm, the photo manager of the simplified method.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kImageManagementFrmTexts = JoinTexts<17>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Gestionnaire de photos", // 1
        "Fichier", // 2
        "Ajouter", // 3
        "-", // 4
        "Supprimer", // 5
        "Sortir", // 6
        "Tout (*.bmp;*.jpg;*.jpeg;*.ico;*.emf;*.wmf)|*.BMP;*.JPG;*.JPEG;*.ICO;*.EMF;*.WMF", // 7
        "Nom", // 8
        "Type", // 9
        "Description :", // 10
        "Type d'objet représenté :", // 11
        "Ok", // 12
        "La liste des dénominations des types d'objet représenté est en inadéquation avec les énumérations disponibles !", // 13
        "La photo \"%1\" (%2 ko) ne peut être lue : ce n'est pas une image JPEG, BMP ou ICO valide, ou elle est endommagée !", // 14
        "La photo \"%1\" (%2 x %3 pixels, %4 ko) ne peut être lue : elle est endommagée ou trop grande pour la mémoire disponible !", // 15
        "La photo \"%1\" est un métafichier Windows (WMF ou EMF), que ce programme ne sait pas lire : enregistrez-la en JPEG ou en BMP et ajoutez ce fichier.", // 16
    }),
});
// clang-format on
static_assert(kTextCountChecked<kImageManagementFrmTexts>);

} // namespace windowtexts
