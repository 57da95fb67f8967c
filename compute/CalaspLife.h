#pragma once
// The design results of a flexible or semi-rigid pavement from the allowed trucks of its criteria: the
// failure probabilities at the design traffic, the lives at the user's failure probability, the
// governing failure mode, the two-phase life of a semi-rigid structure (before and after its
// cement-bound base cracks) and the service life in years.
//
// The results go into plain structs whose fields carry the names of the structure fields they are
// copied into, so the design computation copies them one to one.
#include "casemodel/SemiRigidUserResults.h"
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

// Failure criteria that govern (TStructureCls.FailureMode and FailureModeAtUser).
enum class TFailureMode : std::uint8_t
{
    BoundLayer = 0,         // bound layer (asphalt or concrete) before any cracking of a base
    BaseThenBoundLayer = 1, // cracking of the cement-bound base, then the bound layer
    Soil = 2,               // soil
    BaseThenSoil = 3,       // cracking of the cement-bound base, then the soil
    NotComputed = 4,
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

// TStructureCls and TBituminousStructureCls results.
struct TBituminousResults
{
    double FinalFailureProbability = 0.0; // %
    double AllowedYears = 0.0;            // +infinity when the traffic never reaches the allowed trucks
    double AllowedTrucks = 0.0;
    double AllowedTrucksAtUserProbability = 0.0;
    double VehiclesToUserProbability = 0.0;
    double YearsToUserProbability = 0.0;
    TFailureMode FailureMode = TFailureMode::NotComputed;
    TFailureMode FailureModeAtUser = TFailureMode::NotComputed;
    double BoundLayerProbability = 0.0; // %
    double SoilProbability = 0.0;       // %

    // Not a structure field: the result code of the computation.
    TComputeAsphalteResult Code = TComputeAsphalteResult::Done;
};

// TStructureSoupleCls results.
struct TFlexibleResults : TBituminousResults
{
    double BoundLayerAllowedTrucks = 0.0;
    double SoilAllowedTrucks = 0.0;
    double BoundLayerTrucksAtUserProbability = 0.0;
    double SoilTrucksAtUserProbability = 0.0;
    double BoundLayerDamageAtUserProbability = 0.0;
    double SoilDamageAtUserProbability = 0.0;
};

// TStructureSemiRigideCls results. Phase index 0: the sound base; 1: the cracked base.
// At the user's failure probability, TSemiRigidUserResults: the lives over the sound base, the remainders
// over the cracked base (0 where the base does not crack first), and the damage ratios.
struct TSemiRigidResults : TBituminousResults, TSemiRigidUserResults
{
    double BoundLayerAllowedTrucks = 0.0; // N_B1
    double BaseAllowedTrucks = 0.0;       // N_base
    double SoilAllowedTrucks = 0.0;       // N_S1
    double CrackedBoundLayerRemainingTrucks = 0.0;
    double CrackedSoilRemainingTrucks = 0.0;
    std::array<double, 2> PhaseLife{};           // SetPhaseLife; [1] = -1 when the base never cracks first
    std::array<double, 2> PhaseAllowedTraffic{}; // SetPhaseAllowedTraffic, the same at the user probability
    std::array<double, 2> PhaseDesignTraffic{};  // SetPhaseDesignTraffic

    // Not a structure field: why the combined failure probability failed (Code 2), for the form.
    std::string ProbabilityFailureText;
};

// From the allowed trucks of the bound layer and the soil.
TFlexibleResults FlexibleResults(const TAllowedTrucks& trucks, const TDamageParameters& parameters,
                                 const TLifeInputs& inputs);

// From the allowed trucks of the five criteria.
TSemiRigidResults SemiRigidResults(const TAllowedTrucks& trucks, const TDamageParameters& parameters,
                                   const TLifeInputs& inputs);

// The whole chain after the period loop: damage, allowed trucks, results and years.
TFlexibleResults FlexibleDesignResults(const TCriticalValues& values, const TFatigueLaws& laws,
                                       const TDamageTraffic& traffic, const TDamageParameters& parameters,
                                       const TLifeInputs& inputs);
TSemiRigidResults SemiRigidDesignResults(const TCriticalValues& values, const TFatigueLaws& laws,
                                         const TDamageTraffic& traffic, const TDamageParameters& parameters,
                                         const TLifeInputs& inputs);
