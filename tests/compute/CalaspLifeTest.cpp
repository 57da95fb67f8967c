// Failure probabilities, governing modes, two-phase lives and service lives in years of flexible and
// semi-rigid pavements, from allowed trucks chosen by hand.
#include "compute/CalaspLife.h"
#include "compute/CalaspProbability.h"

#include "compute/NumericError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace
{

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The standard normal distribution function, in closed form.
double Phi(double z)
{
    return std::erfc(-z / std::sqrt(2.0)) / 2;
}

// 100 corrected daily trucks over 250 working days: 25 000 trucks a year.
TYearlyTraffic Yearly(double growthRate, double dailyTrucks = 100)
{
    return TYearlyTraffic{growthRate, dailyTrucks, 250};
}

// Scatters: soil 0.5, bound layer 1.0, base 0.8.
TDamageParameters Scatters()
{
    TDamageParameters p;
    p.soilScatter = 0.5;
    p.boundLayerScatter = 1.0;
    p.baseScatter = 0.8;
    return p;
}

// At a user failure probability of 50 % the lives at the user probability are the medians themselves.
TLifeInputs Inputs(double designTraffic, double userProbability = 50, TYearlyTraffic yearly = Yearly(0, 110))
{
    TLifeInputs in;
    in.designTraffic = designTraffic;
    in.userFailureProbability = userProbability;
    in.yearly = yearly;
    return in;
}

TAllowedTrucks Flexible(double boundLayer, double soil)
{
    TAllowedTrucks n;
    n.boundLayer = boundLayer;
    n.soil = soil;
    return n;
}

TAllowedTrucks SemiRigid(double base, double boundLayer, double soil, double crackedBoundLayer,
                         double crackedSoil)
{
    return TAllowedTrucks{boundLayer, soil, base, crackedBoundLayer, crackedSoil};
}

} // namespace

// Expected: Trunc(ln(N r / (100 C W) + 1) / ln(1 + r / 100)), or Trunc(N / (C W)), with C W = 25 000;
// every N lies away from a whole number of years.
TEST(ServiceLifeYears, TruncatesTheYearsOfCompoundGrowth)
{
    struct Case
    {
        double trucks, rate, years;
    };
    const Case cases[] = {
        {110000, 0, 4},          // 4.4 years
        {249000, 0, 9},          // 9.96
        {334560, 5, 10},         // 25 000 (1.05^10.5 - 1) / 0.05 = 334 560.15: 10.49999 years
        {618500, 2, 20},         // 25 000 (1.02^20.3 - 1) / 0.02 = 618 501.7: 20.29999
        {0, 5, 0},               // nothing allowed
        {250000, -5, 13},        // ln(0.5) / ln(0.95) = 13.51
        {500000, -5, kInfinity}, // the traffic adds up to 20 C W = 500 000 only after infinite years
        {1e7, -5, kInfinity},    // more than a shrinking traffic ever carries: not an error
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.trucks) + " trucks at " + std::to_string(c.rate) + " %");
        EXPECT_EQ(ServiceLifeYears(c.trucks, Yearly(c.rate)), c.years);
    }
    EXPECT_THROW(ServiceLifeYears(1e6, Yearly(0, 0)), NumericError);
    EXPECT_THROW(ServiceLifeYears(1e6, Yearly(-100)), NumericError);
    EXPECT_THROW(ServiceLifeYears(1e6, Yearly(-150)), NumericError);
}

// T = 1e6, u = 50 %, C W = 27 500 a year without growth. The soil counts for the modes unless the first
// surface layer is concrete; the years of the soil give way to the bound layer's only when the critical
// layer is concrete, which the code 1 reports. Equal values take the bound layer for the modes and the
// soil (MinOfTwo's second) for the years.
TEST(FlexibleResults, ChooseTheGoverningCriterionByLayerMaterial)
{
    struct Case
    {
        const char* name;
        double boundLayer, soil;
        bool firstConcrete, criticalConcrete;
        TFailureMode mode;
        double allowedTrucks, allowedYears;
        TComputeAsphalteResult code;
    };
    using M = TFailureMode;
    using R = TComputeAsphalteResult;
    const Case cases[] = {
        {"asphalt, soil first", 1e7, 1e5, false, false, M::Soil, 1e5, 3, R::Done},
        {"asphalt, bound layer first", 1e5, 1e7, false, false, M::BoundLayer, 1e5, 3, R::Done},
        {"asphalt, equal lives", 1e6, 1e6, false, false, M::BoundLayer, 1e6, 36, R::Done},
        {"concrete, soil first", 1e7, 1e5, true, true, M::BoundLayer, 1e7, 363, R::SoilGovernsConcrete},
        {"concrete, equal lives", 1e6, 1e6, true, true, M::BoundLayer, 1e6, 36, R::SoilGovernsConcrete},
        {"concrete, bound layer first", 1e5, 1e7, true, true, M::BoundLayer, 1e5, 3, R::Done},
        {"asphalt over a critical concrete layer", 1e7, 1e5, false, true, M::Soil, 1e5, 363,
         R::SoilGovernsConcrete},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TLifeInputs in = Inputs(1e6);
        in.firstSurfaceLayerIsConcrete = c.firstConcrete;
        in.criticalLayerIsConcrete = c.criticalConcrete;
        const TFlexibleDesignResults r = FlexibleResults(Flexible(c.boundLayer, c.soil), Scatters(), in);
        EXPECT_EQ(r.FailureMode, c.mode);
        EXPECT_EQ(r.FailureModeAtUser, c.mode);
        EXPECT_EQ(r.AllowedTrucks, c.allowedTrucks);
        EXPECT_EQ(r.AllowedTrucksAtUserProbability, c.allowedTrucks);
        EXPECT_EQ(r.VehiclesToUserProbability, c.allowedTrucks);
        EXPECT_EQ(r.AllowedYears, c.allowedYears);
        EXPECT_EQ(r.YearsToUserProbability, std::trunc(c.allowedTrucks / 27500));
        EXPECT_EQ(r.Code, c.code);
    }
}

// T = 1e6: the bound layer (1e7, scatter 1) fails with Phi(-1), the soil (1e5, scatter 0.5) with Phi(2).
TEST(FlexibleResults, GiveTheProbabilitiesAndDamagesOfBothCriteria)
{
    const TFlexibleDesignResults r = FlexibleResults(Flexible(1e7, 1e5), Scatters(), Inputs(1e6));
    EXPECT_EQ(r.BoundLayerAllowedTrucks, 1e7);
    EXPECT_EQ(r.SoilAllowedTrucks, 1e5);
    EXPECT_NEAR(r.BoundLayerProbability, 100 * Phi(-1), 1e-7);
    EXPECT_NEAR(r.SoilProbability, 100 * Phi(2), 1e-7);
    EXPECT_EQ(r.FinalFailureProbability, r.SoilProbability);
    EXPECT_EQ(r.BoundLayerTrucksAtUserProbability, 1e7);
    EXPECT_EQ(r.SoilTrucksAtUserProbability, 1e5);
    EXPECT_DOUBLE_EQ(r.BoundLayerDamageAtUserProbability, 0.1);
    EXPECT_DOUBLE_EQ(r.SoilDamageAtUserProbability, 10);
}

// At 5 % the lives are N 10^(-1.6449 s): bound layer 1e6 -> 22 654, soil 5e5 -> 75 256. The soil
// governs at the medians, the bound layer at the user's probability. Tolerance: the inverse's step,
// s ln 10 x 6e-5 relative.
TEST(FlexibleResults, MayGovernByAnotherCriterionAtTheUserProbability)
{
    const TFlexibleDesignResults r = FlexibleResults(Flexible(1e6, 5e5), Scatters(), Inputs(1e5, 5));
    EXPECT_EQ(r.FailureMode, TFailureMode::Soil);
    EXPECT_EQ(r.AllowedTrucks, 5e5);
    EXPECT_EQ(r.FailureModeAtUser, TFailureMode::BoundLayer);
    EXPECT_NEAR(r.AllowedTrucksAtUserProbability / 22654.077, 1.0, 2e-4);
    EXPECT_NEAR(r.SoilTrucksAtUserProbability / 75256.357, 1.0, 2e-4);
    EXPECT_EQ(r.VehiclesToUserProbability, r.AllowedTrucksAtUserProbability);
}

// A traffic shrinking by 5 % a year carries at most 20 x 25 000 = 500 000 trucks in all.
TEST(FlexibleResults, GiveAnUnboundedLifeWhenAShrinkingTrafficNeverReachesTheAllowedTrucks)
{
    TFlexibleDesignResults r;
    EXPECT_NO_THROW(r = FlexibleResults(Flexible(1e7, 1e8), Scatters(), Inputs(1e5, 50, Yearly(-5))));
    EXPECT_EQ(r.AllowedYears, kInfinity);
    EXPECT_EQ(r.YearsToUserProbability, kInfinity);
    EXPECT_EQ(r.Code, TComputeAsphalteResult::Done);
}

// T = 1e6, u = 50 % (lives at the user probability = medians, so both decisions agree). Lives given as
// (base, bound layer, soil, cracked bound layer, cracked soil); remainders (1 - N_base / N) N_cracked.
TEST(SemiRigidResults, SplitTheLifeAtTheCrackingOfTheBase)
{
    struct Case
    {
        const char* name;
        TAllowedTrucks trucks;
        bool concrete;
        TFailureMode mode;
        std::array<double, 2> phases;
        double remainingBoundLayer, remainingSoil;
        double allowedTrucks;
        TComputeAsphalteResult code;
    };
    using M = TFailureMode;
    using R = TComputeAsphalteResult;
    const Case cases[] = {
        // R_B = 0.8 x 5e5, R_S = 0.95 x 2e6.
        {"base, then bound layer",
         SemiRigid(2e5, 1e6, 4e6, 5e5, 2e6),
         false,
         M::BaseThenBoundLayer,
         {2e5, 4e5},
         4e5,
         1.9e6,
         6e5,
         R::Done},
        // R_S = 0.95 x 2e5 is the shorter.
        {"base, then soil",
         SemiRigid(2e5, 1e6, 4e6, 5e5, 2e5),
         false,
         M::BaseThenSoil,
         {2e5, 1.9e5},
         4e5,
         1.9e5,
         3.9e5,
         R::Done},
        // Over concrete the bound layer's remainder makes the second phase; the soil is reported.
        {"concrete: base, then soil",
         SemiRigid(2e5, 1e6, 4e6, 5e5, 2e5),
         true,
         M::BaseThenSoil,
         {2e5, 4e5},
         4e5,
         1.9e5,
         6e5,
         R::SoilGovernsConcrete},
        // Soil below the base: its remainder (1 - 2) x 2e6 is the smaller, then set to 0.
        {"concrete: soil before the base",
         SemiRigid(2e5, 1e6, 1e5, 5e5, 2e6),
         true,
         M::BaseThenSoil,
         {2e5, 4e5},
         4e5,
         0.0,
         6e5,
         R::SoilGovernsConcrete},
        {"bound layer before the base",
         SemiRigid(2e6, 1e6, 3e6, 5e5, 2e6),
         false,
         M::BoundLayer,
         {1e6, -1.0},
         0.0,
         0.0,
         1e6,
         R::Done},
        {"concrete: bound layer before the base, soil lower",
         SemiRigid(2e6, 1e6, 5e5, 5e5, 2e6),
         true,
         M::Soil,
         {1e6, -1.0},
         0.0,
         0.0,
         1e6,
         R::SoilGovernsConcrete},
        {"soil first",
         SemiRigid(2e6, 1e6, 5e5, 5e5, 2e6),
         false,
         M::Soil,
         {5e5, -1.0},
         0.0,
         0.0,
         5e5,
         R::Done},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TLifeInputs in = Inputs(1e6);
        in.criticalLayerIsConcrete = c.concrete;
        const TSemiRigidDesignResults r = SemiRigidResults(c.trucks, Scatters(), in);
        EXPECT_EQ(r.BaseAllowedTrucks, c.trucks.base);
        EXPECT_EQ(r.FailureMode, c.mode);
        EXPECT_EQ(r.FailureModeAtUser, c.mode);
        EXPECT_DOUBLE_EQ(r.PhaseLife[0], c.phases[0]);
        EXPECT_DOUBLE_EQ(r.PhaseLife[1], c.phases[1]);
        EXPECT_DOUBLE_EQ(r.PhaseAllowedTraffic[0], c.phases[0]);
        EXPECT_DOUBLE_EQ(r.PhaseAllowedTraffic[1], c.phases[1]);
        EXPECT_DOUBLE_EQ(r.CrackedBoundLayerRemainingTrucks, c.remainingBoundLayer);
        EXPECT_DOUBLE_EQ(r.CrackedSoilRemainingTrucks, c.remainingSoil);
        EXPECT_DOUBLE_EQ(r.CrackedBituminousAllowedVehicles, c.remainingBoundLayer);
        EXPECT_DOUBLE_EQ(r.CrackedSoilAllowedVehicles, c.remainingSoil);
        EXPECT_DOUBLE_EQ(r.AllowedTrucks, c.allowedTrucks);
        EXPECT_DOUBLE_EQ(r.AllowedTrucksAtUserProbability, c.allowedTrucks);
        EXPECT_EQ(r.AllowedYears, std::trunc(c.allowedTrucks / 27500));
        EXPECT_EQ(r.Code, c.code);
    }
}

// The failure probability at the design traffic T and the trucks to the user's probability u must tell
// the same story: P(T) <= u exactly when the life at u reaches T. Under concrete the soil is reported but
// does not end the life (it is left out of the lives at u and of the modes), so it must be left out of the
// probability too. The first row is a residual-life overlay computed from its form (existing concrete
// 220 mm of modulus 30 000 on a 200 mm bound base, shipped scatters 0.45, 0.45 and 1.1, weigh-in-motion
// traffic of 3.286e7 trucks): the base cracks at once and the bound layer then allows 5.6e8 trucks, the
// soil 2.8e7. Its probability read 55.5 %, the soil's, beside 1.02e8 trucks to 5 % and a life beyond the
// 30 years; over concrete it is the bound layer's, below the search's 0.5 %. The same structure in asphalt
// fails by its soil: 55.5 %, and 5.2e6 trucks to 5 %.
TEST(DesignResults, TheProbabilityAtTheDesignTrafficAgreesWithTheLifeAtTheUsersProbability)
{
    struct Case
    {
        const char* name;
        bool semiRigid;
        TAllowedTrucks trucks;
        TDamageParameters scatters;
        double designTraffic;
        bool concrete;
        double probability; // %, with its tolerance
        double tolerance;
        std::optional<double> withSoil; // %, the probability the soil left out would give
    };
    TDamageParameters shipped;
    shipped.soilScatter = 0.45;
    shipped.boundLayerScatter = 0.45;
    shipped.baseScatter = 1.1;
    const TAllowedTrucks residual = SemiRigid(220.9, 7.118e12, 2.871e8, 5.605e8, 2.846e7);
    // Flexible: bound layer 1e9, soil 1e6 (scatters 1 and 0.5), T = 1e7: Phi(-2) and Phi(2).
    const Case cases[] = {
        {"residual life over concrete", true, residual, shipped, 3.286e7, true, 0.0, 1e-9, 55.5},
        {"the same structure in asphalt", true, residual, shipped, 3.286e7, false, 55.5, 0.6, std::nullopt},
        {"flexible, concrete wearing course", false, Flexible(1e9, 1e6), Scatters(), 1e7, true, 100 * Phi(-2),
         1e-7, 100 * Phi(2)},
        {"flexible, asphalt wearing course", false, Flexible(1e9, 1e6), Scatters(), 1e7, false, 100 * Phi(2),
         1e-7, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TLifeInputs in = Inputs(c.designTraffic, 5);
        in.criticalLayerIsConcrete = c.concrete;
        in.firstSurfaceLayerIsConcrete = c.concrete;
        const TBituminousResults r = c.semiRigid
                                         ? TBituminousResults(SemiRigidResults(c.trucks, c.scatters, in))
                                         : TBituminousResults(FlexibleResults(c.trucks, c.scatters, in));
        EXPECT_NEAR(r.FinalFailureProbability, c.probability, c.tolerance);
        EXPECT_EQ(r.FinalFailureProbability <= 5.0, r.VehiclesToUserProbability >= c.designTraffic)
            << r.FinalFailureProbability << " % at T, " << r.VehiclesToUserProbability << " trucks to 5 %";
        // The figure left out is kept for the engineer to see, the soil counted as over asphalt.
        EXPECT_EQ(r.SoilLeftOut, c.concrete);
        EXPECT_EQ(r.ConcreteBoundLayer, c.concrete);
        ASSERT_EQ(r.ProbabilityWithSoil.has_value(), c.withSoil.has_value());
        if (c.withSoil)
        {
            EXPECT_NEAR(*r.ProbabilityWithSoil, *c.withSoil, c.semiRigid ? 0.6 : 1e-7);
        }
    }
}

// Base first, T = 1e6 > N_base = 2e5: first terms phase life 0 / L (2e5 / 1e6, 2e5 / 4e6, 2e5 / 2e5),
// second terms (T - L_base) / remainder (8e5 / 4e5, 8e5 / 1.9e6). Otherwise T / L and no second terms.
TEST(SemiRigidResults, GiveTheDamageOfEachPhase)
{
    const TSemiRigidDesignResults r =
        SemiRigidResults(SemiRigid(2e5, 1e6, 4e6, 5e5, 2e6), Scatters(), Inputs(1e6));
    EXPECT_DOUBLE_EQ(r.BituminousDamage, 0.2);
    EXPECT_DOUBLE_EQ(r.SoilDamage, 0.05);
    EXPECT_DOUBLE_EQ(r.LeafConcreteDamage, 1.0);
    EXPECT_DOUBLE_EQ(r.CrackedBituminousDamage, 2.0);
    EXPECT_DOUBLE_EQ(r.CrackedSoilDamage, 8e5 / 1.9e6);
    EXPECT_DOUBLE_EQ(r.TotalBituminousDamage, 2.2);
    EXPECT_DOUBLE_EQ(r.TotalSoilDamage, 0.05 + 8e5 / 1.9e6);
    EXPECT_DOUBLE_EQ(r.TotalLeafConcreteDamage, 1.0);
    EXPECT_DOUBLE_EQ(r.PhaseDesignTraffic[0], 2e5);
    EXPECT_DOUBLE_EQ(r.PhaseDesignTraffic[1], 8e5);
    EXPECT_EQ(r.DesignVehicles, 1e6);
    EXPECT_EQ(r.BituminousAllowedVehicles, 1e6);
    EXPECT_EQ(r.LeafConcreteAllowedVehicles, 2e5);
    EXPECT_EQ(r.SoilAllowedVehicles, 4e6);

    const TSemiRigidDesignResults strong =
        SemiRigidResults(SemiRigid(2e6, 1e6, 3e6, 5e5, 2e6), Scatters(), Inputs(1e6));
    EXPECT_DOUBLE_EQ(strong.BituminousDamage, 1.0);
    EXPECT_DOUBLE_EQ(strong.SoilDamage, 1.0 / 3);
    EXPECT_DOUBLE_EQ(strong.LeafConcreteDamage, 0.5);
    EXPECT_EQ(strong.CrackedBituminousDamage, 0.0);
    EXPECT_EQ(strong.CrackedSoilDamage, 0.0);
    EXPECT_DOUBLE_EQ(strong.TotalBituminousDamage, 1.0);
    EXPECT_DOUBLE_EQ(strong.PhaseDesignTraffic[1], 0.0);
}

// T = 3e6 exceeds the base's life, but the soil fails before the base cracks: nothing remains over a
// cracked base, and the second terms are 0 instead of a division by zero.
TEST(SemiRigidResults, GiveNoCrackedDamageWhereNothingRemains)
{
    TSemiRigidDesignResults r;
    ASSERT_NO_THROW(r = SemiRigidResults(SemiRigid(2e6, 1e6, 5e5, 5e5, 2e6), Scatters(), Inputs(3e6)));
    EXPECT_DOUBLE_EQ(r.BituminousDamage, 0.5); // phase life 0 (5e5) / 1e6
    EXPECT_EQ(r.CrackedBituminousDamage, 0.0);
    EXPECT_EQ(r.CrackedSoilDamage, 0.0);
    EXPECT_DOUBLE_EQ(r.TotalSoilDamage, 1.0);
}

// The record on which the earlier secant search stopped at its cap with 52.8 % (base 17 000, bound
// 48 000, soil 850 000, cracked 210 000 and 45 000; scatters soil 0.9, bound 0.5, base 1.1; T = 280 000):
// the combined life reaches T at 93.7 % (an independent scan of L(p)), found without a notice. Over
// concrete the soil's remainder (44 100) is shorter than the bound layer's (135 625): code 1.
TEST(SemiRigidResults, FindTheCombinedProbabilityOnARecordThatOnceCappedTheSearch)
{
    TDamageParameters scatters;
    scatters.soilScatter = 0.9;
    scatters.boundLayerScatter = 0.5;
    scatters.baseScatter = 1.1;
    const TAllowedTrucks trucks = SemiRigid(17000, 48000, 850000, 210000, 45000);
    TLifeInputs in = Inputs(280000);
    const TSemiRigidDesignResults r = SemiRigidResults(trucks, scatters, in);
    EXPECT_EQ(r.Code, TComputeAsphalteResult::Done);
    EXPECT_NEAR(r.FinalFailureProbability, 93.722, 0.5);
    EXPECT_LE(r.ProbabilitySearchError, 0.01);
    EXPECT_TRUE(r.ProbabilityWarningText.empty());
    in.criticalLayerIsConcrete = true;
    EXPECT_EQ(SemiRigidResults(trucks, scatters, in).Code, TComputeAsphalteResult::SoilGovernsConcrete);
}

// Lives that cross the design traffic twice (L / T 1.68 at 0.005, 0.48 at 0.7, 2.0 at 0.99): the highest
// crossing, 92.6 %, with the warning.
TEST(SemiRigidResults, WarnWhenTheCombinedLifeCrossesTheTrafficMoreThanOnce)
{
    TDamageParameters scatters;
    scatters.soilScatter = 0.35;
    scatters.boundLayerScatter = 0.3;
    scatters.baseScatter = 1.2;
    const TSemiRigidDesignResults r = SemiRigidResults(
        SemiRigid(354327.925, 10606999.2, 475982.159, 43204069.6, 20516214.0), scatters, Inputs(1528235.96));
    EXPECT_NEAR(r.FinalFailureProbability, 92.612, 0.5);
    EXPECT_EQ(r.ProbabilityWarningText, kSeveralCrossingsWarning);
}

// A cracked bound-layer life of 1e306 overflows at the high probabilities of the search: code 2, and the
// probability of the governing life stays (its life 1e4 + 0.9e306 against T = 1e5: a probability of 0).
TEST(SemiRigidResults, KeepTheGoverningProbabilityWhenTheCombinedOneFails)
{
    const TSemiRigidDesignResults r =
        SemiRigidResults(SemiRigid(1e4, 1e5, 1e6, 1e306, 1e306), Scatters(), Inputs(1e5));
    EXPECT_EQ(r.Code, TComputeAsphalteResult::ProbabilityFailed);
    EXPECT_FALSE(r.ProbabilityFailureText.empty());
    EXPECT_DOUBLE_EQ(r.AllowedTrucks, 1e4 + 0.9e306);
    EXPECT_NEAR(r.FinalFailureProbability, 0.0, 1e-9);
}

TEST(SemiRigidResults, GiveAnUnboundedLifeWhenAShrinkingTrafficNeverReachesTheAllowedTrucks)
{
    TSemiRigidDesignResults r;
    EXPECT_NO_THROW(
        r = SemiRigidResults(SemiRigid(2e6, 1e7, 4e7, 5e6, 2e7), Scatters(), Inputs(1e5, 50, Yearly(-5))));
    EXPECT_EQ(r.AllowedYears, kInfinity);
    EXPECT_EQ(r.YearsToUserProbability, kInfinity);
}

// The whole chain over one histogram class (100 %) whose single axle gives R_bound = 7 x 1e6 (epsi6 = 100,
// strain 1e-4) and R_soil = 10^4.35 (strain 1.1e-3) in every period; two axles per truck:
// N_B = 7e6 / 2 = 3.5e6, N_S = 10^4.35 / 2 = 11 193.6. The soil governs.
TEST(FlexibleDesignResults, ChainDamageAllowedTrucksAndResults)
{
    TDamageParameters p = Scatters();
    p.asphaltSlope = -0.2;
    TCriticalLayer layer;
    layer.epsi6 = 100;
    const TFatigueLaws laws(p, layer, TThermalGradient{}, 0.0);
    TCriticalValues values(1, false);
    for (int period = 1; period <= 3; ++period)
    {
        TAxleValues& single = values.At(period, 0, TAxleKind::Single);
        single.computed = true;
        single.Sound(1) = {-1e-4, 1.1e-3, 0.0};
    }
    TDamageTraffic traffic;
    traffic.frequencies = {100};
    traffic.meanAxlesPerTruck = 2;

    const TFlexibleDesignResults r = FlexibleDesignResults(values, laws, traffic, p, Inputs(1e4));
    EXPECT_NEAR(r.BoundLayerAllowedTrucks / 3.5e6, 1.0, 1e-12);
    EXPECT_NEAR(r.SoilAllowedTrucks / (22387.211385683378 / 2), 1.0, 1e-12);
    EXPECT_EQ(r.FailureMode, TFailureMode::Soil);
    EXPECT_EQ(r.AllowedTrucks, r.SoilAllowedTrucks);
    EXPECT_THROW(SemiRigidDesignResults(values, laws, traffic, p, Inputs(1e4)), std::invalid_argument);
}

// The same single axle on a semi-rigid structure, base stress 0.4 MPa against a tensile strength of
// 1 MPa (N = 10^(10 x 0.6) = 1e6), and over the cracked base strain 2e-4 (N_B2 = 7 x 31 250) and soil
// strain 5.5e-4 (N_S2 = 20^4.35); one axle per truck. The soil (10^4.35 = 22 387) ends before the base
// cracks and before the bound layer (7e6): mode 2 with the soil's life alone.
TEST(SemiRigidDesignResults, ChainDamageAllowedTrucksAndResults)
{
    TDamageParameters p = Scatters();
    p.asphaltSlope = -0.2;
    p.baseSlope = 10 * std::log(10.0);
    TCriticalLayer layer;
    layer.epsi6 = 100;
    const TFatigueLaws laws(p, layer, TThermalGradient{}, 1.0);
    TCriticalValues values(1, true);
    for (int period = 1; period <= 3; ++period)
    {
        TAxleValues& single = values.At(period, 0, TAxleKind::Single);
        single.computed = true;
        single.Sound(1) = {1e-4, 1.1e-3, 0.4};
        single.Cracked(1) = {2e-4, 5.5e-4, 0.0};
    }
    TDamageTraffic traffic;
    traffic.frequencies = {100};
    traffic.meanAxlesPerTruck = 1;

    const TSemiRigidDesignResults r = SemiRigidDesignResults(values, laws, traffic, p, Inputs(1e4));
    EXPECT_NEAR(r.BoundLayerAllowedTrucks / 7e6, 1.0, 1e-12);
    EXPECT_NEAR(r.BaseAllowedTrucks / 1e6, 1.0, 1e-12);
    EXPECT_NEAR(r.SoilAllowedTrucks / 22387.211385683378, 1.0, 1e-12);
    EXPECT_EQ(r.FailureMode, TFailureMode::Soil);
    EXPECT_EQ(r.AllowedTrucks, r.SoilAllowedTrucks);
    EXPECT_EQ(r.PhaseLife[1], -1.0);
    EXPECT_THROW(FlexibleDesignResults(values, laws, traffic, p, Inputs(1e4)), std::invalid_argument);
}
