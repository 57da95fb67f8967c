#pragma once
// The interlayer adherence model of a design case: its name, the age class chosen for an existing
// pavement, and the adherence coefficients (0 layers slide freely, 1 full adherence) by interface kind and
// period, which the design windows refill from the design database. Only the name and the age class are
// kept in the case file.
#include "foundation/CaseFileIO.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// [interface kind 0..10][period 0..4]; kinds 1..10 and periods 1..4 are used, row and column 0 stay 0.
using TAdhDataArrays = std::array<std::array<double, 5>, 11>;

class TAdherenceCls
{
public:
    static constexpr std::int32_t kPeriodCount = 4;

    TAdherenceCls() { Clear(); }

    // Id 0, empty name, age class 0 and every coefficient 0.
    void Clear();

    const std::string& Name() const { return m_name; }
    void SetName(std::string_view name); // stored trimmed

    // Kind 0..10, period 0..4; any other index throws std::out_of_range.
    double GetAdherence(int kind, int period) const;
    void SetAdherence(int kind, int period, double value);

    // The section "friction_table": the empty record when the name is empty. False when the age class is
    // not a period index (0..3), which could not be read back.
    bool WriteToCaseFile(TCaseFileWriter& writer) const;
    // Finds the section; the empty record (or no section) changes nothing and gives true. A Null name reads
    // as the empty name, a Null age class as 0. False when a line is not as written or the age class is
    // outside 0..3.
    bool ReadFromCaseFile(TCaseFileReader& reader);

    std::int32_t Id = 0; // the model's row in the design database; not kept in the case file
    std::int32_t PeriodCount = kPeriodCount;
    // The age class of an existing pavement as its position from 0 (0-10, 10-20, 20-30, 30 or more years).
    std::int32_t TimesPeriod = 0;

private:
    std::string m_name;
    TAdhDataArrays m_table{};
};
