// The fatigue rules of concrete pavements: the law with and without curling, the histogram rule, the
// cycles of axle groups crossing a joint and the damage per axle.
#include "compute/ConcreteFatigue.h"

#include "compute/NumericError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace
{

// A stored slope of 10 (10^10 repetitions at zero stress), ft = 4 MPa, no dynamic or calibration factor.
TConcreteFatigueLaw Law()
{
    return {.layer = "slab",
            .slope = 10 * std::numbers::ln10,
            .strength = 4,
            .dynamicFactor = 1,
            .calibration = 1};
}

void ExpectRelative(double actual, double expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual, expected, tolerance * std::abs(expected));
}

} // namespace

// Without curling N = 10^(slope (1 - K1 K2 x / ft)); a zero stress allows 10^slope.
TEST(ConcreteFatigue, LawWithoutCurling)
{
    struct Case
    {
        double k1;
        double k2;
        double stress;
        double log10Allowed;
    };
    const Case cases[] = {
        {1, 1, 0, 10}, {1, 1, 2, 5}, {1.1, 1.2, 2, 10 * (1 - 0.66)}, {1, 1, 4, 0}, {1, 1, -2, 15},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("x = " + std::to_string(c.stress) + ", K1 = " + std::to_string(c.k1));
        TConcreteFatigueLaw law = Law();
        law.dynamicFactor = c.k1;
        law.calibration = c.k2;
        ExpectRelative(AllowedRepetitions(law, c.stress, nullptr), std::pow(10, c.log10Allowed));
    }
}

// With curling each season has its own law, weighted by its share of the year: with theta = -2, 0 and 2
// MPa at x = 2 MPa the seasons allow 10^(10 / 1.375), 10^5 and 10^0 repetitions. A season without share
// counts for nothing, even when its curling alone would break the law.
TEST(ConcreteFatigue, CurlingWeighsTheSeasonsByTheirShareOfTheYear)
{
    const TSeasonCurling curling{.stress = {-2, 0, 2}, .share = {0.5, 0.25, 0.25}};
    ExpectRelative(AllowedRepetitions(Law(), 2, &curling),
                   1 / (0.5 * std::pow(10, -10 / 1.375) + 0.25 * 1e-5 + 0.25 * 1));
    const TSeasonCurling winterOnly{.stress = {-2, 0, 100}, .share = {1, 0, 0}};
    ExpectRelative(AllowedRepetitions(Law(), 2, &winterOnly), std::pow(10, 10 / 1.375));
    // Shares need not add up to 1.
    const TSeasonCurling flat{.stress = {0, 0, 0}, .share = {0.5, 0.5, 0.5}};
    ExpectRelative(AllowedRepetitions(Law(), 2, &flat), 1e5 / 1.5);
}

// The histogram rule for the slab: a stress that is not tensile allows what a zero stress allows, with or
// without curling.
TEST(ConcreteFatigue, SlabStressThatIsNotTensileAllowsTheZeroStressNumber)
{
    const TSeasonCurling curling{.stress = {-2, 0, 2}, .share = {0.5, 0.25, 0.25}};
    for (const double stress : {0.0, -1.5})
    {
        ExpectRelative(SlabAllowedRepetitions(Law(), stress, nullptr), 1e10);
        ExpectRelative(SlabAllowedRepetitions(Law(), stress, &curling), 1e10);
    }
    ExpectRelative(SlabAllowedRepetitions(Law(), 2, nullptr), 1e5);
}

// Stresses s1..s6 = 1, 2, 0.5, 3, 1, 0.25: single s1; tandem s2 + s3 and (s2 - s3)(1 - J); tridem
// (1 + J) s5 + s4, (1 - J) s4 and (1 - J) s4 - s5 + J s6, with J = lambda / (2 - lambda).
TEST(ConcreteFatigue, GroupsCrossingTheJointMakeTheirCycles)
{
    const TJointStresses s{1, 2, 0.5, 3, 1, 0.25};
    const TAxleGroupCounts counts{.single = 4, .tandem = 3, .tridem = 2};
    struct Case
    {
        double lambda;
        std::array<double, 6> cycles;
    };
    const Case cases[] = {
        {0, {1, 2.5, 1.5, 4, 3, 2}},
        {1, {1, 2.5, 0, 5, 0, -0.75}},
        {2.0 / 3, {1, 2.5, 0.75, 4.5, 1.5, 0.625}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("lambda = " + std::to_string(c.lambda));
        const auto cycles = JointCycles(s, counts, c.lambda);
        const std::array<double, 6> expectedCounts{4, 3, 3, 2, 2, 2};
        for (std::size_t i = 0; i < 6; ++i)
        {
            EXPECT_NEAR(cycles[i].stress, c.cycles[i], 1e-15) << "cycle " << i;
            EXPECT_EQ(cycles[i].count, expectedCounts[i]) << "cycle " << i;
        }
    }
}

// The allowed passages of a class's axle mix are the axles over the damage of all its cycles, with the
// seasons of curling weighed inside.
TEST(ConcreteFatigue, AxleMixDamageIsCountedPerAxle)
{
    const TJointStresses s{1, 2, 0.5, 3, 1, 0.25};
    const TAxleGroupCounts counts{.single = 2, .tandem = 1, .tridem = 1}; // 7 axles
    auto inverse = [](double x) { return std::pow(10, -10 * (1 - x / 4)); };
    const double damage = 2 * inverse(1) + inverse(2.5) + inverse(1.5) + inverse(4) + inverse(3) + inverse(2);
    ExpectRelative(AxleMixAllowedPassages(Law(), s, counts, 0, nullptr), 7 / damage);

    // Curling of 0 in every season with shares adding to 1 is no curling.
    const TSeasonCurling none{.stress = {0, 0, 0}, .share = {0.2, 0.3, 0.5}};
    ExpectRelative(AxleMixAllowedPassages(Law(), s, counts, 0, &none), 7 / damage, 1e-12);

    // Singles only: the law of the single stress.
    ExpectRelative(AxleMixAllowedPassages(Law(), s, {.single = 5}, 0.4, nullptr), 1 / inverse(1));
}

// The damage per axle of a traffic leaves out classes without allowed repetitions (not computed), and the
// trucks are the axles over the mean axles per truck.
TEST(ConcreteFatigue, AllowedTrucksSumTheDamageOfTheComputedClasses)
{
    const std::vector<TClassDamage> classes{
        {.share = 0.5, .allowed = 1e6}, {.share = 0.3, .allowed = 0}, {.share = 0.2, .allowed = 1e5}};
    ExpectRelative(AllowedTrucks(classes, 2.5, "slab"), 1 / (0.5e-6 + 0.2e-5) / 2.5);
}

// Inputs without a fatigue life are refused with a text that says why.
TEST(ConcreteFatigue, RefusesInputsWithoutAFatigueLife)
{
    auto message = [](auto&& call)
    {
        try
        {
            call();
        }
        catch (const NumericError& e)
        {
            return std::string(e.what());
        }
        return std::string("no refusal");
    };
    TConcreteFatigueLaw noStrength = Law();
    noStrength.strength = 0;
    EXPECT_NE(
        message([&] { AllowedRepetitions(noStrength, 1, nullptr); }).find("tensile strength of the slab"),
        std::string::npos);
    // Curling of 16/3 MPa alone reaches 4/3 of a strength of 4 MPa: the law would invert.
    const TSeasonCurling hot{.stress = {0, 0, 16.0 / 3}, .share = {0.3, 0.4, 0.3}};
    EXPECT_NE(message([&] { AllowedRepetitions(Law(), 1, &hot); }).find("summer"), std::string::npos);
    const TSeasonCurling hotter{.stress = {0, 7, 0}, .share = {0.3, 0.4, 0.3}};
    EXPECT_NE(message([&] { AllowedRepetitions(Law(), 1, &hotter); }).find("spring and autumn"),
              std::string::npos);
    const TSeasonCurling noYear{.stress = {0, 0, 0}, .share = {0, 0, 0}};
    EXPECT_NE(message([&] { AllowedRepetitions(Law(), 1, &noYear); }).find("no part of the year"),
              std::string::npos);
    EXPECT_NE(message([&] { AxleMixAllowedPassages(Law(), {}, {}, 0, nullptr); }).find("without any axle"),
              std::string::npos);
    EXPECT_NE(message([&] { AllowedTrucks({{.share = 1, .allowed = 0}}, 2.5, "bound base"); })
                  .find("No class of the traffic loads the bound base"),
              std::string::npos);
    EXPECT_NE(
        message([&] { AllowedTrucks({{.share = 1, .allowed = 1e6}}, 0, "slab"); }).find("axles per truck"),
        std::string::npos);
}
