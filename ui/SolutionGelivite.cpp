#include "ui/SolutionGelivite.h"

#include "foundation/qt/FormLayout.h"
#include "windowtexts/SolutionGeliviteFormTexts.h"

#include <QPushButton>

namespace
{

TLanguageMessages DefaultTexts()
{
    const auto& table = windowtexts::kSolutionGeliviteFormTexts;
    return TLanguageMessages(table.begin(), table.end());
}

} // namespace

TSolutionGeliviteForm::TSolutionGeliviteForm(QWidget* owner)
    : TLanguageForm(owner, DefaultTexts())
    , m_btnSortie(NewButton("btnSortie", TFormText::Fixed("OK")))
{
    setObjectName(QStringLiteral("SolutionGeliviteForm"));
    BindCaption(kCaption);
    TFormLayout layout(this);
    layout.Group("pnlData").Row(m_structureThickness).Row(m_requiredThickness).Row(m_frostDepth);
    layout.Group("pnlResults").Row(m_solution1).Row(m_solution2).Row(m_solution3);
    layout.Buttons({nullptr, m_btnSortie, nullptr});
    m_btnSortie->setDefault(true);
    connect(m_btnSortie, &QPushButton::clicked, this, &TSolutionGeliviteForm::btnSortieClick);
    ApplyMessages();
}

void TSolutionGeliviteForm::LoadFrom(const TFrostSolutions& solutions)
{
    m_structureThickness.Show(solutions.structureThickness);
    m_requiredThickness.Show(solutions.requiredThickness);
    m_frostDepth.Show(solutions.frostDepth);
    m_solution1.Show(solutions.newSubfoundationThickness);
    m_solution2.Show(solutions.replacedSoilThickness);
    m_solution3.Show(solutions.treatedSoilThickness);
}

void TSolutionGeliviteForm::btnSortieClick()
{
    accept();
}
