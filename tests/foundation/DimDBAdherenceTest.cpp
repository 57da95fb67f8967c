#include "DesignDatabaseFixture.h"

#include "platform/SqlDatabase.h"

using Kind = TDBRequestKind;

namespace
{

// Entries as the editor passes them: codes 10 to 40 and a coefficient per period.
TACoucheADH Entries(double c1, double c2, double c3, double c4)
{
    TACoucheADH entries{};
    const double coefficients[] = {c1, c2, c3, c4};
    for (std::size_t period = 1; period <= 4; ++period)
        entries[period] = {0.0, 10.0 * static_cast<double>(period), coefficients[period - 1]};
    return entries;
}

struct TStoredCouche
{
    std::int64_t id;
    std::int64_t code;
    double coefficient;
    std::int64_t typeAdherenceId;
    friend bool operator==(const TStoredCouche&, const TStoredCouche&) = default;
};

std::ostream& operator<<(std::ostream& out, const TStoredCouche& row)
{
    return out << "{" << row.id << ", " << row.code << ", " << row.coefficient << ", " << row.typeAdherenceId
               << "}";
}

} // namespace

class AdherenceTables : public DesignDatabaseTest
{
protected:
    // The coefficient rows as the file holds them, in key order.
    std::vector<TStoredCouche> StoredCouches()
    {
        auto db = platform::TSqlDatabase::OpenExisting(m_db.DatabasePath(), kKey);
        auto statement = db->Prepare("SELECT * FROM AdherenceCouches ORDER BY Id");
        std::vector<TStoredCouche> rows;
        while (statement.Step())
            rows.push_back(
                {std::get<std::int64_t>(statement.Column(0)), std::get<std::int64_t>(statement.Column(1)),
                 std::get<double>(statement.Column(2)), std::get<std::int64_t>(statement.Column(3))});
        return rows;
    }
};

TEST_F(AdherenceTables, RowsFillTheEntryOfTheirPeriodAndOthersAreIgnored)
{
    // Type 1: the four periods. Type 2: 25 is period 2; 5 and 55 name no period of the five-entry array
    // and are ignored. Type 3: two rows of period 1, the later in key order wins.
    Build("INSERT INTO AdherenceCouches VALUES (1, 10, 0.1, 1), (2, 20, 0.2, 1), (3, 30, 0.3, 1), (4, 40, "
          "0.4, 1);"
          "INSERT INTO AdherenceCouches VALUES (5, 25, 0.666, 2), (6, 5, 0.9, 2), (7, 55, 0.8, 2),"
          "                                    (8, 40, 0.125, 2), (9, -15, 0.7, 2);"
          "INSERT INTO AdherenceCouches VALUES (11, 11, 0.5, 3), (10, 19, 0.25, 3);");
    const TCoucheADH untouched{7.0, -1.0, -1.0};
    struct Case
    {
        std::int32_t typeId;
        std::array<TCoucheADH, 5> expected;
    };
    const Case cases[] = {
        {1, {{untouched, {7, 10, 0.1}, {7, 20, 0.2}, {7, 30, 0.3}, {7, 40, 0.4}}}},
        // 0.666 and 0.125 come back with two decimals, halves away from zero.
        {2, {{untouched, untouched, {7, 25, 0.67}, untouched, {7, 40, 0.13}}}},
        {3, {{untouched, {7, 11, 0.5}, untouched, untouched, untouched}}},
        {4, {{untouched, untouched, untouched, untouched, untouched}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("type " + std::to_string(c.typeId));
        TACoucheADH entries;
        entries.fill(untouched);
        ASSERT_EQ(m_db.LoadAdherenceCouches(c.typeId, entries), 0);
        for (std::size_t e = 0; e < entries.size(); ++e)
        {
            SCOPED_TRACE("entry " + std::to_string(e));
            EXPECT_EQ(entries[e].Reserve, c.expected[e].Reserve);
            EXPECT_EQ(entries[e].Code, c.expected[e].Code);
            EXPECT_EQ(entries[e].Coefficient, c.expected[e].Coefficient);
        }
    }
    TACoucheADH entries;
    entries.fill(untouched);
    EXPECT_EQ(m_db.LoadAdherenceCouches(0, entries), -1);
    EXPECT_EQ(entries[1].Code, -1.0);
}

TEST_F(AdherenceTables, AppendedCoefficientsFollowTheLargestIdOrStartAtOne)
{
    struct Case
    {
        const char* rows;
        std::int64_t firstNewId;
    };
    const Case cases[] = {
        {"INSERT INTO AdherenceCouches VALUES (120, 10, 0.5, 9), (3, 20, 0.5, 9), (7, 30, 0.5, 9);", 121},
        {"", 1},
        {"INSERT INTO AdherenceCouches VALUES (-3, 10, 0.5, 9);", 1},
    };
    Build();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rows);
        Sql(std::string("DELETE FROM AdherenceCouches;") + c.rows);
        const std::size_t before = StoredCouches().size();
        ASSERT_EQ(m_db.SaveAdherenceCouches(42, Kind::rkAppend, Entries(0.666, 0.125, 1.0, 0.0)), 0);
        const std::vector<TStoredCouche> rows = StoredCouches();
        ASSERT_EQ(rows.size(), before + 4);
        const std::int64_t id = c.firstNewId;
        // Stored with two decimals, as the editor shows them.
        const std::vector<TStoredCouche> added(rows.end() - 4, rows.end());
        EXPECT_EQ(
            added,
            (std::vector<TStoredCouche>{
                {id, 10, 0.67, 42}, {id + 1, 20, 0.13, 42}, {id + 2, 30, 1.0, 42}, {id + 3, 40, 0.0, 42}}));
    }
}

TEST_F(AdherenceTables, AnUpdateOverwritesAtMostTheFirstFourRowsInKeyOrder)
{
    // Type 5 has five rows planted in scrambled physical order; type 6 has two rows; type 7 is another
    // kind's rows, which no update of 5 or 6 touches.
    Build("INSERT INTO AdherenceCouches VALUES (14, 40, 0.4, 5), (11, 10, 0.1, 5), (15, 45, 0.9, 5),"
          "                                    (13, 30, 0.3, 5), (12, 20, 0.2, 5);"
          "INSERT INTO AdherenceCouches VALUES (21, 10, 0.1, 6), (22, 20, 0.2, 6), (30, 10, 0.3, 7);");
    TACoucheADH entries = Entries(0.514, 0.625, 0.7, 0.8);
    entries[3].Code = 35.0;
    ASSERT_EQ(m_db.SaveAdherenceCouches(5, Kind::rkUpdate, entries), 0);
    ASSERT_EQ(m_db.SaveAdherenceCouches(6, Kind::rkUpdate, Entries(0.9, 0.95, 0.99, 1.0)), 0);
    EXPECT_EQ(m_db.SaveAdherenceCouches(8, Kind::rkUpdate, entries), 0) << "no row: nothing to write";
    EXPECT_EQ(StoredCouches(), (std::vector<TStoredCouche>{{11, 10, 0.51, 5},
                                                           {12, 20, 0.63, 5},
                                                           {13, 35, 0.7, 5},
                                                           {14, 40, 0.8, 5},
                                                           {15, 45, 0.9, 5},
                                                           {21, 10, 0.9, 6},
                                                           {22, 20, 0.95, 6},
                                                           {30, 10, 0.3, 7}}));
}

TEST_F(AdherenceTables, AFailingCoefficientWriteChangesNothing)
{
    struct Case
    {
        const char* what;
        Kind kind;
        const char* trigger;
        double thirdCode;
    };
    const Case cases[] = {
        {"the third appended row is refused", Kind::rkAppend,
         "CREATE TRIGGER Refuse BEFORE INSERT ON AdherenceCouches WHEN NEW.CodePeriode = 30"
         " BEGIN SELECT RAISE(ABORT, 'refused'); END;",
         30.0},
        {"the third updated row is refused", Kind::rkUpdate,
         "CREATE TRIGGER Refuse BEFORE UPDATE ON AdherenceCouches WHEN NEW.CodePeriode = 30"
         " BEGIN SELECT RAISE(ABORT, 'refused'); END;",
         30.0},
        {"an appended period code is not whole", Kind::rkAppend, "", 30.5},
        {"an updated period code is not whole", Kind::rkUpdate, "", 30.5},
    };
    Build();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Sql(std::string(
                "DROP TRIGGER IF EXISTS Refuse; DELETE FROM AdherenceCouches;"
                "INSERT INTO AdherenceCouches VALUES (1, 10, 0.1, 3), (2, 20, 0.2, 3), (3, 31, 0.3, 3),"
                "                                    (4, 40, 0.4, 3);") +
            c.trigger);
        const std::vector<TStoredCouche> before = StoredCouches();
        TACoucheADH entries = Entries(0.5, 0.6, 0.7, 0.8);
        entries[3].Code = c.thirdCode;
        EXPECT_EQ(m_db.SaveAdherenceCouches(3, c.kind, entries), -2);
        EXPECT_EQ(StoredCouches(), before);
    }
}

TEST_F(AdherenceTables, CoefficientOperationsRefuseIdZeroAndForeignKinds)
{
    Build("INSERT INTO AdherenceCouches VALUES (1, 10, 0.1, 3), (2, 20, 0.2, 3), (3, 10, 0.3, 4);");
    const TACoucheADH entries = Entries(0.5, 0.6, 0.7, 0.8);
    EXPECT_EQ(m_db.SaveAdherenceCouches(0, Kind::rkAppend, entries), -1);
    EXPECT_EQ(m_db.SaveAdherenceCouches(3, Kind::rkDelete, entries), -2);
    EXPECT_EQ(m_db.DeleteAdherenceCouches(0, Kind::rkDelete), -1);
    EXPECT_EQ(m_db.DeleteAdherenceCouches(3, Kind::rkAll), -2);
    EXPECT_EQ(Count("AdherenceCouches"), 3);
    EXPECT_EQ(m_db.DeleteAdherenceCouches(3, Kind::rkDelete), 0) << "every row of the kind";
    EXPECT_EQ(m_db.DeleteAdherenceCouches(3, Kind::rkDelete), 0) << "no row left: still done";
    EXPECT_EQ(StoredCouches(), (std::vector<TStoredCouche>{{3, 10, 0.3, 4}}));
}

TEST_F(AdherenceTables, ModelsAndInterfaceKindsFollowTheReadWriteAndDeletePatterns)
{
    // Interface kinds planted in scrambled physical order.
    Build("INSERT INTO TypeAdherence VALUES (33, 2, 3), (31, 2, 1), (40, 9, 1), (32, 2, 2);");
    EXPECT_EQ(m_db.SaveModelAdherence(Kind::rkAppend, {0, "Standard", false, 0}), -1);
    EXPECT_EQ(m_db.SaveModelAdherence(Kind::rkUpdate, {0, "Standard", false, 0}), -1);
    EXPECT_EQ(m_db.SaveModelAdherence(Kind::rkDelete, {2, "Standard", false, 0}), -2);
    ASSERT_EQ(m_db.SaveModelAdherence(Kind::rkAppend, {2, "Standard", false, 10}), 0);
    ASSERT_EQ(m_db.SaveModelAdherence(Kind::rkUpdate, {2, "Standard bis", true, 11}), 0);
    EXPECT_EQ(m_db.SaveModelAdherence(Kind::rkUpdate, {3, "Unknown", false, 0}), 0)
        << "no row: nothing written";
    std::vector<TModelADH> models;
    ASSERT_EQ(m_db.LoadModelAdherence(0, Kind::rkAll, models), 0);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0].Id, 2);
    EXPECT_EQ(models[0].Nom, "Standard bis");
    EXPECT_TRUE(models[0].Locked);
    EXPECT_EQ(models[0].Etat, 11);

    std::vector<TTypeADH> kinds{{1, 1, 1}};
    EXPECT_EQ(m_db.LoadTypeAdherence(0, Kind::rkModelAdherence, kinds), -1);
    EXPECT_EQ(kinds.size(), 1u) << "the list is untouched on -1";
    EXPECT_EQ(m_db.LoadTypeAdherence(2, Kind::rkVilles, kinds), -2);
    ASSERT_EQ(m_db.LoadTypeAdherence(2, Kind::rkModelAdherence, kinds), 0);
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds[0].Id, 31);
    EXPECT_EQ(kinds[1].Id, 32);
    EXPECT_EQ(kinds[2].Id, 33);
    EXPECT_EQ(kinds[2].TypeInterface, 3);
    ASSERT_EQ(m_db.SaveTypeAdherence(Kind::rkUpdate, {40, 9, 10}), 0);
    ASSERT_EQ(m_db.SaveTypeAdherence(Kind::rkAppend, {41, 9, 4}), 0);
    ASSERT_EQ(m_db.LoadTypeAdherence(40, Kind::rkTypeAdherence, kinds), 0);
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(kinds[0].ModelID, 9);
    EXPECT_EQ(kinds[0].TypeInterface, 10);

    // Deleting a model leaves its interface kinds: nothing cascades.
    EXPECT_EQ(m_db.DeleteModelAdherence(2, Kind::rkDelete), 0);
    EXPECT_EQ(m_db.DeleteTypeAdherence(41, Kind::rkAll), -2);
    EXPECT_EQ(m_db.DeleteTypeAdherence(41, Kind::rkDelete), 0);
    EXPECT_EQ(Count("ModelAdherence"), 0);
    EXPECT_EQ(Count("TypeAdherence"), 4);
}

TEST_F(AdherenceTables, ANullInTheLastRowFailsTheReadKeepingEarlierRows)
{
    Build("INSERT INTO ModelAdherence VALUES (1, 'A', 0, 10), (2, 'B', 0, 10);"
          "INSERT INTO AdherenceCouches VALUES (1, 10, 0.1, 3), (2, 20, 0.2, 3);");
    AllowNulls("ModelAdherence");
    AllowNulls("AdherenceCouches");
    Sql("INSERT INTO ModelAdherence VALUES (3, NULL, 0, 10);"
        "INSERT INTO AdherenceCouches VALUES (3, 30, NULL, 3);");
    std::vector<TModelADH> models;
    EXPECT_EQ(m_db.LoadModelAdherence(0, Kind::rkAll, models), -2);
    EXPECT_EQ(models.size(), 2u);
    TACoucheADH entries{};
    EXPECT_EQ(m_db.LoadAdherenceCouches(3, entries), -2);
    EXPECT_EQ(entries[2].Coefficient, 0.2);
    EXPECT_EQ(entries[3].Code, 0.0);
}
