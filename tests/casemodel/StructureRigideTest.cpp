#include "casemodel/StructureRigideCls.h"

#include "foundation/CaseFileIO.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace
{

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string FixtureBytes(const std::string& name)
{
    return testsupport::ReadBytes(std::filesystem::path(STRATOVA_FIXTURES_DIR) / "casefiles" / name);
}

TCaseFileReader FixtureReader(const std::string& name)
{
    return TCaseFileReader::FromBytes(FixtureBytes(name));
}

// The complete structure of rigid_interlayer_no_base.dca: slab, joint, asphalt interlayer, no bound base,
// a foundation, no subfoundation, the soil and the slab-model coefficients.
TStructureRigideCls InterlayerWithoutBase()
{
    TStructureRigideCls s;
    s.IsComplete = 1;
    s.ConcreteName = "Béton C35/45";
    s.ConcreteThickness = 220;
    s.ConcreteCompressiveStrength = 35;
    s.ConcreteTensileStrength = 3.2;
    s.ConcreteModulus = 34000;
    s.ConcretePoisson = 0.25; // not kept in the file
    s.JointName = "Goujonné";
    s.JointCoefficient = 0.8;
    s.AsphaltThickness = 50;
    s.AsphaltModulus = 5400;
    s.AsphaltPoisson = 0.35;
    s.FoundationName = "Grave non traitée 0/31,5";
    s.FoundationThickness = 200;
    s.FoundationModulus = 300;
    s.FoundationPoisson = 0.35;
    s.GroundName = "Limon A1 & argile";
    s.GroundModulus = 50;
    s.GroundPoisson = 0.35;
    s.GroundK = 0.05;
    s.PasternakG = 20.5;
    s.DynamicFactor = 1.25;
    s.PseudoCoefficient = 1.1;
    s.UserFailureProbability = 2.5;
    return s;
}

// The fields a case file keeps, compared one by one so that a failure names the field.
void ExpectSameKeptFields(const TStructureRigideCls& read, const TStructureRigideCls& written)
{
    EXPECT_EQ(read.ConcreteName, written.ConcreteName);
    EXPECT_EQ(read.ConcreteThickness, written.ConcreteThickness);
    EXPECT_EQ(read.ConcreteCompressiveStrength, written.ConcreteCompressiveStrength);
    EXPECT_EQ(read.ConcreteTensileStrength, written.ConcreteTensileStrength);
    EXPECT_EQ(read.ConcreteModulus, written.ConcreteModulus);
    EXPECT_EQ(read.JointName, written.JointName);
    EXPECT_EQ(read.JointCoefficient, written.JointCoefficient);
    EXPECT_EQ(read.AsphaltThickness, written.AsphaltThickness);
    EXPECT_EQ(read.AsphaltModulus, written.AsphaltModulus);
    EXPECT_EQ(read.AsphaltPoisson, written.AsphaltPoisson);
    EXPECT_EQ(read.LeafConcreteName, written.LeafConcreteName);
    EXPECT_EQ(read.LeafConcreteThickness, written.LeafConcreteThickness);
    EXPECT_EQ(read.LeafConcreteModulus, written.LeafConcreteModulus);
    EXPECT_EQ(read.LeafConcreteTensileStrength, written.LeafConcreteTensileStrength);
    EXPECT_EQ(read.LeafConcretePoisson, written.LeafConcretePoisson);
    EXPECT_EQ(read.LeafConcreteCrackedModulus, written.LeafConcreteCrackedModulus);
    EXPECT_EQ(read.FoundationName, written.FoundationName);
    EXPECT_EQ(read.FoundationThickness, written.FoundationThickness);
    EXPECT_EQ(read.FoundationModulus, written.FoundationModulus);
    EXPECT_EQ(read.FoundationPoisson, written.FoundationPoisson);
    EXPECT_EQ(read.SubfoundationName, written.SubfoundationName);
    EXPECT_EQ(read.SubfoundationThickness, written.SubfoundationThickness);
    EXPECT_EQ(read.SubfoundationModulus, written.SubfoundationModulus);
    EXPECT_EQ(read.SubfoundationPoisson, written.SubfoundationPoisson);
    EXPECT_EQ(read.GroundName, written.GroundName);
    EXPECT_EQ(read.GroundModulus, written.GroundModulus);
    EXPECT_EQ(read.GroundPoisson, written.GroundPoisson);
    EXPECT_EQ(read.GroundK, written.GroundK);
    EXPECT_EQ(read.PasternakG, written.PasternakG);
    EXPECT_EQ(read.DynamicFactor, written.DynamicFactor);
    EXPECT_EQ(read.PseudoCoefficient, written.PseudoCoefficient);
    EXPECT_EQ(read.UserFailureProbability, written.UserFailureProbability);
}

// Values an earlier read could have left in a structure: every optional layer present.
void FillOptionalLayers(TStructureRigideCls& s)
{
    s.AsphaltThickness = s.AsphaltModulus = s.AsphaltPoisson = 9;
    s.LeafConcreteName = "stale base";
    s.LeafConcreteThickness = s.LeafConcreteModulus = s.LeafConcreteTensileStrength = 9;
    s.LeafConcretePoisson = s.LeafConcreteCrackedModulus = 9;
    s.FoundationName = "stale foundation";
    s.FoundationThickness = s.FoundationModulus = s.FoundationPoisson = 9;
    s.SubfoundationName = "stale subfoundation";
    s.SubfoundationThickness = s.SubfoundationModulus = s.SubfoundationPoisson = 9;
}

} // namespace

// ---- Westergaard reaction modulus ----------------------------------------------------------------------

TEST(RigidWestergaardK, StepsThroughTheUnboundLayersCappingOnlyAfterTheFoundation)
{
    // Expected values: the one-step formula evaluated independently in double precision (Python);
    // they round to 0.06585 and 0.08831.
    struct Case
    {
        const char* what;
        double groundK;
        double subThickness, subModulus;
        double foundationThickness, foundationModulus;
        double expected;
        double tolerance;
    };
    const Case cases[] = {
        {"no unbound layer", 0.05, 0, 0, 0, 0, 0.05, 0.0},
        {"subfoundation 250 / 100", 0.05, 250, 100, 0, 0, 0.06584988732252829, 1e-12},
        {"foundation 200 / 300 on it", 0.05, 250, 100, 200, 300, 0.0883123371396764, 1e-12},
        {"subfoundation step above 0.4 is not capped", 0.1, 1000, 5000, 0, 0, 0.9849725258887136, 1e-12},
        {"foundation step above 0.4 is capped", 0.1, 0, 0, 1000, 5000, 0.4, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TStructureRigideCls s;
        s.GroundK = c.groundK;
        s.SubfoundationThickness = c.subThickness;
        s.SubfoundationModulus = c.subModulus;
        s.FoundationThickness = c.foundationThickness;
        s.FoundationModulus = c.foundationModulus;
        s.ComputeWestergaardK();
        EXPECT_NEAR(s.WestergaardK, c.expected, c.tolerance);
    }
}

TEST(RigidWestergaardK, RefusesANonPositiveReactionModulusOrLayerModulus)
{
    struct Case
    {
        const char* what;
        double groundK;
        double subModulus;
        double foundationModulus;
    };
    const Case cases[] = {
        {"soil k 0", 0.0, 100, 300},
        {"soil k negative", -0.05, 100, 300},
        {"soil k not a number", kNaN, 100, 300},
        {"subfoundation modulus 0", 0.05, 0, 300},
        {"foundation modulus negative", 0.05, 100, -300},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TStructureRigideCls s;
        s.WestergaardK = 0.123;
        s.GroundK = c.groundK;
        s.SubfoundationThickness = 250;
        s.SubfoundationModulus = c.subModulus;
        s.FoundationThickness = 200;
        s.FoundationModulus = c.foundationModulus;
        EXPECT_THROW(s.ComputeWestergaardK(), std::domain_error);
        EXPECT_EQ(s.WestergaardK, 0.123) << "a refused computation keeps the previous value";
    }
}

// ---- result tables and vectors ---------------------------------------------------------------------

TEST(RigidResults, BoundLayerCountSetsTheColumnsAndZeroedVectors)
{
    struct Case
    {
        int count;
        double baseThickness;
        int columns;
        std::size_t lengths[5];
    };
    const Case cases[] = {
        {2, 0, 4, {4, 5, 4, 0, 0}},
        {3, 0, 4, {4, 5, 4, 0, 0}},
        {2, 150, 4, {4, 5, 4, 4, 4}},
        {3, 150, 4, {4, 5, 4, 4, 4}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("count " + std::to_string(c.count) + ", base " + std::to_string(c.baseThickness));
        TStructureRigideCls s;
        s.LeafConcreteThickness = 150;
        s.SetBoundLayerCount(3);
        for (int v = 1; v <= 5; ++v)
            s.SetResultVector(v, 0, 7.0); // results of an earlier computation
        s.LeafConcreteThickness = c.baseThickness;
        s.SetBoundLayerCount(c.count);
        EXPECT_EQ(s.BoundLayerCount, c.count);
        EXPECT_EQ(s.ResultColumnCount, c.columns);
        for (int v = 1; v <= 5; ++v)
        {
            SCOPED_TRACE("vector " + std::to_string(v));
            const std::vector<double>& values = s.ResultVector(v);
            EXPECT_EQ(values.size(), c.lengths[v - 1]);
            EXPECT_EQ(values, std::vector<double>(c.lengths[v - 1], 0.0)) << "no earlier result survives";
        }
    }

    // A slab alone: one column; the vectors keep their lengths and values.
    TStructureRigideCls s;
    s.LeafConcreteThickness = 150;
    s.SetBoundLayerCount(2);
    s.SetResultVector2(4, 7.0);
    s.SetBoundLayerCount(1);
    EXPECT_EQ(s.ResultColumnCount, 1);
    EXPECT_EQ(s.ResultVector(2).size(), 5u);
    EXPECT_EQ(s.GetResultVector2(4), 7.0);
    EXPECT_EQ(s.ResultVector(5).size(), 4u);
    EXPECT_THROW(s.GetResultVector2(5), std::out_of_range);
    EXPECT_THROW(s.SetResultVector1(-1, 0.0), std::out_of_range);
}

TEST(RigidResults, SizingGivesZeroedTablesOfTheBoundBaseOnlyWhenThereIsOne)
{
    struct Case
    {
        double baseThickness;
        int classTables;
        int axleTables;
    };
    const Case cases[] = {{0, 4, 14}, {150, 6, 27}};
    constexpr int kClasses = 3;
    for (const Case& c : cases)
    {
        SCOPED_TRACE("base thickness " + std::to_string(c.baseThickness));
        TStructureRigideCls s;
        // An earlier computation with a bound base filled every table.
        s.LeafConcreteThickness = 150;
        s.SetBoundLayerCount(3);
        s.SizeClassResultTables(5);
        s.SizeAxleResultTables(5);
        for (int table = 1; table <= TStructureRigideCls::kResultTableCount; ++table)
            s.SetResultTable(table, 4, 3, 1.5);

        s.LeafConcreteThickness = c.baseThickness;
        s.SizeClassResultTables(kClasses);
        int sizedClassTables = 0;
        for (int table = 1; table <= 6; ++table)
            sizedClassTables += s.ResultTable(table).Rows() == kClasses ? 1 : 0;
        EXPECT_EQ(sizedClassTables, c.classTables);
        s.SizeAxleResultTables(kClasses);
        int sizedAxleTables = 0;
        for (int table = 7; table <= TStructureRigideCls::kResultTableCount; ++table)
            sizedAxleTables += s.ResultTable(table).Rows() == kClasses ? 1 : 0;
        EXPECT_EQ(sizedAxleTables, c.axleTables);

        for (int table = 1; table <= TStructureRigideCls::kResultTableCount; ++table)
        {
            SCOPED_TRACE("table " + std::to_string(table));
            const TMultiArrays& cells = s.ResultTable(table);
            if (cells.Rows() == 0)
            {
                EXPECT_THROW(s.GetResultTable(table, 0, 0), std::out_of_range) << "not sized: no stale value";
                continue;
            }
            EXPECT_EQ(cells.Columns(), 4u);
            for (std::size_t row = 0; row < cells.Rows(); ++row)
                for (std::size_t column = 0; column < cells.Columns(); ++column)
                    EXPECT_EQ(cells.At(row, column), 0.0);
        }
    }
}

TEST(RigidResults, NamedAccessorsReachTheirOwnTableAndVector)
{
    using Setter = void (TStructureRigideCls::*)(int, int, double);
    using Getter = double (TStructureRigideCls::*)(int, int) const;
    const Setter setters[] = {
        &TStructureRigideCls::SetResultTable01, &TStructureRigideCls::SetResultTable02,
        &TStructureRigideCls::SetResultTable03, &TStructureRigideCls::SetResultTable04,
        &TStructureRigideCls::SetResultTable05, &TStructureRigideCls::SetResultTable06,
        &TStructureRigideCls::SetResultTable07, &TStructureRigideCls::SetResultTable08,
        &TStructureRigideCls::SetResultTable09, &TStructureRigideCls::SetResultTable10,
        &TStructureRigideCls::SetResultTable11, &TStructureRigideCls::SetResultTable12,
        &TStructureRigideCls::SetResultTable13, &TStructureRigideCls::SetResultTable14,
        &TStructureRigideCls::SetResultTable15, &TStructureRigideCls::SetResultTable16,
        &TStructureRigideCls::SetResultTable17, &TStructureRigideCls::SetResultTable18,
        &TStructureRigideCls::SetResultTable19, &TStructureRigideCls::SetResultTable20,
        &TStructureRigideCls::SetResultTable21, &TStructureRigideCls::SetResultTable22,
        &TStructureRigideCls::SetResultTable23, &TStructureRigideCls::SetResultTable24,
        &TStructureRigideCls::SetResultTable25, &TStructureRigideCls::SetResultTable26,
        &TStructureRigideCls::SetResultTable27, &TStructureRigideCls::SetResultTable28,
        &TStructureRigideCls::SetResultTable29, &TStructureRigideCls::SetResultTable30,
        &TStructureRigideCls::SetResultTable31, &TStructureRigideCls::SetResultTable32,
        &TStructureRigideCls::SetResultTable33,
    };
    const std::pair<int, Getter> getters[] = {
        {1, &TStructureRigideCls::GetResultTable01},  {2, &TStructureRigideCls::GetResultTable02},
        {3, &TStructureRigideCls::GetResultTable03},  {4, &TStructureRigideCls::GetResultTable04},
        {5, &TStructureRigideCls::GetResultTable05},  {6, &TStructureRigideCls::GetResultTable06},
        {7, &TStructureRigideCls::GetResultTable07},  {8, &TStructureRigideCls::GetResultTable08},
        {9, &TStructureRigideCls::GetResultTable09},  {10, &TStructureRigideCls::GetResultTable10},
        {11, &TStructureRigideCls::GetResultTable11}, {12, &TStructureRigideCls::GetResultTable12},
        {13, &TStructureRigideCls::GetResultTable13}, {14, &TStructureRigideCls::GetResultTable14},
        {15, &TStructureRigideCls::GetResultTable15}, {16, &TStructureRigideCls::GetResultTable16},
        {17, &TStructureRigideCls::GetResultTable17}, {18, &TStructureRigideCls::GetResultTable18},
        {19, &TStructureRigideCls::GetResultTable19}, {20, &TStructureRigideCls::GetResultTable20},
        {21, &TStructureRigideCls::GetResultTable21}, {22, &TStructureRigideCls::GetResultTable22},
        {23, &TStructureRigideCls::GetResultTable23}, {24, &TStructureRigideCls::GetResultTable24},
        {25, &TStructureRigideCls::GetResultTable25}, {26, &TStructureRigideCls::GetResultTable26},
        {33, &TStructureRigideCls::GetResultTable33},
    };
    TStructureRigideCls s;
    s.LeafConcreteThickness = 150;
    s.SetBoundLayerCount(3);
    s.SizeClassResultTables(2);
    s.SizeAxleResultTables(2);
    int table = 0;
    for (const Setter setter : setters)
        std::invoke(setter, s, 1, 3, 100.0 + ++table);
    for (table = 1; table <= TStructureRigideCls::kResultTableCount; ++table)
        EXPECT_EQ(s.ResultTable(table).At(1, 3), 100.0 + table) << "setter of table " << table;
    for (const auto& [number, getter] : getters)
        EXPECT_EQ(std::invoke(getter, s, 1, 3), 100.0 + number) << "getter of table " << number;

    s.SetResultVector1(3, 1.0);
    s.SetResultVector2(4, 2.0);
    s.SetResultVector3(3, 3.0);
    s.SetResultVector4(3, 4.0);
    s.SetResultVector5(3, 5.0);
    EXPECT_EQ(s.ResultVector(1)[3] + s.ResultVector(2)[4] + s.ResultVector(3)[3], 6.0);
    EXPECT_EQ(s.GetResultVector4(3), 4.0);
    EXPECT_EQ(s.GetResultVector5(3), 5.0);

    EXPECT_THROW(s.SetResultTable07(2, 0, 0.0), std::out_of_range) << "two traffic classes";
    EXPECT_THROW(s.GetResultTable01(0, 4), std::out_of_range) << "four columns";
    EXPECT_THROW(s.ResultTable(34), std::out_of_range);
    EXPECT_THROW(s.ResultVector(0), std::out_of_range);
    EXPECT_THROW(s.SizeAxleResultTables(-1), std::out_of_range);
}

TEST(RigidResults, BoundLayersArePackedFromOneToThree)
{
    TStructureRigideCls s;
    s.BoundLayerThickness(1) = 220;
    s.BoundLayerModulus(3) = 20000;
    s.BoundLayerPoisson(2) = 0.35;
    const TStructureRigideCls& view = s;
    EXPECT_EQ(view.BoundLayerThickness(1), 220);
    EXPECT_EQ(view.BoundLayerModulus(3), 20000);
    EXPECT_EQ(view.BoundLayerPoisson(2), 0.35);
    EXPECT_EQ(view.BoundLayerThickness(3), 0.0);
    EXPECT_THROW(s.BoundLayerThickness(0), std::out_of_range);
    EXPECT_THROW(view.BoundLayerModulus(4), std::out_of_range);
}

// ---- case file ------------------------------------------------------------------------------------------

TEST(RigidCaseFile, CompleteStructureWritesTheGoldenFileAndReadsItBack)
{
    const TStructureRigideCls written = InterlayerWithoutBase();
    TCaseFileWriter writer('.');
    ASSERT_EQ(written.WriteToCaseFile(writer), 0);
    EXPECT_EQ(writer.Bytes(), FixtureBytes("rigid_interlayer_no_base.dca"));

    // Read into a structure holding every optional layer: the interlayer keeps what the file says, the
    // absent base and subfoundation are cleared.
    TStructureRigideCls read;
    FillOptionalLayers(read);
    read.FrostCheckOk = 0;
    read.IsComputed = 1;
    TCaseFileReader reader = FixtureReader("rigid_interlayer_no_base.dca");
    EXPECT_TRUE(read.CaseFileHasStructure(reader));
    ASSERT_EQ(read.ReadFromCaseFile(reader, "1.4.4.0"), 0);
    EXPECT_EQ(read.IsComplete, 1);
    EXPECT_EQ(read.IsComputed, 0);
    EXPECT_EQ(read.FrostCheckOk, 1);
    ExpectSameKeptFields(read, written);
    EXPECT_EQ(read.LeafConcreteName, "");
    EXPECT_EQ(read.LeafConcreteThickness, 0.0);
    EXPECT_EQ(read.SubfoundationModulus, 0.0);
    EXPECT_EQ(read.ConcretePoisson, 0.0) << "not kept in the file";
}

TEST(RigidCaseFile, EveryLayerReadsBackUnderEitherDecimalSeparator)
{
    TStructureRigideCls written = InterlayerWithoutBase();
    written.LeafConcreteName = "Béton maigre";
    written.LeafConcreteThickness = 150;
    written.LeafConcreteModulus = 20000;
    written.LeafConcreteTensileStrength = 1.8;
    written.LeafConcretePoisson = 0.25;
    written.LeafConcreteCrackedModulus = 2000;
    written.SubfoundationName = "";
    written.SubfoundationThickness = 250;
    written.SubfoundationModulus = 100;
    written.SubfoundationPoisson = 0.3;
    written.JointName = "";
    written.GroundK = 4.5e-5;
    for (const char separator : {'.', ','})
    {
        SCOPED_TRACE(std::string("separator ") + separator);
        TCaseFileWriter writer(separator);
        ASSERT_EQ(written.WriteToCaseFile(writer), 0);
        TStructureRigideCls read;
        TCaseFileReader reader = TCaseFileReader::FromBytes(writer.Bytes());
        ASSERT_EQ(read.ReadFromCaseFile(reader, "1.4.4.0"), 0);
        EXPECT_EQ(read.IsComplete, 1);
        ExpectSameKeptFields(read, written);
    }
}

TEST(RigidCaseFile, IncompleteStructureSavedWithItsCaseReadsBackIncomplete)
{
    // Saving a case whose rigid structure is not entered yet writes only empty records; reading it back
    // must neither fail (the case's traffic and climate would be lost) nor call the structure complete.
    const TStructureRigideCls fresh;
    TCaseFileWriter writer(',');
    ASSERT_EQ(fresh.WriteToCaseFile(writer), 0);
    EXPECT_EQ(writer.Bytes(), FixtureBytes("rigid_incomplete.dca"));

    for (const char* version : {"1.4.4.0", "1.4.1.0", "1.3.0.0", "1.0.0.0"})
    {
        SCOPED_TRACE(version);
        TStructureRigideCls read;
        read.UserFailureProbability = 5.0;
        read.AsphaltThickness = 40;
        TCaseFileReader reader = FixtureReader("rigid_incomplete.dca");
        EXPECT_FALSE(read.CaseFileHasStructure(reader));
        ASSERT_EQ(read.ReadFromCaseFile(reader, version), 0);
        EXPECT_EQ(read.IsComplete, 0);
        EXPECT_EQ(read.UserFailureProbability, 5.0) << "an empty probability keeps the value";
        EXPECT_EQ(read.AsphaltThickness, 0.0) << "an empty interlayer record clears the interlayer";
        EXPECT_EQ(read.FrostCheckOk, 1);
        EXPECT_EQ(read.ReferenceTemperature, 15.0);
    }
}

TEST(RigidCaseFile, ExtraParametersAreReadFromVersion1410On)
{
    struct Case
    {
        const char* fixture;
        const char* version;
        int code;
        double userFailureProbability;
    };
    const Case cases[] = {
        {"rigid_interlayer_no_base.dca", "1.4.4.0", 0, 2.5},
        {"rigid_interlayer_no_base.dca", "1.4.1.0", 0, 2.5},
        {"rigid_interlayer_no_base.dca", "1.5.0.0", 0, 2.5},
        {"rigid_interlayer_no_base.dca", "1.4.0.9", 0, 7.0},
        {"rigid_interlayer_no_base.dca", "1.3.0.0", 0, 7.0},
        {"rigid_base_without_extra_param.dca", "1.4.0.0", 0, 7.0},
        {"rigid_base_without_extra_param.dca", "1.4.1.0", -9, 7.0},
        {"rigid_interlayer_no_base.dca", "not a version", -9, 7.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.fixture) + " as " + c.version);
        TStructureRigideCls read;
        read.UserFailureProbability = 7.0;
        TCaseFileReader reader = FixtureReader(c.fixture);
        EXPECT_EQ(read.ReadFromCaseFile(reader, c.version), c.code);
        EXPECT_EQ(read.IsComplete, c.code == 0 ? 1 : 0);
        EXPECT_EQ(read.UserFailureProbability, c.userFailureProbability);
    }
}

TEST(RigidCaseFile, OlderFileWithABoundBaseAndNamesWrittenEmptyReadsBack)
{
    // Decimal commas, an exponent, a joint type and a soil entered without a name (empty elements).
    TStructureRigideCls read;
    FillOptionalLayers(read);
    read.JointName = "old joint";
    TCaseFileReader reader = FixtureReader("rigid_base_without_extra_param.dca");
    ASSERT_EQ(read.ReadFromCaseFile(reader, "1.4.0.0"), 0);
    EXPECT_EQ(read.IsComplete, 1);
    EXPECT_EQ(read.JointName, "");
    EXPECT_EQ(read.JointCoefficient, 0.65);
    EXPECT_EQ(read.GroundName, "");
    EXPECT_EQ(read.GroundK, 0.04);
    EXPECT_EQ(read.ConcreteTensileStrength, 3.2);
    EXPECT_EQ(read.LeafConcreteName, "Béton maigre");
    EXPECT_EQ(read.LeafConcreteThickness, 150);
    EXPECT_EQ(read.LeafConcreteTensileStrength, 1.8);
    EXPECT_EQ(read.LeafConcretePoisson, 0.25);
    EXPECT_EQ(read.LeafConcreteCrackedModulus, 2000);
    EXPECT_EQ(read.SubfoundationName, "Grave 0/20");
    EXPECT_EQ(read.SubfoundationThickness, 250);
    EXPECT_EQ(read.AsphaltThickness, 0.0);
    EXPECT_EQ(read.AsphaltModulus, 0.0);
    EXPECT_EQ(read.FoundationName, "");
    EXPECT_EQ(read.FoundationThickness, 0.0);
    EXPECT_EQ(read.FoundationPoisson, 0.0);
    EXPECT_EQ(read.DynamicFactor, 1.2);
}

TEST(RigidCaseFile, ACorruptSectionStopsTheReadWithItsCode)
{
    struct Case
    {
        const char* fixture;
        int code;
    };
    const Case cases[] = {
        {"rigid_bad_concrete.dca", -1},      // thickness "nan"
        {"rigid_bad_joint.dca", -2},         // coefficient written empty
        {"rigid_bad_interlayer.dca", -3},    // modulus "5400 MPa"
        {"rigid_bad_base.dca", -4},          // record without its cracked modulus
        {"rigid_bad_foundation.dca", -5},    // thickness and modulus lines swapped
        {"rigid_bad_subfoundation.dca", -6}, // section missing
        {"rigid_bad_ground.dca", -7},        // k written empty
        {"rigid_bad_other_coef.dca", -8},    // dynamic factor beyond any double
        {"rigid_bad_extra_param.dca", -9},   // complete structure without its failure probability
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        TStructureRigideCls read;
        TCaseFileReader reader = FixtureReader(c.fixture);
        EXPECT_EQ(read.ReadFromCaseFile(reader, "1.4.4.0"), c.code);
        EXPECT_EQ(read.IsComplete, 0);
        EXPECT_EQ(read.PseudoCoefficient, c.code == -9 ? 1.1 : 0.0)
            << "no section after the failing one is read";
    }

    TStructureRigideCls read;
    TCaseFileReader empty = TCaseFileReader::FromBytes("");
    EXPECT_EQ(read.ReadFromCaseFile(empty, "1.4.4.0"), -1);
    EXPECT_FALSE(read.CaseFileHasStructure(empty));
}

TEST(RigidCaseFile, WriterReportsTheFirstSectionThatCannotBeWritten)
{
    // A value no file may hold (an infinity or NaN) fails its section instead of writing "nan".
    struct Case
    {
        double TStructureRigideCls::*field;
        int code;
    };
    const Case cases[] = {
        {&TStructureRigideCls::ConcreteModulus, -1},
        {&TStructureRigideCls::JointCoefficient, -2},
        {&TStructureRigideCls::AsphaltPoisson, -3},
        {&TStructureRigideCls::LeafConcreteCrackedModulus, -4},
        {&TStructureRigideCls::FoundationPoisson, -5},
        {&TStructureRigideCls::SubfoundationModulus, -6},
        {&TStructureRigideCls::GroundK, -7},
        {&TStructureRigideCls::PseudoCoefficient, -8},
        {&TStructureRigideCls::UserFailureProbability, -9},
        {&TStructureRigideCls::ConcretePoisson, 0}, // not kept in the file
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        TStructureRigideCls s = InterlayerWithoutBase();
        s.LeafConcreteThickness = 150;
        s.SubfoundationThickness = 250;
        s.*c.field = std::numeric_limits<double>::infinity();
        TCaseFileWriter writer('.');
        EXPECT_EQ(s.WriteToCaseFile(writer), c.code);
    }

    // An absent layer is not written, so what it holds cannot fail the save.
    TStructureRigideCls s = InterlayerWithoutBase();
    s.LeafConcreteCrackedModulus = kNaN;
    TCaseFileWriter writer('.');
    EXPECT_EQ(s.WriteToCaseFile(writer), 0);
}
