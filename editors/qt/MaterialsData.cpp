#include "editors/qt/MaterialsData.h"

#include "casemodel/untParametres.h"
#include "editors/qt/ChangeMaterials.h"
#include "editors/qt/EditorTexts.h"
#include "foundation/NumberFormat.h"
#include "foundation/qt/FormLayout.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "windowtexts/MaterialsDataformTexts.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace
{

using F = TMaterialFamily;
using Column = TRecordColumn<TMaterialRecord>;

// A grid shows this many records before it scrolls (fewer on a screen too short for two grids of them),
// and grows no wider than this nor than the screen leaves beside the window's margins and its buttons.
constexpr int kShownRows = 8;
constexpr int kShortScreenShownRows = 3;
constexpr int kShortScreen = 768;
constexpr int kWidestGrid = 1150;
constexpr int kBesideGrids = 260;

// The value a new mix with known moduli starts with at 0 °C.
constexpr double kNewMixModulusAt0 = 20000.0;

// The dialog's write-error text of a table, as the browser holds it (its text 32 + n is the dialog's
// text 1 + n).
constexpr std::size_t kDialogTexts = 31;

Column ValueColumn(TMaterialKind kind, int value)
{
    const auto at = static_cast<std::size_t>(value);
    const int digits = MaterialValueDigits(kind, value);
    return Column::Custom(
               [at, digits](const TMaterialRecord& r, char separator)
               { return r.Values[at] ? FormatFixed(*r.Values[at], digits, separator) : std::string(); },
               [](TMaterialRecord&, std::string_view, char) {
                   return TCellEdit{false, {}};
               })
        .ReadOnly();
}

std::string JoinedLines(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const std::string& line : lines)
        joined += (joined.empty() ? "" : "\n") + line;
    return joined;
}

} // namespace

TMaterialsDataform::TMaterialsDataform(bool administrator, const TParametresCls& parameters, TDimensionDB& db,
                                       TDimensionDB* defaultDb, QWidget* owner)
    : TLanguageForm(owner, BuiltInTexts(windowtexts::kMaterialsDataformTexts))
    , m_administrator(administrator)
    , m_parameters(parameters)
    , m_db(db)
    , m_defaultDb(defaultDb)
    , m_cbxChoix(new QComboBox(this))
{
    setObjectName(QStringLiteral("MaterialsDataform"));
    BindCaption(kCaption);
    m_cbxChoix->setObjectName(QStringLiteral("cbxChoix"));
    m_cbxChoix->setMinimumWidth(260);
    const char* labels[] = {"lblGrid1", "lblGrid2"};
    const char* views[] = {"sgdMDCData1", "sgdMDCData2"};
    for (std::size_t g = 0; g < m_grids.size(); ++g)
    {
        TGrid& grid = m_grids[g];
        grid.label = NewLabel(labels[g]);
        grid.view = new QTableView(this);
        grid.view->setObjectName(QString::fromLatin1(views[g]));
        grid.view->verticalHeader()->hide();
        grid.view->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid.view->setSelectionMode(QAbstractItemView::SingleSelection);
        grid.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid.view->setWordWrap(true);
        grid.view->setMinimumWidth(640);
        grid.view->installEventFilter(this);
    }

    TFormLayout layout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(NewLabel("lblTypeMateriaux", kFamilyLabel));
    top->addWidget(m_cbxChoix);
    top->addStretch(1);
    auto* information = NewLabel("lblInformation");
    top->addWidget(information);
    layout.Layout()->addLayout(top);
    auto* body = new QHBoxLayout;
    auto* grids = new QVBoxLayout;
    for (TGrid& grid : m_grids)
    {
        grids->addWidget(grid.label);
        grids->addWidget(grid.view, 1);
    }
    body->addLayout(grids, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_btnAjouter, m_btnModifier, m_btnCopier, m_btnSupprimer})
        buttons->addWidget(button);
    buttons->addStretch(1);
    body->addLayout(buttons);
    layout.Layout()->addLayout(body, 1);
    layout.Buttons({nullptr, m_btnQuit, nullptr});
    OnApplyMessages(
        [this, information]
        {
            QString text = ToQString(Message(kInformation));
            text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
            information->setText(HintText(ToStdString(text)));
        });

    connect(m_cbxChoix, &QComboBox::activated, this, &TMaterialsDataform::cbxChoixClick);
    connect(m_btnAjouter, &QPushButton::clicked, this, &TMaterialsDataform::btnAjouterClick);
    connect(m_btnModifier, &QPushButton::clicked, this, &TMaterialsDataform::btnModifierClick);
    connect(m_btnCopier, &QPushButton::clicked, this, &TMaterialsDataform::btnCopierClick);
    connect(m_btnSupprimer, &QPushButton::clicked, this, &TMaterialsDataform::btnSupprimerClick);
    connect(m_btnQuit, &QPushButton::clicked, this, &QDialog::accept);
    ApplyMessages();
    ui::Guarded(this, [this] { FormCreate(); });
}

TMaterialsDataform::~TMaterialsDataform() = default;

void TMaterialsDataform::ApplyMessages()
{
    TLanguageForm::ApplyMessages();
    const std::array<std::size_t, 2> courses{kWearingCourse, kBaseCourse};
    for (std::size_t g = 0; g < m_grids.size(); ++g)
        m_grids[g].label->setText(
            ToQString(Message(m_familyCode == static_cast<int>(F::Concrete) ? kJointTypeLabel : courses[g])));
    for (const TGrid& grid : m_grids)
        if (grid.model != nullptr)
            FitGrid(grid);
}

// ---- the family list and the grids --------------------------------------------------------------------

void TMaterialsDataform::FormCreate()
{
    SetButtons(false, false, false, false);
    {
        const QSignalBlocker quiet(m_cbxChoix);
        m_cbxChoix->clear();
        m_families.clear();
        std::vector<TMaterial> families;
        // A list that cannot be read stays empty.
        if (m_db.LoadMaterials(0, TDBRequestKind::rkAll, families) == 0)
            m_families = std::move(families);
        for (const TMaterial& family : m_families)
            m_cbxChoix->addItem(ToQString(family.Nom));
        m_cbxChoix->setCurrentIndex(-1);
    }
    for (TGrid& grid : m_grids)
    {
        ClearGrid(grid);
        grid.label->hide();
    }
    m_grids[1].view->hide();
    m_familyCode = 0;
    m_selectedGrid = 0;
    m_selectedRow = -1;
    m_focusedGrid = 0;
}

void TMaterialsDataform::ClearGrid(TGrid& grid)
{
    grid.view->setModel(nullptr);
    delete grid.model;
    grid.model = nullptr;
    grid.table.reset();
    grid.family.reset();
}

void TMaterialsDataform::cbxChoixClick()
{
    ui::Guarded(this,
                [this]
                {
                    const int index = m_cbxChoix->currentIndex();
                    if (index < 0 || static_cast<std::size_t>(index) >= m_families.size())
                        return;
                    m_familyCode = m_families[static_cast<std::size_t>(index)].MaterialId;
                    m_selectedGrid = 0;
                    m_selectedRow = -1;
                    m_focusedGrid = 0;
                    if (IsMaterialFamily(m_familyCode))
                        ShowFamily(static_cast<F>(m_familyCode));
                    // The first record of an empty family can be added as soon as the family is chosen.
                    SetButtons(IsMaterialFamily(m_familyCode), false, false, false);
                });
}

void TMaterialsDataform::ShowFamily(TMaterialFamily family)
{
    const bool twoGrids = HasLowerGrid(family);
    ShowGrid(0, {family, 1});
    if (twoGrids)
        ShowGrid(1, {family, 2});
    else
        ClearGrid(m_grids[1]);
    m_grids[1].view->setVisible(twoGrids);
    // Mixes show which course each grid holds; concretes name only the joint types' grid.
    const bool mixes = family == F::Asphalt || family == F::KnownModuliAsphalt;
    m_grids[0].label->setVisible(mixes);
    m_grids[1].label->setVisible(twoGrids);
    ApplyMessages();
}

void TMaterialsDataform::ShowGrid(int index, TMaterialKind kind)
{
    TGrid& grid = m_grids[static_cast<std::size_t>(index)];
    ClearGrid(grid);
    grid.family = std::make_unique<TMaterialRecordFamily>(m_db, kind);
    grid.table = std::make_unique<TRecordTable<TMaterialRecord>>(*grid.family, Columns(kind, *grid.family),
                                                                 m_administrator);
    grid.model = new TRecordTableModel(this, *grid.table, Titles(kind),
                                       TRecordTableTexts().DeleteFailed(kDeleteFailed, kDeleteFailedEnd));
    grid.model->Attach(grid.view);
    // A reader that fails leaves the rows it returned; nothing is said.
    grid.model->Load();
    connect(grid.view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, index](const QModelIndex& current)
            {
                if (current.isValid())
                    GridSelectCell(index + 1, current.row());
            });
    grid.view->show();
}

std::vector<TRecordColumn<TMaterialRecord>> TMaterialsDataform::Columns(TMaterialKind kind,
                                                                        const TMaterialRecordFamily& family)
{
    std::vector<Column> columns{Column::Text(&TMaterialRecord::Name).ReadOnly()};
    for (int value = 0; value < MaterialValueCount(kind); ++value)
    {
        // An asphalt mix shows its binder's flag before its epsi6.
        if (kind.Family == F::Asphalt && value == 4)
            columns.push_back(
                Column::Shown([](const TMaterialRecord& r) { return r.NonClassic ? "*" : ""; }));
        columns.push_back(ValueColumn(kind, value));
    }
    if (kind.IsJointType())
        columns.push_back(Column::Shown(
            [this, &family](const TMaterialRecord& r)
            {
                const std::optional<std::vector<std::string>> names = family.ModelNames(r.Id);
                if (!names)
                    return std::string();
                return names->empty() ? Message(kNoModel) : JoinedLines(*names);
            }));
    return columns;
}

std::vector<TFormText> TMaterialsDataform::Titles(TMaterialKind kind) const
{
    switch (kind.Family)
    {
        case F::Asphalt:
            return {8, 9, 10, 11, 12, 13, 89};
        case F::Concrete:
            if (kind.IsJointType())
                return {18, 19, 94, 95};
            return {16, 17};
        case F::BoundFoundation:
            return {21, 22, 23, 24};
        case F::UnboundFoundation:
        case F::SubFoundation:
            return {25, 26, 27};
        case F::Soil:
            return {25, 26, 27, 28};
        case F::KnownModuliAsphalt:
            return {80, 81, 82, 83, 84, 90};
    }
    return {};
}

void TMaterialsDataform::FitGrid(const TGrid& grid)
{
    // Every column as wide as its title and its widest cell, the grid as wide as its columns (within the
    // screen's reach) and tall enough for several records; a joint type's models make its row taller.
    QTableView& view = *grid.view;
    QHeaderView* header = view.horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    view.resizeColumnsToContents();
    view.resizeRowsToContents();
    int width = 2 * view.frameWidth() + view.verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < grid.model->columnCount(); ++column)
        width += view.columnWidth(column);
    const QScreen* shownOn = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QSize available = shownOn != nullptr ? shownOn->availableSize() : QSize(kWidestGrid, kShortScreen);
    view.setMinimumWidth(std::min({width, kWidestGrid, available.width() - kBesideGrids}));
    // The last column takes the width the others leave.
    if (grid.model->columnCount() > 0)
        header->setSectionResizeMode(grid.model->columnCount() - 1, QHeaderView::Stretch);
    const int rows = available.height() < kShortScreen ? kShortScreenShownRows : kShownRows;
    view.setMinimumHeight(header->sizeHint().height() + rows * view.verticalHeader()->defaultSectionSize() +
                          2 * view.frameWidth());
}

// ---- selection and the record rule -----------------------------------------------------------------------

bool TMaterialsDataform::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        for (std::size_t g = 0; g < m_grids.size(); ++g)
            if (watched == m_grids[g].view)
                m_focusedGrid = static_cast<int>(g) + 1;
    return TLanguageForm::eventFilter(watched, event);
}

void TMaterialsDataform::GridSelectCell(int grid, int row)
{
    ui::Guarded(this,
                [this, grid, row]
                {
                    const TGrid& chosen = m_grids[static_cast<std::size_t>(grid - 1)];
                    if (chosen.table == nullptr || row < 0 || row >= chosen.table->RowCount())
                        return;
                    m_selectedGrid = grid;
                    m_focusedGrid = grid;
                    m_selectedRow = row;
                    // One record is selected at a time: the other grid lets go of its row.
                    const TGrid& other = m_grids[static_cast<std::size_t>(2 - grid)];
                    if (other.view->selectionModel() != nullptr)
                    {
                        const QSignalBlocker quiet(other.view->selectionModel());
                        other.view->selectionModel()->clear();
                    }
                    const TMaterialRecord& record = chosen.table->At(row);
                    const TRecordRights rights = RecordRights(record.Locked, record.State, m_administrator);
                    SetButtons(true, rights.Change, true, rights.Delete);
                });
}

void TMaterialsDataform::SetButtons(bool add, bool modify, bool copy, bool remove)
{
    m_btnAjouter->setEnabled(add);
    m_btnModifier->setEnabled(modify);
    m_btnCopier->setEnabled(copy);
    m_btnSupprimer->setEnabled(remove);
}

const TMaterialRecord* TMaterialsDataform::Selected() const
{
    if (m_selectedGrid == 0)
        return nullptr;
    const TGrid& grid = m_grids[static_cast<std::size_t>(m_selectedGrid - 1)];
    if (grid.table == nullptr || m_selectedRow < 0 || m_selectedRow >= grid.table->RowCount())
        return nullptr;
    return &grid.table->At(m_selectedRow);
}

TMaterialKind TMaterialsDataform::SelectedKind() const
{
    const int grid = m_selectedGrid != 0 ? m_selectedGrid : m_focusedGrid;
    const bool lower = grid == 2 && HasLowerGrid(static_cast<F>(m_familyCode));
    return {static_cast<F>(m_familyCode), lower ? 2 : 1};
}

// ---- the buttons
// -------------------------------------------------------------------------------------------

bool TMaterialsDataform::NewId(TMaterialKind kind, std::int32_t& id)
{
    if (m_db.NextFreeId(MaterialTable(kind), id) == 0)
        return true;
    ui::UiServices().Error(this,
                           ToQString(Message(kDialogTexts + TfrmChangeMaterials::WriteFailedText(kind))));
    return false;
}

void TMaterialsDataform::OpenDialog(TMaterialKind kind, int mode, const TMaterialRecord& start)
{
    TfrmChangeMaterials dialog(kind, static_cast<TfrmChangeMaterials::TMode>(mode), start,
                               m_parameters.GetValue(66), m_db, m_defaultDb, this);
    dialog.SetMessages(TextsFrom(*this, {{0, 0}, {32, 86}, {89, 93}, {97, 111}}));
    dialog.SetLanguage(Language());
    dialog.ApplyMessages();
    // Closing the dialog by its title bar reloads as a save does.
    if (dialog.Run() == TfrmChangeMaterials::kSaved)
        FormCreate();
}

void TMaterialsDataform::btnAjouterClick()
{
    ui::Guarded(this,
                [this]
                {
                    if (!IsMaterialFamily(m_familyCode))
                        return;
                    const TMaterialKind kind = SelectedKind();
                    TMaterialRecord start;
                    if (!NewId(kind, start.Id))
                        return;
                    if (kind.Family == F::KnownModuliAsphalt)
                    {
                        start.Values[0] = m_parameters.GetValue(66);
                        start.Values[1] = kNewMixModulusAt0;
                    }
                    OpenDialog(kind, static_cast<int>(TfrmChangeMaterials::TMode::Add), start);
                });
}

void TMaterialsDataform::btnModifierClick()
{
    ui::Guarded(this,
                [this]
                {
                    if (const TMaterialRecord* record = Selected())
                        OpenDialog(SelectedKind(), static_cast<int>(TfrmChangeMaterials::TMode::Modify),
                                   *record);
                });
}

void TMaterialsDataform::btnCopierClick()
{
    ui::Guarded(this,
                [this]
                {
                    const TMaterialRecord* record = Selected();
                    if (record == nullptr)
                        return;
                    // A copy is a new, unlocked record, whatever the one copied.
                    TMaterialRecord start = *record;
                    start.Name = Message(kCopyOf) + record->Name;
                    start.Locked = false;
                    start.State = 0;
                    if (!NewId(SelectedKind(), start.Id))
                        return;
                    OpenDialog(SelectedKind(), static_cast<int>(TfrmChangeMaterials::TMode::Add), start);
                });
}

void TMaterialsDataform::btnSupprimerClick()
{
    ui::Guarded(this,
                [this]
                {
                    const TMaterialRecord* record = Selected();
                    if (record == nullptr ||
                        !RecordRights(record->Locked, record->State, m_administrator).Delete)
                        return;
                    const std::string question =
                        Message(kDeleteQuestion) + record->Name + Message(kDeleteQuestionEnd);
                    if (ui::UiServices().AskYesNo(this, ToQString(question)) != ui::Answer::Yes)
                        return;
                    // The record goes with what hangs on it, or not at all and the user is told.
                    m_grids[static_cast<std::size_t>(m_selectedGrid - 1)].model->DeleteRow(m_selectedRow);
                    FormCreate();
                });
}
