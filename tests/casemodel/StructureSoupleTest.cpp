#include "AsphaltStructureFiles.h"

#include <gtest/gtest.h>

TEST(FlexibleStructureFile, NewStructureWritesEmptyRecordsOnly)
{
    TFixedMixSource mixes;
    EXPECT_EQ(Written(TStructureSoupleCls(kBinderDensityRatio), mixes), AsphaltFile("flexible_new"));
}

TEST(FlexibleStructureFile, CompleteStructureWritesItsFileAndReadsBackEqual)
{
    TFixedMixSource mixes = FixtureMixes();
    const TStructureSoupleCls written = FixtureFlexible();
    ASSERT_EQ(Written(written, mixes), AsphaltFile("flexible_complete"));

    TStructureSoupleCls read(kBinderDensityRatio);
    read.FoundationName = "left from before";
    read.FoundationThickness = 300.0;
    ASSERT_EQ(ReadInto(read, AsphaltFile("flexible_complete")), 0);
    ExpectSameKeptValues(read, written);
    EXPECT_EQ(read.FoundationName, "") << "an empty foundation record clears the foundation";
    EXPECT_EQ(read.FoundationThickness, 0.0);
    EXPECT_EQ(read.GetLayerPoisson(1), 0.0) << "not kept in the file";
    EXPECT_EQ(Written(read, mixes), AsphaltFile("flexible_complete"))
        << "write after read gives the same file";
}

TEST(FlexibleStructureFile, KnownModuliLayerTakesItsPeriodModuliFromTheMix)
{
    // The mix of the file has 14000, 7000 and 2000 N/mm² at 0, 15 and 30 °C; a mix without a 30 °C
    // point gives 0 there.
    struct Case
    {
        const char* what;
        bool withThirtyDegrees;
        double expected30;
    };
    for (const Case& c : {Case{"full mix", true, 2000.0}, Case{"no 30 °C point", false, 0.0}})
    {
        SCOPED_TRACE(c.what);
        std::string file = AsphaltFile("flexible_complete");
        if (!c.withThirtyDegrees)
            file = WithReplaced(file, "<temperature>30</temperature>", "<temperature>35</temperature>");
        TStructureSoupleCls s(kBinderDensityRatio);
        ASSERT_EQ(ReadInto(s, file), 0);
        EXPECT_EQ(s.GetLayerKnownModulus0(1), 14000.0);
        EXPECT_EQ(s.GetLayerKnownModulus15(1), 7000.0);
        EXPECT_EQ(s.GetLayerKnownModulus30(1), c.expected30);
        EXPECT_EQ(s.GetLayerModulusPeriod1(1), 14000.0);
        EXPECT_EQ(s.GetLayerModulusPeriod2(1), 7000.0);
        EXPECT_EQ(s.GetLayerModulusPeriod3(1), c.expected30);
        EXPECT_EQ(s.GetLayerModulusPeriod1(2), 0.0)
            << "a catalogue layer gets its moduli from the computation";
    }
}

TEST(FlexibleStructureFile, OlderVersionsReadOnlyTheElementsTheyHad)
{
    // Id, epsi6 and mix line are missing from exactly "1.0.0.0"; epsi6 from exactly "1.1.0.0"; the
    // extra table exists from "1.3.0.0" on, compared as versions.
    struct Case
    {
        const char* fixture;
        const char* version;
        std::int32_t id;
        double epsi6;
        double modulus0;
        double probability;
    };
    const double kept = 7.0; // the user failure probability the structure had
    const Case cases[] = {
        {"flexible_v1000", "1.0.0.0", 0, 0.0, 0.0, kept},
        {"flexible_v1100", "1.1.0.0", 7, 0.0, 14000.0, kept},
        {"flexible_v1200", "1.2.0.0", 7, 100.0, 14000.0, kept},
        {"flexible_v1300", "1.3.0.0", 7, 100.0, 14000.0, 2.5},
        {"flexible_complete", "1.4.4.0", 7, 100.0, 14000.0, 2.5},
        {"flexible_complete", "1.5.0.0", 7, 100.0, 14000.0, 2.5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.fixture) + " as " + c.version);
        TStructureSoupleCls s(kBinderDensityRatio);
        s.UserFailureProbability = kept;
        ASSERT_EQ(ReadInto(s, AsphaltFile(c.fixture), c.version), 0);
        EXPECT_TRUE(s.IsComplete);
        EXPECT_EQ(s.SurfaceLayerCount, 2);
        EXPECT_EQ(s.GetLayerMaterialId(1), c.id);
        EXPECT_EQ(s.GetLayerEpsi6(1), c.epsi6);
        EXPECT_EQ(s.GetLayerKnownModulus0(1), c.modulus0);
        EXPECT_EQ(s.GetLayerThickness(2), 120.0) << "the second record is read at its place";
        EXPECT_EQ(s.UserFailureProbability, c.probability);
        EXPECT_EQ(s.GroundName, "Limon argileux");
    }
}

TEST(FlexibleStructureFile, AFileReadUnderAnotherVersionFailsAtTheSurfaceLayers)
{
    // The positional reader finds another element where the version puts one.
    struct Case
    {
        const char* fixture;
        const char* version;
    };
    for (const Case& c : {Case{"flexible_v1000", "1.4.4.0"}, Case{"flexible_complete", "1.1.0.0"},
                          Case{"flexible_complete", "1.0.0.0"}})
    {
        SCOPED_TRACE(std::string(c.fixture) + " as " + c.version);
        TStructureSoupleCls s(kBinderDensityRatio);
        EXPECT_EQ(ReadInto(s, AsphaltFile(c.fixture), c.version), -1);
        EXPECT_FALSE(s.IsComplete);
    }
    TStructureSoupleCls s(kBinderDensityRatio);
    EXPECT_EQ(ReadInto(s, AsphaltFile("flexible_complete"), "not a version"), -1)
        << "a version that cannot be compared fails where it first decides: the surface layers";
}

TEST(FlexibleStructureFile, ADamagedSectionFailsWithItsCodeAndStopsTheReading)
{
    struct Case
    {
        const char* what;
        const char* from;
        const char* to;
        int code;
    };
    const Case cases[] = {
        {"thickness not a number", "<thickness>60</thickness>", "<thickness>6O</thickness>", -1},
        {"thickness NaN", "<thickness>60</thickness>", "<thickness>nan</thickness>", -1},
        {"rheo_data empty", "<rheo_data>True</rheo_data>", "<rheo_data />", -1},
        {"line missing", "      <randb_temp>49</randb_temp>\r\n", "", -1},
        {"mix count beyond its values", "<count>3</count>", "<count>1000000000</count>", -1},
        {"foundation record damaged", "    <foundation_record />\r\n",
         "    <foundation_record>\r\n      <name>GNT</name>\r\n      <thickness />\r\n", -2},
        {"subfoundation modulus", "<modulus>400</modulus>", "<modulus>4OO</modulus>", -3},
        {"soil cbr too large", "<cbr>5</cbr>", "<cbr>99999999999</cbr>", -4},
        {"soil with_cbr empty", "<with_cbr>False</with_cbr>", "<with_cbr />", -4},
        {"probability empty", "<user_failure_probability>2.5</user_failure_probability>",
         "<user_failure_probability />", -5},
        {"extra table missing", "  <extra_param_table>\r\n", "", -5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TStructureSoupleCls s(kBinderDensityRatio);
        s.UserFailureProbability = 7.0;
        EXPECT_EQ(ReadInto(s, WithReplaced(AsphaltFile("flexible_complete"), c.from, c.to)), c.code);
        EXPECT_FALSE(s.IsComplete);
        if (c.code > -4)
        {
            EXPECT_EQ(s.GroundName, "") << "the soil after the failing section is not read";
        }
        EXPECT_EQ(s.UserFailureProbability, 7.0);
    }
}

TEST(FlexibleStructureFile, HostileValuesFailTheSurfaceLayersWithoutHarm)
{
    const std::string file = AsphaltFile("flexible_complete");
    // Five layer records: the second record repeated three more times.
    const std::size_t second = file.find("    <surface_layer_record>\r\n      <layer>2</layer>");
    const std::string closing = "    </surface_layer_record>\r\n";
    const std::size_t end = file.find(closing, second) + closing.size();
    const std::string record = file.substr(second, end - second);
    std::string fiveRecords = file;
    fiveRecords.insert(end, record + record + record);
    std::string fourRecords = file;
    fourRecords.insert(end, record + record);

    struct Case
    {
        const char* what;
        std::string bytes;
        int code;
    };
    const Case cases[] = {
        {"five surface records", fiveRecords, -1},
        {"reinforce layer beyond the layers", WithReplaced(file, "<layer_target>0", "<layer_target>3"), -1},
        {"reinforce layer negative", WithReplaced(file, "<layer_target>0", "<layer_target>-1"), -1},
        {"material 0", WithReplaced(file, "<material>4</material>", "<material>0</material>"), -1},
        {"material 9", WithReplaced(file, "<material>4</material>", "<material>9</material>"), -1},
        {"four surface records", fourRecords, 0},
        {"reinforce on layer 2", WithReplaced(file, "<layer_target>0", "<layer_target>2"), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TStructureSoupleCls s(kBinderDensityRatio);
        EXPECT_EQ(ReadInto(s, c.bytes), c.code);
        EXPECT_LE(s.SurfaceLayerCount, 4);
    }
}

TEST(FlexibleStructureFile, IncompleteStructureSavedWithTheCaseReadsBackIncomplete)
{
    // A case saved while its flexible structure was still being entered must open again: the empty
    // records read as no structure, whatever the file version.
    for (const char* version : {"1.4.4.0", "1.3.0.0", "1.2.0.0", "1.0.0.0"})
        for (const char* fixture : {"flexible_new", "semirigid_new"})
        {
            SCOPED_TRACE(std::string(fixture) + " as " + version);
            TStructureSoupleCls s(kBinderDensityRatio);
            s.UserFailureProbability = 5.0;
            EXPECT_EQ(ReadInto(s, AsphaltFile(fixture), version), 0);
            EXPECT_FALSE(s.IsComplete);
            EXPECT_EQ(s.SurfaceLayerCount, 0);
            EXPECT_EQ(s.UserFailureProbability, 5.0) << "the empty probability keeps the value";
        }
}

TEST(FlexibleStructureFile, SoilEnteredByItsModulusReadsBack)
{
    TFixedMixSource mixes = FixtureMixes();
    TStructureSoupleCls written = FixtureFlexible();
    written.GroundName = "";
    const std::string bytes = Written(written, mixes);
    ASSERT_NE(bytes.find("      <name />\r\n      <modulus>50</modulus>"), std::string::npos);
    TStructureSoupleCls read(kBinderDensityRatio);
    read.GroundName = "from before";
    ASSERT_EQ(ReadInto(read, bytes), 0);
    EXPECT_EQ(read.GroundName, "");
    EXPECT_EQ(read.GroundModulus, 50.0);
}

TEST(FlexibleStructureFile, AMixTheSourceCannotGiveFailsTheSurfaceLayers)
{
    TFixedMixSource unknown;
    TFixedMixSource failing = FixtureMixes();
    failing.failing = true;
    TFixedMixSource namelessMix = FixtureMixes();
    namelessMix.mixes[7].Name = "";
    const TStructureSoupleCls s = FixtureFlexible();
    EXPECT_EQ(Written(s, unknown), "<failed -1>") << "an Id the database does not know";
    EXPECT_EQ(Written(s, failing), "<failed -1>") << "a lookup that fails";

    // A mix with an empty name is written as the empty element and reads back as an empty name.
    const std::string bytes = Written(s, namelessMix);
    ASSERT_NE(bytes.find("        <name />\r\n"), std::string::npos);
    TStructureSoupleCls read(kBinderDensityRatio);
    EXPECT_EQ(ReadInto(read, bytes), 0);
}

TEST(FlexibleStructureFile, RheologicalFlagIsTrueOnlyForTheWordTrue)
{
    struct Case
    {
        const char* word;
        bool value;
    };
    for (const Case& c : {Case{"True", true}, Case{"true", true}, Case{"TRUE", true}, Case{"yes", false},
                          Case{"1", false}, Case{"False", false}})
    {
        SCOPED_TRACE(c.word);
        TStructureSoupleCls s(kBinderDensityRatio);
        const std::string file = WithReplaced(AsphaltFile("flexible_complete"), "<rheo_data>True</rheo_data>",
                                              std::string("<rheo_data>") + c.word + "</rheo_data>");
        ASSERT_EQ(ReadInto(s, file), 0);
        EXPECT_EQ(s.GetLayerRheoData(2), c.value);
    }
}

TEST(FlexibleStructureFile, QuickCheckFindsOnlyAFilledInStructure)
{
    const TStructureSoupleCls s(kBinderDensityRatio);
    struct Case
    {
        std::string bytes;
        bool present;
    };
    const Case cases[] = {
        {AsphaltFile("flexible_complete"), true}, {AsphaltFile("flexible_new"), false},
        {AsphaltFile("semirigid_new"), false},    {"", false},
        {"  <surface_layer_table>\r\n", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bytes.substr(0, 80));
        TCaseFileReader reader = TCaseFileReader::FromBytes(c.bytes);
        EXPECT_EQ(s.CaseFileHasStructure(reader), c.present);
    }
}

TEST(FlexibleStructureFile, ReinforceDataAndCommaSeparatorRoundTrip)
{
    TFixedMixSource mixes = FixtureMixes();
    TStructureSoupleCls written = FixtureFlexible();
    written.ReinforceLayer = 2;
    written.ReinforceModulus = 6074.5;
    written.ReinforceMeasureTemp = 12.5;
    written.SetLayerJointTransferName(2, "Goujons");
    written.SetLayerJointTransferCoef(2, 0.85);
    const std::string bytes = Written(written, mixes, ',');
    ASSERT_NE(bytes.find("<modulus>6074,5</modulus>"), std::string::npos);
    TStructureSoupleCls read(kBinderDensityRatio);
    ASSERT_EQ(ReadInto(read, bytes), 0);
    ExpectSameKeptValues(read, written);
}
