#pragma once
// Built-in French texts of TfrmShowClimat, the climate browser.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/ImportExportTexts.h"
#include "windowtexts/NumberWordsTexts.h"
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kShowClimatTexts = JoinTexts<75>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Base de données - Climat", // 1
        "Localité :", // 2
        "Indice de gel :", // 3
        "Ajouter", // 4
        "Supprimer", // 5
        "Modifier", // 6
        "Copier", // 7
        "Sortir", // 8
        "Importer", // 9
        "Exporter", // 10
        "Mois", // 11
        "Température (°C)", // 12
        "Rayonnement (kJ/cm²)", // 13
        "Janvier", // 14
        "Février", // 15
        "Mars", // 16
        "Avril", // 17
        "Mai", // 18
        "Juin", // 19
        "Juillet", // 20
        "Août", // 21
        "Septembre", // 22
        "Octobre", // 23
        "Novembre", // 24
        "Décembre", // 25
        "Impossible de créer un nouveau enregistrement", // 26
        "Voulez-vous supprimer la ville \"", // 27
        "\" ?", // 28
        "Copie de ", // 29
        "Impossible de créer un nouveau enregistrement", // 30
        "Importation de fichier de climat", // 31
        "Climate files (*.dimc)|*.DIMC", // 32
        "Le fichier n'existe pas! Veuillez sélectionner un fichier existant.", // 33
        "Quitter", // 34
        "Sauver", // 35
        "Valeurs par défaut", // 36
        "Indice de gel", // 37
        "Ajouter une région", // 38
        "Modifier une région", // 39
        "Donnée(s) manquante(s)!", // 40
        "Etes-vous certain de vouloir modifier cet enregistrement!", // 41
        "La localité mentionnée est déjà utilisée! Veuillez donner un autre nom.", // 42
        "Erreur de lecture dans la base de données par défaut!", // 43
    }),
    Entries(kImportExportTexts, 1, 7), // 44-50
    kNumberWordsTexts, // 51-58
    Own({
        "Erreur d'écriture dans la base de données! La localité n'a pas été enregistrée.", // 59
        "Impossible de supprimer la localité! Rien n'a été supprimé.", // 60
    }),
    Entries(kImportExportTexts, 8, 13), // 61-66
    Entries(kImportExportTexts, 14, 14), // 67
    Own({
        "La température de %s ", // 68
        "Le rayonnement de %s ", // 69
    }),
    Entries(kImportExportTexts, 15, 19), // 70-74
});
// clang-format on
static_assert(kTextCountChecked<kShowClimatTexts>);

} // namespace windowtexts
