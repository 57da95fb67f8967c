#include "foundation/untDimDB.h"

#include "foundation/TextTools.h"
#include "platform/UserMessages.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>

namespace
{

// Set by the program once it has its sentences; read at each failed opening.
std::function<TDatabaseOpeningWords()> g_openingWords;

constexpr std::array<std::string_view, 30> kDesignTables = {"Parametres",
                                                            "Villes",
                                                            "HistoTemperatures",
                                                            "RayonnementMensuel",
                                                            "ModelAdherence",
                                                            "TypeAdherence",
                                                            "AdherenceCouches",
                                                            "KnownModuliAsphaltName",
                                                            "KnownModuliAsphaltValue",
                                                            "Materials",
                                                            "CouchesRoulEnrobe",
                                                            "SousCouchesEnrobe",
                                                            "Beton",
                                                            "FondationNonLiee",
                                                            "FondationLiee",
                                                            "SousFondation",
                                                            "Sol",
                                                            "TypeTransfertJoint",
                                                            "Trafics",
                                                            "HistogrammesTrafic",
                                                            "LoadsByDevice",
                                                            "CTDNLaneNumber",
                                                            "CTDNLaneWidth",
                                                            "CTDNDimSpeed",
                                                            "CorrectedTrucksDailyNumberParams",
                                                            "GrThModels",
                                                            "GrThLayers",
                                                            "GrThPeriodes",
                                                            "GrThValues",
                                                            "LoadTransferAtJoints_ThermalGradientModel"};

class TDBConversionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ConversionFails(int column)
{
    throw TDBConversionError("column " + std::to_string(column) + " cannot be converted");
}

std::string Quote(std::string_view name)
{
    return platform::QuoteIdentifier(name);
}

std::string WhereEquals(std::string_view column, std::int32_t id)
{
    return " WHERE " + Quote(column) + " = " + std::to_string(id);
}

} // namespace

bool IsDesignTable(std::string_view tableName)
{
    return std::find(kDesignTables.begin(), kDesignTables.end(), tableName) != kDesignTables.end();
}

// ---- TDBRow ------------------------------------------------------------------------------------------

std::int32_t TDBRow::Int(int column) const
{
    const platform::SqlValue value = Value(column);
    std::int64_t whole = 0;
    if (const auto* i = std::get_if<std::int64_t>(&value))
        whole = *i;
    else if (const auto* d = std::get_if<double>(&value);
             d != nullptr && *d == static_cast<double>(static_cast<std::int64_t>(*d)))
        whole = static_cast<std::int64_t>(*d);
    else
        ConversionFails(column);
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
        ConversionFails(column);
    return static_cast<std::int32_t>(whole);
}

double TDBRow::Real(int column) const
{
    const platform::SqlValue value = Value(column);
    if (const auto* d = std::get_if<double>(&value))
        return *d;
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*i);
    ConversionFails(column);
}

std::string TDBRow::Text(int column) const
{
    const platform::SqlValue value = Value(column);
    if (const auto* s = std::get_if<std::string>(&value))
        return *s;
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value))
    {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, *d);
        return std::string(buffer, result.ptr);
    }
    ConversionFails(column);
}

bool TDBRow::Bool(int column) const
{
    const platform::SqlValue value = Value(column);
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return *i != 0;
    if (const auto* d = std::get_if<double>(&value))
        return *d != 0.0;
    ConversionFails(column);
}

bool TDBRow::IsNull(int column) const
{
    return std::holds_alternative<platform::SqlNull>(Value(column));
}

int DesignDatabaseRefused(const std::exception& failure)
{
    if (dynamic_cast<const platform::SqlBusyError*>(&failure) != nullptr)
        platform::ShowError(failure.what());
    return -2;
}

// ---- TDimensionDB ------------------------------------------------------------------------------------

TDimensionDB::TDimensionDB() = default;
TDimensionDB::~TDimensionDB() = default;

void TDimensionDB::SetOpeningWords(std::function<TDatabaseOpeningWords()> words)
{
    g_openingWords = std::move(words);
}

int TDimensionDB::Open(const std::filesystem::path& path, std::string_view password)
{
    m_connected = false;
    m_databasePath = std::string(TrimControl(path.string()));
    if (m_databasePath.empty())
        return -2;
    m_connection.reset();
    const auto refuse = [this](std::optional<std::string> reason)
    {
        const TDatabaseOpeningWords words = g_openingWords ? g_openingWords() : TDatabaseOpeningWords();
        platform::UserMessages().ShowMessage(
            platform::MessageKind::Information,
            words.Failure + "\r" +
                reason.value_or(FillMarks(words.EmptyOrDamaged, {m_databasePath.string()})));
        return -1;
    };
    // The engine would take a file of no bytes for a new database without any table.
    std::error_code error;
    if (std::filesystem::is_regular_file(m_databasePath, error) &&
        std::filesystem::file_size(m_databasePath, error) == 0 && !error)
        return refuse(std::nullopt);
    try
    {
        m_connection = platform::TSqlDatabase::OpenExisting(m_databasePath, TrimControl(password));
    }
    catch (const platform::SqlError& e)
    {
        return refuse(e.DamagedDatabase() ? std::nullopt : std::optional<std::string>(e.what()));
    }
    catch (const std::exception& e)
    {
        return refuse(e.what());
    }
    m_connected = true;
    return 0;
}

void TDimensionDB::Close()
{
    m_connection.reset();
}

platform::TSqlDatabase& TDimensionDB::Connection()
{
    if (!m_connection)
        throw platform::SqlError("The database is not open!");
    return *m_connection;
}

int TDimensionDB::ReadRows(std::string_view table, std::int32_t id, TDBRequestKind kind,
                           std::initializer_list<TKindColumn> selectors, const std::function<void()>& onClear,
                           const TRowReader& onRow)
{
    const auto selector = std::find_if(selectors.begin(), selectors.end(),
                                       [kind](const TKindColumn& s) { return s.kind == kind; });
    const bool selects = selector != selectors.end();
    if (selects && id == 0)
        return -1;
    onClear();
    if ((!selects && kind != TDBRequestKind::rkAll) || !IsDesignTable(table))
        return -2;
    try
    {
        std::string sql = "SELECT * FROM " + std::string(table);
        if (selects)
            sql += WhereEquals(selector->column, id);
        // Parameter and sentence numbers are reading positions: rows must come in a stable order.
        sql += " ORDER BY rowid";
        platform::TSqlStatement statement = Connection().Prepare(sql);
        while (statement.Step())
            onRow(TDBRow(statement));
    }
    catch (const std::exception& e)
    {
        return DesignDatabaseRefused(e);
    }
    return 0;
}

int TDimensionDB::WriteRow(std::string_view table, std::string_view keyColumn, std::int32_t id,
                           TDBRequestKind kind, const TDBValues& values)
{
    if (id == 0)
        return -1;
    if ((kind != TDBRequestKind::rkAppend && kind != TDBRequestKind::rkUpdate) || !IsDesignTable(table))
        return -2;
    try
    {
        platform::TSqlDatabase& db = Connection();
        const std::vector<std::string> columns = db.ColumnNames(table);
        if (values.size() + 1 > columns.size())
            return -2;
        if (kind == TDBRequestKind::rkAppend)
        {
            std::string names = Quote(columns[0]);
            std::string placeholders = "?1";
            for (std::size_t i = 1; i <= values.size(); ++i)
            {
                names += ", " + Quote(columns[i]);
                placeholders += ", ?" + std::to_string(i + 1);
            }
            platform::TSqlStatement insert = db.Prepare("INSERT INTO " + std::string(table) + " (" + names +
                                                        ") VALUES (" + placeholders + ")");
            insert.Bind(1, DBValue(id));
            for (std::size_t i = 0; i < values.size(); ++i)
                insert.Bind(static_cast<int>(i + 2), values[i]);
            insert.Step();
            return 0;
        }
        platform::TSqlStatement find = db.Prepare("SELECT rowid FROM " + std::string(table) +
                                                  WhereEquals(keyColumn, id) + " ORDER BY rowid LIMIT 1");
        if (!find.Step())
            return 0;
        const platform::SqlValue rowid = find.Column(0);
        std::string assignments;
        for (std::size_t i = 1; i <= values.size(); ++i)
            assignments += (i > 1 ? ", " : "") + Quote(columns[i]) + " = ?" + std::to_string(i);
        platform::TSqlStatement update = db.Prepare("UPDATE " + std::string(table) + " SET " + assignments +
                                                    " WHERE rowid = ?" + std::to_string(values.size() + 1));
        for (std::size_t i = 0; i < values.size(); ++i)
            update.Bind(static_cast<int>(i + 1), values[i]);
        update.Bind(static_cast<int>(values.size() + 1), rowid);
        update.Step();
    }
    catch (const std::exception& e)
    {
        return DesignDatabaseRefused(e);
    }
    return 0;
}

int TDimensionDB::DeleteRow(std::string_view table, std::string_view keyColumn, std::int32_t id,
                            TDBRequestKind kind)
{
    // Only the first matching row goes, as a deleter that moves to the first row and deletes it.
    return DeleteWhere(table, id, kind,
                       " WHERE rowid = (SELECT rowid FROM " + std::string(table) +
                           WhereEquals(keyColumn, id) + " ORDER BY rowid LIMIT 1)");
}

int TDimensionDB::DeleteRows(std::string_view table, std::string_view column, std::int32_t id,
                             TDBRequestKind kind)
{
    return DeleteWhere(table, id, kind, WhereEquals(column, id));
}

int TDimensionDB::DeleteWhere(std::string_view table, std::int32_t id, TDBRequestKind kind,
                              const std::string& condition)
{
    if (id == 0)
        return -1;
    if (kind != TDBRequestKind::rkDelete || !IsDesignTable(table))
        return -2;
    try
    {
        Connection().Execute("DELETE FROM " + std::string(table) + condition);
    }
    catch (const std::exception& e)
    {
        return DesignDatabaseRefused(e);
    }
    return 0;
}

int TDimensionDB::DeleteById(std::int32_t id, std::string_view tableName, TDBRequestKind kind)
{
    if (id == 0 || TrimControl(tableName).empty())
        return -1;
    return DeleteRow(tableName, "Id", id, kind);
}

int TDimensionDB::NextFreeId(std::string_view tableName, std::int32_t& id)
{
    const std::string_view table = TrimControl(tableName);
    if (!IsDesignTable(table))
        return -2;
    try
    {
        std::set<std::int32_t> used;
        std::int32_t largest = 0;
        platform::TSqlStatement statement = Connection().Prepare("SELECT * FROM " + std::string(table));
        while (statement.Step())
        {
            const std::int32_t key = TDBRow(statement).Int(0);
            used.insert(key);
            largest = std::max(largest, key);
        }
        std::int32_t free = 1;
        while (free <= largest && used.count(free) != 0)
            ++free;
        id = free;
    }
    catch (const std::exception& e)
    {
        return DesignDatabaseRefused(e);
    }
    return 0;
}

bool TDimensionDB::TableExists(std::string_view tableName)
{
    try
    {
        platform::TSqlStatement statement =
            Connection().Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1");
        statement.Bind(1, std::string(tableName));
        return statement.Step();
    }
    catch (const std::exception&)
    {
        return false;
    }
}

int TDimensionDB::InTransaction(const std::function<int()>& body)
{
    TTransaction transaction(*this);
    if (!transaction.IsOpen())
        return -2;
    int result = -2;
    try
    {
        result = body();
    }
    catch (const std::exception& e)
    {
        return DesignDatabaseRefused(e);
    }
    if (result != 0)
        return result;
    return transaction.Commit();
}

TDimensionDB::TTransaction::TTransaction(TDimensionDB& db)
    : m_db(db)
    , m_name("dimdb_" + std::to_string(++db.m_transactionCounter))
{
    try
    {
        platform::TSqlDatabase& connection = m_db.Connection();
        // The outermost scope takes the right to write at once, waiting for another writer as long as the
        // connection waits: a scope that read first would be refused at its first write, without waiting,
        // whenever another program writes.
        m_outermost = !connection.IsInTransaction();
        connection.Execute(m_outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT " + m_name);
        m_open = true;
    }
    catch (const std::exception& e)
    {
        DesignDatabaseRefused(e);
        m_open = false;
    }
}

TDimensionDB::TTransaction::~TTransaction()
{
    if (!m_open || !m_db.m_connection)
        return;
    try
    {
        if (m_outermost)
            m_db.Connection().Execute("ROLLBACK");
        else
        {
            m_db.Connection().Execute("ROLLBACK TO " + m_name);
            m_db.Connection().Execute("RELEASE " + m_name);
        }
    }
    catch (const std::exception&)
    {
        // Nothing more can be done while unwinding; the connection reports the failure on its next use.
    }
}

int TDimensionDB::TTransaction::Commit()
{
    if (!m_open)
        return -2;
    try
    {
        m_db.Connection().Execute(m_outermost ? "COMMIT" : "RELEASE " + m_name);
    }
    catch (const std::exception& e)
    {
        return DesignDatabaseRefused(e); // the destructor rolls back
    }
    m_open = false;
    return 0;
}
