#include "editors/qt/AdherenceData.h"

#include "editors/RecordState.h"
#include "editors/qt/ChosenRow.h"
#include "editors/qt/EditorTexts.h"
#include "foundation/NumberFormat.h"
#include "foundation/RecordTable.h"
#include "foundation/TextTools.h"
#include "foundation/qt/FormLayout.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/StringGridTools.h"
#include "foundation/qt/UiServices.h"
#include "foundation/qt/WaitCursor.h"
#include "windowtexts/AdherenceTexts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

// The window's width when its texts need no more, and the least widths of the grid's columns.
constexpr int kWindowWidth = 550;
constexpr int kKindColumnWidth = 250;
constexpr int kClassColumnWidth = 64;
constexpr int kTitleMargin = 16;

std::size_t KindName(int kind)
{
    return TfrmAdherence::kKindNames + static_cast<std::size_t>(kind - 1);
}

std::size_t ClassTitle(int ageClass)
{
    return TfrmAdherence::kClassTitles + static_cast<std::size_t>(ageClass - 1);
}

// The grid's size: every column and row, with no scroll bar.
class TCoefficientTable : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;

    QSize sizeHint() const override
    {
        int width = 2 * frameWidth();
        for (int column = 0; column < columnCount(); ++column)
            width += columnWidth(column);
        int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height();
        for (int row = 0; row < rowCount(); ++row)
            height += rowHeight(row);
        return {width, height};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

TfrmAdherence::TfrmAdherence(bool administrator, QWidget* owner, TDimensionDB& db, TDimensionDB* defaultDb)
    : TLanguageForm(owner, BuiltInTexts(windowtexts::kAdherenceTexts))
    , m_administrator(administrator)
    , m_db(db)
    , m_defaultDb(defaultDb)
    , m_pnlModels(new QWidget(this))
    , m_lbxModelsADH(new QListWidget(m_pnlModels))
    , m_pnlADH(new QWidget(this))
    , m_gbxAdhModel(new QGroupBox(m_pnlADH))
    , m_edtAdhModelName(new QLineEdit(m_gbxAdhModel))
    , m_sgdADH(new TCoefficientTable(kAdherenceKinds, 1 + kAdherenceClasses, m_pnlADH))
{
    setObjectName(QStringLiteral("frmAdherence"));
    m_pnlModels->setObjectName(QStringLiteral("pnlModels"));
    m_lbxModelsADH->setObjectName(QStringLiteral("lbxModelsADH"));
    m_pnlADH->setObjectName(QStringLiteral("pnlADH"));
    m_gbxAdhModel->setObjectName(QStringLiteral("gbxAdhModel"));
    m_edtAdhModelName->setObjectName(QStringLiteral("edtAdhModelName"));
    m_sgdADH->setObjectName(QStringLiteral("sgdADH"));
    UseNumberWords(kNumberWords);
    BindCaption(kCaption);
    BindText(m_gbxAdhModel, kModel);

    TFormLayout layout(this);
    layout.Layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The models and the browsing buttons.
    auto* models = new QGridLayout(m_pnlModels);
    models->setContentsMargins(0, 0, 0, 0);
    models->addWidget(NewLabel("lblModelsADH", kModelList), 0, 0);
    models->addWidget(m_lbxModelsADH, 1, 0);
    m_lbxModelsADH->setMinimumHeight(120);
    m_lbxModelsADH->setMaximumHeight(140);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_btnAjouter, m_btnModifier, m_btnCopier, m_btnSupprimer})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(m_btnSortir);
    models->addLayout(buttons, 1, 1);
    models->setColumnStretch(0, 1);
    layout.Add(m_pnlModels);

    // The model being edited, its values and the grid.
    auto* values = new QVBoxLayout(m_pnlADH);
    values->setContentsMargins(0, 0, 0, 0);
    // The name takes the group's whole width, so that a long name (a copy's) shows whole.
    auto* change = new QGridLayout(m_gbxAdhModel);
    change->addWidget(NewLabel("lblAdhModelName", kName), 0, 0);
    change->addWidget(m_edtAdhModelName, 0, 1);
    auto* endButtons = new QHBoxLayout;
    endButtons->addStretch(1);
    for (QPushButton* button : {m_btnSave, m_btnQuit, m_btnDefault})
        endButtons->addWidget(button);
    change->addLayout(endButtons, 1, 0, 1, 2);
    change->setColumnStretch(1, 1);
    values->addWidget(m_gbxAdhModel);
    values->addWidget(NewLabel("lblADH", kValues));
    values->addWidget(m_sgdADH);
    layout.Add(m_pnlADH);
    setMinimumWidth(kWindowWidth);

    m_sgdADH->verticalHeader()->hide();
    m_sgdADH->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    m_sgdADH->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_sgdADH->horizontalHeader()->setHighlightSections(false);
    m_sgdADH->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sgdADH->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sgdADH->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sgdADH->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (int kind = 1; kind <= kAdherenceKinds; ++kind)
    {
        auto* name = new QTableWidgetItem;
        name->setFlags(Qt::ItemIsEnabled);
        name->setBackground(palette().button());
        m_sgdADH->setItem(kind - 1, 0, name);
    }
    OnApplyMessages([this] { ApplyGridTitles(); });

    connect(m_lbxModelsADH, &QListWidget::itemSelectionChanged, this, &TfrmAdherence::lbxModelsADHClick);
    connect(m_btnAjouter, &QPushButton::clicked, this, &TfrmAdherence::btnAjouterClick);
    connect(m_btnModifier, &QPushButton::clicked, this, &TfrmAdherence::btnModifierClick);
    connect(m_btnCopier, &QPushButton::clicked, this, &TfrmAdherence::btnCopierClick);
    connect(m_btnSupprimer, &QPushButton::clicked, this, &TfrmAdherence::btnSupprimerClick);
    connect(m_btnSave, &QPushButton::clicked, this, &TfrmAdherence::btnSaveClick);
    connect(m_btnQuit, &QPushButton::clicked, this, &TfrmAdherence::btnQuitClick);
    connect(m_btnDefault, &QPushButton::clicked, this, &TfrmAdherence::btnDefaultClick);
    connect(m_btnSortir, &QPushButton::clicked, this, &QDialog::accept);
    // A key typed after the delivered values were restored makes the model a changed one again.
    connect(m_edtAdhModelName, &QLineEdit::textEdited, this, [this] { m_defaultsLoaded = false; });
    connect(m_sgdADH, &QTableWidget::itemChanged, this,
            [this]
            {
                if (!m_filling)
                    m_defaultsLoaded = false;
            });
    ApplyMessages();
    ui::Guarded(this, [this] { FormCreate(); });
}

// ---- grid ---------------------------------------------------------------------------------------------

void TfrmAdherence::ApplyGridTitles()
{
    QStringList titles{ToQString(Message(kKindTitle))};
    for (int c = 1; c <= kAdherenceClasses; ++c)
        titles << ToQString(Message(ClassTitle(c)));
    m_sgdADH->setHorizontalHeaderLabels(titles);
    const QFont header = m_sgdADH->horizontalHeader()->font();
    const QFont cells = m_sgdADH->font();
    int kindWidth = std::max(kKindColumnWidth, TextWidthInFont(titles.front(), header) + kTitleMargin);
    for (int kind = 1; kind <= kAdherenceKinds; ++kind)
    {
        const QString name = ToQString(Message(KindName(kind)));
        m_sgdADH->item(kind - 1, 0)->setText(name);
        kindWidth = std::max(kindWidth, TextWidthInFont(name, cells) + kTitleMargin);
    }
    m_sgdADH->setColumnWidth(0, kindWidth);
    for (int c = 1; c <= kAdherenceClasses; ++c)
        m_sgdADH->setColumnWidth(
            c, std::max(kClassColumnWidth, TextWidthInFont(titles.at(c), header) + kTitleMargin));
    m_sgdADH->updateGeometry();
}

void TfrmAdherence::SetCell(int kind, int ageClass, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_sgdADH->setItem(kind - 1, ageClass, item);
}

void TfrmAdherence::ClearCells()
{
    m_filling = true;
    for (int kind = 1; kind <= kAdherenceKinds; ++kind)
        for (int c = 1; c <= kAdherenceClasses; ++c)
            SetCell(kind, c, QString());
    m_filling = false;
}

void TfrmAdherence::ShowCells(const TAdherenceGrid& grid, bool onlyGiven)
{
    m_filling = true;
    for (int kind = 1; kind <= kAdherenceKinds; ++kind)
        for (int c = 1; c <= kAdherenceClasses; ++c)
        {
            const auto& value = grid[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(c - 1)];
            if (value)
                SetCell(kind, c, ToQString(AdherenceCellText(*value, UserDecimalSeparator())));
            else if (!onlyGiven)
                SetCell(kind, c, QString());
        }
    m_filling = false;
}

TAdherenceCellTexts TfrmAdherence::CellTexts() const
{
    TAdherenceCellTexts texts;
    for (int kind = 1; kind <= kAdherenceKinds; ++kind)
        for (int c = 1; c <= kAdherenceClasses; ++c)
        {
            const QTableWidgetItem* item = m_sgdADH->item(kind - 1, c);
            texts[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(c - 1)] =
                item != nullptr ? ToStdString(item->text()) : std::string();
        }
    return texts;
}

std::string TfrmAdherence::CellName(int kind, int ageClass) const
{
    return Message(KindName(kind)) + " (" + Message(ClassTitle(ageClass)) + ")";
}

void TfrmAdherence::FocusCell(int kind, int ageClass)
{
    m_sgdADH->setCurrentCell(kind - 1, ageClass);
    m_sgdADH->setFocus();
}

// ---- browsing -----------------------------------------------------------------------------------------

void TfrmAdherence::FormCreate()
{
    {
        const QSignalBlocker quiet(m_lbxModelsADH);
        m_lbxModelsADH->clear();
        m_modelIds.clear();
        std::vector<std::string> names;
        if (ListAdherenceModels(m_db, names, m_modelIds) == 0)
            for (const std::string& name : names)
                m_lbxModelsADH->addItem(ToQString(name));
    }
    ClearCells();
    m_edtAdhModelName->clear();
    m_selectedId = 0;
    m_selectedName.clear();
    m_selectedLocked = false;
    m_selectedState = 0;
    m_defaultsLoaded = false;
    m_mode = TMode::None;
    UpdateButtons();
    SetEditLayout(false);
}

void TfrmAdherence::SetEditLayout(bool editing)
{
    m_gbxAdhModel->setVisible(editing);
    m_sgdADH->setEditTriggers(editing ? QAbstractItemView::AllEditTriggers
                                      : QAbstractItemView::NoEditTriggers);
    m_lbxModelsADH->setEnabled(!editing);
    if (editing)
        m_edtAdhModelName->setFocus();
}

void TfrmAdherence::UpdateButtons()
{
    switch (m_mode)
    {
        case TMode::None:
            m_btnAjouter->setEnabled(true);
            for (QPushButton* button : {m_btnModifier, m_btnCopier, m_btnSupprimer})
                button->setEnabled(false);
            break;
        case TMode::Selected:
        {
            const TRecordRights rights = RecordRights(m_selectedLocked, m_selectedState, m_administrator);
            m_btnModifier->setEnabled(rights.Change);
            m_btnCopier->setEnabled(true);
            m_btnSupprimer->setEnabled(rights.Delete);
            break;
        }
        case TMode::Adding:
        case TMode::Changing:
            for (QPushButton* button : {m_btnAjouter, m_btnModifier, m_btnCopier, m_btnSupprimer})
                button->setEnabled(false);
            m_btnDefault->setEnabled(m_mode == TMode::Changing && m_selectedState >= 10 &&
                                     m_defaultDb != nullptr && m_defaultDb->Connected());
            break;
    }
}

void TfrmAdherence::lbxModelsADHClick()
{
    ui::Guarded(this,
                [this]
                {
                    const ui::WaitCursor wait;
                    ShowModel(ChosenRow(*m_lbxModelsADH));
                });
}

void TfrmAdherence::ShowModel(int row)
{
    // Nothing of the model shown before may stay: a model without some kinds shows those rows empty.
    ClearCells();
    m_selectedId = 0;
    m_selectedName.clear();
    m_selectedLocked = false;
    m_selectedState = 0;
    m_mode = TMode::None;
    if (row >= 0 && static_cast<std::size_t>(row) < m_modelIds.size())
    {
        std::vector<TModelADH> rows;
        const std::int32_t id = m_modelIds[static_cast<std::size_t>(row)];
        if (m_db.LoadModelAdherence(id, TDBRequestKind::rkModelAdherence, rows) == 0 && !rows.empty())
        {
            m_selectedId = id;
            m_selectedName = ToStdString(m_lbxModelsADH->item(row)->text());
            m_selectedLocked = rows.front().Locked;
            m_selectedState = rows.front().Etat;
            TAdherenceGrid grid;
            ReadAdherenceGrid(m_db, id, grid);
            ShowCells(grid, false);
            m_mode = TMode::Selected;
        }
    }
    UpdateButtons();
}

// ---- changes ------------------------------------------------------------------------------------------

bool TfrmAdherence::ReserveId()
{
    std::int32_t id = 0;
    if (m_db.NextFreeId("ModelAdherence", id) != 0)
        return false;
    m_newId = id;
    return true;
}

void TfrmAdherence::BeginEdit(TMode mode, const std::string& name)
{
    m_mode = mode;
    m_defaultsLoaded = false;
    m_edtAdhModelName->setText(ToQString(name));
    UpdateButtons();
    SetEditLayout(true);
}

void TfrmAdherence::btnAjouterClick()
{
    ui::Guarded(this,
                [this]
                {
                    if (!ReserveId())
                        return;
                    // A new model is neither locked nor delivered.
                    m_selectedLocked = false;
                    m_selectedState = 0;
                    m_filling = true;
                    for (int kind = 1; kind <= kAdherenceKinds; ++kind)
                        for (int c = 1; c <= kAdherenceClasses; ++c)
                            SetCell(kind, c, QStringLiteral("0"));
                    m_filling = false;
                    BeginEdit(TMode::Adding, Message(kDefaultName));
                });
}

void TfrmAdherence::btnCopierClick()
{
    ui::Guarded(this,
                [this]
                {
                    if (!ReserveId())
                        return;
                    m_selectedLocked = false;
                    m_selectedState = 0;
                    BeginEdit(TMode::Adding, Message(kCopyOf) + m_selectedName);
                });
}

void TfrmAdherence::btnModifierClick()
{
    ui::Guarded(this, [this] { BeginEdit(TMode::Changing, m_selectedName); });
}

void TfrmAdherence::btnQuitClick()
{
    ui::Guarded(this, [this] { FormCreate(); });
}

void TfrmAdherence::btnSaveClick()
{
    ui::Guarded(this, [this] { Save(); });
}

void TfrmAdherence::Save()
{
    const std::string name(TrimControl(ToStdString(m_edtAdhModelName->text())));
    const TAdherenceCellsRead cells =
        ReadAdherenceCells(CellTexts(), NumberWords(), UserDecimalSeparator(),
                           [this](int kind, int ageClass) { return CellName(kind, ageClass); });
    using V = TAdherenceCellsRead::TVerdict;
    if (name.empty() || cells.Verdict == V::Missing)
    {
        if (name.empty())
            m_edtAdhModelName->setFocus();
        else
            FocusCell(cells.Kind, cells.Class);
        return ui::UiServices().Warning(this, ToQString(Message(kMissingData)));
    }
    if (cells.Verdict == V::Refused)
    {
        FocusCell(cells.Kind, cells.Class);
        return ui::UiServices().Error(this, ToQString(cells.Refusal));
    }
    const bool adding = m_mode == TMode::Adding;
    if (!adding && ui::UiServices().AskYesNo(this, ToQString(Message(kConfirmModify))) != ui::Answer::Yes)
        return FormCreate();
    // Two models with one name could not be told apart in a case or its reports.
    if (AdherenceNameUsedByAnother(m_db, name, adding ? 0 : m_selectedId))
    {
        m_edtAdhModelName->setFocus();
        return ui::UiServices().Warning(this, ToQString(Message(kNameUsed)));
    }
    const TModelADH model{adding ? m_newId : m_selectedId, name, false,
                          RecordStateToWrite(adding, m_selectedState, m_defaultsLoaded)};
    const ui::WaitCursor wait;
    if (WriteAdherenceModel(m_db, model, adding, cells.Grid) != 0)
        return ui::UiServices().Warning(this, ToQString(Message(kWriteFailed)));
    FormCreate();
}

void TfrmAdherence::btnSupprimerClick()
{
    ui::Guarded(this, [this] { Delete(); });
}

void TfrmAdherence::Delete()
{
    const std::string question = Message(kDeleteQuestion) + m_selectedName + Message(kDeleteQuestionEnd);
    if (ui::UiServices().AskYesNo(this, ToQString(question)) != ui::Answer::Yes)
        return;
    const ui::WaitCursor wait;
    switch (DeleteAdherenceModel(m_db, m_selectedId))
    {
        case TAdherenceDeleteFailure::None:
            return FormCreate();
        case TAdherenceDeleteFailure::Coefficients:
            return ui::UiServices().Error(this, ToQString(Message(kCoefficientsNotDeleted)));
        case TAdherenceDeleteFailure::Kinds:
            return ui::UiServices().Error(this, ToQString(Message(kKindsNotDeleted)));
        case TAdherenceDeleteFailure::Model:
            return ui::UiServices().Error(this, ToQString(Message(kModelNotDeleted)));
    }
}

void TfrmAdherence::btnDefaultClick()
{
    ui::Guarded(this,
                [this]
                {
                    const ui::WaitCursor wait;
                    RestoreDefaults();
                });
}

void TfrmAdherence::RestoreDefaults()
{
    m_defaultsLoaded = false;
    std::vector<TModelADH> rows;
    if (m_db.LoadModelAdherence(m_selectedId, TDBRequestKind::rkModelAdherence, rows) == 0 && !rows.empty())
        m_edtAdhModelName->setText(ToQString(rows.front().Nom));
    TAdherenceGrid grid;
    if (m_defaultDb == nullptr || ReadAdherenceGrid(*m_defaultDb, m_selectedId, grid) != 0)
        return;
    // Each delivered coefficient goes to the row of its kind; a kind the delivered model lacks keeps what
    // the grid shows.
    ShowCells(grid, true);
    m_defaultsLoaded =
        std::any_of(grid.begin(), grid.end(), [](const auto& row) { return row.front().has_value(); });
}
