#pragma once
// The climate of the site of a design case: the city with its frost index and monthly air temperatures
// and radiations, the ground-water depth, the soil's frost susceptibility, and the three seasonal
// pavement temperatures that the asphalt design computation derives and stores here.
#include "casemodel/CaseValueLimits.h"
#include "foundation/CaseFileIO.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class TClimatCls
{
public:
    TClimatCls() { Clear(); }

    // Forgets the site. The depth-known flag and the seasonal temperatures keep their values.
    void Clear();

    // Month 1..12, season 1..3 (1 winter, 2 spring-autumn, 3 summer); any other index throws
    // std::out_of_range.
    double GetMonthlyTemperature(int month) const;
    void SetMonthlyTemperature(int month, double value);
    double GetMonthlyRadiation(int month) const;
    void SetMonthlyRadiation(int month, double value);
    double GetSeasonTemperature(int season) const;
    void SetSeasonTemperature(int season, double value);

    // The section "climate_table"; false when a value cannot be written (a number that is not finite).
    bool WriteToCaseFile(TCaseFileWriter& writer) const;
    // Finds the section and reads it by position. A file without the section, or with the empty record,
    // gives a cleared climate and true. False when a value is missing or does not convert, the soil's
    // frost susceptibility is not 0, 1 or 2, or a value lies outside what the climate editors take
    // (LimitFault() then names it). A Null city name reads as the empty name.
    bool ReadFromCaseFile(TCaseFileReader& reader);
    // The first value, in file order, outside what the climate editors take: the frost index and the
    // monthly values as the climate record editor holds them, the ground-water depth as the regional map.
    std::optional<TCaseValueFault> OutsideLimits() const;
    // The value that made the last read refuse the section; none when it did not refuse one.
    const std::optional<TCaseValueFault>& LimitFault() const { return m_limitFault; }
    // True when the file holds an open climate record.
    static bool CaseFileHasClimate(TCaseFileReader& reader);

    std::int32_t CityId = 0;
    std::string Name;
    double FrostIndex = 0.0;      // °C·days
    double WaterslickDepth = 0.0; // depth of the water table, mm
    bool KnownDepth = false;
    bool IsSet = false; // a climate was entered or read
    // 0 not frost-susceptible, 1 moderately, 2 highly: the frost check's soil class.
    std::int32_t GroundFreezing = 0;

private:
    using TMonthly = std::array<double, 12>;
    void ReadMonthlyTable(TCaseFileReader& reader, std::string_view table, TMonthly& values);
    void WriteMonthlyTable(TCaseFileWriter& writer, std::string_view table, const TMonthly& values) const;

    TMonthly m_monthlyTemperatures{};  // °C
    TMonthly m_monthlyRadiations{};    // kJ/cm²
    std::array<double, 3> m_seasons{}; // pavement temperature, °C
    std::optional<TCaseValueFault> m_limitFault;
};
