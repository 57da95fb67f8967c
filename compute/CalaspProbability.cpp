#include "compute/CalaspProbability.h"

#include "compute/Lognormal.h"
#include "compute/NumericError.h"
#include "foundation/MathToolsCls.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace
{

// Below this a median life counts as absent.
constexpr double kPositivity = 1e-9;
// The life of a criterion that does not count: it never fails first.
constexpr double kNeverFails = std::numeric_limits<double>::infinity();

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

// log10 of the life against log10 of the design traffic: positive where the life is beyond the traffic.
double LogMargin(const TSearchRow& row, double designTraffic)
{
    return Log10OfLife(row.life) - Log10OfLife(designTraffic);
}

// The standard normal distribution function and its inverse, spacing the scan evenly in z.
double NormalProbability(double z)
{
    return std::erfc(-z / std::numbers::sqrt2) / 2;
}

double NormalQuantile(double p)
{
    return std::log10(Inverse(p, 1.0, 1.0));
}

const TSearchRow& LeastError(const TSearchRow& a, const TSearchRow& b)
{
    return b.error < a.error ? b : a;
}

} // namespace

TSearchRow EvaluateAtProbability(const TProbabilityRecord& r, double p)
{
    const double base = Inverse(p, r.baseLife, r.baseScatter);
    const double boundLayer = Inverse(p, r.boundLayerLife, r.boundLayerScatter);
    const double soil = r.soilCounts ? Inverse(p, r.soilLife, r.soilScatter) : kNeverFails;
    double total = 0.0;
    if (base <= boundLayer && base <= soil)
    {
        const double crackedBoundLayer =
            RemainingLife(p, (1 - base / boundLayer) * r.crackedBoundLayerLife, r.boundLayerScatter);
        const double crackedSoil =
            r.soilCounts ? RemainingLife(p, (1 - base / soil) * r.crackedSoilLife, r.soilScatter)
                         : kNeverFails;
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

std::vector<TSearchTable> CrossingBrackets(const TProbabilityRecord& r, double lower, double upper)
{
    const double zLower = NormalQuantile(lower);
    const double zUpper = NormalQuantile(upper);
    std::vector<TSearchTable> brackets;
    TSearchRow previous = EvaluateAtProbability(r, lower);
    for (int i = 1; i <= kProbabilityScanIntervals; ++i)
    {
        const double p = i == kProbabilityScanIntervals
                             ? upper
                             : NormalProbability(zLower + (zUpper - zLower) * i / kProbabilityScanIntervals);
        const TSearchRow row = EvaluateAtProbability(r, p);
        // A life equal to the traffic counts with the lives beyond it.
        if ((previous.life >= r.designTraffic) != (row.life >= r.designTraffic))
        {
            brackets.push_back({previous, row});
        }
        previous = row;
    }
    return brackets;
}

TSearchRow SearchProbability(const TProbabilityRecord& r, TSearchTable& bracket, int cap, double tolerance,
                             int& iterations)
{
    TSearchRow& low = bracket[0];
    TSearchRow& high = bracket[1];
    double fLow = LogMargin(low, r.designTraffic);
    double fHigh = LogMargin(high, r.designTraffic);
    if ((fLow >= 0) == (fHigh >= 0))
    {
        throw NumericError("The search of the failure probability was given lives on one side of the design "
                           "traffic only.");
    }
    // Which end the last step replaced: the Illinois variant halves the other end's margin when the same
    // end is replaced twice running, so that a curved life cannot hold one end fixed for ever.
    int lastMoved = 0;
    while (LeastError(low, high).error > tolerance && iterations < cap)
    {
        double p = (low.probability * fHigh - high.probability * fLow) / (fHigh - fLow);
        if (!(p > low.probability && p < high.probability))
        {
            p = (low.probability + high.probability) / 2;
        }
        if (p <= low.probability || p >= high.probability)
        {
            break; // the bracket is as narrow as a double allows: the life jumps across the traffic here
        }
        const TSearchRow row = EvaluateAtProbability(r, p);
        ++iterations;
        const double f = LogMargin(row, r.designTraffic);
        if ((f >= 0) == (fHigh >= 0))
        {
            high = row;
            fHigh = f;
            if (lastMoved == 1)
            {
                fLow /= 2;
            }
            lastMoved = 1;
        }
        else
        {
            low = row;
            fLow = f;
            if (lastMoved == -1)
            {
                fHigh /= 2;
            }
            lastMoved = -1;
        }
    }
    return LeastError(low, high);
}

// The search's two starting points: the probabilities at the traffic of the combined life at the medians
// (P_b) and of the product of the first and the remaining probabilities (P_a).
std::array<double, 2> StartingProbabilities(const TProbabilityRecord& r)
{
    const double t = r.designTraffic;
    const std::array<double, 3> lives = {r.baseLife, r.boundLayerLife,
                                         r.soilCounts ? r.soilLife : kNeverFails};
    std::size_t first = 0;
    const double firstLife = MinWithIndex(lives, first);
    double remaining = 0.0;
    std::size_t remainingIndex = 0;
    if (static_cast<TCriterion>(first) == TCriterion::Base)
    {
        const std::array<double, 2> remainders = {
            (1 - firstLife / r.boundLayerLife) * r.crackedBoundLayerLife,
            r.soilCounts ? (1 - firstLife / r.soilLife) * r.crackedSoilLife : kNeverFails};
        remaining = MinWithIndex(remainders, remainingIndex);
    }
    const double largest = std::max({Probability(t, r.boundLayerLife, r.boundLayerScatter),
                                     r.soilCounts ? Probability(t, r.soilLife, r.soilScatter) : 0.0,
                                     Probability(t, r.baseLife, r.baseScatter)});
    double scatter = ScatterOf(r, static_cast<TCriterion>(first));
    double pa = largest;
    if (remaining > kPositivity)
    {
        scatter = remainingIndex == 0 ? r.boundLayerScatter : r.soilScatter;
        pa = largest * Probability(t, remaining, scatter);
    }
    const double pb = Probability(t, firstLife + remaining, scatter);
    return {pb, pa};
}

TCombinedProbability CombinedFailureProbability(const TProbabilityRecord& r)
{
    const double t = r.designTraffic;
    if (r.boundLayerLife <= kPositivity || (r.soilCounts && r.soilLife <= kPositivity))
    {
        return {1.0, false, 0};
    }
    if (r.baseLife <= kPositivity)
    {
        return {std::max(Probability(t, r.crackedBoundLayerLife, r.boundLayerScatter),
                         r.soilCounts ? Probability(t, r.crackedSoilLife, r.soilScatter) : 0.0),
                false, 0};
    }
    if (!std::isfinite(t) || t <= 0)
    {
        throw NumericError("The design traffic must be a positive number to compare lives with it.");
    }

    std::vector<TSearchTable> brackets = CrossingBrackets(r, kLowerProbability, kUpperProbability);
    if (brackets.empty())
    {
        // The life stays on one side of the traffic over the whole range: beyond it, the structure fails
        // before T with a probability below the range; short of it, with one above.
        const bool beyond = EvaluateAtProbability(r, kLowerProbability).life >= t;
        return {beyond ? 0.0 : 1.0, false, 0};
    }
    TCombinedProbability result;
    result.severalCrossings = brackets.size() > 1;
    if (!result.severalCrossings)
    {
        // With one crossing, a starting point within tolerance is on it.
        for (const double start : StartingProbabilities(r))
        {
            const TSearchRow row = EvaluateAtProbability(r, StartingPoint(start));
            if (row.error <= kProbabilityTolerance)
            {
                result.probability = row.probability;
                result.error = row.error;
                return result;
            }
        }
    }
    const TSearchRow row =
        SearchProbability(r, brackets.back(), kBracketedSearchCap, kProbabilityTolerance, result.steps);
    result.probability = row.probability;
    result.error = row.error;
    result.capped = row.error > kProbabilityTolerance;
    return result;
}
