#include "DesignDatabaseFixture.h"

#include "foundation/CorrectedTrucksDailyNumberCls.h"
#include "foundation/DBCtrlLinkCls.h"
#include "platform/SqlDatabase.h"

using Kind = TDBRequestKind;

namespace
{

std::string Insert(const std::string& table, const std::string& values)
{
    return "INSERT INTO " + table + " VALUES (" + values + ");";
}

// Three lane widths in scrambled physical order; rows 2 and 7 are available for narrow roadways (row 7
// with the -1 that older databases store for true). Row 7's state does not fit in eight bits.
const std::string kLaneWidths = Insert("CTDNLaneWidth", "7, '2,50 m', 1.4, 1.2, 0, 266, -1") +
                                Insert("CTDNLaneWidth", "2, '3,00 m', 1.1, 0.9, 1, 10, 1") +
                                Insert("CTDNLaneWidth", "5, '3,50 m', 1.0, 1.0, 0, 11, 0");

struct TListed
{
    std::string text;
    std::int32_t id;
    bool locked;
    int state;
    bool operator==(const TListed&) const = default;
};

std::vector<TListed> Listed(const std::vector<TDBListItem>& items)
{
    std::vector<TListed> listed;
    for (const TDBListItem& item : items)
        listed.push_back({item.Text, item.Link.Id, item.Link.Locked, item.Link.State});
    return listed;
}

} // namespace

TEST_F(DesignDatabaseTest, FactorRowsReadByPositionInKeyOrder)
{
    Build(kLaneWidths + Insert("CTDNLaneNumber", "3, '3 lanes', 0.8, 1, 10") +
          Insert("CTDNLaneNumber", "1, '1 lane', 1.0, 0, 11") +
          Insert("CTDNDimSpeed", "4, '90 km/h', 1.05, 0, 12"));
    std::vector<TCTDNLaneWidthCls> widths;
    ASSERT_EQ(m_db.LoadCTDNLaneWidth(0, Kind::rkAll, widths), 0);
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_EQ(widths[0].Id, 2);
    EXPECT_EQ(widths[0].Wording, "3,00 m");
    EXPECT_EQ(widths[0].WidthLower5mCoef, 1.1);
    EXPECT_EQ(widths[0].WidthGreather5mCoef, 0.9);
    EXPECT_TRUE(widths[0].Locked);
    EXPECT_EQ(widths[0].State, 10);
    EXPECT_TRUE(widths[0].IsAvailableForWidthLower5m);
    EXPECT_FALSE(widths[1].IsAvailableForWidthLower5m);
    EXPECT_TRUE(widths[2].IsAvailableForWidthLower5m) << "any non-zero flag is true";

    std::vector<TCTDNLaneNumberCls> lanes;
    ASSERT_EQ(m_db.LoadCTDNLaneNumber(0, Kind::rkAll, lanes), 0);
    ASSERT_EQ(lanes.size(), 2u);
    EXPECT_EQ(lanes[0].Wording, "1 lane");
    EXPECT_EQ(lanes[1].Coefficient, 0.8);
    EXPECT_TRUE(lanes[1].Locked);
    EXPECT_EQ(lanes[1].State, 10);
    EXPECT_EQ(m_db.LoadCTDNLaneNumber(0, Kind::rkCTDNLaneNumber, lanes), -1);
    EXPECT_EQ(lanes.size(), 2u) << "untouched on -1";
    ASSERT_EQ(m_db.LoadCTDNLaneNumber(9, Kind::rkCTDNLaneNumber, lanes), 0);
    EXPECT_TRUE(lanes.empty()) << "no such row";
    EXPECT_EQ(m_db.LoadCTDNLaneNumber(3, Kind::rkCTDNLaneWidth, lanes), -2) << "another table's kind";

    std::vector<TCTDNDimSpeedCls> speeds;
    ASSERT_EQ(m_db.LoadCTDNDimSpeed(4, Kind::rkCTDNDimSpeed, speeds), 0);
    ASSERT_EQ(speeds.size(), 1u);
    EXPECT_EQ(speeds[0].Wording, "90 km/h");
    EXPECT_EQ(speeds[0].Coefficient, 1.05);
    EXPECT_EQ(speeds[0].State, 12);
}

TEST_F(DesignDatabaseTest, ANullFactorFailsItsRowAndKeepsTheRowsBefore)
{
    Build(kLaneWidths);
    AllowNulls("CTDNLaneWidth");
    Sql(Insert("CTDNLaneWidth", "9, '4,00 m', 1.0, NULL, 0, 10, 0"));
    std::vector<TCTDNLaneWidthCls> widths;
    EXPECT_EQ(m_db.LoadCTDNLaneWidth(0, Kind::rkAll, widths), -2);
    EXPECT_EQ(widths.size(), 3u);
}

TEST_F(DesignDatabaseTest, ParametersRoundTripWithTheNarrowFlagBetweenTheIds)
{
    Build();
    EXPECT_TRUE(m_db.TableExists("CorrectedTrucksDailyNumberParams")) << "start-up requires the table";
    TCTDNParamsCls params;
    params.Id = 6;
    params.DailyStandardBusCount = 12;
    params.DailyArticulatedBusCount = 4;
    params.LaneNumberId = 2;
    params.LaneWidthId = 7;
    params.DimSpeedId = 3;
    params.Is2DirectRoadwayWidthLower5m = true;
    params.IsSpecialItemPresent = false;
    ASSERT_EQ(m_db.SaveCorrectedTrucksDailyNumberParams(Kind::rkAppend, params), 0);
    {
        auto db = platform::TSqlDatabase::OpenExisting(m_db.DatabasePath(), kKey);
        auto row = db->Prepare("SELECT * FROM CorrectedTrucksDailyNumberParams");
        ASSERT_TRUE(row.Step());
        const std::vector<std::int64_t> stored{6, 12, 4, 2, 1, 7, 3, 0};
        for (int column = 0; column < 8; ++column)
            EXPECT_EQ(row.Column(column), platform::SqlValue(stored[static_cast<std::size_t>(column)]))
                << "column " << column;
    }

    params.DailyStandardBusCount = 20;
    params.IsSpecialItemPresent = true;
    ASSERT_EQ(m_db.SaveCorrectedTrucksDailyNumberParams(Kind::rkUpdate, params), 0);
    std::vector<TTrafficCTDNParamsCls> kept;
    ASSERT_EQ(m_db.LoadTrafficCTDNParams(6, Kind::rkCorrectedTrucksDailyNumberParams, kept), 0);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].DailyStandardBusCount, 20);
    EXPECT_EQ(kept[0].LaneWidthId, 7);
    EXPECT_TRUE(kept[0].Is2DirectRoadwayWidthLower5m);
    EXPECT_TRUE(kept[0].IsSpecialItemPresent);
    EXPECT_EQ(kept[0].LaneWidth.Id, 0) << "factor records stay cleared";

    struct Case
    {
        std::int32_t id;
        Kind kind;
        int result;
    };
    const Case cases[] = {{0, Kind::rkAppend, -1},
                          {-3, Kind::rkUpdate, -1},
                          {8, Kind::rkDelete, -2},
                          {8, Kind::rkUpdate, 0},
                          {6, Kind::rkAll, -2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        params.Id = c.id;
        EXPECT_EQ(m_db.SaveCorrectedTrucksDailyNumberParams(c.kind, params), c.result);
    }
    std::vector<TCTDNParamsCls> all;
    ASSERT_EQ(m_db.LoadCorrectedTrucksDailyNumberParams(0, Kind::rkAll, all), 0);
    ASSERT_EQ(all.size(), 1u) << "none of those wrote a row";
    EXPECT_EQ(all[0].Id, 6);
    EXPECT_EQ(m_db.LoadCorrectedTrucksDailyNumberParams(0, Kind::rkCorrectedTrucksDailyNumberParams, all),
              -1);
}

TEST_F(DesignDatabaseTest, ListsCarryEachRowsIdLockAndState)
{
    Build(kLaneWidths + Insert("CTDNLaneNumber", "3, '3 lanes', 0.8, 1, 10") +
          Insert("CTDNLaneNumber", "1, '1 lane', 1.0, 0, 11") +
          Insert("CTDNDimSpeed", "4, '90 km/h', 1.05, 1, 12"));
    std::vector<TDBListItem> items{{"stale", TDBCtrlLinkCls(99)}};
    ASSERT_EQ(m_db.ListCTDNLaneWidth(items, false), 0);
    EXPECT_EQ(Listed(items),
              (std::vector<TListed>{
                  {"3,00 m", 2, true, 10}, {"3,50 m", 5, false, 11}, {"2,50 m", 7, false, 266 - 256}}))
        << "the list is emptied first; a state keeps its low eight bits";
    ASSERT_EQ(m_db.ListCTDNLaneWidth(items, true), 0);
    EXPECT_EQ(Listed(items), (std::vector<TListed>{{"3,00 m", 2, true, 10}, {"2,50 m", 7, false, 10}}));
    ASSERT_EQ(m_db.ListCTDNLaneNumber(items), 0);
    EXPECT_EQ(Listed(items), (std::vector<TListed>{{"1 lane", 1, false, 11}, {"3 lanes", 3, true, 10}}));
    ASSERT_EQ(m_db.ListCTDNDimSpeed(items), 0);
    EXPECT_EQ(Listed(items), (std::vector<TListed>{{"90 km/h", 4, true, 12}}));
}

TEST_F(DesignDatabaseTest, AListStopsAtARowWithoutAnIntegerId)
{
    // A table rebuilt by another program without its integer key.
    Build();
    Sql("DROP TABLE CTDNDimSpeed;"
        "CREATE TABLE CTDNDimSpeed (Id, Libelle, Coefficient, Locked, Etat);" +
        Insert("CTDNDimSpeed", "1, '50 km/h', 1.0, 0, 10") +
        Insert("CTDNDimSpeed", "'x', '70 km/h', 1.0, 0, 10") +
        Insert("CTDNDimSpeed", "3, '90 km/h', 1.0, 0, 10"));
    std::vector<TDBListItem> items;
    EXPECT_EQ(m_db.ListCTDNDimSpeed(items), -1);
    EXPECT_EQ(Listed(items), (std::vector<TListed>{{"50 km/h", 1, false, 10}}));

    Sql("DELETE FROM CTDNDimSpeed WHERE Id = 'x';" + Insert("CTDNDimSpeed", "4, '110 km/h', 1.0, 0, NULL"));
    EXPECT_EQ(m_db.ListCTDNDimSpeed(items), -2) << "a Null state";
    EXPECT_EQ(Listed(items), (std::vector<TListed>{{"50 km/h", 1, false, 10}, {"90 km/h", 3, false, 10}}));
}
