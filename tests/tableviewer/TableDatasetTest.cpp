// The table dataset on its own: rows read in batches without gaps or repeats, changes written only when
// posted and found again by key, refusals that keep the row in edit, and read-only views.
#include "tableviewer/TableDataset.h"

#include "tests/tableviewer/ViewerFixture.h"

#include <gtest/gtest.h>

using namespace viewertest;
using platform::SqlNull;
using platform::SqlValue;
using State = TTableDataset::TState;

namespace
{

class TabliskDataset : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_file = BuildDesignDatabase(m_folder, kKey);
        m_db = Reopen(m_file, kKey);
        m_table.SetConnection(m_db.get());
    }

    void Open(const std::string& name)
    {
        m_table.SetTableName(name);
        m_table.Open();
    }

    std::string Stored(const std::string& sql) { return QueryText(*Reopen(m_file, kKey), sql); }

    // The first column of every row held, as texts.
    std::vector<std::string> FirstColumn() const
    {
        std::vector<std::string> texts;
        for (int r = 0; r < m_table.RowCount(); ++r)
            texts.push_back(DisplayText(m_table.Value(r, 0)));
        return texts;
    }

    testsupport::TempFolder m_folder;
    std::filesystem::path m_file;
    std::unique_ptr<platform::TSqlDatabase> m_db;
    TTableDataset m_table;
};

std::string Numbers(int first, int last)
{
    std::string sql;
    for (int n = first; n <= last; ++n)
        sql += "INSERT INTO Grand VALUES (" + std::to_string(n) + ", 'ligne " + std::to_string(n) + "');\n";
    return sql;
}

} // namespace

TEST_F(TabliskDataset, ReadsALargeTableInBatchesWithEveryRowOnce)
{
    m_db->ExecuteScript("CREATE TABLE Grand (Id INTEGER PRIMARY KEY, Nom TEXT); BEGIN;" + Numbers(1, 1000) +
                        "COMMIT;");
    Open("Grand");
    EXPECT_EQ(m_table.RowCount(), TTableDataset::kFetchBatch);
    EXPECT_FALSE(m_table.AllFetched());

    // A row inserted among the rows read, and a row read whose key now lies past them, are not read twice.
    m_table.SetCurrentRow(10);
    m_table.Insert();
    m_table.SetField(1, std::string("nouvelle"));
    m_table.Post();
    m_table.SetCurrentRow(0);
    m_table.SetField(0, std::int64_t{5000});
    m_table.Post();
    m_table.FetchAll();

    std::vector<std::string> ids = FirstColumn();
    EXPECT_EQ(ids.size(), 1001u);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "a row shows twice";
    EXPECT_EQ(ids.front(), "10");
    EXPECT_EQ(DisplayText(m_table.Value(0, 0)), "5000");
    EXPECT_EQ(DisplayText(m_table.Value(10, 0)), "1001");
    EXPECT_EQ(DisplayText(m_table.Value(10, 1)), "nouvelle");
    EXPECT_EQ(Stored("SELECT count(*) FROM Grand"), "1001");
}

TEST_F(TabliskDataset, WritesOnlyOnPostKeepingTheTypeOfEachColumn)
{
    Open("Notes");
    m_table.SetCurrentRow(1);
    m_table.SetField(2, ValueFromText("2,5", TAffinity::Real, SqlNull{}, "Valeur"));
    m_table.SetField(3, ValueFromText("42", TAffinity::Integer, SqlNull{}, "Compte"));
    m_table.SetField(1, std::string("l'autre \"deux\""));
    EXPECT_EQ(m_table.State(), State::Edit);
    EXPECT_EQ(Stored("SELECT Valeur FROM Notes WHERE Id = 2"), "0.1") << "written before Post";

    m_table.Post();
    EXPECT_EQ(m_table.State(), State::Browse);
    EXPECT_EQ(Stored("SELECT typeof(Valeur) || ' ' || Valeur FROM Notes WHERE Id = 2"), "real 2.5");
    EXPECT_EQ(Stored("SELECT typeof(Compte) || ' ' || Compte FROM Notes WHERE Id = 2"), "integer 42");
    EXPECT_EQ(Stored("SELECT Texte FROM Notes WHERE Id = 2"), "l'autre \"deux\"");
    EXPECT_EQ(Stored("SELECT Texte FROM Notes WHERE Id = 1"), "un") << "another row was changed";

    // Cancel forgets the pending values.
    m_table.SetField(1, std::string("oublié"));
    m_table.Cancel();
    EXPECT_EQ(DisplayText(m_table.Value(1, 1)), "l'autre \"deux\"");
    EXPECT_EQ(Stored("SELECT Texte FROM Notes WHERE Id = 2"), "l'autre \"deux\"");
}

TEST_F(TabliskDataset, ARefusedWriteKeepsTheRowInEditWithTheEnginesMessage)
{
    Open("Notes");
    m_table.SetField(1, SqlNull{});
    try
    {
        m_table.Post();
        FAIL() << "a null text was written";
    }
    catch (const platform::StratovaError& e)
    {
        EXPECT_EQ(std::string(e.what()), "NOT NULL constraint failed: Notes.Texte");
    }
    EXPECT_EQ(m_table.State(), State::Edit);
    // Moving to another row posts first, so the refusal keeps the row current.
    EXPECT_THROW(m_table.SetCurrentRow(2), platform::StratovaError);
    EXPECT_EQ(m_table.CurrentRow(), 0);
    m_table.SetField(1, std::string("corrigé"));
    m_table.SetCurrentRow(2);
    EXPECT_EQ(Stored("SELECT Texte FROM Notes WHERE Id = 1"), "corrigé");

    // A new row missing its text stays in insert state too.
    m_table.Insert();
    m_table.SetField(2, 3.25);
    EXPECT_THROW(m_table.Post(), platform::StratovaError);
    EXPECT_EQ(m_table.State(), State::Insert);
    m_table.SetField(1, std::string("quatre"));
    m_table.Post();
    EXPECT_EQ(Stored("SELECT Texte || ' ' || Valeur FROM Notes WHERE Id = 4"), "quatre 3.25");
}

TEST_F(TabliskDataset, InsertsDeletesAndDropsAnUntouchedNewRow)
{
    Open("Notes");
    m_table.SetCurrentRow(1);
    m_table.Insert();
    EXPECT_EQ(m_table.RowCount(), 4);
    EXPECT_EQ(m_table.CurrentRow(), 1);
    m_table.SetCurrentRow(3); // leaving the new row unchanged drops it
    EXPECT_EQ(m_table.RowCount(), 3);
    EXPECT_EQ(m_table.CurrentRow(), 2);
    EXPECT_EQ(Stored("SELECT count(*) FROM Notes"), "3");

    m_table.SetCurrentRow(0);
    m_table.Delete();
    EXPECT_EQ(FirstColumn(), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(Stored("SELECT group_concat(Id) FROM Notes"), "2,3");
}

TEST_F(TabliskDataset, FindsRowsOfATableWithoutRowidByTheirPrimaryKey)
{
    Open("Couples");
    EXPECT_FALSE(m_table.ReadOnly());
    EXPECT_EQ(FirstColumn(), (std::vector<std::string>{"A", "A", "B"}));
    m_table.SetCurrentRow(1);
    m_table.SetField(2, std::string("deuxième"));
    m_table.SetField(1, std::int64_t{7});
    m_table.Post();
    EXPECT_EQ(Stored("SELECT Libelle FROM Couples WHERE Code = 'A' AND Rang = 7"), "deuxième");
    EXPECT_EQ(Stored("SELECT Libelle FROM Couples WHERE Code = 'A' AND Rang = 1"), "premier");
    m_table.SetField(2, std::string("encore"));
    m_table.Post();
    EXPECT_EQ(Stored("SELECT Libelle FROM Couples WHERE Code = 'A' AND Rang = 7"), "encore");
}

TEST_F(TabliskDataset, ViewsAreShownReadOnly)
{
    Open("NomsParametres");
    EXPECT_TRUE(m_table.ReadOnly());
    EXPECT_GT(m_table.RowCount(), 0);
    for (const auto& change :
         std::vector<std::function<void()>>{[&] { m_table.Edit(); }, [&] { m_table.Insert(); },
                                            [&] { m_table.Delete(); },
                                            [&] { m_table.SetField(1, std::string("x")); }})
        EXPECT_THROW(change(), platform::StratovaError);
    EXPECT_EQ(m_table.State(), State::Browse);
}

TEST_F(TabliskDataset, ClosingRunsItsQuestionFirstAndForgetsWhatItLeavesPending)
{
    Open("Notes");
    m_table.SetField(1, std::string("perdu"));
    m_table.BeforeClose = [] { throw TAbort(); };
    EXPECT_THROW(m_table.Close(), TAbort);
    EXPECT_EQ(m_table.State(), State::Edit);
    EXPECT_EQ(DisplayText(m_table.Value(0, 1)), "perdu");
    m_table.BeforeClose = nullptr;
    m_table.Close();
    EXPECT_FALSE(m_table.Active());
    EXPECT_EQ(Stored("SELECT Texte FROM Notes WHERE Id = 1"), "un");
}

TEST_F(TabliskDataset, LastHoldsTheTableEndAloneAndReadsEarlierRowsOnDemand)
{
    // 1000 rows keyed by rowid, by a two-column key without rowid, and through a view (no key: by position).
    std::string sql =
        "CREATE TABLE Grand (Id INTEGER PRIMARY KEY, Nom TEXT);"
        "CREATE TABLE Paires (Groupe INTEGER, Rang INTEGER, Nom TEXT, PRIMARY KEY (Groupe, Rang))"
        " WITHOUT ROWID;"
        "CREATE VIEW VueGrand AS SELECT Id, Nom FROM Grand ORDER BY Id;"
        "BEGIN;" +
        Numbers(1, 1000) + "INSERT INTO Paires SELECT Id / 10, Id % 10, Nom FROM Grand; COMMIT;";
    m_db->ExecuteScript(sql);
    constexpr int kBatch = TTableDataset::kFetchBatch;
    for (const char* table : {"Grand", "Paires", "VueGrand"})
    {
        SCOPED_TRACE(table);
        const int name = std::string(table) == "Paires" ? 2 : 1;
        const auto nameAt = [&](int row) { return DisplayText(m_table.Value(row, name)); };
        Open(table);
        m_table.Last();
        ASSERT_EQ(m_table.RowCount(), kBatch) << "Last read more than the rows it shows";
        EXPECT_EQ(nameAt(0), "ligne " + std::to_string(1001 - kBatch));
        EXPECT_EQ(nameAt(kBatch - 1), "ligne 1000");
        EXPECT_EQ(m_table.CurrentRow(), kBatch - 1);
        EXPECT_TRUE(m_table.Eof());
        EXPECT_FALSE(m_table.Bof());

        // Refresh reads the same run again; Prior at its first row reads the rows before it.
        m_table.Refresh();
        EXPECT_EQ(m_table.RowCount(), kBatch);
        EXPECT_EQ(nameAt(0), "ligne " + std::to_string(1001 - kBatch));
        m_table.SetCurrentRow(0);
        m_table.Prior();
        EXPECT_EQ(m_table.RowCount(), 2 * kBatch);
        EXPECT_EQ(nameAt(m_table.CurrentRow()), "ligne " + std::to_string(1000 - kBatch));
        EXPECT_EQ(nameAt(0), "ligne " + std::to_string(1001 - 2 * kBatch));

        // Reading on to the table's start reaches its first row once, then First is the first row held.
        while (m_table.FetchBefore() > 0)
        {
        }
        EXPECT_EQ(m_table.RowCount(), 1000);
        EXPECT_EQ(nameAt(0), "ligne 1");
        m_table.Last();
        m_table.First();
        EXPECT_TRUE(m_table.Bof());
        EXPECT_EQ(nameAt(m_table.CurrentRow()), "ligne 1");
        m_table.Close();
    }
}

TEST_F(TabliskDataset, ARowWrittenAfterLastIsNotReadTwiceBeforeTheRun)
{
    m_db->ExecuteScript("CREATE TABLE Grand (Id INTEGER PRIMARY KEY, Nom TEXT); BEGIN;" + Numbers(1, 1000) +
                        "COMMIT;");
    Open("Grand");
    m_table.Last();
    // Given a key among the rows not read yet, the row stays where it is shown.
    m_table.SetCurrentRow(5);
    m_table.SetField(0, std::int64_t{-3});
    m_table.Post();
    m_table.Insert();
    m_table.SetField(0, std::int64_t{0});
    m_table.SetField(1, std::string("nouvelle"));
    m_table.Post();
    while (m_table.FetchBefore() > 0)
    {
    }
    std::vector<std::string> ids = FirstColumn();
    EXPECT_EQ(ids.size(), 1001u);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "a row shows twice";
    EXPECT_EQ(Stored("SELECT count(*) FROM Grand"), "1001");
}
