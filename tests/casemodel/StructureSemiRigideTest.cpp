#include "AsphaltStructureFiles.h"

#include <gtest/gtest.h>

TEST(SemiRigidStructureFile, NewStructureWritesTheEmptyReinforceAndLayerRecords)
{
    TFixedMixSource mixes;
    EXPECT_EQ(Written(TStructureSemiRigideCls(kBinderDensityRatio), mixes), AsphaltFile("semirigid_new"));
}

TEST(SemiRigidStructureFile, CompleteStructureWritesItsFileAndReadsBackEqual)
{
    TFixedMixSource mixes;
    const TStructureSemiRigideCls written = FixtureSemiRigid();
    ASSERT_EQ(Written(written, mixes), AsphaltFile("semirigid_complete"));

    TStructureSemiRigideCls read(kBinderDensityRatio);
    read.SubfoundationName = "left from before";
    read.SubfoundationThickness = 100.0;
    ASSERT_EQ(ReadInto(read, AsphaltFile("semirigid_complete")), 0);
    ExpectSameKeptValues(read, written);
    EXPECT_EQ(read.LeafConcreteName, written.LeafConcreteName);
    EXPECT_EQ(read.LeafConcreteThickness, 200.0);
    EXPECT_EQ(read.LeafConcreteModulus, 23000.0);
    EXPECT_EQ(read.LeafConcreteTensileStrength, 0.75);
    EXPECT_EQ(read.LeafConcretePoisson, 0.25);
    EXPECT_EQ(read.LeafConcreteCrackedModulus, 4600.0);
    EXPECT_EQ(read.SubfoundationThickness, 0.0) << "an empty subfoundation record clears it";
    EXPECT_EQ(Written(read, mixes), AsphaltFile("semirigid_complete"));
}

TEST(SemiRigidStructureFile, BaseOfThicknessZeroIsWrittenEmptyAndLeavesTheBaseAsCreated)
{
    TFixedMixSource mixes;
    TStructureSemiRigideCls written = FixtureSemiRigid();
    written.LeafConcreteThickness = 0.0;
    const std::string bytes = Written(written, mixes);
    EXPECT_NE(
        bytes.find("  <leafconcrete_table>\r\n    <leafconcrete_record />\r\n  </leafconcrete_table>\r\n"),
        std::string::npos);

    TStructureSemiRigideCls read(kBinderDensityRatio);
    ASSERT_EQ(ReadInto(read, bytes), 0);
    EXPECT_TRUE(read.IsComplete);
    EXPECT_EQ(read.LeafConcreteName, "");
    EXPECT_EQ(read.LeafConcreteModulus, 0.0);
    EXPECT_EQ(read.FoundationThickness, 150.0);
}

TEST(SemiRigidStructureFile, ADamagedSectionFailsWithItsCodeAndStopsTheReading)
{
    struct Case
    {
        const char* what;
        const char* from;
        const char* to;
        int code;
    };
    const Case cases[] = {
        {"layer thickness", "<thickness>80</thickness>", "<thickness>huit</thickness>", -1},
        {"base cracked modulus empty", "<modulus_cracked>4600</modulus_cracked>", "<modulus_cracked />", -2},
        {"foundation poisson", "<poisson_coef>0.35</poisson_coef>", "<poisson_coef>0.35.1</poisson_coef>",
         -3},
        {"subfoundation table missing", "  <subfoundation_table>\r\n", "", -4},
        {"soil anisotropy", "<anisotropie>1</anisotropie>", "<anisotropie>inf</anisotropie>", -5},
        {"probability empty", "<user_failure_probability>10</user_failure_probability>",
         "<user_failure_probability />", -6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TStructureSemiRigideCls s(kBinderDensityRatio);
        EXPECT_EQ(ReadInto(s, WithReplaced(AsphaltFile("semirigid_complete"), c.from, c.to)), c.code);
        EXPECT_FALSE(s.IsComplete);
        if (c.code == -2)
        {
            EXPECT_EQ(s.FoundationName, "") << "the foundation after the failing base is not read";
        }
    }
}

TEST(SemiRigidStructureFile, OlderFileKeepsTheUserFailureProbability)
{
    std::string file = AsphaltFile("semirigid_complete");
    file = WithReplaced(
        file,
        "  <extra_param_table>\r\n    <user_failure_probability>10</user_failure_probability>\r\n"
        "  </extra_param_table>\r\n",
        "");
    TStructureSemiRigideCls s(kBinderDensityRatio);
    s.UserFailureProbability = 3.0;
    ASSERT_EQ(ReadInto(s, file, "1.2.0.0"), 0);
    EXPECT_TRUE(s.IsComplete);
    EXPECT_EQ(s.UserFailureProbability, 3.0);
    EXPECT_EQ(ReadInto(s, file, "1.3.0.0"), -6) << "from 1.3.0.0 on the table must be there";
}

TEST(SemiRigidStructureFile, IncompleteStructureReadsBackAsNoStructure)
{
    for (const char* fixture : {"semirigid_new", "flexible_new"})
    {
        SCOPED_TRACE(fixture);
        TStructureSemiRigideCls s(kBinderDensityRatio);
        EXPECT_EQ(
            ReadInto(s, AsphaltFile(fixture) + "  <leafconcrete_table>\r\n    <leafconcrete_record />\r\n"),
            0);
        EXPECT_FALSE(s.IsComplete);
        TCaseFileReader reader = TCaseFileReader::FromBytes(AsphaltFile(fixture));
        EXPECT_FALSE(s.CaseFileHasStructure(reader));
    }
    TCaseFileReader reader = TCaseFileReader::FromBytes(AsphaltFile("semirigid_complete"));
    EXPECT_TRUE(TStructureSemiRigideCls(kBinderDensityRatio).CaseFileHasStructure(reader));
}

TEST(SemiRigidStructure, PhaseResultsHaveTwoPhases)
{
    TStructureSemiRigideCls s(kBinderDensityRatio);
    EXPECT_EQ(s.GetPhaseLife(0), 0.0);
    s.SetPhaseLife(1, -1.0);
    s.SetPhaseAllowedTraffic(0, 2.5e6);
    s.SetPhaseDesignTraffic(1, 4.0e5);
    EXPECT_EQ(s.GetPhaseLife(1), -1.0);
    EXPECT_EQ(s.GetPhaseAllowedTraffic(0), 2.5e6);
    EXPECT_EQ(s.GetPhaseDesignTraffic(1), 4.0e5);
    EXPECT_THROW(s.GetPhaseLife(2), std::out_of_range);
    EXPECT_THROW(s.SetPhaseAllowedTraffic(-1, 1.0), std::out_of_range);
    EXPECT_EQ(s.LeafConcreteCondition, 2);
    EXPECT_EQ(s.LeafConcreteReductionFactor, 1.0);
}
