#pragma once
// The records of one family of the design database as a reference-data editor lists and edits them: the
// rows read, the edits typed into their cells, and the rows added or deleted, until the editor saves.
// Saving writes every change as one change of the database, so that a failure leaves the database as it
// was and the table still holding every edit; deleting removes a record with its children the same way.
// The table knows its family only through IRecordFamily, and its window only through IRecordTable.
#include "foundation/NumberRules.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the system's record rule lets a user do with a record: a locked record can be neither changed nor
// deleted; a record whose state is above 9 cannot be deleted and is changed only by an administrator.
struct TRecordRights
{
    bool Change = true;
    bool Delete = true;
};
TRecordRights RecordRights(bool locked, std::int32_t state, bool administrator);

// A family's operations on the database; each returns 0 when done.
template <class Record>
class IRecordFamily
{
public:
    virtual ~IRecordFamily() = default;
    virtual int Load(std::vector<Record>& records) = 0;
    // Gives the record the next free Id of its table and appends it.
    virtual int Append(Record& record) = 0;
    virtual int Update(const Record& record) = 0;
    // The record and every row that belongs to it.
    virtual int Delete(const Record& record) = 0;
    // Runs the operations as one change of the database: kept when the body returns 0, undone otherwise.
    virtual int Together(const std::function<int()>& body) = 0;
};

// The outcome of loading, saving or deleting; on a failure Row and Column say where, when they can.
struct TTableOutcome
{
    enum class TVerdict : int
    {
        Done = 0,
        MissingData = 1, // a required cell is empty; nothing was written
        ReadFailed = 2,
        WriteFailed = 3, // nothing was written
        DeleteFailed = 4,
        NotAllowed = 5, // the record rule forbids it
    };
    TVerdict Verdict = TVerdict::Done;
    int Row = -1;
    int Column = -1;
    int Code = 0; // the family's result

    bool Done() const { return Verdict == TVerdict::Done; }
};

struct TCellEdit
{
    bool Taken = true;
    std::string Refusal;
};

// A table as its window sees it: rows and columns of texts, edits, and the three operations.
class IRecordTable
{
public:
    virtual ~IRecordTable() = default;
    virtual int RowCount() const = 0;
    virtual int ColumnCount() const = 0;
    virtual std::string Shown(int row, int column, char separator) const = 0;
    virtual bool Editable(int row, int column) const = 0;
    virtual bool Deletable(int row) const = 0;
    // True while the row waits for the next save (changed or added).
    virtual bool Pending(int row) const = 0;
    virtual bool HasPending() const = 0;
    // A text typed into a cell; a number is checked with the column's rule, named by name. A text equal
    // to the one shown changes nothing.
    virtual TCellEdit Edit(int row, int column, std::string_view text, const std::string& name,
                           const TNumberWords& words, char separator) = 0;
    // Reads the family again, dropping what waits for a save.
    virtual TTableOutcome Load() = 0;
    virtual TTableOutcome Save() = 0;
    virtual TTableOutcome Delete(int row) = 0;
};

// One column: how a record's field is shown and edited.
template <class Record>
class TRecordColumn
{
public:
    static TRecordColumn Text(std::string Record::*member)
    {
        TRecordColumn column;
        column.m_show = [member](const Record& r, char) { return r.*member; };
        column.m_edit =
            [member](Record& r, std::string_view text, const std::string&, const TNumberWords&, char)
        {
            r.*member = std::string(text);
            return TCellEdit{};
        };
        column.m_empty = [member](const Record& r)
        { return (r.*member).find_first_not_of(" \t") == std::string::npos; };
        return column;
    }
    static TRecordColumn Number(double Record::*member, TNumberRule rule)
    {
        return Numeric<double>(member, std::move(rule));
    }
    static TRecordColumn Whole(std::int32_t Record::*member, TNumberRule rule)
    {
        rule.Kind = TNumberKind::Integer;
        return Numeric<std::int32_t>(member, std::move(rule));
    }
    // A column shown and read by rules of the window's own (a value in exponent form, a word that stands
    // for a value); edit refuses a text with its refusal and leaves the record as it was.
    static TRecordColumn Custom(std::function<std::string(const Record&, char)> show,
                                std::function<TCellEdit(Record&, std::string_view, char)> edit)
    {
        TRecordColumn column;
        column.m_show = std::move(show);
        column.m_edit = [edit = std::move(edit)](Record& r, std::string_view text, const std::string&,
                                                 const TNumberWords&, char separator)
        { return edit(r, text, separator); };
        return column;
    }
    // A read-only column computed from the record (a flag shown as "*", the names of linked rows).
    static TRecordColumn Shown(std::function<std::string(const Record&)> show)
    {
        TRecordColumn column;
        column.m_show = [show = std::move(show)](const Record& r, char) { return show(r); };
        return column;
    }

    // A cell that must not be empty when its row is saved.
    TRecordColumn& Required()
    {
        m_required = true;
        return *this;
    }
    TRecordColumn& ReadOnly()
    {
        m_edit = nullptr;
        return *this;
    }

    std::string Show(const Record& record, char separator) const { return m_show(record, separator); }
    bool Editable() const { return m_edit != nullptr; }
    bool MissingIn(const Record& record) const { return m_required && m_empty && m_empty(record); }
    TCellEdit Edit(Record& record, std::string_view text, const std::string& name, const TNumberWords& words,
                   char separator) const
    {
        if (m_edit == nullptr)
            return {false, {}};
        return m_edit(record, text, name, words, separator);
    }

private:
    template <class Value>
    static TRecordColumn Numeric(Value Record::*member, TNumberRule rule)
    {
        TRecordColumn column;
        column.m_show = [member, rule](const Record& r, char separator)
        { return ShowNumber(static_cast<double>(r.*member), rule, separator); };
        column.m_edit = [member, rule](Record& r, std::string_view text, const std::string& name,
                                       const TNumberWords& words, char separator)
        {
            TNumberRule named = rule;
            named.Name = name;
            const TNumberCheck check = CheckNumberText(text, named, words, separator);
            if (!check.Taken())
                return TCellEdit{false, check.Refusal};
            r.*member = static_cast<Value>(check.Value);
            return TCellEdit{};
        };
        return column;
    }

    std::function<std::string(const Record&, char)> m_show;
    std::function<TCellEdit(Record&, std::string_view, const std::string&, const TNumberWords&, char)> m_edit;
    std::function<bool(const Record&)> m_empty;
    bool m_required = false;
};

template <class Record>
class TRecordTable : public IRecordTable
{
public:
    TRecordTable(IRecordFamily<Record>& family, std::vector<TRecordColumn<Record>> columns,
                 bool administrator)
        : m_family(family)
        , m_columns(std::move(columns))
        , m_administrator(administrator)
    {
    }

    const Record& At(int row) const { return m_rows.at(Index(row)).Value; }
    // A new record, appended to its table at the next save.
    int Add(Record record)
    {
        m_rows.push_back({std::move(record), TState::Added});
        return RowCount() - 1;
    }
    // A change of the window's own (a state number before a save); false when the record rule forbids it.
    bool Change(int row, const std::function<void(Record&)>& change)
    {
        if (!Rights(row).Change)
            return false;
        change(m_rows.at(Index(row)).Value);
        MarkChanged(row);
        return true;
    }

    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    int ColumnCount() const override { return static_cast<int>(m_columns.size()); }
    std::string Shown(int row, int column, char separator) const override
    {
        return Column(column).Show(At(row), separator);
    }
    bool Editable(int row, int column) const override
    {
        return Column(column).Editable() && Rights(row).Change;
    }
    bool Deletable(int row) const override { return Rights(row).Delete; }
    bool Pending(int row) const override { return m_rows.at(Index(row)).State != TState::Stored; }
    bool HasPending() const override
    {
        for (int row = 0; row < RowCount(); ++row)
            if (Pending(row))
                return true;
        return false;
    }

    TCellEdit Edit(int row, int column, std::string_view text, const std::string& name,
                   const TNumberWords& words, char separator) override
    {
        if (!Editable(row, column))
            return {false, {}};
        // A cell left as shown keeps its value to the last bit, not the coarser one it shows.
        if (text == Shown(row, column, separator))
            return {};
        Record edited = At(row);
        const TCellEdit edit = Column(column).Edit(edited, text, name, words, separator);
        if (edit.Taken)
        {
            m_rows[Index(row)].Value = std::move(edited);
            MarkChanged(row);
        }
        return edit;
    }

    TTableOutcome Load() override
    {
        std::vector<Record> records;
        const int code = m_family.Load(records);
        // A failing reader leaves the rows it returned.
        m_rows.clear();
        for (Record& record : records)
            m_rows.push_back({std::move(record), TState::Stored});
        if (code != 0)
            return {TTableOutcome::TVerdict::ReadFailed, -1, -1, code};
        return {};
    }

    TTableOutcome Save() override
    {
        if (const TTableOutcome missing = FirstMissing(); !missing.Done())
            return missing;
        // The Ids the appends give are kept only once the whole save has been kept.
        std::vector<Record> written;
        TTableOutcome outcome;
        const int code = m_family.Together(
            [&]
            {
                for (int row = 0; row < RowCount(); ++row)
                {
                    written.push_back(At(row));
                    const TState state = m_rows[Index(row)].State;
                    const int result = state == TState::Added     ? m_family.Append(written.back())
                                       : state == TState::Changed ? m_family.Update(written.back())
                                                                  : 0;
                    if (result != 0)
                    {
                        outcome = {TTableOutcome::TVerdict::WriteFailed, row, -1, result};
                        return result;
                    }
                }
                return 0;
            });
        if (code != 0)
        {
            if (outcome.Done())
                outcome = {TTableOutcome::TVerdict::WriteFailed, -1, -1, code};
            return outcome;
        }
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            m_rows[i] = {std::move(written[i]), TState::Stored};
        return {};
    }

    TTableOutcome Delete(int row) override
    {
        if (!Deletable(row))
            return {TTableOutcome::TVerdict::NotAllowed, row, -1, 0};
        if (m_rows.at(Index(row)).State != TState::Added)
        {
            const Record record = At(row);
            const int code = m_family.Together([&] { return m_family.Delete(record); });
            if (code != 0)
                return {TTableOutcome::TVerdict::DeleteFailed, row, -1, code};
        }
        m_rows.erase(m_rows.begin() + row);
        return {};
    }

private:
    enum class TState
    {
        Stored,
        Changed,
        Added,
    };
    struct TRow
    {
        Record Value;
        TState State;
    };

    static std::size_t Index(int row) { return static_cast<std::size_t>(row); }
    const TRecordColumn<Record>& Column(int column) const
    {
        return m_columns.at(static_cast<std::size_t>(column));
    }

    void MarkChanged(int row)
    {
        TRow& r = m_rows.at(Index(row));
        if (r.State == TState::Stored)
            r.State = TState::Changed;
    }

    TRecordRights Rights(int row) const
    {
        const Record& record = At(row);
        if constexpr (requires { record.Locked, record.Etat; })
            return m_rows[Index(row)].State == TState::Added
                       ? TRecordRights{}
                       : RecordRights(record.Locked, record.Etat, m_administrator);
        else
            return {};
    }

    TTableOutcome FirstMissing() const
    {
        for (int row = 0; row < RowCount(); ++row)
            if (Pending(row))
                for (int column = 0; column < ColumnCount(); ++column)
                    if (Column(column).MissingIn(At(row)))
                        return {TTableOutcome::TVerdict::MissingData, row, column, 0};
        return {};
    }

    IRecordFamily<Record>& m_family;
    std::vector<TRecordColumn<Record>> m_columns;
    bool m_administrator;
    std::vector<TRow> m_rows;
};
