#include "editors/qt/ChangeMaterials.h"

#include "editors/MessageFormat.h"
#include "editors/RecordState.h"
#include "editors/qt/EditorTexts.h"
#include "editors/qt/ReadOnlyField.h"
#include "foundation/TextTools.h"
#include "foundation/qt/FormLayout.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "foundation/qt/WaitCursor.h"
#include "windowtexts/ChangeMaterialsTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

namespace
{

using F = TMaterialFamily;
using T = TfrmChangeMaterials;

// The width of the name field, which grows to twice as much for a long name.
constexpr int kNameWidth = 320;

// The captions of fields 1 to 6 of a kind (a value the kind does not use has none).
std::array<std::size_t, 6> FieldCaptions(TMaterialKind kind)
{
    switch (kind.Family)
    {
        case F::Asphalt:
            return {T::kName, T::kBinder, T::kVoids, T::kPenetration, T::kRingAndBall, T::kEpsi6};
        case F::Concrete:
            if (kind.IsJointType())
                return {T::kName, T::kTransferCoefficient, T::kDynamicFactor, 0, 0, 0};
            return {T::kName, T::kStrength, 0, 0, 0, 0};
        case F::BoundFoundation:
            return {T::kName, T::kModulus, T::kTensileStrength, T::kCrackedModulus, 0, 0};
        case F::UnboundFoundation:
        case F::SubFoundation:
            return {T::kName, T::kModulus, T::kPoisson, 0, 0, 0};
        case F::Soil:
            return {T::kName, T::kModulus, T::kPoisson, T::kWestergaardK, 0, 0};
        case F::KnownModuliAsphalt:
            return {T::kMixName,     T::kFrequency,   T::kModulusAt0,
                    T::kModulusAt15, T::kModulusAt30, T::kMixEpsi6};
    }
    return {};
}

// The title above the fields: the family and, where it has two tables, which one.
std::pair<std::size_t, std::size_t> TitleTexts(TMaterialKind kind)
{
    const std::size_t course = kind.SubFamily == 1 ? T::kWearingCourse : T::kBaseCourse;
    switch (kind.Family)
    {
        case F::Asphalt:
            return {T::kAsphalt, course};
        case F::Concrete:
            return {T::kConcrete, kind.IsJointType() ? std::size_t{T::kJointType} : 0};
        case F::BoundFoundation:
            return {T::kFoundation, T::kBound};
        case F::UnboundFoundation:
            return {T::kFoundation, T::kUnbound};
        case F::SubFoundation:
            return {T::kSubFoundation, 0};
        case F::Soil:
            return {T::kSoil, 0};
        case F::KnownModuliAsphalt:
            return {T::kKnownModuli, course};
    }
    return {0, 0};
}

// A table's write and default-read texts: 32 + n and 40 + n, n the table's place among the eight.
std::size_t TableOffset(TMaterialKind kind)
{
    switch (kind.Family)
    {
        case F::Asphalt:
            return kind.SubFamily == 1 ? 0 : 1;
        case F::Concrete:
            return kind.SubFamily == 1 ? 2 : 3;
        case F::BoundFoundation:
            return 4;
        case F::UnboundFoundation:
            return 5;
        case F::SubFoundation:
            return 6;
        case F::Soil:
        case F::KnownModuliAsphalt:
            break;
    }
    return 7;
}

bool IsKnownModuli(TMaterialKind kind)
{
    return kind.Family == F::KnownModuliAsphalt;
}

} // namespace

TfrmChangeMaterials::TfrmChangeMaterials(TMaterialKind kind, TMode mode, TMaterialRecord start,
                                         double frequency, TDimensionDB& db, TDimensionDB* defaultDb,
                                         QWidget* owner)
    : TLanguageForm(owner, BuiltInTexts(windowtexts::kChangeMaterialsTexts))
    , m_kind(kind)
    , m_mode(mode)
    , m_start(std::move(start))
    , m_frequency(frequency)
    , m_db(db)
    , m_defaultDb(defaultDb)
    , m_lblMateriauxCible(new QLabel(this))
    , m_edtCaract1(new QLineEdit(this))
    , m_ckxRheologicData(new QCheckBox(this))
    , m_gbxThermalGradients(new QGroupBox(this))
    , m_lbxTGModels(new QListWidget(m_gbxThermalGradients))
    , m_cbxTGDefaultModel(new QComboBox(m_gbxThermalGradients))
{
    setObjectName(QStringLiteral("frmChangeMaterials"));
    UseNumberWords(kNumberWords);
    m_lblMateriauxCible->setObjectName(QStringLiteral("lblMateriauxCible"));
    QFont bold = m_lblMateriauxCible->font();
    bold.setBold(true);
    m_lblMateriauxCible->setFont(bold);
    m_edtCaract1->setObjectName(QStringLiteral("edtCaract1"));
    m_edtCaract1->setMinimumWidth(kNameWidth);
    m_ckxRheologicData->setObjectName(QStringLiteral("ckxRheologicData"));
    m_gbxThermalGradients->setObjectName(QStringLiteral("gbxThermalGradients"));
    m_lbxTGModels->setObjectName(QStringLiteral("lbxTGModels"));
    m_lbxTGModels->setSelectionMode(QAbstractItemView::MultiSelection);
    m_cbxTGDefaultModel->setObjectName(QStringLiteral("cbxTGDefaultModel"));
    BindText(m_ckxRheologicData, kNonClassic);
    BindText(m_gbxThermalGradients, kThermalGradients);

    const std::array<std::size_t, 6> captions = FieldCaptions(kind);
    for (int value = 0; value < MaterialValueCount(kind); ++value)
    {
        const std::string number = std::to_string(value + 2);
        const std::string labelName = "lblCaract" + number; // the field keeps a pointer to this text
        const auto at = static_cast<std::size_t>(value);
        TNumberFieldSpec spec =
            RealNumber(MaterialValueDigits(kind, value)).Caption(captions[at + 1], labelName.c_str());
        if (const std::optional<TPhysicalKind> measured = MaterialValueKind(kind, value))
            spec.Within(PhysicalBounds(*measured));
        m_values[at] = std::make_unique<TNumberField>(this, ("edtCaract" + number).c_str(), spec);
    }

    TFormLayout layout(this);
    auto* heading = new QHBoxLayout;
    heading->addWidget(NewLabel("lblTypeMateriaux", kFamilyLabel));
    heading->addWidget(m_lblMateriauxCible, 1);
    layout.Layout()->addLayout(heading);
    TFormRows rows = layout.Group("pnlCaract");
    rows.Row(NewLabel("lblCaract1", captions[0]), m_edtCaract1);
    for (const auto& field : m_values)
        if (field != nullptr)
        {
            rows.Row(*field);
            field->Field()->setAlignment(Qt::AlignRight);
        }
    if (kind.Family == F::Asphalt)
        rows.Wide(m_ckxRheologicData);
    else
        m_ckxRheologicData->hide();
    if (IsKnownModuli(kind))
        ShowReadOnly(m_values[0]->Field(), true);
    // A caption such as "Température A&B (°C):" is shown as written, not as a keyboard shortcut.
    for (const auto& field : m_values)
        if (field != nullptr)
            field->Label()->setBuddy(nullptr);

    auto* models = new QGridLayout(m_gbxThermalGradients);
    models->addWidget(NewLabel("lblTGModels", kModelList), 0, 0, Qt::AlignTop);
    models->addWidget(m_lbxTGModels, 0, 1);
    models->addWidget(NewLabel("lblTGDefaultModel", kDefaultModel), 1, 0);
    models->addWidget(m_cbxTGDefaultModel, 1, 1);
    models->setColumnStretch(1, 1);
    m_lbxTGModels->setMinimumHeight(110);
    layout.Add(m_gbxThermalGradients);
    m_gbxThermalGradients->setVisible(kind.IsJointType());
    // The Default button stands centred between the two others.
    layout.Buttons({m_btnSauver, nullptr, m_btnDefault, nullptr, m_btnQuitter});
    m_btnSauver->setDefault(true);

    connect(m_btnSauver, &QPushButton::clicked, this, &TfrmChangeMaterials::btnSauverClick);
    connect(m_btnQuitter, &QPushButton::clicked, this, &TfrmChangeMaterials::btnQuitterClick);
    connect(m_btnDefault, &QPushButton::clicked, this, &TfrmChangeMaterials::btnDefaultClick);
    connect(m_lbxTGModels, &QListWidget::itemSelectionChanged, this, &TfrmChangeMaterials::lbxTGModelsClick);
    // A key typed (or the flag changed) after the default values were loaded makes the record a changed one.
    std::vector<QLineEdit*> typed{m_edtCaract1};
    for (const auto& field : m_values)
        if (field != nullptr)
            typed.push_back(field->Field());
    for (QLineEdit* field : typed)
        connect(field, &QLineEdit::textEdited, this, [this] { m_defaultsRestored = false; });
    connect(m_ckxRheologicData, &QCheckBox::clicked, this, [this] { m_defaultsRestored = false; });
    ApplyMessages();
}

TfrmChangeMaterials::~TfrmChangeMaterials() = default;

void TfrmChangeMaterials::ApplyMessages()
{
    TLanguageForm::ApplyMessages();
    setWindowTitle(ToQString(Message(m_mode == TMode::Add ? kAddCaption : kModifyCaption)));
    const auto [family, part] = TitleTexts(m_kind);
    m_lblMateriauxCible->setText(ToQString(Message(family) + (part != 0 ? Message(part) : std::string())));
}

int TfrmChangeMaterials::Run()
{
    return exec() == kQuitted ? kQuitted : kSaved;
}

void TfrmChangeMaterials::showEvent(QShowEvent* event)
{
    TLanguageForm::showEvent(event);
    // Each showing by the program, not the desktop's restoring of a minimised window.
    if (!event->spontaneous())
        ui::Guarded(this, [this] { FormActivate(); });
}

void TfrmChangeMaterials::FormActivate()
{
    m_btnDefault->setVisible(m_start.State > 9 && m_defaultDb != nullptr && m_defaultDb->Connected());
    m_ckxRheologicData->setChecked(m_kind.Family == F::Asphalt && m_start.NonClassic);
    LoadValues(m_start);
    // The frequency shown is the one a new mix gets; a stored mix keeps its own.
    if (IsKnownModuli(m_kind))
        m_values[0]->Load(m_frequency);
    if (m_kind.IsJointType())
        FillModels();
}

void TfrmChangeMaterials::LoadValues(const TMaterialRecord& record)
{
    m_edtCaract1->setText(ToQString(record.Name));
    // A long name (a copy's) shows whole.
    const int nameWidth = m_edtCaract1->fontMetrics().horizontalAdvance(m_edtCaract1->text()) + 24;
    m_edtCaract1->setMinimumWidth(std::clamp(nameWidth, kNameWidth, 2 * kNameWidth));
    for (std::size_t value = 0; value < m_values.size(); ++value)
        if (m_values[value] != nullptr)
        {
            if (record.Values[value])
                m_values[value]->Load(*record.Values[value]);
            else
                m_values[value]->Clear();
        }
}

void TfrmChangeMaterials::FillModels()
{
    const QSignalBlocker quiet(m_lbxTGModels);
    m_lbxTGModels->clear();
    m_cbxTGDefaultModel->clear();
    m_modelIds.clear();
    m_chosenIds.clear();
    std::vector<TGTModel> models;
    m_db.LoadGrThModels(0, TDBRequestKind::rkAll, models);
    for (const TGTModel& model : models)
    {
        m_lbxTGModels->addItem(ToQString(model.Nom));
        m_modelIds.push_back(model.Id);
    }
    std::vector<TThGrModelFromLTAJCls> linked;
    if (m_db.LoadGrThModelsOfJointType(m_start.Id, linked) != 0)
        return;
    int defaultEntry = 0;
    for (const TThGrModelFromLTAJCls& model : linked)
    {
        if (model.IsDefault)
            defaultEntry = m_cbxTGDefaultModel->count();
        m_cbxTGDefaultModel->addItem(ToQString(model.Nom));
        m_chosenIds.push_back(model.Id);
        const auto at = std::find(m_modelIds.begin(), m_modelIds.end(), model.Id);
        if (at != m_modelIds.end())
            m_lbxTGModels->item(static_cast<int>(at - m_modelIds.begin()))->setSelected(true);
    }
    m_cbxTGDefaultModel->setCurrentIndex(m_chosenIds.empty() ? -1 : defaultEntry);
}

void TfrmChangeMaterials::lbxTGModelsClick()
{
    ui::Guarded(this,
                [this]
                {
                    // The chosen models in list order, the first one the default until another is picked.
                    m_cbxTGDefaultModel->clear();
                    m_chosenIds.clear();
                    for (int row = 0; row < m_lbxTGModels->count(); ++row)
                        if (m_lbxTGModels->item(row)->isSelected())
                        {
                            m_cbxTGDefaultModel->addItem(m_lbxTGModels->item(row)->text());
                            m_chosenIds.push_back(m_modelIds.at(static_cast<std::size_t>(row)));
                        }
                    m_cbxTGDefaultModel->setCurrentIndex(m_chosenIds.empty() ? -1 : 0);
                });
}

void TfrmChangeMaterials::btnQuitterClick()
{
    done(kQuitted);
}

void TfrmChangeMaterials::btnDefaultClick()
{
    ui::Guarded(
        this,
        [this]
        {
            const ui::WaitCursor wait;
            m_defaultsRestored = false;
            if (m_defaultDb == nullptr)
                return;
            const std::optional<TMaterialRecord> delivered = ReadMaterial(*m_defaultDb, m_kind, m_start.Id);
            if (!delivered)
            {
                LoadValues({});
                return ui::UiServices().Error(this, ToQString(Message(DefaultsUnreadableText(m_kind))));
            }
            // The values as delivered, to the bit: saved untouched, they are the delivered ones.
            LoadValues(*delivered);
            if (m_kind.Family == F::Asphalt)
                m_ckxRheologicData->setChecked(delivered->NonClassic);
            m_defaultsRestored = true;
        });
}

std::array<std::string, 6> TfrmChangeMaterials::FieldTexts() const
{
    std::array<std::string, 6> texts{ToStdString(m_edtCaract1->text())};
    for (std::size_t value = 0; value < m_values.size(); ++value)
        if (m_values[value] != nullptr)
            texts[value + 1] = ToStdString(m_values[value]->Field()->text());
    return texts;
}

bool TfrmChangeMaterials::ReadValues(TMaterialRecord& record) const
{
    for (std::size_t value = 0; value < m_values.size(); ++value)
    {
        // A mix's frequency is not the user's to change: the stored values keep theirs.
        if (m_values[value] == nullptr || (IsKnownModuli(m_kind) && value == 0))
            continue;
        double number = 0;
        if (!m_values[value]->Read(number))
            return false;
        record.Values[value] = number;
    }
    return true;
}

void TfrmChangeMaterials::btnSauverClick()
{
    ui::Guarded(this, [this] { Save(); });
}

void TfrmChangeMaterials::Save()
{
    std::vector<TMaterialRecord> table;
    ReadMaterials(m_db, m_kind, table);
    const TMaterialEntryCheck check = CheckMaterialEntry(m_kind, FieldTexts(), m_start.Id, table);
    if (check == TMaterialEntryCheck::MissingData)
        return ui::UiServices().Warning(this, ToQString(Message(kMissingData)));
    TMaterialRecord record{m_start.Id, TrimmedText(ToStdString(m_edtCaract1->text())), {}, false, false, 0};
    if (!ReadValues(record))
        return;
    if (check == TMaterialEntryCheck::NameUsed)
        return WarnAndFocus(m_edtCaract1, Message(kNameUsed));
    record.NonClassic = m_kind.Family == F::Asphalt && m_ckxRheologicData->isChecked();
    record.State = RecordStateToWrite(m_mode == TMode::Add, m_start.State, m_defaultsRestored);
    if (m_kind.IsJointType() ? WriteJointType(record) : WriteRecord(record))
        done(kSaved);
}

bool TfrmChangeMaterials::WriteRecord(const TMaterialRecord& record)
{
    const int code = WriteMaterial(m_db, m_kind, m_mode == TMode::Add, record, m_frequency);
    if (code == 0)
        return true;
    // A stored mix whose values cannot be read is not rewritten.
    const std::size_t text = IsKnownModuli(m_kind) && code == -3 ? kMixReadFailed : WriteFailedText(m_kind);
    ui::UiServices().Error(this, ToQString(Message(text)));
    return false;
}

bool TfrmChangeMaterials::WriteJointType(const TMaterialRecord& record)
{
    std::optional<TJointTypeLinks> links;
    if (!m_chosenIds.empty())
        links = TJointTypeLinks{m_chosenIds,
                                static_cast<std::size_t>(std::max(0, m_cbxTGDefaultModel->currentIndex()))};
    const TJointTypeWrite written = ::WriteJointType(m_db, m_mode == TMode::Add, record, links);
    const auto modelName = [this](std::int32_t id)
    {
        const auto at = std::find(m_modelIds.begin(), m_modelIds.end(), id);
        return at == m_modelIds.end()
                   ? std::to_string(id)
                   : ToStdString(m_lbxTGModels->item(static_cast<int>(at - m_modelIds.begin()))->text());
    };
    std::string text;
    switch (written.Failure)
    {
        case TJointTypeFailure::None:
            return true;
        case TJointTypeFailure::TypeNotWritten:
            text = Message(WriteFailedText(m_kind));
            break;
        case TJointTypeFailure::LinksUnreadable:
            text = FormatMessage(Message(kLinksUnreadable), {record.Name});
            break;
        case TJointTypeFailure::NoFreeLinkId:
            text = FormatMessage(Message(kNoFreeLinkId), {record.Name, modelName(written.FailedModelId)});
            break;
        case TJointTypeFailure::LinkNotWritten:
            text = FormatMessage(Message(kLinkNotWritten), {record.Name, modelName(written.FailedModelId)});
            break;
        case TJointTypeFailure::LinkNotDeleted:
            text = FormatMessage(Message(kLinkNotDeleted), {record.Name, std::to_string(written.FailedLinkId),
                                                            "LoadTransferAtJoints_ThermalGradientModel"});
            break;
    }
    ui::UiServices().Error(this, ToQString(text));
    return false;
}

std::size_t TfrmChangeMaterials::WriteFailedText(TMaterialKind kind)
{
    return IsKnownModuli(kind) ? kMixWriteFailed : kWriteFailed + TableOffset(kind);
}

std::size_t TfrmChangeMaterials::DefaultsUnreadableText(TMaterialKind kind)
{
    return IsKnownModuli(kind) ? kMixReadFailed : kDefaultsUnreadable + TableOffset(kind);
}
