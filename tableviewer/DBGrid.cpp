#include "tableviewer/DBGrid.h"

#include "tableviewer/DataSource.h"
#include "tableviewer/ViewerMessages.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

namespace
{

// Cells are edited as texts; the first change typed puts the dataset's current row in edit, so that Post
// and Cancel are offered while the user types.
class TFieldDelegate : public QStyledItemDelegate
{
public:
    TFieldDelegate(TDBGrid& grid)
        : QStyledItemDelegate(&grid)
        , m_grid(grid)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        QObject::connect(editor, &QLineEdit::textEdited, editor,
                         [this]
                         {
                             if (TTableDataset* dataset = m_grid.DataSource()->DataSet();
                                 dataset->State() == TTableDataset::TState::Browse)
                                 Guarded([dataset] { dataset->Edit(); });
                         });
        return editor;
    }

private:
    TDBGrid& m_grid;
};

} // namespace

TDBGrid::TDBGrid(QWidget* parent)
    : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows of one height keep a large table quick to scroll.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setItemDelegate(new TFieldDelegate(*this));
}

void TDBGrid::SetDataSource(TDataSource* source)
{
    if (m_source == source)
        return;
    if (m_source != nullptr)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    setModel(source);
    if (source == nullptr)
        return;
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { CurrentRowChangedInView(current); });
    connect(source, &TDataSource::DataSetStateChanged, this, [this] { ShowDataSetRow(); });
    ShowDataSetRow();
}

void TDBGrid::CommitEditor()
{
    QWidget* editor = indexWidget(currentIndex());
    if (editor == nullptr)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TDBGrid::verticalScrollbarValueChanged(int value)
{
    QTableView::verticalScrollbarValueChanged(value);
    // Only a grid that shows its current row is scrolled by the user; a grid being reset is not.
    if (value != verticalScrollBar()->minimum() || m_following || m_source == nullptr ||
        !m_source->CanFetchBefore() || !currentIndex().isValid())
        return;
    const int column = std::max(columnAt(0), 0);
    if (const int added = m_source->FetchBefore(); added > 0)
    {
        // The scroll range first takes in the rows added, or the scroll stops at the old range's end.
        updateGeometries();
        scrollTo(m_source->index(added, column), QAbstractItemView::PositionAtTop);
    }
}

void TDBGrid::CurrentRowChangedInView(const QModelIndex& current)
{
    if (m_following || !current.isValid() || m_source == nullptr || m_source->DataSet() == nullptr)
        return;
    // When the row being edited cannot be posted, the grid goes back to it.
    if (!Guarded([&] { m_source->DataSet()->SetCurrentRow(current.row()); }))
        ShowDataSetRow();
}

void TDBGrid::ShowDataSetRow()
{
    const TTableDataset* dataset = m_source != nullptr ? m_source->DataSet() : nullptr;
    if (dataset == nullptr || !dataset->Active() || dataset->CurrentRow() < 0 ||
        dataset->CurrentRow() >= m_source->rowCount())
        return;
    const int row = dataset->CurrentRow();
    if (currentIndex().isValid() && currentIndex().row() == row)
        return;
    m_following = true;
    setCurrentIndex(m_source->index(row, std::max(currentIndex().column(), 0)));
    m_following = false;
}

void AutoFitGridColumns(TDBGrid& grid)
{
    TDataSource* source = grid.DataSource();
    if (source == nullptr || source->DataSet() == nullptr || source->columnCount() == 0)
        return;
    grid.setUpdatesEnabled(false);
    try
    {
        const QFontMetrics metrics(grid.font());
        // The space the grid's cells keep on each side of their text.
        const int cellMargins =
            2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
        const int columns = source->columnCount();
        const int rows = std::min(source->rowCount(), TDBGrid::kFittedRows);
        int total = 0;
        std::vector<int> widths;
        for (int c = 0; c < columns; ++c)
        {
            int width = grid.horizontalHeader()->sectionSizeHint(c);
            for (int r = 0; r < rows; ++r)
                width = std::max(width, metrics.horizontalAdvance(source->index(r, c).data().toString()) +
                                            cellMargins);
            width += 3;
            grid.setColumnWidth(c, width);
            widths.push_back(width);
            total += width;
        }
        const int extra = (grid.viewport()->width() - total - 20) / columns;
        if (extra > 0)
            for (int c = 0; c < columns; ++c)
                grid.setColumnWidth(c, widths[static_cast<std::size_t>(c)] + extra);
    }
    catch (...)
    {
        // The widths stay as far as they were set.
    }
    grid.setUpdatesEnabled(true);
}
