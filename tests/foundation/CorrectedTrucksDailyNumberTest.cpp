#include "foundation/CorrectedTrucksDailyNumberCls.h"
#include "foundation/DBCtrlLinkCls.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{

TTrafficCTDNParamsCls FilledParams()
{
    TTrafficCTDNParamsCls params;
    params.Id = 14;
    params.DailyStandardBusCount = 12;
    params.DailyArticulatedBusCount = 3;
    params.LaneNumberId = 2;
    params.LaneWidthId = 5;
    params.DimSpeedId = 4;
    params.Is2DirectRoadwayWidthLower5m = true;
    params.IsSpecialItemPresent = false;
    params.LaneNumber.Id = 2;
    params.LaneNumber.Wording = "2 lanes";
    params.LaneNumber.Coefficient = 0.9;
    params.LaneNumber.State = 10;
    params.LaneWidth.Id = 5;
    params.LaneWidth.Wording = "  3,00 m ";
    params.LaneWidth.WidthLower5mCoef = 1.1;
    params.LaneWidth.WidthGreather5mCoef = 0.9;
    params.LaneWidth.IsAvailableForWidthLower5m = true;
    params.LaneWidth.Locked = true;
    params.LaneWidth.State = 10;
    params.DimSpeed.Id = 4;
    params.DimSpeed.Wording = "";
    params.DimSpeed.Coefficient = 1.05;
    return params;
}

// The section as the traffic section nests it: after its class table, six blanks deep.
std::vector<std::string> Written(const TTrafficCTDNParamsCls& params, char separator)
{
    TCaseFileWriter writer(separator);
    writer.Line(0, "<dataroot>");
    EXPECT_TRUE(params.WriteToCaseFile(6, writer));
    writer.Line(0, "</dataroot>");
    return writer.Lines();
}

TCaseFileReader ReaderOf(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return TCaseFileReader::FromBytes(bytes);
}

} // namespace

TEST(CorrectedTrucksDailyNumber, FreshObjectsStartFromTheirDocumentedValues)
{
    TCorrectedTrucksDailyNumberCls calculator;
    EXPECT_EQ(calculator.TrucksByDay, 0);
    EXPECT_EQ(calculator.ParamsId, -1);
    EXPECT_EQ(calculator.CsrCsValue, -1);
    EXPECT_EQ(calculator.CrValue, -1);
    EXPECT_FALSE(calculator.IsManual);
    EXPECT_EQ(calculator.Messages(), TLanguageMessages{"The array passed as argument is not correct !"});

    calculator.TrucksByDay = 300;
    calculator.ParamsId = 4;
    calculator.CsrCsValue = 412;
    calculator.CrValue = 380;
    calculator.IsManual = true;
    calculator.Params.LaneWidthId = 7;
    calculator.Params.IsSpecialItemPresent = true;
    calculator.Clear();
    EXPECT_EQ(calculator.TrucksByDay, 0);
    EXPECT_EQ(calculator.ParamsId, -1);
    EXPECT_EQ(calculator.CsrCsValue, -1);
    EXPECT_EQ(calculator.CrValue, -1);
    EXPECT_FALSE(calculator.IsManual);
    EXPECT_EQ(calculator.Params.LaneWidthId, 0);
    EXPECT_FALSE(calculator.Params.IsSpecialItemPresent);

    const TDBCtrlLinkCls link(8);
    EXPECT_EQ(link.Id, 8);
    EXPECT_EQ(link.State, 12);
    EXPECT_FALSE(link.Locked);

    TTrafficCTDNParamsCls params = FilledParams();
    params.Clear();
    EXPECT_EQ(params.Id, 0);
    EXPECT_FALSE(params.Is2DirectRoadwayWidthLower5m);
    EXPECT_EQ(params.LaneNumber.Wording, "");
    EXPECT_EQ(params.LaneWidth.WidthLower5mCoef, 0.0);
    EXPECT_FALSE(params.LaneWidth.Locked);
    EXPECT_EQ(params.DimSpeed.Coefficient, 0.0);
}

TEST(CorrectedTrucksDailyNumber, TheSectionNestsItsFactorTablesTwoBlanksDeeper)
{
    // Flags are numbers, the state is always "0", wordings are trimmed and an empty one is an empty element.
    const std::vector<std::string> expected{
        "<dataroot>",
        "      <ctdn_params_table>",
        "        <id>14</id>",
        "        <daily_standard_bus_count>12</daily_standard_bus_count>",
        "        <daily_articulated_bus_count>3</daily_articulated_bus_count>",
        "        <id_lane_number_fk>2</id_lane_number_fk>",
        "        <id_lane_width_fk>5</id_lane_width_fk>",
        "        <id_dim_speed_fk>4</id_dim_speed_fk>",
        "        <is_2direct_roadway_width_lower5m>-1</is_2direct_roadway_width_lower5m>",
        "        <is_special_item_present>0</is_special_item_present>",
        "        <ctdn_lane_number_table>",
        "          <id>2</id>",
        "          <wording>2 lanes</wording>",
        "          <coefficient>0,9</coefficient>",
        "          <locked>0</locked>",
        "          <state>0</state>",
        "        </ctdn_lane_number_table>",
        "        <ctdn_lane_width_table>",
        "          <id>5</id>",
        "          <wording>&#32;&#32;3,00 m&#32;</wording>",
        "          <width_lower_5m_coef>1,1</width_lower_5m_coef>",
        "          <width_greather_5m_coef>0,9</width_greather_5m_coef>",
        "          <is_available_for_width_lower_5m>-1</is_available_for_width_lower_5m>",
        "          <locked>-1</locked>",
        "          <state>0</state>",
        "        </ctdn_lane_width_table>",
        "        <ctdn_dim_speed_table>",
        "          <id>4</id>",
        "          <wording />",
        "          <coefficient>1,05</coefficient>",
        "          <locked>0</locked>",
        "          <state>0</state>",
        "        </ctdn_dim_speed_table>",
        "      </ctdn_params_table>",
        "</dataroot>",
    };
    EXPECT_EQ(Written(FilledParams(), ','), expected);
}

TEST(CorrectedTrucksDailyNumber, TheSectionReadsBackWithoutLockAndState)
{
    const TTrafficCTDNParamsCls original = FilledParams();
    for (char separator : {',', '.'})
    {
        SCOPED_TRACE(separator);
        TCaseFileReader reader = ReaderOf(Written(original, separator));
        TTrafficCTDNParamsCls read;
        ASSERT_TRUE(read.ReadFromCaseFile(reader));
        EXPECT_EQ(read.Id, 14);
        EXPECT_EQ(read.DailyStandardBusCount, 12);
        EXPECT_EQ(read.DailyArticulatedBusCount, 3);
        EXPECT_EQ(read.LaneNumberId, 2);
        EXPECT_EQ(read.LaneWidthId, 5);
        EXPECT_EQ(read.DimSpeedId, 4);
        EXPECT_TRUE(read.Is2DirectRoadwayWidthLower5m);
        EXPECT_FALSE(read.IsSpecialItemPresent);
        EXPECT_EQ(read.LaneNumber.Wording, "2 lanes");
        EXPECT_EQ(read.LaneNumber.Coefficient, 0.9);
        EXPECT_EQ(read.LaneNumber.State, 0);
        EXPECT_EQ(read.LaneWidth.Id, 5);
        EXPECT_EQ(read.LaneWidth.Wording, "  3,00 m ") << "blanks around a wording are kept";
        EXPECT_EQ(read.LaneWidth.WidthLower5mCoef, 1.1);
        EXPECT_EQ(read.LaneWidth.WidthGreather5mCoef, 0.9);
        EXPECT_TRUE(read.LaneWidth.IsAvailableForWidthLower5m);
        EXPECT_FALSE(read.LaneWidth.Locked) << "a record from a case file is never locked";
        EXPECT_EQ(read.LaneWidth.State, 0);
        EXPECT_EQ(read.DimSpeed.Id, 4);
        EXPECT_EQ(read.DimSpeed.Wording, "") << "the empty element reads as an empty wording";
        EXPECT_EQ(read.DimSpeed.Coefficient, 1.05);
    }
}

TEST(CorrectedTrucksDailyNumber, FlagsReadAsNumbersOrWords)
{
    struct Case
    {
        const char* text;
        bool ok;
        bool value;
    };
    const Case cases[] = {{"-1", true, true},    {"0", true, false},     {"1", true, true},
                          {"True", true, true},  {"false", true, false}, {"TRUE", true, true},
                          {"yes", false, false}, {"", false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::vector<std::string> lines = Written(FilledParams(), '.');
        lines[9] = "        <is_special_item_present>" + std::string(c.text) + "</is_special_item_present>";
        lines[22] = "          <is_available_for_width_lower_5m>" + std::string(c.text) +
                    "</is_available_for_width_lower_5m>";
        TCaseFileReader reader = ReaderOf(lines);
        TTrafficCTDNParamsCls read;
        EXPECT_EQ(read.ReadFromCaseFile(reader), c.ok);
        TCTDNLaneWidthCls width;
        EXPECT_EQ(width.ReadFromCaseFile(reader), c.ok);
        if (c.ok)
        {
            EXPECT_EQ(read.IsSpecialItemPresent, c.value);
            EXPECT_EQ(width.IsAvailableForWidthLower5m, c.value);
        }
    }
}

TEST(CorrectedTrucksDailyNumber, MissingOrBrokenSectionsFailOnlyWhereTheyMust)
{
    const std::vector<std::string> full = Written(FilledParams(), '.');
    {
        SCOPED_TRACE("no lane-width table: that factor stays cleared, the section reads");
        std::vector<std::string> lines = full;
        lines.erase(lines.begin() + 17, lines.begin() + 26);
        TCaseFileReader reader = ReaderOf(lines);
        TTrafficCTDNParamsCls read = FilledParams();
        EXPECT_TRUE(read.ReadFromCaseFile(reader));
        EXPECT_EQ(read.LaneWidthId, 5);
        EXPECT_EQ(read.LaneWidth.Id, 0);
        EXPECT_EQ(read.LaneWidth.WidthLower5mCoef, 0.0);
        EXPECT_EQ(read.LaneWidth.Wording, "");
        EXPECT_EQ(read.DimSpeed.Coefficient, 1.05);
    }
    {
        SCOPED_TRACE("no section at all: cleared and false");
        TCaseFileReader reader =
            ReaderOf({"<dataroot>", "  <traffic_table>", "  </traffic_table>", "</dataroot>"});
        TTrafficCTDNParamsCls read = FilledParams();
        EXPECT_FALSE(read.ReadFromCaseFile(reader));
        EXPECT_EQ(read.Id, 0);
        EXPECT_EQ(read.LaneNumber.Id, 0);
        EXPECT_EQ(read.LaneNumber.Coefficient, 0.0);
    }
    {
        SCOPED_TRACE("a Null bus count: false, the values read before it stay");
        std::vector<std::string> lines = full;
        lines[4] = "        <daily_articulated_bus_count />";
        TCaseFileReader reader = ReaderOf(lines);
        TTrafficCTDNParamsCls read;
        EXPECT_FALSE(read.ReadFromCaseFile(reader));
        EXPECT_EQ(read.Id, 14);
        EXPECT_EQ(read.DailyStandardBusCount, 12);
        EXPECT_EQ(read.LaneNumberId, 0);
    }
    {
        SCOPED_TRACE("a coefficient that is not a number fails the section: it is never read as 0");
        std::vector<std::string> lines = full;
        lines[13] = "          <coefficient>0,9x</coefficient>";
        TCaseFileReader reader = ReaderOf(lines);
        TTrafficCTDNParamsCls read;
        EXPECT_FALSE(read.ReadFromCaseFile(reader));
        ASSERT_TRUE(reader.RefusedOnLastLine()) << "the value is named for the refusal";
        EXPECT_EQ(reader.RefusedOnLastLine()->Element, "coefficient");
        EXPECT_EQ(reader.RefusedOnLastLine()->Text, "0,9x");
        TCTDNLaneNumberCls lanes;
        EXPECT_FALSE(lanes.ReadFromCaseFile(reader));
        EXPECT_EQ(lanes.Id, 2) << "the id was read before the failure";
    }
    {
        SCOPED_TRACE("a factor without its lock and state lines fails the section");
        std::vector<std::string> lines = full;
        ASSERT_EQ(lines[14], "          <locked>0</locked>");
        lines.erase(lines.begin() + 14, lines.begin() + 16);
        TCaseFileReader reader = ReaderOf(lines);
        TTrafficCTDNParamsCls read;
        EXPECT_FALSE(read.ReadFromCaseFile(reader));
        TCTDNLaneNumberCls lanes;
        EXPECT_FALSE(lanes.ReadFromCaseFile(reader)) << "its closing tag is no lock flag";
    }
}

TEST(CorrectedTrucksDailyNumber, AFactorThatIsNotANumberIsNotWritten)
{
    // It would read back as another value, or not at all: the section is refused and nothing of it written.
    TTrafficCTDNParamsCls params = FilledParams();
    params.LaneNumber.Coefficient = std::numeric_limits<double>::infinity();
    TCaseFileWriter writer('.');
    EXPECT_FALSE(params.LaneNumber.WriteToCaseFile(2, writer));
    EXPECT_FALSE(params.WriteToCaseFile(2, writer));
    EXPECT_TRUE(writer.Lines().empty());
}
