#pragma once
// Built-in French texts of TRuttingForm, the rutting chart; it hands the report texts on to the report writer
// and the viewer. Entry k is text k of the window; a creator replaces the whole table by sentences of the
// current language.
#include "windowtexts/HTMLTexts.h"
#include "windowtexts/TextTable.h"
#include "windowtexts/WebBrowserTexts.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kRuttingFormTexts = JoinTexts<391>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Evolution de l'orniérage", // 1
        "Rapport", // 2
        "Retour", // 3
        "Evolution de la profondeur d'ornière primaire", // 4
        "Années", // 5
        "Profondeur d'ornière (mm)", // 6
        "Orniérage couche d'usure", // 7
        "Orniérage 1ère sous-couche", // 8
        "Orniérage 2ème sous-couche", // 9
        "Orniérage 3ème sous-couche", // 10
        "Orniérage primaire totale", // 11
        "Structure Semi-Rigide", // 12
        "ruttingCSR", // 13
        "Structure Souple", // 14
        "ruttingCS", // 15
        "Erreur d'écriture de l'image!", // 16
        "Erreur de conversion d'image!", // 17
        "Impossible de supprimer l'image BMP!", // 18
        "Rapport sur l'orniérage", // 19
        "Orniérage", // 20
    }),
    Entries(kHTMLTexts, 1, 225), // 21-245
    Entries(kWebBrowserTexts, 1, 15), // 246-260
    Entries(kHTMLTexts, 226, 354), // 261-389
    Entries(kWebBrowserTexts, 16, 16), // 390
});
// clang-format on
static_assert(kTextCountChecked<kRuttingFormTexts>);

} // namespace windowtexts
