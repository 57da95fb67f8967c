#pragma once
// A traffic model as the traffic model editor saves it: the checks of its fields in the editor's order,
// each failure with the code the editor words, and the row the checked fields give.
#include "casemodel/untTrafic.h"
#include "editors/TrafficHistogram.h"
#include "foundation/NumberRules.h"
#include "foundation/untTypesDB.h"

#include <cstdint>
#include <string>
#include <vector>

// The model editor's input failures; the histogram's own codes (14 to 22) come from ReadHistogram.
enum class TTrafficModelInput : int
{
    Done = 0,
    Unknown = 1,
    NameMissing = 2,
    TrucksMissing = 3,
    TrucksInvalid = 4,
    WorkDaysMissing = 5,
    WorkDaysInvalid = 6,
    GrowthMissing = 7,
    GrowthInvalid = 8,
    LifeMissing = 9,
    LifeInvalid = 10,
    MeanAxlesMissing = 11,
    MeanAxlesInvalid = 12,
    MeanAxlesNotPositive = 13,
    NotConfirmed = 23, // the change was not confirmed: nothing is shown
    NameTaken = 24,
    FlexibleNumberMissing = 25,
    FlexibleNumberInvalid = 26,
    RigidNumberMissing = 27,
    RigidNumberInvalid = 28,
};

// The fields of the editor: the name as typed and the verdict of each number field on its text, checked
// against the field's limits (a value outside them is invalid; a mean number of axles outside its own is
// code 13, not above 0).
struct TTrafficModelEntry
{
    std::string Name;
    THistogramKind Kind = THistogramKind::Simple;
    TNumberCheck TrucksByDay;
    TNumberCheck FlexibleNumber;
    TNumberCheck RigidNumber;
    bool Manual = false;
    TNumberCheck WorkDays;
    TNumberCheck IncreaseRate;
    TNumberCheck LifeExpectancy;
    TNumberCheck MeanAxles;
    TNumberCheck TrucksObserved; // weigh-in-motion only
    THistogramCells Cells;
};

// Checks the fields in this order: name, trucks per day, both corrected numbers, working days, growth,
// service life, mean axles, then the histogram (ReadHistogram's codes, frequencies summing to about 100 %
// for a simple one), and reads them into the scratch traffic (its classes with the model's Id). The code of
// the first failure, or 0.
int CheckTrafficModelEntry(const TTrafficModelEntry& entry, std::int32_t modelId, TTraficCls& scratch);

// Whether another listed model (skip: the position of the model being changed, -1 for a new one) already
// has the name, compared exactly.
bool TrafficModelNameTaken(const std::vector<std::string>& names, const std::string& name, int skip);

// The row of the checked model: its name and the scratch traffic's values, unlocked, in the state given.
TTrafic TrafficModelRow(const std::string& name, THistogramKind kind, const TTraficCls& scratch,
                        std::int32_t state);

// The name trimmed of blanks at both ends.
std::string TrimmedName(const std::string& name);
