// Fatigue laws, axle combinations, seasonal damage and allowed trucks of flexible and semi-rigid
// pavements, over critical values written by hand (no solver).
#include "compute/CalaspDamage.h"

#include "compute/NumericError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace
{

const double kLn10 = std::log(10.0);

// Slopes chosen so the laws give round numbers: asphalt N = 1e6 (1e-4 / |eps|)^5 (epsi6 = 100,
// p72 = -0.2); base N = 10^(10 (1 - sigma / 1 MPa)); concrete N = 10^(16 Y). Parameters 14 and 15 are
// passed as TParametresCls.GetValue returns them, multiplied by ln 10.
TDamageParameters RoundParameters()
{
    const std::map<int, double> numbered = {{14, 16 * kLn10}, {15, 10 * kLn10}, {72, -0.2},
                                            {102, 0.5},       {110, 1.0},       {113, 0.8}};
    return TDamageParameters::FromNumbered([&](int number) { return numbered.at(number); });
}

TCriticalLayer AsphaltLayer()
{
    TCriticalLayer layer;
    layer.epsi6 = 100;
    return layer;
}

// Compressive strength 0 gives the flexural strength 4 MPa exactly (0.04250425 x 0 + 4).
TCriticalLayer ConcreteLayer(double jointTransfer)
{
    TCriticalLayer layer;
    layer.isConcrete = true;
    layer.jointTransferCoefficient = jointTransfer;
    return layer;
}

TFatigueLaws AsphaltLaws()
{
    return TFatigueLaws(RoundParameters(), AsphaltLayer(), TThermalGradient{}, 1.0);
}

constexpr double kSoil1 = 22387.211385683378; // (0.011 / 1.1e-3)^4.35 = 10^4.35
constexpr double kSoil2 = 456541.73100264836; // (0.011 / 5.5e-4)^4.35 = 20^4.35

} // namespace

TEST(FatigueLaws, GiveTheRepetitionsOfEachCriterionAtChosenValues)
{
    const TFatigueLaws laws = AsphaltLaws();
    struct Case
    {
        const char* name;
        double actual;
        double expected;
    };
    const Case cases[] = {
        {"asphalt at epsi6", laws.BoundLayer(1e-4, 1), 1e6},
        {"asphalt at half epsi6, compressed", laws.BoundLayer(-5e-5, 2), 3.2e7}, // 1e6 x 2^5
        {"asphalt at twice epsi6", laws.BoundLayer(2e-4, 3), 31250},             // 1e6 / 2^5
        {"soil at 0.011", laws.Soil(0.011), 1.0},
        {"soil at 1.1e-3", laws.Soil(-1.1e-3), kSoil1},
        {"soil at 5.5e-4", laws.Soil(5.5e-4), kSoil2},
        {"base in tension", laws.Base(0.4), 1e6},       // 10^(10 x 0.6)
        {"base in compression", laws.Base(-0.2), 1e12}, // the sign is kept: 10^(10 x 1.2)
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.actual / c.expected, 1.0, 1e-12);
    }
    EXPECT_EQ(laws.BoundLayerFactor(), 7.0);
}

// Y = 1 - (2 - k) sigma / f_r without a gradient model; with one,
// Y = (1 - ((2 - k) sigma + sigma_th) / f_r) / (1 - 0.75 sigma_th / f_r) and N is divided by pct / 100.
TEST(FatigueLaws, ConcreteStressRatioFollowsTheJointsAndTheThermalGradient)
{
    const TFatigueLaws plain(RoundParameters(), ConcreteLayer(0.5), TThermalGradient{}, 1.0);
    // f_r = 4, k = 0.5: sigma = 4/3 gives Y = 0.5, N = 10^8; sigma = 0 gives Y = 1.
    EXPECT_NEAR(plain.BoundLayer(4.0 / 3.0, 1) / 1e8, 1.0, 1e-12);
    EXPECT_NEAR(plain.BoundLayer(0.0, 1) / 1e16, 1.0, 1e-12);
    EXPECT_EQ(plain.BoundLayerFactor(), 1.0);
    EXPECT_EQ(plain.StoredBoundLayerValue(1.25, 2), 1.25);

    // f_c = 40: f_r = 0.04250425 x 40 + 4 = 5.70017; k = 0, sigma = 1: Y = 1 - 2 / 5.70017 = 0.6491333,
    // N = 10^(16 Y) = 2.43294529e10.
    TCriticalLayer strong = ConcreteLayer(0.0);
    strong.compressiveStrength = 40;
    const TFatigueLaws strongLaws(RoundParameters(), strong, TThermalGradient{}, 1.0);
    EXPECT_NEAR(strongLaws.BoundLayer(1.0, 3) / 2.4329452923801e10, 1.0, 1e-9);

    // Period 2 with sigma_th = 0.8 and 50 %: Y = (1 - 2.3 / 4) / (1 - 0.6 / 4) = 0.425 / 0.85 = 0.5,
    // N = 10^8 / 0.5. The other periods keep their own thermal stress.
    TThermalGradient gradient;
    gradient.isUsed = true;
    gradient.stress = {0.0, 0.8, 0.0};
    gradient.percent = {100, 50, 100};
    const TFatigueLaws thermal(RoundParameters(), ConcreteLayer(0.5), gradient, 1.0);
    EXPECT_NEAR(thermal.BoundLayer(1.0, 2) / 2e8, 1.0, 1e-12);
    EXPECT_NEAR(thermal.BoundLayer(4.0 / 3.0, 1) / 1e8, 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(thermal.StoredBoundLayerValue(1.0, 2), 1.8);
}

TEST(FatigueLaws, RefuseValuesWithoutAFinitePositiveNumberOfRepetitions)
{
    const TFatigueLaws laws = AsphaltLaws();
    EXPECT_THROW(laws.BoundLayer(0.0, 1), NumericError);
    EXPECT_THROW(laws.Soil(0.0), NumericError);
    EXPECT_THROW(laws.BoundLayer(1e-4, 4), std::out_of_range);
    EXPECT_THROW(laws.BoundLayer(1e-4, 0), std::out_of_range);

    const TFatigueLaws noStrength(RoundParameters(), AsphaltLayer(), TThermalGradient{}, 0.0);
    EXPECT_THROW(noStrength.Base(0.3), NumericError);

    TThermalGradient gradient;
    gradient.isUsed = true;
    gradient.percent = {0, 50, 50};
    const TFatigueLaws noShare(RoundParameters(), ConcreteLayer(0.5), gradient, 1.0);
    EXPECT_THROW(noShare.BoundLayer(1.0, 1), NumericError);
    EXPECT_THROW(
        TFatigueLaws(RoundParameters(), ConcreteLayer(0.5), TThermalGradient{}, 1.0).BoundLayer(-1e3, 1),
        NumericError); // 10^(16 x 376) overflows
}

// Each row gives the critical values at points 1..3 and the repetitions of the combination, written out
// from the laws above (N_soil(1.1e-3) = 10^4.35, N_soil(5.5e-4) = 20^4.35, asphalt N(1e-4) = 1e6 and
// N(2e-4) = 31250, bound-layer factor 7, base N(0.2) = 1e8 and N(0.4) = 1e6).
TEST(AxleRepetitions, CombineTheWheelsOfEachAxleKind)
{
    const TFatigueLaws laws = AsphaltLaws();
    struct Case
    {
        const char* name;
        TAxleKind kind;
        std::array<TPointValues, 3> points;
        double boundLayer, soil, base;
    };
    const Case cases[] = {
        {"single", TAxleKind::Single, {{{1e-4, 1.1e-3, -0.2}}}, 7e6, kSoil1, 1e12},
        {"tandem, soil under the wheel larger",
         TAxleKind::Tandem,
         {{{1e-4, -1.1e-3, -0.2}, {-1e-4, -5.5e-4, 0.4}}},
         1 / (0.5 / 7e6 + 0.5 / 31250), // second cycle |eps_1 - eps_2| = 2e-4
         1 / (0.5 / kSoil1 + 0.5 / kSoil2),
         1 / (0.5 / 1e8 + 0.5 / 1e6)}, // absolute base stresses
        {"tandem, soil midway larger: twice point 2",
         TAxleKind::Tandem,
         {{{1e-4, 5.5e-4, 0.4}, {1e-4 - 2e-4, 1.1e-3, 0.4}}},
         1 / (0.5 / 7e6 + 0.5 / 31250),
         2 * kSoil1,
         1e6},
        {"tridem, soil under the last wheel larger",
         TAxleKind::Tridem,
         {{{1e-4, 1.1e-3, 0.2}, {0.0, 5.5e-4, -0.4}, {2e-4, 1.1e-3, 0.0}}},
         1 / ((1.0 / 3) / 7e6 + (2.0 / 3) / 31250), // second cycle |eps_3 - eps_2| = 2e-4
         1 / ((1.0 / 3) / kSoil1 + (2.0 / 3) / kSoil2),
         1 / ((1.0 / 3) / 1e8 + (2.0 / 3) / 1e6)},
        {"tridem, soil midway larger: three times point 1",
         TAxleKind::Tridem,
         {{{1e-4, 5.5e-4, 0.4}, {-1e-4, 2e-3, 0.4}, {1e-4, 1.1e-3, 0.4}}},
         1 / ((1.0 / 3) / 7e6 + (2.0 / 3) / 31250),
         3 * kSoil2,
         1e6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TAxleValues values;
        values.sound = c.points;
        values.cracked = c.points;
        const TAxleRepetitions r = AxleRepetitions(laws, 1, c.kind, values, true);
        EXPECT_NEAR(r.sound.boundLayer / c.boundLayer, 1.0, 1e-12);
        EXPECT_NEAR(r.sound.soil / c.soil, 1.0, 1e-12);
        EXPECT_NEAR(r.sound.base / c.base, 1.0, 1e-12);
        EXPECT_NEAR(r.cracked.boundLayer / c.boundLayer, 1.0, 1e-12);
        EXPECT_NEAR(r.cracked.soil / c.soil, 1.0, 1e-12);
        EXPECT_EQ(r.cracked.base, 0.0);
    }
}

// A concrete critical layer takes the stress at point 2 itself as the second cycle, with its sign; the
// bound-layer factor is 1. f_r = 4, k = 0.5: sigma = 4/3 gives 10^8, sigma = 0 gives 10^16,
// sigma = 8/3 gives Y = 0 and 1.
TEST(AxleRepetitions, ConcreteTakesTheStressOfTheSecondPoint)
{
    const TFatigueLaws laws(RoundParameters(), ConcreteLayer(0.5), TThermalGradient{}, 1.0);
    TAxleValues values;
    values.Sound(1).boundLayer = 4.0 / 3.0;
    values.Sound(2).boundLayer = 8.0 / 3.0;
    values.Sound(3).boundLayer = 0.0;
    for (int point = 1; point <= 3; ++point)
    {
        values.Sound(point).soil = 1.1e-3;
    }
    EXPECT_NEAR(AxleRepetitions(laws, 1, TAxleKind::Tandem, values, false).sound.boundLayer /
                    (1 / (0.5 / 1e8 + 0.5)),
                1.0, 1e-12);
    // Tridem: (1/3) / N(sigma_1) + (2/3) / N(sigma_2), point 3 plays no part.
    EXPECT_NEAR(AxleRepetitions(laws, 1, TAxleKind::Tridem, values, false).sound.boundLayer /
                    (1 / ((1.0 / 3) / 1e8 + (2.0 / 3))),
                1.0, 1e-12);
}

TEST(CriticalValues, AreIndexedByPeriodOneToThreeClassRowFromZeroAndPointOneToThree)
{
    TCriticalValues table(2, true);
    table.At(3, 1, TAxleKind::Tridem).Sound(3).soil = 5.0;
    table.At(1, 0, TAxleKind::Single).Cracked(1).boundLayer = 7.0;
    EXPECT_EQ(table.At(3, 1, TAxleKind::Tridem).sound[2].soil, 5.0);
    EXPECT_EQ(table.At(1, 0, TAxleKind::Single).cracked[0].boundLayer, 7.0);
    EXPECT_EQ(table.At(2, 1, TAxleKind::Tridem).sound[2].soil, 0.0);
    EXPECT_FALSE(table.At(2, 0, TAxleKind::Tandem).computed);
    EXPECT_THROW(table.At(0, 0, TAxleKind::Single), std::out_of_range);
    EXPECT_THROW(table.At(4, 0, TAxleKind::Single), std::out_of_range);
    EXPECT_THROW(table.At(1, 2, TAxleKind::Single), std::out_of_range);
    EXPECT_THROW(table.At(1, 0, TAxleKind::Single).Sound(4), std::out_of_range);
    EXPECT_EQ(SeasonWeight(1) + SeasonWeight(2) + SeasonWeight(3), 1.0);
    EXPECT_EQ(SeasonWeight(2), 0.5);
}

namespace
{

// One single-axle load case whose bound-layer strain gives R = 7 N(eps) and whose soil strain gives
// R = N(eps_z).
void SetSingle(TCriticalValues& table, int period, std::size_t row, double strain, double soilStrain)
{
    TAxleValues& v = table.At(period, row, TAxleKind::Single);
    v.computed = true;
    v.Sound(1) = {strain, soilStrain, 0.4};
    v.Cracked(1) = {strain, soilStrain, 0.0};
}

} // namespace

// Histogram: D = sum over periods of w_p f_i / (100 R). Class 0 (60 %) is computed with R_bound = 7e6 in
// winter and summer and 7e6 / 32 in spring-autumn (strain 2e-4); class 1 (40 %) is a zero-load class
// that the computation skipped: its zeros would make the laws fail, yet it adds nothing.
TEST(AccumulateDamage, SumsHistogramClassesWithSeasonWeightsSkippingUncomputedOnes)
{
    TCriticalValues table(2, false);
    SetSingle(table, 1, 0, 1e-4, 1.1e-3);
    SetSingle(table, 2, 0, 2e-4, 1.1e-3);
    SetSingle(table, 3, 0, 1e-4, 5.5e-4);
    TDamageTraffic traffic;
    traffic.frequencies = {60, 40};
    traffic.meanAxlesPerTruck = 4;

    const TDamage d = AccumulateDamage(table, AsphaltLaws(), traffic);
    const double boundLayer = 0.6 * (0.25 / 7e6 + 0.5 / (7e6 / 32) + 0.25 / 7e6);
    const double soil = 0.6 * (0.25 / kSoil1 + 0.5 / kSoil1 + 0.25 / kSoil2);
    EXPECT_NEAR(d.boundLayer / boundLayer, 1.0, 1e-12);
    EXPECT_NEAR(d.soil / soil, 1.0, 1e-12);
    EXPECT_EQ(d.base, 0.0);
    EXPECT_EQ(d.crackedBoundLayer, 0.0);

    // Allowed trucks: 1 / (D m).
    const TAllowedTrucks n = AllowedTrucks(d, traffic.meanAxlesPerTruck, false);
    EXPECT_NEAR(n.boundLayer * boundLayer * 4, 1.0, 1e-12);
    EXPECT_NEAR(n.soil * soil * 4, 1.0, 1e-12);
    EXPECT_EQ(n.base, 0.0);
}

// Weigh-in-motion: D = sum of n w_p / (A R), n the axles of the kind in the class, A = single + 2 tandem
// + 3 tridem over all classes = 10 + 2 x 5 + 3 x 2 = 26. Class 0 has no tridem and class 1 only tridems:
// the entries not computed hold zeros that the laws would refuse. Every period holds the same values,
// so the season weights sum to 1. Repetitions from the laws above:
//   single: bound 7e6, soil 10^4.35, base 1e6; cracked bound 7 x 31250, cracked soil 20^4.35;
//   tandem (sound = cracked): bound 1 / (0.5 / 7e6 + 0.5 / 31250), soil 1 / (0.5 / 10^4.35 + 0.5 / 20^4.35),
//   base 1 / (0.5 / 1e6 + 0.5 / 1e8);
//   tridem (sound = cracked): bound 1 / ((1/3) / 7e6 + (2/3) / 31250), soil 1 / ((1/3) / 10^4.35 +
//   (2/3) / 20^4.35), base 1e6.
TEST(AccumulateDamage, WeighsWeighInMotionAxlesByTheirShareOfAllAxles)
{
    TCriticalValues table(2, true);
    for (int period = 1; period <= 3; ++period)
    {
        TAxleValues& single = table.At(period, 0, TAxleKind::Single);
        single.computed = true;
        single.Sound(1) = {1e-4, 1.1e-3, 0.4};
        single.Cracked(1) = {2e-4, 5.5e-4, 0.0};
        TAxleValues& tandem = table.At(period, 0, TAxleKind::Tandem);
        tandem.computed = true;
        tandem.sound = {{{1e-4, -1.1e-3, 0.4}, {-1e-4, -5.5e-4, 0.2}}};
        tandem.cracked = tandem.sound;
        TAxleValues& tridem = table.At(period, 1, TAxleKind::Tridem);
        tridem.computed = true;
        tridem.sound = {{{1e-4, 1.1e-3, 0.4}, {0.0, 5.5e-4, 0.4}, {2e-4, 1.1e-3, 0.4}}};
        tridem.cracked = tridem.sound;
    }
    TDamageTraffic traffic;
    traffic.weighInMotion = true;
    traffic.axleCounts = {{10, 5, 0}, {0, 0, 2}};
    traffic.meanAxlesPerTruck = 3.5;
    EXPECT_EQ(traffic.AxleCount(), 26.0);

    const double tandemBound = 1 / (0.5 / 7e6 + 0.5 / 31250);
    const double tandemSoil = 1 / (0.5 / kSoil1 + 0.5 / kSoil2);
    const double tandemBase = 1 / (0.5 / 1e6 + 0.5 / 1e8);
    const double tridemBound = 1 / ((1.0 / 3) / 7e6 + (2.0 / 3) / 31250);
    const double tridemSoil = 1 / ((1.0 / 3) / kSoil1 + (2.0 / 3) / kSoil2);
    const double a = 26;
    const TDamage expected{
        10 / a / 7e6 + 10 / a / tandemBound + 6 / a / tridemBound,
        10 / a / kSoil1 + 10 / a / tandemSoil + 6 / a / tridemSoil,
        10 / a / 1e6 + 10 / a / tandemBase + 6 / a / 1e6,
        10 / a / (7 * 31250) + 10 / a / tandemBound + 6 / a / tridemBound,
        10 / a / kSoil2 + 10 / a / tandemSoil + 6 / a / tridemSoil,
    };
    const TDamage d = AccumulateDamage(table, AsphaltLaws(), traffic);
    EXPECT_NEAR(d.boundLayer / expected.boundLayer, 1.0, 1e-12);
    EXPECT_NEAR(d.soil / expected.soil, 1.0, 1e-12);
    EXPECT_NEAR(d.base / expected.base, 1.0, 1e-12);
    EXPECT_NEAR(d.crackedBoundLayer / expected.crackedBoundLayer, 1.0, 1e-12);
    EXPECT_NEAR(d.crackedSoil / expected.crackedSoil, 1.0, 1e-12);

    const TAllowedTrucks n = AllowedTrucks(d, traffic.meanAxlesPerTruck, true);
    EXPECT_NEAR(n.base * expected.base * 3.5, 1.0, 1e-12);
    EXPECT_NEAR(n.crackedSoil * expected.crackedSoil * 3.5, 1.0, 1e-12);
}

TEST(AccumulateDamage, RefusesTrafficThatDoesNotMatchOrDoesNoDamage)
{
    TCriticalValues table(2, false);
    TDamageTraffic histogram;
    histogram.frequencies = {100};
    EXPECT_THROW(AccumulateDamage(table, AsphaltLaws(), histogram), std::invalid_argument);

    TDamageTraffic noAxle;
    noAxle.weighInMotion = true;
    noAxle.axleCounts = {{0, 0, 0}, {0, 0, 0}};
    EXPECT_THROW(AccumulateDamage(table, AsphaltLaws(), noAxle), NumericError);

    // Every class skipped: no damage, hence no finite number of allowed trucks.
    histogram.frequencies = {50, 50};
    const TDamage none = AccumulateDamage(table, AsphaltLaws(), histogram);
    EXPECT_EQ(none.boundLayer, 0.0);
    EXPECT_THROW(AllowedTrucks(none, 4, false), NumericError);
    EXPECT_THROW(AllowedTrucksOf(1e-7, 0), NumericError);
}
