#pragma once
// The link between a table dataset and the controls that show it: a table model over the dataset for the
// grid (rows read as they scroll into view), and the signals the navigator follows.
#include "tableviewer/TableDataset.h"

#include <QAbstractTableModel>

class TDataSource : public QAbstractTableModel, private TTableDataset::IObserver
{
    Q_OBJECT
public:
    explicit TDataSource(QObject* parent = nullptr);
    ~TDataSource() override;

    TTableDataset* DataSet() const { return m_dataset; }
    // Binds the dataset (borrowed; it must outlive the link or be unbound first).
    void SetDataSet(TTableDataset* dataset);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A typed text becomes the field's pending value; a text the field refuses shows why and changes
    // nothing. The same text as shown changes nothing either.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // The rows before the first one held, which the grid reads when it is scrolled to its top: whether
    // there are any, and reading a batch of them (the number added at the top).
    bool CanFetchBefore() const;
    int FetchBefore();

signals:
    // The dataset's state or current row changed.
    void DataSetStateChanged();

private:
    void ResetBegins() override;
    void ResetEnds() override;
    void RowsInserting(int first, int last) override;
    void RowsInserted() override;
    void RowsRemoving(int first, int last) override;
    void RowsRemoved() override;
    void RowChanged(int row) override;
    void StateChanged() override;

    bool Shows() const { return m_dataset != nullptr && m_dataset->Active(); }

    TTableDataset* m_dataset = nullptr;
    int m_markedRow = -1; // the row whose header shows the current-row marker
};
