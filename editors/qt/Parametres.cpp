#include "editors/qt/Parametres.h"

#include "editors/ParameterValues.h"
#include "foundation/qt/FormLayout.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "windowtexts/ParametresTexts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace
{

TLanguageMessages DefaultTexts()
{
    const auto& table = windowtexts::kParametresTexts;
    return TLanguageMessages(table.begin(), table.end());
}

// Columns no wider than this show the rest of a long designation in its hint.
constexpr int kWidestDesignation = 700;
// The rows the grid shows where the screen has room, and the fewest it keeps on a small screen.
constexpr int kShownRows = 20;
constexpr int kFewestRows = 8;

} // namespace

TfrmParametres::TfrmParametres(bool administrator, TDimensionDB& db, TDimensionDB* defaults, QWidget* owner)
    : TLanguageForm(owner, DefaultTexts())
    , m_administrator(administrator)
    , m_defaults(defaults)
    , m_parameters(db)
    , m_table(m_parameters,
              {TRecordColumn<TParametre>::Whole(&TParametre::Id, TNumberRule{}).ReadOnly(),
               TRecordColumn<TParametre>::Text(&TParametre::Nom).ReadOnly(),
               TRecordColumn<TParametre>::Custom(
                   [this](const TParametre& p, char separator)
                   { return ShowParameterValue(p.Valeur, separator, Message(kNotDefined)); },
                   [this](TParametre& p, std::string_view text, char separator)
                   {
                       if (!m_administrator)
                           return TCellEdit{false, {}};
                       const TNumberWords words = NumberWords();
                       return EditParameterValue(
                           p, text, {Message(kNotDefined), Message(kMissingData), words.NotAReal, words},
                           separator);
                   })},
              administrator)
    , m_model(this, m_table, {kNumberTitle, kDesignationTitle, kValueTitle},
              TRecordTableTexts().MissingData(kMissingData).WriteFailed(kWriteError))
    , m_sgdParametres(new QTableView(this))
{
    setObjectName(QStringLiteral("frmParametres"));
    UseNumberWords(kNumberWords);
    BindCaption(kCaption);
    m_sgdParametres->setObjectName(QStringLiteral("sgdParametres"));
    m_sgdParametres->verticalHeader()->hide();
    m_sgdParametres->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sgdParametres->setEditTriggers(administrator ? QAbstractItemView::AllEditTriggers
                                                   : QAbstractItemView::NoEditTriggers);
    m_sgdParametres->installEventFilter(this);
    m_model.Attach(m_sgdParametres);

    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("mmnuParam"));
    QMenu* menu = menuBar->addMenu(QString());
    menu->setObjectName(QStringLiteral("mnuParam"));
    QAction* exit = menu->addAction(QString());
    exit->setObjectName(QStringLiteral("mnuExit"));
    OnApplyMessages(
        [this, menu, exit]
        {
            menu->setTitle(ToQString(Message(kMenu)));
            exit->setText(ToQString(Message(kMenuExit)));
            FitColumns();
        });

    TFormLayout layout(this);
    layout.Layout()->setMenuBar(menuBar);
    layout.Layout()->addWidget(m_sgdParametres, 1);
    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("pnlButtons"));
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_btnSauver);
    row->addStretch(1);
    row->addWidget(m_btnDefault);
    row->addStretch(1);
    row->addWidget(m_btnSortir);
    layout.Add(buttons);

    connect(m_btnSauver, &QPushButton::clicked, this,
            [this] { ui::Guarded(this, [this] { btnSauverClick(); }); });
    connect(m_btnDefault, &QPushButton::clicked, this,
            [this] { ui::Guarded(this, [this] { btnDefaultClick(); }); });
    connect(m_btnSortir, &QPushButton::clicked, this, [this] { reject(); });
    connect(exit, &QAction::triggered, this, [this] { reject(); });
    connect(m_sgdParametres->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { sgdParametresSelectCell(current.row()); });
    // A value typed since the default values were brought back is no longer a delivered one.
    connect(&m_model, &QAbstractItemModel::dataChanged, this, [this] { m_defaultsRestored = false; });
    ApplyMessages();
    ui::Guarded(this, [this] { FormCreate(); });
}

void TfrmParametres::FormCreate()
{
    m_defaultsRestored = false;
    m_btnDefault->setVisible(m_administrator && m_defaults != nullptr && m_defaults->Connected());
    m_btnSauver->setVisible(m_administrator);
    m_btnSortir->setEnabled(true);
    // A table that cannot be read leaves the grid empty; nothing is said.
    m_model.Load();
    FitColumns();
}

void TfrmParametres::FitColumns()
{
    QHeaderView* header = m_sgdParametres->horizontalHeader();
    m_sgdParametres->resizeColumnsToContents();
    const int margin = 2 * fontMetrics().averageCharWidth();
    m_sgdParametres->setColumnWidth(0, std::max(40, m_sgdParametres->columnWidth(0) + margin));
    m_sgdParametres->setColumnWidth(
        1, std::clamp(m_sgdParametres->columnWidth(1) + margin, 400, kWidestDesignation));
    m_sgdParametres->setColumnWidth(2, std::max(80, m_sgdParametres->columnWidth(2) + margin));
    header->setStretchLastSection(true);
    int width = 2 * m_sgdParametres->frameWidth() + m_sgdParametres->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < 3; ++column)
        width += m_sgdParametres->columnWidth(column);
    m_sgdParametres->setMinimumWidth(width);
    // The grid scrolls: a small screen takes the window with its buttons in view.
    const int row = m_sgdParametres->verticalHeader()->defaultSectionSize();
    m_sgdParametres->setMinimumHeight(header->sizeHint().height() + kFewestRows * row);
    resize(std::max(this->width(), sizeHint().width()),
           std::max(height(), sizeHint().height() + (kShownRows - kFewestRows) * row));
}

void TfrmParametres::sgdParametresSelectCell(int row)
{
    // A locked parameter is never written.
    m_btnSauver->setEnabled(row < 0 || row >= m_table.RowCount() || !m_table.At(row).Locked);
}

bool TfrmParametres::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_sgdParametres && event->type() == QEvent::KeyPress)
        m_defaultsRestored = false;
    return TLanguageForm::eventFilter(watched, event);
}

void TfrmParametres::btnSauverClick()
{
    if (!m_administrator)
        return;
    // The parameters changed in this window are written, as delivered after the default values, as
    // changed otherwise; the others are left as they are stored, whoever wrote them.
    for (int row = 0; row < m_table.RowCount(); ++row)
        if (m_table.Pending(row))
            m_table.Change(row, [this](TParametre& parameter)
                           { m_parameters.PrepareSave(parameter, m_defaultsRestored); });
    if (!m_table.HasPending())
        return;
    const TTableOutcome outcome = m_table.Save();
    m_model.Refresh();
    if (outcome.Done())
    {
        m_saved = true;
        return;
    }
    // Every edit stays in the grid, for the engineer to compare with what the other program stored.
    if (outcome.Code == TParameterRows::kStale)
        Refuse(m_sgdParametres, StaleParametersRefusal(m_parameters.Stale(), Message(kChangedElsewhere)));
    else
        Refuse(m_sgdParametres, Message(kWriteError));
}

void TfrmParametres::btnDefaultClick()
{
    if (m_defaults == nullptr || !m_defaults->Connected())
        return;
    std::vector<TParametre> delivered;
    if (m_defaults->LoadParametres(0, TDBRequestKind::rkAll, delivered) != 0)
        return;
    std::vector<TParametre> rows;
    for (int row = 0; row < m_table.RowCount(); ++row)
        rows.push_back(m_table.At(row));
    for (const TParameterDefault& match : MatchParameterDefaults(rows, delivered))
        m_table.Change(match.Row,
                       [&match](TParametre& parameter)
                       {
                           parameter.Nom = match.Delivered.Nom;
                           parameter.Valeur = match.Delivered.Valeur;
                       });
    m_model.Refresh();
    m_defaultsRestored = true;
}

void TfrmParametres::reject()
{
    done(m_saved ? kSaved : QDialog::Rejected);
}
