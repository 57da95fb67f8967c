#pragma once
// Built-in French texts of TfrmImportExport, the climate file import and export window.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kImportExportTexts = JoinTexts<20>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Exportation de fichier climat", // 1
        "Importation de fichier climat", // 2
        "Sortir", // 3
        "Exporter", // 4
        "Choisissez les enregistrements à exporter :", // 5
        "Importer", // 6
        "Choisissez les enregistrements à importer :", // 7
        "Erreur de lecture du fichier : ", // 8
        "La localité \"%s\" existe déjà. Voulez-vous remplacer ses valeurs ?", // 9
        "Localité(s) protégée(s), non remplacée(s) : %s", // 10
        "Impossible d'écrire le fichier : ", // 11
        "Erreur d'écriture dans la base de données! Aucune localité n'a été importée.", // 12
        "Localité(s) aux données incomplètes, non exportée(s) : %s", // 13
        "L'enregistrement n° %s du fichier %s n'a pas de nom : le fichier ne peut être importé.", // 14
        "L'enregistrement n° %1 du fichier %2 ne se lit pas à la ligne %3 : %4. Le fichier ne peut être importé.", // 15
        "L'enregistrement n° %1 (%2) du fichier %3 est refusé : %4 Le fichier ne peut être importé.", // 16
        "le nom de la localité", // 17
        "la fin de l'enregistrement", // 18
        "La localité \"%1\" ne peut être exportée : %2", // 19
    }),
});
// clang-format on
static_assert(kTextCountChecked<kImportExportTexts>);

} // namespace windowtexts
