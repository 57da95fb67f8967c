#pragma once
// The grid of the open table: it shows the data source's rows, follows the dataset's current row and
// moves it when the user picks another row (which posts the row being edited).
#include <QTableView>

class TDataSource;

class TDBGrid : public QTableView
{
    Q_OBJECT
public:
    // The rows held in memory that column fitting measures at most, so that fitting stays quick on
    // tables of any size.
    static constexpr int kFittedRows = 1000;

    explicit TDBGrid(QWidget* parent = nullptr);

    TDataSource* DataSource() const { return m_source; }
    void SetDataSource(TDataSource* source);
    // Hands the text of an open cell editor to the dataset, as leaving the cell does.
    void CommitEditor();

protected:
    // At its top the grid reads the rows before the first one held, keeping the rows shown in place.
    void verticalScrollbarValueChanged(int value) override;

private:
    void CurrentRowChangedInView(const QModelIndex& current);
    void ShowDataSetRow();

    TDataSource* m_source = nullptr;
    bool m_following = false; // the grid is being moved to the dataset's row
};

// Fits each column to its field name and the texts of the rows held (at most kFittedRows), plus 3 pixels,
// then spreads the room left in the grid over the columns. A failure leaves the widths as far as set.
void AutoFitGridColumns(TDBGrid& grid);
