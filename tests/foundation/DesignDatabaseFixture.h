#pragma once
// A design database built in a temporary folder from the shipped schema, the same way the installed
// databases are built, plus any rows a test adds as SQL; opened through TDimensionDB.
#include "foundation/untDimDB.h"
#include "platform/SqlDatabase.h"
#include "platform/UserMessages.h"

#include "tests/support/TempFolder.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class DesignDatabaseTest : public ::testing::Test
{
protected:
    static constexpr const char* kKey = "0123456789abcdef0123";

    // Builds "dimension.sqlite" with the schema and the given rows, and opens it.
    void Build(const std::string& rowsSql = "");
    // Builds the default-values database "dimbydefault.sqlite" the same way, and opens it in m_default.
    void BuildDefaults(const std::string& rowsSql);
    // Runs SQL directly on the open database, bypassing the layer (to plant rows or read them back).
    void Sql(const std::string& sql);
    // Recreates a table without its NOT NULL constraints (keeping its rows), so that a test can plant the
    // Null values that a database edited by other programs may hold.
    void AllowNulls(const std::string& table);
    // The number of rows of a table, read directly.
    int Count(const std::string& table);
    // A row as stored (found by its rowid), read past the layer; empty when there is none.
    std::vector<platform::SqlValue> RawRow(const std::string& table, std::int32_t id);

    testsupport::TempFolder m_folder;
    platform::TRecordingMessages m_messages;
    platform::ScopedUserMessages m_installed{m_messages};
    TDimensionDB m_db;
    TDimensionDB m_default;

private:
    void BuildInto(TDimensionDB& db, const std::string& fileName, const std::string& rowsSql);
};

std::filesystem::path DataFolder();
