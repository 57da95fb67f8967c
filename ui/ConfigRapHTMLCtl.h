#pragma once
// The report options: which parts of the elementary report are written in detail. The window edits a
// working copy and writes it into the program's options only on OK; the options hold for the whole run.
#include "casemodel/StructureCls.h"
#include "foundation/ReportCls.h"
#include "foundation/qt/LanguageForm.h"

#include <array>

class QCheckBox;

class TConfigRapHTML : public TLanguageForm
{
    Q_OBJECT
public:
    static constexpr std::size_t kMessageCount = 10;

    // The thermal-gradient option is offered only for a rigid structure.
    TConfigRapHTML(TReportCls& options, QWidget* owner, TStructureKind structureType);

    void ApplyMessages() override;
    void btnOkClick();

private:
    TReportCls& m_options;
    std::array<QCheckBox*, 6> m_boxes{};
};
