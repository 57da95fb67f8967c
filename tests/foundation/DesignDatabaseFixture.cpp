#include "DesignDatabaseFixture.h"

#include "foundation/DatabaseBuilder.h"
#include "platform/FileIO.h"
#include "platform/SqlDatabase.h"

std::filesystem::path DataFolder()
{
    return STRATOVA_DATA_DIR;
}

void DesignDatabaseTest::Build(const std::string& rowsSql)
{
    BuildInto(m_db, "dimension.sqlite", rowsSql);
}

void DesignDatabaseTest::BuildDefaults(const std::string& rowsSql)
{
    BuildInto(m_default, "dimbydefault.sqlite", rowsSql);
}

void DesignDatabaseTest::BuildInto(TDimensionDB& db, const std::string& fileName, const std::string& rowsSql)
{
    const auto file = m_folder / fileName;
    std::vector<std::string> scripts;
    for (const auto& schema : DesignSchemaFiles(DataFolder() / "database" / "schema"))
        scripts.push_back(platform::ReadFileBytes(schema));
    scripts.push_back(rowsSql);
    BuildDatabase(file, kKey, scripts);
    ASSERT_EQ(db.Open(file, kKey), 0);
}

void DesignDatabaseTest::Sql(const std::string& sql)
{
    platform::TSqlDatabase::OpenExisting(m_db.DatabasePath(), kKey)->ExecuteScript(sql);
}

int DesignDatabaseTest::Count(const std::string& table)
{
    auto db = platform::TSqlDatabase::OpenExisting(m_db.DatabasePath(), kKey);
    auto statement = db->Prepare("SELECT count(*) FROM " + table);
    statement.Step();
    return static_cast<int>(std::get<std::int64_t>(statement.Column(0)));
}

std::vector<platform::SqlValue> DesignDatabaseTest::RawRow(const std::string& table, std::int32_t id)
{
    auto db = platform::TSqlDatabase::OpenExisting(m_db.DatabasePath(), kKey);
    auto statement = db->Prepare("SELECT * FROM " + table + " WHERE rowid = " + std::to_string(id));
    std::vector<platform::SqlValue> columns;
    if (statement.Step())
        for (int c = 0; c < statement.ColumnCount(); ++c)
            columns.push_back(statement.Column(c));
    return columns;
}

void DesignDatabaseTest::AllowNulls(const std::string& table)
{
    auto db = platform::TSqlDatabase::OpenExisting(m_db.DatabasePath(), kKey);
    std::string create;
    {
        auto statement = db->Prepare("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1");
        statement.Bind(1, table);
        ASSERT_TRUE(statement.Step()) << table;
        create = std::get<std::string>(statement.Column(0));
    }
    for (std::size_t at = create.find("NOT NULL"); at != std::string::npos; at = create.find("NOT NULL"))
        create.erase(at, 8);
    db->ExecuteScript("ALTER TABLE " + table + " RENAME TO Relaxed_; " + create + "; INSERT INTO " + table +
                      " SELECT * FROM Relaxed_; DROP TABLE Relaxed_;");
}
