#include "foundation/KnownModuliAsphaltCls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

struct TPointData
{
    double temperature;
    double modulus;
    double frequency = 10.0;
};

TKnownModuliAsphaltCls MixOf(const std::vector<TPointData>& points)
{
    TKnownModuliAsphaltCls mix;
    for (const TPointData& p : points)
    {
        THMAValueCls value;
        value.Temperature = p.temperature;
        value.Modulus = p.modulus;
        value.Frequency = p.frequency;
        mix.Values.Add(value);
    }
    return mix;
}

std::string Describe(const std::vector<TPointData>& points)
{
    std::string text;
    for (const TPointData& p : points)
        text += "(" + std::to_string(p.temperature) + ", " + std::to_string(p.modulus) + ") ";
    return text;
}

// The tolerance of the interpolated values: a few ulps of moduli around 10^4.
constexpr double kTolerance = 1e-9;

// The three-point mix of the examples: 0 °C 14000, 15 °C 7000, 30 °C 2000 (N/mm²).
const std::vector<TPointData> kOrdered = {{0.0, 14000.0}, {15.0, 7000.0}, {30.0, 2000.0}};

} // namespace

TEST(KnownModuliLookup, InterpolatesBetweenTheMeasuredTemperatures)
{
    // Expected values by hand on the straight lines through the points.
    struct Case
    {
        double temperature;
        double modulus;
    };
    const Case cases[] = {
        {-5.0, 14000.0},      // below the first temperature: its modulus, no extrapolation
        {0.0, 14000.0},       //
        {7.5, 10500.0},       // 14000 + 7.5 * (7000 - 14000) / 15
        {15.0, 7000.0},       //
        {22.5, 4500.0},       // 7000 + 7.5 * (2000 - 7000) / 15
        {30.0, 2000.0},       //
        {33.0, 1000.0},       // the last segment extended: 2000 + 3 * (-5000 / 15)
        {35.0, 1000.0 / 3.0}, // 2000 + 5 * (-5000 / 15)
    };
    // Every order of the three points gives the same moduli: the points are sorted before the lookup.
    std::vector<TPointData> points = kOrdered;
    std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.temperature < b.temperature; });
    do
    {
        SCOPED_TRACE(Describe(points));
        const TKnownModuliAsphaltCls mix = MixOf(points);
        for (const Case& c : cases)
        {
            SCOPED_TRACE("at " + std::to_string(c.temperature) + " °C");
            const std::optional<double> modulus = mix.ModulusAtTemperature(c.temperature);
            ASSERT_TRUE(modulus.has_value());
            EXPECT_NEAR(*modulus, c.modulus, kTolerance);
        }
    } while (std::next_permutation(points.begin(), points.end(),
                                   [](auto& a, auto& b) { return a.temperature < b.temperature; }));
}

TEST(KnownModuliLookup, GivesNoModulusWhereThePointsGiveNoPositiveOne)
{
    struct Case
    {
        const char* what;
        std::vector<TPointData> points;
        double temperature;
    };
    const Case cases[] = {
        {"no point", {}, 15.0},
        {"one point", {{15.0, 7000.0}}, 15.0},
        {"the extended last segment below zero", kOrdered, 40.0}, // 2000 + 10 * (-5000 / 15) = -1333.3
        {"the extended last segment at zero", kOrdered, 36.0},    // 2000 + 6 * (-5000 / 15) = 0
        {"a stored modulus of zero", {{0.0, 0.0}, {15.0, 7000.0}}, -5.0},
        {"a negative stored modulus", {{0.0, 14000.0}, {15.0, -7000.0}}, 15.0},
        {"a temperature that is not a number", kOrdered, std::nan("")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(MixOf(c.points).ModulusAtTemperature(c.temperature).has_value());
    }
}

TEST(KnownModuliLookup, PointsOfOneTemperatureKeepTheirListOrder)
{
    // Two frequencies measured at 15 °C: 7000 listed before 6000. Sorting must not swap them, so that the
    // first of them closes the segment from 0 °C and the second opens the one to 30 °C, exactly as in the
    // list already in temperature order.
    const std::vector<TPointData> ordered = {
        {0.0, 14000.0}, {15.0, 7000.0, 10.0}, {15.0, 6000.0, 1.0}, {30.0, 2000.0}};
    const std::vector<TPointData> scrambled = {
        {15.0, 7000.0, 10.0}, {30.0, 2000.0}, {15.0, 6000.0, 1.0}, {0.0, 14000.0}};
    struct Case
    {
        double temperature;
        double modulus;
    };
    const Case cases[] = {
        {7.5, 10500.0}, // 14000 + 7.5 * (7000 - 14000) / 15
        {15.0, 7000.0}, // the first point at 15 °C
        {22.5, 4000.0}, // 6000 + 7.5 * (2000 - 6000) / 15
    };
    for (const auto& points : {ordered, scrambled})
    {
        SCOPED_TRACE(Describe(points));
        const TKnownModuliAsphaltCls mix = MixOf(points);
        for (const Case& c : cases)
        {
            SCOPED_TRACE("at " + std::to_string(c.temperature) + " °C");
            EXPECT_NEAR(mix.ModulusAtTemperature(c.temperature).value_or(-1.0), c.modulus, kTolerance);
        }
        EXPECT_EQ(mix.GetModulusAt(2), 6000.0) << "the last value at 15 °C in list order";
    }
    EXPECT_EQ(MixOf(scrambled).Values.GetValue(0).Modulus, 7000.0) << "the lookup leaves the list as it is";
}

TEST(KnownModuliLookup, StraightLineBetweenTwoListedValues)
{
    const TKnownModuliAsphaltCls mix = MixOf({{0.0, 14000.0}, {15.0, 7000.0}, {15.0, 6000.0}});
    EXPECT_NEAR(mix.InterpolateModulus(0, 1, 7.5), 10500.0, kTolerance);
    EXPECT_NEAR(mix.InterpolateModulus(0, 1, 30.0), 0.0, kTolerance) << "extended, whatever its sign";
    EXPECT_EQ(mix.InterpolateModulus(1, 2, 40.0), 7000.0) << "one temperature: the first value";
    EXPECT_EQ(mix.InterpolateModulus(1, 1, 7.5), 0.0);
    EXPECT_EQ(mix.InterpolateModulus(2, 0, 7.5), 0.0);
}

TEST(KnownModuliLookup, ValuesAtTheThreeReferenceTemperatures)
{
    TKnownModuliAsphaltCls mix =
        MixOf({{30.0, 2000.0}, {0.0, 14000.0}, {15.0, 7000.0}, {15.0, 6500.0}, {20.0, 5000.0}});
    for (int i = 0; i < mix.Values.Count(); ++i)
    {
        mix.Values.GetValue(i).ReductionFactor = 0.1 * (i + 1);
        mix.Values.GetValue(i).ReliabilityIndicator = 1.0 + i;
    }
    struct Case
    {
        int code;
        double modulus;
        double reductionFactor;
        double reliabilityIndicator;
    };
    const Case cases[] = {
        {1, 14000.0, 0.2, 2.0}, {2, 6500.0, 0.4, 4.0}, {3, 2000.0, 0.1, 1.0},
        {0, 0.0, 0.0, 0.0},     {4, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("code " + std::to_string(c.code));
        EXPECT_EQ(mix.GetModulusAt(c.code), c.modulus);
        EXPECT_EQ(mix.GetReductionFactorAt(c.code), c.reductionFactor);
        EXPECT_EQ(mix.GetReliabilityIndicatorAt(c.code), c.reliabilityIndicator);
    }
    EXPECT_EQ(MixOf({{0.0, 14000.0}, {30.0, 2000.0}}).GetModulusAt(2), 0.0) << "no value at 15 °C";
}

// ---- case file -----------------------------------------------------------------------------------------

namespace
{

TKnownModuliAsphaltCls StoredMix()
{
    TKnownModuliAsphaltCls mix = MixOf({{0.0, 14000.0, 10.0}, {15.0, 7000.5, 2.5}});
    mix.Id = 12;
    mix.Name = "BBSG  0/10";
    mix.WearingCourse = true;
    mix.Epsi6 = 100.25;
    mix.State = 10;
    mix.Locked = true;
    mix.LoadingFrequency = 10.0;
    mix.PoissonRatio = 0.35;
    for (int i = 0; i < mix.Values.Count(); ++i)
    {
        mix.Values.GetValue(i).Id = 40 + i;
        mix.Values.GetValue(i).NameId = 12;
        mix.Values.GetValue(i).ReductionFactor = 0.5;
    }
    return mix;
}

// The bytes of the record written at six blanks, as the surface-layer writers place it.
std::string Written(const TKnownModuliAsphaltCls& mix, char separator)
{
    TCaseFileWriter file(separator);
    EXPECT_TRUE(mix.WriteToCaseFile(6, file));
    return file.Bytes();
}

} // namespace

TEST(KnownModuliCaseFile, WritesTheMixRecordLineByLine)
{
    // The frequency comes before the modulus; state is written, the lock always "False", the formula
    // always blank; reals with the user's decimal separator.
    EXPECT_EQ(Written(StoredMix(), ','),
              "      <material_record>\r\n"
              "        <id>12</id>\r\n"
              "        <name>BBSG  0/10</name>\r\n"
              "        <is_wearing_course>True</is_wearing_course>\r\n"
              "        <epsi6>100,25</epsi6>\r\n"
              "        <kma_value_table>\r\n"
              "          <count>2</count>\r\n"
              "          <kma_value_record>\r\n"
              "            <id>40</id>\r\n"
              "            <known_moduli_asphalt_name_id>12</known_moduli_asphalt_name_id>\r\n"
              "            <temperature>0</temperature>\r\n"
              "            <frequence>10</frequence>\r\n"
              "            <modulus>14000</modulus>\r\n"
              "          </kma_value_record>\r\n"
              "          <kma_value_record>\r\n"
              "            <id>41</id>\r\n"
              "            <known_moduli_asphalt_name_id>12</known_moduli_asphalt_name_id>\r\n"
              "            <temperature>15</temperature>\r\n"
              "            <frequence>2,5</frequence>\r\n"
              "            <modulus>7000,5</modulus>\r\n"
              "          </kma_value_record>\r\n"
              "        </kma_value_table>\r\n"
              "        <state>10</state>\r\n"
              "        <locked>False</locked>\r\n"
              "        <formula />\r\n"
              "      </material_record>\r\n");
}

TEST(KnownModuliCaseFile, AMixReadsBackWithoutStateLockOrCatalogueNumbers)
{
    struct Case
    {
        const char* what;
        char separator;
        std::string name;
        std::string nameRead;
    };
    const Case cases[] = {
        {"point separator", '.', "BBSG  0/10", "BBSG  0/10"},
        {"comma separator", ',', "BBSG  0/10", "BBSG  0/10"},
        // A blank name is written in the empty form; it reads as the empty text, not as a failure.
        {"blank name", '.', "   ", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TKnownModuliAsphaltCls written = StoredMix();
        written.Name = c.name;
        TCaseFileReader file =
            TCaseFileReader::FromBytes(Written(written, c.separator) + "<next_line />\r\n");
        TKnownModuliAsphaltCls read;
        ASSERT_TRUE(read.ReadFromCaseFile(file));
        EXPECT_EQ(read.Id, 12);
        EXPECT_EQ(read.Name, c.nameRead);
        EXPECT_TRUE(read.WearingCourse);
        EXPECT_EQ(read.Epsi6, 100.25);
        EXPECT_EQ(read.State, 0);
        EXPECT_FALSE(read.Locked);
        EXPECT_EQ(read.LoadingFrequency, 0.0);
        EXPECT_EQ(read.PoissonRatio, 0.0);
        ASSERT_EQ(read.Values.Count(), 2);
        for (int i = 0; i < 2; ++i)
        {
            const THMAValueCls& a = read.Values.GetValue(i);
            const THMAValueCls& b = written.Values.GetValue(i);
            EXPECT_EQ(a.Id, b.Id);
            EXPECT_EQ(a.NameId, b.NameId);
            EXPECT_EQ(a.Temperature, b.Temperature);
            EXPECT_EQ(a.Frequency, b.Frequency);
            EXPECT_EQ(a.Modulus, b.Modulus);
            EXPECT_EQ(a.ReductionFactor, 0.0);
        }
        std::string rest;
        ASSERT_TRUE(file.NextLine(rest));
        EXPECT_EQ(rest, "<next_line />") << "the reader stops after the record";
    }
}

TEST(KnownModuliCaseFile, ReadsWhatTheLinesSayOrFails)
{
    const std::string fields = "  <id>3</id>\r\n  <name>M</name>\r\n";
    const std::string tail =
        "  <state>0</state>\r\n  <locked>False</locked>\r\n  <formula />\r\n</material_record>\r\n";
    const std::string noValues = "  <kma_value_table />\r\n";
    const std::string oneValue =
        "  <kma_value_table>\r\n    <count>1</count>\r\n    <kma_value_record>\r\n"
        "      <id>1</id>\r\n      <known_moduli_asphalt_name_id>3</known_moduli_asphalt_name_id>\r\n"
        "      <temperature>15</temperature>\r\n      <frequence>10</frequence>\r\n";
    const std::string valueTail = "    </kma_value_record>\r\n  </kma_value_table>\r\n";
    struct Case
    {
        const char* what;
        std::string text;
        bool result;
        bool wearingCourse;
        int valueCount;
    };
    const Case cases[] = {
        {"the empty record form reads nothing", "<material_record />\r\n", true, false, -1},
        {"flag in capitals",
         "<material_record>\r\n" + fields + "<is_wearing_course>TRUE</is_wearing_course>\r\n" +
             "<epsi6>90</epsi6>\r\n" + noValues + tail,
         true, true, 0},
        {"flag in small letters",
         "<material_record>\r\n" + fields + "<is_wearing_course>true</is_wearing_course>\r\n" +
             "<epsi6>90</epsi6>\r\n" + noValues + tail,
         true, true, 0},
        {"flag of another text",
         "<material_record>\r\n" + fields + "<is_wearing_course>-1</is_wearing_course>\r\n" +
             "<epsi6>90</epsi6>\r\n" + noValues + tail,
         true, false, 0},
        {"one value",
         "<material_record>\r\n" + fields + "<is_wearing_course>False</is_wearing_course>\r\n" +
             "<epsi6>90</epsi6>\r\n" + oneValue + "      <modulus>7000</modulus>\r\n" + valueTail + tail,
         true, false, 1},
        {"a blank modulus",
         "<material_record>\r\n" + fields + "<is_wearing_course>False</is_wearing_course>\r\n" +
             "<epsi6>90</epsi6>\r\n" + oneValue + "      <modulus />\r\n" + valueTail + tail,
         false, false, -1},
        {"a modulus that is not a number",
         "<material_record>\r\n" + fields +
             "<is_wearing_course>False</is_wearing_course>\r\n<epsi6>90</epsi6>\r\n" + oneValue +
             "      <modulus>7 000</modulus>\r\n" + valueTail + tail,
         false, false, -1},
        {"a blank epsi6",
         "<material_record>\r\n" + fields + "<is_wearing_course>False</is_wearing_course>\r\n" +
             "<epsi6 />\r\n" + noValues + tail,
         false, false, -1},
        {"a blank id", "<material_record>\r\n  <id />\r\n  <name>M</name>\r\n", false, false, -1},
        {"a line out of place", "<material_record>\r\n  <name>M</name>\r\n  <id>3</id>\r\n", false, false,
         -1},
        {"a file that ends inside the values",
         "<material_record>\r\n" + fields +
             "<is_wearing_course>False</is_wearing_course>\r\n<epsi6>90</epsi6>\r\n" + oneValue,
         false, false, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TCaseFileReader file = TCaseFileReader::FromBytes(c.text);
        TKnownModuliAsphaltCls mix = MixOf({{1.0, 2.0}, {3.0, 4.0}, {5.0, 6.0}});
        EXPECT_EQ(mix.ReadFromCaseFile(file), c.result);
        if (c.result)
        {
            EXPECT_EQ(mix.WearingCourse, c.wearingCourse);
            EXPECT_EQ(mix.Values.Count(), c.valueCount == -1 ? 3 : c.valueCount);
        }
    }
}

TEST(KnownModuliCaseFile, AMixWithANumberThatCannotBeWrittenWritesNothing)
{
    TKnownModuliAsphaltCls mix = StoredMix();
    mix.Values.GetValue(1).Modulus = std::nan("");
    TCaseFileWriter file('.');
    file.Line(4, "<surface_layer_record>");
    EXPECT_FALSE(mix.WriteToCaseFile(6, file));
    EXPECT_EQ(file.Lines(), (std::vector<std::string>{"    <surface_layer_record>"}));
    EXPECT_FALSE(mix.Values.GetValue(1).WriteToCaseFile(6, file)) << "the value alone fails as well";
}
