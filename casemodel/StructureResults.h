#pragma once
// What the design computations find for a structure, one struct per structure kind. A computation returns
// its struct whole and the structure keeps it (each structure derives from its own), so that the forms and
// the reports read every result by its name on the structure. Results are not kept in case files.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The failure criterion that governs a flexible or semi-rigid structure.
enum class TFailureMode : std::uint8_t
{
    BoundLayer = 0,         // bound layer (asphalt or concrete) before any cracking of a base
    BaseThenBoundLayer = 1, // cracking of the cement-bound base, then the bound layer
    Soil = 2,               // soil
    BaseThenSoil = 3,       // cracking of the cement-bound base, then the soil
    NotComputed = 4,
};

// What every design finds: the lives and the failure probabilities at the design traffic, at the median
// life and at the user's failure probability.
struct TStructureResults
{
    TFailureMode FailureModeAtUser = TFailureMode::NotComputed;
    double YearsToUserProbability = 0.0;
    double VehiclesToUserProbability = 0.0;
    double FinalFailureProbability = 0.0; // %
    double AllowedYears = 0.0;            // +infinity when the traffic never reaches the allowed trucks
    double AllowedTrucks = 0.0;
    double AllowedTrucksAtUserProbability = 0.0;
    TFailureMode FailureMode = TFailureMode::NotComputed;
    // The concrete design's trucks until the slab fails (the median of the life distribution) and the years
    // the traffic takes to reach them.
    double MedianLifeTrucks = 0.0;
    double MedianLifeYears = 0.0;
};

// Flexible and semi-rigid structures: the probability of each criterion at the design traffic.
struct TBituminousResults : TStructureResults
{
    double BoundLayerProbability = 0.0; // %
    double SoilProbability = 0.0;       // %
    // The critical bound layer is a concrete layer (existing or new): the bound-layer criterion is the
    // cracking of the slab, not a strain at the bottom of asphalt.
    bool ConcreteBoundLayer = false;
    // The soil is left out of the lives and of the probability (over concrete its permanent deformation
    // does not end the life): a soil mode then says which criterion would have governed, the life being
    // the concrete's.
    bool SoilLeftOut = false;
    // Where the soil is left out: the failure probability at the design traffic were it counted, %, so
    // that the engineer sees the figure left out; none when it could not be computed.
    std::optional<double> ProbabilityWithSoil;
};

// What ends the life as the engineer is told it: the failure mode read on the layer whose life it is.
enum class TFailureCause : std::uint8_t
{
    Unknown = 0,
    AsphaltStrain = 1,          // excessive strain at the bottom of the asphalt
    AsphaltStrainAfterBase = 2, // the same, after the cement-bound base cracked
    SoilStrain = 3,             // excessive strain on top of the soil
    SoilStrainAfterBase = 4,
    ConcreteCracking = 5, // cracking of the concrete layer
    ConcreteCrackingAfterBase = 6,
};

// Where the texts of the causes stand in a table of texts: the unknown failure, the four strain failures in
// the order of the causes, and the concrete's two cracking failures.
struct TFailureTexts
{
    std::size_t unknown;
    std::size_t firstStrain;
    std::size_t firstConcrete;
};

inline std::size_t FailureText(TFailureCause cause, const TFailureTexts& texts)
{
    using C = TFailureCause;
    switch (cause)
    {
        case C::AsphaltStrain:
        case C::AsphaltStrainAfterBase:
        case C::SoilStrain:
        case C::SoilStrainAfterBase:
            return texts.firstStrain + static_cast<std::size_t>(cause) -
                   static_cast<std::size_t>(C::AsphaltStrain);
        case C::ConcreteCracking:
        case C::ConcreteCrackingAfterBase:
            return texts.firstConcrete + static_cast<std::size_t>(cause) -
                   static_cast<std::size_t>(C::ConcreteCracking);
        case C::Unknown:
            break;
    }
    return texts.unknown;
}

// Over a concrete bound layer the bound-layer modes are its cracking, and so are the soil modes where the
// soil is left out of the lives.
inline TFailureCause FailureCause(TFailureMode mode, const TBituminousResults& results)
{
    using C = TFailureCause;
    const bool afterBase = mode == TFailureMode::BaseThenBoundLayer || mode == TFailureMode::BaseThenSoil;
    const bool soil = mode == TFailureMode::Soil || mode == TFailureMode::BaseThenSoil;
    const bool boundLayer = mode == TFailureMode::BoundLayer || mode == TFailureMode::BaseThenBoundLayer;
    if (!soil && !boundLayer)
        return C::Unknown;
    if (results.ConcreteBoundLayer && (boundLayer || results.SoilLeftOut))
        return afterBase ? C::ConcreteCrackingAfterBase : C::ConcreteCracking;
    if (soil)
        return afterBase ? C::SoilStrainAfterBase : C::SoilStrain;
    return afterBase ? C::AsphaltStrainAfterBase : C::AsphaltStrain;
}

// The flexible structure: the trucks each criterion allows at the median life and at the user's failure
// probability, and the damage there.
struct TFlexibleResults : TBituminousResults
{
    double BoundLayerAllowedTrucks = 0.0;
    double SoilAllowedTrucks = 0.0;
    double BoundLayerTrucksAtUserProbability = 0.0;
    double SoilTrucksAtUserProbability = 0.0;
    double BoundLayerDamageAtUserProbability = 0.0;
    double SoilDamageAtUserProbability = 0.0;
};

// What a semi-rigid design finds at the user's failure probability, as the reports show it: the trucks
// each criterion allows over the sound cement-bound base, the remainders over the cracked base (0 when the
// base does not crack first), the damage ratios of each phase and of both, and the design number of
// trucks.
struct TSemiRigidUserResults
{
    double BituminousAllowedVehicles = 0.0;
    double LeafConcreteAllowedVehicles = 0.0;
    double SoilAllowedVehicles = 0.0;
    double CrackedBituminousAllowedVehicles = 0.0;
    double CrackedSoilAllowedVehicles = 0.0;
    double BituminousDamage = 0.0;
    double LeafConcreteDamage = 0.0;
    double SoilDamage = 0.0;
    double CrackedBituminousDamage = 0.0;
    double CrackedSoilDamage = 0.0;
    double TotalBituminousDamage = 0.0;
    double TotalLeafConcreteDamage = 0.0;
    double TotalSoilDamage = 0.0;
    double DesignVehicles = 0.0;
};

// The semi-rigid structure: the trucks each criterion allows at the median life before the base cracks
// and the remainders after, and the life split between the sound base (phase index 0) and the cracked
// base (1).
struct TSemiRigidResults : TBituminousResults, TSemiRigidUserResults
{
    double BoundLayerAllowedTrucks = 0.0; // before the base cracks
    double BaseAllowedTrucks = 0.0;
    double SoilAllowedTrucks = 0.0; // before the base cracks
    double CrackedBoundLayerRemainingTrucks = 0.0;
    double CrackedSoilRemainingTrucks = 0.0;
    // Life and allowed traffic are -1.0 at index 1 when the second phase never begins.
    std::array<double, 2> PhaseLife{};
    std::array<double, 2> PhaseAllowedTraffic{}; // at the user's failure probability
    std::array<double, 2> PhaseDesignTraffic{};
};

// The rigid structure besides its result tables and vectors.
struct TRigidResults : TStructureResults
{
    int CrackSegment = 0;   // the life segment 1 to 4 in which the bound base cracks; 0 when it does not
    double OverWidth = 0.0; // mm of slab beyond the wheel path that make a free edge as safe as the joint
    // The damage per axle of the last period computed: slab, bound base, slab on the cracked base.
    std::array<double, 3> DamagePerAxle{};
    // The adherence of each interface in each adherence period: [row - 1][period - 1], rows 1 slab and
    // interlayer, 2 interlayer and base, 3 slab and base.
    std::array<std::array<double, 4>, 3> PeriodAdherence{};
};
