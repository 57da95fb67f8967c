#pragma once
// The corrected daily truck number: the trucks counted per day and direction, increased by the buses and
// corrected by the factors of the road's layout, for flexible and semi-rigid structures (lane number,
// lane width, design speed, junctions) and for rigid ones (the lane factors only). The calculator window
// of both traffic editors runs these rules on its own copy of the caller's calculator.
#include "casemodel/untParametres.h"
#include "foundation/CorrectedTrucksDailyNumberCls.h"
#include "foundation/LanguageTypesCls.h"
#include "foundation/untDimDB.h"

#include <cstdint>
#include <string>

// The results of the computation; any other value is an unknown failure.
enum class TCorrectedTrucksCode : int
{
    Done = 0,
    NoTrucks = -1,       // trucks per day not above 0
    TooManyBuses = -2,   // the share of buses among the trucks above parameter 107
    NoLaneNumber = -3,   // the lane-number row cannot be read or does not exist
    NoLaneWidth = -4,    // the same for the lane-width row
    NoDesignSpeed = -5,  // the same for the design-speed row
    ResultTooLarge = -6, // a corrected number does not fit an integer
};

// Numbered parameters of the computation.
inline constexpr std::int32_t kArticulatedBusWeightParameter = 104;
inline constexpr std::int32_t kNoSpecialItemParameter = 105;
inline constexpr std::int32_t kSpecialItemParameter = 106;
inline constexpr std::int32_t kLargestBusShareParameter = 107;

// Computes both corrected numbers into the calculator from its trucks per day and parameters. On any
// code but Done the calculator is unchanged. The products are formed in extended precision and rounded
// to the nearest integer, a half to the even neighbour.
TCorrectedTrucksCode ComputeCorrectedTrucksDailyNumber(TDimensionDB& db, const TParametresCls& parameters,
                                                       TCorrectedTrucksDailyNumberCls& calculator);

// Whether the calculator holds inputs chosen before: a traffic model's parameter row, or the buses and road
// layout of an earlier computation, which the case's traffic keeps under row Id 0 once the entry left its
// model. The calculator window opens on them; a calculator without them starts from the first choices.
bool HoldsChosenInputs(const TCorrectedTrucksDailyNumberCls& calculator);

// Every row of the three factor tables worded in the database's language; the tables that cannot be read
// stay empty (a report then prints the wording the case keeps).
TCTDNFactorWordings ReadFactorWordings(TDimensionDB& db);

// The entries of the calculator window's text table that its rules show.
struct TCorrectedTrucksTexts
{
    enum Entry : std::size_t
    {
        kTrucksNotAnInteger = 18,
        kStandardBusesNotAnInteger = 19,
        kArticulatedBusesNotAnInteger = 20,
        kNoTrucks = 21,
        kTooManyBusesBefore = 22, // holds "%.0f", replaced by the largest share in percent
        kTooManyBusesAfter = 23,
        kNoLaneNumber = 24,
        kNoLaneWidth = 25,
        kNoDesignSpeed = 26,
        kUnknownFailure = 27,
        kNotComputed = 28, // appended after a blank to every message of a failed computation
        kNegativeBuses = 30,
    };
};

// The three number fields of the calculator window as typed.
struct TCorrectedTrucksEntry
{
    std::string TrucksByDay;
    std::string StandardBuses;
    std::string ArticulatedBuses;
};

// What the window shows after a change of its inputs.
struct TCorrectedTrucksOutcome
{
    enum class TVerdict : int
    {
        Incomplete = 0, // a field is empty: the results stay empty, nothing is said
        Refused = 1,    // Message is shown; the results stay empty
        Computed = 2,   // the calculator holds both numbers
    };
    TVerdict Verdict = TVerdict::Incomplete;
    std::string Message;
    int Field = -1; // the field to focus: 0 trucks, 1 standard buses, 2 articulated buses; -1 none
};

// Reads the fields into the calculator (a field that does not read, or a negative bus count, is
// refused naming it) and runs the computation, wording its failures with the window's texts.
TCorrectedTrucksOutcome RecomputeCorrectedTrucks(const TCorrectedTrucksEntry& entry, TDimensionDB& db,
                                                 const TParametresCls& parameters,
                                                 TCorrectedTrucksDailyNumberCls& calculator,
                                                 const TLanguageMessages& texts);
