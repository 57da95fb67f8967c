#include "tableviewer/TableDataset.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <stdexcept>

using platform::QuoteIdentifier;
using platform::SqlNull;
using platform::SqlValue;
using platform::StratovaError;
using platform::TSqlStatement;

namespace
{

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

std::string Parameters(int first, std::size_t count)
{
    std::vector<std::string> parameters;
    for (std::size_t i = 0; i < count; ++i)
        parameters.push_back("?" + std::to_string(first + static_cast<int>(i)));
    return Joined(parameters);
}

// The key of a row given an integer primary key: the engine stores such a key as an integer.
SqlValue AsRowid(const SqlValue& value)
{
    if (const auto* real = std::get_if<double>(&value))
        return static_cast<std::int64_t>(*real);
    return value;
}

} // namespace

platform::TSqlDatabase& TTableDataset::Connection() const
{
    if (m_connection == nullptr)
        throw StratovaError("The database is not open!");
    return *m_connection;
}

void TTableDataset::CheckActive() const
{
    if (!Active())
        throw StratovaError("Cannot perform this operation on a closed dataset");
}

void TTableDataset::CheckWritable() const
{
    CheckActive();
    if (m_readOnly)
        throw StratovaError("Cannot modify a read-only dataset");
}

void TTableDataset::Notify(const std::function<void(IObserver&)>& event) const
{
    if (m_observer != nullptr)
        event(*m_observer);
}

void TTableDataset::SetState(TState state)
{
    m_state = state;
    Notify([](IObserver& o) { o.StateChanged(); });
}

void TTableDataset::SetTableName(const std::string& name)
{
    if (Active())
        throw StratovaError("Cannot perform this operation on an open dataset");
    m_tableName = name;
}

void TTableDataset::ReadStructure()
{
    if (m_tableName.empty())
        throw StratovaError("The table name is missing!");
    std::vector<std::string> names;
    std::vector<std::pair<std::int64_t, int>> primaryKey; // position in the key, field
    int integerKeyField = -1;
    {
        TSqlStatement info = Connection().Prepare("PRAGMA table_info(" + QuoteIdentifier(m_tableName) + ")");
        while (info.Step())
        {
            const int field = static_cast<int>(m_fields.size());
            const auto name = std::get<std::string>(info.Column(1));
            const SqlValue declared = info.Column(2);
            const std::string type = std::holds_alternative<std::string>(declared)
                                         ? std::get<std::string>(declared)
                                         : std::string();
            m_fields.push_back({name, AffinityOf(type)});
            names.push_back(Upper(name));
            if (const auto position = std::get<std::int64_t>(info.Column(5)); position > 0)
            {
                primaryKey.emplace_back(position, field);
                integerKeyField = Upper(type) == "INTEGER" ? field : -1;
            }
        }
    }
    if (m_fields.empty())
        throw StratovaError("no such table: " + m_tableName);
    std::sort(primaryKey.begin(), primaryKey.end());
    std::vector<int> keyFields;
    for (const auto& [position, field] : primaryKey)
        keyFields.push_back(field);
    if (keyFields.size() != 1)
        integerKeyField = -1;

    TSqlStatement kind =
        Connection().Prepare("SELECT type FROM sqlite_master WHERE name = ?1 COLLATE NOCASE");
    kind.Bind(1, m_tableName);
    const bool view = kind.Step() && kind.Column(0) == SqlValue(std::string("view"));
    m_keyKind = TKeyKind::None;
    m_keyExpressions.clear();
    m_keyFields.clear();
    if (!view)
        ChooseKey(keyFields, integerKeyField);
    m_readOnly = m_keyKind == TKeyKind::None;
}

void TTableDataset::ChooseKey(const std::vector<int>& primaryKeyFields, int rowidAliasField)
{
    // The rowid under a name that no column of the table takes; a table without rowid refuses it.
    for (const char* rowid : {"rowid", "oid", "_rowid_"})
    {
        if (std::any_of(m_fields.begin(), m_fields.end(),
                        [&](const TField& f) { return Upper(f.name) == Upper(rowid); }))
            continue;
        try
        {
            Connection().Prepare(std::string("SELECT ") + rowid + " FROM " + QuoteIdentifier(m_tableName) +
                                 " LIMIT 0");
        }
        catch (const platform::SqlError&)
        {
            break;
        }
        m_keyKind = TKeyKind::Rowid;
        m_keyExpressions = {rowid};
        if (rowidAliasField >= 0)
            m_keyFields = {rowidAliasField};
        return;
    }
    if (primaryKeyFields.empty())
        return;
    m_keyKind = TKeyKind::PrimaryKey;
    m_keyFields = primaryKeyFields;
    for (int field : primaryKeyFields)
        m_keyExpressions.push_back(QuoteIdentifier(m_fields[static_cast<std::size_t>(field)].name));
}

std::string TTableDataset::SelectList() const
{
    return m_keyExpressions.empty() ? "*" : Joined(m_keyExpressions) + ", *";
}

std::string TTableDataset::KeyCondition(int firstParameter) const
{
    if (m_keyExpressions.size() == 1)
        return m_keyExpressions[0] + " = ?" + std::to_string(firstParameter);
    return "(" + Joined(m_keyExpressions) + ") = (" + Parameters(firstParameter, m_keyExpressions.size()) +
           ")";
}

TTableDataset::TRow TTableDataset::ReadRow(const TSqlStatement& statement) const
{
    TRow row;
    const int keyCount = static_cast<int>(m_keyExpressions.size());
    for (int c = 0; c < keyCount; ++c)
        row.key.push_back(statement.Column(c));
    for (int c = 0; c < static_cast<int>(m_fields.size()); ++c)
    {
        if (statement.ColumnIsBlob(keyCount + c))
        {
            row.blobs.resize(m_fields.size(), false);
            row.blobs[static_cast<std::size_t>(c)] = true;
            row.values.emplace_back(std::in_place_type<std::string>, "(BLOB)");
        }
        else
            row.values.push_back(statement.Column(keyCount + c));
    }
    return row;
}

std::string TTableDataset::KeyOrder(bool descending) const
{
    std::vector<std::string> order;
    for (const std::string& key : m_keyExpressions)
        order.push_back(key + (descending ? " DESC" : ""));
    return " ORDER BY " + Joined(order);
}

bool TTableDataset::Placed(const std::vector<SqlValue>& key) const
{
    return std::find(m_placedKeys.begin(), m_placedKeys.end(), key) != m_placedKeys.end();
}

std::int64_t TTableDataset::TableRowCount() const
{
    TSqlStatement count = Connection().Prepare("SELECT count(*) FROM " + QuoteIdentifier(m_tableName));
    count.Step();
    return std::get<std::int64_t>(count.Column(0));
}

bool TTableDataset::ReadBatch(int count, bool notify, bool inclusive)
{
    std::string sql = "SELECT " + SelectList() + " FROM " + QuoteIdentifier(m_tableName);
    const bool keyed = !m_keyExpressions.empty();
    const int keyCount = static_cast<int>(m_keyExpressions.size());
    if (keyed)
    {
        const std::string after = inclusive ? " >= " : " > ";
        if (!m_lastFetchedKey.empty())
            sql += keyCount == 1 ? " WHERE " + m_keyExpressions[0] + after + "?1"
                                 : " WHERE (" + Joined(m_keyExpressions) + ")" + after + "(" +
                                       Parameters(1, keyCount) + ")";
        sql += KeyOrder(false) + " LIMIT ?" + std::to_string(keyCount + 1);
    }
    else
        sql += " LIMIT ?1 OFFSET ?2";
    TSqlStatement statement = Connection().Prepare(sql);
    if (keyed)
    {
        for (int k = 0; k < keyCount && !m_lastFetchedKey.empty(); ++k)
            statement.Bind(k + 1, m_lastFetchedKey[static_cast<std::size_t>(k)]);
        statement.Bind(keyCount + 1, std::int64_t{count});
    }
    else
        statement.Bind(1, std::int64_t{count}).Bind(2, m_fetchedCount);

    std::vector<TRow> batch;
    int read = 0;
    while (statement.Step())
    {
        ++read;
        TRow row = ReadRow(statement);
        if (keyed)
        {
            m_lastFetchedKey = row.key;
            if (m_firstFetchedKey.empty())
                m_firstFetchedKey = row.key;
        }
        else
            ++m_fetchedCount;
        if (keyed && Placed(row.key))
            continue;
        batch.push_back(std::move(row));
    }
    if (read < count)
        m_allFetched = true;
    if (batch.empty())
        return false;
    const int first = RowCount();
    const int last = first + static_cast<int>(batch.size()) - 1;
    if (notify)
        Notify([&](IObserver& o) { o.RowsInserting(first, last); });
    std::move(batch.begin(), batch.end(), std::back_inserter(m_rows));
    if (notify)
        Notify([](IObserver& o) { o.RowsInserted(); });
    return true;
}

bool TTableDataset::ReadBatchBefore(int count, bool notify)
{
    std::string sql = "SELECT " + SelectList() + " FROM " + QuoteIdentifier(m_tableName);
    const bool keyed = !m_keyExpressions.empty();
    const int keyCount = static_cast<int>(m_keyExpressions.size());
    std::int64_t limit = count;
    if (keyed)
    {
        if (!m_firstFetchedKey.empty())
            sql += keyCount == 1
                       ? " WHERE " + m_keyExpressions[0] + " < ?1"
                       : " WHERE (" + Joined(m_keyExpressions) + ") < (" + Parameters(1, keyCount) + ")";
        sql += KeyOrder(true) + " LIMIT ?" + std::to_string(keyCount + 1);
    }
    else
    {
        // Rows without a key have only their position: the run's first one moves back by a batch.
        limit = std::min<std::int64_t>(count, m_firstOffset);
        sql += " LIMIT ?1 OFFSET ?2";
    }
    TSqlStatement statement = Connection().Prepare(sql);
    if (keyed)
    {
        for (int k = 0; k < keyCount && !m_firstFetchedKey.empty(); ++k)
            statement.Bind(k + 1, m_firstFetchedKey[static_cast<std::size_t>(k)]);
        statement.Bind(keyCount + 1, limit);
    }
    else
        statement.Bind(1, limit).Bind(2, m_firstOffset - limit);

    std::vector<TRow> batch;
    std::int64_t read = 0;
    while (statement.Step())
    {
        ++read;
        TRow row = ReadRow(statement);
        if (keyed)
        {
            m_firstFetchedKey = row.key;
            if (m_lastFetchedKey.empty())
                m_lastFetchedKey = row.key;
        }
        if (keyed && Placed(row.key))
            continue;
        batch.push_back(std::move(row));
    }
    if (keyed)
        std::reverse(batch.begin(), batch.end());
    else
        m_firstOffset -= read;
    if (read < count || (!keyed && m_firstOffset == 0))
        m_headReached = true;
    if (batch.empty())
        return false;
    const int added = static_cast<int>(batch.size());
    if (notify)
        Notify([&](IObserver& o) { o.RowsInserting(0, added - 1); });
    m_rows.insert(m_rows.begin(), std::make_move_iterator(batch.begin()),
                  std::make_move_iterator(batch.end()));
    if (m_current >= 0)
        m_current += added;
    if (notify)
        Notify([](IObserver& o) { o.RowsInserted(); });
    return true;
}

int TTableDataset::FetchMore(int count)
{
    if (!Active())
        return 0;
    const int before = RowCount();
    while (!m_allFetched && !ReadBatch(std::max(count, 1), true))
    {
    }
    if (before == 0 && RowCount() > 0 && m_current < 0)
    {
        m_current = 0;
        Notify([](IObserver& o) { o.StateChanged(); });
    }
    return RowCount() - before;
}

int TTableDataset::FetchBefore(int count)
{
    if (!Active())
        return 0;
    const int before = RowCount();
    while (!m_headReached && !ReadBatchBefore(std::max(count, 1), true))
    {
    }
    if (RowCount() > before)
    {
        if (m_current < 0)
            m_current = RowCount() - 1;
        Notify([](IObserver& o) { o.StateChanged(); });
    }
    return RowCount() - before;
}

void TTableDataset::FetchAll()
{
    while (!m_allFetched)
        FetchMore(4096);
}

void TTableDataset::ResetRows()
{
    m_rows.clear();
    m_headReached = true;
    m_firstFetchedKey.clear();
    m_lastFetchedKey.clear();
    m_firstOffset = 0;
    m_fetchedCount = 0;
    m_placedKeys.clear();
    m_allFetched = false;
    m_current = -1;
    m_pending.clear();
    m_changed.clear();
}

void TTableDataset::Open()
{
    if (Active())
        Close();
    Notify([](IObserver& o) { o.ResetBegins(); });
    try
    {
        m_fields.clear();
        ResetRows();
        ReadStructure();
        // The first rows are read inside the reset: the grid hears of them as the table's content.
        ReadBatch(kFetchBatch, false);
        m_current = m_rows.empty() ? -1 : 0;
        m_state = TState::Browse;
    }
    catch (...)
    {
        m_fields.clear();
        ResetRows();
        m_allFetched = true;
        m_state = TState::Inactive;
        Notify([](IObserver& o) { o.ResetEnds(); });
        throw;
    }
    Notify([](IObserver& o) { o.ResetEnds(); });
    Notify([](IObserver& o) { o.StateChanged(); });
}

void TTableDataset::Close()
{
    if (!Active())
        return;
    if (BeforeClose)
        BeforeClose();
    Notify([](IObserver& o) { o.ResetBegins(); });
    m_fields.clear();
    ResetRows();
    m_allFetched = true;
    m_state = TState::Inactive;
    Notify([](IObserver& o) { o.ResetEnds(); });
    Notify([](IObserver& o) { o.StateChanged(); });
}

bool TTableDataset::Modified() const
{
    return std::find(m_changed.begin(), m_changed.end(), true) != m_changed.end();
}

const SqlValue& TTableDataset::Value(int row, int column) const
{
    if (Editing() && row == m_current)
        return m_pending.at(static_cast<std::size_t>(column));
    return m_rows.at(static_cast<std::size_t>(row)).values.at(static_cast<std::size_t>(column));
}

bool TTableDataset::IsBlob(int row, int column) const
{
    const TRow& r = m_rows.at(static_cast<std::size_t>(row));
    return !r.blobs.empty() && r.blobs.at(static_cast<std::size_t>(column)) &&
           !(m_state == TState::Insert && row == m_current);
}

void TTableDataset::SetCurrentRow(int row)
{
    CheckActive();
    if (row < 0 || row >= RowCount())
        throw std::out_of_range("no such row: " + std::to_string(row));
    if (row == m_current)
        return;
    if (m_state == TState::Insert && !Modified())
    {
        const int dropped = m_current;
        Cancel();
        if (row > dropped)
            --row;
    }
    else if (Editing())
        Post();
    m_current = row;
    Notify([](IObserver& o) { o.StateChanged(); });
}

void TTableDataset::First()
{
    CheckActive();
    if (!m_headReached)
    {
        CheckBrowseMode();
        // The rows held lie further on: the table's first rows replace them.
        return ReadAfresh([this] { ReadBatch(kFetchBatch, false); }, 0);
    }
    if (RowCount() > 0)
        SetCurrentRow(0);
}

void TTableDataset::Prior()
{
    CheckActive();
    if (m_current <= 0)
        FetchBefore();
    if (m_current > 0)
        SetCurrentRow(m_current - 1);
}

void TTableDataset::Next()
{
    CheckActive();
    if (m_current + 1 >= RowCount())
        FetchMore();
    if (m_current + 1 < RowCount())
        SetCurrentRow(m_current + 1);
}

void TTableDataset::Last()
{
    CheckActive();
    if (!m_allFetched)
    {
        CheckBrowseMode();
        // The table's last rows replace those held, read from the end of its key order (rows without a
        // key from their count), so that the rows between are never read.
        return ReadAfresh(
            [this]
            {
                m_allFetched = true;
                m_headReached = false;
                if (m_keyExpressions.empty())
                    m_firstOffset = m_fetchedCount = TableRowCount();
                ReadBatchBefore(kFetchBatch, false);
            },
            std::numeric_limits<int>::max());
    }
    if (RowCount() > 0)
        SetCurrentRow(RowCount() - 1);
}

void TTableDataset::Edit()
{
    CheckWritable();
    if (Editing())
        return;
    if (m_current < 0)
        return Insert();
    m_pending = m_rows[static_cast<std::size_t>(m_current)].values;
    m_changed.assign(m_fields.size(), false);
    SetState(TState::Edit);
}

void TTableDataset::SetField(int column, const SqlValue& value)
{
    CheckWritable();
    if (column < 0 || column >= static_cast<int>(m_fields.size()))
        throw std::out_of_range("no such field: " + std::to_string(column));
    if (m_current >= 0 && IsBlob(m_current, column))
        throw StratovaError("The field '" + m_fields[static_cast<std::size_t>(column)].name +
                            "' holds binary data, which this viewer does not edit!");
    if (!Editing())
        Edit();
    m_pending[static_cast<std::size_t>(column)] = value;
    m_changed[static_cast<std::size_t>(column)] = true;
    Notify([&](IObserver& o) { o.RowChanged(m_current); });
}

void TTableDataset::CheckBrowseMode()
{
    if (m_state == TState::Insert && !Modified())
        Cancel();
    else if (Editing())
        Post();
}

void TTableDataset::Insert()
{
    CheckWritable();
    CheckBrowseMode();
    const int at = std::max(m_current, 0);
    Notify([&](IObserver& o) { o.RowsInserting(at, at); });
    m_rows.insert(m_rows.begin() + at, TRow{{}, std::vector<SqlValue>(m_fields.size(), SqlNull{}), {}});
    Notify([](IObserver& o) { o.RowsInserted(); });
    m_current = at;
    m_pending = m_rows[static_cast<std::size_t>(at)].values;
    m_changed.assign(m_fields.size(), false);
    SetState(TState::Insert);
}

void TTableDataset::Post()
{
    CheckActive();
    if (!Editing())
        return;
    TRow& row = m_rows[static_cast<std::size_t>(m_current)];
    if (m_state == TState::Insert)
        PostInsert(row);
    else if (Modified())
        PostUpdate(row);
    m_changed.assign(m_fields.size(), false);
    SetState(TState::Browse);
    Notify([&](IObserver& o) { o.RowChanged(m_current); });
}

void TTableDataset::PostUpdate(TRow& row)
{
    std::vector<std::string> assignments;
    std::vector<const SqlValue*> values;
    for (std::size_t c = 0; c < m_fields.size(); ++c)
        if (m_changed[c])
        {
            values.push_back(&m_pending[c]);
            assignments.push_back(QuoteIdentifier(m_fields[c].name) + " = ?" + std::to_string(values.size()));
        }
    TSqlStatement update =
        Connection().Prepare("UPDATE " + QuoteIdentifier(m_tableName) + " SET " + Joined(assignments) +
                             " WHERE " + KeyCondition(static_cast<int>(values.size()) + 1));
    int parameter = 1;
    for (const SqlValue* value : values)
        update.Bind(parameter++, *value);
    for (const SqlValue& part : row.key)
        update.Bind(parameter++, part);
    update.Step();
    if (Connection().Changes() == 0)
        throw StratovaError("The row cannot be found again: it was changed or deleted by another program!");
    Reread(row, KeyAfterPost(row));
}

void TTableDataset::PostInsert(TRow& row)
{
    std::vector<std::string> columns;
    std::vector<const SqlValue*> values;
    for (std::size_t c = 0; c < m_fields.size(); ++c)
        if (m_changed[c])
        {
            columns.push_back(QuoteIdentifier(m_fields[c].name));
            values.push_back(&m_pending[c]);
        }
    const std::string table = QuoteIdentifier(m_tableName);
    TSqlStatement insert =
        Connection().Prepare(columns.empty() ? "INSERT INTO " + table + " DEFAULT VALUES"
                                             : "INSERT INTO " + table + " (" + Joined(columns) +
                                                   ") VALUES (" + Parameters(1, columns.size()) + ")");
    int parameter = 1;
    for (const SqlValue* value : values)
        insert.Bind(parameter++, *value);
    insert.Step();
    std::vector<SqlValue> key;
    if (m_keyKind == TKeyKind::Rowid)
    {
        TSqlStatement last = Connection().Prepare("SELECT last_insert_rowid()");
        last.Step();
        key = {last.Column(0)};
    }
    else
        key = KeyAfterPost(row);
    Reread(row, std::move(key));
}

std::vector<SqlValue> TTableDataset::KeyAfterPost(const TRow& row) const
{
    if (m_keyKind == TKeyKind::Rowid)
    {
        if (m_keyFields.empty() || !m_changed[static_cast<std::size_t>(m_keyFields[0])])
            return row.key;
        return {AsRowid(m_pending[static_cast<std::size_t>(m_keyFields[0])])};
    }
    std::vector<SqlValue> key;
    for (int field : m_keyFields)
        key.push_back(m_pending[static_cast<std::size_t>(field)]);
    return key;
}

void TTableDataset::Reread(TRow& row, std::vector<SqlValue> key)
{
    // A row shown out of key order must not come again with the rows read later at either end.
    if ((!m_allFetched || !m_headReached) && key != row.key)
        m_placedKeys.push_back(key);
    TSqlStatement select = Connection().Prepare("SELECT " + SelectList() + " FROM " +
                                                QuoteIdentifier(m_tableName) + " WHERE " + KeyCondition(1));
    for (std::size_t k = 0; k < key.size(); ++k)
        select.Bind(static_cast<int>(k) + 1, key[k]);
    if (select.Step())
        row = ReadRow(select);
    else
    {
        row.key = std::move(key);
        row.values = m_pending;
    }
}

void TTableDataset::RemoveRow(int row)
{
    Notify([&](IObserver& o) { o.RowsRemoving(row, row); });
    m_rows.erase(m_rows.begin() + row);
    Notify([](IObserver& o) { o.RowsRemoved(); });
}

void TTableDataset::Cancel()
{
    CheckActive();
    if (m_state == TState::Edit)
    {
        m_changed.assign(m_fields.size(), false);
        SetState(TState::Browse);
        Notify([&](IObserver& o) { o.RowChanged(m_current); });
    }
    else if (m_state == TState::Insert)
    {
        m_state = TState::Browse;
        RemoveRow(m_current);
        m_current = std::min(m_current, RowCount() - 1);
        SetState(TState::Browse);
    }
}

void TTableDataset::Delete()
{
    CheckWritable();
    if (m_state == TState::Insert)
        return Cancel();
    if (m_current < 0)
        throw StratovaError("Cannot perform this operation on an empty dataset");
    if (m_state == TState::Edit)
        Cancel();
    TSqlStatement remove =
        Connection().Prepare("DELETE FROM " + QuoteIdentifier(m_tableName) + " WHERE " + KeyCondition(1));
    const TRow& row = m_rows[static_cast<std::size_t>(m_current)];
    for (std::size_t k = 0; k < row.key.size(); ++k)
        remove.Bind(static_cast<int>(k) + 1, row.key[k]);
    remove.Step();
    RemoveRow(m_current);
    if (m_current >= RowCount())
        FetchMore();
    if (RowCount() == 0)
        FetchBefore();
    m_current = std::min(m_current, RowCount() - 1);
    Notify([](IObserver& o) { o.StateChanged(); });
}

void TTableDataset::ReadAfresh(const std::function<void()>& read, int current)
{
    Notify([](IObserver& o) { o.ResetBegins(); });
    try
    {
        ResetRows();
        read();
    }
    catch (...)
    {
        m_fields.clear();
        ResetRows();
        m_allFetched = true;
        m_state = TState::Inactive;
        Notify([](IObserver& o) { o.ResetEnds(); });
        Notify([](IObserver& o) { o.StateChanged(); });
        throw;
    }
    m_current = std::min(current, RowCount() - 1);
    if (m_current < 0 && RowCount() > 0)
        m_current = 0;
    Notify([](IObserver& o) { o.ResetEnds(); });
    Notify([](IObserver& o) { o.StateChanged(); });
}

void TTableDataset::Refresh()
{
    CheckActive();
    CheckBrowseMode();
    const int keep = m_current;
    // A run that does not start at the table's first row is read again from its first row on.
    const bool fromHead = m_headReached;
    const std::vector<SqlValue> firstKey = m_firstFetchedKey;
    const std::int64_t firstOffset = m_firstOffset;
    ReadAfresh(
        [&]
        {
            if (!fromHead)
            {
                m_headReached = false;
                m_lastFetchedKey = firstKey;
                m_firstOffset = m_fetchedCount = firstOffset;
            }
            ReadBatch(kFetchBatch, false, !fromHead);
            while (!m_allFetched && RowCount() <= keep)
                ReadBatch(kFetchBatch, false);
        },
        keep);
}
