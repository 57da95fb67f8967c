#pragma once
// Built-in French texts of TfrmParametres, the numbered parameter editor.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/NumberWordsTexts.h"
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kParametresTexts = JoinTexts<22>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Base de données - Paramètres", // 1
        "Valeurs par défaut", // 2
        "Sauver", // 3
        "Retour au menu principal", // 4
        "Paramètre", // 5
        "Retour", // 6
        "Numéro", // 7
        "Désignation", // 8
        "Valeur", // 9
        "Donnée(s) manquante(s)!", // 10
        "Erreur d'écriture dans la table \"Parametres\"", // 11
        "non défini", // 12
    }),
    kNumberWordsTexts, // 13-20
    Own({
        "Ces paramètres ont été modifiés par un autre programme depuis l'ouverture de la fenêtre ; rien n'a été enregistré. Fermez la fenêtre et rouvrez-la pour repartir des valeurs enregistrées :", // 21: a save refused for rows another program changed, named on the lines after it
    }),
});
// clang-format on
static_assert(kTextCountChecked<kParametresTexts>);

} // namespace windowtexts
