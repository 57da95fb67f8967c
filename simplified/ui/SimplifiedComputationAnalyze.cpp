// The Analyze command of the simplified method's window and its reports.
#include "simplified/ui/SimplifiedComputationCtl.h"

#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"

#include <QAction>
#include <QPushButton>

void TSimplifiedComputationFrm::SetUnavailableText(const std::string& text)
{
    // The design of the method is not part of the program yet.
    m_btnALAnalyze->setEnabled(false);
    m_btnALAnalyze->setStatusTip(ToQString(text));
    m_mnuRSimplified->setStatusTip(ToQString(text));
}

void TSimplifiedComputationFrm::btnALAnalyzeClick()
{
    ui::Guarded(this, [] {});
}

void TSimplifiedComputationFrm::mnuRSimplifiedClick()
{
    ui::Guarded(this, [] {});
}
