#pragma once
// The design results of a flexible or semi-rigid pavement from the allowed trucks of its criteria: the
// failure probabilities at the design traffic, the lives at the user's failure probability, the
// governing failure mode, the two-phase life of a semi-rigid structure (before and after its
// cement-bound base cracks) and the service life in years.
//
// The results are the structures' own results structs, which the design computation hands over whole,
// with the computation's code beside them.
#include "casemodel/StructureResults.h"
#include "compute/CalaspDamage.h"

#include <array>
#include <cstdint>
#include <string>

// What the flexible and semi-rigid design computation returns. After 1, 2 and 3 the results stand.
enum class TComputeAsphalteResult : int
{
    Done = 0,
    SolverFailed = -1,           // the multilayer solver failed; the results written so far stay
    SoilGovernsConcrete = 1,     // the soil criterion governs a structure whose critical layer is concrete
    ProbabilityFailed = 2,       // the combined failure probability could not be computed
    ProbabilitySearchCapped = 3, // its search stopped at the cap of steps
};

// How the traffic grows, for lives in years.
struct TYearlyTraffic
{
    double growthRate = 0.0;           // % a year (TTraficCls growth rate)
    double correctedDailyTrucks = 0.0; // C, the corrected daily truck number ("ctdn_value")
    double workDays = 0.0;             // W, working days a year
};

// The whole years until the cumulative traffic reaches trucks: Trunc(ln(N r / (100 C W) + 1) /
// ln(1 + r / 100)), or Trunc(N / (C W)) without growth. A shrinking traffic that never adds up to trucks
// gives +infinity. Throws NumericError when C W is not positive or the rate is -100 % or less.
double ServiceLifeYears(double trucks, const TYearlyTraffic& traffic);

// What the results read besides the allowed trucks and the scatters.
struct TLifeInputs
{
    double designTraffic = 0.0;          // T, the traffic's cumulative trucks
    double userFailureProbability = 0.0; // %, TStructureCls.UserFailureProbability
    TYearlyTraffic yearly;
    bool criticalLayerIsConcrete = false;     // the critical surface layer is of material 1 or 5
    bool firstSurfaceLayerIsConcrete = false; // surface layer 1 is of material 1 or 5 (flexible modes)
};

// The flexible results with the code of the computation.
struct TFlexibleDesignResults : TFlexibleResults
{
    TComputeAsphalteResult Code = TComputeAsphalteResult::Done;
};

// The semi-rigid results with the code of the computation and, for ProbabilityFailed, why the combined
// failure probability failed. ProbabilityWarningText is set when the combined life crosses the design
// traffic at several probabilities (the highest is reported); ProbabilitySearchError is the relative
// error |L(p) - T| / T of the combined life at the reported probability (0 where none was evaluated).
struct TSemiRigidDesignResults : TSemiRigidResults
{
    TComputeAsphalteResult Code = TComputeAsphalteResult::Done;
    std::string ProbabilityFailureText;
    std::string ProbabilityWarningText;
    double ProbabilitySearchError = 0.0;
};

// From the allowed trucks of the bound layer and the soil.
TFlexibleDesignResults FlexibleResults(const TAllowedTrucks& trucks, const TDamageParameters& parameters,
                                       const TLifeInputs& inputs);

// From the allowed trucks of the five criteria.
TSemiRigidDesignResults SemiRigidResults(const TAllowedTrucks& trucks, const TDamageParameters& parameters,
                                         const TLifeInputs& inputs);

// The whole chain after the period loop: damage, allowed trucks, results and years.
TFlexibleDesignResults FlexibleDesignResults(const TCriticalValues& values, const TFatigueLaws& laws,
                                             const TDamageTraffic& traffic,
                                             const TDamageParameters& parameters, const TLifeInputs& inputs);
TSemiRigidDesignResults SemiRigidDesignResults(const TCriticalValues& values, const TFatigueLaws& laws,
                                               const TDamageTraffic& traffic,
                                               const TDamageParameters& parameters,
                                               const TLifeInputs& inputs);
