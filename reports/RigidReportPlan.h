#pragma once
// Which sections the two reports of a concrete design hold, and in which order: the elementary report
// with the user's report options, the detailed report with every option and the detailed results.
#include "foundation/ReportCls.h"

class TCasCls;
class THTMLCls;

enum class TRigidReportKind : int
{
    Elementary = 0,
    Detailed = 1,
};

// Writes the numbered sections of the report of the case's rigid structure into a writer whose head and
// title lines are written; returns the number of sections written. Throws platform::StratovaError when
// the case has no rigid structure or the structure has no computed results.
int WriteRigidReportSections(THTMLCls& html, const TCasCls& designCase, const TReportCls& options,
                             TRigidReportKind kind);
