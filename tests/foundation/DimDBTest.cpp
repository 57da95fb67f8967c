#include "DesignDatabaseFixture.h"

#include "foundation/DatabaseBuilder.h"
#include "platform/SqlDatabase.h"

#include <chrono>
#include <functional>

using Kind = TDBRequestKind;

TEST_F(DesignDatabaseTest, OpenReportsWrongKeysMissingFilesAndBlankPaths)
{
    Build();
    const auto file = m_db.DatabasePath();
    m_db.Close();
    m_messages.Clear();

    TDimensionDB db;
    EXPECT_EQ(db.Open(file, "wrong password"), -1);
    ASSERT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_EQ(m_messages.Messages()[0].text.rfind("Error opening of the database!\r", 0), 0u);
    EXPECT_FALSE(db.Connected());

    m_messages.Clear();
    const auto missing = m_folder / "missing.sqlite";
    EXPECT_EQ(db.Open(missing, kKey), -1);
    EXPECT_FALSE(std::filesystem::exists(missing)) << "opening never creates a database";
    EXPECT_EQ(m_messages.Messages().size(), 1u);

    m_messages.Clear();
    EXPECT_EQ(db.Open("   ", kKey), -2);
    EXPECT_TRUE(m_messages.Messages().empty());

    EXPECT_EQ(db.Open("  " + file.string() + " ", "  " + std::string(kKey) + "  "), 0)
        << "path and key trimmed";
    EXPECT_TRUE(db.Connected());
    EXPECT_EQ(db.DatabasePath(), file);
}

TEST_F(DesignDatabaseTest, BuiltFilesAreEncrypted)
{
    Build("INSERT INTO Villes VALUES (1, 'Plaine Nord', 120.5, 0, 10);");
    EXPECT_THROW(platform::TSqlDatabase::OpenExisting(m_db.DatabasePath(), ""), platform::SqlError);
    EXPECT_THROW(BuildDatabase(m_db.DatabasePath(), kKey, {}), platform::StratovaError)
        << "never overwritten";
    std::vector<TVille> towns;
    EXPECT_EQ(m_db.LoadVilles(0, Kind::rkAll, towns), 0) << "the existing file is intact";
    EXPECT_EQ(towns.size(), 1u);
}

TEST_F(DesignDatabaseTest, AFailedBuildLeavesNoFile)
{
    const auto file = m_folder / "broken.sqlite";
    EXPECT_THROW(
        BuildDatabase(file, kKey,
                      {"CREATE TABLE A (Id INTEGER PRIMARY KEY);", "INSERT INTO Nowhere VALUES (1);"}),
        platform::StratovaError);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DesignDatabaseTest, NextFreeIdIsTheFirstGapFromOne)
{
    struct Case
    {
        const char* keys;
        std::int32_t expected;
    };
    const Case cases[] = {{"1,2,4", 3}, {"1,2,3", 4}, {"", 1}, {"5,7", 1}, {"0,-3", 1}};
    Build();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.keys);
        Sql("DELETE FROM Villes;");
        std::string keys = c.keys;
        for (std::size_t start = 0; !keys.empty() && start <= keys.size();)
        {
            const std::size_t comma = keys.find(',', start);
            const std::string key =
                keys.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            Sql("INSERT INTO Villes VALUES (" + key + ", 'T', 0, 0, 0);");
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        std::int32_t id = -99;
        EXPECT_EQ(m_db.NextFreeId(" Villes ", id), 0);
        EXPECT_EQ(id, c.expected);
    }
    std::int32_t id = -99;
    EXPECT_EQ(m_db.NextFreeId("Villes; DROP TABLE Villes", id), -2) << "only known tables";
    EXPECT_EQ(id, -99);
}

TEST_F(DesignDatabaseTest, TableExistsOnlyForTablesOfThatExactName)
{
    Build("CREATE VIEW TownNames AS SELECT Nom FROM Villes;");
    EXPECT_TRUE(m_db.TableExists("Villes"));
    EXPECT_FALSE(m_db.TableExists("villes"));
    EXPECT_FALSE(m_db.TableExists("TownNames"));
    EXPECT_FALSE(m_db.TableExists("CorrectedTrucksDailyNumberParams' OR '1'='1"));
    TDimensionDB closed;
    EXPECT_FALSE(closed.TableExists("Villes"));
}

TEST_F(DesignDatabaseTest, DeleteByIdRemovesTheFirstMatchingRowOnly)
{
    Build(
        "INSERT INTO Parametres VALUES (1, 'a', 1, 0, 0); INSERT INTO Parametres VALUES (2, 'b', 2, 0, 0);");
    EXPECT_EQ(m_db.DeleteById(0, "Parametres", Kind::rkDelete), -1);
    EXPECT_EQ(m_db.DeleteById(1, "", Kind::rkDelete), -1);
    EXPECT_EQ(m_db.DeleteById(1, "Parametres", Kind::rkUpdate), -2);
    EXPECT_EQ(m_db.DeleteById(1, "NoSuchTable", Kind::rkDelete), -2);
    EXPECT_EQ(m_db.DeleteById(9, "Parametres", Kind::rkDelete), 0) << "no row is not a failure";
    EXPECT_EQ(m_db.DeleteById(1, "Parametres", Kind::rkDelete), 0);
    EXPECT_EQ(Count("Parametres"), 1);
}

TEST_F(DesignDatabaseTest, ATransactionUndoesEverythingUnlessCommitted)
{
    Build("INSERT INTO Villes VALUES (1, 'Plaine Nord', 120.5, 0, 10);");
    {
        TDimensionDB::TTransaction transaction(m_db);
        EXPECT_EQ(m_db.SaveVilles(2, Kind::rkAppend, {0, "Vallée Sud", 10.0, false, 10}), 0);
        EXPECT_EQ(m_db.DeleteVilles(1, Kind::rkDelete), 0);
    }
    EXPECT_EQ(Count("Villes"), 1);
    {
        TDimensionDB::TTransaction outer(m_db);
        EXPECT_EQ(m_db.SaveVilles(2, Kind::rkAppend, {0, "Vallée Sud", 10.0, false, 10}), 0);
        {
            TDimensionDB::TTransaction inner(m_db);
            EXPECT_EQ(m_db.DeleteVilles(1, Kind::rkDelete), 0);
        }
        EXPECT_EQ(outer.Commit(), 0);
    }
    std::vector<TVille> towns;
    ASSERT_EQ(m_db.LoadVilles(0, Kind::rkAll, towns), 0);
    ASSERT_EQ(towns.size(), 2u) << "the inner scope's delete was undone, the outer append kept";
    EXPECT_EQ(towns[1].Nom, "Vallée Sud");
}

TEST_F(DesignDatabaseTest, OperationsOnAClosedDatabaseFail)
{
    TDimensionDB db;
    std::vector<TVille> towns;
    EXPECT_EQ(db.LoadVilles(0, Kind::rkAll, towns), -2);
    EXPECT_EQ(db.SaveVilles(1, Kind::rkAppend, {}), -2);
    std::int32_t id = 0;
    EXPECT_EQ(db.NextFreeId("Villes", id), -2);
}

TEST_F(DesignDatabaseTest, AWriterRefusedBecauseAnotherKeepsTheDatabaseIsToldItIsInUse)
{
    Build("INSERT INTO Villes VALUES (1, 'Plaine Nord', 120.5, 0, 10);");
    platform::TSqlDatabase::SetBusyTimeout(std::chrono::milliseconds(100));
    TDimensionDB second;
    const int opened = second.Open(m_db.DatabasePath(), kKey);
    platform::TSqlDatabase::SetBusyTimeout(platform::TSqlDatabase::kDefaultBusyTimeout);
    ASSERT_EQ(opened, 0);
    const std::string inUse = "The database [" + m_db.DatabasePath().string() +
                              "] is in use by another program: try again once it has finished with it.";
    const TVille town{0, "Vallée Sud", 10.0, false, 10};
    {
        TDimensionDB::TTransaction first(m_db);
        ASSERT_EQ(m_db.SaveVilles(2, Kind::rkAppend, town), 0);

        struct Case
        {
            const char* write;
            std::function<int()> run;
        };
        const Case cases[] = {
            {"one row", [&] { return second.SaveVilles(3, Kind::rkAppend, town); }},
            {"a delete", [&] { return second.DeleteVilles(1, Kind::rkDelete); }},
            {"several rows together",
             [&]
             {
                 TDimensionDB::TTransaction together(second);
                 return together.IsOpen() ? second.SaveVilles(3, Kind::rkAppend, town) : -2;
             }},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.write);
            m_messages.Clear();
            EXPECT_EQ(c.run(), -2);
            EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{inUse});
        }
        std::vector<TVille> towns;
        EXPECT_EQ(second.LoadVilles(0, Kind::rkAll, towns), 0) << "reading goes on";
        EXPECT_EQ(first.Commit(), 0);
    }
    m_messages.Clear();
    EXPECT_EQ(second.SaveVilles(3, Kind::rkAppend, town), 0) << "once the other writer has finished";
    EXPECT_TRUE(m_messages.Messages().empty());
    EXPECT_EQ(Count("Villes"), 3);
}
