#include "ShippedDatabases.h"

#include "foundation/AboutTexts.h"

#include <stdexcept>

namespace referencedata
{

std::filesystem::path TreeFolder()
{
    return STRATOVA_TREE_DIR;
}

std::filesystem::path DataFolder()
{
    return STRATOVA_DATA_DIR;
}

TShippedDatabase DesignDatabase(const std::string& language)
{
    return {language, TreeFolder() / "database" / language / "dimension.sqlite",
            DeriveDatabasePassword(BuildPrimaryKeySource(BuiltInAboutTexts()))};
}

TShippedDatabase DefaultDatabase()
{
    return {"default", TreeFolder() / "database" / "dimbydefault.sqlite",
            DeriveDatabasePassword(BuildSecondaryKeySource(BuiltInAboutTexts()))};
}

std::vector<TShippedDatabase> AllDesignDatabases()
{
    std::vector<TShippedDatabase> all;
    for (const char* language : kLanguages)
        all.push_back(DesignDatabase(language));
    all.push_back(DefaultDatabase());
    return all;
}

std::unique_ptr<TDimensionDB> Open(const TShippedDatabase& database)
{
    auto db = std::make_unique<TDimensionDB>();
    if (!std::filesystem::exists(database.File) || db->Open(database.File, database.Password) != 0)
        throw std::runtime_error("cannot open " + database.File.string());
    return db;
}

std::unique_ptr<TDimensionDB> OpenDesignDatabase(const std::string& language)
{
    return Open(DesignDatabase(language));
}

std::unique_ptr<TDimensionDB> OpenDefaultDatabase()
{
    return Open(DefaultDatabase());
}

TRows ReadTable(const TShippedDatabase& database, const std::string& table)
{
    auto db = platform::TSqlDatabase::OpenExisting(database.File, database.Password);
    auto statement = db->Prepare("SELECT * FROM " + platform::QuoteIdentifier(table) + " ORDER BY rowid");
    TRows rows;
    while (statement.Step())
    {
        std::vector<platform::SqlValue> row;
        for (int column = 0; column < statement.ColumnCount(); ++column)
            row.push_back(statement.Column(column));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> TableColumns(const TShippedDatabase& database, const std::string& table)
{
    return platform::TSqlDatabase::OpenExisting(database.File, database.Password)->ColumnNames(table);
}

} // namespace referencedata
