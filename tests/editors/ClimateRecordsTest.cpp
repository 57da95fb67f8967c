// A locality is written and deleted with its two monthly rows as one change of the database.
#include "editors/ClimateRecords.h"
#include "tests/editors/ClimateRows.h"
#include "tests/foundation/DesignDatabaseFixture.h"

using namespace climatetest;

namespace
{

TCityClimate Locality(std::int32_t id, const std::string& name, double shift)
{
    TCityClimate locality;
    locality.Ville = {id, name, 100.0 / 3.0 + shift, false, 1};
    locality.Temperatures.VilleId = id;
    locality.Radiations.VilleId = id;
    for (std::size_t month = 0; month < 12; ++month)
    {
        locality.Temperatures.Mois[month] = 0.1 * static_cast<double>(month) - 2.0 / 3.0 + shift;
        locality.Radiations.Mois[month] = 10.0 * static_cast<double>(month) + 1.0 / 7.0 + shift;
    }
    return locality;
}

} // namespace

class ClimateRecords : public DesignDatabaseTest
{
protected:
    int Rows() { return Count("Villes") + Count("HistoTemperatures") + Count("RayonnementMensuel"); }
    void ExpectStored(const TCityClimate& expected)
    {
        const auto stored = ReadCityClimate(m_db, expected.Ville.VilleId);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->Ville.Nom, expected.Ville.Nom);
        EXPECT_EQ(stored->Ville.IndiceGel, expected.Ville.IndiceGel);
        EXPECT_EQ(stored->Ville.Etat, expected.Ville.Etat);
        EXPECT_EQ(stored->Temperatures.Mois, expected.Temperatures.Mois);
        EXPECT_EQ(stored->Radiations.Mois, expected.Radiations.Mois);
    }
};

TEST_F(ClimateRecords, ALocalityIsWrittenWithItsMonths)
{
    Build(LocalitySql(1, "Ancienne", 90, 3, 8) +
          LocalitySql(2, "Sans mois", 90, 3, 8, 10, false, false, false));
    // A new locality, a stored one rewritten, and one whose monthly rows were missing gets them.
    for (const TCityClimate& locality :
         {Locality(3, "Nouvelle", 0), Locality(1, "Ancienne", 0.5), Locality(2, "Sans mois", 1)})
    {
        SCOPED_TRACE(locality.Ville.Nom);
        ASSERT_EQ(WriteLocality(m_db, locality), 0);
        ExpectStored(locality);
    }
    EXPECT_EQ(Rows(), 9);
}

TEST_F(ClimateRecords, AWriteTheDatabaseRefusesLeavesNothingWritten)
{
    Build(LocalitySql(1, "Ancienne", 90, 3, 8));
    for (const char* table : {"Villes", "HistoTemperatures", "RayonnementMensuel"})
    {
        SCOPED_TRACE(table);
        Sql(std::string("DROP TRIGGER IF EXISTS RefuseNew; DROP TRIGGER IF EXISTS RefuseChange;"
                        "CREATE TRIGGER RefuseNew BEFORE INSERT ON ") +
            table +
            " BEGIN SELECT RAISE(ABORT, 'refused'); END; CREATE TRIGGER RefuseChange BEFORE UPDATE ON " +
            table + " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        EXPECT_NE(WriteLocality(m_db, Locality(2, "Nouvelle", 0)), 0);
        EXPECT_NE(WriteLocality(m_db, Locality(1, "Ancienne", 5)), 0);
        EXPECT_EQ(Rows(), 3);
        const auto stored = ReadCityClimate(m_db, 1);
        ASSERT_TRUE(stored);
        EXPECT_DOUBLE_EQ(stored->Ville.IndiceGel, 90.0);
        EXPECT_DOUBLE_EQ(stored->Temperatures.Mois[0], 3.0);
    }
}

TEST_F(ClimateRecords, ALocalityIsDeletedWithItsMonthsOrNotAtAll)
{
    Build(LocalitySql(1, "A", 90, 3, 8) + LocalitySql(2, "B", 90, 3, 8) +
          LocalitySql(3, "Sans rayonnement", 90, 3, 8, 10, false, true, false));
    ASSERT_EQ(DeleteLocality(m_db, 1), 0);
    EXPECT_EQ(Rows(), 5);
    EXPECT_FALSE(ReadLocalityMonths(m_db, 1).Temperatures) << "no monthly row is left for a later Id";
    // A refusal of any of the three tables takes back the rows deleted before it.
    for (const char* table : {"HistoTemperatures", "RayonnementMensuel", "Villes"})
    {
        SCOPED_TRACE(table);
        Sql(std::string("DROP TRIGGER IF EXISTS Refuse; CREATE TRIGGER Refuse BEFORE DELETE ON ") + table +
            " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        EXPECT_NE(DeleteLocality(m_db, 2), 0);
        EXPECT_EQ(Rows(), 5);
        EXPECT_TRUE(ReadCityClimate(m_db, 2));
    }
    Sql("DROP TRIGGER Refuse;");
    // A locality without one of its monthly rows goes all the same, and alone.
    ASSERT_EQ(DeleteLocality(m_db, 3), 0);
    EXPECT_EQ(Rows(), 3);
    EXPECT_TRUE(ReadCityClimate(m_db, 2));
}

TEST(ClimateRecordRules, ANameIsUsedWhenAnotherLocalityHasItExactly)
{
    const std::vector<TVille> villes = {{1, "Plaine Nord", 89, false, 10}, {2, "Vallée", 89, false, 10}};
    struct Case
    {
        const char* name;
        std::int32_t villeId;
        bool used;
    };
    const Case cases[] = {
        {"Plaine Nord", 3, true},  {"Plaine Nord", 1, false}, // its own name
        {"plaine nord", 3, false}, {"Vallée", 1, true},       {"Vallée ", 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameUsedByAnother(villes, c.name, c.villeId), c.used) << c.name << " for " << c.villeId;
}
