#include "ui/ConfigRapHTMLCtl.h"

#include "foundation/qt/GuardedSlot.h"
#include "windowtexts/ConfigRapHTMLTexts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// The options in the order of the window's boxes, with their names and texts.
struct TOption
{
    bool TReportCls::*flag;
    const char* name;
    std::size_t text;
};
constexpr TOption kOptions[] = {
    {&TReportCls::TrafficDetailled, "ckxTrafficDetailled", 3},
    {&TReportCls::ClimateDetailled, "ckxClimateDetailled", 4},
    {&TReportCls::IntrinsicCharact, "ckxIntrinsicCharact", 5},
    {&TReportCls::MechanicalCharact, "ckxMechanicalCharact", 6},
    {&TReportCls::GTHDetailled, "ckxGTHDetailled", 7},
    {&TReportCls::FrictionDetailled, "ckxFrictionDetailled", 8},
};

} // namespace

TConfigRapHTML::TConfigRapHTML(TReportCls& options, QWidget* owner, TStructureKind structureType)
    : TLanguageForm(owner, {windowtexts::kConfigRapHTMLTexts.begin(), windowtexts::kConfigRapHTMLTexts.end()})
    , m_options(options)
{
    setObjectName(QStringLiteral("ConfigRapHTML"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("gbxDetails"));
    auto* boxes = new QVBoxLayout(group);
    for (std::size_t k = 0; k < m_boxes.size(); ++k)
    {
        m_boxes[k] = new QCheckBox(group);
        m_boxes[k]->setObjectName(QString::fromLatin1(kOptions[k].name));
        m_boxes[k]->setChecked(options.*kOptions[k].flag);
        BindText(m_boxes[k], kOptions[k].text);
        boxes->addWidget(m_boxes[k]);
    }
    m_boxes[4]->setVisible(structureType == TStructureKind::Rigid);
    BindText(group, 2);
    layout->addWidget(group);
    QPushButton* ok = NewButton("btnOk", 9);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, [this] { ui::Guarded(this, [this] { btnOkClick(); }); });
    BindCaption(1);
    ApplyMessages();
}

void TConfigRapHTML::ApplyMessages()
{
    TLanguageForm::ApplyMessages();
}

void TConfigRapHTML::btnOkClick()
{
    for (std::size_t k = 0; k < m_boxes.size(); ++k)
        m_options.*kOptions[k].flag = m_boxes[k]->isChecked();
    done(1);
}
