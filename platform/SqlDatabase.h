#pragma once
// A thin owner of SQLCipher connections and statements: the program's password-protected databases.
// Errors throw SqlError with the engine's message; nothing here knows the program's tables.
#include "platform/StratovaError.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform
{

class SqlError : public StratovaError
{
public:
    explicit SqlError(const std::string& userText, bool damaged = false)
        : StratovaError(userText)
        , m_damaged(damaged)
    {
    }
    // The engine found no database of its own in the file: not one, one it cannot decrypt with the key,
    // or one with damaged pages.
    bool DamagedDatabase() const { return m_damaged; }

private:
    bool m_damaged;
};

// Another connection kept the database for writing longer than the busy timeout: "The database [path] is
// in use by another program: try again once it has finished with it."
class SqlBusyError : public SqlError
{
public:
    using SqlError::SqlError;
};

struct SqlNull
{
    bool operator==(const SqlNull&) const = default;
};
// One column value as the engine stores it.
using SqlValue = std::variant<SqlNull, std::int64_t, double, std::string>;

class TSqlStatement
{
public:
    TSqlStatement(sqlite3* db, std::string_view sql);
    ~TSqlStatement();
    TSqlStatement(TSqlStatement&& other) noexcept;
    TSqlStatement(const TSqlStatement&) = delete;
    TSqlStatement& operator=(const TSqlStatement&) = delete;

    // Parameters are numbered from 1.
    TSqlStatement& Bind(int index, const SqlValue& value);
    // True while a row is available; false when done.
    bool Step();
    int ColumnCount() const;
    std::string ColumnName(int column) const;
    SqlValue Column(int column) const;
    // True when the column of the current row holds bytes rather than text or a number (Column() then
    // returns the bytes as a string).
    bool ColumnIsBlob(int column) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

class TSqlDatabase
{
public:
    // Opens an existing file read-write (never creates one) and applies the key when it is not empty.
    // A wrong key shows only at the first query, so the open probes the schema before returning.
    static std::unique_ptr<TSqlDatabase> OpenExisting(const std::filesystem::path& path,
                                                      std::string_view key);
    // Creates a new encrypted file (the file must not exist yet).
    static std::unique_ptr<TSqlDatabase> Create(const std::filesystem::path& path, std::string_view key);

    // How long a connection waits for another one that writes (two windows of the program, an editor and
    // the table viewer) before SqlBusyError; for the connections opened afterwards, in the whole process.
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{5000};
    static void SetBusyTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds BusyTimeout();
    ~TSqlDatabase();
    TSqlDatabase(const TSqlDatabase&) = delete;
    TSqlDatabase& operator=(const TSqlDatabase&) = delete;

    void Execute(std::string_view sql);
    // Runs a text of several statements, as an SQL script file holds them.
    void ExecuteScript(std::string_view sql);
    TSqlStatement Prepare(std::string_view sql);
    // The column names of a table in their stored order.
    std::vector<std::string> ColumnNames(std::string_view table);
    std::int64_t Changes() const;
    // True between BEGIN and its COMMIT or ROLLBACK (or inside an outermost SAVEPOINT).
    bool IsInTransaction() const;
    sqlite3* Handle() const { return m_db; }

private:
    explicit TSqlDatabase(sqlite3* db)
        : m_db(db)
    {
    }
    static std::unique_ptr<TSqlDatabase> OpenWithFlags(const std::filesystem::path& path,
                                                       std::string_view key, int flags);
    sqlite3* m_db;
};

// A table or column name quoted for an SQL text ("a""b" for a"b).
std::string QuoteIdentifier(std::string_view name);

// The engine's own versions, for the start-up check and the status bar.
std::string SqliteVersion();
std::string CipherVersion();

} // namespace platform
