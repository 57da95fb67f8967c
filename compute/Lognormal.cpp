#include "compute/Lognormal.h"

#include "compute/NumericError.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace
{

// Step of the inverse's walk in z, and the most passes it makes: 300 000 passes of two steps reach z = 18,
// where the normal tail (1e-72) lies far beyond any failure probability a design asks for.
constexpr double kInverseStep = 0.00003;
constexpr long kMaxInversePasses = 300000;

// Widest upper limit given to Simpson's rule on 100 intervals. Beyond it the true area equals one half
// to double precision, while the rule's intervals grow so wide that its estimate falls back (to 0.41 at
// z = 200) and would make a life far from the median look likely to fail.
constexpr double kWidestZ = 20;

// Standard normal density.
double Density(double x)
{
    return std::exp(-x * x / 2) / std::sqrt(2 * std::numbers::pi);
}

bool IsPositive(double x)
{
    return std::isfinite(x) && x > 0;
}

void RequirePositive(double x, const char* what)
{
    if (!IsPositive(x))
    {
        throw NumericError(std::string("The ") + what + " of a lognormal law must be a positive number.");
    }
}

double FiniteLife(double life)
{
    if (!std::isfinite(life))
    {
        throw NumericError("The life at this failure probability is too large to compute.");
    }
    return life;
}

// Area under the density from 0 to z by Simpson's rule on 100 intervals.
double AreaFromZero(double z)
{
    constexpr int kIntervals = 100;
    const double width = z / kIntervals;
    double oddSum = 0;
    double evenSum = 0;
    for (int i = 1; i < kIntervals; ++i)
    {
        (i % 2 == 1 ? oddSum : evenSum) += Density(i * width);
    }
    return width / 3 * (Density(0) + 4 * oddSum + 2 * evenSum + Density(z));
}

// Upper tail of the standard normal law, to full relative precision far into the tail.
double UpperTail(double x)
{
    return 0.5 * std::erfc(x / std::numbers::sqrt2);
}

// The x whose upper tail is q, for 0 < q <= 0.5: Hastings' rational approximation (within 4.5e-4), then
// Newton's method on the tail itself, which doubles the digits at each step.
double UpperTailQuantile(double q)
{
    const double t = std::sqrt(-2 * std::log(q));
    double x = t - (2.515517 + 0.802853 * t + 0.010328 * t * t) /
                       (1 + 1.432788 * t + 0.189269 * t * t + 0.001308 * t * t * t);
    for (int i = 0; i < 3; ++i)
    {
        x += (UpperTail(x) - q) / Density(x);
    }
    return x;
}

// The inverse reads its life on a grid: it walks the upper limit x of Simpson's rule for the area under the
// density in steps of 0.00003, two per pass, and stops after the first pass whose estimate passes the
// probability; the life is read at x = 2 k 0.00003 after k passes. The walk's estimate after k passes is
// the area from 0 to x (Simpson's own error is below 1e-18 there) plus (step / 3) (f(x + step) - f(x)),
// as its end term is taken one step beyond x. So the pass the walk stops at is the first k for which the
// upper tail beyond x, less that end correction, falls below the tail q of the probability: found here
// from the quantile of q and checked on both sides, in a few microseconds instead of up to 300 000 passes.
// The lives are those of the walk to rounding; only a probability within about 1e-13 of a grid boundary,
// where the walk's own rounding decides, may fall one grid step (0.00006 in z) the other way.
class TInverseGrid
{
public:
    // The number of passes for a tail q (0 < q < 0.5); `inclusive` when the walk also stops at equality.
    static long Passes(double q, bool inclusive)
    {
        if (q < UpperTail(Reached(kMaxInversePasses)))
        {
            throw NumericError("The failure probability is too close to 0 or 1 to find its life.");
        }
        const auto passed = [q, inclusive](long k)
        {
            const double tail = WalkTail(k * kGrid);
            return inclusive ? tail <= q : tail < q;
        };
        long k = std::max(1L, static_cast<long>(std::ceil(UpperTailQuantile(q) / kGrid)));
        while (k > 1 && passed(k - 1))
        {
            --k;
        }
        while (!passed(k))
        {
            if (++k > kMaxInversePasses)
            {
                throw NumericError("The failure probability is too close to 0 or 1 to find its life.");
            }
        }
        return k;
    }

    static double Reached(long passes) { return passes * kGrid; }

private:
    static constexpr double kGrid = 2 * kInverseStep;

    static double WalkTail(double x)
    {
        return UpperTail(x) - kInverseStep / 3 * (Density(x + kInverseStep) - Density(x));
    }
};

} // namespace

double LognormalProbability(TLife value, TMedianLife median, TLogSigma sigma)
{
    RequirePositive(value.value, "life");
    RequirePositive(median.value, "median life");
    RequirePositive(sigma.value, "standard deviation");
    if (value.value == median.value)
    {
        return 0.5;
    }
    const double z = std::abs(std::log(value.value / median.value) / std::log(10.0) / sigma.value);
    if (!std::isfinite(z))
    {
        throw NumericError("The life is too far from the median life to compute its failure probability.");
    }
    // The rule's rounding may overshoot one half by an ulp or two; a probability stays within [0, 1].
    const double area = std::min(AreaFromZero(std::min(z, kWidestZ)), 0.5);
    return median.value <= value.value ? 0.5 + area : 0.5 - area;
}

double LognormalInverse(TProbability probability, TMedianLife median, TLogSigma sigma)
{
    const double p = probability.value;
    if (!(p > 0 && p < 1))
    {
        throw NumericError("A failure probability must lie strictly between 0 and 1.");
    }
    RequirePositive(median.value, "median life");
    RequirePositive(sigma.value, "standard deviation");

    if (p == 0.5)
    {
        return median.value;
    }
    // Above one half the walk stops once 0.5 + its area exceeds p, below once 0.5 - its area is at or
    // below p; 1 - p is exact for p above one half.
    const bool upper = p > 0.5;
    const double z = TInverseGrid::Reached(TInverseGrid::Passes(upper ? 1 - p : p, !upper));
    const double factor = std::pow(10.0, sigma.value * z);
    return FiniteLife(upper ? median.value * factor : median.value / factor);
}
