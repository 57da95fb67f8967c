#pragma once
// Built-in French texts of TfrmWebBrowser, the report viewer.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kWebBrowserTexts = JoinTexts<17>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Fichier", // 1
        "Mise en page...", // 2
        "Prévisualisation...", // 3
        "Propriétés...", // 4
        "Imprimer...", // 5
        "Sortir", // 6
        "Enregistrer sous...", // 7
        "Le chemin d'accès au(x) fichier(s) est vide!", // 8
        "Le nom du rapport est manquant!", // 9
        "Enregistrer sous", // 10
        "Le chemin d'accès au fichier est vide!", // 11
        "Impossible d'afficher la mise en page!", // 12
        "Impossible d'afficher la prévisualisation!", // 13
        "Impossible d'imprimer!", // 14
        "Impossible d'afficher les propriétés!", // 15
        "Aucune imprimante n'est installée.", // 16
    }),
});
// clang-format on
static_assert(kTextCountChecked<kWebBrowserTexts>);

} // namespace windowtexts
