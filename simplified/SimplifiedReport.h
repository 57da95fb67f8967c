#pragma once
// The simplified method's two reports: the simplified report (the method's own sections and the design's
// elementary results) and the detailed one (every report option and the detailed strains and lives). Each
// is one HTML file in the installation's reports folder, named after the structure kind, overwritten by
// every run.
#include "foundation/LanguageTypesCls.h"
#include "reports/RapportHTML.h"

#include <filesystem>
#include <string>

class ISlideShowPhotos;
class TCasCls;
class TParametresCls;
class TSimplifiedComputationCls;
class TSimplifiedComputationDBCls;

enum class TSimplifiedReportKind : int
{
    Simplified = 0,
    Detailed = 1,
};

// The words of a report of the design case, from the method window's table: a semi-rigid or flexible
// structure has its title, viewer caption and file name; a case without one has none of them.
struct TSimplifiedReportNames
{
    std::string title;
    std::string viewerCaption;
    std::string baseName; // without ".html"
    std::string reportType;
};
TSimplifiedReportNames SimplifiedReportNames(const TCasCls& designCase, TSimplifiedReportKind kind,
                                             const TLanguageMessages& windowTexts);

// The report writer's 355 texts: those the method window's table holds, the others from `writerTexts`
// (the writer's texts in the same language), or from the writer's built-in texts when `writerTexts` is not
// a table of 355 texts.
TLanguageMessages SimplifiedReportWriterTexts(const TLanguageMessages& windowTexts,
                                              const TLanguageMessages& writerTexts);
// The report viewer's 17 texts from the method window's table.
TLanguageMessages SimplifiedReportViewerTexts(const TLanguageMessages& windowTexts);

// What the reports read; none of it is changed.
struct TSimplifiedReportInputs
{
    const TCasCls& DesignCase;
    const TSimplifiedComputationCls& SimplifiedCase;
    TSimplifiedComputationDBCls& Catalogue;
    ISlideShowPhotos& Photos;
    const TParametresCls& Parameters;
};

// Writes the numbered sections into a writer whose head and title lines are written; returns the number
// of sections written. The technical-note section comes only when the check failed; the structure, the
// existing structure, the adherence and the results only for a semi-rigid or flexible case.
int WriteSimplifiedReportSections(THTMLCls& html, const TSimplifiedReportInputs& inputs,
                                  TSimplifiedReportKind kind, const TSoftwareVersion& software);

struct TSimplifiedReportRequest
{
    std::filesystem::path reportsFolder;
    TLanguageMessages windowTexts; // the method window's 462 texts
    TLanguageMessages writerTexts; // the report writer's 355 texts in the same language
    TSoftwareVersion software;
    char decimalSeparator;
};

// Writes the report over any former one of the same name and returns its path; the photos are saved
// beside it. Throws platform::StratovaError, leaving no new file, when the case has no design to report
// or the file cannot be written.
std::filesystem::path WriteSimplifiedReport(const TSimplifiedReportInputs& inputs, TSimplifiedReportKind kind,
                                            const TSimplifiedReportRequest& request);
