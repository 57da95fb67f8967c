#pragma once
// One table or view of an open database as the grid shows it: its fields, a run of consecutive rows in key
// order (read on demand at either end, so that a large table opens at once and its last rows are reached
// without reading the others), the current row and its pending changes.
// Changes reach the database only when they are posted, each row found again by its key (the rowid, or
// the primary key of a table without one), never by the values shown. Views are read-only.
#include "platform/SqlDatabase.h"
#include "tableviewer/FieldText.h"

#include <functional>
#include <string>
#include <vector>

// The silent stop of an operation, as the post question's Cancel raises it.
class TAbort : public platform::StratovaError
{
public:
    TAbort()
        : platform::StratovaError("Operation aborted")
    {
    }
};

class TTableDataset
{
public:
    enum class TState : int
    {
        Inactive = 0,
        Browse = 1,
        Edit = 2,
        Insert = 3
    };

    struct TField
    {
        std::string name;
        TAffinity affinity;
    };

    // What the data source hears, so that the grid and the navigator follow the dataset.
    class IObserver
    {
    public:
        virtual ~IObserver() = default;
        virtual void ResetBegins() = 0;
        virtual void ResetEnds() = 0;
        virtual void RowsInserting(int first, int last) = 0;
        virtual void RowsInserted() = 0;
        virtual void RowsRemoving(int first, int last) = 0;
        virtual void RowsRemoved() = 0;
        virtual void RowChanged(int row) = 0;
        // The state or the current row changed.
        virtual void StateChanged() = 0;
    };

    static constexpr int kFetchBatch = 256;

    TTableDataset() = default;
    TTableDataset(const TTableDataset&) = delete;
    TTableDataset& operator=(const TTableDataset&) = delete;

    void SetObserver(IObserver* observer) { m_observer = observer; }
    // The connection is borrowed; it must outlive the open dataset.
    void SetConnection(platform::TSqlDatabase* connection) { m_connection = connection; }
    const std::string& TableName() const { return m_tableName; }
    void SetTableName(const std::string& name);
    // Runs before the dataset closes; it may post or cancel the pending row, or throw to keep it open.
    std::function<void()> BeforeClose;

    // Reads the fields and the first rows; an open dataset is closed first.
    void Open();
    // Runs BeforeClose, then forgets the rows; pending changes that BeforeClose left are discarded.
    void Close();

    TState State() const { return m_state; }
    bool Active() const { return m_state != TState::Inactive; }
    bool Editing() const { return m_state == TState::Edit || m_state == TState::Insert; }
    bool Modified() const;
    bool ReadOnly() const { return m_readOnly; }
    const std::vector<TField>& Fields() const { return m_fields; }

    // The rows held: row 0 is the first of the run, not necessarily the table's first.
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    // No row of the table follows the last one held.
    bool AllFetched() const { return m_allFetched; }
    // No row of the table comes before the first one held.
    bool HeadReached() const { return m_headReached; }
    // Reads up to count more rows after the last one held; the number added.
    int FetchMore(int count = kFetchBatch);
    // Reads up to count rows before the first one held, which then move down by the number added (the
    // current row with them); the number added.
    int FetchBefore(int count = kFetchBatch);
    // Reads every row after the last one held.
    void FetchAll();
    // The value shown in a cell: the pending value on the row being edited.
    const platform::SqlValue& Value(int row, int column) const;
    bool IsBlob(int row, int column) const;

    int CurrentRow() const { return m_current; }
    // Moving off the row being edited posts it first (an inserted row left unchanged is dropped); when the
    // post fails the current row stays.
    void SetCurrentRow(int row);
    // First and Last hold the first (last) rows of the table alone when the run held does not reach
    // them, reading only those; Prior and Next read on across the run's ends.
    void First();
    void Prior();
    void Next();
    void Last();
    bool Bof() const { return m_headReached && m_current <= 0; }
    bool Eof() const { return m_allFetched && m_current >= RowCount() - 1; }

    // Puts the current row in edit; the field changes then wait for Post.
    void Edit();
    void SetField(int column, const platform::SqlValue& value);
    // A new empty row before the current one, in insert state.
    void Insert();
    // Writes the pending row; on failure the engine's message is thrown and the row stays in edit.
    void Post();
    void Cancel();
    // Deletes the current row from the table.
    void Delete();
    // Reads the rows again from the database, keeping the current position.
    void Refresh();

private:
    enum class TKeyKind : int
    {
        None = 0,
        Rowid = 1,
        PrimaryKey = 2
    };
    struct TRow
    {
        std::vector<platform::SqlValue> key;
        std::vector<platform::SqlValue> values;
        std::vector<bool> blobs; // empty when the row holds no blob
    };

    platform::TSqlDatabase& Connection() const;
    void CheckActive() const;
    void CheckWritable() const;
    void ReadStructure();
    void ChooseKey(const std::vector<int>& primaryKeyFields, int rowidAliasField);
    std::string SelectList() const;
    std::string KeyCondition(int firstParameter) const;
    TRow ReadRow(const platform::TSqlStatement& statement) const;
    // Reads one batch after the last row held (from the last key itself when inclusive); false when it
    // added no row. Inside a reset the grid is not told of each batch.
    bool ReadBatch(int count, bool notify, bool inclusive = false);
    // Reads one batch before the first row held, the table's key order read from the end; false when it
    // added no row.
    bool ReadBatchBefore(int count, bool notify);
    bool Placed(const std::vector<platform::SqlValue>& key) const;
    std::string KeyOrder(bool descending) const;
    std::int64_t TableRowCount() const;
    void ResetRows();
    // Forgets the rows held and reads others with read, telling the grid of a new content; current: the
    // row then current (clamped). A failed read leaves the dataset closed.
    void ReadAfresh(const std::function<void()>& read, int current);
    // Posts or drops the pending row before another operation.
    void CheckBrowseMode();
    void PostUpdate(TRow& row);
    void PostInsert(TRow& row);
    void Reread(TRow& row, std::vector<platform::SqlValue> key);
    std::vector<platform::SqlValue> KeyAfterPost(const TRow& row) const;
    void RemoveRow(int row);
    void SetState(TState state);
    void Notify(const std::function<void(IObserver&)>& event) const;

    platform::TSqlDatabase* m_connection = nullptr;
    IObserver* m_observer = nullptr;
    std::string m_tableName;
    std::vector<TField> m_fields;
    TKeyKind m_keyKind = TKeyKind::None;
    std::vector<std::string> m_keyExpressions; // SQL of the key columns
    std::vector<int> m_keyFields;              // the fields that make the key (none for the bare rowid)
    bool m_readOnly = true;

    std::vector<TRow> m_rows;
    bool m_allFetched = true;
    bool m_headReached = true;
    std::vector<platform::SqlValue> m_firstFetchedKey; // where a read before the run ends (keyed rows)
    std::vector<platform::SqlValue> m_lastFetchedKey;  // where the next read starts (keyed rows)
    std::int64_t m_firstOffset = 0;                    // position of the run's first row (rows without a key)
    std::int64_t m_fetchedCount = 0; // position after the run's last row (rows without a key)
    // Keys of rows already shown out of key order (inserted, or given a new key) that a later read skips.
    std::vector<std::vector<platform::SqlValue>> m_placedKeys;

    int m_current = -1;
    TState m_state = TState::Inactive;
    std::vector<platform::SqlValue> m_pending;
    std::vector<bool> m_changed;
};
