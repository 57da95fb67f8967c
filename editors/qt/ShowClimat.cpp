#include "editors/qt/ShowClimat.h"

#include "editors/RecordState.h"
#include "editors/qt/ChosenRow.h"
#include "editors/qt/ClimatData.h"
#include "editors/qt/EditorTexts.h"
#include "editors/qt/ImportExport.h"
#include "foundation/NumberFormat.h"
#include "foundation/RecordTable.h"
#include "foundation/qt/FormLayout.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "windowtexts/ShowClimatTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <fstream>

namespace
{

constexpr int kGridRows = 13;
constexpr int kGridColumns = 3;

void SetCell(QTableWidget& grid, int row, int column, const QString& text)
{
    QTableWidgetItem* item = grid.item(row, column);
    if (item == nullptr)
    {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled);
        grid.setItem(row, column, item);
    }
    item->setText(text);
    if (row > 0 && column > 0)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

TfrmShowClimat::TfrmShowClimat(bool administrator, QWidget* owner, TDimensionDB& db, TDimensionDB* defaultDb,
                               std::filesystem::path filesFolder)
    : TLanguageForm(owner, BuiltInTexts(windowtexts::kShowClimatTexts))
    , m_administrator(administrator)
    , m_db(db)
    , m_defaultDb(defaultDb)
    , m_filesFolder(std::move(filesFolder))
    , m_lbxVilles(new QListWidget(this))
    , m_sttIndiceGel(new QLabel(this))
    , m_sgdHistogrammes(new QTableWidget(kGridRows, kGridColumns, this))
{
    setObjectName(QStringLiteral("frmShowClimat"));
    m_lbxVilles->setObjectName(QStringLiteral("lbxVilles"));
    m_sttIndiceGel->setObjectName(QStringLiteral("sttIndiceGel"));
    m_sttIndiceGel->setFrameShape(QFrame::Panel);
    m_sttIndiceGel->setFrameShadow(QFrame::Sunken);
    m_sttIndiceGel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_sttIndiceGel->setMinimumWidth(80);
    m_sgdHistogrammes->setObjectName(QStringLiteral("sgdHistogrammes"));
    BindCaption(kCaption);

    auto* menu = new QMenuBar(this);
    m_mnuImport = menu->addAction(QString());
    m_mnuImport->setObjectName(QStringLiteral("mnuImport"));
    m_mnuExport = menu->addAction(QString());
    m_mnuExport->setObjectName(QStringLiteral("mnuExport"));

    // The grid of a locality's months, with its titles in row 0 and the months in column 0.
    QTableWidget& grid = *m_sgdHistogrammes;
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column)
            SetCell(grid, row, column, QString());
    QFont bold = grid.font();
    bold.setBold(true);
    for (int column = 0; column < kGridColumns; ++column)
        grid.item(0, column)->setFont(bold);

    TFormLayout layout(this);
    layout.Layout()->setMenuBar(menu);
    auto* body = new QWidget(this);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->addWidget(NewLabel("lblVilles", kLocality));
    left->addWidget(m_lbxVilles, 1);
    auto* frost = new QHBoxLayout;
    frost->addWidget(NewLabel("lblIndiceGel", kFrostIndex));
    frost->addWidget(m_sttIndiceGel);
    frost->addStretch(1);
    left->addLayout(frost);
    columns->addLayout(left, 1);
    columns->addWidget(m_sgdHistogrammes, 0, Qt::AlignTop);
    layout.Add(body);
    layout.Buttons({m_btnAjouter, m_btnModifier, m_btnCopier, m_btnSupprimer, nullptr, m_btnSortir});
    m_lbxVilles->setMinimumWidth(220);

    connect(m_lbxVilles, &QListWidget::itemSelectionChanged, this, &TfrmShowClimat::lbxVillesClick);
    connect(m_btnAjouter, &QPushButton::clicked, this, &TfrmShowClimat::btnAjouterClick);
    connect(m_btnModifier, &QPushButton::clicked, this, &TfrmShowClimat::btnModifierClick);
    connect(m_btnCopier, &QPushButton::clicked, this, &TfrmShowClimat::btnCopierClick);
    connect(m_btnSupprimer, &QPushButton::clicked, this, &TfrmShowClimat::btnSupprimerClick);
    connect(m_btnSortir, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_mnuImport, &QAction::triggered, this, &TfrmShowClimat::mnuImportClick);
    connect(m_mnuExport, &QAction::triggered, this, &TfrmShowClimat::mnuExportClick);
    ui::Guarded(this, [this] { FormCreate(); });
}

void TfrmShowClimat::ApplyMessages()
{
    TLanguageForm::ApplyMessages();
    m_mnuImport->setText(ToQString(Message(kImport)));
    m_mnuExport->setText(ToQString(Message(kExport)));
    QTableWidget& grid = *m_sgdHistogrammes;
    for (int column = 0; column < kGridColumns; ++column)
        SetCell(grid, 0, column, ToQString(Message(kMonth + static_cast<std::size_t>(column))));
    for (int row = 1; row < kGridRows; ++row)
        SetCell(grid, row, 0, ToQString(Message(kJanuary + static_cast<std::size_t>(row - 1))));
    m_sttIndiceGel->setText(QStringLiteral("   "));
    // Columns as wide as their titles need, the value columns at least as the window's layout has
    // them, and the grid exactly as large as its cells.
    grid.resizeColumnsToContents();
    grid.setColumnWidth(0, grid.columnWidth(0) + 8);
    grid.setColumnWidth(1, std::max(104, grid.columnWidth(1) + 8));
    grid.setColumnWidth(2, std::max(134, grid.columnWidth(2) + 8));
    int width = 2 * grid.frameWidth();
    for (int column = 0; column < kGridColumns; ++column)
        width += grid.columnWidth(column);
    int height = 2 * grid.frameWidth();
    for (int row = 0; row < kGridRows; ++row)
        height += grid.rowHeight(row);
    grid.setFixedSize(width, height);
}

void TfrmShowClimat::FormCreate()
{
    m_selectedVilleId = 0;
    m_selectedState = 0;
    m_selectedName.clear();
    m_shownFrostIndex.reset();
    m_shownMonths = {};
    SetRecordButtons(false, false, false);
    for (int row = 1; row < kGridRows; ++row)
        for (int column = 1; column < kGridColumns; ++column)
            SetCell(*m_sgdHistogrammes, row, column, QString());
    {
        const QSignalBlocker quiet(m_lbxVilles);
        m_lbxVilles->clear();
        m_villeRows.clear();
        m_db.LoadVilles(0, TDBRequestKind::rkAll, m_villeRows);
        for (const TVille& ville : m_villeRows)
            m_lbxVilles->addItem(ToQString(ville.Nom));
        m_lbxVilles->setCurrentRow(-1);
    }
    ApplyMessages();
}

void TfrmShowClimat::SetRecordButtons(bool modify, bool remove, bool copy)
{
    m_btnModifier->setEnabled(modify);
    m_btnSupprimer->setEnabled(remove);
    m_btnCopier->setEnabled(copy);
}

void TfrmShowClimat::lbxVillesClick()
{
    ui::Guarded(this,
                [this]
                {
                    m_selectedState = 0;
                    const int row = ChosenRow(*m_lbxVilles);
                    if (row < 0 || static_cast<std::size_t>(row) >= m_villeRows.size())
                        return;
                    const TVille& ville = m_villeRows[static_cast<std::size_t>(row)];
                    m_selectedVilleId = ville.VilleId;
                    m_selectedName = ville.Nom;
                    m_selectedState = ville.Etat;
                    if (m_selectedVilleId <= 0)
                        return SetRecordButtons(false, false, m_btnCopier->isEnabled());
                    m_shownFrostIndex = ville.IndiceGel;
                    m_sttIndiceGel->setText(
                        ToQString(FormatFixed(ville.IndiceGel, 0, UserDecimalSeparator())));
                    ShowMonths();
                    const TRecordRights rights = RecordRights(ville.Locked, ville.Etat, m_administrator);
                    SetRecordButtons(rights.Change, rights.Delete, true);
                });
}

void TfrmShowClimat::ShowMonths()
{
    // A locality without its monthly rows shows empty cells, never the months of the one shown before.
    m_shownMonths = ReadLocalityMonths(m_db, m_selectedVilleId);
    for (int month = 1; month <= 12; ++month)
    {
        const auto index = static_cast<std::size_t>(month - 1);
        const char separator = UserDecimalSeparator();
        SetCell(*m_sgdHistogrammes, month, 1,
                m_shownMonths.Temperatures
                    ? ToQString(FormatFixed(m_shownMonths.Temperatures->Mois[index], 1, separator))
                    : QString());
        SetCell(*m_sgdHistogrammes, month, 2,
                m_shownMonths.Radiations
                    ? ToQString(FormatFixed(m_shownMonths.Radiations->Mois[index], 0, separator))
                    : QString());
    }
}

TClimateRecordStart TfrmShowClimat::ShownRecord() const
{
    // The values as stored, not as shown: the editor keeps every digit of those the user does not retype.
    return {m_selectedName, m_shownFrostIndex, m_shownMonths.Temperatures, m_shownMonths.Radiations};
}

void TfrmShowClimat::OpenEditor(int mode, const TClimateRecordStart& start, std::int32_t state,
                                std::int32_t villeId)
{
    TClimatDataForm editor(static_cast<TClimatDataForm::TMode>(mode), this, start, state, villeId, m_db,
                           m_defaultDb);
    editor.SetMessages(TextsFrom(*this, {{0, 2},
                                         {12, 13},
                                         {34, 39},
                                         {14, 25},
                                         {40, 43},
                                         {kNumberWords, kWriteFailed},
                                         {kTemperatureName, kRadiationName}}));
    editor.SetLanguage(Language());
    editor.ApplyMessages();
    if (editor.Run() == TClimatDataForm::kSaved)
        FormCreate();
}

void TfrmShowClimat::btnAjouterClick()
{
    ui::Guarded(this,
                [this]
                {
                    std::int32_t id = 0;
                    if (m_db.NextFreeId("Villes", id) != 0)
                        return ui::UiServices().Error(this, ToQString(Message(kNoFreeIdForAdd)));
                    OpenEditor(static_cast<int>(TClimatDataForm::TMode::Add), {}, 0, id);
                });
}

void TfrmShowClimat::btnModifierClick()
{
    ui::Guarded(this,
                [this]
                {
                    OpenEditor(static_cast<int>(TClimatDataForm::TMode::Modify), ShownRecord(),
                               m_selectedState, m_selectedVilleId);
                });
}

void TfrmShowClimat::btnCopierClick()
{
    ui::Guarded(this,
                [this]
                {
                    TClimateRecordStart start = ShownRecord();
                    start.Name = Message(kCopyOf) + start.Name;
                    std::int32_t id = 0;
                    if (m_db.NextFreeId("Villes", id) != 0)
                        return ui::UiServices().Error(this, ToQString(Message(kNoFreeIdForCopy)));
                    OpenEditor(static_cast<int>(TClimatDataForm::TMode::Add), start, 0, id);
                });
}

void TfrmShowClimat::btnSupprimerClick()
{
    ui::Guarded(this,
                [this]
                {
                    const std::string question =
                        Message(kDeleteQuestion) + m_selectedName + Message(kDeleteQuestionEnd);
                    if (ui::UiServices().AskYesNo(this, ToQString(question)) != ui::Answer::Yes)
                        return;
                    // The locality goes with its monthly rows or not at all.
                    if (DeleteLocality(m_db, m_selectedVilleId) != 0)
                        ui::UiServices().Error(this, ToQString(Message(kDeleteFailed)));
                    FormCreate();
                });
}

void TfrmShowClimat::mnuImportClick()
{
    ui::Guarded(this,
                [this]
                {
                    m_climateFileName.clear();
                    const QString file = ui::UiServices().OpenFile(this, ToQString(Message(kImportTitle)),
                                                                   ToQString(m_filesFolder.string()),
                                                                   ClimateFileFilter(Message(kFileFilter)));
                    if (file.isEmpty())
                        return;
                    if (!std::ifstream(ToStdString(file), std::ios::binary))
                        return ui::UiServices().Error(this, ToQString(Message(kFileMissing)));
                    m_climateFileName = ToStdString(file);
                    OpenFileWindow(false);
                });
}

void TfrmShowClimat::mnuExportClick()
{
    ui::Guarded(this,
                [this]
                {
                    m_climateFileName = m_filesFolder / "climate.dimc";
                    OpenFileWindow(true);
                });
}

void TfrmShowClimat::OpenFileWindow(bool exportMode)
{
    TfrmImportExport window(this, exportMode, m_climateFileName, m_db, m_administrator,
                            ClimateFileFilter(Message(kFileFilter)));
    window.SetMessages(TextsFrom(*this, {{0, 0}, {44, 50}, {61, 67}, {70, 74}}));
    window.SetFieldWords(FieldWords());
    window.SetLanguage(Language());
    window.ApplyMessages();
    if (!window.FormCreate())
        return;
    window.exec();
    if (window.Imported())
        FormCreate();
}

TClimateFieldWords TfrmShowClimat::FieldWords() const
{
    TClimateFieldWords words;
    for (std::size_t month = 0; month < words.Months.size(); ++month)
        words.Months[month] = Message(kJanuary + month);
    words.TemperatureOf = Message(kTemperatureName);
    words.RadiationOf = Message(kRadiationName);
    words.FrostIndex = Message(kFrostIndexName);
    words.Temperatures = Message(kTemperature);
    words.Radiations = Message(kRadiation);
    words.Numbers = TNumberWords::FromTexts(Messages(), kNumberWords);
    return words;
}
