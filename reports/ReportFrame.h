#pragma once
// How every report of a case is written: its folder made again when it was removed, the writer given its
// texts, the frame (head, first title, report-type line, the case's name and the program's line), the
// caller's sections, the end, and the file published whole. One sequence, so that the reports of the two
// structure forms, the simplified method and the rutting chart open alike.
#include "foundation/CorrectedTrucksDailyNumberCls.h"
#include "foundation/LanguageTypesCls.h"
#include "reports/RapportHTML.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

struct TReportFrame
{
    std::filesystem::path folder; // the installation's "reports" folder
    std::string baseName;         // the file's name without ".html"
    char decimalSeparator = ',';
    TLanguageMessages writerTexts; // the writer's 355 texts in the report's language
    // The corrected number's choices worded in the report's language (none: as the case keeps them).
    TCTDNFactorWordings factorWordings = {};
    std::string title; // the head's title and the first heading
    std::string reportType;
    std::string caseName;
    // The program's line under the case's name; none for a report that names the program in a section of
    // its own or not at all.
    std::optional<TSoftwareVersion> software = std::nullopt;
};

// Writes folder / (baseName + ".html") over any former report of that name, the sections between the frame
// and the end, and returns its path. Throws platform::StratovaError, leaving no new file, when a section
// throws it or the file cannot be written.
std::filesystem::path WriteReportFile(const TReportFrame& frame,
                                      const std::function<void(THTMLCls&)>& sections);

// The program's name and version for the report's line: the name its version information gives (the
// internal name, else the product name), else the name its case files carry.
TSoftwareVersion RunningSoftware();
