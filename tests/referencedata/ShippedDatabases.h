#pragma once
// The databases of the installed tree, built from the reference SQL of data/ and opened the way the program
// opens them: with the passwords it derives at run time, through TDimensionDB.
#include "foundation/untDimDB.h"
#include "platform/SqlDatabase.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace referencedata
{

// The language folders of the tree, each holding one "dimension.sqlite".
inline constexpr std::array<const char*, 2> kLanguages = {"Francais", "English"};

std::filesystem::path TreeFolder();
std::filesystem::path DataFolder();

// One design database of the tree: a language folder's, or the default-values database.
struct TShippedDatabase
{
    std::string Label; // "Francais", "English" or "default"
    std::filesystem::path File;
    std::string Password;
};

TShippedDatabase DesignDatabase(const std::string& language);
TShippedDatabase DefaultDatabase();
// Both language databases, then the default-values database.
std::vector<TShippedDatabase> AllDesignDatabases();

// The database opened through TDimensionDB, as the program opens it; throws when it does not open.
std::unique_ptr<TDimensionDB> Open(const TShippedDatabase& database);
std::unique_ptr<TDimensionDB> OpenDesignDatabase(const std::string& language);
std::unique_ptr<TDimensionDB> OpenDefaultDatabase();

// Every row of a table in key order, every column, read directly (to compare databases cell by cell).
using TRows = std::vector<std::vector<platform::SqlValue>>;
TRows ReadTable(const TShippedDatabase& database, const std::string& table);
// The column names of a table.
std::vector<std::string> TableColumns(const TShippedDatabase& database, const std::string& table);

} // namespace referencedata
