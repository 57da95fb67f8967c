#pragma once
// Built-in French texts of TTechnicalNoteEditorFrm, the editor of the operator's comment on the
// technical-note check. Entry k is text k of the window; a creator replaces the whole table by sentences of
// the current language.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kTechnicalNoteEditorTexts = JoinTexts<6>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Ok", // 1
        "Cancel", // 2
        "Le fichier \"", // 3
        "\" n'existe pas!", // 4
        "Impossible d'ouvrir l'application pour le fichier: ", // 5
    }),
});
// clang-format on
static_assert(kTextCountChecked<kTechnicalNoteEditorTexts>);

} // namespace windowtexts
