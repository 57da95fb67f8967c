// The corrected daily truck tables: the three factor tables "CTDNLaneNumber", "CTDNLaneWidth" and
// "CTDNDimSpeed", which the program only reads, and "CorrectedTrucksDailyNumberParams", the choices
// kept for each traffic model.
#include "foundation/CorrectedTrucksDailyNumberCls.h"
#include "foundation/DBCtrlLinkCls.h"
#include "foundation/untDimDB.h"

namespace
{

constexpr std::string_view kCTDNLaneNumber = "CTDNLaneNumber";
constexpr std::string_view kCTDNLaneWidth = "CTDNLaneWidth";
constexpr std::string_view kCTDNDimSpeed = "CTDNDimSpeed";
constexpr std::string_view kCTDNParams = "CorrectedTrucksDailyNumberParams";

// Lane-number and design-speed rows: Id, wording, coefficient, lock flag, state.
template <class Factor>
Factor ReadCoefficientFactor(const TDBRow& row)
{
    Factor factor;
    factor.Id = row.Int(0);
    factor.Wording = row.Text(1);
    factor.Coefficient = row.Real(2);
    factor.Locked = row.Bool(3);
    factor.State = row.Int(4);
    return factor;
}

TCTDNLaneWidthCls ReadLaneWidth(const TDBRow& row)
{
    TCTDNLaneWidthCls width;
    width.Id = row.Int(0);
    width.Wording = row.Text(1);
    width.WidthLower5mCoef = row.Real(2);
    width.WidthGreather5mCoef = row.Real(3);
    width.Locked = row.Bool(4);
    width.State = row.Int(5);
    width.IsAvailableForWidthLower5m = row.Bool(6);
    return width;
}

// The narrow-roadway flag stands between the lane-number and the lane-width Ids.
template <class Params>
Params ReadParams(const TDBRow& row)
{
    Params params;
    params.Id = row.Int(0);
    params.DailyStandardBusCount = row.Int(1);
    params.DailyArticulatedBusCount = row.Int(2);
    params.LaneNumberId = row.Int(3);
    params.Is2DirectRoadwayWidthLower5m = row.Bool(4);
    params.LaneWidthId = row.Int(5);
    params.DimSpeedId = row.Int(6);
    params.IsSpecialItemPresent = row.Bool(7);
    return params;
}

TDBValues ParamsValues(const TCTDNParamsCls& params)
{
    return {DBValue(params.DailyStandardBusCount), DBValue(params.DailyArticulatedBusCount),
            DBValue(params.LaneNumberId),          DBValue(params.Is2DirectRoadwayWidthLower5m),
            DBValue(params.LaneWidthId),           DBValue(params.DimSpeedId),
            DBValue(params.IsSpecialItemPresent)};
}

std::string SelectInKeyOrder(std::string_view table, std::string_view condition = {})
{
    return "SELECT * FROM " + std::string(table) + std::string(condition) + " ORDER BY rowid";
}

// Where a factor table keeps the lock flag and the state of a row.
struct TLinkColumns
{
    int locked;
    int state;
};

// Fills the list with one item per row: the wording of column 1 and a link with the row's Id, lock flag
// and state. -1 when a row's Id is not a 32-bit integer (the items before it stay), -2 on any other
// failure.
int ListLinks(const std::function<platform::TSqlStatement()>& query, TLinkColumns columns,
              std::vector<TDBListItem>& list)
{
    list.clear();
    try
    {
        platform::TSqlStatement statement = query();
        while (statement.Step())
        {
            const TDBRow row(statement);
            std::int32_t id = 0;
            try
            {
                id = row.Int(0);
            }
            catch (const std::exception&)
            {
                return -1;
            }
            TDBListItem item{row.Text(1), TDBCtrlLinkCls(id)};
            item.Link.Locked = row.Bool(columns.locked);
            item.Link.State = static_cast<std::uint8_t>(row.Int(columns.state)); // its low eight bits
            list.push_back(std::move(item));
        }
    }
    catch (const std::exception& e)
    {
        return DesignDatabaseRefused(e);
    }
    return 0;
}

} // namespace

int TDimensionDB::LoadCTDNLaneNumber(std::int32_t id, TDBRequestKind kind,
                                     std::vector<TCTDNLaneNumberCls>& list)
{
    return ReadList(kCTDNLaneNumber, id, kind, {{TDBRequestKind::rkCTDNLaneNumber, "Id"}}, list,
                    ReadCoefficientFactor<TCTDNLaneNumberCls>);
}

int TDimensionDB::LoadCTDNLaneWidth(std::int32_t id, TDBRequestKind kind,
                                    std::vector<TCTDNLaneWidthCls>& list)
{
    return ReadList(kCTDNLaneWidth, id, kind, {{TDBRequestKind::rkCTDNLaneWidth, "Id"}}, list, ReadLaneWidth);
}

int TDimensionDB::LoadCTDNDimSpeed(std::int32_t id, TDBRequestKind kind, std::vector<TCTDNDimSpeedCls>& list)
{
    return ReadList(kCTDNDimSpeed, id, kind, {{TDBRequestKind::rkCTDNDimSpeed, "Id"}}, list,
                    ReadCoefficientFactor<TCTDNDimSpeedCls>);
}

int TDimensionDB::LoadCorrectedTrucksDailyNumberParams(std::int32_t id, TDBRequestKind kind,
                                                       std::vector<TCTDNParamsCls>& list)
{
    return ReadList(kCTDNParams, id, kind, {{TDBRequestKind::rkCorrectedTrucksDailyNumberParams, "Id"}}, list,
                    ReadParams<TCTDNParamsCls>);
}

int TDimensionDB::LoadTrafficCTDNParams(std::int32_t id, TDBRequestKind kind,
                                        std::vector<TTrafficCTDNParamsCls>& list)
{
    return ReadList(kCTDNParams, id, kind, {{TDBRequestKind::rkCorrectedTrucksDailyNumberParams, "Id"}}, list,
                    ReadParams<TTrafficCTDNParamsCls>);
}

int TDimensionDB::SaveCorrectedTrucksDailyNumberParams(TDBRequestKind kind, const TCTDNParamsCls& params)
{
    if (params.Id <= 0)
        return -1;
    return WriteRow(kCTDNParams, "Id", params.Id, kind, ParamsValues(params));
}

int TDimensionDB::ListCTDNLaneNumber(std::vector<TDBListItem>& list)
{
    return ListLinks([this] { return Connection().Prepare(SelectInKeyOrder(kCTDNLaneNumber)); }, {3, 4},
                     list);
}

int TDimensionDB::ListCTDNDimSpeed(std::vector<TDBListItem>& list)
{
    return ListLinks([this] { return Connection().Prepare(SelectInKeyOrder(kCTDNDimSpeed)); }, {3, 4}, list);
}

int TDimensionDB::ListCTDNLaneWidth(std::vector<TDBListItem>& list, bool narrowOnly)
{
    // Any non-zero flag counts as true.
    const std::string_view condition = narrowOnly ? " WHERE IsAvailableForWidthLower5m <> 0" : "";
    return ListLinks([&] { return Connection().Prepare(SelectInKeyOrder(kCTDNLaneWidth, condition)); },
                     {4, 5}, list);
}
