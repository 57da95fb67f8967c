#pragma once
// Built-in French texts of TRichEditMgrFra, the formatting tool bar of the note dialogs: each command's
// caption and hint, then the hints of the font choice and of the style, alignment and bullet buttons. The
// dialog that holds the frame hands it the same texts in the current language.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kRichEditMgrTexts = JoinTexts<17>({
    Own({
        "Cou&per", // 0
        "Supprime la sélection et la place dans le presse-papiers", // 1
        "&Copier", // 2
        "Copie la sélection dans le presse-papiers", // 3
        "C&oller", // 4
        "Colle le contenu du presse-papiers", // 5
        "&Annuler", // 6
        "Annule la dernière modification", // 7
        "Police", // 8
        "Choisit la police du texte", // 9
        "Gras", // 10
        "Italique", // 11
        "Souligné", // 12
        "Aligner à gauche", // 13
        "Centrer", // 14
        "Aligner à droite", // 15
        "Puces", // 16
    }),
});
// clang-format on
static_assert(kTextCountChecked<kRichEditMgrTexts>);

} // namespace windowtexts
