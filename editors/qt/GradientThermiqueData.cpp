#include "editors/qt/GradientThermiqueData.h"

#include "editors/MessageFormat.h"
#include "editors/RecordState.h"
#include "editors/qt/EditorTexts.h"
#include "foundation/RecordTable.h"
#include "foundation/TextTools.h"
#include "foundation/qt/FormLayout.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/ScreenFit.h"
#include "foundation/qt/UiServices.h"
#include "foundation/qt/WaitCursor.h"
#include "platform/StratovaError.h"
#include "windowtexts/GradientThermiqueDataTexts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

constexpr std::string_view kLinkTable = "LoadTransferAtJoints_ThermalGradientModel";

QListWidget* NewList(QWidget* parent, const char* name, QAbstractItemView::SelectionMode mode)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(mode);
    return list;
}

} // namespace

TfrmGradientThermiqueData::TfrmGradientThermiqueData(const std::filesystem::path& programFolder,
                                                     QWidget* owner, bool administrator, TDimensionDB& db,
                                                     TDimensionDB* defaultDb)
    : TLanguageForm(owner, BuiltInTexts(windowtexts::kGradientThermiqueDataTexts))
    , m_programFolder(programFolder)
    , m_administrator(administrator)
    , m_db(db)
    , m_defaultDb(defaultDb)
    , m_reader(db)
    , m_lbxGTModels(NewList(this, "lbxGTModels", QAbstractItemView::SingleSelection))
    , m_gbxChange(new QGroupBox(this))
    , m_edtNomModel(new QLineEdit(m_gbxChange))
    , m_pnlData(new QWidget(this))
    , m_imgCChBet(new QLabel(m_pnlData))
    , m_gbxLoadTransferTypesAtJoints(new QGroupBox(this))
    , m_lbxLTTAJList(
          NewList(m_gbxLoadTransferTypesAtJoints, "lbxLTTAJList", QAbstractItemView::MultiSelection))
    , m_lbxLTTAJListLinked(
          NewList(m_gbxLoadTransferTypesAtJoints, "lbxLTTAJListLinked", QAbstractItemView::MultiSelection))
{
    setObjectName(QStringLiteral("frmGradientThermiqueData"));
    m_gbxChange->setObjectName(QStringLiteral("gbxChange"));
    m_edtNomModel->setObjectName(QStringLiteral("edtNomModel"));
    m_pnlData->setObjectName(QStringLiteral("pnlData"));
    m_imgCChBet->setObjectName(QStringLiteral("imgCChBet"));
    m_gbxLoadTransferTypesAtJoints->setObjectName(QStringLiteral("gbxLoadTransferTypesAtJoints"));
    UseNumberWords(kNumberWords);
    BindCaption(kCaption);
    BindText(m_gbxChange, kChange);
    BindText(m_gbxLoadTransferTypesAtJoints, kJointTypes);

    TFormLayout layout(this);
    // The models and the browsing buttons.
    auto* browse = new QWidget(this);
    auto* browseRow = new QHBoxLayout(browse);
    browseRow->setContentsMargins(0, 0, 0, 0);
    auto* models = new QVBoxLayout;
    models->addWidget(NewLabel("lblGTModel", kModelList));
    models->addWidget(m_lbxGTModels);
    m_lbxGTModels->setMinimumWidth(260);
    m_lbxGTModels->setMaximumHeight(130);
    browseRow->addLayout(models, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_btnAjouter, m_btnModifier, m_btnCopier, m_btnSupprimer})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(m_btnSortir);
    browseRow->addLayout(buttons);
    layout.Add(browse);

    // The change: the name and the buttons that end it.
    auto* change = new QHBoxLayout(m_gbxChange);
    change->addWidget(NewLabel("lblNomModel", kName));
    change->addWidget(m_edtNomModel, 1);
    for (QPushButton* button : {m_btnSauver, m_btnQuitter, m_btnDefault})
        change->addWidget(button);
    layout.Add(m_gbxChange);

    // The values and the joint types scroll on a screen too small for the whole window (a change's group
    // shown on 1024 x 600); the models, their buttons and the change's buttons stay in sight.
    m_pnlScrolled = new QWidget(this);
    auto* scrolled = new QVBoxLayout(m_pnlScrolled);
    scrolled->setContentsMargins(0, 0, 0, 0);
    m_scbData = new QScrollArea(this);
    m_scbData->setObjectName(QStringLiteral("scbData"));
    m_scbData->setFrameShape(QFrame::NoFrame);
    m_scbData->setWidgetResizable(true);
    m_scbData->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The values.
    auto* data = new QGridLayout(m_pnlData);
    data->setContentsMargins(0, 0, 0, 0);
    data->addLayout(
        m_grid.Layout({NewLabel("lblConcrete", kConcrete), NewLabel("lblAsphalt", kAsphalt),
                       NewLabel("lblLeanConcrete", kLeanConcrete), NewLabel("lblPercentage", kPercentage)},
                      {NewLabel("lblPeriode1", kWinter), NewLabel("lblPeriode2", kSpringAutumn),
                       NewLabel("lblPeriode3", kSummer), NewLabel("lblCoefDilatation", kDilatation)}),
        0, 0, 1, 2);
    auto* road = new QGridLayout;
    road->setColumnStretch(0, 1);
    m_coordY.Label()->setWordWrap(true);
    road->addWidget(m_roadWidth.Label(), 0, 0);
    road->addWidget(m_roadWidth.Field(), 0, 1);
    road->addWidget(m_coordY.Label(), 1, 0);
    road->addWidget(m_coordY.Field(), 1, 1);
    data->addLayout(road, 1, 0);
    data->addWidget(m_imgCChBet, 1, 1, Qt::AlignCenter);
    scrolled->addWidget(m_pnlData);

    // The joint types: those available, and those linked to the model (a selected one: its default).
    auto* joints = new QGridLayout(m_gbxLoadTransferTypesAtJoints);
    joints->addWidget(NewLabel("lblLTTAJList", kAvailable), 0, 0);
    joints->addWidget(NewLabel("lblLTTAJListLinked", kLinked), 0, 1);
    joints->addWidget(m_lbxLTTAJList, 1, 0);
    joints->addWidget(m_lbxLTTAJListLinked, 1, 1);
    m_lbxLTTAJList->setMaximumHeight(100);
    m_lbxLTTAJListLinked->setMaximumHeight(100);
    scrolled->addWidget(m_gbxLoadTransferTypesAtJoints);
    m_scbData->setWidget(m_pnlScrolled);
    layout.Add(m_scbData);

    connect(m_lbxGTModels, &QListWidget::currentRowChanged, this,
            &TfrmGradientThermiqueData::lbxGTModelsClick);
    connect(m_lbxLTTAJList, &QListWidget::itemSelectionChanged, this,
            &TfrmGradientThermiqueData::lbxLTTAJListClick);
    connect(m_btnAjouter, &QPushButton::clicked, this, &TfrmGradientThermiqueData::btnAjouterClick);
    connect(m_btnModifier, &QPushButton::clicked, this, &TfrmGradientThermiqueData::btnModifierClick);
    connect(m_btnCopier, &QPushButton::clicked, this, &TfrmGradientThermiqueData::btnCopierClick);
    connect(m_btnSupprimer, &QPushButton::clicked, this, &TfrmGradientThermiqueData::btnSupprimerClick);
    connect(m_btnSauver, &QPushButton::clicked, this, &TfrmGradientThermiqueData::btnSauverClick);
    connect(m_btnQuitter, &QPushButton::clicked, this, &TfrmGradientThermiqueData::btnQuitterClick);
    connect(m_btnDefault, &QPushButton::clicked, this, &TfrmGradientThermiqueData::btnDefaultClick);
    connect(m_btnSortir, &QPushButton::clicked, this, &QDialog::accept);
    // A key typed after the default values were loaded makes the record a changed one again.
    std::vector<QLineEdit*> typed = m_grid.Fields();
    typed.insert(typed.end(), {m_edtNomModel, m_roadWidth.Field(), m_coordY.Field()});
    for (QLineEdit* field : typed)
        connect(field, &QLineEdit::textEdited, this, [this] { m_defaultsLoaded = false; });
    ApplyMessages();
    ui::Guarded(this, [this] { FormCreate(); });
}

void TfrmGradientThermiqueData::showEvent(QShowEvent* event)
{
    TLanguageForm::showEvent(event);
    if (event->spontaneous() || m_fitted)
        return;
    m_fitted = true;
    // Never a sideways scroll; the whole of it where the screen holds it, else no larger than the screen.
    m_scbData->setMinimumWidth(m_pnlScrolled->minimumSizeHint().width() +
                               m_scbData->verticalScrollBar()->sizeHint().width());
    resize(ui::UnscrolledSizeHint(*this, *m_scbData, *m_pnlScrolled).boundedTo(ui::ClientRoom(*this)));
    ui::FitOnScreen(*this);
}

// ---- browsing ---------------------------------------------------------------------------------------------

void TfrmGradientThermiqueData::FormCreate()
{
    ShowGradientPicture(m_imgCChBet, m_programFolder);
    m_defaultsLoaded = false;
    m_selectedModelId = 0;
    m_selectedState = 0;
    m_selectedIndex = -1;
    m_reader.ForgetRowIds();
    ClearFields();
    m_btnDefault->hide();
    m_btnAjouter->setEnabled(true);
    m_btnSortir->setEnabled(true);
    SetBrowseButtons(false, false, false);
    m_gbxChange->hide();
    m_pnlData->setEnabled(false);
    m_gbxLoadTransferTypesAtJoints->setEnabled(false);
    {
        const QSignalBlocker quiet(m_lbxGTModels);
        m_lbxGTModels->clear();
        m_lbxGTModels->setEnabled(true);
    }
    m_modelRows.clear();
    if (m_db.LoadGrThModels(0, TDBRequestKind::rkAll, m_modelRows) != 0)
        ui::UiServices().Error(this, ToQString(Message(kModelsUnreadable)));
    for (const TGTModel& model : m_modelRows)
        m_lbxGTModels->addItem(ToQString(model.Nom));
    const QSignalBlocker quiet(m_lbxLTTAJList);
    m_lbxLTTAJList->clear();
    m_jointTypeRows.clear();
    if (m_db.LoadTypeTransfertJoint(0, TDBRequestKind::rkAll, m_jointTypeRows) != 0)
        ui::UiServices().Error(this, ToQString(Message(kJointTypesUnreadable)));
    for (const TTypeTransfertJoint& type : m_jointTypeRows)
        m_lbxLTTAJList->addItem(ToQString(type.Nom));
}

void TfrmGradientThermiqueData::ClearFields()
{
    m_grid.Clear();
    m_roadWidth.Clear();
    m_coordY.Clear();
    m_edtNomModel->clear();
    m_lbxLTTAJListLinked->clear();
    m_linkedJointTypeIds.clear();
}

void TfrmGradientThermiqueData::SetBrowseButtons(bool modify, bool remove, bool copy)
{
    m_btnModifier->setEnabled(modify);
    m_btnSupprimer->setEnabled(remove);
    m_btnCopier->setEnabled(copy);
}

void TfrmGradientThermiqueData::lbxGTModelsClick()
{
    ui::Guarded(this,
                [this]
                {
                    const ui::WaitCursor wait;
                    ShowModel(m_lbxGTModels->currentRow());
                });
}

void TfrmGradientThermiqueData::ShowModel(int index)
{
    // Nothing of the model shown before may serve this one: its row Ids, its values and the buttons that
    // would act on it go first, and come back only once this model has been read.
    m_reader.ForgetRowIds();
    SetBrowseButtons(false, false, false);
    ClearFields();
    m_selectedIndex = index;
    m_selectedModelId = 0;
    m_selectedState = 0;
    if (index < 0 || static_cast<std::size_t>(index) >= m_modelRows.size())
        return;
    const TGTModel& model = m_modelRows[static_cast<std::size_t>(index)];
    m_selectedModelId = model.Id;
    m_selectedState = model.Etat;
    if (m_selectedModelId > 0)
    {
        m_edtNomModel->setText(ToQString(model.Nom));
        m_roadWidth.Load(model.LargeurChaussee);
        m_coordY.Load(model.CoordCalcul);
        TGrThVector coefficients;
        TGrThMatrix gradients;
        TGrThVector percentages;
        if (m_reader.LoadModelValues(m_selectedModelId, coefficients, gradients, percentages) != 0)
            return ui::UiServices().Error(this, ToQString(Message(kValuesUnreadable)));
        m_grid.Load(coefficients, gradients, percentages);
    }
    const TRecordRights rights = RecordRights(model.Locked, model.Etat, m_administrator);
    SetBrowseButtons(rights.Change, rights.Delete, true);
    ShowLinkedTypes();
}

void TfrmGradientThermiqueData::ShowLinkedTypes()
{
    const QSignalBlocker quiet(m_lbxLTTAJList);
    m_lbxLTTAJList->clearSelection();
    m_lbxLTTAJListLinked->clear();
    m_linkedJointTypeIds.clear();
    const std::string name = ToStdString(m_edtNomModel->text());
    const std::string id = std::to_string(m_selectedModelId);
    std::vector<TTypeTransfertJoint> types;
    if (m_reader.LoadJointTypesOfModel(m_selectedModelId, types) != 0)
        return ui::UiServices().Error(this,
                                      ToQString(FormatMessage(Message(kLinkedTypesUnreadable), {name, id})));
    if (types.empty())
        return;
    std::vector<TLTAJ_ThGrModelCls> links;
    if (m_reader.LoadJointLinksOfModel(m_selectedModelId, links) != 0 || links.size() != types.size())
        return ui::UiServices().Error(this,
                                      ToQString(FormatMessage(Message(kLinkedTypesFailed), {name, id})));
    for (const TTypeTransfertJoint& type : types)
    {
        auto* item = new QListWidgetItem(ToQString(type.Nom), m_lbxLTTAJListLinked);
        const auto link =
            std::find_if(links.begin(), links.end(),
                         [&type](const TLTAJ_ThGrModelCls& l) { return l.JointTypeId == type.Id; });
        item->setSelected(link != links.end() && link->IsDefault);
        m_linkedJointTypeIds.push_back(type.Id);
        // The same type in the list of those available, found by its Id: two types may share a name.
        for (std::size_t row = 0; row < m_jointTypeRows.size(); ++row)
            if (m_jointTypeRows[row].Id == type.Id)
            {
                m_lbxLTTAJList->item(static_cast<int>(row))->setSelected(true);
                break;
            }
    }
}

void TfrmGradientThermiqueData::lbxLTTAJListClick()
{
    ui::Guarded(this,
                [this]
                {
                    try
                    {
                        m_lbxLTTAJListLinked->clear();
                        m_linkedJointTypeIds.clear();
                        for (int row = 0; row < m_lbxLTTAJList->count(); ++row)
                            if (m_lbxLTTAJList->item(row)->isSelected())
                            {
                                const TTypeTransfertJoint& type =
                                    m_jointTypeRows.at(static_cast<std::size_t>(row));
                                m_lbxLTTAJListLinked->addItem(ToQString(type.Nom));
                                m_linkedJointTypeIds.push_back(type.Id);
                            }
                    }
                    catch (const std::exception&)
                    {
                        throw platform::StratovaError(Message(kChoosingTypesFailed));
                    }
                });
}

// ---- changes
// ------------------------------------------------------------------------------------------------

void TfrmGradientThermiqueData::EnterChange(bool addMode, bool clearFields)
{
    m_btnAjouter->setEnabled(false);
    SetBrowseButtons(false, false, false);
    m_gbxChange->show();
    if (clearFields)
        ClearFields();
    m_pnlData->setEnabled(true);
    m_gbxLoadTransferTypesAtJoints->setEnabled(true);
    m_lbxGTModels->setEnabled(false);
    m_addMode = addMode;
    m_btnDefault->setVisible(!addMode && m_selectedState > 9 && m_defaultDb != nullptr &&
                             m_defaultDb->Connected());
    m_edtNomModel->setFocus();
}

void TfrmGradientThermiqueData::btnAjouterClick()
{
    ui::Guarded(this,
                [this]
                {
                    const QSignalBlocker quiet(m_lbxLTTAJList);
                    m_lbxLTTAJList->clearSelection();
                    EnterChange(true, true);
                });
}

void TfrmGradientThermiqueData::btnCopierClick()
{
    ui::Guarded(this, [this] { EnterChange(true, false); });
}

void TfrmGradientThermiqueData::btnModifierClick()
{
    ui::Guarded(this, [this] { EnterChange(false, false); });
}

void TfrmGradientThermiqueData::btnQuitterClick()
{
    ui::Guarded(this, [this] { FormCreate(); });
}

void TfrmGradientThermiqueData::btnDefaultClick()
{
    ui::Guarded(
        this,
        [this]
        {
            const ui::WaitCursor wait;
            m_defaultsLoaded = false;
            if (m_defaultDb == nullptr)
                return;
            std::vector<TGTModel> rows;
            if (m_defaultDb->LoadGrThModels(m_selectedModelId, TDBRequestKind::rkGrThModels, rows) != 0)
                return ui::UiServices().Warning(this, ToQString(Message(kDefaultRowUnreadable)));
            if (!rows.empty())
            {
                m_edtNomModel->setText(ToQString(rows.front().Nom));
                m_roadWidth.Load(rows.front().LargeurChaussee);
                m_coordY.Load(rows.front().CoordCalcul);
                TGradientModelReader defaults(*m_defaultDb);
                TGrThVector coefficients;
                TGrThMatrix gradients;
                TGrThVector percentages;
                if (defaults.LoadModelValues(m_selectedModelId, coefficients, gradients, percentages) != 0)
                    return ui::UiServices().Error(this, ToQString(Message(kDefaultValuesUnreadable)));
                m_grid.Load(coefficients, gradients, percentages);
            }
            m_defaultsLoaded = true;
        });
}

std::vector<TLinkedJointType> TfrmGradientThermiqueData::LinkedTypes() const
{
    std::vector<TLinkedJointType> linked;
    for (int row = 0; row < m_lbxLTTAJListLinked->count(); ++row)
    {
        const QListWidgetItem* item = m_lbxLTTAJListLinked->item(row);
        linked.push_back({m_linkedJointTypeIds.at(static_cast<std::size_t>(row)), ToStdString(item->text()),
                          item->isSelected()});
    }
    return linked;
}

bool TfrmGradientThermiqueData::ReadEntry(TGradientModelEntry& entry)
{
    TGrThMatrix gradients;
    if (!m_grid.Read(entry.Dilatation, gradients, entry.Percentages) || !m_roadWidth.Read(entry.RoadWidth) ||
        !m_coordY.Read(entry.CoordY))
        return false;
    for (std::size_t period = 1; period <= 3; ++period)
        for (std::size_t layer = 1; layer <= 3; ++layer)
            entry.Gradients[period][layer] = gradients.At(period, layer);
    entry.Name = std::string(TrimControl(ToStdString(m_edtNomModel->text())));
    return true;
}

void TfrmGradientThermiqueData::btnSauverClick()
{
    ui::Guarded(this, [this] { Save(); });
}

void TfrmGradientThermiqueData::Save()
{
    // Every empty field takes the focus in turn, so that the last one keeps it.
    bool missing = TrimControl(ToStdString(m_edtNomModel->text())).empty();
    if (missing)
        m_edtNomModel->setFocus();
    std::vector<const TNumberField*> fields = m_grid.NumberFields();
    fields.insert(fields.end(), {&m_roadWidth, &m_coordY});
    for (const TNumberField* field : fields)
        if (field->Check().Verdict == TNumberVerdict::Empty)
        {
            missing = true;
            field->Field()->setFocus();
        }
    if (missing)
        return ui::UiServices().Warning(this, ToQString(Message(kMissingData)));
    if (m_lbxLTTAJListLinked->count() == 0)
        return ui::UiServices().Warning(this, ToQString(Message(kNoLinkedType)));
    TGradientModelEntry entry;
    if (!ReadEntry(entry))
        return;
    if (m_addMode)
        m_selectedIndex = -1;
    else if (ui::UiServices().AskYesNo(this, ToQString(Message(kConfirmModify))) != ui::Answer::Yes)
        return;
    for (std::size_t i = 0; i < m_modelRows.size(); ++i)
        if (static_cast<int>(i) != m_selectedIndex && m_modelRows[i].Nom == entry.Name)
            return ui::UiServices().Warning(this, ToQString(Message(kNameUsed)));
    const std::int32_t state = RecordStateToWrite(m_addMode, m_selectedState, m_defaultsLoaded);
    const std::vector<TLinkedJointType> linked = LinkedTypes();
    std::vector<TLTAJ_ThGrModelCls> links;
    if (m_db.LoadLTAJ_ThGrModel(0, TDBRequestKind::rkAll, links) != 0)
        throw platform::StratovaError(Message(kAllLinksUnreadable));
    const TDefaultLinkCheck check = CheckDefaultLinks(links, m_addMode ? 0 : m_selectedModelId, linked);
    if (!check.TakenDefault.empty())
        return ui::UiServices().Warning(
            this, ToQString(FormatMessage(Message(kDefaultTaken), {check.TakenDefault})));
    if (!check.WithoutDefault.empty() &&
        ui::UiServices().AskYesNo(
            this, ToQString(FormatMessage(Message(kNoDefault),
                                          {JoinNamesForQuestion(check.WithoutDefault)}))) == ui::Answer::Yes)
        return;
    std::int32_t modelId = m_addMode ? 0 : m_selectedModelId;
    const TGradientStoreFailure failure = SaveGradientModel(m_db, entry, modelId, state, linked);
    if (!failure.Done())
        return Report(failure);
    FormCreate();
}

std::string TfrmGradientThermiqueData::Name(std::size_t text, const std::string& value, std::int32_t id) const
{
    if (text == kLinkNotDeleted)
        return FormatMessage(Message(text), {std::to_string(id), std::string(kLinkTable)});
    return FormatMessage(Message(text), {value});
}

void TfrmGradientThermiqueData::Report(const TGradientStoreFailure& failure)
{
    const auto text = static_cast<std::size_t>(failure.Kind);
    const std::string message = Name(text, failure.Name, failure.Id);
    switch (failure.Kind)
    {
        case TGradientStoreFailure::TKind::LinkFreeId:
        case TGradientStoreFailure::TKind::LinkWrite:
        case TGradientStoreFailure::TKind::LinksRead:
        case TGradientStoreFailure::TKind::LinkDelete:
            return ui::UiServices().Error(this,
                                          ToQString(FormatMessage(Message(kLinksSaveFailed), {message})));
        default:
            return ui::UiServices().Error(this, ToQString(message));
    }
}

void TfrmGradientThermiqueData::btnSupprimerClick()
{
    ui::Guarded(
        this,
        [this]
        {
            const std::string question =
                Message(kDeleteQuestion) + ToStdString(m_edtNomModel->text()) + Message(kDeleteQuestionEnd);
            if (ui::UiServices().AskYesNo(this, ToQString(question)) != ui::Answer::Yes)
                return;
            const TGradientStoreFailure failure = DeleteGradientModel(m_db, m_selectedModelId);
            if (!failure.Done())
                return ui::UiServices().Warning(
                    this, ToQString(Name(static_cast<std::size_t>(failure.Kind), failure.Name, failure.Id)));
            FormCreate();
        });
}
