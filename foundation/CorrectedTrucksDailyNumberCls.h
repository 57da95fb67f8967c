#pragma once
// The corrected daily truck number turns the trucks counted per day and direction, the buses and the
// layout of the road into the number of trucks per day that the design uses. Three factor tables give
// the factors (lane number, lane width, design speed); a parameter row keeps, per traffic model, the
// choices that were made; a case keeps those choices with copies of the factor rows in its file.
#include "foundation/CaseFileIO.h"
#include "foundation/LanguageTypesCls.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// A factor row with one coefficient: the common part of the lane-number and design-speed factors.
class TCTDNCoefficientCls
{
public:
    void Clear();

    // Writes the record's table at the indentation (blanks), its elements two blanks deeper. The lock
    // flag is written as "-1" or "0", the state always as "0". False when a value cannot be written
    // (then nothing is written).
    bool WriteToCaseFile(int indent, TCaseFileWriter& file) const;
    // Rewinds, finds the first table of the record's name and reads it by position. The record keeps
    // locked false and state 0 whatever the file says. False when the table is missing or a value is
    // Null or does not convert; a Null wording reads as the empty text.
    bool ReadFromCaseFile(TCaseFileReader& file);
    std::string_view TableName() const { return m_tableName; }

    std::int32_t Id = 0;
    std::int32_t State = 0;
    std::string Wording;
    bool Locked = false;
    double Coefficient = 0.0;

protected:
    explicit TCTDNCoefficientCls(std::string_view tableName)
        : m_tableName(tableName)
    {
    }
    TCTDNCoefficientCls(const TCTDNCoefficientCls&) = default;
    TCTDNCoefficientCls& operator=(const TCTDNCoefficientCls&) = default;
    ~TCTDNCoefficientCls() = default;

private:
    std::string_view m_tableName;
};

// The factor for the number of traffic lanes per direction (a row of "CTDNLaneNumber").
class TCTDNLaneNumberCls : public TCTDNCoefficientCls
{
public:
    TCTDNLaneNumberCls()
        : TCTDNCoefficientCls("ctdn_lane_number_table")
    {
    }
};

// The factor for the design speed (a row of "CTDNDimSpeed").
class TCTDNDimSpeedCls : public TCTDNCoefficientCls
{
public:
    TCTDNDimSpeedCls()
        : TCTDNCoefficientCls("ctdn_dim_speed_table")
    {
    }
};

// The factor for the lane width (a row of "CTDNLaneWidth"): one coefficient for a two-way roadway at
// most 5 m wide, one for wider roadways.
class TCTDNLaneWidthCls
{
public:
    void Clear();

    // As the coefficient factors; "is_available_for_width_lower_5m" is written as "-1" or "0".
    bool WriteToCaseFile(int indent, TCaseFileWriter& file) const;
    bool ReadFromCaseFile(TCaseFileReader& file);

    std::int32_t Id = 0;
    std::int32_t State = 0;
    std::string Wording;
    bool Locked = false;
    // The row may be chosen for a two-way roadway at most 5 m wide.
    bool IsAvailableForWidthLower5m = false;
    double WidthLower5mCoef = 0.0;
    double WidthGreather5mCoef = 0.0;
};

// The inputs of one corrected daily truck computation (a row of "CorrectedTrucksDailyNumberParams").
class TCTDNParamsCls
{
public:
    void Clear();

    std::int32_t Id = 0;
    std::int32_t DailyStandardBusCount = 0;
    std::int32_t DailyArticulatedBusCount = 0;
    std::int32_t LaneNumberId = 0;
    std::int32_t LaneWidthId = 0;
    std::int32_t DimSpeedId = 0;
    // The road is a two-way roadway at most 5 m wide.
    bool Is2DirectRoadwayWidthLower5m = false;
    // A junction, roundabout, bus stop or the like lies on the section.
    bool IsSpecialItemPresent = false;
};

// The parameters kept with the traffic of a design case, with copies of the three factor rows they name,
// so that a case file carries the factors it was computed with (section "ctdn_params_table").
class TTrafficCTDNParamsCls : public TCTDNParamsCls
{
public:
    // Clears the parameters and the three factor records.
    void Clear();

    // The section at the indentation, its elements and the three factor tables two blanks deeper; the
    // flags are written as "-1" or "0". False when a value cannot be written (a coefficient that is not
    // a finite number), which would not read back as it is.
    bool WriteToCaseFile(int indent, TCaseFileWriter& file) const;
    // Rewinds, finds the first "ctdn_params_table" and reads its eight values (false when it is missing
    // or a value is Null or does not convert; the values read so far stay). Then each factor record is
    // read by its own reader, which scans the whole file; a missing factor table leaves that record
    // cleared, one that is there but does not read fails the section: its values are never taken for
    // others.
    bool ReadFromCaseFile(TCaseFileReader& file);

    TCTDNLaneNumberCls LaneNumber;
    TCTDNLaneWidthCls LaneWidth;
    TCTDNDimSpeedCls DimSpeed;
};

// The wordings of the three factor tables in one language, by row Id. A case keeps each choice by its row
// Id, the same in the design database of either language, beside a copy of the row worded in the language
// it was saved in; a report prints the choice in its own language from these, the copy when the row is not
// among them.
struct TCTDNFactorWordings
{
    std::map<std::int32_t, std::string> LaneNumbers;
    std::map<std::int32_t, std::string> LaneWidths;
    std::map<std::int32_t, std::string> DimSpeeds;
};

// The working object of the corrected daily truck calculator: what the traffic editors hand to the
// calculator window and read back from it.
class TCorrectedTrucksDailyNumberCls : public TLanguageObject
{
public:
    TCorrectedTrucksDailyNumberCls();

    // Its one text is shown by nobody but the message-table check.
    void ApplyMessages() override {}
    void Clear();

    // Trucks per day and direction, buses excluded.
    std::int32_t TrucksByDay = 0;
    // The row of "CorrectedTrucksDailyNumberParams" the inputs come from; -1 none.
    std::int32_t ParamsId = -1;
    // Corrected daily trucks for flexible and semi-rigid structures; -1 not computed.
    std::int32_t CsrCsValue = -1;
    // The corrected number was typed by hand.
    bool IsManual = false;
    TCTDNParamsCls Params;
    // Corrected daily trucks for rigid structures; -1 not computed.
    std::int32_t CrValue = -1;
};
