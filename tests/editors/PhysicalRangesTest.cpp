// The values no material or climate can have: each kind's range at its edges, and every value of the
// shipped reference data (both languages) inside the range its editor checks, so that no range is drawn
// tighter than what real materials and climates give.
#include "foundation/PhysicalRanges.h"
#include "editors/AdherenceModels.h"
#include "editors/ClimateRecords.h"
#include "editors/MaterialRecords.h"
#include "platform/FileIO.h"
#include "tests/foundation/DesignDatabaseFixture.h"

#include <cmath>

using P = TPhysicalKind;

namespace
{

bool Taken(P kind, double value)
{
    TNumberRule rule;
    rule.Bounds = {PhysicalBounds(kind)};
    return CheckNumberValue(value, rule, TNumberWords{}, ',').Taken();
}

} // namespace

TEST(PhysicalRanges, RefuseOnlyWhatNoMaterialOrClimateCanHave)
{
    struct Case
    {
        P kind;
        double value;
        bool taken;
    };
    const Case cases[] = {
        {P::Modulus, 30.0, true},                  // a weak soil
        {P::Modulus, 1.05e6, true},                // diamond
        {P::Modulus, 0.0, false},                  // no stiffness is no material
        {P::Modulus, -5000.0, false},              // a slipped minus sign
        {P::Modulus, 1e26, false},                 // a slipped exponent
        {P::Strength, 0.1, true},                  // a weak bound sand
        {P::Strength, -40.0, false},               //
        {P::Strength, 2e5, false},                 // above any solid's ideal strength
        {P::ReactionModulus, 0.025, true},         //
        {P::ReactionModulus, 0.0, false},          //
        {P::Length, 0.0, true},                    // a needle that does not enter
        {P::Length, -1.0, false},                  //
        {P::IsotropicPoisson, 0.5, true},          // incompressible, the isotropic limit
        {P::IsotropicPoisson, -0.99, true},        // auxetic materials exist
        {P::IsotropicPoisson, 0.51, false},        //
        {P::IsotropicPoisson, -1.0, false},        //
        {P::CrossAnisotropicPoisson, 0.9, true},   // Ev/Eh = 3 in the structure forms
        {P::CrossAnisotropicPoisson, 0.75, true},  // Ev/Eh = 2
        {P::CrossAnisotropicPoisson, 1.5, false},  // beyond what any Ev/Eh gives
        {P::CrossAnisotropicPoisson, -1.0, false}, //
        {P::Fraction, 0.0, true},                  // full slip
        {P::Fraction, 1.0, true},                  // full bond
        {P::Fraction, 1.01, false},                //
        {P::Fraction, -0.01, false},               //
        {P::Percentage, 100.0, true},              //
        {P::Percentage, 100.5, false},             //
        {P::Microstrain, 80.0, true},              //
        {P::Microstrain, 0.0, false},              //
        {P::Factor, 1.2, true},                    //
        {P::Factor, -1.2, false},                  //
        {P::Frequency, 10.0, true},                // a heavy vehicle at speed
        {P::Frequency, 0.0, false},                // no loading at all
        {P::ContactPressure, 0.7, true},           // a lorry tyre
        {P::ContactPressure, -0.7, false},         //
        {P::MaterialTemperature, 48.0, true},      // a softening point
        {P::MaterialTemperature, -300.0, false},   // below absolute zero
        {P::AirTemperature, -89.2, true},          // the coldest air measured on Earth
        {P::AirTemperature, 56.7, true},           // the hottest
        {P::AirTemperature, -90.0, false},         //
        {P::AirTemperature, 60.0, false},          //
        {P::MonthlyRadiation, 0.0, true},          // a polar night
        {P::MonthlyRadiation, 93.0, true},         // a desert summer month
        {P::MonthlyRadiation, 151.0, false},       // more than reaches the top of the atmosphere
        {P::MonthlyRadiation, -1.0, false},        //
        {P::FrostIndex, 0.0, true},                // a winter without frost
        {P::FrostIndex, 6000.0, true},             // a subarctic winter
        {P::FrostIndex, -10.0, false},             //
        {P::FrostIndex, 40000.0, false},           // colder than the coldest air all year
        {P::AxlesPerTruck, 1.0, true},             // a truck stands on one axle at the least
        {P::AxlesPerTruck, 100.0, true},           //
        {P::AxlesPerTruck, 0.5, false},            // half a truck without an axle
        {P::AxlesPerTruck, 101.0, false},          //
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("kind " + std::to_string(static_cast<int>(c.kind)) + " value " +
                     std::to_string(c.value));
        EXPECT_EQ(Taken(c.kind, c.value), c.taken);
    }
}

class ShippedValues : public DesignDatabaseTest, public ::testing::WithParamInterface<bool>
{
protected:
    // The shipped rows, renamed by the English ones for the English database.
    void SetUp() override
    {
        std::string sql = "DELETE FROM Parametres;\n";
        for (const char* language : {"common", "English"})
            for (const char* file : {"10_parametres.sql", "11_climate.sql", "20_adherence.sql",
                                     "30_known_moduli.sql", "40_materials.sql", "70_thermal_gradients.sql"})
                if (GetParam() || std::string_view(language) == "common")
                    sql +=
                        platform::ReadFileBytes(DataFolder() / "database" / "rows" / language / file) + "\n";
        Build(sql);
    }
};

TEST_P(ShippedValues, EveryMaterialValueLiesInItsPhysicalRange)
{
    const TMaterialKind kinds[] = {
        {TMaterialFamily::Asphalt, 1},
        {TMaterialFamily::Asphalt, 2},
        {TMaterialFamily::Concrete, 1},
        {TMaterialFamily::Concrete, 2},
        {TMaterialFamily::BoundFoundation, 1},
        {TMaterialFamily::UnboundFoundation, 1},
        {TMaterialFamily::SubFoundation, 1},
        {TMaterialFamily::Soil, 1},
        {TMaterialFamily::KnownModuliAsphalt, 1},
        {TMaterialFamily::KnownModuliAsphalt, 2},
    };
    int checked = 0;
    for (const TMaterialKind& kind : kinds)
    {
        std::vector<TMaterialRecord> records;
        ASSERT_EQ(ReadMaterials(m_db, kind, records), 0) << MaterialTable(kind);
        EXPECT_FALSE(records.empty()) << MaterialTable(kind);
        for (const TMaterialRecord& record : records)
            for (int value = 0; value < MaterialValueCount(kind); ++value)
                if (const auto measured = MaterialValueKind(kind, value))
                {
                    SCOPED_TRACE(record.Name + " value " + std::to_string(value + 2));
                    ASSERT_TRUE(record.Values[static_cast<std::size_t>(value)].has_value());
                    EXPECT_TRUE(Taken(*measured, *record.Values[static_cast<std::size_t>(value)]));
                    ++checked;
                }
    }
    EXPECT_GT(checked, 0);
}

TEST_P(ShippedValues, EveryClimateAndAdherenceValueLiesInItsPhysicalRange)
{
    std::vector<TVille> villes;
    ASSERT_EQ(m_db.LoadVilles(0, TDBRequestKind::rkAll, villes), 0);
    ASSERT_FALSE(villes.empty());
    for (const TVille& ville : villes)
    {
        SCOPED_TRACE(ville.Nom);
        EXPECT_TRUE(Taken(P::FrostIndex, ville.IndiceGel));
        const TLocalityMonths months = ReadLocalityMonths(m_db, ville.VilleId);
        ASSERT_TRUE(months.Temperatures && months.Radiations);
        for (std::size_t month = 0; month < 12; ++month)
        {
            EXPECT_TRUE(Taken(P::AirTemperature, months.Temperatures->Mois[month])) << month + 1;
            EXPECT_TRUE(Taken(P::MonthlyRadiation, months.Radiations->Mois[month])) << month + 1;
        }
    }
    std::vector<TModelADH> models;
    ASSERT_EQ(m_db.LoadModelAdherence(0, TDBRequestKind::rkAll, models), 0);
    ASSERT_FALSE(models.empty());
    for (const TModelADH& model : models)
    {
        TAdherenceGrid grid{};
        ASSERT_EQ(ReadAdherenceGrid(m_db, model.Id, grid), 0) << model.Nom;
        for (const auto& kind : grid)
            for (const std::optional<double>& coefficient : kind)
            {
                if (coefficient)
                {
                    EXPECT_TRUE(Taken(P::Fraction, *coefficient)) << model.Nom;
                }
            }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedValues, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "French"; });
