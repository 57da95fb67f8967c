#include "casemodel/untTrafic.h"

#include "SectionFiles.h"
#include "foundation/TextTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

THistoTrafic SimpleClass(double load, double frequency)
{
    THistoTrafic c;
    c.AxleWeight = load;
    c.Frequency = frequency;
    return c;
}

THistoTrafic WIMClass(double load, int single, int tandem, int tridem)
{
    THistoTrafic c;
    c.AxleWeight = load;
    c.SimpleAxles = single;
    c.TandemAxles = tandem;
    c.TridemAxles = tridem;
    return c;
}

// The traffic of sections_traffic_manual.dca, before its axle loads are rounded to whole kN.
TTraficCls ManualTraffic()
{
    TTraficCls t;
    t.Id = 8; // not kept
    t.Name = "Trafic régional T3";
    t.TrafficType = 2;
    t.HistoType = 1;
    t.TrucksByDay = 350;
    t.WorkDays = 250;
    t.IncreaseRate = 2.5;
    t.LifeExpectancy = 20;
    t.AxlesTruckAverage = 2.6;
    t.TruckTotal = 3831000.25;
    t.CTDNParamsId = 4;
    t.IsCTDNManual = true;
    t.CTDNValue = 400;
    t.CTDNParams.Id = 4; // manual: the parameters are not written
    t.Classes = {SimpleClass(129.6, 12.5), SimpleClass(80.0, 50.0), SimpleClass(45.4, 37.5)};
    return t;
}

// The traffic of sections_traffic_wim.dca.
TTraficCls WIMTraffic()
{
    TTraficCls t;
    t.Name = "Pesage poste 1 – sens 1";
    t.TrafficType = 3;
    t.HistoType = 2;
    t.TrucksByDay = 1200;
    t.WorkDays = 300;
    t.IncreaseRate = 1.5;
    t.LifeExpectancy = 30;
    t.TrucksCount = 5000;
    t.AxlesTruckAverage = 4.25;
    t.TruckTotal = 13500000.5;
    t.CTDNValue = 1150;
    t.CTDNCsrCsValue = 1150;
    t.CTDNCrValue = 1100;
    t.Classes = {WIMClass(100, 3000, 200, 0), WIMClass(190, 1200, 800, 50), WIMClass(250, 0, 300, 120)};
    // Its corrected number was computed from inputs typed in the traffic input, not from a model's row.
    TTrafficCTDNParamsCls& p = t.CTDNParams;
    p.DailyStandardBusCount = 8;
    p.DailyArticulatedBusCount = 2;
    p.LaneNumberId = 1;
    p.LaneWidthId = 2;
    p.DimSpeedId = 2;
    p.LaneNumber.Id = 1;
    p.LaneNumber.Wording = "Une voie par sens";
    p.LaneNumber.Coefficient = 1.0;
    p.LaneWidth.Id = 2;
    p.LaneWidth.Wording = "Voie de 3,00 m";
    p.LaneWidth.WidthLower5mCoef = 1.2;
    p.LaneWidth.WidthGreather5mCoef = 1.05;
    p.LaneWidth.IsAvailableForWidthLower5m = true;
    p.DimSpeed.Id = 2;
    p.DimSpeed.Wording = "Vitesse de projet 70 km/h";
    p.DimSpeed.Coefficient = 1.1;
    return t;
}

// The traffic of sections_traffic_ctdn.dca, whose corrected daily trucks come from the database.
TTraficCls ComputedCTDNTraffic()
{
    TTraficCls t;
    t.Name = "Trafic urbain";
    t.TrafficType = 1;
    t.HistoType = 1;
    t.TrucksByDay = 100;
    t.WorkDays = 250;
    t.LifeExpectancy = 25;
    t.AxlesTruckAverage = 2.5;
    t.TruckTotal = 1075000;
    t.CTDNParamsId = 4;
    t.CTDNValue = 172;
    t.CTDNCsrCsValue = 172;
    t.CTDNCrValue = 160;
    t.Classes = {SimpleClass(130, 100)};
    TTrafficCTDNParamsCls& p = t.CTDNParams;
    p.Id = 4;
    p.DailyStandardBusCount = 12;
    p.DailyArticulatedBusCount = 3;
    p.LaneNumberId = 2;
    p.LaneWidthId = 1;
    p.DimSpeedId = 3;
    p.IsSpecialItemPresent = true;
    p.LaneNumber.Id = 2;
    p.LaneNumber.Wording = "Deux voies par sens";
    p.LaneNumber.Coefficient = 0.9;
    p.LaneWidth.Id = 1;
    p.LaneWidth.Wording = "Voie de 3,50 m";
    p.LaneWidth.WidthLower5mCoef = 1.1;
    p.LaneWidth.WidthGreather5mCoef = 0.9;
    p.LaneWidth.IsAvailableForWidthLower5m = true;
    p.DimSpeed.Id = 3;
    p.DimSpeed.Wording = "Vitesse de projet 90 km/h";
    p.DimSpeed.Coefficient = 1.0;
    return t;
}

void ExpectSameTraffic(const TTraficCls& read, const TTraficCls& written)
{
    EXPECT_EQ(read.Name, written.Name);
    EXPECT_EQ(read.TrafficType, written.TrafficType);
    EXPECT_EQ(read.HistoType, written.HistoType);
    EXPECT_EQ(read.TrucksByDay, written.TrucksByDay);
    EXPECT_EQ(read.WorkDays, written.WorkDays);
    EXPECT_EQ(read.IncreaseRate, written.IncreaseRate);
    EXPECT_EQ(read.LifeExpectancy, written.LifeExpectancy);
    EXPECT_EQ(read.TrucksCount, written.TrucksCount);
    EXPECT_EQ(read.AxlesTruckAverage, written.AxlesTruckAverage);
    EXPECT_EQ(read.TruckTotal, written.TruckTotal);
    EXPECT_EQ(read.CTDNParamsId, written.CTDNParamsId);
    EXPECT_EQ(read.IsCTDNManual, written.IsCTDNManual);
    EXPECT_EQ(read.CTDNValue, written.CTDNValue);
    EXPECT_EQ(read.CTDNCsrCsValue, written.CTDNCsrCsValue);
    EXPECT_EQ(read.CTDNCrValue, written.CTDNCrValue);
    ASSERT_EQ(read.HistogramClassCount(), written.HistogramClassCount());
    for (int position = 1; position <= read.HistogramClassCount(); ++position)
    {
        SCOPED_TRACE("class " + std::to_string(position));
        const THistoTrafic& r = read.GetClass(position);
        const THistoTrafic& w = written.GetClass(position);
        EXPECT_EQ(r.AxleWeight, std::round(w.AxleWeight)) << "axle loads are kept in whole kN";
        EXPECT_EQ(r.Frequency, w.Frequency);
        EXPECT_EQ(r.SimpleAxles, w.SimpleAxles);
        EXPECT_EQ(r.TandemAxles, w.TandemAxles);
        EXPECT_EQ(r.TridemAxles, w.TridemAxles);
    }
}

void ExpectSameParameters(const TTrafficCTDNParamsCls& read, const TTrafficCTDNParamsCls& written)
{
    EXPECT_EQ(read.Id, written.Id);
    EXPECT_EQ(read.DailyStandardBusCount, written.DailyStandardBusCount);
    EXPECT_EQ(read.DailyArticulatedBusCount, written.DailyArticulatedBusCount);
    EXPECT_EQ(read.LaneNumberId, written.LaneNumberId);
    EXPECT_EQ(read.LaneWidthId, written.LaneWidthId);
    EXPECT_EQ(read.DimSpeedId, written.DimSpeedId);
    EXPECT_EQ(read.Is2DirectRoadwayWidthLower5m, written.Is2DirectRoadwayWidthLower5m);
    EXPECT_EQ(read.IsSpecialItemPresent, written.IsSpecialItemPresent);
    EXPECT_EQ(read.LaneNumber.Coefficient, written.LaneNumber.Coefficient);
    EXPECT_EQ(read.LaneWidth.Wording, written.LaneWidth.Wording);
    EXPECT_EQ(read.LaneWidth.WidthLower5mCoef, written.LaneWidth.WidthLower5mCoef);
    EXPECT_EQ(read.DimSpeed.Id, written.DimSpeed.Id);
}

bool ReadTraffic(const std::string& bytes, TTraficCls& traffic,
                 std::string_view fileVersion = kCaseFileVersion)
{
    TCaseFileReader reader = TCaseFileReader::FromBytes(bytes);
    return traffic.ReadFromCaseFile(reader, fileVersion);
}

} // namespace

// ---- computations ------------------------------------------------------------------------------------

TEST(Traffic, CumulatesTheCorrectedDailyTrucksOverTheServiceLife)
{
    struct Case
    {
        double rate;
        int years;
        double expected;
        double tolerance;
    };
    // C = 1000 corrected daily trucks, D = 250 working days: C x D x ((1 + r)^n - 1) / r by hand.
    const Case cases[] = {
        {2.0, 20, 6074342.45, 0.01}, // 250000 x (1.02^20 - 1) / 0.02
        {0.0, 20, 5000000.0, 0.0},   // C x D x n
        {-50.0, 2, 375000.0, 1e-6},  // 250000 x (0.25 - 1) / -0.5
        {3.0, 0, 0.0, 0.0},          // no year, no truck
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("rate " + std::to_string(c.rate) + ", years " + std::to_string(c.years));
        TTraficCls traffic;
        traffic.CTDNValue = 1000;
        traffic.TrucksByDay = 777; // plays no part
        traffic.WorkDays = 250;
        traffic.IncreaseRate = c.rate;
        traffic.LifeExpectancy = c.years;
        traffic.ComputeCumulativeTrucks();
        EXPECT_NEAR(traffic.TruckTotal, c.expected, c.tolerance);
    }
}

TEST(Traffic, RefusesGrowthRatesThatGiveNoFiniteCumulativeTraffic)
{
    for (double rate : {-100.0, -150.0, 1e6})
    {
        SCOPED_TRACE(rate);
        TTraficCls traffic;
        traffic.CTDNValue = 1000;
        traffic.WorkDays = 250;
        traffic.LifeExpectancy = 200;
        traffic.IncreaseRate = rate;
        traffic.TruckTotal = 42.0;
        EXPECT_THROW(traffic.ComputeCumulativeTrucks(), std::domain_error);
        EXPECT_EQ(traffic.TruckTotal, 42.0) << "nothing stored";
    }
}

TEST(Traffic, AcceptsAHistogramWhoseFrequenciesSumStrictlyBetween99And101)
{
    struct Case
    {
        std::vector<double> frequencies;
        bool accepted;
    };
    const Case cases[] = {
        {{50.0, 49.0}, false}, {{50.0, 51.0}, false}, {{50.0, 49.5}, true}, {{60.0, 40.9}, true}, {{}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.frequencies));
        TTraficCls traffic = ComputedCTDNTraffic();
        traffic.Id = 5;
        traffic.TrucksCount = 40;
        traffic.IncreaseRate = 2.0;
        traffic.Classes.clear();
        for (double f : c.frequencies)
            traffic.Classes.push_back(SimpleClass(130.0, f));
        EXPECT_EQ(traffic.CheckHistogram(), c.accepted);
        if (c.accepted)
        {
            EXPECT_EQ(traffic.HistogramClassCount(), static_cast<int>(c.frequencies.size()));
            EXPECT_EQ(traffic.TrafficType, 1);
            continue;
        }
        EXPECT_EQ(traffic.HistogramClassCount(), 0);
        for (int value : {traffic.Id, traffic.TrafficType, traffic.HistoType, traffic.TrucksByDay,
                          traffic.WorkDays, traffic.LifeExpectancy, traffic.CTDNParamsId, traffic.CTDNValue,
                          traffic.CTDNCsrCsValue, traffic.CTDNCrValue})
            EXPECT_EQ(value, 0);
        EXPECT_EQ(traffic.IncreaseRate, 0.0);
        EXPECT_EQ(traffic.TruckTotal, 0.0);
        EXPECT_FALSE(traffic.IsCTDNManual);
        EXPECT_EQ(traffic.Name, "Trafic urbain") << "kept";
        EXPECT_EQ(traffic.TrucksCount, 40) << "kept";
        EXPECT_EQ(traffic.AxlesTruckAverage, 2.5) << "kept";
        EXPECT_EQ(traffic.CTDNParams.Id, 4) << "the corrected daily truck parameters stay";
        EXPECT_EQ(traffic.CTDNParams.LaneWidth.WidthLower5mCoef, 1.1);
    }
}

TEST(Traffic, CountsAxlesAndAxleGroupsOfWeighInMotionClasses)
{
    TTraficCls traffic = WIMTraffic();
    // Single 3000 + 1200 + 0, tandem 200 + 800 + 300, tridem 0 + 50 + 120.
    EXPECT_EQ(traffic.SingleAxleCount(), 4200.0);
    EXPECT_EQ(traffic.TandemAxleCount(), 1300.0);
    EXPECT_EQ(traffic.TridemAxleCount(), 170.0);
    EXPECT_EQ(traffic.AxleCount(), 4200.0 + 2 * 1300.0 + 3 * 170.0);
    EXPECT_EQ(traffic.AxleGroupCount(), 5670.0);

    EXPECT_DOUBLE_EQ(traffic.ComputeMeanAxlesPerTruck(true), 7310.0 / 5000.0);
    EXPECT_EQ(traffic.AxlesTruckAverage, 4.25) << "return only";
    traffic.ComputeMeanAxlesPerTruck(false);
    EXPECT_DOUBLE_EQ(traffic.AxlesTruckAverage, 1.462);
    traffic.TrucksCount = 0;
    EXPECT_EQ(traffic.ComputeMeanAxlesPerTruck(false), 0.0);
    EXPECT_EQ(traffic.AxlesTruckAverage, 0.0);

    TTraficHisto loads{9.0};
    TTraficWIM single{1}, tandem, tridem;
    traffic.GetWIMHistogram(loads, single, tandem, tridem);
    EXPECT_EQ(loads, (TTraficHisto{100.0, 190.0, 250.0}));
    EXPECT_EQ(single, (TTraficWIM{3000, 1200, 0}));
    EXPECT_EQ(tridem, (TTraficWIM{0, 50, 120}));

    TTraficFreqWIM singleShare, tandemShare, tridemShare;
    traffic.GetWIMPercentages(loads, singleShare, tandemShare, tridemShare);
    EXPECT_EQ(loads.size(), 3u);
    EXPECT_DOUBLE_EQ(singleShare[0], 3000 * 100.0 / 5670.0);
    EXPECT_DOUBLE_EQ(tandemShare[1], 800 * 100.0 / 5670.0);
    EXPECT_DOUBLE_EQ(tridemShare[2], 120 * 100.0 / 5670.0);
}

TEST(Traffic, GivesZeroSharesWhenThereIsNoAxleGroup)
{
    TTraficCls traffic;
    traffic.HistoType = 2;
    traffic.Classes = {WIMClass(100, 0, 0, 0), WIMClass(200, 0, 0, 0)};
    TTraficHisto loads;
    TTraficFreqWIM single, tandem, tridem;
    traffic.GetWIMPercentages(loads, single, tandem, tridem);
    EXPECT_EQ(loads, (TTraficHisto{100.0, 200.0}));
    EXPECT_EQ(single, (TTraficFreqWIM{0.0, 0.0}));
    EXPECT_EQ(tandem, (TTraficFreqWIM{0.0, 0.0}));
    EXPECT_EQ(tridem, (TTraficFreqWIM{0.0, 0.0}));
}

TEST(Traffic, ListsTheSimpleHistogramAndReachesClassesFromOne)
{
    const TTraficCls traffic = ManualTraffic();
    TTraficHisto loads{1.0, 2.0, 3.0, 4.0}, frequencies;
    traffic.GetHistogram(loads, frequencies);
    EXPECT_EQ(loads, (TTraficHisto{129.6, 80.0, 45.4}));
    EXPECT_EQ(frequencies, (TTraficHisto{12.5, 50.0, 37.5}));
    EXPECT_EQ(traffic.GetClass(1).AxleWeight, 129.6);
    EXPECT_EQ(traffic.GetClass(3).AxleWeight, 45.4);
    EXPECT_THROW(traffic.GetClass(0), std::out_of_range);
    EXPECT_THROW(traffic.GetClass(4), std::out_of_range);

    TTraficCls none;
    none.GetHistogram(loads, frequencies);
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(frequencies.empty());
}

// ---- case file ---------------------------------------------------------------------------------------

TEST(TrafficSection, IsWrittenAsTheGoldenFilesAndReadsBackEqual)
{
    struct Case
    {
        const char* fixture;
        TTraficCls traffic;
        char separator;
    };
    const Case cases[] = {
        {"traffic_manual", ManualTraffic(), '.'},
        {"traffic_wim", WIMTraffic(), ','},
        {"traffic_ctdn", ComputedCTDNTraffic(), ','},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        const std::string golden = SectionFile(c.fixture);
        EXPECT_EQ(WrittenBytes(c.traffic, c.separator), golden);

        TTraficCls read = ComputedCTDNTraffic(); // reading replaces what the object held
        ASSERT_TRUE(ReadTraffic(golden, read));
        ExpectSameTraffic(read, c.traffic);
        EXPECT_EQ(read.Id, 0);
        if (c.traffic.IsCTDNManual)
            EXPECT_EQ(read.CTDNParams.Id, 0) << "no parameters in the file: they are cleared";
        else
            ExpectSameParameters(read.CTDNParams, c.traffic.CTDNParams);
    }
}

// An element added at the end of the record is read after the parameters, whose readers scan the whole file
// for their tables: whatever they found, the reader then stands past the parameters' table when the file
// holds one after the classes, and a file of this version is read to the end of the record. Read as an
// older version, the reader stops before what that version does not carry.
TEST(TrafficSection, ReadingEndsAtTheEndOfTheRecordPastTheParameters)
{
    struct Case
    {
        const char* fixture;
        std::string_view version;
        std::string_view passed; // the last table the reader stands past
    };
    const Case cases[] = {
        {"traffic_manual", kCaseFileVersion, "</class_table>"},     // no parameters
        {"traffic_ctdn", kCaseFileVersion, "</ctdn_params_table>"}, // the parameters of a model's row
        {"traffic_wim", kCaseFileVersion, "</ctdn_params_table>"},  // typed parameters
        // typed parameters that a file of this version does not carry
        {"traffic_wim", "1.4.4.0", "</ctdn_params_table>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.fixture) + " of " + std::string(c.version));
        TCaseFileReader reader = TCaseFileReader::FromBytes(SectionFile(c.fixture));
        TTraficCls read;
        ASSERT_TRUE(read.ReadFromCaseFile(reader, c.version));
        const std::vector<std::string>& lines = reader.Lines();
        const auto passed =
            std::find_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return TrimControl(line) == c.passed; });
        ASSERT_NE(passed, lines.end());
        EXPECT_GT(reader.Position(), static_cast<std::size_t>(passed - lines.begin()))
            << "at line " << reader.Position() + 1 << " of " << lines.size();
        if (c.version == kCaseFileVersion)
        {
            EXPECT_TRUE(reader.NextLineIs("</traffic_record>"))
                << "at line " << reader.Position() + 1 << " of " << lines.size();
        }
    }
}

// The inputs of a corrected number typed in the traffic input (lanes, lane width, design speed) are kept
// from the file version that carries them on; older files read them cleared, as does a file of a newer
// version that an older program saved without them.
TEST(TrafficSection, TypedCorrectedNumberInputsReadBackFromTheVersionThatCarriesThem)
{
    const std::string withInputs = SectionFile("traffic_wim");
    const std::string withoutInputs = withInputs.substr(0, withInputs.find("      <ctdn_params_table>")) +
                                      withInputs.substr(withInputs.find("    </traffic_record>"));
    struct Case
    {
        const std::string* file;
        const char* version;
        bool inputsRead;
    };
    const Case cases[] = {
        {&withInputs, "1.4.5.0", true},     {&withInputs, "1.5.0.0", true},
        {&withInputs, "v2 beta", true},     {&withInputs, "1.4.4.0", false},
        {&withInputs, "1.3.0.0", false},    {&withoutInputs, "1.4.5.0", false},
        {&withoutInputs, "1.4.4.0", false},
    };
    const TTraficCls written = WIMTraffic();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.version) + (c.file == &withInputs ? " with the inputs" : " without them"));
        TTraficCls read = ComputedCTDNTraffic();
        ASSERT_TRUE(ReadTraffic(*c.file, read, c.version));
        ExpectSameTraffic(read, written);
        if (c.inputsRead)
            ExpectSameParameters(read.CTDNParams, written.CTDNParams);
        else
        {
            EXPECT_EQ(read.CTDNParams.LaneNumberId, 0);
            EXPECT_EQ(read.CTDNParams.LaneWidth.Wording, "");
            EXPECT_EQ(read.CTDNParams.DimSpeed.Coefficient, 0.0);
        }
    }
}

TEST(TrafficSection, ATrafficWithoutTypeIsTheEmptyRecordAndReadsBackCleared)
{
    TTraficCls none = ManualTraffic();
    none.TrafficType = 0;
    EXPECT_EQ(WrittenBytes(none), SectionFile("traffic_empty"));

    for (const std::string& bytes :
         {SectionFile("traffic_empty"), std::string("<dataroot>\r\n</dataroot>\r\n")})
    {
        TTraficCls read = ComputedCTDNTraffic();
        read.TrucksCount = 12;
        ASSERT_TRUE(ReadTraffic(bytes, read));
        EXPECT_EQ(read.TrafficType, 0);
        EXPECT_EQ(read.HistogramClassCount(), 0);
        EXPECT_EQ(read.CTDNValue, 0);
        EXPECT_EQ(read.CTDNParams.Id, 0);
        EXPECT_EQ(read.Name, "Trafic urbain") << "Clear keeps the name,";
        EXPECT_EQ(read.TrucksCount, 12) << "the trucks counted";
        EXPECT_EQ(read.AxlesTruckAverage, 2.5) << "and the mean axles per truck";
    }
}

TEST(TrafficSection, ATrafficWithoutClassesReadsBackWithoutClasses)
{
    TTraficCls noClass = ManualTraffic();
    noClass.Classes.clear();
    const std::string bytes = WrittenBytes(noClass);
    EXPECT_NE(bytes.find("      <class_table>\r\n        <class_record />\r\n      </class_table>\r\n"),
              std::string::npos);
    TTraficCls read;
    ASSERT_TRUE(ReadTraffic(bytes, read)) << "the empty class record must not make the case unreadable";
    ExpectSameTraffic(read, noClass);
}

TEST(TrafficSection, ReadsTheNameAndTheManualFlagAsWrittenByEarlierPrograms)
{
    struct Case
    {
        const char* from;
        const char* to;
        const char* name;
        bool manual;
    };
    const Case cases[] = {
        {"<name>Trafic régional T3</name>", "<name />", "", true},
        {"<is_ctdn_manual>-1</is_ctdn_manual>", "<is_ctdn_manual>True</is_ctdn_manual>", "Trafic régional T3",
         true},
        {"<is_ctdn_manual>-1</is_ctdn_manual>", "<is_ctdn_manual>false</is_ctdn_manual>",
         "Trafic régional T3", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.to);
        TTraficCls read;
        const bool ok = ReadTraffic(Replaced(SectionFile("traffic_manual"), c.from, c.to), read);
        EXPECT_EQ(read.Name, c.name);
        EXPECT_EQ(read.IsCTDNManual, c.manual);
        // Not manual with a parameters Id: the parameters section is required, and this file has none.
        EXPECT_EQ(ok, c.manual);
    }
}

TEST(TrafficSection, FailsOnMissingOrDamagedValuesAndOutOfRangeCodes)
{
    struct Case
    {
        const char* what;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"growth rate not a number", "<increase_rate>2.5</increase_rate>",
         "<increase_rate>deux</increase_rate>"},
        {"growth rate nan", "<increase_rate>2.5</increase_rate>", "<increase_rate>nan</increase_rate>"},
        {"no type", "<type>2</type>", "<type />"},
        {"type 4", "<type>2</type>", "<type>4</type>"},
        {"type -1", "<type>2</type>", "<type>-1</type>"},
        {"histogram kind 0", "<histo_type>1</histo_type>", "<histo_type>0</histo_type>"},
        {"histogram kind 3", "<histo_type>1</histo_type>", "<histo_type>3</histo_type>"},
        {"service life 201", "<life_expectancy>20</life_expectancy>",
         "<life_expectancy>201</life_expectancy>"},
        {"service life of a billion years", "<life_expectancy>20</life_expectancy>",
         "<life_expectancy>1000000000</life_expectancy>"},
        {"service life -1", "<life_expectancy>20</life_expectancy>", "<life_expectancy>-1</life_expectancy>"},
        {"no corrected number", "<ctdn_value>400</ctdn_value>", "<ctdn_value />"},
        {"no manual flag", "<is_ctdn_manual>-1</is_ctdn_manual>", "<is_ctdn_manual />"},
        {"a line missing", "      <workdays_nr>250</workdays_nr>\r\n", ""},
        {"a class without load", "<axle_weight>80</axle_weight>", "<axle_weight />"},
        {"a class without frequency", "<frequency>50</frequency>", "<frequency />"},
        {"a class element missing", "          <frequency>50</frequency>\r\n", ""},
        {"a stray line in the class table", "      </class_table>",
         "        <class />\r\n      </class_table>"},
        {"no class table", "      <class_table>\r\n", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TTraficCls read;
        EXPECT_FALSE(ReadTraffic(Replaced(SectionFile("traffic_manual"), c.from, c.to), read));
    }
    const std::string wim = SectionFile("traffic_wim");
    TTraficCls read;
    EXPECT_FALSE(
        ReadTraffic(Replaced(wim, "<tandem_axles_nr>800</tandem_axles_nr>", "<tandem_axles_nr />"), read))
        << "a weigh-in-motion class without tandem count";
    EXPECT_FALSE(ReadTraffic(wim.substr(0, wim.find("<class_record>", wim.find("<class_record>") + 1)), read))
        << "a file that ends inside the class table";
}

TEST(TrafficSection, NeedsTheParametersOfAComputedCorrectedNumber)
{
    const std::string golden = SectionFile("traffic_ctdn");
    const std::string withoutParameters = golden.substr(0, golden.find("      <ctdn_params_table>")) +
                                          "    </traffic_record>\r\n  </traffic_table>\r\n";
    TTraficCls read;
    EXPECT_FALSE(ReadTraffic(withoutParameters, read));
    EXPECT_FALSE(ReadTraffic(Replaced(golden, "<daily_standard_bus_count>12</daily_standard_bus_count>",
                                      "<daily_standard_bus_count />"),
                             read));
}

TEST(TrafficSection, RefusesToWriteWhatCouldNotBeReadBack)
{
    struct Case
    {
        const char* what;
        void (*change)(TTraficCls&);
    };
    const Case cases[] = {
        {"type 4", [](TTraficCls& t) { t.TrafficType = 4; }},
        {"histogram kind 0", [](TTraficCls& t) { t.HistoType = 0; }},
        {"service life 500", [](TTraficCls& t) { t.LifeExpectancy = 500; }},
        {"growth rate nan", [](TTraficCls& t) { t.IncreaseRate = std::nan(""); }},
        {"axle load infinite",
         [](TTraficCls& t) { t.Classes[1].AxleWeight = std::numeric_limits<double>::infinity(); }},
        {"frequency nan", [](TTraficCls& t) { t.Classes[0].Frequency = std::nan(""); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TTraficCls traffic = ManualTraffic();
        c.change(traffic);
        EXPECT_EQ(WrittenBytes(traffic), "<writer failed>");
    }
}

TEST(TrafficSection, QuickCheckFindsAnOpenRecordOnly)
{
    struct Case
    {
        std::string bytes;
        bool hasTraffic;
    };
    const Case cases[] = {
        {SectionFile("traffic_wim"), true},
        {SectionFile("traffic_empty"), false},
        {"<dataroot>\r\n</dataroot>\r\n", false},
        {"  <traffic_table>\r\n", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bytes.substr(0, 40));
        TCaseFileReader reader = TCaseFileReader::FromBytes(c.bytes);
        EXPECT_EQ(TTraficCls::CaseFileHasTraffic(reader), c.hasTraffic);
    }
}
