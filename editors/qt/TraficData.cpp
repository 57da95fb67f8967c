#include "editors/qt/TraficData.h"

#include "editors/RecordState.h"
#include "editors/TrafficHistogram.h"
#include "editors/TrafficModelEntry.h"
#include "editors/TrafficModels.h"
#include "editors/qt/CorrectedTrucksDailyNumberCtl.h"
#include "editors/qt/HelpIcon.h"
#include "editors/qt/HistogramGrid.h"
#include "editors/qt/ReadOnlyField.h"
#include "foundation/NumberFormat.h"
#include "foundation/RecordTable.h"
#include "foundation/qt/FormLayout.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "platform/StratovaError.h"
#include "windowtexts/TraficDataTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

constexpr std::int32_t kDefaultMeanAxlesParameter = 13;

TLanguageMessages DefaultTexts()
{
    const auto& table = windowtexts::kTraficDataTexts;
    return TLanguageMessages(table.begin(), table.end());
}

QGroupBox* NewGroup(TLanguageForm* form, const char* name, std::size_t title)
{
    auto* box = new QGroupBox(form);
    box->setObjectName(QString::fromLatin1(name));
    form->BindText(box, title);
    return box;
}

QRadioButton* NewRadio(TLanguageForm* form, const char* name, std::size_t text)
{
    auto* radio = new QRadioButton(form);
    radio->setObjectName(QString::fromLatin1(name));
    form->BindText(radio, text);
    return radio;
}

QHBoxLayout* Row(std::initializer_list<QWidget*> controls)
{
    auto* row = new QHBoxLayout;
    for (QWidget* control : controls)
        if (control != nullptr)
            row->addWidget(control);
        else
            row->addStretch(1);
    return row;
}

} // namespace

TfrmTraficData::TfrmTraficData(const TApplicationCls* application, bool administrator, TDimensionDB& db,
                               TDimensionDB* defaults, const TParametresCls& parameters, QWidget* owner)
    : TLanguageForm(owner, DefaultTexts())
    , m_application(application)
    , m_administrator(administrator)
    , m_db(db)
    , m_defaults(defaults)
    , m_parameters(parameters)
    , m_defaultMeanAxles(parameters.GetValue(kDefaultMeanAxlesParameter))
    , m_lbxNomsTrafic(new QListWidget(this))
    , m_gbxChange(NewGroup(this, "gbxChange", kChangeGroup))
    , m_edtNomTrafic(new QLineEdit(this))
    , m_gbxAjouter(NewGroup(this, "gbxAjouter", kKindGroup))
    , m_rbnElementaire(NewRadio(this, "rbnElementaire", kSimple))
    , m_rbnWIM(NewRadio(this, "rbnWIM", kWim))
    , m_gbxClass(NewGroup(this, "gbxClass", kClassGroup))
    , m_sgdHistogramme(new THistogramGrid(
          this, {kClassTitle, kAxleLoadTitle, kFrequencyTitle, kSingleTitle, kTandemTitle, kTridemTitle}))
    , m_gbxCorrectedDailyTrucksNumber(NewGroup(this, "gbxCorrectedDailyTrucksNumber", kCorrectedGroup))
    , m_cbxCDTNManual(new QCheckBox(this))
    , m_imgCDTN(NewHelpIcon(this, "imgCDTN", application, kHelpHint))
{
    setObjectName(QStringLiteral("frmTraficData"));
    UseNumberWords(kNumberWords);
    BindCaption(kCaption);
    m_lbxNomsTrafic->setObjectName(QStringLiteral("lbxNomsTrafic"));
    m_edtNomTrafic->setObjectName(QStringLiteral("edtNomTrafic"));
    m_lblNomTrafic->setBuddy(m_edtNomTrafic);
    m_cbxCDTNManual->setObjectName(QStringLiteral("cbxCDTNManual"));
    BindText(m_cbxCDTNManual, kManual);
    OnApplyMessages(
        [this]
        {
            m_cbxCDTNManual->setToolTip(HintText(Message(kManualHint)));
            m_lblTypeHisto->setText(ToQString(
                Message(m_kind == THistogramKind::WeighInMotion ? kWimHistogram : kSimpleHistogram)));
        });

    // Left: the models and what can be done with them.
    auto* left = new QVBoxLayout;
    left->addWidget(m_lblTitreTrafics);
    left->addWidget(m_lbxNomsTrafic, 1);
    auto* commands = new QGridLayout;
    commands->addWidget(m_btnAjouter, 0, 0);
    commands->addWidget(m_btnModifier, 0, 1);
    commands->addWidget(m_btnCopier, 1, 0);
    commands->addWidget(m_btnSupprimer, 1, 1);
    left->addLayout(commands);
    auto* change = new QVBoxLayout(m_gbxChange);
    change->addLayout(Row({m_lblNomTrafic, m_edtNomTrafic}));
    change->addLayout(Row({m_btnSauver, m_btnQuitter, nullptr, m_btnDefault}));
    left->addWidget(m_gbxChange);
    auto* kind = new QHBoxLayout(m_gbxAjouter);
    kind->addWidget(m_rbnElementaire);
    kind->addWidget(m_rbnWIM);
    left->addWidget(m_gbxAjouter);
    auto* classes = new QHBoxLayout(m_gbxClass);
    classes->addWidget(m_btnAddClass);
    classes->addWidget(m_btnDeleteClass);
    left->addWidget(m_gbxClass);
    left->addLayout(Row({nullptr, m_btnSortir}));

    // Right: the model's values, its histogram and its corrected daily truck numbers.
    auto* right = new QVBoxLayout;
    auto* fields = new QGridLayout;
    TFormRows(fields)
        .Row(m_trucks)
        .Row(m_workDays)
        .Row(m_increaseRate)
        .Row(m_lifeExpectancy)
        .Row(m_trucksObserved)
        .Row(m_meanAxles.Label(), m_meanAxles.Field());
    fields->addLayout(Row({m_btnNbrMoyEssPLDefaultValue, m_btnNbrMoyEssPLCompute, nullptr}), 5, 2);
    right->addLayout(fields);
    right->addWidget(m_lblTypeHisto);
    right->addWidget(m_sgdHistogramme, 0, Qt::AlignLeft);
    auto* corrected = new QGridLayout(m_gbxCorrectedDailyTrucksNumber);
    auto* manual = new QHBoxLayout;
    manual->addWidget(m_cbxCDTNManual);
    manual->addWidget(m_imgCDTN);
    manual->addStretch(1);
    corrected->addLayout(manual, 0, 0, 1, 3);
    TFormRows correctedRows(corrected);
    correctedRows.Wide(new QWidget(this)); // the manual row above
    correctedRows.Row(m_flexibleNumber).Row(m_rigidNumber).Row(nullptr, m_btnCDTNCompute);
    right->addWidget(m_gbxCorrectedDailyTrucksNumber);
    right->addStretch(1);

    TFormLayout layout(this);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(12);
    columns->addLayout(right, 1);
    layout.Layout()->addLayout(columns);

    connect(m_lbxNomsTrafic, &QListWidget::currentRowChanged, this,
            [this] { ui::Guarded(this, [this] { lbxNomsTraficClick(); }); });
    Connect(m_btnAjouter, &TfrmTraficData::btnAjouterClick);
    Connect(m_btnModifier, &TfrmTraficData::btnModifierClick);
    Connect(m_btnCopier, &TfrmTraficData::btnCopierClick);
    Connect(m_btnSupprimer, &TfrmTraficData::btnSupprimerClick);
    Connect(m_btnSauver, &TfrmTraficData::btnSauverClick);
    Connect(m_btnQuitter, &TfrmTraficData::FormCreate);
    Connect(m_btnDefault, &TfrmTraficData::btnDefaultClick);
    Connect(m_btnAddClass, &TfrmTraficData::btnAddClassClick);
    Connect(m_btnDeleteClass, &TfrmTraficData::btnDeleteClassClick);
    Connect(m_btnNbrMoyEssPLDefaultValue, &TfrmTraficData::btnNbrMoyEssPLDefaultValueClick);
    Connect(m_btnNbrMoyEssPLCompute, &TfrmTraficData::btnNbrMoyEssPLComputeClick);
    Connect(m_cbxCDTNManual, &TfrmTraficData::cbxCDTNManualClick);
    Connect(m_btnCDTNCompute, &TfrmTraficData::btnCDTNComputeClick);
    connect(m_rbnElementaire, &QRadioButton::clicked, this,
            [this] { ui::Guarded(this, [this] { KindChosen(THistogramKind::Simple); }); });
    connect(m_rbnWIM, &QRadioButton::clicked, this,
            [this] { ui::Guarded(this, [this] { KindChosen(THistogramKind::WeighInMotion); }); });
    connect(m_btnSortir, &QPushButton::clicked, this, [this] { close(); });
    // A trucks count typed anew makes the corrected numbers wait for their new computation.
    connect(m_trucks.Field(), &QLineEdit::textEdited, this,
            [this]
            {
                m_flexibleNumber.Clear();
                m_rigidNumber.Clear();
            });
    // A key typed in the fields of the delivered values makes the model a changed one again.
    for (QLineEdit* field : {m_edtNomTrafic, m_trucks.Field(), m_workDays.Field(), m_increaseRate.Field(),
                             m_lifeExpectancy.Field(), m_trucksObserved.Field(), m_flexibleNumber.Field(),
                             m_rigidNumber.Field()})
        connect(field, &QLineEdit::textEdited, this, [this] { m_defaultsRestored = false; });
    connect(m_sgdHistogramme, &THistogramGrid::CellEdited, this, [this] { m_defaultsRestored = false; });
    ApplyMessages();
    ui::Guarded(this, [this] { FormCreate(); });
}

void TfrmTraficData::Connect(QAbstractButton* button, void (TfrmTraficData::*handler)())
{
    connect(button, &QAbstractButton::clicked, this,
            [this, handler] { ui::Guarded(this, [this, handler] { (this->*handler)(); }); });
}

// ---- browsing -------------------------------------------------------------------------------------------

void TfrmTraficData::FormCreate()
{
    m_editing = m_adding = m_defaultsRestored = false;
    m_modelId = 0;
    m_state = 0;
    m_selected = -1;
    m_edtNomTrafic->clear();
    m_btnDefault->hide();
    m_btnNbrMoyEssPLDefaultValue->hide();
    m_btnNbrMoyEssPLCompute->hide();
    m_btnAjouter->setEnabled(true);
    m_btnCopier->setEnabled(false);
    m_btnModifier->setEnabled(false);
    m_btnSupprimer->setEnabled(false);
    m_sgdHistogramme->hide();
    m_lblTypeHisto->hide();
    m_sgdHistogramme->SetEditable(false);
    for (QGroupBox* group : {m_gbxChange, m_gbxAjouter, m_gbxClass})
        group->hide();
    for (TNumberField* field : {&m_trucks, &m_workDays, &m_increaseRate, &m_lifeExpectancy, &m_meanAxles,
                                &m_trucksObserved, &m_flexibleNumber, &m_rigidNumber})
        field->Clear();
    SetFieldsEditable(false);
    m_cbxCDTNManual->setChecked(false);
    m_cbxCDTNManual->setEnabled(false);
    cbxCDTNManualClick();
    m_btnCDTNCompute->setEnabled(false);
    m_trucksObserved.Label()->hide();
    m_trucksObserved.Field()->hide();
    for (QRadioButton* radio : {m_rbnElementaire, m_rbnWIM})
    {
        // Radio buttons of one group cannot all be unchecked unless they stop excluding each other.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }

    const QSignalBlocker block(m_lbxNomsTrafic);
    m_lbxNomsTrafic->clear();
    m_lbxNomsTrafic->setEnabled(true);
    m_rows.clear();
    // A list that cannot be read stays empty.
    if (m_db.LoadTrafics(0, TDBRequestKind::rkAll, m_rows) != 0)
        m_rows.clear();
    for (const TTrafic& row : m_rows)
        m_lbxNomsTrafic->addItem(ToQString(row.Name));
    m_lbxNomsTrafic->setCurrentRow(-1);
    // The list is as wide as its longest name (up to a limit), so that names are read whole.
    constexpr int kWidestList = 520;
    const int content = m_lbxNomsTrafic->sizeHintForColumn(0) + 2 * m_lbxNomsTrafic->frameWidth() +
                        m_lbxNomsTrafic->verticalScrollBar()->sizeHint().width();
    m_lbxNomsTrafic->setMinimumWidth(std::min(content, kWidestList));
}

void TfrmTraficData::SetFieldsEditable(bool editable)
{
    m_edtNomTrafic->setReadOnly(!editable);
    for (TNumberField* field :
         {&m_trucks, &m_workDays, &m_increaseRate, &m_lifeExpectancy, &m_meanAxles, &m_trucksObserved})
        field->Field()->setReadOnly(!editable);
    m_sgdHistogramme->SetEditable(editable);
}

void TfrmTraficData::ShowKind(THistogramKind kind)
{
    m_kind = kind;
    m_sgdHistogramme->Reset(kind, QStringLiteral("0"));
    const bool wim = kind == THistogramKind::WeighInMotion;
    m_lblTypeHisto->setText(ToQString(Message(wim ? kWimHistogram : kSimpleHistogram)));
    m_trucksObserved.Label()->setVisible(wim);
    m_trucksObserved.Field()->setVisible(wim);
    m_btnNbrMoyEssPLDefaultValue->setVisible(m_editing);
    m_btnNbrMoyEssPLCompute->setVisible(m_editing && wim);
}

void TfrmTraficData::ShowNumber(TNumberField& field, std::int32_t value)
{
    if (value < 0)
        field.Clear();
    else
        field.Load(value);
}

void TfrmTraficData::lbxNomsTraficClick()
{
    m_selected = m_lbxNomsTrafic->currentRow();
    if (m_selected < 0 || m_selected >= static_cast<int>(m_rows.size()))
        return;
    const TTrafic& row = m_rows[static_cast<std::size_t>(m_selected)];
    m_modelId = row.Id;
    m_state = row.Etat;
    if (m_modelId <= 0)
    {
        for (QPushButton* button : {m_btnModifier, m_btnSupprimer, m_btnCopier})
            button->setEnabled(false);
        return;
    }
    ShowKind(row.HistoType == static_cast<std::int32_t>(THistogramKind::WeighInMotion)
                 ? THistogramKind::WeighInMotion
                 : THistogramKind::Simple);
    ShowModelRow(row);

    const TRecordRights rights = RecordRights(row.Locked, row.Etat, m_administrator);
    m_btnModifier->setEnabled(rights.Change);
    m_btnSupprimer->setEnabled(rights.Delete);
    m_btnCopier->setEnabled(true);
    m_lblTypeHisto->show();
    m_sgdHistogramme->show();

    TTrafficModel model;
    const TTrafficModelCode code = LoadTrafficModel(m_db, m_modelId, model);
    if (const std::optional<std::size_t> refusal = ParamsRowRefusal(code))
        throw platform::StratovaError(Message(kParamsUnreadable + *refusal));
    if (code != TTrafficModelCode::Done)
        return;
    if (model.Params)
        m_calculator.Params = *model.Params;
    if (!model.Classes.empty())
        m_sgdHistogramme->Fill(model.Classes);
}

// The values of a model's row in the fields, and in the corrected-number calculator.
void TfrmTraficData::ShowModelRow(const TTrafic& row)
{
    m_trucks.Load(row.TrucksByDay);
    m_workDays.Load(row.WorkDays);
    m_increaseRate.Load(row.IncreaseRate);
    m_lifeExpectancy.Load(row.LifeExpectancy);
    m_meanAxles.Load(row.AxlesTruckAverage);
    m_trucksObserved.Load(row.TrucksCount);
    m_cbxCDTNManual->setChecked(row.IsCTDNManual);
    ShowNumber(m_flexibleNumber, row.CTDNCsrCsValue);
    ShowNumber(m_rigidNumber, row.CTDNCrValue);
    cbxCDTNManualClick();
    SetCalculatorFrom(row, m_calculator);
}

// ---- adding, copying, changing --------------------------------------------------------------------------

void TfrmTraficData::StartEditing(bool adding)
{
    m_editing = true;
    m_adding = adding;
    m_gbxChange->show();
    m_gbxClass->show();
    m_gbxAjouter->setVisible(adding);
    // While a model is being edited nothing else can be chosen or started.
    for (QPushButton* button : {m_btnAjouter, m_btnModifier, m_btnCopier, m_btnSupprimer})
        button->setEnabled(false);
    m_lbxNomsTrafic->setEnabled(false);
    SetFieldsEditable(true);
    m_cbxCDTNManual->setEnabled(true);
    cbxCDTNManualClick();
    m_btnCDTNCompute->setEnabled(true);
    m_lblTypeHisto->show();
    m_sgdHistogramme->show();
    m_btnDefault->hide();
    m_btnNbrMoyEssPLDefaultValue->show();
    m_btnNbrMoyEssPLCompute->setVisible(m_kind == THistogramKind::WeighInMotion);
}

void TfrmTraficData::btnAjouterClick()
{
    m_edtNomTrafic->clear();
    for (TNumberField* field : {&m_trucks, &m_flexibleNumber, &m_rigidNumber, &m_workDays, &m_increaseRate,
                                &m_meanAxles, &m_lifeExpectancy, &m_trucksObserved})
        field->Clear();
    m_cbxCDTNManual->setChecked(false);
    m_calculator.Clear();
    StartEditing(true);
    m_rbnElementaire->setEnabled(true);
    m_rbnWIM->setEnabled(true);
    m_rbnElementaire->setChecked(true);
    KindChosen(THistogramKind::Simple);
}

void TfrmTraficData::btnCopierClick()
{
    StartEditing(true);
    m_edtNomTrafic->setText(
        ToQString(Message(kCopyOf) + m_rows.at(static_cast<std::size_t>(m_selected)).Name));
    // A copy keeps the kind of its histogram.
    (m_kind == THistogramKind::WeighInMotion ? m_rbnWIM : m_rbnElementaire)->setChecked(true);
    m_rbnElementaire->setEnabled(false);
    m_rbnWIM->setEnabled(false);
}

void TfrmTraficData::btnModifierClick()
{
    StartEditing(false);
    m_edtNomTrafic->setText(ToQString(m_rows.at(static_cast<std::size_t>(m_selected)).Name));
    m_btnDefault->setVisible(m_state > 9 && m_defaults != nullptr && m_defaults->Connected());
}

void TfrmTraficData::KindChosen(THistogramKind kind)
{
    ShowKind(kind);
    if (kind == THistogramKind::Simple)
        m_trucksObserved.Clear();
}

void TfrmTraficData::btnAddClassClick()
{
    const int row = m_sgdHistogramme->currentRow();
    m_sgdHistogramme->InsertClass(row >= 0 ? row : m_sgdHistogramme->rowCount());
}

void TfrmTraficData::btnDeleteClassClick()
{
    m_sgdHistogramme->DeleteClass(m_sgdHistogramme->currentRow());
}

// ---- mean axles and corrected numbers -------------------------------------------------------------------

void TfrmTraficData::btnNbrMoyEssPLDefaultValueClick()
{
    m_meanAxles.Load(m_defaultMeanAxles);
}

void TfrmTraficData::btnNbrMoyEssPLComputeClick()
{
    TTraficCls scratch;
    const TNumberCheck observed = m_trucksObserved.Check();
    const THistogramCode code =
        ReadHistogram(m_kind, m_sgdHistogramme->Cells(), m_modelId, &observed, false, scratch);
    if (code != THistogramCode::Done)
        return ShowInputError(static_cast<int>(code));
    m_meanAxles.Load(MeanAxlesToTwoDecimals(scratch.ComputeMeanAxlesPerTruck(true)));
}

void TfrmTraficData::cbxCDTNManualClick()
{
    const bool manual = m_cbxCDTNManual->isChecked();
    const bool editable = m_cbxCDTNManual->isEnabled() && manual;
    ShowReadOnly(m_flexibleNumber.Field(), !editable);
    ShowReadOnly(m_rigidNumber.Field(), !editable);
    m_btnCDTNCompute->setVisible(!manual);
}

void TfrmTraficData::btnCDTNComputeClick()
{
    if (m_trucks.Field()->text().trimmed().isEmpty())
        return ShowInputError(static_cast<int>(TTrafficModelInput::TrucksMissing));
    const TNumberCheck trucks = m_trucks.Check();
    if (!trucks.Taken() || trucks.Value <= 0)
        return ShowInputError(static_cast<int>(TTrafficModelInput::TrucksInvalid));
    m_calculator.TrucksByDay = static_cast<std::int32_t>(trucks.Value);
    m_calculator.IsManual = m_cbxCDTNManual->isChecked();
    TCorrectedTrucksDailyNumberFrm calculator(m_db, m_parameters, m_calculator, this);
    calculator.SetMessages(TCorrectedTrucksDailyNumberFrm::TextsFrom(
        Messages(), kCalculatorTexts, kCalculatorRigidNumber, kCalculatorNegativeBuses));
    calculator.SetLanguage(Language());
    calculator.ApplyMessages();
    if (calculator.exec() != TCorrectedTrucksDailyNumberFrm::kAccepted)
        return;
    m_flexibleNumber.Load(m_calculator.CsrCsValue);
    m_rigidNumber.Load(m_calculator.CrValue);
}

// ---- input errors ---------------------------------------------------------------------------------------

void TfrmTraficData::ShowInputError(int code)
{
    using I = TTrafficModelInput;
    using H = THistogramCode;
    if (code >= static_cast<int>(H::AxleLoadInvalid) && code <= static_cast<int>(H::TridemInvalid))
    {
        const std::string sentence = Message(kHistogramInvalid);
        if (const auto fault = m_sgdHistogramme->FirstRefusedCell())
            return WarnAndFocus(m_sgdHistogramme,
                                m_sgdHistogramme->Refusal(sentence, *fault, RefusalWords()));
        return WarnAndFocus(nullptr, sentence);
    }
    std::size_t entry = code >= 1 && code <= 16 ? kInputErrors + static_cast<std::size_t>(code) : 0;
    QWidget* focus = nullptr;
    TNumberField* refused = nullptr; // the field whose value the code refuses
    switch (static_cast<I>(code))
    {
        case I::NameMissing:
            focus = m_edtNomTrafic;
            break;
        case I::NameTaken:
            entry = kNameTaken;
            focus = m_edtNomTrafic;
            break;
        case I::TrucksMissing:
            focus = m_trucks.Field();
            break;
        case I::TrucksInvalid:
            refused = &m_trucks;
            break;
        case I::WorkDaysMissing:
            focus = m_workDays.Field();
            break;
        case I::WorkDaysInvalid:
            refused = &m_workDays;
            break;
        case I::GrowthMissing:
            focus = m_increaseRate.Field();
            break;
        case I::GrowthInvalid:
            refused = &m_increaseRate;
            break;
        case I::LifeMissing:
            focus = m_lifeExpectancy.Field();
            break;
        case I::LifeInvalid:
            refused = &m_lifeExpectancy;
            break;
        case I::MeanAxlesMissing:
            focus = m_meanAxles.Field();
            break;
        case I::MeanAxlesInvalid:
        case I::MeanAxlesNotPositive:
            refused = &m_meanAxles;
            break;
        case I::FlexibleNumberMissing:
            entry = kFlexibleMissing;
            focus = m_cbxCDTNManual->isChecked() ? m_flexibleNumber.Field() : nullptr;
            break;
        case I::FlexibleNumberInvalid:
            entry = kFlexibleInvalid;
            refused = &m_flexibleNumber;
            break;
        case I::RigidNumberMissing:
            entry = kRigidMissing;
            focus = m_cbxCDTNManual->isChecked() ? m_rigidNumber.Field() : nullptr;
            break;
        case I::RigidNumberInvalid:
            entry = kRigidInvalid;
            refused = &m_rigidNumber;
            break;
        case I::NotConfirmed:
            return;
        default:
            if (code == static_cast<int>(H::TrucksObservedMissing))
                focus = m_trucksObserved.Field();
            else if (code == static_cast<int>(H::TrucksObservedInvalid))
                refused = &m_trucksObserved;
            else if (code == static_cast<int>(H::FrequencySum))
                entry = kFrequencySum;
            break;
    }
    if (entry == 0)
        entry = kInputErrors + 1;
    if (refused == nullptr)
        return WarnAndFocus(focus, Message(entry));
    TNumberRule rule = refused->Rule();
    TNumberCheck check = refused->Check();
    // The corrected numbers' calculator needs trucks: a number the field takes may still be no truck at all.
    if (refused == &m_trucks && check.Taken())
    {
        rule.Bounds = {TNumberBounds::Positive()};
        check = CheckNumberValue(check.Value, rule, NumberWords(), UserDecimalSeparator());
    }
    // The corrected numbers are focused only while they are typed by hand.
    const bool focused =
        (refused != &m_flexibleNumber && refused != &m_rigidNumber) || m_cbxCDTNManual->isChecked();
    WarnAndFocus(focused ? refused->Field() : nullptr,
                 FieldRefusal(Message(entry), ToStdString(refused->Field()->text()), check, rule,
                              RefusalWords(), UserDecimalSeparator()));
}

TTrafficRefusalWords TfrmTraficData::RefusalWords() const
{
    return TTrafficRefusalWords::FromTexts(Messages(), kRefusalWords, NumberWords());
}

// ---- saving, deleting, default values -------------------------------------------------------------------

void TfrmTraficData::btnSauverClick()
{
    TTrafficModelEntry entry;
    entry.Name = ToStdString(m_edtNomTrafic->text());
    entry.Kind = m_kind;
    entry.TrucksByDay = m_trucks.Check();
    entry.FlexibleNumber = m_flexibleNumber.Check();
    entry.RigidNumber = m_rigidNumber.Check();
    entry.Manual = m_cbxCDTNManual->isChecked();
    entry.WorkDays = m_workDays.Check();
    entry.IncreaseRate = m_increaseRate.Check();
    entry.LifeExpectancy = m_lifeExpectancy.Check();
    entry.MeanAxles = m_meanAxles.Check();
    entry.TrucksObserved = m_trucksObserved.Check();
    entry.Cells = m_sgdHistogramme->Cells();
    TTraficCls scratch;
    if (const int code = CheckTrafficModelEntry(entry, m_adding ? 0 : m_modelId, scratch))
        return ShowInputError(code);
    if (m_kind == THistogramKind::WeighInMotion)
    {
        const double computed = MeanAxlesToTwoDecimals(scratch.ComputeMeanAxlesPerTruck(true));
        if (computed > 0 && computed != scratch.AxlesTruckAverage &&
            ui::UiServices().AskYesNo(this, ToQString(Message(kMeanAxlesDiffer))) != ui::Answer::Yes)
        {
            scratch.AxlesTruckAverage = computed;
            m_meanAxles.Load(computed);
        }
    }
    if (!m_adding && ui::UiServices().AskYesNo(this, ToQString(Message(kConfirmChange))) != ui::Answer::Yes)
        return;
    const std::string name = TrimmedName(entry.Name);
    std::vector<std::string> names;
    for (const TTrafic& row : m_rows)
        names.push_back(row.Name);
    if (TrafficModelNameTaken(names, name, m_adding ? -1 : m_selected))
        return ShowInputError(static_cast<int>(TTrafficModelInput::NameTaken));

    TTrafficModel model;
    model.Row =
        TrafficModelRow(name, m_kind, scratch, RecordStateToWrite(m_adding, m_state, m_defaultsRestored));
    model.Classes = scratch.Classes;
    if (!scratch.IsCTDNManual)
        model.Params = m_calculator.Params;
    TTrafficWriteStep step = TTrafficWriteStep::None;
    if (m_adding)
        step = AppendTrafficModel(m_db, model);
    else
    {
        model.Row.Id = m_modelId;
        step = ReplaceTrafficModel(m_db, model, m_rows.at(static_cast<std::size_t>(m_selected)).CTDNParamsId);
    }
    // A refused save keeps the window in its edit state with everything typed.
    if (step == TTrafficWriteStep::Params)
        return ui::UiServices().Error(this, ToQString(Message(kParamsNotStored)));
    if (step != TTrafficWriteStep::None)
        return ui::UiServices().Error(this,
                                      ToQString(Message(m_adding ? kModelNotStored : kChangesNotSaved)));
    FormCreate();
}

void TfrmTraficData::btnSupprimerClick()
{
    const TTrafic& row = m_rows.at(static_cast<std::size_t>(m_selected));
    if (ui::UiServices().AskYesNo(
            this, ToQString(Message(kDeleteBefore) + row.Name + Message(kDeleteAfter))) != ui::Answer::Yes)
        return;
    if (DeleteTrafficModel(m_db, row) != 0)
        return ui::UiServices().Error(this, ToQString(Message(kModelNotDeleted)));
    FormCreate();
}

void TfrmTraficData::btnDefaultClick()
{
    if (m_defaults == nullptr || !m_defaults->Connected())
        return;
    std::vector<TTrafic> rows;
    if (m_defaults->LoadTrafics(m_modelId, TDBRequestKind::rkTrafics, rows) != 0)
        return ui::UiServices().Warning(this, ToQString(Message(kDefaultsUnreadable)));
    if (!rows.empty())
    {
        const TTrafic& delivered = rows.front();
        m_edtNomTrafic->setText(ToQString(delivered.Name));
        ShowModelRow(delivered);
        // The delivered parameters are those of the default values, which name them by their own Ids.
        if (delivered.CTDNParamsId > 0)
            if (const std::optional<std::size_t> refusal =
                    ParamsRowRefusal(ReadParamsRow(*m_defaults, delivered.CTDNParamsId, m_calculator.Params)))
                throw platform::StratovaError(Message(kParamsUnreadable + *refusal));
    }
    std::vector<THistoTrafic> classes;
    if (m_defaults->LoadHistogrammesTrafic(0, m_modelId, TDBRequestKind::rkTrafics, classes) != 0)
        return ui::UiServices().Warning(this, ToQString(Message(kDefaultsUnreadable)));
    // The whole delivered histogram, so that the model saved as delivered is the delivered one.
    if (!classes.empty())
        m_sgdHistogramme->Fill(classes);
    m_defaultsRestored = true;
}
