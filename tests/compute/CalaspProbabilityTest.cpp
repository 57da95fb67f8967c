// The combined failure probability of a semi-rigid pavement and its secant search.
#include "compute/CalaspProbability.h"

#include "compute/Lognormal.h"
#include "compute/NumericError.h"

#include <gtest/gtest.h>

#include <cmath>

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

// The base cracks first at every probability, and the secant's rows end up with the same two smallest
// errors while its next point falls beyond 0.995 again and again: the search reaches its cap. Found by
// a scan of random records; L_tot rises from 240 at 0.005 to 9.3e5 at 0.995 with a kink near 0.7.
const TProbabilityRecord kCappedRecord = Record(17000, 48000, 210000, 850000, 45000, 0.9, 0.5, 1.1, 280000);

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
        EXPECT_GT(result.steps, 0); // neither starting point was close enough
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

TEST(CombinedFailureProbability, StopsAtItsCapOfTenSteps)
{
    const TCombinedProbability result = CombinedFailureProbability(kCappedRecord);
    EXPECT_TRUE(result.capped);
    EXPECT_EQ(result.steps, kProbabilitySearchCap);
    EXPECT_GE(result.probability, kLowerProbability);
    EXPECT_LE(result.probability, kUpperProbability);
}

// Rows at 0.6 and 0.8 of the capped record lie below the design traffic (1.07e5 and 1.26e5 against
// 2.8e5) and nearly level: the secant point is about 1.7, where the inverse has no life. It is taken at
// 0.995 instead.
TEST(SearchProbability, ClampsASecantStepThatLeavesTheOpenInterval)
{
    TSearchTable table = {EvaluateAtProbability(kCappedRecord, 0.6),
                          EvaluateAtProbability(kCappedRecord, 0.8)};
    int iterations = 0;
    double probability = -1;
    SearchProbability(kCappedRecord, iterations, 1, kUpperProbability, kLowerProbability, probability,
                      kProbabilityTolerance, table);
    EXPECT_EQ(iterations, 1);
    EXPECT_EQ(probability, kUpperProbability);
}

// With the design traffic above the life at 0.995, a row already at 0.995 and the next secant point
// beyond it, the search stops with that row's probability without evaluating again.
TEST(SearchProbability, StopsWhenTheClampedPointIsARowAlreadyHeld)
{
    TProbabilityRecord r = kCappedRecord;
    r.designTraffic = 5e6;
    TSearchTable table = {EvaluateAtProbability(r, 0.9), EvaluateAtProbability(r, kUpperProbability)};
    int iterations = 0;
    double probability = -1;
    SearchProbability(r, iterations, kProbabilitySearchCap, kUpperProbability, kLowerProbability, probability,
                      kProbabilityTolerance, table);
    EXPECT_EQ(iterations, 0);
    EXPECT_EQ(probability, kUpperProbability);
}

TEST(SearchProbability, RefusesEqualOrNonPositiveLivesUnderTheSecant)
{
    const TProbabilityRecord r = Record(1e5, 1e6, 2e6, 3e6, 4e6, 0.5, 0.3, 0.8, 2e6);
    int iterations = 0;
    double probability = 0;
    TSearchTable equal = {TSearchRow{0.2, 1e6, 0.5}, TSearchRow{0.4, 1e6, 0.5}};
    EXPECT_THROW(
        SearchProbability(r, iterations, 10, kUpperProbability, kLowerProbability, probability, 0.01, equal),
        NumericError);
    TSearchTable zero = {TSearchRow{0.2, 0.0, 1.0}, TSearchRow{0.4, 1e6, 0.5}};
    EXPECT_THROW(
        SearchProbability(r, iterations, 10, kUpperProbability, kLowerProbability, probability, 0.01, zero),
        NumericError);
    EXPECT_EQ(iterations, 0);
}

// The base and the bound layer have the same median: the starting probabilities coincide (the base's,
// with the smaller scatter, is the largest of the three) while the combined life there misses the design
// traffic by more than the tolerance, so the secant would divide by zero. Found by a scan of random
// records.
TEST(CombinedFailureProbability, FailsWhenItsStartingRowsCoincide)
{
    EXPECT_THROW(CombinedFailureProbability(Record(26000, 26000, 41000, 150000, 1.4e6, 0.6, 1.1, 0.9, 67000)),
                 NumericError);
}
