#include "foundation/CorrectedTrucksDailyNumberCls.h"

#include <stdexcept>
#include <string>

namespace
{

constexpr std::string_view kLaneWidthTable = "ctdn_lane_width_table";
constexpr std::string_view kParamsTable = "ctdn_params_table";

// Flags of these sections are written as numbers.
void Flag(TCaseFileWriter& file, int indent, std::string_view name, bool value)
{
    file.Text(indent, name, value ? "-1" : "0");
}

// The record's state is not kept in case files.
void NoState(TCaseFileWriter& file, int indent)
{
    file.Text(indent, "state", "0");
}

// Builds a factor table apart and copies it into the file only once every value could be written.
template <class WriteElements>
bool WriteWhole(TCaseFileWriter& file, int indent, std::string_view table, WriteElements writeElements)
{
    try
    {
        TCaseFileWriter whole(file.DecimalSeparator());
        whole.Open(indent, table);
        writeElements(whole, indent + 2);
        whole.Close(indent, table);
        for (const std::string& line : whole.Lines())
            file.Line(0, line);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

} // namespace

// ---- TCTDNCoefficientCls ------------------------------------------------------------------------------

void TCTDNCoefficientCls::Clear()
{
    Id = 0;
    State = 0;
    Wording.clear();
    Locked = false;
    Coefficient = 0.0;
}

bool TCTDNCoefficientCls::WriteToCaseFile(int indent, TCaseFileWriter& file) const
{
    return WriteWhole(file, indent, m_tableName,
                      [this](TCaseFileWriter& table, int at)
                      {
                          table.Int(at, "id", Id);
                          table.Text(at, "wording", Wording);
                          table.Real(at, "coefficient", Coefficient);
                          Flag(table, at, "locked", Locked);
                          NoState(table, at);
                      });
}

bool TCTDNCoefficientCls::ReadFromCaseFile(TCaseFileReader& file)
{
    try
    {
        const bool found = file.RewindAndScan(m_tableName);
        Clear();
        if (!found)
            return false;
        Id = file.Int("id");
        Wording = file.TextOrEmpty("wording");
        Coefficient = file.Real("coefficient");
        SkipLockedAndState(file);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

// ---- TCTDNLaneWidthCls --------------------------------------------------------------------------------

void TCTDNLaneWidthCls::Clear()
{
    Id = 0;
    State = 0;
    Wording.clear();
    Locked = false;
    IsAvailableForWidthLower5m = false;
    WidthLower5mCoef = 0.0;
    WidthGreather5mCoef = 0.0;
}

bool TCTDNLaneWidthCls::WriteToCaseFile(int indent, TCaseFileWriter& file) const
{
    return WriteWhole(file, indent, kLaneWidthTable,
                      [this](TCaseFileWriter& table, int at)
                      {
                          table.Int(at, "id", Id);
                          table.Text(at, "wording", Wording);
                          table.Real(at, "width_lower_5m_coef", WidthLower5mCoef);
                          table.Real(at, "width_greather_5m_coef", WidthGreather5mCoef);
                          Flag(table, at, "is_available_for_width_lower_5m", IsAvailableForWidthLower5m);
                          Flag(table, at, "locked", Locked);
                          NoState(table, at);
                      });
}

bool TCTDNLaneWidthCls::ReadFromCaseFile(TCaseFileReader& file)
{
    try
    {
        const bool found = file.RewindAndScan(kLaneWidthTable);
        Clear();
        if (!found)
            return false;
        Id = file.Int("id");
        Wording = file.TextOrEmpty("wording");
        WidthLower5mCoef = file.Real("width_lower_5m_coef");
        WidthGreather5mCoef = file.Real("width_greather_5m_coef");
        IsAvailableForWidthLower5m = file.Bool("is_available_for_width_lower_5m");
        SkipLockedAndState(file);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

// ---- TCTDNParamsCls and TTrafficCTDNParamsCls ---------------------------------------------------------

void TCTDNParamsCls::Clear()
{
    *this = TCTDNParamsCls();
}

void TTrafficCTDNParamsCls::Clear()
{
    TCTDNParamsCls::Clear();
    LaneNumber.Clear();
    LaneWidth.Clear();
    DimSpeed.Clear();
}

bool TTrafficCTDNParamsCls::WriteToCaseFile(int indent, TCaseFileWriter& file) const
{
    const int at = indent + 2;
    TCaseFileWriter factors(file.DecimalSeparator());
    if (!LaneNumber.WriteToCaseFile(at, factors) || !LaneWidth.WriteToCaseFile(at, factors) ||
        !DimSpeed.WriteToCaseFile(at, factors))
        return false;
    file.Open(indent, kParamsTable);
    file.Int(at, "id", Id);
    file.Int(at, "daily_standard_bus_count", DailyStandardBusCount);
    file.Int(at, "daily_articulated_bus_count", DailyArticulatedBusCount);
    file.Int(at, "id_lane_number_fk", LaneNumberId);
    file.Int(at, "id_lane_width_fk", LaneWidthId);
    file.Int(at, "id_dim_speed_fk", DimSpeedId);
    Flag(file, at, "is_2direct_roadway_width_lower5m", Is2DirectRoadwayWidthLower5m);
    Flag(file, at, "is_special_item_present", IsSpecialItemPresent);
    for (const std::string& line : factors.Lines())
        file.Line(0, line);
    file.Close(indent, kParamsTable);
    return true;
}

bool TTrafficCTDNParamsCls::ReadFromCaseFile(TCaseFileReader& file)
{
    try
    {
        const bool found = file.RewindAndScan(kParamsTable);
        Clear();
        if (!found)
            return false;
        Id = file.Int("id");
        DailyStandardBusCount = file.Int("daily_standard_bus_count");
        DailyArticulatedBusCount = file.Int("daily_articulated_bus_count");
        LaneNumberId = file.Int("id_lane_number_fk");
        LaneWidthId = file.Int("id_lane_width_fk");
        DimSpeedId = file.Int("id_dim_speed_fk");
        Is2DirectRoadwayWidthLower5m = file.Bool("is_2direct_roadway_width_lower5m");
        IsSpecialItemPresent = file.Bool("is_special_item_present");
    }
    catch (const std::exception&)
    {
        return false;
    }
    // Each factor reader scans the whole file for its own table; a missing one stays cleared.
    const auto read = [&file](auto& factor, std::string_view table)
    {
        const bool there = file.RewindAndScan(table);
        return factor.ReadFromCaseFile(file) || !there;
    };
    return read(LaneNumber, LaneNumber.TableName()) && read(LaneWidth, kLaneWidthTable) &&
           read(DimSpeed, DimSpeed.TableName());
}

// ---- TCorrectedTrucksDailyNumberCls -------------------------------------------------------------------

TCorrectedTrucksDailyNumberCls::TCorrectedTrucksDailyNumberCls()
    : TLanguageObject({kWrongMessageTableText})
{
    ApplyMessages();
    Clear();
}

void TCorrectedTrucksDailyNumberCls::Clear()
{
    TrucksByDay = 0;
    ParamsId = -1;
    CsrCsValue = -1;
    IsManual = false;
    Params.Clear();
    CrValue = -1;
}
