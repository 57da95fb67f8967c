#include "editors/qt/CorrectedTrucksDailyNumberCtl.h"

#include "editors/CorrectedTrucksDailyNumber.h"
#include "editors/qt/ReadOnlyField.h"
#include "foundation/DBCtrlLinkCls.h"
#include "foundation/qt/FormLayout.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "windowtexts/CorrectedTrucksDailyNumberFrmTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

namespace
{

TLanguageMessages DefaultTexts()
{
    const auto& table = windowtexts::kCorrectedTrucksDailyNumberFrmTexts;
    return TLanguageMessages(table.begin(), table.end());
}

QCheckBox* NewCheckBox(TLanguageForm* form, const char* name, std::size_t text)
{
    auto* box = new QCheckBox(form);
    box->setObjectName(QString::fromLatin1(name));
    form->BindText(box, text);
    return box;
}

QComboBox* NewList(QWidget* parent, const char* name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

} // namespace

TCorrectedTrucksDailyNumberFrm::TCorrectedTrucksDailyNumberFrm(TDimensionDB& db,
                                                               const TParametresCls& parameters,
                                                               TCorrectedTrucksDailyNumberCls& calculator,
                                                               QWidget* owner)
    : TLanguageForm(owner, DefaultTexts())
    , m_db(db)
    , m_parameters(parameters)
    , m_callers(calculator)
    , m_calculator(calculator)
    , m_onChosenInputs(HoldsChosenInputs(calculator))
    , m_cbxCLaneNumber(NewList(this, "cbxCLaneNumber"))
    , m_ckxCIs2DirectRoadwayWidthLower5m(
          NewCheckBox(this, "ckxCIs2DirectRoadwayWidthLower5m", kNarrowRoadway))
    , m_cbxCLaneWidth(NewList(this, "cbxCLaneWidth"))
    , m_cbxCDimSpeed(NewList(this, "cbxCDimSpeed"))
    , m_ckxCIsSpecialItemPresent(NewCheckBox(this, "ckxCIsSpecialItemPresent", kSpecialItem))
{
    setObjectName(QStringLiteral("CorrectedTrucksDailyNumberFrm"));
    BindCaption(kCaption);
    TFormLayout layout(this);
    layout.Group("pnlTrucks", kPanels).Row(m_trucks);
    layout.Group("pnlConditions", kPanels)
        .Wide(m_lblBuses)
        .Row(m_standardBuses)
        .Row(m_articulatedBuses)
        .Row(m_lblLaneNumber, m_cbxCLaneNumber)
        .Wide(m_ckxCIs2DirectRoadwayWidthLower5m)
        .Row(m_lblLaneWidth, m_cbxCLaneWidth)
        .Row(m_lblDesignSpeed, m_cbxCDimSpeed)
        .Wide(m_ckxCIsSpecialItemPresent);
    layout.Group("pnlResults", kPanels).Row(m_flexibleNumber).Row(m_rigidNumber);
    layout.Buttons({m_bbtnBCancel, nullptr, m_bbtnBSave});
    // The bus counts are indented under their common label.
    for (QLabel* label : {m_standardBuses.Label(), m_articulatedBuses.Label()})
        label->setIndent(16);

    connect(m_ckxCIs2DirectRoadwayWidthLower5m, &QCheckBox::clicked, this,
            [this] { Handle([this] { ckxCIs2DirectRoadwayWidthLower5mClick(); }); });
    connect(m_ckxCIsSpecialItemPresent, &QCheckBox::clicked, this,
            [this] { Handle([this] { ckxCIsSpecialItemPresentClick(); }); });
    connect(m_cbxCLaneNumber, &QComboBox::currentIndexChanged, this,
            [this] { Handle([this] { cbxCLaneNumberChange(); }); });
    connect(m_cbxCLaneWidth, &QComboBox::currentIndexChanged, this,
            [this] { Handle([this] { cbxCLaneWidthChange(); }); });
    connect(m_cbxCDimSpeed, &QComboBox::currentIndexChanged, this,
            [this] { Handle([this] { cbxCDimSpeedChange(); }); });
    for (const TNumberField* field : {&m_trucks, &m_standardBuses, &m_articulatedBuses})
        connect(field->Field(), &QLineEdit::textChanged, this,
                [this]
                {
                    if (m_ready)
                        Handle([this] { Recompute(); });
                });
    connect(m_bbtnBSave, &QPushButton::clicked, this, [this] { Handle([this] { bbtnBSaveClick(); }); });
    connect(m_bbtnBCancel, &QPushButton::clicked, this, [this] { done(kCancelled); });
    ApplyMessages();
    FormCreate();
}

TLanguageMessages TCorrectedTrucksDailyNumberFrm::TextsFrom(const TLanguageMessages& opener,
                                                            std::size_t first, std::size_t rigidNumber,
                                                            std::size_t negativeBuses)
{
    TLanguageMessages texts(kMessageCount);
    texts[0] = opener.at(0);
    for (std::size_t entry = 1; entry <= 28; ++entry)
        texts[entry] = opener.at(first + entry - 1);
    texts[kRigidNumber] = opener.at(rigidNumber);
    texts[TCorrectedTrucksTexts::kNegativeBuses] = opener.at(negativeBuses);
    return texts;
}

void TCorrectedTrucksDailyNumberFrm::Handle(const std::function<void()>& handler)
{
    ui::Guarded(this, handler);
}

void TCorrectedTrucksDailyNumberFrm::FormCreate()
{
    for (const TNumberField* field : {&m_trucks, &m_flexibleNumber, &m_rigidNumber})
    {
        field->Field()->clear();
        ShowReadOnly(field->Field(), true);
    }
    m_standardBuses.Clear();
    m_articulatedBuses.Clear();
    m_ckxCIs2DirectRoadwayWidthLower5m->setChecked(false);
    m_ckxCIsSpecialItemPresent->setChecked(false);
    m_bbtnBSave->setEnabled(false);
    ckxCIs2DirectRoadwayWidthLower5mClick();
    // A lane-number list that cannot be read leaves the speeds unfilled: the computation then reports the
    // missing choices.
    if (!FillList(m_cbxCLaneNumber, &TDimensionDB::ListCTDNLaneNumber, kLaneNumberList))
        return;
    const QSignalBlocker blockLanes(m_cbxCLaneNumber);
    m_cbxCLaneNumber->setCurrentIndex(0);
    if (!FillList(m_cbxCDimSpeed, &TDimensionDB::ListCTDNDimSpeed, kDesignSpeedList))
        return;
    const QSignalBlocker blockSpeeds(m_cbxCDimSpeed);
    m_cbxCDimSpeed->setCurrentIndex(m_cbxCDimSpeed->count() - 1);
}

bool TCorrectedTrucksDailyNumberFrm::FillList(QComboBox* list,
                                              int (TDimensionDB::*lister)(std::vector<TDBListItem>&),
                                              std::size_t failure)
{
    const QSignalBlocker block(list);
    list->clear();
    std::vector<TDBListItem> items;
    if ((m_db.*lister)(items) != 0)
        return Refuse(nullptr, Message(failure));
    for (const TDBListItem& item : items)
        list->addItem(ToQString(item.Text), item.Link.Id);
    return true;
}

void TCorrectedTrucksDailyNumberFrm::SelectId(QComboBox* list, std::int32_t id)
{
    const QSignalBlocker block(list);
    const int found = list->findData(id);
    list->setCurrentIndex(found >= 0 ? found : 0);
}

std::int32_t TCorrectedTrucksDailyNumberFrm::SelectedId(const QComboBox* list, bool& selected)
{
    selected = list->currentIndex() >= 0;
    return selected ? list->currentData().toInt() : 0;
}

void TCorrectedTrucksDailyNumberFrm::showEvent(QShowEvent* event)
{
    TLanguageForm::showEvent(event);
    // The window is filled from the calculator once, when it is first shown.
    if (!m_shown)
    {
        m_shown = true;
        Handle([this] { FormActivate(); });
    }
}

void TCorrectedTrucksDailyNumberFrm::FormActivate()
{
    TCTDNParamsCls& params = m_calculator.Params;
    m_trucks.Load(m_calculator.TrucksByDay);
    // The window opens on the inputs the caller's traffic holds, a model's or those of an earlier
    // computation alike: an Accept after looking keeps them.
    const bool chosen = m_onChosenInputs;
    if (!chosen)
        params.Clear();
    m_standardBuses.Load(params.DailyStandardBusCount);
    m_articulatedBuses.Load(params.DailyArticulatedBusCount);
    m_ckxCIs2DirectRoadwayWidthLower5m->setChecked(params.Is2DirectRoadwayWidthLower5m);
    ckxCIs2DirectRoadwayWidthLower5mClick();
    m_ckxCIsSpecialItemPresent->setChecked(params.IsSpecialItemPresent);
    if (chosen)
    {
        SelectId(m_cbxCLaneNumber, params.LaneNumberId);
        SelectId(m_cbxCDimSpeed, params.DimSpeedId);
    }
    else
        for (QComboBox* list : {m_cbxCLaneNumber, m_cbxCDimSpeed})
        {
            const QSignalBlocker block(list);
            list->setCurrentIndex(list->count() > 0 ? 0 : -1);
        }
    cbxCLaneNumberChange();
    cbxCDimSpeedChange();
    m_ready = true;
    Recompute();
}

void TCorrectedTrucksDailyNumberFrm::ckxCIs2DirectRoadwayWidthLower5mClick()
{
    const bool narrow = m_ckxCIs2DirectRoadwayWidthLower5m->isChecked();
    {
        const QSignalBlocker block(m_cbxCLaneWidth);
        m_cbxCLaneWidth->clear();
        std::vector<TDBListItem> items;
        if (m_db.ListCTDNLaneWidth(items, narrow) != 0)
            Refuse(nullptr, Message(kLaneWidthList));
        else
            for (const TDBListItem& item : items)
                m_cbxCLaneWidth->addItem(ToQString(item.Text), item.Link.Id);
    }
    if (m_onChosenInputs)
        SelectId(m_cbxCLaneWidth, m_calculator.Params.LaneWidthId);
    else
    {
        const QSignalBlocker block(m_cbxCLaneWidth);
        m_cbxCLaneWidth->setCurrentIndex(m_cbxCLaneWidth->count() > 0 ? 0 : -1);
    }
    cbxCLaneWidthChange();
    if (m_ready)
    {
        m_calculator.Params.Is2DirectRoadwayWidthLower5m = narrow;
        Recompute();
    }
}

void TCorrectedTrucksDailyNumberFrm::ckxCIsSpecialItemPresentClick()
{
    if (!m_ready)
        return;
    m_calculator.Params.IsSpecialItemPresent = m_ckxCIsSpecialItemPresent->isChecked();
    Recompute();
}

void TCorrectedTrucksDailyNumberFrm::cbxCLaneNumberChange()
{
    bool selected = false;
    const std::int32_t id = SelectedId(m_cbxCLaneNumber, selected);
    if (!selected)
        return;
    m_calculator.Params.LaneNumberId = id;
    if (m_ready)
        Recompute();
}

void TCorrectedTrucksDailyNumberFrm::cbxCLaneWidthChange()
{
    bool selected = false;
    const std::int32_t id = SelectedId(m_cbxCLaneWidth, selected);
    if (!selected)
        return;
    m_calculator.Params.LaneWidthId = id;
    if (m_ready)
        Recompute();
}

void TCorrectedTrucksDailyNumberFrm::cbxCDimSpeedChange()
{
    bool selected = false;
    const std::int32_t id = SelectedId(m_cbxCDimSpeed, selected);
    if (!selected)
        return;
    m_calculator.Params.DimSpeedId = id;
    if (m_ready)
        Recompute();
}

void TCorrectedTrucksDailyNumberFrm::Recompute()
{
    m_flexibleNumber.Clear();
    m_rigidNumber.Clear();
    m_bbtnBSave->setEnabled(false);
    const TCorrectedTrucksEntry entry{ToStdString(m_trucks.Field()->text()),
                                      ToStdString(m_standardBuses.Field()->text()),
                                      ToStdString(m_articulatedBuses.Field()->text())};
    const TCorrectedTrucksOutcome outcome =
        RecomputeCorrectedTrucks(entry, m_db, m_parameters, m_calculator, Messages());
    switch (outcome.Verdict)
    {
        case TCorrectedTrucksOutcome::TVerdict::Incomplete:
            return;
        case TCorrectedTrucksOutcome::TVerdict::Refused:
        {
            const TNumberField* fields[] = {&m_trucks, &m_standardBuses, &m_articulatedBuses};
            Refuse(outcome.Field >= 0 ? fields[outcome.Field]->Field() : nullptr, outcome.Message);
            return;
        }
        case TCorrectedTrucksOutcome::TVerdict::Computed:
            m_flexibleNumber.Load(m_calculator.CsrCsValue);
            m_rigidNumber.Load(m_calculator.CrValue);
            m_bbtnBSave->setEnabled(true);
            return;
    }
}

void TCorrectedTrucksDailyNumberFrm::bbtnBSaveClick()
{
    m_callers = m_calculator;
    done(kAccepted);
}
