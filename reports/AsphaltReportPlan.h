#pragma once
// Which sections the two reports of a flexible or semi-rigid design hold, and in which order: the
// elementary report with the user's report options, the detailed report with every option and the
// detailed results of the case's traffic kind.
#include "foundation/ReportCls.h"

class TCasCls;
class THTMLCls;
class TParametresCls;

enum class TAsphaltReportKind : int
{
    Elementary = 0,
    Detailed = 1,
};

// Writes the numbered sections of the report of the case's flexible or semi-rigid structure into a
// writer whose head and title lines are written; returns the number of sections written. The thermal
// gradients and the thermal stresses come only with a concrete surface layer. Throws
// platform::StratovaError, writing nothing, when the case has no flexible or semi-rigid structure or the
// structure has no computed results.
int WriteAsphaltReportSections(THTMLCls& html, const TCasCls& designCase, const TParametresCls& parameters,
                               const TReportCls& options, TAsphaltReportKind kind);

// The detailed results that close a detailed report of the case's flexible or semi-rigid structure,
// numbered from n + 1: the thermal stresses with a concrete surface layer, then the strains and lives per
// axle for weigh-in-motion traffic, per load class for any other; returns the last number written.
int WriteAsphaltDetailedResultSections(THTMLCls& html, const TCasCls& designCase, int n);
