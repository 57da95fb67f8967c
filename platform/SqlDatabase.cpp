#include "platform/SqlDatabase.h"

#include <sqlite3.h>

#include <atomic>

namespace platform
{
namespace
{

std::atomic<std::int64_t> g_busyTimeoutMilliseconds{TSqlDatabase::kDefaultBusyTimeout.count()};

bool IsBusy(int resultCode)
{
    const int primary = resultCode & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The engine's failure of a call that returned the result code.
[[noreturn]] void Fail(sqlite3* db, int resultCode)
{
    if (db == nullptr)
        throw SqlError("out of memory");
    if (IsBusy(resultCode))
    {
        const char* file = sqlite3_db_filename(db, "main");
        throw SqlBusyError("The database [" + std::string(file != nullptr ? file : "") +
                           "] is in use by another program: try again once it has finished with it.");
    }
    const int primary = resultCode & 0xFF;
    throw SqlError(sqlite3_errmsg(db), primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT);
}

} // namespace

std::string QuoteIdentifier(std::string_view name)
{
    std::string quoted = "\"";
    for (char c : name)
    {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

TSqlStatement::TSqlStatement(sqlite3* db, std::string_view sql)
    : m_db(db)
{
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr);
    if (rc != SQLITE_OK)
        Fail(db, rc);
    if (m_statement == nullptr)
        throw SqlError("The SQL text is empty!");
}

TSqlStatement::~TSqlStatement()
{
    sqlite3_finalize(m_statement);
}

TSqlStatement::TSqlStatement(TSqlStatement&& other) noexcept
    : m_db(other.m_db)
    , m_statement(other.m_statement)
{
    other.m_statement = nullptr;
}

TSqlStatement& TSqlStatement::Bind(int index, const SqlValue& value)
{
    int rc = SQLITE_OK;
    if (std::holds_alternative<SqlNull>(value))
        rc = sqlite3_bind_null(m_statement, index);
    else if (const auto* i = std::get_if<std::int64_t>(&value))
        rc = sqlite3_bind_int64(m_statement, index, *i);
    else if (const auto* d = std::get_if<double>(&value))
        rc = sqlite3_bind_double(m_statement, index, *d);
    else
    {
        const std::string& text = std::get<std::string>(value);
        rc = sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()),
                               SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK)
        Fail(m_db, rc);
    return *this;
}

bool TSqlStatement::Step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    Fail(m_db, rc);
}

int TSqlStatement::ColumnCount() const
{
    return sqlite3_column_count(m_statement);
}

std::string TSqlStatement::ColumnName(int column) const
{
    const char* name = sqlite3_column_name(m_statement, column);
    return name != nullptr ? name : "";
}

SqlValue TSqlStatement::Column(int column) const
{
    switch (sqlite3_column_type(m_statement, column))
    {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(m_statement, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(m_statement, column);
        case SQLITE_NULL:
            return SqlNull{};
        default:
        {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
            return std::string(text != nullptr ? text : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)));
        }
    }
}

bool TSqlStatement::ColumnIsBlob(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_BLOB;
}

std::unique_ptr<TSqlDatabase> TSqlDatabase::OpenWithFlags(const std::filesystem::path& path,
                                                          std::string_view key, int flags)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    std::unique_ptr<TSqlDatabase> db(new TSqlDatabase(raw));
    if (rc != SQLITE_OK)
        Fail(raw, rc);
    sqlite3_busy_timeout(raw, static_cast<int>(g_busyTimeoutMilliseconds.load()));
    if (const int keyed =
            key.empty() ? SQLITE_OK : sqlite3_key(raw, key.data(), static_cast<int>(key.size()));
        keyed != SQLITE_OK)
        Fail(raw, keyed);
    // The key is checked only when the first page is read.
    db->Execute("SELECT count(*) FROM sqlite_master");
    return db;
}

std::unique_ptr<TSqlDatabase> TSqlDatabase::OpenExisting(const std::filesystem::path& path,
                                                         std::string_view key)
{
    return OpenWithFlags(path, key, SQLITE_OPEN_READWRITE);
}

std::unique_ptr<TSqlDatabase> TSqlDatabase::Create(const std::filesystem::path& path, std::string_view key)
{
    std::error_code ec;
    if (std::filesystem::exists(path, ec))
        throw SqlError("The database file already exists: " + path.string());
    return OpenWithFlags(path, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void TSqlDatabase::SetBusyTimeout(std::chrono::milliseconds timeout)
{
    g_busyTimeoutMilliseconds = timeout.count();
}

std::chrono::milliseconds TSqlDatabase::BusyTimeout()
{
    return std::chrono::milliseconds(g_busyTimeoutMilliseconds.load());
}

TSqlDatabase::~TSqlDatabase()
{
    sqlite3_close_v2(m_db);
}

void TSqlDatabase::Execute(std::string_view sql)
{
    TSqlStatement statement(m_db, sql);
    while (statement.Step())
    {
    }
}

void TSqlDatabase::ExecuteScript(std::string_view sql)
{
    const std::string text(sql);
    char* error = nullptr;
    if (const int rc = sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, &error); rc != SQLITE_OK)
    {
        const std::string message = error != nullptr ? error : sqlite3_errmsg(m_db);
        sqlite3_free(error);
        if (IsBusy(rc))
            Fail(m_db, rc);
        throw SqlError(message);
    }
}

TSqlStatement TSqlDatabase::Prepare(std::string_view sql)
{
    return TSqlStatement(m_db, sql);
}

std::vector<std::string> TSqlDatabase::ColumnNames(std::string_view table)
{
    std::vector<std::string> names;
    TSqlStatement info(m_db, "PRAGMA table_info(" + QuoteIdentifier(table) + ")");
    while (info.Step())
        names.push_back(std::get<std::string>(info.Column(1)));
    if (names.empty())
        throw SqlError("no such table: " + std::string(table));
    return names;
}

std::int64_t TSqlDatabase::Changes() const
{
    return sqlite3_changes(m_db);
}

bool TSqlDatabase::IsInTransaction() const
{
    return sqlite3_get_autocommit(m_db) == 0;
}

std::string SqliteVersion()
{
    return sqlite3_libversion();
}

std::string CipherVersion()
{
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
    {
        sqlite3_close_v2(raw);
        return {};
    }
    std::string version;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(raw, "PRAGMA cipher_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        version = text != nullptr ? text : "";
    }
    sqlite3_finalize(statement);
    sqlite3_close_v2(raw);
    return version;
}

} // namespace platform
