#include "casemodel/untClimat.h"

#include "SectionFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

// The climate of the fixture sections_climate_full.dca.
TClimatCls FullClimate()
{
    TClimatCls climate;
    climate.CityId = 17; // not kept in the file
    climate.Name = "Vallée Nord";
    climate.FrostIndex = 120.5;
    climate.GroundFreezing = 2;
    climate.KnownDepth = true;
    climate.WaterslickDepth = 1500.0;
    climate.IsSet = true;
    const double radiations[] = {13.6, 21.1, 33.9, 45.2, 55.0, 58.7, 61.3, 51.8, 38.4, 24.9, 14.6, 10.2};
    const double temperatures[] = {-0.5, 2.6, 6.3, 9.4, 13.5, 16.9, 19.3, 18.8, 15.0, 10.7, 5.5, 2.3};
    for (int month = 1; month <= 12; ++month)
    {
        climate.SetMonthlyRadiation(month, radiations[month - 1]);
        climate.SetMonthlyTemperature(month, temperatures[month - 1]);
    }
    return climate;
}

void ExpectSameSite(const TClimatCls& read, const TClimatCls& written)
{
    EXPECT_EQ(read.IsSet, written.IsSet);
    EXPECT_EQ(read.Name, written.Name);
    EXPECT_EQ(read.FrostIndex, written.FrostIndex);
    EXPECT_EQ(read.GroundFreezing, written.GroundFreezing);
    EXPECT_EQ(read.KnownDepth, written.KnownDepth);
    EXPECT_EQ(read.WaterslickDepth, written.WaterslickDepth);
    for (int month = 1; month <= 12; ++month)
    {
        SCOPED_TRACE("month " + std::to_string(month));
        EXPECT_EQ(read.GetMonthlyRadiation(month), written.GetMonthlyRadiation(month));
        EXPECT_EQ(read.GetMonthlyTemperature(month), written.GetMonthlyTemperature(month));
    }
}

bool ReadClimate(const std::string& bytes, TClimatCls& climate)
{
    TCaseFileReader reader = TCaseFileReader::FromBytes(bytes);
    return climate.ReadFromCaseFile(reader);
}

} // namespace

TEST(ClimateSection, IsWrittenAsTheGoldenFilesAndReadsBackEqual)
{
    struct Case
    {
        const char* fixture;
        TClimatCls climate;
        char separator;
    };
    const Case cases[] = {
        {"climate_empty", TClimatCls(), '.'},
        {"climate_full", FullClimate(), ','},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        const std::string golden = SectionFile(c.fixture);
        EXPECT_EQ(WrittenBytes(c.climate, c.separator), golden);

        TClimatCls read = FullClimate(); // reading replaces whatever the object held
        read.KnownDepth = c.climate.KnownDepth;
        ASSERT_TRUE(ReadClimate(golden, read));
        ExpectSameSite(read, c.climate);
        EXPECT_EQ(read.CityId, 0);
    }
}

TEST(ClimateSection, ReadsNumbersWrittenWithEitherSeparator)
{
    TClimatCls read;
    ASSERT_TRUE(ReadClimate(SectionFile("climate_full"), read));
    const std::string withPoints = WrittenBytes(read, '.');
    EXPECT_NE(withPoints.find("<frost_index>120.5</frost_index>"), std::string::npos);
    TClimatCls again;
    ASSERT_TRUE(ReadClimate(withPoints, again));
    ExpectSameSite(again, read);
}

TEST(ClimateSection, TakesTheDepthFlagOnlyFromTheWordTrue)
{
    struct Case
    {
        const char* text;
        bool known;
    };
    const Case cases[] = {{"True", true}, {"TRUE", true}, {"true", true}, {"False", false},
                          {"-1", false},  {"1", false},   {"yes", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        TClimatCls read;
        read.KnownDepth = !c.known;
        ASSERT_TRUE(ReadClimate(Replaced(SectionFile("climate_full"), "<known_depth>True</known_depth>",
                                         std::string("<known_depth>") + c.text + "</known_depth>"),
                                read));
        EXPECT_EQ(read.KnownDepth, c.known);
    }
}

TEST(ClimateSection, TakesMonthsByPositionNotByName)
{
    std::string bytes = SectionFile("climate_full");
    bytes = Replaced(bytes, "<name>January</name>", "<name>Janvier</name>");
    bytes = Replaced(bytes, "<name>February</name>", "<name />");
    TClimatCls read;
    ASSERT_TRUE(ReadClimate(bytes, read));
    EXPECT_EQ(read.GetMonthlyRadiation(1), 13.6);
    EXPECT_EQ(read.GetMonthlyRadiation(2), 21.1);
}

TEST(ClimateSection, ACityWithoutNameIsWrittenAndReadBack)
{
    TClimatCls climate = FullClimate();
    climate.Name = "   ";
    const std::string bytes = WrittenBytes(climate);
    EXPECT_NE(bytes.find("      <name />\r\n"), std::string::npos);
    TClimatCls read;
    ASSERT_TRUE(ReadClimate(bytes, read)) << "an empty city name must not make the case unreadable";
    EXPECT_EQ(read.Name, "");
    EXPECT_TRUE(read.IsSet);
}

TEST(ClimateSection, AFileWithoutClimateGivesAClearedClimate)
{
    TClimatCls read = FullClimate();
    read.SetSeasonTemperature(3, 31.0);
    ASSERT_TRUE(ReadClimate("<dataroot>\r\n  <traffic_table>\r\n</dataroot>\r\n", read));
    EXPECT_FALSE(read.IsSet);
    EXPECT_EQ(read.Name, "");
    EXPECT_EQ(read.GetMonthlyTemperature(12), 0.0);
    EXPECT_TRUE(read.KnownDepth) << "Clear keeps the depth flag";
    EXPECT_EQ(read.GetSeasonTemperature(3), 31.0) << "and the seasonal temperatures";
}

TEST(ClimateSection, FailsOnMissingOrDamagedValues)
{
    struct Case
    {
        const char* what;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"no frost index", "<frost_index>120,5</frost_index>", "<frost_index />"},
        {"frost index not a number", "<frost_index>120,5</frost_index>", "<frost_index>12O,5</frost_index>"},
        {"frost index nan", "<frost_index>120,5</frost_index>", "<frost_index>nan</frost_index>"},
        {"no depth flag", "<known_depth>True</known_depth>", "<known_depth />"},
        {"no ground-water depth", "<waterslick_depth>1500</waterslick_depth>", "<waterslick_depth />"},
        {"frost class 3", "<ground_freezing>2</ground_freezing>", "<ground_freezing>3</ground_freezing>"},
        {"frost class -1", "<ground_freezing>2</ground_freezing>", "<ground_freezing>-1</ground_freezing>"},
        {"frost class not an integer", "<ground_freezing>2</ground_freezing>",
         "<ground_freezing>2,5</ground_freezing>"},
        {"a month without value", "<value>45,2</value>", "<value />"},
        {"a month record missing",
         "        <monthly_radiance_record>\r\n          <name>March</name>\r\n          "
         "<value>33,9</value>\r\n"
         "        </monthly_radiance_record>\r\n",
         ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TClimatCls read;
        EXPECT_FALSE(ReadClimate(Replaced(SectionFile("climate_full"), c.from, c.to), read));
        EXPECT_FALSE(read.IsSet);
    }
    const std::string full = SectionFile("climate_full");
    TClimatCls cut;
    EXPECT_FALSE(
        ReadClimate(full.substr(0, full.find("<name>June</name>", full.find("monthly_temperature"))), cut))
        << "a file that ends inside the temperatures";
}

TEST(ClimateSection, QuickCheckFindsAnOpenRecordOnly)
{
    struct Case
    {
        std::string bytes;
        bool hasClimate;
    };
    const Case cases[] = {
        {SectionFile("climate_full"), true},
        {SectionFile("climate_empty"), false},
        {"<dataroot>\r\n</dataroot>\r\n", false},
        {"  <climate_table>\r\n", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bytes.substr(0, 40));
        TCaseFileReader reader = TCaseFileReader::FromBytes(c.bytes);
        EXPECT_EQ(TClimatCls::CaseFileHasClimate(reader), c.hasClimate);
    }
}

TEST(ClimateSection, RefusesToWriteWhatCouldNotBeReadBack)
{
    TClimatCls notFinite = FullClimate();
    notFinite.SetMonthlyTemperature(7, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(WrittenBytes(notFinite), "<writer failed>");
    TClimatCls badClass = FullClimate();
    badClass.GroundFreezing = 5;
    EXPECT_EQ(WrittenBytes(badClass), "<writer failed>");
}

TEST(Climate, RejectsMonthsAndSeasonsOutsideTheirRange)
{
    TClimatCls climate;
    climate.SetMonthlyTemperature(12, 4.5);
    EXPECT_EQ(climate.GetMonthlyTemperature(12), 4.5);
    climate.SetSeasonTemperature(1, -3.0);
    EXPECT_EQ(climate.GetSeasonTemperature(1), -3.0);
    EXPECT_THROW(climate.GetMonthlyTemperature(0), std::out_of_range);
    EXPECT_THROW(climate.SetMonthlyRadiation(13, 1.0), std::out_of_range);
    EXPECT_THROW(climate.GetSeasonTemperature(4), std::out_of_range);
    EXPECT_THROW(climate.SetSeasonTemperature(0, 1.0), std::out_of_range);
}
