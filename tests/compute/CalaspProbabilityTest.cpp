// The combined failure probability of a semi-rigid pavement and its secant search.
#include "compute/CalaspProbability.h"

#include "compute/Lognormal.h"
#include "compute/NumericError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{

// The standard normal distribution function, in closed form.
double Phi(double z)
{
    return std::erfc(-z / std::sqrt(2.0)) / 2;
}

// Lives (base, bound layer, cracked bound layer, soil, cracked soil), scatters (soil, bound layer, base)
// and design traffic.
TProbabilityRecord Record(double base, double bound, double crackedBound, double soil, double crackedSoil,
                          double soilScatter, double boundScatter, double baseScatter, double traffic)
{
    return {base, bound, crackedBound, soil, crackedSoil, soilScatter, boundScatter, baseScatter, traffic};
}

// Records that the earlier unbracketed secant search got wrong, with the crossing L(p) = T that an
// independent transcription (Python's NormalDist quantile, L(p) scanned at steps of 1e-5 in p, no search)
// finds. The combined life is not monotone in p: the least life switches between base, bound layer and
// soil. A crossing above 0.995 is outside the range: the result is its exit, 1.
struct KnownCrossing
{
    const char* name;
    TProbabilityRecord record;
    double crossing;
};
const KnownCrossing kKnownCrossings[] = {
    // The secant stopped at its cap of 10 steps with 0.528 (L 17 % short of T).
    {"secant capped at 0.528", Record(17000, 48000, 210000, 850000, 45000, 0.9, 0.5, 1.1, 280000), 0.93722},
    // The secant stopped at its cap with 0.995.
    {"secant capped at 0.995",
     Record(960665.647, 1369955.04, 7179951.49, 379322.714, 29824379.1, 1.0, 0.3, 0.4, 3810797.81), 0.75264},
    // The secant gave 0.995 as done although L(0.995) is 35 % short of T; the crossing is at 0.99727.
    {"secant done 35 % short",
     Record(503013.557, 420903359, 196378.392, 1465230.42, 649627.870, 1.0, 0.45, 0.4, 9997911.14), 1.0},
    // The secant's two starting rows coincided and it failed (code 2).
    {"starting rows coincide", Record(26000, 26000, 41000, 150000, 1.4e6, 0.6, 1.1, 0.9, 67000), 0.63378},
};

} // namespace

TEST(CombinedFailureProbability, TakesItsShortcutsWithoutASearchStep)
{
    struct Case
    {
        const char* name;
        TProbabilityRecord record;
        double probability;
    };
    const Case cases[] = {
        {"no bound-layer life", Record(1e5, 1e-10, 1e6, 1e6, 1e6, 0.5, 0.5, 0.5, 1e6), 1.0},
        {"no soil life", Record(1e5, 1e6, 1e6, 0.0, 1e6, 0.5, 0.5, 0.5, 1e6), 1.0},
        // No base: the larger of the two cracked probabilities. T = 1e6: bound layer 1e7 with scatter 1
        // is Phi(-1); soil 1e5 with scatter 0.5 is Phi(2).
        {"no base", Record(0.0, 1e6, 1e7, 1e6, 1e5, 0.5, 1.0, 0.5, 1e6), Phi(2)},
        {"no base, bound layer larger", Record(1e-9, 1e6, 1e5, 1e6, 1e7, 1.0, 1.0, 0.5, 1e6), Phi(1)},
        // Lives of 1e9 and more against 1e3 trucks: both starting probabilities below 0.005.
        {"far too strong", Record(1e9, 1e10, 1e10, 1e10, 1e10, 0.5, 0.5, 0.5, 1e3), 0.0},
        // Lives of 1e3 against 1e9 trucks: both above 0.995.
        {"far too weak", Record(1e3, 2e3, 1e3, 2e3, 1e3, 0.5, 0.5, 0.5, 1e9), 1.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const TCombinedProbability result = CombinedFailureProbability(c.record);
        EXPECT_NEAR(result.probability, c.probability, 1e-9);
        EXPECT_FALSE(result.capped);
        EXPECT_EQ(result.steps, 0);
    }
}

// When one criterion fails first with equal scatters, the probability at the design traffic is that of
// the criterion alone: its life at that probability is the traffic itself (to the inverse's step).
TEST(CombinedFailureProbability, IsTheGoverningCriterionsProbabilityWhenNoBaseCracksFirst)
{
    const TProbabilityRecord soilFirst =
        Record(1e7, 1e7, 1e7, 1e6, 1e7, 0.5, 0.5, 0.5, 1e6 * std::sqrt(10.0));
    const TCombinedProbability result = CombinedFailureProbability(soilFirst);
    EXPECT_NEAR(result.probability, Phi(1.0), 1e-9); // log10(T / N_S) / s = 0.5 / 0.5
    EXPECT_EQ(result.steps, 0);
}

// The secant search ends within the tolerance when the combined life crosses the design traffic.
TEST(CombinedFailureProbability, FindsTheProbabilityWhoseCombinedLifeIsTheDesignTraffic)
{
    const TProbabilityRecord records[] = {
        Record(1e5, 1e6, 2e6, 3e6, 4e6, 0.5, 0.3, 0.8, 1.5e6),
        Record(2e5, 4e5, 1e6, 1e7, 5e5, 0.4, 0.6, 1.0, 4e5),
        Record(5e4, 1e6, 1e6, 2e5, 1e6, 1.0, 0.5, 0.5, 3e5),
    };
    for (const TProbabilityRecord& r : records)
    {
        SCOPED_TRACE("base life " + std::to_string(r.baseLife));
        const TCombinedProbability result = CombinedFailureProbability(r);
        EXPECT_FALSE(result.capped);
        ASSERT_GT(result.probability, 0.0);
        ASSERT_LT(result.probability, 1.0);
        EXPECT_LE(EvaluateAtProbability(r, result.probability).error, kProbabilityTolerance);
    }
}

// Base 1e5 at probability 0.5 (the inverse returns the medians): the base cracks first, the bound
// layer's remainder is (1 - 1e5 / 1e6) x 2e6 = 1.8e6 and the soil's (1 - 1e5 / 3e6) x 4e6 = 3.8667e6.
TEST(EvaluateAtProbability, AddsTheShorterCrackedRemainderWhenTheBaseCracksFirst)
{
    const TProbabilityRecord r = Record(1e5, 1e6, 2e6, 3e6, 4e6, 0.5, 0.3, 0.8, 2e6);
    const TSearchRow row = EvaluateAtProbability(r, 0.5);
    EXPECT_DOUBLE_EQ(row.life, 1e5 + 1.8e6);
    EXPECT_DOUBLE_EQ(row.error, 0.1e6 / 2e6);

    // The bound layer ends first: its life alone, the cracked lives play no part.
    const TSearchRow boundFirst =
        EvaluateAtProbability(Record(2e6, 1e6, 0.0, 3e6, 0.0, 0.5, 0.3, 0.8, 2e6), 0.5);
    EXPECT_DOUBLE_EQ(boundFirst.life, 1e6);
    // The base and the soil end together: nothing remains of the soil.
    const TSearchRow together =
        EvaluateAtProbability(Record(1e6, 2e6, 1e6, 1e6, 5e6, 0.5, 0.3, 0.8, 2e6), 0.5);
    EXPECT_DOUBLE_EQ(together.life, 1e6);
}

// Over concrete the soil does not end the life: neither its short cracked remainder (4e4 here, against the
// bound layer's 1.8e6) nor its failing before the base (1e5 < 2e5) counts; the base cracks, then the bound
// layer spends (1 - 2e5 / 1e6) x 2e6.
TEST(EvaluateAtProbability, LeavesTheSoilOutWhereItDoesNotCount)
{
    struct Case
    {
        const char* name;
        TProbabilityRecord record;
        double counted;   // the life with the soil
        double uncounted; // without it
    };
    const Case cases[] = {
        {"short cracked soil", Record(1e5, 1e6, 2e6, 3e6, 4e4, 0.5, 0.3, 0.8, 2e6),
         1e5 + (1 - 1e5 / 3e6) * 4e4, 1e5 + 1.8e6},
        {"soil before the base", Record(2e5, 1e6, 2e6, 1e5, 4e6, 0.5, 0.3, 0.8, 2e6), 1e5, 2e5 + 1.6e6},
        {"soil before the bound layer", Record(2e6, 1e6, 2e6, 5e5, 4e6, 0.5, 0.3, 0.8, 2e6), 5e5, 1e6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TProbabilityRecord r = c.record;
        EXPECT_DOUBLE_EQ(EvaluateAtProbability(r, 0.5).life, c.counted);
        r.soilCounts = false;
        EXPECT_DOUBLE_EQ(EvaluateAtProbability(r, 0.5).life, c.uncounted);
    }
}

// The crossing is reached within the tolerance, next to the one a plain scan finds; no notice.
TEST(CombinedFailureProbability, FindsTheCrossingWhereTheEarlierSecantWentAstray)
{
    for (const KnownCrossing& c : kKnownCrossings)
    {
        SCOPED_TRACE(c.name);
        const TCombinedProbability result = CombinedFailureProbability(c.record);
        EXPECT_FALSE(result.capped);
        EXPECT_FALSE(result.severalCrossings);
        if (c.crossing == 1.0)
        {
            EXPECT_EQ(result.probability, 1.0);
            EXPECT_LT(EvaluateAtProbability(c.record, kUpperProbability).life, c.record.designTraffic);
            continue;
        }
        const TSearchRow row = EvaluateAtProbability(c.record, result.probability);
        EXPECT_LE(row.error, kProbabilityTolerance);
        EXPECT_DOUBLE_EQ(result.error, row.error);
        // Within 1 % of T in life is within a few thousandths in p here.
        EXPECT_NEAR(result.probability, c.crossing, 0.005);
    }
}

// L / T is 1.68 at p = 0.005, 6.5 at 0.3, 0.48 at 0.7 and 2.0 at 0.99: the life crosses the traffic at
// 0.5506 (downwards) and 0.9261 (upwards), by the independent scan above. The highest crossing is
// reported with the notice.
TEST(CombinedFailureProbability, ReportsTheHighestOfSeveralCrossingsWithItsNotice)
{
    const TProbabilityRecord r =
        Record(354327.925, 10606999.2, 43204069.6, 475982.159, 20516214.0, 0.35, 0.3, 1.2, 1528235.96);
    const TCombinedProbability result = CombinedFailureProbability(r);
    EXPECT_TRUE(result.severalCrossings);
    EXPECT_FALSE(result.capped);
    EXPECT_LE(EvaluateAtProbability(r, result.probability).error, kProbabilityTolerance);
    EXPECT_NEAR(result.probability, 0.92612, 0.005);
    const std::vector<TSearchTable> brackets = CrossingBrackets(r, kLowerProbability, kUpperProbability);
    ASSERT_EQ(brackets.size(), 2u);
    EXPECT_LE(brackets.front()[0].probability, 0.55063);
    EXPECT_GE(brackets.front()[1].probability, 0.55063);
}

// A random scan over the usual ranges of lives and scatters (the kind that found the records above):
// every result is within the tolerance or one of the exits, whose side of the traffic is then checked.
TEST(CombinedFailureProbability, IsWithinToleranceOrAnExitOverRandomRecords)
{
    std::mt19937 random(20261212);
    std::uniform_real_distribution<double> logLife(4.0, 8.0);
    std::uniform_real_distribution<double> scatter(0.3, 1.2);
    for (int i = 0; i < 300; ++i)
    {
        const TProbabilityRecord r = Record(std::pow(10, logLife(random)), std::pow(10, logLife(random)),
                                            std::pow(10, logLife(random)), std::pow(10, logLife(random)),
                                            std::pow(10, logLife(random)), scatter(random), scatter(random),
                                            scatter(random), std::pow(10, logLife(random)));
        SCOPED_TRACE("record " + std::to_string(i));
        const TCombinedProbability result = CombinedFailureProbability(r);
        EXPECT_FALSE(result.capped);
        if (result.probability == 0.0)
        {
            EXPECT_GE(EvaluateAtProbability(r, kLowerProbability).life, r.designTraffic);
        }
        else if (result.probability == 1.0)
        {
            EXPECT_LT(EvaluateAtProbability(r, kUpperProbability).life, r.designTraffic);
        }
        else
        {
            EXPECT_LE(EvaluateAtProbability(r, result.probability).error, kProbabilityTolerance);
        }
    }
}

// Inside a bracket the search keeps the crossing between its rows and stops within the tolerance.
TEST(SearchProbability, ClosesInOnTheCrossingInsideItsBracket)
{
    const TProbabilityRecord r = kKnownCrossings[0].record;
    TSearchTable bracket = {EvaluateAtProbability(r, 0.6), EvaluateAtProbability(r, 0.99)};
    int iterations = 0;
    const TSearchRow row =
        SearchProbability(r, bracket, kBracketedSearchCap, kProbabilityTolerance, iterations);
    EXPECT_GT(iterations, 0);
    EXPECT_LE(row.error, kProbabilityTolerance);
    EXPECT_LT(bracket[0].life, r.designTraffic * (1 + kProbabilityTolerance));
    EXPECT_GT(bracket[1].life, r.designTraffic * (1 - kProbabilityTolerance));
    // At its cap the search gives its best row, whose error says how far it is.
    TSearchTable capped = {EvaluateAtProbability(r, 0.6), EvaluateAtProbability(r, 0.99)};
    int none = 0;
    const TSearchRow best = SearchProbability(r, capped, 0, kProbabilityTolerance, none);
    EXPECT_EQ(none, 0);
    EXPECT_GT(best.error, kProbabilityTolerance);
}

TEST(SearchProbability, RefusesABracketOnOneSideOfTheTrafficOrANonPositiveLife)
{
    const TProbabilityRecord r = Record(1e5, 1e6, 2e6, 3e6, 4e6, 0.5, 0.3, 0.8, 2e6);
    int iterations = 0;
    TSearchTable oneSide = {TSearchRow{0.2, 1e6, 0.5}, TSearchRow{0.4, 1.5e6, 0.25}};
    EXPECT_THROW(SearchProbability(r, oneSide, 10, 0.01, iterations), NumericError);
    TSearchTable zero = {TSearchRow{0.2, 0.0, 1.0}, TSearchRow{0.4, 3e6, 0.5}};
    EXPECT_THROW(SearchProbability(r, zero, 10, 0.01, iterations), NumericError);
    EXPECT_EQ(iterations, 0);
}
