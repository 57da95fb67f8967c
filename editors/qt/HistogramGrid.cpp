#include "editors/qt/HistogramGrid.h"

#include "foundation/NumberFormat.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/StringGridTools.h"

#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>

namespace
{

constexpr int kLoadedValue = Qt::UserRole;
constexpr int kLoadedText = Qt::UserRole + 1;
// Rows shown before the grid scrolls.
constexpr int kVisibleRows = 12;
// Room around a column's title.
constexpr int kTitleMargin = 16;

} // namespace

THistogramGrid::THistogramGrid(TLanguageForm* form, TTitles titles)
    : QTableWidget(form)
    , m_form(*form)
    , m_titles(titles)
{
    setObjectName(QStringLiteral("sgdHistogramme"));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The size follows the rows as the style lays them and the vertical scroll bar when it comes.
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] { updateGeometry(); });
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
    connect(this, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item)
            {
                if (!m_filling && item->column() > 0)
                    emit CellEdited(item->row(), item->column() - 1);
            });
    m_form.OnApplyMessages([this] { ApplyTitles(); });
    Reset(THistogramKind::Simple, QStringLiteral("0.0"));
}

void THistogramGrid::ApplyTitles()
{
    const bool wim = m_kind == THistogramKind::WeighInMotion;
    std::vector<std::size_t> entries = {m_titles.Class, m_titles.AxleLoad};
    if (wim)
        entries.insert(entries.end(), {m_titles.Single, m_titles.Tandem, m_titles.Tridem});
    else
        entries.push_back(m_titles.Frequency);
    QStringList titles;
    for (const std::size_t entry : entries)
        titles << ToQString(m_form.Message(entry));
    setHorizontalHeaderLabels(titles);
    FitColumns();
}

void THistogramGrid::FitColumns()
{
    // The widths the window's layout gives, widened to the titles of the current language.
    const QFont font = horizontalHeader()->font();
    for (int column = 0; column < columnCount(); ++column)
    {
        const QTableWidgetItem* title = horizontalHeaderItem(column);
        const int least = column == 0                               ? 50
                          : column == 1                             ? 140
                          : m_kind == THistogramKind::WeighInMotion ? 50
                                                                    : 64;
        const int wanted = title != nullptr ? TextWidthInFont(title->text(), font) + kTitleMargin : 0;
        setColumnWidth(column, std::max(least, wanted));
    }
    Regrow();
}

QSize THistogramGrid::sizeHint() const
{
    int width = 2 * frameWidth();
    for (int column = 0; column < columnCount(); ++column)
        width += columnWidth(column);
    // A grid held lower than its rows (on a small screen) scrolls up and down, beside its columns.
    if (rowCount() > kVisibleRows || verticalScrollBar()->maximum() > 0)
        width += verticalScrollBar()->sizeHint().width();
    // The rows as the style lays them, which may be taller than the height they were given.
    int rowsHeight = 0;
    for (int row = 0; row < std::max(1, std::min(rowCount(), kVisibleRows)); ++row)
        rowsHeight += row < rowCount() ? std::max(rowHeight(row), verticalHeader()->minimumSectionSize())
                                       : verticalHeader()->defaultSectionSize();
    const int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height() + rowsHeight;
    return {width, height};
}

void THistogramGrid::Reset(THistogramKind kind, const QString& text)
{
    m_filling = true;
    m_kind = kind;
    clearContents();
    setColumnCount(1 + HistogramValueColumns(kind));
    setRowCount(1);
    std::vector<THistogramCell> cells(static_cast<std::size_t>(HistogramValueColumns(kind)),
                                      THistogramCell{ToStdString(text), std::nullopt, {}});
    SetClassRow(0, cells);
    m_filling = false;
    ApplyTitles();
}

void THistogramGrid::Fill(const std::vector<THistoTrafic>& classes)
{
    m_filling = true;
    clearContents();
    setRowCount(std::max<int>(1, static_cast<int>(classes.size())));
    for (std::size_t row = 0; row < classes.size(); ++row)
        SetClassRow(static_cast<int>(row), HistogramRow(m_kind, classes[row], UserDecimalSeparator()));
    if (classes.empty())
        SetClassRow(0, std::vector<THistogramCell>(static_cast<std::size_t>(HistogramValueColumns(m_kind))));
    m_filling = false;
    Regrow();
}

void THistogramGrid::FillRows(const std::vector<THistoTrafic>& classes)
{
    m_filling = true;
    for (int row = 0; row < rowCount() && row < static_cast<int>(classes.size()); ++row)
        SetClassRow(row,
                    HistogramRow(m_kind, classes[static_cast<std::size_t>(row)], UserDecimalSeparator()));
    m_filling = false;
}

void THistogramGrid::SetClassRow(int row, const std::vector<THistogramCell>& cells)
{
    auto* number = new QTableWidgetItem(QString::number(row + 1));
    number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    number->setBackground(palette().button());
    setItem(row, 0, number);
    for (std::size_t column = 0; column < cells.size(); ++column)
    {
        const THistogramCell& cell = cells[column];
        auto* item = new QTableWidgetItem(ToQString(cell.Text));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (cell.Loaded)
        {
            item->setData(kLoadedValue, *cell.Loaded);
            item->setData(kLoadedText, ToQString(cell.LoadedText));
        }
        setItem(row, static_cast<int>(column) + 1, item);
    }
}

THistogramCells THistogramGrid::Cells() const
{
    THistogramCells cells;
    for (int row = 0; row < rowCount(); ++row)
    {
        cells.emplace_back();
        for (int column = 1; column < columnCount(); ++column)
        {
            const QTableWidgetItem* item = this->item(row, column);
            THistogramCell cell;
            if (item != nullptr)
            {
                cell.Text = ToStdString(item->text());
                if (item->data(kLoadedValue).isValid())
                {
                    cell.Loaded = item->data(kLoadedValue).toDouble();
                    cell.LoadedText = ToStdString(item->data(kLoadedText).toString());
                }
            }
            cells.back().push_back(std::move(cell));
        }
    }
    return cells;
}

void THistogramGrid::SetCellText(int row, int valueColumn, const QString& text)
{
    if (QTableWidgetItem* cell = item(row, valueColumn + 1))
        cell->setText(text);
}

QString THistogramGrid::CellText(int row, int valueColumn) const
{
    const QTableWidgetItem* cell = item(row, valueColumn + 1);
    return cell != nullptr ? cell->text() : QString();
}

void THistogramGrid::InsertClass(int row)
{
    row = std::clamp(row, 0, rowCount());
    m_filling = true;
    insertRow(row);
    SetClassRow(row, std::vector<THistogramCell>(static_cast<std::size_t>(HistogramValueColumns(m_kind)),
                                                 THistogramCell{"0", std::nullopt, {}}));
    Renumber();
    m_filling = false;
    setCurrentCell(row, 1);
    Regrow();
}

void THistogramGrid::DeleteClass(int row)
{
    if (rowCount() <= 1 || row < 0 || row >= rowCount())
        return;
    m_filling = true;
    removeRow(row);
    Renumber();
    m_filling = false;
    Regrow();
}

void THistogramGrid::Regrow()
{
    updateGeometry();
    // The window takes its new size at once rather than at its next layout pass, so that a grid filled as
    // the window opens is never shown at the size of the grid it replaced, cut and scrolling.
    if (QLayout* layout = window()->layout(); layout != nullptr && window()->isVisible())
        layout->activate();
}

void THistogramGrid::Renumber()
{
    for (int row = 0; row < rowCount(); ++row)
        if (QTableWidgetItem* number = item(row, 0))
            number->setText(QString::number(row + 1));
}

void THistogramGrid::SetEditable(bool editable)
{
    m_editable = editable;
    setEditTriggers(editable ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

std::string THistogramGrid::Refusal(const std::string& sentence, const THistogramFault& fault,
                                    const TTrafficRefusalWords& words) const
{
    const bool wim = m_kind == THistogramKind::WeighInMotion;
    const std::size_t titles[] = {m_titles.AxleLoad, wim ? m_titles.Single : m_titles.Frequency,
                                  m_titles.Tandem, m_titles.Tridem};
    TNumberRule rule = HistogramColumnRule(m_kind, fault.Cell.Column);
    rule.Name = m_form.Message(titles[fault.Cell.Column]);
    return CellRefusal(sentence, fault.Cell.Row + 1, ToStdString(CellText(fault.Cell.Row, fault.Cell.Column)),
                       fault.Check, rule, words, UserDecimalSeparator());
}

std::optional<THistogramFault> THistogramGrid::FirstRefusedCell()
{
    std::optional<THistogramFault> fault = FirstRefusedHistogramCell(m_kind, Cells());
    if (fault)
        setCurrentCell(fault->Cell.Row, fault->Cell.Column + 1);
    return fault;
}
