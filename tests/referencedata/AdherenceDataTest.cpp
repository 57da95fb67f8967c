// The adherence models of the shipped databases, read as the design forms fill a case from them: every
// model gives each of the ten interface kinds once, with a coefficient for each of the four periods.
#include "ShippedDatabases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace
{

class ShippedAdherence : public ::testing::TestWithParam<referencedata::TShippedDatabase>
{
};

// The four coefficients of one interface kind; entries no row names keep -1.
TACoucheADH ReadCoefficients(TDimensionDB& db, std::int32_t typeId)
{
    TACoucheADH entries{};
    for (auto& entry : entries)
        entry = {0.0, -1.0, -1.0};
    EXPECT_EQ(db.LoadAdherenceCouches(typeId, entries), 0) << typeId;
    return entries;
}

TEST_P(ShippedAdherence, EveryModelCoversTenInterfaceKindsByFourPeriods)
{
    auto db = referencedata::Open(GetParam());
    std::vector<TModelADH> models;
    ASSERT_EQ(db->LoadModelAdherence(0, TDBRequestKind::rkAll, models), 0);
    ASSERT_FALSE(models.empty());
    std::set<std::string> names;
    for (const TModelADH& model : models)
    {
        SCOPED_TRACE(model.Nom);
        EXPECT_TRUE(names.insert(model.Nom).second) << "the forms list models by name";
        std::vector<TTypeADH> kinds;
        ASSERT_EQ(db->LoadTypeAdherence(model.Id, TDBRequestKind::rkModelAdherence, kinds), 0);
        std::set<std::int32_t> seen;
        for (const TTypeADH& kind : kinds)
        {
            EXPECT_TRUE(seen.insert(kind.TypeInterface).second) << "kind " << kind.TypeInterface << " twice";
            const TACoucheADH entries = ReadCoefficients(*db, kind.Id);
            for (int period = 1; period <= 4; ++period)
            {
                SCOPED_TRACE("kind " + std::to_string(kind.TypeInterface) + " period " +
                             std::to_string(period));
                const TCoucheADH& entry = entries[static_cast<std::size_t>(period)];
                EXPECT_EQ(entry.Code, 10.0 * period);
                EXPECT_GE(entry.Coefficient, 0.0);
                EXPECT_LE(entry.Coefficient, 1.0);
            }
        }
        EXPECT_EQ(seen, (std::set<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
}

// Bond can only be lost as a pavement ages: a coefficient never rises from one age class to the next.
TEST_P(ShippedAdherence, BondNeverGrowsWithAge)
{
    auto db = referencedata::Open(GetParam());
    std::vector<TTypeADH> kinds;
    ASSERT_EQ(db->LoadTypeAdherence(0, TDBRequestKind::rkAll, kinds), 0);
    for (const TTypeADH& kind : kinds)
    {
        const TACoucheADH entries = ReadCoefficients(*db, kind.Id);
        for (std::size_t period = 2; period <= 4; ++period)
            EXPECT_LE(entries[period].Coefficient, entries[period - 1].Coefficient)
                << "model " << kind.ModelID << " kind " << kind.TypeInterface << " period " << period;
    }
}

INSTANTIATE_TEST_SUITE_P(AllDatabases, ShippedAdherence,
                         ::testing::ValuesIn(referencedata::AllDesignDatabases()),
                         [](const auto& info) { return info.param.Label; });

} // namespace
