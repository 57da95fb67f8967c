#include "compute/Lognormal.h"

#include "compute/NumericError.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace
{

// Step of the inverse search in z, and a cap on its passes as a safety net: in double arithmetic the
// estimate passes every probability strictly between 0 and 1 before z = 9, while 300 000 passes of two
// steps reach z = 18, where the normal tail lies far below what a double resolves next to 0.5.
constexpr double kInverseStep = 0.00003;
constexpr int kMaxInversePasses = 300000;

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

// The walk of the inverse: Simpson's rule on a growing upper limit, two steps per pass. The end term of
// each estimate is taken one step beyond the last even point, as the life is read at (x - step).
class TInverseWalk
{
public:
    // Advances by one pass and returns the area estimate after it.
    double Pass()
    {
        if (++m_passes > kMaxInversePasses)
        {
            throw NumericError("The failure probability is too close to 0 or 1 to find its life.");
        }
        m_sum += 4 * Density(m_x);
        m_x += kInverseStep;
        const double evenTerm = 2 * Density(m_x);
        m_sum += evenTerm;
        m_x += kInverseStep;
        return kInverseStep / 3 * (m_sum - evenTerm + Density(m_x));
    }

    // The standard normal quantile reached: the upper limit of the last estimate.
    double Reached() const { return m_x - kInverseStep; }

private:
    double m_sum = Density(0);
    double m_x = kInverseStep;
    int m_passes = 0;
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

    TInverseWalk walk;
    if (p > 0.5)
    {
        double estimate = 0.5;
        do
        {
            estimate = 0.5 + walk.Pass();
        } while (estimate <= p);
        return FiniteLife(median.value * std::pow(10.0, sigma.value * walk.Reached()));
    }
    double estimate = 0.5;
    while (p < estimate)
    {
        estimate = 0.5 - walk.Pass();
    }
    return FiniteLife(median.value / std::pow(10.0, sigma.value * walk.Reached()));
}
