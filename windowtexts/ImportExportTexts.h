#pragma once
// Built-in French texts of TfrmImportExport, the climate file import and export window.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kImportExportTexts = JoinTexts<8>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Exportation de fichier climat", // 1
        "Importation de fichier climat", // 2
        "Sortir", // 3
        "Exporter", // 4
        "Choisissez les enregistrements à exporter :", // 5
        "Importer", // 6
        "Choisissez les enregistrements à importer :", // 7
    }),
});
// clang-format on

} // namespace windowtexts
