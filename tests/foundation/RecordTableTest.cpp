// A reference-data editor's records: every change is saved as one change of the design database or not at
// all, keeping the edits for the next try; a record goes with its children or stays whole; the record rule
// decides what may be changed and deleted; a cell left as shown keeps its value to the bit.
#include "DesignDatabaseFixture.h"

#include "foundation/DimDBRecordFamily.h"

#include <cstring>

namespace
{

TNumberRule Decimals(int digits)
{
    TNumberRule rule;
    rule.Digits = digits;
    rule.Bounds = {TNumberBounds::Positive()};
    return rule;
}

std::vector<TRecordColumn<TSol>> SoilColumns()
{
    return {TRecordColumn<TSol>::Text(&TSol::Nom).Required(),
            TRecordColumn<TSol>::Number(&TSol::Modulus, Decimals(1)),
            TRecordColumn<TSol>::Number(&TSol::PoissonCoefficient, Decimals(2)),
            TRecordColumn<TSol>::Shown([](const TSol& s) { return s.Locked ? "*" : ""; })};
}

constexpr const char* kTwoSoils = "INSERT INTO Sol VALUES (1, 'Limon', 50, 0.35, 0.05, 0, 0);"
                                  "INSERT INTO Sol VALUES (2, 'Argile', 30, 0.4, 0.03, 0, 1);";

} // namespace

class RecordTable : public DesignDatabaseTest
{
protected:
    double Stored(const std::string& sql)
    {
        auto db = platform::TSqlDatabase::OpenExisting(m_db.DatabasePath(), kKey);
        auto statement = db->Prepare(sql);
        EXPECT_TRUE(statement.Step()) << sql;
        const platform::SqlValue value = statement.Column(0);
        if (const auto* i = std::get_if<std::int64_t>(&value))
            return static_cast<double>(*i);
        return std::get<double>(value);
    }

    TDimDBFamily<TSol> m_soils{
        m_db, "Sol", &TSol::Id, &TDimensionDB::LoadSol, &TDimensionDB::SaveSol, {&TDimensionDB::DeleteSol}};
    TNumberWords m_words;
};

TEST_F(RecordTable, AFailedSaveWritesNothingAndKeepsEveryEditForTheNextTry)
{
    Build(kTwoSoils);
    TRecordTable<TSol> table(m_soils, SoilColumns(), false);
    ASSERT_TRUE(table.Load().Done());
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.Shown(0, 1, ','), "50,0");

    ASSERT_TRUE(table.Edit(0, 1, "55,5", "Module", m_words, ',').Taken);
    table.Add({0, "Sable", 80, 0.3, 0.06, false, 0});
    // The update of the first row runs before the append that the database refuses.
    Sql("CREATE TRIGGER RefuseNewSoils BEFORE INSERT ON Sol BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const TTableOutcome failed = table.Save();
    EXPECT_EQ(failed.Verdict, TTableOutcome::TVerdict::WriteFailed);
    EXPECT_EQ(failed.Row, 2);
    EXPECT_EQ(Count("Sol"), 2);
    EXPECT_EQ(Stored("SELECT Modulus FROM Sol WHERE Id = 1"), 50.0);
    EXPECT_EQ(table.Shown(0, 1, ','), "55,5");
    EXPECT_TRUE(table.Pending(0));
    EXPECT_TRUE(table.Pending(2));
    EXPECT_EQ(table.At(2).Id, 0) << "the Id of an undone append is not kept";

    Sql("DROP TRIGGER RefuseNewSoils;");
    ASSERT_TRUE(table.Save().Done());
    EXPECT_FALSE(table.HasPending());
    EXPECT_EQ(Count("Sol"), 3);
    EXPECT_EQ(Stored("SELECT Modulus FROM Sol WHERE Id = 1"), 55.5);
    EXPECT_EQ(table.At(2).Id, 3);
    EXPECT_EQ(Stored("SELECT Modulus FROM Sol WHERE Id = 3"), 80.0);
}

TEST_F(RecordTable, CellsLeftAsShownKeepTheirValuesToTheBitAndRefusalsChangeNothing)
{
    Build("INSERT INTO Sol VALUES (1, 'Limon', 1234.56789012345, 0.3333333333333333, 0.05, 0, 0);");
    TRecordTable<TSol> table(m_soils, SoilColumns(), false);
    ASSERT_TRUE(table.Load().Done());
    EXPECT_TRUE(table.Edit(0, 1, table.Shown(0, 1, '.'), "Module", m_words, '.').Taken);
    EXPECT_FALSE(table.Pending(0)) << "a cell whose editor closed unchanged is no change";

    const struct
    {
        const char* text;
        const char* refusal;
    } refused[] = {
        {"abc", "Module\nErreur du format de donnée! Ce champ doit être un réel."},
        {"0", "Module doit être supérieure à 0,0 !"},
        {"", "Module\nCe champ est vide! Veuillez introduire une valeur!"},
    };
    for (const auto& r : refused)
    {
        SCOPED_TRACE(r.text);
        const TCellEdit edit = table.Edit(0, 1, r.text, "Module", m_words, ',');
        EXPECT_FALSE(edit.Taken);
        EXPECT_EQ(edit.Refusal, r.refusal);
        EXPECT_FALSE(table.Pending(0));
    }
    EXPECT_FALSE(table.Edit(0, 3, "x", "Verrou", m_words, ',').Taken) << "a computed column is read-only";

    ASSERT_TRUE(table.Edit(0, 0, "Limon gras", "Nom", m_words, '.').Taken);
    ASSERT_TRUE(table.Save().Done());
    const double modulus = Stored("SELECT Modulus FROM Sol WHERE Id = 1");
    const double poisson = Stored("SELECT PoissonCoefficient FROM Sol WHERE Id = 1");
    const double expectedModulus = 1234.56789012345;
    const double expectedPoisson = 0.3333333333333333;
    EXPECT_EQ(std::memcmp(&modulus, &expectedModulus, sizeof(double)), 0);
    EXPECT_EQ(std::memcmp(&poisson, &expectedPoisson, sizeof(double)), 0);
}

TEST_F(RecordTable, AnEmptyRequiredCellStopsTheSaveBeforeAnythingIsWritten)
{
    Build(kTwoSoils);
    TRecordTable<TSol> table(m_soils, SoilColumns(), false);
    ASSERT_TRUE(table.Load().Done());
    ASSERT_TRUE(table.Edit(0, 1, "60", "Module", m_words, '.').Taken);
    table.Add({0, "  ", 80, 0.3, 0.06, false, 0});
    const TTableOutcome outcome = table.Save();
    EXPECT_EQ(outcome.Verdict, TTableOutcome::TVerdict::MissingData);
    EXPECT_EQ(outcome.Row, 2);
    EXPECT_EQ(outcome.Column, 0);
    EXPECT_EQ(Stored("SELECT Modulus FROM Sol WHERE Id = 1"), 50.0);
    EXPECT_EQ(Count("Sol"), 2);
}

TEST_F(RecordTable, ARecordGoesWithItsChildrenOrStaysWhole)
{
    const std::string twelve = "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12";
    Build("INSERT INTO Villes VALUES (4, 'Montbrac', 120, 0, 0);"
          "INSERT INTO HistoTemperatures VALUES (4, " +
          twelve +
          ");"
          "INSERT INTO RayonnementMensuel VALUES (4, " +
          twelve + ");");
    TDimDBFamily<TVille> towns(m_db, "Villes", &TVille::VilleId, &TDimensionDB::LoadVilles,
                               &TDimensionDB::SaveVilles,
                               {&TDimensionDB::DeleteHistoTemperatures,
                                &TDimensionDB::DeleteRayonnementMensuel, &TDimensionDB::DeleteVilles});
    TRecordTable<TVille> table(towns, {TRecordColumn<TVille>::Text(&TVille::Nom)}, false);
    ASSERT_TRUE(table.Load().Done());

    // The temperatures go first; the radiation the database refuses to delete brings them back.
    Sql("CREATE TRIGGER KeepRadiation BEFORE DELETE ON RayonnementMensuel BEGIN SELECT RAISE(ABORT, 'kept'); "
        "END;");
    const TTableOutcome failed = table.Delete(0);
    EXPECT_EQ(failed.Verdict, TTableOutcome::TVerdict::DeleteFailed);
    EXPECT_EQ(table.RowCount(), 1);
    EXPECT_EQ(Count("Villes"), 1);
    EXPECT_EQ(Count("HistoTemperatures"), 1);
    EXPECT_EQ(Count("RayonnementMensuel"), 1);

    Sql("DROP TRIGGER KeepRadiation;");
    ASSERT_TRUE(table.Delete(0).Done());
    EXPECT_EQ(table.RowCount(), 0);
    EXPECT_EQ(Count("Villes"), 0);
    EXPECT_EQ(Count("HistoTemperatures"), 0);
    EXPECT_EQ(Count("RayonnementMensuel"), 0);
}

TEST_F(RecordTable, TheRecordRuleDecidesWhatMayBeChangedAndDeleted)
{
    const struct
    {
        bool locked;
        int state;
        bool administrator;
        bool change;
        bool remove;
    } cases[] = {
        {true, 0, true, false, false},    {true, 11, true, false, false}, {false, 10, true, true, false},
        {false, 11, false, false, false}, {false, 9, false, true, true},  {false, 0, true, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.locked) + " " + std::to_string(c.state) + " " +
                     std::to_string(c.administrator));
        const TRecordRights rights = RecordRights(c.locked, c.state, c.administrator);
        EXPECT_EQ(rights.Change, c.change);
        EXPECT_EQ(rights.Delete, c.remove);

        Build("INSERT INTO Sol VALUES (1, 'Limon', 50, 0.35, 0.05, " + std::to_string(c.locked) + ", " +
              std::to_string(c.state) + ");");
        TRecordTable<TSol> table(m_soils, SoilColumns(), c.administrator);
        ASSERT_TRUE(table.Load().Done());
        EXPECT_EQ(table.Editable(0, 1), c.change);
        EXPECT_EQ(table.Edit(0, 1, "70", "Module", m_words, '.').Taken, c.change);
        EXPECT_EQ(table.Delete(0).Verdict,
                  c.remove ? TTableOutcome::TVerdict::Done : TTableOutcome::TVerdict::NotAllowed);
        EXPECT_EQ(Count("Sol"), c.remove ? 0 : 1);
        m_db.Close();
        std::filesystem::remove(m_folder / "dimension.sqlite");
    }
}

TEST_F(RecordTable, AFailedReadIsReported)
{
    Build(kTwoSoils);
    TRecordTable<TSol> table(m_soils, SoilColumns(), false);
    m_db.Close();
    EXPECT_EQ(table.Load().Verdict, TTableOutcome::TVerdict::ReadFailed);
    EXPECT_EQ(table.RowCount(), 0);
}
