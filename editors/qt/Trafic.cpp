#include "editors/qt/Trafic.h"

#include "editors/TrafficHistogram.h"
#include "editors/TrafficModelEntry.h"
#include "editors/qt/CorrectedTrucksDailyNumberCtl.h"
#include "editors/qt/HelpIcon.h"
#include "editors/qt/HistogramGrid.h"
#include "editors/qt/ReadOnlyField.h"
#include "foundation/NumberFormat.h"
#include "foundation/qt/AcquisitionDialog.h"
#include "foundation/qt/FormLayout.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "platform/StratovaError.h"
#include "windowtexts/TraficTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{

// The default number of axles per truck.
constexpr std::int32_t kDefaultMeanAxlesParameter = 13;

TLanguageMessages DefaultTexts()
{
    const auto& table = windowtexts::kTraficTexts;
    return TLanguageMessages(table.begin(), table.end());
}

// A row of controls side by side, without margins.
QWidget* SideBySide(QWidget* parent, std::initializer_list<QWidget*> controls)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : controls)
        if (control != nullptr)
            layout->addWidget(control);
        else
            layout->addStretch(1);
    return row;
}

} // namespace

TfrmTrafic::TfrmTrafic(const TApplicationCls* application, int mode, TStructureKind structureType,
                       TTraficCls& traffic, TDimensionDB& db, const TParametresCls& parameters,
                       QWidget* owner)
    : TLanguageForm(owner, DefaultTexts())
    , m_application(application)
    , m_mode(mode)
    , m_structureType(structureType)
    , m_traffic(traffic)
    , m_db(db)
    , m_parameters(parameters)
    , m_defaultMeanAxles(parameters.GetValue(kDefaultMeanAxlesParameter))
    , m_cbxTraficModeles(new QComboBox(this))
    , m_cbxCDTNManual(new QCheckBox(this))
    , m_imgCDTN(NewHelpIcon(this, "imgCDTN", application, kHelpHint))
    , m_cbxNPLOConnu(new QCheckBox(this))
    , m_lblSpace1(NewLabel("lblSpace1", TFormText::Fixed("[")))
    , m_sgdHistogramme(new THistogramGrid(
          this, {kClassTitle, kAxleLoadTitle, kFrequencyTitle, kSingleTitle, kTandemTitle, kTridemTitle}))
{
    setObjectName(QStringLiteral("frmTrafic"));
    UseNumberWords(kNumberWords);
    BindCaption(kCaption);
    m_cbxTraficModeles->setObjectName(QStringLiteral("cbxTraficModeles"));
    m_cbxTraficModeles->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_cbxCDTNManual->setObjectName(QStringLiteral("cbxCDTNManual"));
    BindText(m_cbxCDTNManual, kManual);
    m_cbxNPLOConnu->setObjectName(QStringLiteral("cbxNPLOConnu"));
    BindText(m_cbxNPLOConnu, kKnown);
    OnApplyMessages(
        [this]
        {
            m_cbxCDTNManual->setToolTip(HintText(Message(kManualHint)));
            m_lblTypeHisto->setText(ToQString(
                Message(m_kind == THistogramKind::WeighInMotion ? kWimHistogram : kSimpleHistogram)));
        });
    // The "[" brackets the two buttons of the mean axles.
    QFont bracket = m_lblSpace1->font();
    bracket.setPointSizeF(bracket.pointSizeF() * 1.8);
    m_lblSpace1->setFont(bracket);

    TFormLayout layout(this);
    layout.Rows().Row(m_lblModelesTrafic, m_cbxTraficModeles);
    layout.Rows()
        .Row(m_trucks)
        .Row(m_corrected.Label(), SideBySide(this, {m_cbxCDTNManual, m_imgCDTN, m_corrected.Field()}),
             m_btnCDTNCompute)
        .Row(m_workDays)
        .Row(m_increaseRate)
        .Row(m_lifeExpectancy)
        .Row(m_trucksObserved.Label(), SideBySide(this, {nullptr, m_trucksObserved.Field()}), m_cbxNPLOConnu)
        .Row(m_meanAxles.Label(), SideBySide(this, {nullptr, m_meanAxles.Field()}),
             SideBySide(this, {m_lblSpace1, m_btnNbrMoyEssPLDefaultValue, m_btnNbrMoyEssPLCompute, nullptr}));
    layout.Add(m_lblTypeHisto);
    layout.Layout()->addWidget(m_sgdHistogramme, 0, Qt::AlignLeft);
    layout.Buttons({m_btnSauverDansBD, nullptr, m_btnAccepter, m_btnSortir});

    connect(m_cbxTraficModeles, &QComboBox::currentIndexChanged, this,
            [this] { ui::Guarded(this, [this] { cbxTraficModelesClick(); }); });
    // Every change detaches the entry from its model; the whole text is checked once the engineer leaves the
    // field, so that "-5" can be typed through its "-".
    for (TNumberField* field : {&m_trucks, &m_corrected, &m_workDays, &m_increaseRate, &m_lifeExpectancy,
                                &m_trucksObserved, &m_meanAxles})
    {
        connect(field->Field(), &QLineEdit::textChanged, this,
                [this, field] { ui::Guarded(this, [this, field] { FieldChanged(*field); }); });
        connect(field->Field(), &QLineEdit::editingFinished, this,
                [this, field] { ui::Guarded(this, [this, field] { FieldLeft(*field); }); });
    }
    connect(m_sgdHistogramme, &THistogramGrid::CellEdited, this,
            [this](int row, int column)
            { ui::Guarded(this, [this, row, column] { sgdHistogrammeSetEditText(row, column); }); });
    Connect(m_cbxNPLOConnu, &TfrmTrafic::cbxNPLOConnuClick);
    Connect(m_cbxCDTNManual, &TfrmTrafic::cbxCDTNManualClick);
    Connect(m_btnNbrMoyEssPLDefaultValue, &TfrmTrafic::btnNbrMoyEssPLDefaultValueClick);
    Connect(m_btnNbrMoyEssPLCompute, &TfrmTrafic::btnNbrMoyEssPLComputeClick);
    Connect(m_btnCDTNCompute, &TfrmTrafic::btnCDTNComputeClick);
    Connect(m_btnSauverDansBD, &TfrmTrafic::btnSauverDansBDClick);
    Connect(m_btnAccepter, &TfrmTrafic::btnAccepterClick);
    connect(m_btnSortir, &QPushButton::clicked, this, [this] { done(kClosed); });
    ArrangeForMode();
    ApplyMessages();
}

void TfrmTrafic::Connect(QAbstractButton* button, void (TfrmTrafic::*handler)())
{
    connect(button, &QAbstractButton::clicked, this,
            [this, handler] { ui::Guarded(this, [this, handler] { (this->*handler)(); }); });
}

void TfrmTrafic::showEvent(QShowEvent* event)
{
    TLanguageForm::showEvent(event);
    if (!m_created)
    {
        m_created = true;
        ui::Guarded(this, [this] { FormCreate(); });
    }
}

// ---- opening --------------------------------------------------------------------------------------------

void TfrmTrafic::ArrangeForMode()
{
    m_trucks.Load(0);
    m_workDays.Load(0);
    m_increaseRate.Load(0);
    m_lifeExpectancy.Load(0);
    m_corrected.Clear();
    m_trucksObserved.Clear();
    m_meanAxles.Clear();
    ShowReadOnly(m_corrected.Field(), true);
    ShowReadOnly(m_meanAxles.Field(), true);
    for (QWidget* control :
         {static_cast<QWidget*>(m_trucksObserved.Label()), static_cast<QWidget*>(m_trucksObserved.Field()),
          static_cast<QWidget*>(m_cbxNPLOConnu), static_cast<QWidget*>(m_lblSpace1)})
        control->hide();
    m_kindKnown = m_mode >= 1 && m_mode <= 3;
    m_kind = m_mode == 3 ? THistogramKind::WeighInMotion : THistogramKind::Simple;
    m_sgdHistogramme->Reset(m_kind, ToQString(FormatFixed(0.0, 1, UserDecimalSeparator())));
    m_sgdHistogramme->SetEditable(true);
    if (m_mode == 3)
    {
        m_trucksObserved.Label()->show();
        m_cbxNPLOConnu->show();
    }
    else
        m_btnNbrMoyEssPLCompute->hide();
    m_btnSauverDansBD->setEnabled(false);
    m_btnAccepter->setEnabled(false);
    // The default histogram uses the model's classes as they are, without showing them.
    m_lblTypeHisto->setVisible(m_mode != 1);
    m_sgdHistogramme->setVisible(m_mode != 1);
}

void TfrmTrafic::FormCreate()
{
    {
        const QSignalBlocker block(m_cbxTraficModeles);
        m_cbxTraficModeles->clear();
    }
    if (!m_kindKnown)
    {
        ShowError(kWrongMode);
        return;
    }
    ListModels();
    if (m_traffic.TrafficType == m_mode)
    {
        const int found = m_cbxTraficModeles->findText(ToQString(m_traffic.Name),
                                                       Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found >= 0)
        {
            {
                const QSignalBlocker block(m_cbxTraficModeles);
                m_cbxTraficModeles->setCurrentIndex(found);
            }
            cbxTraficModelesClick();
        }
        else
            FillFromTraffic();
    }
    else
    {
        {
            const QSignalBlocker block(m_cbxTraficModeles);
            m_cbxTraficModeles->setCurrentIndex(m_cbxTraficModeles->count() > 0 ? 0 : -1);
        }
        cbxTraficModelesClick();
    }
    m_btnAccepter->setEnabled(true);
    m_ready = true;
}

void TfrmTrafic::ListModels()
{
    const QSignalBlocker block(m_cbxTraficModeles);
    m_cbxTraficModeles->clear();
    m_modelIds.clear();
    std::vector<TTrafic> rows;
    // A list that cannot be read stays empty; nothing is said.
    if (m_db.LoadTrafics(0, TDBRequestKind::rkAll, rows) != 0)
        return;
    for (const TTrafic& row : rows)
        if (row.HistoType == static_cast<std::int32_t>(m_kind))
        {
            m_cbxTraficModeles->addItem(ToQString(row.Name));
            m_modelIds.push_back(row.Id);
        }
    // A filled list chooses nothing by itself.
    m_cbxTraficModeles->setCurrentIndex(-1);
}

void TfrmTrafic::ShowCorrected(std::int32_t rigid, std::int32_t flexible)
{
    const std::int32_t shown = m_structureType == TStructureKind::Rigid ? rigid : flexible;
    if (shown < 0)
        m_corrected.Clear();
    else
        m_corrected.Load(shown);
}

void TfrmTrafic::cbxTraficModelesClick()
{
    m_ready = false;
    const int index = m_cbxTraficModeles->currentIndex();
    if (index < 0 || index >= static_cast<int>(m_modelIds.size()))
    {
        m_calculator.ParamsId = 0;
        m_ready = true;
        return;
    }
    m_calculator.Clear();
    TTrafficModel model;
    const TTrafficModelCode code = LoadTrafficModel(m_db, m_modelIds[static_cast<std::size_t>(index)], model);
    if (code == TTrafficModelCode::RowUnreadable)
    {
        m_ready = true;
        return;
    }
    const TTrafic& row = model.Row;
    m_trucks.Load(row.TrucksByDay);
    m_workDays.Load(row.WorkDays);
    m_increaseRate.Load(row.IncreaseRate);
    m_lifeExpectancy.Load(row.LifeExpectancy);
    m_meanAxles.Load(row.AxlesTruckAverage);
    if (m_kind == THistogramKind::WeighInMotion)
        m_trucksObserved.Load(row.TrucksCount);
    m_cbxCDTNManual->setChecked(row.IsCTDNManual);
    SetCalculatorFrom(row, m_calculator);
    ShowCorrected(row.CTDNCrValue, row.CTDNCsrCsValue);
    if (const std::optional<std::size_t> refusal = ParamsRowRefusal(code))
        throw platform::StratovaError(Message(kParamsUnreadable + *refusal));
    // Classes that cannot be read: the window keeps what it shows and waits for the next choice.
    if (code == TTrafficModelCode::ClassesUnreadable)
        return;
    if (model.Params)
        m_calculator.Params = *model.Params;
    m_sgdHistogramme->Fill(model.Classes);
    m_cbxNPLOConnu->setChecked(m_kind == THistogramKind::WeighInMotion && row.TrucksCount != 0);
    cbxCDTNManualClick();
    cbxNPLOConnuClick();
    m_ready = true;
}

void TfrmTrafic::FillFromTraffic()
{
    const TTraficCls& traffic = m_traffic;
    m_entryName = traffic.Name;
    SetCalculatorFrom(traffic, m_calculator);
    m_trucks.Load(traffic.TrucksByDay);
    m_workDays.Load(traffic.WorkDays);
    m_increaseRate.Load(traffic.IncreaseRate);
    m_lifeExpectancy.Load(traffic.LifeExpectancy);
    m_cbxCDTNManual->setChecked(traffic.IsCTDNManual);
    if (traffic.IsCTDNManual)
        ShowCorrected(traffic.CTDNValue, traffic.CTDNValue);
    else
        ShowCorrected(traffic.CTDNCrValue, traffic.CTDNCsrCsValue);
    if (m_kind == THistogramKind::WeighInMotion)
    {
        m_trucksObserved.Load(traffic.TrucksCount);
        m_cbxNPLOConnu->setChecked(traffic.TrucksCount > 0);
    }
    else
        m_cbxNPLOConnu->setChecked(false);
    cbxCDTNManualClick();
    cbxNPLOConnuClick();
    m_meanAxles.Load(traffic.AxlesTruckAverage);
    m_sgdHistogramme->Fill(traffic.Classes);
}

// ---- changes ----------------------------------------------------------------------------------------------

void TfrmTrafic::FieldChanged(TNumberField& field)
{
    if (!m_ready)
        return;
    if (&field == &m_trucks)
        m_corrected.Clear();
    EntryChanged();
}

void TfrmTrafic::FieldLeft(TNumberField& field)
{
    if (!m_ready || field.Field()->isReadOnly())
        return;
    // A refused text stays as typed, for the engineer to correct: Accept refuses it again rather than take
    // another value in its place.
    const TNumberCheck check = field.Check();
    if (!check.Taken() && check.Verdict != TNumberVerdict::Empty)
        Refuse(field.Field(), RefusalOf(field, check));
}

void TfrmTrafic::sgdHistogrammeSetEditText(int row, int valueColumn)
{
    if (!m_ready)
        return;
    // The grid hands a cell over once the engineer leaves it: its whole text is checked, and a refused one
    // stays as typed.
    const THistogramCell cell =
        m_sgdHistogramme->Cells().at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(valueColumn));
    const TNumberCheck check = CheckHistogramCell(m_kind, valueColumn, cell);
    if (!check.Taken() && check.Verdict != TNumberVerdict::Empty)
    {
        const TNumberKind kind = HistogramColumnRule(m_kind, valueColumn).Kind;
        const std::string sentence =
            check.Verdict == TNumberVerdict::NotANumber
                ? Message(kFormatError) + Message(kind == TNumberKind::Real ? kMustBeReal : kMustBeInteger)
                : Message(kHistogramInvalid);
        m_sgdHistogramme->setCurrentCell(row, valueColumn + 1);
        Refuse(m_sgdHistogramme,
               m_sgdHistogramme->Refusal(sentence, {{row, valueColumn}, check}, RefusalWords()));
    }
    EntryChanged();
}

void TfrmTrafic::EntryChanged()
{
    // The report names the traffic after the model it came from, marked as edited; reopened, an entry of
    // that name matches no model and shows the case's own values.
    if (m_cbxTraficModeles->currentIndex() >= 0)
        m_entryName = ToStdString(m_cbxTraficModeles->currentText()) + Message(kEditedModel);
    {
        const QSignalBlocker block(m_cbxTraficModeles);
        m_cbxTraficModeles->setCurrentIndex(-1);
    }
    m_btnSauverDansBD->setEnabled(true);
    cbxTraficModelesClick();
}

void TfrmTrafic::cbxNPLOConnuClick()
{
    const bool known = m_cbxNPLOConnu->isChecked();
    m_trucksObserved.Field()->setVisible(known);
    ShowReadOnly(m_meanAxles.Field(), known);
    m_lblSpace1->setVisible(known);
    m_btnNbrMoyEssPLCompute->setVisible(known && m_mode == 3);
    if (m_ready)
        EntryChanged();
}

void TfrmTrafic::cbxCDTNManualClick()
{
    const bool manual = m_cbxCDTNManual->isChecked();
    ShowReadOnly(m_corrected.Field(), !manual);
    m_btnCDTNCompute->setVisible(!manual);
    if (!m_ready)
        return;
    m_corrected.Clear();
    m_calculator.Clear();
    m_calculator.IsManual = manual;
    if (!m_trucks.Field()->text().trimmed().isEmpty())
    {
        const TNumberCheck trucks = m_trucks.Check();
        if (trucks.Taken() && trucks.Value > 0)
            m_calculator.TrucksByDay = static_cast<std::int32_t>(trucks.Value);
        else
            m_trucks.Clear();
    }
}

// ---- mean axles and corrected number -------------------------------------------------------------------

void TfrmTrafic::btnNbrMoyEssPLDefaultValueClick()
{
    m_meanAxles.Load(m_defaultMeanAxles);
}

void TfrmTrafic::btnNbrMoyEssPLComputeClick()
{
    TTraficCls scratch;
    scratch.HistoType = static_cast<std::int32_t>(THistogramKind::WeighInMotion);
    const TNumberCheck observed = m_trucksObserved.Check();
    const THistogramCode code =
        ReadHistogram(THistogramKind::WeighInMotion, m_sgdHistogramme->Cells(), 0, &observed, false, scratch);
    if (code != THistogramCode::Done)
        return ShowInputError(static_cast<int>(code));
    m_meanAxles.Load(MeanAxlesToTwoDecimals(scratch.ComputeMeanAxlesPerTruck(true)));
}

void TfrmTrafic::ShowInputError(int code)
{
    switch (code)
    {
        case 1:
            return WarnAndFocus(nullptr, Message(kUnknownFailure));
        case 3:
            return WarnAndFocus(m_trucks.Field(), Message(kTrucksMissing));
        case 4:
        {
            // The calculator needs trucks: a number the field takes may still be no truck at all.
            TNumberRule rule = m_trucks.Rule();
            TNumberCheck check = m_trucks.Check();
            if (check.Taken())
            {
                rule.Bounds = {TNumberBounds::Positive()};
                check = CheckNumberValue(check.Value, rule, NumberWords(), UserDecimalSeparator());
            }
            return WarnAndFocus(m_trucks.Field(),
                                ValueRefusal(Message(kTrucksInvalid), m_trucks, check, rule));
        }
        case 14:
            return WarnAndFocus(m_trucksObserved.Field(), Message(kTrucksObservedMissing));
        case 15:
            return WarnAndFocus(m_trucksObserved.Field(),
                                ValueRefusal(Message(kTrucksObservedInvalid), m_trucksObserved,
                                             m_trucksObserved.Check(), m_trucksObserved.Rule()));
        case 16:
            return WarnAndFocus(nullptr, Message(kHistogramMissing));
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
            if (const auto fault = m_sgdHistogramme->FirstRefusedCell())
                return WarnAndFocus(m_sgdHistogramme, m_sgdHistogramme->Refusal(Message(kHistogramInvalid),
                                                                                *fault, RefusalWords()));
            return WarnAndFocus(nullptr, Message(kHistogramInvalid));
        case 22:
            return WarnAndFocus(nullptr, Message(kHistogramFrequencySum));
        default:
            return;
    }
}

void TfrmTrafic::btnCDTNComputeClick()
{
    if (m_trucks.Field()->text().trimmed().isEmpty())
        return ShowInputError(3);
    const TNumberCheck trucks = m_trucks.Check();
    if (!trucks.Taken() || trucks.Value <= 0)
        return ShowInputError(4);
    m_calculator.TrucksByDay = static_cast<std::int32_t>(trucks.Value);
    m_calculator.IsManual = m_cbxCDTNManual->isChecked();
    double corrected = 0;
    if (!m_corrected.Field()->text().trimmed().isEmpty())
    {
        const TNumberCheck check = m_corrected.Check();
        if (!check.Taken())
            return ShowError(
                ValueRefusal(Message(kCorrectedNotAnInteger), m_corrected, check, m_corrected.Rule()));
        corrected = check.Value;
    }
    (m_structureType == TStructureKind::Rigid ? m_calculator.CrValue : m_calculator.CsrCsValue) =
        static_cast<std::int32_t>(corrected);

    TCorrectedTrucksDailyNumberFrm calculator(m_db, m_parameters, m_calculator, this);
    calculator.SetMessages(TCorrectedTrucksDailyNumberFrm::TextsFrom(
        Messages(), kCalculatorTexts, kCalculatorRigidNumber, kCalculatorNegativeBuses));
    calculator.SetLanguage(Language());
    calculator.ApplyMessages();
    if (calculator.exec() != TCorrectedTrucksDailyNumberFrm::kAccepted)
        return;
    ShowCorrected(m_calculator.CrValue, m_calculator.CsrCsValue);
}

// ---- required fields, Accept and storing ---------------------------------------------------------------

bool TfrmTrafic::CheckRequiredFields()
{
    struct TRequired
    {
        TNumberField* field;
        bool looked; // the trucks observed only while shown
        bool focused;
    };
    const TRequired order[] = {
        {&m_trucks, true, true},
        {&m_corrected, true, !m_corrected.Field()->isReadOnly()},
        {&m_workDays, true, true},
        {&m_increaseRate, true, true},
        {&m_lifeExpectancy, true, true},
        {&m_trucksObserved, m_trucksObserved.Field()->isVisibleTo(this), true},
        {&m_meanAxles, true, !m_meanAxles.Field()->isReadOnly()},
    };
    const TRequired* lastEmpty = nullptr;
    for (const TRequired& required : order)
        if (required.looked && required.field->Field()->text().trimmed().isEmpty())
            lastEmpty = &required;
    if (lastEmpty != nullptr)
        return Refuse(lastEmpty->focused ? lastEmpty->field->Field() : nullptr, Message(kEmptyField));
    if (const auto empty = FirstEmptyHistogramCell(m_sgdHistogramme->Cells()))
    {
        Refuse(m_sgdHistogramme, Message(kEmptyField));
        m_sgdHistogramme->SetCellText(empty->Row, empty->Column, QStringLiteral("0"));
        return false;
    }
    return true;
}

bool TfrmTrafic::ReadEntry(TTrafficInputValues& values)
{
    if (!Take(m_meanAxles, values.MeanAxles))
        return false;
    values.TrucksObservedKnown = m_kind == THistogramKind::WeighInMotion && m_cbxNPLOConnu->isChecked();
    if (!Take(m_trucks, values.TrucksByDay) || !Take(m_corrected, values.Corrected) ||
        !Take(m_workDays, values.WorkDays) || !Take(m_increaseRate, values.IncreaseRate) ||
        !Take(m_lifeExpectancy, values.LifeExpectancy) ||
        (values.TrucksObservedKnown && !Take(m_trucksObserved, values.TrucksObserved)))
        return false;
    TTraficCls classes;
    switch (ReadHistogram(m_kind, m_sgdHistogramme->Cells(), 0, nullptr, false, classes))
    {
        case THistogramCode::Done:
            break;
        case THistogramCode::CellMissing:
            return Refuse(m_sgdHistogramme, Message(kEmptyField));
        default:
            RefuseFirstCell(Message(kHistogramInvalid));
            return false;
    }
    values.Mode = static_cast<TTrafficType>(m_mode);
    values.Kind = m_kind;
    values.StructureType = m_structureType;
    values.ModelName = m_cbxTraficModeles->currentIndex() >= 0
                           ? ToStdString(m_cbxTraficModeles->currentText())
                           : m_entryName;
    values.Manual = m_cbxCDTNManual->isChecked();
    values.Classes = std::move(classes.Classes);
    return true;
}

bool TfrmTrafic::Take(const TNumberField& field, double& value)
{
    const TNumberCheck check = field.Check();
    if (!check.Taken())
        return Refuse(field.Field(), RefusalOf(field, check));
    value = check.Value;
    return true;
}

bool TfrmTrafic::Take(const TNumberField& field, std::int32_t& value)
{
    double read = 0.0;
    if (!Take(field, read))
        return false;
    // A whole-number field takes whole numbers only, within its limits.
    value = static_cast<std::int32_t>(read);
    return true;
}

std::string TfrmTrafic::RefusalOf(const TNumberField& field, const TNumberCheck& check) const
{
    switch (check.Verdict)
    {
        case TNumberVerdict::Empty:
            return Message(kEmptyField);
        case TNumberVerdict::NotANumber:
            return ValueRefusal(Message(kFormatError) + Message(field.Rule().Kind == TNumberKind::Real
                                                                    ? kMustBeReal
                                                                    : kMustBeInteger),
                                field, check, field.Rule());
        case TNumberVerdict::OutOfBounds:
        case TNumberVerdict::Taken:
            break;
    }
    // Only the mean number of axles has a sentence of its own for a value outside its limits.
    return ValueRefusal(&field == &m_meanAxles ? Message(kMeanAxlesIncorrect) : std::string(), field, check,
                        field.Rule());
}

std::string TfrmTrafic::ValueRefusal(const std::string& sentence, const TNumberField& field,
                                     const TNumberCheck& check, const TNumberRule& rule) const
{
    return FieldRefusal(sentence, ToStdString(field.Field()->text()), check, rule, RefusalWords(),
                        UserDecimalSeparator());
}

void TfrmTrafic::RefuseFirstCell(const std::string& sentence)
{
    if (const std::optional<THistogramFault> fault = m_sgdHistogramme->FirstRefusedCell())
        Refuse(m_sgdHistogramme, m_sgdHistogramme->Refusal(sentence, *fault, RefusalWords()));
    else
        ShowError(sentence);
}

TTrafficRefusalWords TfrmTrafic::RefusalWords() const
{
    return TTrafficRefusalWords::FromTexts(Messages(), kRefusalWords, NumberWords());
}

void TfrmTrafic::btnAccepterClick()
{
    TTrafficInputValues values;
    if (!CheckRequiredFields() || !ReadEntry(values))
        return;
    TTraficCls built;
    if (const std::size_t refused = BuildCaseTraffic(values, m_calculator, m_db, built))
        return ShowError(refused);
    m_traffic = std::move(built);
    done(kAccepted);
}

void TfrmTrafic::btnSauverDansBDClick()
{
    TTrafficInputValues values;
    if (!CheckRequiredFields() || !ReadEntry(values))
        return;
    const TLanguageMessages texts = {Message(0),       Message(kNameCaption), Message(kNamePrompt),
                                     Message(kCancel), Message(kCancel + 1),  Message(kNameEmpty)};
    std::string typed;
    if (ui::UiServices().AcquireText(this, texts, EntryMode::PlainText, typed) !=
        TfrmAcquisitionDialog::kConfirmed)
        return;
    const std::string name = TrimmedName(typed);
    if (m_cbxTraficModeles->findText(ToQString(name), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return ShowError(kNameTaken);

    TTrafficModel model = ModelOfEntry(values, name, m_calculator);
    switch (AppendTrafficModel(m_db, model))
    {
        case TTrafficWriteStep::None:
            break;
        case TTrafficWriteStep::Params:
            return ShowError(kParamsNotStored);
        case TTrafficWriteStep::Classes:
            return ShowError(kHistogramNotStored);
        default:
            return ShowError(kModelNotStored);
    }
    if (model.Params)
    {
        m_calculator.ParamsId = model.Params->Id;
        m_calculator.Params.Id = model.Params->Id;
    }
    ListModels();
    {
        const QSignalBlocker block(m_cbxTraficModeles);
        const int found =
            m_cbxTraficModeles->findText(ToQString(name), Qt::MatchExactly | Qt::MatchCaseSensitive);
        m_cbxTraficModeles->setCurrentIndex(found >= 0 ? found : 0);
    }
    ui::UiServices().Info(this, ToQString(Message(kModelStored)));
    m_btnSauverDansBD->setEnabled(false);
}

void TfrmTrafic::ShowError(std::size_t entry)
{
    ShowError(Message(entry));
}

void TfrmTrafic::ShowError(const std::string& text)
{
    ui::UiServices().Error(this, ToQString(text));
}
