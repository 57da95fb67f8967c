#pragma once
// Built-in French texts of TfrmAcquisitionDialog, the one-field input dialog.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kAcquisitionDialogTexts = JoinTexts<6>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Fenêtre d'acquisition", // 1
        "Titre", // 2
        "Annuler", // 3
        "Ok", // 4
        "Le champ est vide! Impossible de continuer.", // 5
    }),
});
// clang-format on
static_assert(kTextCountChecked<kAcquisitionDialogTexts>);

} // namespace windowtexts
