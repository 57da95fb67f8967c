#pragma once
// Saving a written report somewhere else with everything it needs beside it: the report file, the pictures
// it shows from its own folder (the rutting chart, the simplified method's photos) and the template files
// its links reach under "templates". The report viewer's "save as" is a thin window over this.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Where the shown report lies: folder + name + ".html". A graph name (the rutting report's chart, folder +
// graph name + ".jpg") asks for the report to be copied as text with the graph name replaced. The suggested
// name is the base name Save as proposes in the report's folder (SuggestedReportName); empty: the report's.
struct TReportLocation
{
    std::filesystem::path folder;
    std::string name;
    std::string graphName;
    std::string suggestedName;

    std::filesystem::path ReportFile() const { return folder / (name + ".html"); }
};

// The files of the templates folder that every report may link to, relative to "templates".
const std::vector<std::filesystem::path>& ReportTemplateFiles();

// The base name Save as proposes for a copy of a report of a case: the case file's name without its
// extension, "_" and the report's kind, which is the part of its report-type line after the last " - ",
// blanks as "_" ("/cases/Route A.dca" and "Dimensionnement - Rapport détaillé" give
// "Route A_Rapport_détaillé"); the kind alone for a case never saved (no file). Characters a file name
// cannot hold on the usual file systems (\ / : * ? " < > |, control characters) are left out, as are
// leading and trailing blanks and dots; a name too long for a file keeps the end of the case's name off.
std::string SuggestedReportName(const std::filesystem::path& caseFile, std::string_view reportType);

// The base name of a chosen file: its name up to the first occurrence of its extension ("copy.of.x.htm"
// gives "copy.of.x"); the whole name when it has no extension.
std::string SavedReportBaseName(const std::filesystem::path& chosen);

// The file names a report shows from its own folder: every <img src> that is a bare file name (no folder,
// no scheme), in the order of the report, each once.
std::vector<std::string> PicturesBesideReport(std::string_view reportBytes);

// What a save left out without failing: the texts of template or picture files that could not be copied.
struct TSaveAsOutcome
{
    std::vector<std::string> skipped;
};

// Saves the report as the chosen file, with:
// - without a graph name: the report copied byte for byte, except that the pictures named after the
//   report ("rapportCS_Image0.bmp") are copied under the new base name ("final_Image0.bmp") and the copy
//   refers to them so; other pictures beside it keep their names and are copied when the target folder
//   lacks them;
// - with a graph name: the report copied line by line with the graph name replaced by the new base name in
//   every line that holds it, and the chart copied as the new base name + ".jpg";
// - the template sub-folders created when missing and each template file copied when the target lacks it,
//   never replacing one that is there (a user's own stylesheet stays).
// A target that is the source file itself is left alone, so saving a report onto itself destroys nothing.
// A template or side picture missing at the source is skipped and named in the outcome; a report that
// cannot be read or written throws platform::StratovaError naming the file, with nothing after it tried.
TSaveAsOutcome SaveReportAs(const TReportLocation& report, const std::filesystem::path& chosen);
