// What the regional map gives the case: a locality's three rows together or nothing, and the site.
#include "editors/RegionalClimate.h"
#include "tests/editors/ClimateRows.h"
#include "tests/foundation/DesignDatabaseFixture.h"

#include "casemodel/StructureSoupleCls.h"

using namespace climatetest;

class RegionalClimate : public DesignDatabaseTest
{
};

TEST_F(RegionalClimate, ALocalityIsReadWithItsTwoMonthlyRowsOrNotAtAll)
{
    Build(LocalitySql(4, "Plaine Nord-Est", 89, 3.5, 8) +
          LocalitySql(5, "Sans rayonnement", 120, 1, 0, 10, false, true, false) +
          LocalitySql(6, "Sans températures", 120, 1, 8, 10, false, false, true));
    const auto city = ReadCityClimate(m_db, 4);
    ASSERT_TRUE(city);
    EXPECT_EQ(city->Ville.Nom, "Plaine Nord-Est");
    EXPECT_DOUBLE_EQ(city->Temperatures.Mois[11], 14.5);
    EXPECT_DOUBLE_EQ(city->Radiations.Mois[11], 30.0);
    for (const std::int32_t missing : {5, 6, 7, 0})
        EXPECT_FALSE(ReadCityClimate(m_db, missing)) << missing;
}

TEST_F(RegionalClimate, TheCaseTakesTheLocalitysValuesAndTheSite)
{
    Build(LocalitySql(4, "Plaine Nord-Est", 89.25, 3.5, 8));
    TClimatCls climat;
    climat.SetSeasonTemperature(2, 17.0);
    climat.GroundFreezing = 1;
    ApplyCityClimate(climat, *ReadCityClimate(m_db, 4), {true, 1.5, 2});
    EXPECT_TRUE(climat.IsSet);
    EXPECT_EQ(climat.CityId, 4);
    EXPECT_EQ(climat.Name, "Plaine Nord-Est");
    EXPECT_DOUBLE_EQ(climat.FrostIndex, 89.25);
    for (int month = 1; month <= 12; ++month)
    {
        EXPECT_DOUBLE_EQ(climat.GetMonthlyTemperature(month), 3.5 + month - 1) << month;
        EXPECT_DOUBLE_EQ(climat.GetMonthlyRadiation(month), 8.0 + 2 * (month - 1)) << month;
    }
    EXPECT_TRUE(climat.KnownDepth);
    EXPECT_DOUBLE_EQ(climat.WaterslickDepth, 1.5);
    EXPECT_EQ(climat.GroundFreezing, 2);
    EXPECT_DOUBLE_EQ(climat.GetSeasonTemperature(2), 17.0) << "the computation's temperatures stay";
}

TEST_F(RegionalClimate, TheMapShowsTheFrostIndexAndTheMeanTemperature)
{
    // Twelve values summing to 114: a mean of 9.5.
    Build("INSERT INTO Villes VALUES (1, 'A', 80.6, 0, 10);"
          "INSERT INTO HistoTemperatures VALUES (1, 4, 5, 6, 7, 8, 9.5, 11, 14, 15, 14, 12, 8.5);"
          "INSERT INTO Villes VALUES (2, 'B', 120, 0, 10);");
    const TCityShown a = ShowCity(m_db, 1);
    ASSERT_TRUE(a.FrostIndex);
    EXPECT_DOUBLE_EQ(*a.FrostIndex, 80.6);
    EXPECT_DOUBLE_EQ(a.MeanTemperature, 9.5);
    const TCityShown b = ShowCity(m_db, 2);
    EXPECT_DOUBLE_EQ(b.MeanTemperature, 0.0) << "no temperatures";
    EXPECT_FALSE(ShowCity(m_db, 3).FrostIndex);
}

TEST(RegionalClimateRules, TheGradientCountsForConcreteDesignsOnly)
{
    struct Case
    {
        const char* what;
        TStructureKind kind;
        TReinforceKind reinforce;
        TSurfaceLayerMaterial topLayer; // when the structure has one surface layer
        bool uses;
    };
    using K = TStructureKind;
    using R = TReinforceKind;
    using M = TSurfaceLayerMaterial;
    const Case cases[] = {
        {"no structure yet", K::None, R::NewPavement, M::CatalogueWearingCourse, false},
        {"a concrete pavement", K::Rigid, R::NewPavement, M::CatalogueWearingCourse, true},
        {"a slab strengthening", K::Rigid, R::WestergaardStrengthening, M::CatalogueWearingCourse, true},
        {"an asphalt pavement", K::Flexible, R::NewPavement, M::CatalogueWearingCourse, false},
        {"asphalt under a new concrete layer", K::Flexible, R::NewPavement, M::NewConcrete, true},
        {"an overlay on concrete", K::SemiRigid, R::OverlayOnConcrete, M::CatalogueWearingCourse, true},
        {"an overlay on asphalt", K::SemiRigid, R::OverlayOnAsphalt, M::CatalogueWearingCourse, false},
        {"an inlay on an existing slab", K::SemiRigid, R::InlayOnAsphalt, M::ExistingConcrete, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TCasCls cas("Dim1", "", "", 0, false, 2.35);
        cas.SetStructureType(c.kind);
        cas.ReinforceType = c.reinforce;
        TAsphaltStructureCls* asphalt = cas.Souple();
        if (asphalt == nullptr)
            asphalt = cas.SemiRigide();
        if (asphalt != nullptr)
        {
            asphalt->SurfaceLayerCount = 1;
            asphalt->SetLayerMaterial(1, c.topLayer);
        }
        EXPECT_EQ(UsesThermalGradient(cas), c.uses);
    }
}
