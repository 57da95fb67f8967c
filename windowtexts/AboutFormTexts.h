#pragma once
// Built-in French texts of TAboutForm, the About box.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kAboutFormTexts = JoinTexts<16>({
    Own({
        "The array passed as argument is not correct !", // 0
        "A propos ...", // 1
        "Ce programme a été développé pour", // 2
        "Administration routière de Brelvan, direction technique", // 3
        "Conception et réalisation : bureau d'études Stratova", // 4
        "En partenariat avec la fédération routière Cendrix", // 5
        "2004 - 2026", // 6
        "&Fermer", // 7
        "Pour plus de questions :", // 8
        "Service d'assistance Stratova", // 9
        "support@stratova.example", // 10
        "Propriété intellectuelle - limitations de responsabilité - règles d’utilisation-responsabilité de l’utilisateur:", // 11
        "Ce programme et sa documentation sont la propriété intellectuelle de leur auteur; toute reproduction ou diffusion sans son accord écrit est interdite.", // 12
        "L'utilisateur emploie le programme et interprète ses résultats sous sa seule responsabilité; les résultats ne dispensent pas du jugement de l'ingénieur.", // 13
        "L'auteur peut à tout moment modifier, suspendre ou mettre fin à la mise à disposition du programme, sans préavis.", // 14
        "L'auteur ne pourra être tenu responsable d'aucun dommage direct ou indirect résultant de l'utilisation du programme ou de ses résultats.", // 15
    }),
});
// clang-format on
static_assert(kTextCountChecked<kAboutFormTexts>);

} // namespace windowtexts
