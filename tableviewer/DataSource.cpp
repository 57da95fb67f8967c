#include "tableviewer/DataSource.h"

#include "tableviewer/ViewerMessages.h"

TDataSource::TDataSource(QObject* parent)
    : QAbstractTableModel(parent)
{
}

TDataSource::~TDataSource()
{
    if (m_dataset != nullptr)
        m_dataset->SetObserver(nullptr);
}

void TDataSource::SetDataSet(TTableDataset* dataset)
{
    beginResetModel();
    if (m_dataset != nullptr)
        m_dataset->SetObserver(nullptr);
    m_dataset = dataset;
    if (m_dataset != nullptr)
        m_dataset->SetObserver(this);
    endResetModel();
    emit DataSetStateChanged();
}

int TDataSource::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !Shows() ? 0 : m_dataset->RowCount();
}

int TDataSource::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !Shows() ? 0 : static_cast<int>(m_dataset->Fields().size());
}

QVariant TDataSource::data(const QModelIndex& index, int role) const
{
    if (!Shows() || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return QString::fromStdString(DisplayText(m_dataset->Value(index.row(), index.column())));
}

QVariant TDataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!Shows() || role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return QString::fromStdString(m_dataset->Fields().at(static_cast<std::size_t>(section)).name);
    // The row marker: the current row, and whether it is being edited or inserted.
    if (section != m_dataset->CurrentRow())
        return QString();
    switch (m_dataset->State())
    {
        case TTableDataset::TState::Edit:
            return QStringLiteral("✎");
        case TTableDataset::TState::Insert:
            return QStringLiteral("*");
        default:
            return QStringLiteral("▶");
    }
}

Qt::ItemFlags TDataSource::flags(const QModelIndex& index) const
{
    if (!Shows() || !index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!m_dataset->ReadOnly() && !m_dataset->IsBlob(index.row(), index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TDataSource::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!Shows() || !index.isValid() || role != Qt::EditRole)
        return false;
    return Guarded(
        [&]
        {
            const std::string text = value.toString().toStdString();
            const int column = index.column();
            if (text == DisplayText(m_dataset->Value(index.row(), column)))
                return;
            const TTableDataset::TField& field = m_dataset->Fields().at(static_cast<std::size_t>(column));
            const platform::SqlValue typed =
                ValueFromText(text, field.affinity, m_dataset->Value(index.row(), column), field.name);
            m_dataset->SetCurrentRow(index.row());
            m_dataset->SetField(column, typed);
        });
}

bool TDataSource::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && Shows() && !m_dataset->AllFetched();
}

void TDataSource::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        Guarded([&] { m_dataset->FetchMore(); });
}

bool TDataSource::CanFetchBefore() const
{
    return Shows() && !m_dataset->HeadReached();
}

int TDataSource::FetchBefore()
{
    int added = 0;
    if (CanFetchBefore())
        Guarded([&] { added = m_dataset->FetchBefore(); });
    return added;
}

void TDataSource::ResetBegins()
{
    beginResetModel();
}

void TDataSource::ResetEnds()
{
    m_markedRow = -1;
    endResetModel();
}

void TDataSource::RowsInserting(int first, int last)
{
    beginInsertRows({}, first, last);
}

void TDataSource::RowsInserted()
{
    endInsertRows();
}

void TDataSource::RowsRemoving(int first, int last)
{
    beginRemoveRows({}, first, last);
}

void TDataSource::RowsRemoved()
{
    endRemoveRows();
}

void TDataSource::RowChanged(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, row, row);
}

void TDataSource::StateChanged()
{
    // Only the rows that carry or carried the marker change their header.
    const int current = Shows() ? m_dataset->CurrentRow() : -1;
    for (int row : {m_markedRow, current})
        if (row >= 0 && row < rowCount())
            emit headerDataChanged(Qt::Vertical, row, row);
    m_markedRow = current;
    emit DataSetStateChanged();
}
