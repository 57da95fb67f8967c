#pragma once
// Built-in French texts of TfrmImportExport, the climate file import and export window.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kImportExportTexts = JoinTexts<15>({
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
    }),
});
// clang-format on

} // namespace windowtexts
