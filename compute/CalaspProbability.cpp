#include "compute/CalaspProbability.h"

#include "compute/Lognormal.h"
#include "compute/NumericError.h"
#include "foundation/MathToolsCls.h"

#include <algorithm>
#include <cmath>

namespace
{

// Below this a median life counts as absent.
constexpr double kPositivity = 1e-9;

// Positions of the three lives of the sound base, in the order the minimum is searched.
enum class TCriterion : std::size_t
{
    Base = 0,
    BoundLayer = 1,
    Soil = 2,
};

double Probability(double traffic, double median, double scatter)
{
    return LognormalProbability(TLife{traffic}, TMedianLife{median}, TLogSigma{scatter});
}

double Inverse(double p, double median, double scatter)
{
    return LognormalInverse(TProbability{p}, TMedianLife{median}, TLogSigma{scatter});
}

// The cracked life at p whose median is what the base leaves of a full cracked life. Nothing is left
// when the base's life equals the criterion's.
double RemainingLife(double p, double remainingMedian, double scatter)
{
    return remainingMedian > 0 ? Inverse(p, remainingMedian, scatter) : 0.0;
}

double Log10OfLife(double life)
{
    if (!std::isfinite(life) || life <= 0)
    {
        throw NumericError("The search of the failure probability met a life that is not a positive number.");
    }
    return std::log10(life);
}

double ScatterOf(const TProbabilityRecord& r, TCriterion c)
{
    switch (c)
    {
        case TCriterion::Base:
            return r.baseScatter;
        case TCriterion::BoundLayer:
            return r.boundLayerScatter;
        case TCriterion::Soil:
            return r.soilScatter;
    }
    return r.baseScatter;
}

// A starting probability where the inverse has no answer (exactly 0 or 1) is taken at the nearest bound.
double StartingPoint(double p)
{
    if (p <= 0)
    {
        return kLowerProbability;
    }
    return p >= 1 ? kUpperProbability : p;
}

bool BothBelow(const TSearchTable& t, double bound)
{
    return t[0].probability < bound && t[1].probability < bound;
}

bool BothAbove(const TSearchTable& t, double bound)
{
    return t[0].probability > bound && t[1].probability > bound;
}

// The next probability of the secant through the two rows, in log10 of the life.
double SecantProbability(const TSearchTable& t, double designTraffic)
{
    const double logT = Log10OfLife(designTraffic);
    const double log0 = Log10OfLife(t[0].life);
    const double log1 = Log10OfLife(t[1].life);
    if (log0 == log1)
    {
        throw NumericError("The search of the failure probability met two equal lives and cannot go on.");
    }
    const double p = t[1].probability + (logT - log1) / (log0 - log1) * (t[0].probability - t[1].probability);
    if (std::isnan(p))
    {
        throw NumericError("The search of the failure probability lost its way.");
    }
    return p;
}

// Rows 0 and 1 become the candidates with the second smallest and the smallest error.
void KeepTwoBest(TSearchTable& table, const TSearchRow& newRow)
{
    const std::array<TSearchRow, 3> candidates = {table[0], table[1], newRow};
    const std::array<double, 3> errors = {candidates[0].error, candidates[1].error, candidates[2].error};
    const std::vector<std::size_t> order = SortWithIndex(errors, false);
    table[1] = candidates[order[0]];
    table[0] = candidates[order[1]];
}

} // namespace

TSearchRow EvaluateAtProbability(const TProbabilityRecord& r, double p)
{
    const double base = Inverse(p, r.baseLife, r.baseScatter);
    const double boundLayer = Inverse(p, r.boundLayerLife, r.boundLayerScatter);
    const double soil = Inverse(p, r.soilLife, r.soilScatter);
    double total = 0.0;
    if (base <= boundLayer && base <= soil)
    {
        const double crackedBoundLayer =
            RemainingLife(p, (1 - base / boundLayer) * r.crackedBoundLayerLife, r.boundLayerScatter);
        const double crackedSoil = RemainingLife(p, (1 - base / soil) * r.crackedSoilLife, r.soilScatter);
        total = base + std::min(crackedBoundLayer, crackedSoil);
    }
    else
    {
        total = std::min(boundLayer, soil);
    }
    const double error = std::abs((r.designTraffic - total) / r.designTraffic);
    if (!std::isfinite(error))
    {
        throw NumericError("The design traffic must be a positive number to compare lives with it.");
    }
    return TSearchRow{p, total, error};
}

TCombinedProbability CombinedFailureProbability(const TProbabilityRecord& r)
{
    const double t = r.designTraffic;
    if (r.boundLayerLife <= kPositivity || r.soilLife <= kPositivity)
    {
        return {1.0, false, 0};
    }
    if (r.baseLife <= kPositivity)
    {
        return {std::max(Probability(t, r.crackedBoundLayerLife, r.boundLayerScatter),
                         Probability(t, r.crackedSoilLife, r.soilScatter)),
                false, 0};
    }

    // The combined life at the medians: the first life to end, then, when the base cracks first, the
    // shorter of the two remainders of the cracked lives.
    const std::array<double, 3> lives = {r.baseLife, r.boundLayerLife, r.soilLife};
    std::size_t first = 0;
    const double firstLife = MinWithIndex(lives, first);
    double remaining = 0.0;
    std::size_t remainingIndex = 0;
    if (static_cast<TCriterion>(first) == TCriterion::Base)
    {
        const std::array<double, 2> remainders = {(1 - firstLife / r.boundLayerLife) *
                                                      r.crackedBoundLayerLife,
                                                  (1 - firstLife / r.soilLife) * r.crackedSoilLife};
        remaining = MinWithIndex(remainders, remainingIndex);
    }

    const double largest =
        std::max({Probability(t, r.boundLayerLife, r.boundLayerScatter),
                  Probability(t, r.soilLife, r.soilScatter), Probability(t, r.baseLife, r.baseScatter)});
    double scatter = ScatterOf(r, static_cast<TCriterion>(first));
    double pa = largest;
    if (remaining > kPositivity)
    {
        scatter = remainingIndex == 0 ? r.boundLayerScatter : r.soilScatter;
        pa = largest * Probability(t, remaining, scatter);
    }
    const double pb = Probability(t, firstLife + remaining, scatter);
    if (pb < kLowerProbability && pa < kLowerProbability)
    {
        return {0.0, false, 0};
    }
    if (pb > kUpperProbability && pa > kUpperProbability)
    {
        return {1.0, false, 0};
    }

    TSearchTable table;
    table[0] = EvaluateAtProbability(r, StartingPoint(pb));
    if (table[0].error <= kProbabilityTolerance)
    {
        return {table[0].probability, false, 0};
    }
    table[1] = EvaluateAtProbability(r, StartingPoint(pa));
    if (table[1].error <= kProbabilityTolerance)
    {
        return {table[1].probability, false, 0};
    }
    if (BothBelow(table, kLowerProbability))
    {
        return {0.0, false, 0};
    }
    if (BothAbove(table, kUpperProbability))
    {
        return {1.0, false, 0};
    }

    int iterations = 0;
    double probability = 0.0;
    SearchProbability(r, iterations, kProbabilitySearchCap, kUpperProbability, kLowerProbability, probability,
                      kProbabilityTolerance, table);
    return {probability, iterations >= kProbabilitySearchCap, iterations};
}

double SearchProbability(const TProbabilityRecord& record, int& iterations, int cap, double upper,
                         double lower, double& probability, double tolerance, TSearchTable& table)
{
    for (;;)
    {
        // An interpolation outside [lower, upper] would ask the inverse for a life it cannot give.
        probability = std::clamp(SecantProbability(table, record.designTraffic), lower, upper);
        for (const TSearchRow& held : table)
        {
            if (held.probability == probability)
            {
                return held.error;
            }
        }
        const TSearchRow row = EvaluateAtProbability(record, probability);
        ++iterations;
        if (row.error <= tolerance)
        {
            return row.error;
        }
        KeepTwoBest(table, row);
        if (BothBelow(table, lower))
        {
            probability = 0.0;
            return row.error;
        }
        if (BothAbove(table, upper))
        {
            probability = 1.0;
            return row.error;
        }
        if (iterations >= cap)
        {
            return row.error;
        }
    }
}
