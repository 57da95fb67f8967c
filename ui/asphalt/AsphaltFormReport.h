#pragma once
// The elementary and detailed reports of the asphalt structure form: which title, viewer caption, file and
// report-type line a case gets, and the report written through the report writer with the form's texts.
#include "casemodel/untCas.h"
#include "foundation/LanguageTypesCls.h"
#include "foundation/ReportCls.h"
#include "reports/AsphaltReportPlan.h"
#include "reports/RapportHTML.h"

#include <filesystem>
#include <string>

class TParametresCls;

// The words of a report of the case.
struct TAsphaltReportNames
{
    std::string title;         // the head's title and the first heading
    std::string viewerCaption; // the report viewer's caption
    std::string baseName;      // the file name without ".html": "rapportCSR" or "rapportCS"
    std::string reportType;    // the report-type line
};
TAsphaltReportNames AsphaltReportNames(const TCasCls& designCase, TAsphaltReportKind kind,
                                       const TLanguageMessages& texts);

// What a report needs beside the case.
struct TAsphaltReportRequest
{
    std::filesystem::path reportsFolder; // the installation's "reports" folder
    const TParametresCls& parameters;
    const TReportCls& options; // the elementary report's; the detailed report sets every option
    TSoftwareVersion software;
    char decimalSeparator;
    // The corrected number's choices worded in the report's language (none: as the case keeps them).
    TCTDNFactorWordings factorWordings = {};
};

// Writes the report of the case's computed flexible or semi-rigid structure over any former report of the
// same name and returns its path. Throws platform::StratovaError (writing no file) for a case whose
// structure has no results, and when the file cannot be written.
std::filesystem::path WriteAsphaltReport(const TCasCls& designCase, TAsphaltReportKind kind,
                                         const TLanguageMessages& texts,
                                         const TAsphaltReportRequest& request);
