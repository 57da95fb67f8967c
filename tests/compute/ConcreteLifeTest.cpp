// The life of a layered concrete pavement along its decades: traffic of the decades, damage carried from
// one state to the next, the cracking of a bound base and the life in years.
#include "compute/ConcreteLife.h"

#include "compute/NumericError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace
{

// e^sigma = 10^10.
const double kSlope = 10 * std::numbers::ln10;

// 10^6 trucks in each decade.
TDecadeTraffic FlatDecades()
{
    return DecadeTraffic(1e5, 0);
}

void ExpectRelative(double actual, double expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual, expected, tolerance * std::abs(expected));
}

} // namespace

TEST(ConcreteLife, DecadesCarryTheGrowingTraffic)
{
    for (const double rate : {0.0, -2.0})
    {
        const TDecadeTraffic d = DecadeTraffic(36500, rate);
        for (const double t : d.trucks)
            EXPECT_EQ(t, 365000);
    }
    const TDecadeTraffic d = DecadeTraffic(36500, 5);
    const double y10 = std::pow(1.05, 10), y20 = std::pow(1.05, 20), y30 = std::pow(1.05, 30);
    ExpectRelative(d.trucks[0], (y10 - 1) * 36500 / 0.05, 1e-12);
    ExpectRelative(d.trucks[1], (y20 - y10) * 36500 / 0.05, 1e-12);
    ExpectRelative(d.trucks[2], (y30 - y20) * 36500 / 0.05, 1e-12);
}

// When every state allows the same N the carried damage leaves exactly the trucks not yet used, and the
// life is N wherever the segments end.
TEST(ConcreteLife, EqualStatesGiveTheirOwnLife)
{
    const TPeriodTrucks same{2.5e6, 2.5e6, 2.5e6, 2.5e6};
    const TConcreteLife interlayer = LifeWithInterlayer(same, FlatDecades(), kSlope);
    ExpectRelative(interlayer.lifeTrucks, 2.5e6, 1e-9);
    EXPECT_EQ(interlayer.crackSegment, 0);
    const std::array<double, 4> rv1{1e6, 1e6, 1e6, 0};
    EXPECT_EQ(interlayer.segmentTrucks, rv1);
    ExpectRelative(interlayer.slabEquivalent[1], 1.5e6, 1e-9);
    ExpectRelative(interlayer.slabEquivalent[2], 0.5e6, 1e-9);
    EXPECT_EQ(interlayer.slabEquivalent[3], 0);

    // The base cracks half way through the first decade; the slab states stay equal across the crack.
    const TConcreteLife based = LifeWithBoundBase({3e6, 3e6, 3e6, 3e6}, {5e5, 1, 1, 1}, {3e6, 3e6, 3e6, 3e6},
                                                  FlatDecades(), kSlope, kSlope);
    EXPECT_EQ(based.crackSegment, 1);
    const std::array<double, 4> segments{5e5, 5e5, 1e6, 1e6};
    EXPECT_EQ(based.segmentTrucks, segments);
    ExpectRelative(based.lifeTrucks, 3e6, 1e-9);
    // 3e6 - 2e6 trucks are left for the fourth segment of 1e6: it fails there, at its end.
    ExpectRelative(based.slabEquivalent[3], 1e6, 1e-9);
    EXPECT_EQ(based.slabEquivalent[4], 0);
}

// A weaker state after a stronger one: 5e5 of the 1e6 trucks of the first state used, the second state
// (1e5 trucks from new) keeps 10^(10 - 5 x 4.30103 / 4) = 42 045 trucks, fewer than its decade carries.
TEST(ConcreteLife, DamageIsCarriedIntoAWeakerState)
{
    const TDecadeTraffic decades = DecadeTraffic(5e4, 0); // 5e5 a decade
    const TConcreteLife life = LifeWithInterlayer({1e6, 1e5, 1e5, 1e5}, decades, kSlope);
    const double carried = std::pow(10, 10 - 5 * (10 - std::log10(5e5)) / 4);
    ExpectRelative(life.slabEquivalent[1], carried, 1e-12);
    EXPECT_NEAR(carried, 42045, 1);
    ExpectRelative(life.lifeTrucks, 5e5 + carried, 1e-12);
    EXPECT_EQ(life.slabEquivalent[2], 0);
}

// An equivalent number exactly equal to its segment's traffic is a failure at the end of that segment
// (the next segment would have nothing left).
TEST(ConcreteLife, EquivalentEqualToTheTrafficFailsThere)
{
    const TConcreteLife life = LifeWithInterlayer({1e6, 5e6, 5e6, 5e6}, FlatDecades(), kSlope);
    EXPECT_EQ(life.lifeTrucks, 1e6);
    const std::array<double, 5> rv2{1e6, 0, 0, 0, 0};
    EXPECT_EQ(life.slabEquivalent, rv2);
}

// A state that allows e^sigma or more (what a zero stress allows) uses up nothing of the life: the next
// state starts from new. Just below e^sigma the carried damage follows the rule.
TEST(ConcreteLife, StateAtOrAboveTheZeroStressNumberCarriesNoDamage)
{
    const double atZeroStress = std::exp(kSlope);
    for (const double first : {atZeroStress, 2 * atZeroStress, 1e300})
    {
        const TConcreteLife life = LifeWithInterlayer({first, 1e5, 1e5, 1e5}, FlatDecades(), kSlope);
        EXPECT_EQ(life.slabEquivalent[1], 1e5) << first;
        ExpectRelative(life.lifeTrucks, 1e6 + 1e5);
    }
    const TConcreteLife below = LifeWithInterlayer({0.999e10, 1e5, 1e5, 1e5}, FlatDecades(), kSlope);
    const double ratio = (10 - std::log10(0.999e10 - 1e6)) / (10 - std::log10(0.999e10));
    ExpectRelative(below.slabEquivalent[1], std::pow(10, 10 - 5 * ratio), 1e-6);
    EXPECT_LT(below.slabEquivalent[1], 1e5);
    EXPECT_GT(below.lifeTrucks, 1e6);
}

// A base that never cracks within the three decades cracks in the open fourth period; the slab's fifth
// state is the fourth cracked one, and the cracked states before it play no part.
TEST(ConcreteLife, BaseCrackingInTheOpenPeriodLeavesTheLastCrackedState)
{
    const TPeriodTrucks slab{5e9, 5e9, 5e9, 5e9};
    const TPeriodTrucks base{1e9, 1e9, 1e9, 1e9};
    const TConcreteLife life =
        LifeWithBoundBase(slab, base, {1e3, 1e3, 1e3, 4e9}, FlatDecades(), kSlope, kSlope);
    EXPECT_EQ(life.crackSegment, 4);
    EXPECT_EQ(life.segmentTrucks[0], 1e6);
    EXPECT_EQ(life.segmentTrucks[2], 1e6);
    ExpectRelative(life.segmentTrucks[3], 1e9 - 3e6, 1e-9);
    EXPECT_GT(life.lifeTrucks, 1e9);
    EXPECT_GT(life.slabEquivalent[4], 0);
    const TConcreteLife other =
        LifeWithBoundBase(slab, base, {7e3, 7e3, 7e3, 4e9}, FlatDecades(), kSlope, kSlope);
    EXPECT_EQ(other.lifeTrucks, life.lifeTrucks);
    const TConcreteLife weaker =
        LifeWithBoundBase(slab, base, {1e3, 1e3, 1e3, 2e9}, FlatDecades(), kSlope, kSlope);
    EXPECT_LT(weaker.lifeTrucks, life.lifeTrucks);

    // A base cracking in the second decade: the slab states are S1, S2, C2, C3, C4.
    const TConcreteLife second = LifeWithBoundBase({8e6, 8e6, 1, 1}, {2e6, 1.5e6, 1, 1}, {1, 8e6, 8e6, 8e6},
                                                   FlatDecades(), kSlope, kSlope);
    EXPECT_EQ(second.crackSegment, 2);
    EXPECT_EQ(second.segmentTrucks[0], 1e6);
    EXPECT_LT(second.segmentTrucks[1], 1e6);
    ExpectRelative(second.segmentTrucks[1] + second.segmentTrucks[2], 1e6, 1e-12);
    ExpectRelative(second.lifeTrucks, 8e6, 1e-9);
}

TEST(ConcreteLife, YearsOfTraffic)
{
    EXPECT_DOUBLE_EQ(LifeInYears(1e6, 1e5, 0), 10);
    ExpectRelative(LifeInYears(1e6, 1e5, 5), std::log(0.05 * 10 + 1) / std::log(1.05));
    // A traffic shrinking by 20 % a year adds up to at most 5 years of today's trucks.
    EXPECT_EQ(LifeInYears(1e6, 1e5, -20), std::numeric_limits<double>::infinity());
    ExpectRelative(LifeInYears(2e5, 1e5, -20), std::log(1 - 0.2 * 2) / std::log(0.8));
    EXPECT_THROW(LifeInYears(1e6, 0, 2), NumericError);
    EXPECT_THROW(LifeInYears(1e6, 1e5, -100), NumericError);
}
