#include "AsphaltStructureFiles.h"

#include "foundation/DatabaseBuilder.h"
#include "foundation/untDimDB.h"
#include "platform/FileIO.h"
#include "platform/UserMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

// Both asphalt structures, so that every shared behaviour is shown on each.
template <class Check>
void ForBothStructures(Check check)
{
    {
        SCOPED_TRACE("flexible");
        TStructureSoupleCls flexible(kBinderDensityRatio);
        check(flexible);
    }
    {
        SCOPED_TRACE("semi-rigid");
        TStructureSemiRigideCls semiRigid(kBinderDensityRatio);
        check(semiRigid);
    }
}

} // namespace

TEST(AsphaltStructure, NewStructureHasTheCreationValues)
{
    ForBothStructures(
        [](TAsphaltStructureCls& s)
        {
            EXPECT_FALSE(s.IsComplete);
            EXPECT_FALSE(s.IsComputed);
            EXPECT_EQ(s.MaxSurfaceLayerCount, 4);
            EXPECT_EQ(s.SurfaceLayerCount, 0);
            EXPECT_EQ(s.BinderDensityRatio, kBinderDensityRatio);
            EXPECT_EQ(s.ReferenceTemperature, 15.0);
            EXPECT_EQ(s.FoundationCondition, 2);
            EXPECT_EQ(s.SubfoundationReductionFactor, 1.0);
            for (int i = 1; i <= 4; ++i)
            {
                SCOPED_TRACE("layer " + std::to_string(i));
                EXPECT_EQ(s.GetLayerCondition(i), 2);
                EXPECT_EQ(s.GetLayerReductionFactor1(i), 1.0);
                EXPECT_EQ(s.GetLayerReductionFactor3(i), 1.0);
                EXPECT_EQ(s.Layer(i).ReliabilityIndicator[1], 1.0);
                EXPECT_EQ(s.GetLayerModulusPeriod2(i), 0.0);
                EXPECT_EQ(s.GetLayerKnownModulus30(i), 0.0);
                EXPECT_EQ(s.GetLayerName(i), "");
            }
            for (int j = 1; j <= 10; ++j)
                EXPECT_EQ(s.GetInterfaceBond(j), 0.0);
        });
}

TEST(AsphaltStructure, LayerAndInterfaceNumbersOutsideTheirRangeThrow)
{
    ForBothStructures(
        [](TAsphaltStructureCls& s)
        {
            s.SetLayerThickness(4, 40.0);
            s.SetInterfaceBond(10, 0.5);
            EXPECT_EQ(s.GetLayerThickness(4), 40.0);
            EXPECT_EQ(s.GetInterfaceBond(10), 0.5);
            EXPECT_THROW(s.GetLayerThickness(0), std::out_of_range);
            EXPECT_THROW(s.SetLayerName(5, "x"), std::out_of_range);
            EXPECT_THROW(s.GetInterfaceBond(0), std::out_of_range);
            EXPECT_THROW(s.SetInterfaceBond(11, 1.0), std::out_of_range);
            s.ClearInterfaceBonds();
            EXPECT_EQ(s.GetInterfaceBond(10), 0.0);
        });
}

TEST(AsphaltStructure, MixVolumesSplitTheVolumeWithoutVoids)
{
    // m = b / (100 - b) x r; aggregate volume (100 - v) / (m + 1); binder volume m times that. With
    // b = 5, r = 2.5, v = 4: m = 5/38, aggregate 3648/43, binder 480/43 (exact fractions by hand).
    struct Case
    {
        double binder;
        double voids;
        double ratio;
        double aggregate;
        double binderVolume;
    };
    const Case cases[] = {
        {5.0, 4.0, 5.0 / 38.0, 3648.0 / 43.0, 480.0 / 43.0},
        {0.0, 4.0, 0.0, 96.0, 0.0},
        {50.0, 0.0, 2.5, 100.0 / 3.5, 250.0 / 3.5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("binder " + std::to_string(c.binder));
        TStructureSoupleCls s(kBinderDensityRatio);
        s.SetLayerBinderContent(2, c.binder);
        s.SetLayerVoids(2, c.voids);
        EXPECT_DOUBLE_EQ(s.BinderAggregateRatio(c.binder), c.ratio);
        EXPECT_DOUBLE_EQ(s.AggregateVolume(2), c.aggregate);
        EXPECT_DOUBLE_EQ(s.BinderVolume(2), c.binderVolume);
        EXPECT_NEAR(s.AggregateVolume(2) + s.BinderVolume(2), 100.0 - c.voids, 1e-12);
    }
    TStructureSemiRigideCls s(kBinderDensityRatio);
    s.SetLayerBinderContent(1, 100.0);
    EXPECT_THROW(s.BinderAggregateRatio(100.0), std::domain_error);
    EXPECT_THROW(s.AggregateVolume(1), std::domain_error);
    EXPECT_THROW(s.BinderVolume(1), std::domain_error);
}

TEST(AsphaltStructure, SizingTheResultTablesLeavesOnlyZeros)
{
    // 3 periods, 7 strain columns and 4 other columns, as for weigh-in-motion traffic.
    TStructureSoupleCls flexible(kBinderDensityRatio);
    flexible.SizeResultTables(2, 3, 7, 4);
    flexible.SetClassResult(1, 3, 150.0);
    flexible.SetSoilRepetitions(1, 2, 3, 1e6);
    flexible.SetBituminousStrain(1, 2, 6, 8e-5);
    EXPECT_THROW(flexible.SetSoilRepetitions(1, 2, 4, 1.0), std::out_of_range)
        << "repetitions have 4 columns";
    EXPECT_THROW(flexible.GetSoilStrain(2, 0, 0), std::out_of_range);
    flexible.SizeResultTables(2, 3, 7, 4);
    EXPECT_EQ(flexible.GetClassResult(1, 3), 0.0);
    EXPECT_EQ(flexible.GetSoilRepetitions(1, 2, 3), 0.0);
    EXPECT_EQ(flexible.GetBituminousStrain(1, 2, 6), 0.0);

    TStructureSemiRigideCls semiRigid(kBinderDensityRatio);
    semiRigid.SizeResultTables(1, 3, 2, 2);
    semiRigid.SetLeafConcreteStress(0, 2, 1, 0.6);
    semiRigid.SetCrackedSoilRepetitions(0, 2, 1, 3e5);
    semiRigid.SetCrackedBituminousStrain(0, 1, 1, 1e-4);
    semiRigid.SizeResultTables(1, 3, 2, 2);
    EXPECT_EQ(semiRigid.GetLeafConcreteStress(0, 2, 1), 0.0);
    EXPECT_EQ(semiRigid.GetCrackedSoilRepetitions(0, 2, 1), 0.0);
    EXPECT_EQ(semiRigid.GetCrackedBituminousStrain(0, 1, 1), 0.0);
    EXPECT_THROW(semiRigid.GetLeafConcreteRepetitions(0, 3, 0), std::out_of_range);
    EXPECT_THROW(semiRigid.SizeResultTables(-1, 3, 2, 2), std::invalid_argument);
    semiRigid.SizeResultTables(0, 3, 2, 2);
    EXPECT_THROW(semiRigid.GetClassResult(0, 0), std::out_of_range) << "no classes, no rows";
}

TEST(AsphaltStructure, TheDesignDatabaseGivesTheMixOfAKnownModuliLayer)
{
    testsupport::TempFolder folder;
    platform::TRecordingMessages messages;
    platform::ScopedUserMessages installed(messages);
    const auto file = folder / "dimension.sqlite";
    std::vector<std::string> scripts;
    for (const auto& schema :
         DesignSchemaFiles(std::filesystem::path(STRATOVA_DATA_DIR) / "database" / "schema"))
        scripts.push_back(platform::ReadFileBytes(schema));
    scripts.push_back(
        "INSERT INTO KnownModuliAsphaltName VALUES (7, 'BBSG 0/10 à modules connus', 1, 0, 0, 100);"
        "INSERT INTO KnownModuliAsphaltValue VALUES (1, 7, 0, 14000, 10);"
        "INSERT INTO KnownModuliAsphaltValue VALUES (2, 7, 15, 7000, 10);"
        "INSERT INTO KnownModuliAsphaltValue VALUES (3, 7, 30, 2000, 10);");
    BuildDatabase(file, "0123456789abcdef0123", scripts);
    TDimensionDB db;
    ASSERT_EQ(db.Open(file, "0123456789abcdef0123"), 0);
    TDimensionDBKnownModuliSource mixes(db);

    TStructureSoupleCls s = FixtureFlexible();
    EXPECT_EQ(Written(s, mixes), AsphaltFile("flexible_complete"));
    s.SetLayerMaterialId(1, 8);
    EXPECT_EQ(Written(s, mixes), "<failed -1>") << "a mix that is not in this database";
}
