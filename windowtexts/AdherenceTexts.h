#pragma once
// Built-in French texts of TfrmAdherence, the interface-bonding model editor.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
// Entries 40 to 47 word the refusal of a coefficient that is not a number.
#include "windowtexts/NumberWordsTexts.h"
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kAdherenceTexts = JoinTexts<48>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Adhérence", // 1
        "Modèles d'adhérence :", // 2
        "Ajouter", // 3
        "Modifier", // 4
        "Copier", // 5
        "Supprimer", // 6
        "Sortir", // 7
        "béton - enrobé bitumineux", // 8
        "enrobé bitumineux - fondation liée", // 9
        "béton - fondation liée", // 10
        "enrobé bitumineux - enrobé bitumineux", // 11
        "enrobé bitumineux - béton", // 12
        "enrobé bitumineux - fondation non liée", // 13
        "béton - fondation non liée", // 14
        "fondation non liée - fondation non liée", // 15
        "fondation liée - fondation non liée", // 16
        "béton - béton", // 17
        "Valeurs d'adhérence :", // 18
        "Nom :", // 19
        "Modèle :", // 20
        "Sauver", // 21
        "Quitter", // 22
        "Valeurs par défaut", // 23
        "Type d'adhérence", // 24
        "0-10 ans", // 25
        "10-20 ans", // 26
        "20-30 ans", // 27
        "30-... ans", // 28
        "Copie de ", // 29
        "Voulez-vous supprimer le modèle d'adhérence \"", // 30
        "\" ?", // 31
        "Impossible de supprimer les valeurs d'adhérence du modèle sélectionné!", // 32
        "Impossible de supprimer les types d'adhérence du modèle sélectionné!", // 33
        "Impossible de supprimer le modèle sélectionné!", // 34
        "Donnée(s) manquante(s)!", // 35
        "Etes-vous certain de vouloir modifier cet enregistrement ?", // 36
        "Dénomination déjà utilisée!", // 37
        "Erreur dans l'écriture du modèle!", // 38
        "Nom par défaut", // 39
    }),
    kNumberWordsTexts, // 40-47
});
// clang-format on
static_assert(kTextCountChecked<kAdherenceTexts>);

} // namespace windowtexts
