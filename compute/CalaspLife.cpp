#include "compute/CalaspLife.h"

#include "compute/CalaspMaterialLaws.h"
#include "compute/CalaspProbability.h"
#include "compute/Lognormal.h"
#include "compute/NumericError.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace
{

double Probability(double traffic, double median, double scatter)
{
    return LognormalProbability(TLife{traffic}, TMedianLife{median}, TLogSigma{scatter});
}

double Inverse(double p, double median, double scatter)
{
    return LognormalInverse(TProbability{p}, TMedianLife{median}, TLogSigma{scatter});
}

// How the life of a semi-rigid structure splits between the sound base (phase 0) and the cracked base
// (phase 1), from the five lives of its criteria: the medians, or the lives at the user's probability.
struct TPhaseSplit
{
    bool baseCracksFirst = false;
    std::array<double, 2> phase{};
    double remainingBoundLayer = 0.0;
    double remainingSoil = 0.0;
    TFailureMode mode = TFailureMode::NotComputed;
    bool soilGovernsConcrete = false;

    double Total() const { return baseCracksFirst ? phase[0] + phase[1] : phase[0]; }
};

struct TFiveLives
{
    double boundLayer;
    double base;
    double soil;
    double crackedBoundLayer;
    double crackedSoil;
};

// The base cracks first: each criterion spends over the cracked base what Miner's rule leaves of it.
TPhaseSplit CrackedBaseSplit(const TFiveLives& l, bool concrete)
{
    TPhaseSplit s;
    s.baseCracksFirst = true;
    s.remainingBoundLayer = (1 - l.base / l.boundLayer) * l.crackedBoundLayer;
    s.remainingSoil = (1 - l.base / l.soil) * l.crackedSoil;
    int index = 0;
    const double shorter = MinOfTwo(index, s.remainingBoundLayer, s.remainingSoil);
    s.mode = index == 2 ? TFailureMode::BaseThenSoil : TFailureMode::BaseThenBoundLayer;
    if (concrete)
    {
        // Over a concrete layer the soil is reported but does not shorten the life.
        s.phase[1] = s.remainingBoundLayer;
        s.soilGovernsConcrete = index == 2;
        if (l.soil < l.base)
        {
            s.remainingSoil = 0.0;
        }
    }
    else
    {
        s.phase[1] = shorter;
    }
    s.phase[0] = l.base;
    return s;
}

TPhaseSplit SplitPhases(const TFiveLives& l, bool concrete)
{
    if (l.soil >= l.base || l.soil >= l.boundLayer || concrete)
    {
        if (l.base <= l.boundLayer)
        {
            return CrackedBaseSplit(l, concrete);
        }
        TPhaseSplit s;
        s.phase = {l.boundLayer, -1.0};
        s.mode = TFailureMode::BoundLayer;
        if (concrete && l.soil < l.boundLayer)
        {
            s.mode = TFailureMode::Soil;
            s.soilGovernsConcrete = true;
        }
        return s;
    }
    TPhaseSplit s;
    s.phase = {l.soil, -1.0};
    s.mode = TFailureMode::Soil;
    return s;
}

// The damage of the remaining traffic over a cracked-base remainder; none where nothing remains.
double CrackedDamage(double remainingTraffic, double remainder)
{
    return remainder > 0 ? remainingTraffic / remainder : 0.0;
}

// The combined probability replaces the one of the governing life; its failure keeps that one. Over
// concrete the soil is left out of it as it is of the lives.
void CombineProbability(TSemiRigidDesignResults& r, const TAllowedTrucks& n, const TDamageParameters& p,
                        double t, bool concrete)
{
    const TProbabilityRecord record{
        n.base,        n.boundLayer,        n.crackedBoundLayer, n.soil, n.crackedSoil,
        p.soilScatter, p.boundLayerScatter, p.baseScatter,       t,      !concrete};
    try
    {
        const TCombinedProbability combined = CombinedFailureProbability(record);
        r.FinalFailureProbability = 100 * combined.probability;
        r.ProbabilitySearchError = combined.error;
        if (combined.severalCrossings)
        {
            r.ProbabilityWarningText = kSeveralCrossingsWarning;
        }
        if (combined.capped)
        {
            r.Code = TComputeAsphalteResult::ProbabilitySearchCapped;
        }
    }
    catch (const NumericError& e)
    {
        r.Code = TComputeAsphalteResult::ProbabilityFailed;
        r.ProbabilityFailureText = e.what();
    }
    if (!concrete)
        return;
    // The figure left out: the same combination with the soil counted.
    try
    {
        TProbabilityRecord withSoil = record;
        withSoil.soilCounts = true;
        r.ProbabilityWithSoil = 100 * CombinedFailureProbability(withSoil).probability;
    }
    catch (const NumericError&)
    {
        r.ProbabilityWithSoil.reset();
    }
}

void DamageRatios(TSemiRigidDesignResults& r, double baseLife, double t)
{
    const double first = t > baseLife ? r.PhaseLife[0] : t;
    r.BituminousDamage = first / r.BituminousAllowedVehicles;
    r.SoilDamage = first / r.SoilAllowedVehicles;
    r.LeafConcreteDamage = first / r.LeafConcreteAllowedVehicles;
    r.CrackedBituminousDamage = 0.0;
    r.CrackedSoilDamage = 0.0;
    if (t > baseLife)
    {
        const double remainingTraffic = t - r.LeafConcreteAllowedVehicles;
        r.CrackedBituminousDamage = CrackedDamage(remainingTraffic, r.CrackedBituminousAllowedVehicles);
        r.CrackedSoilDamage = CrackedDamage(remainingTraffic, r.CrackedSoilAllowedVehicles);
    }
    r.TotalBituminousDamage = r.BituminousDamage + r.CrackedBituminousDamage;
    r.TotalSoilDamage = r.SoilDamage + r.CrackedSoilDamage;
    r.TotalLeafConcreteDamage = r.LeafConcreteDamage;
}

void RequireKind(const TCriticalValues& values, bool semiRigid)
{
    if (values.IsSemiRigid() != semiRigid)
    {
        throw std::invalid_argument("critical values of another structure kind");
    }
}

} // namespace

double ServiceLifeYears(double trucks, const TYearlyTraffic& traffic)
{
    const double c = traffic.correctedDailyTrucks;
    const double w = traffic.workDays;
    const double r = traffic.growthRate;
    if (!(c * w > 0) || !std::isfinite(c * w))
    {
        throw NumericError("The corrected daily truck number and the working days must be positive to give a "
                           "life in years.");
    }
    if (r == 0)
    {
        return std::trunc(trucks / (c * w));
    }
    if (!(r > -100))
    {
        throw NumericError("A traffic growth rate of -100 % or less gives no life in years.");
    }
    const double argument = trucks * r / (100 * c * w) + 1;
    if (argument <= 0)
    {
        // The shrinking traffic never adds up to the allowed trucks.
        return std::numeric_limits<double>::infinity();
    }
    return std::trunc(std::log(argument) / std::log(1 + r / 100));
}

TFlexibleDesignResults FlexibleResults(const TAllowedTrucks& n, const TDamageParameters& p,
                                       const TLifeInputs& in)
{
    const double t = in.designTraffic;
    TFlexibleDesignResults r;
    r.BoundLayerAllowedTrucks = n.boundLayer;
    r.SoilAllowedTrucks = n.soil;
    r.BoundLayerProbability = 100 * Probability(t, n.boundLayer, p.boundLayerScatter);
    r.SoilProbability = 100 * Probability(t, n.soil, p.soilScatter);
    // The probability follows the criteria the lives follow: under a concrete wearing course the soil's is
    // reported beside it, not taken.
    const bool soilCounts = !in.firstSurfaceLayerIsConcrete;
    r.FinalFailureProbability = soilCounts && r.SoilProbability >= r.BoundLayerProbability
                                    ? r.SoilProbability
                                    : r.BoundLayerProbability;
    r.ConcreteBoundLayer = in.criticalLayerIsConcrete;
    r.SoilLeftOut = !soilCounts;
    if (r.SoilLeftOut)
        r.ProbabilityWithSoil = std::max(r.SoilProbability, r.BoundLayerProbability);

    const double u = in.userFailureProbability / 100;
    r.BoundLayerTrucksAtUserProbability = Inverse(u, n.boundLayer, p.boundLayerScatter);
    r.SoilTrucksAtUserProbability = Inverse(u, n.soil, p.soilScatter);
    r.BoundLayerDamageAtUserProbability = t / r.BoundLayerTrucksAtUserProbability;
    r.SoilDamageAtUserProbability = t / r.SoilTrucksAtUserProbability;

    const bool soilFirst = soilCounts && n.soil < n.boundLayer;
    r.AllowedTrucks = soilFirst ? n.soil : n.boundLayer;
    r.FailureMode = soilFirst ? TFailureMode::Soil : TFailureMode::BoundLayer;
    const bool soilFirstAtUser =
        soilCounts && r.SoilTrucksAtUserProbability < r.BoundLayerTrucksAtUserProbability;
    r.AllowedTrucksAtUserProbability =
        soilFirstAtUser ? r.SoilTrucksAtUserProbability : r.BoundLayerTrucksAtUserProbability;
    r.FailureModeAtUser = soilFirstAtUser ? TFailureMode::Soil : TFailureMode::BoundLayer;
    r.VehiclesToUserProbability = r.AllowedTrucksAtUserProbability;

    const double boundLayerYears = ServiceLifeYears(n.boundLayer, in.yearly);
    int index = 0;
    r.AllowedYears = MinOfTwo(index, boundLayerYears, ServiceLifeYears(n.soil, in.yearly));
    if (index == 2 && in.criticalLayerIsConcrete)
    {
        r.AllowedYears = boundLayerYears;
        r.Code = TComputeAsphalteResult::SoilGovernsConcrete;
    }
    r.YearsToUserProbability = ServiceLifeYears(r.AllowedTrucksAtUserProbability, in.yearly);
    return r;
}

TSemiRigidDesignResults SemiRigidResults(const TAllowedTrucks& n, const TDamageParameters& p,
                                         const TLifeInputs& in)
{
    const double t = in.designTraffic;
    const bool concrete = in.criticalLayerIsConcrete;
    TSemiRigidDesignResults r;
    // Over concrete the soil does not end the life (the phases below leave it out).
    r.ConcreteBoundLayer = concrete;
    r.SoilLeftOut = concrete;
    r.BoundLayerAllowedTrucks = n.boundLayer;
    r.BaseAllowedTrucks = n.base;
    r.SoilAllowedTrucks = n.soil;
    r.BoundLayerProbability = 100 * Probability(t, n.boundLayer, p.boundLayerScatter);
    r.SoilProbability = 100 * Probability(t, n.soil, p.soilScatter);

    const TPhaseSplit median =
        SplitPhases({n.boundLayer, n.base, n.soil, n.crackedBoundLayer, n.crackedSoil}, concrete);
    r.CrackedBoundLayerRemainingTrucks = median.remainingBoundLayer;
    r.CrackedSoilRemainingTrucks = median.remainingSoil;
    r.PhaseLife = median.phase;
    r.AllowedTrucks = median.Total();
    r.FailureMode = median.mode;
    if (median.soilGovernsConcrete)
    {
        r.Code = TComputeAsphalteResult::SoilGovernsConcrete;
    }

    // Over concrete the life is the bound layer's whatever the mode says of the soil.
    const bool boundLayerGoverns = concrete || median.mode == TFailureMode::BoundLayer ||
                                   median.mode == TFailureMode::BaseThenBoundLayer;
    r.FinalFailureProbability =
        100 * Probability(t, r.AllowedTrucks, boundLayerGoverns ? p.boundLayerScatter : p.soilScatter);
    CombineProbability(r, n, p, t, concrete);

    const double u = in.userFailureProbability / 100;
    r.BituminousAllowedVehicles = Inverse(u, n.boundLayer, p.boundLayerScatter);
    r.SoilAllowedVehicles = Inverse(u, n.soil, p.soilScatter);
    r.LeafConcreteAllowedVehicles = Inverse(u, n.base, p.baseScatter);
    const TPhaseSplit user = SplitPhases(
        {r.BituminousAllowedVehicles, r.LeafConcreteAllowedVehicles, r.SoilAllowedVehicles,
         Inverse(u, n.crackedBoundLayer, p.boundLayerScatter), Inverse(u, n.crackedSoil, p.soilScatter)},
        concrete);
    r.CrackedBituminousAllowedVehicles = user.remainingBoundLayer;
    r.CrackedSoilAllowedVehicles = user.remainingSoil;
    r.PhaseAllowedTraffic = user.phase;
    r.FailureModeAtUser = user.mode;
    if (user.soilGovernsConcrete)
    {
        r.Code = TComputeAsphalteResult::SoilGovernsConcrete;
    }
    r.AllowedTrucksAtUserProbability = user.Total();
    r.VehiclesToUserProbability = r.AllowedTrucksAtUserProbability;

    DamageRatios(r, n.base, t);
    r.PhaseDesignTraffic = {r.PhaseAllowedTraffic[0], t - r.PhaseAllowedTraffic[0]};
    r.DesignVehicles = t;

    r.AllowedYears = ServiceLifeYears(r.AllowedTrucks, in.yearly);
    r.YearsToUserProbability = ServiceLifeYears(r.AllowedTrucksAtUserProbability, in.yearly);
    return r;
}

TFlexibleDesignResults FlexibleDesignResults(const TCriticalValues& values, const TFatigueLaws& laws,
                                             const TDamageTraffic& traffic,
                                             const TDamageParameters& parameters, const TLifeInputs& inputs)
{
    RequireKind(values, false);
    const TDamage damage = AccumulateDamage(values, laws, traffic);
    return FlexibleResults(AllowedTrucks(damage, traffic.meanAxlesPerTruck, false), parameters, inputs);
}

TSemiRigidDesignResults SemiRigidDesignResults(const TCriticalValues& values, const TFatigueLaws& laws,
                                               const TDamageTraffic& traffic,
                                               const TDamageParameters& parameters, const TLifeInputs& inputs)
{
    RequireKind(values, true);
    const TDamage damage = AccumulateDamage(values, laws, traffic);
    return SemiRigidResults(AllowedTrucks(damage, traffic.meanAxlesPerTruck, true), parameters, inputs);
}
