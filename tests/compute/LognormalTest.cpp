// The failure probability of a lognormal life and its inverse.
#include "compute/Lognormal.h"

#include "compute/NumericError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <type_traits>

namespace
{

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The standard normal distribution function, in closed form.
double Phi(double z)
{
    return std::erfc(-z / std::sqrt(2.0)) / 2;
}

// The inverse as the design method defines it, pass by pass: Simpson's rule on an upper limit that grows
// by 0.00003 twice per pass, its end term one step beyond, until the estimate passes the probability;
// the life is read one step back.
double WalkedLife(double p, double median, double sigma)
{
    const auto f = [](double x) { return std::exp(-x * x / 2) / std::sqrt(2 * std::numbers::pi); };
    const double d = 0.00003;
    double sum = f(0);
    double x = d;
    const auto pass = [&]
    {
        sum += 4 * f(x);
        x += d;
        const double even = 2 * f(x);
        sum += even;
        x += d;
        return d / 3 * (sum - even + f(x));
    };
    double estimate = 0.5;
    if (p > 0.5)
    {
        do
            estimate = 0.5 + pass();
        while (estimate <= p);
        return median * std::pow(10.0, sigma * (x - d));
    }
    while (p < estimate)
        estimate = 0.5 - pass();
    return median / std::pow(10.0, sigma * (x - d));
}

} // namespace

// Arguments in another order, or plain numbers, do not compile.
static_assert(std::is_invocable_v<decltype(&LognormalProbability), TLife, TMedianLife, TLogSigma>);
static_assert(!std::is_invocable_v<decltype(&LognormalProbability), TLogSigma, TMedianLife, TLife>);
static_assert(!std::is_invocable_v<decltype(&LognormalProbability), TMedianLife, TLife, TLogSigma>);
static_assert(!std::is_invocable_v<decltype(&LognormalProbability), double, double, double>);
static_assert(std::is_invocable_v<decltype(&LognormalInverse), TProbability, TMedianLife, TLogSigma>);
static_assert(!std::is_invocable_v<decltype(&LognormalInverse), TLogSigma, TMedianLife, TProbability>);
static_assert(!std::is_invocable_v<decltype(&LognormalInverse), double, double, double>);
static_assert(!std::is_convertible_v<double, TLife> && !std::is_convertible_v<double, TProbability>);

TEST(LognormalProbability, IsOneHalfAtTheMedian)
{
    for (double median : {1.0, 2.5e6, 7.3e11})
        for (double sigma : {0.3, 1.0})
        {
            EXPECT_EQ(LognormalProbability(TLife{median}, TMedianLife{median}, TLogSigma{sigma}), 0.5);
        }
}

// log10(value / median) / sigma = z gives the normal distribution at z. Expected: the closed form
// erfc(-z / sqrt 2) / 2; Simpson's rule on 100 intervals is within 1e-9 of it for |z| <= 3.
TEST(LognormalProbability, FollowsTheNormalDistributionOfLog10Life)
{
    struct Case
    {
        double value, median, sigma;
        double z;
    };
    const Case cases[] = {
        {1e7, 1e6, 1.0, 1.0},  // Phi(1) = 0.841345
        {1e5, 1e6, 1.0, -1.0}, // Phi(-1) = 0.158655
        {1e8, 1e6, 1.0, 2.0},  // Phi(2) = 0.977250
        {2e6, 2e4, 0.5, 4.0},  // two decades over a spread of one half
        {1e3, 1e6, 1.5, -2.0}, // three decades below, spread 1.5
        {3e6, 1e6, 0.3, std::log10(3.0) / 0.3},
        {1e9, 1e6, 1.0, 3.0}, // Phi(3) = 0.998650
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("z = " + std::to_string(c.z));
        EXPECT_NEAR(LognormalProbability(TLife{c.value}, TMedianLife{c.median}, TLogSigma{c.sigma}), Phi(c.z),
                    1e-9);
    }
}

// Far from the median the rule's intervals grow wide; the probability must still rise with the life
// and reach exactly 0 and 1 (the tail beyond z = 20 is far below what a double holds next to 1).
TEST(LognormalProbability, RisesWithTheLifeAndStaysWithinZeroAndOne)
{
    const TMedianLife median{1e6};
    const TLogSigma sigma{0.25};
    double previous = 0;
    for (int decades = -290; decades <= 290; ++decades)
    {
        SCOPED_TRACE("life 1e6 x 10^" + std::to_string(decades));
        const double p = LognormalProbability(TLife{1e6 * std::pow(10.0, decades)}, median, sigma);
        EXPECT_GE(p, previous);
        EXPECT_LE(p, 1.0);
        previous = p;
    }
    EXPECT_EQ(LognormalProbability(TLife{1e6 * 1e200}, median, sigma), 1.0);
    EXPECT_EQ(LognormalProbability(TLife{1e6 * 1e-200}, median, sigma), 0.0);
}

TEST(LognormalInverse, GivesTheMedianAtOneHalf)
{
    for (double median : {1.0, 2.5e6, 7.3e11})
    {
        EXPECT_EQ(LognormalInverse(TProbability{0.5}, TMedianLife{median}, TLogSigma{0.4}), median);
    }
}

// The inverse finds the walk's answer without walking (up to 87 000 passes for the probabilities the
// designs ask); the two agree to the rounding that the walk accumulates in its upper limit.
TEST(LognormalInverse, GivesTheLifeOfTheWalk)
{
    for (const double sigma : {0.3, 1.0})
        for (const double p : {1e-6, 0.001, 0.005, 0.02, 0.05, 0.1, 0.3, 0.4999, 0.50001, 0.6, 0.8413, 0.95,
                               0.99, 0.995, 0.999, 0.9999999})
        {
            SCOPED_TRACE("p = " + std::to_string(p) + ", sigma = " + std::to_string(sigma));
            const double life = LognormalInverse(TProbability{p}, TMedianLife{1e6}, TLogSigma{sigma});
            EXPECT_NEAR(life / WalkedLife(p, 1e6, sigma), 1.0, 1e-9);
        }
}

// The walk reads z in steps of 2 x 0.00003, so a life comes back within a relative
// sigma x ln 10 x 0.00006 (one step of the walk, as a factor 10^(sigma z)).
TEST(LognormalInverse, GivesBackTheLifeOfAProbability)
{
    struct Case
    {
        double value, median, sigma;
    };
    const Case cases[] = {
        {1e7, 1e6, 1.0},         {1e5, 1e6, 1.0}, {3.7e6, 1e6, 0.3}, {2.2e5, 1e6, 0.3},
        {1e6 * 1.001, 1e6, 0.5}, {4e2, 1e6, 1.2}, {5e8, 3e6, 0.6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("life " + std::to_string(c.value) + ", sigma " + std::to_string(c.sigma));
        const TMedianLife median{c.median};
        const TLogSigma sigma{c.sigma};
        const double p = LognormalProbability(TLife{c.value}, median, sigma);
        const double life = LognormalInverse(TProbability{p}, median, sigma);
        EXPECT_NEAR(life / c.value, 1.0, c.sigma * std::log(10.0) * 0.00006);
    }
}

// Against the closed form: the life at probability Phi(z) is median x 10^(sigma z).
TEST(LognormalInverse, ReadsTheNormalQuantile)
{
    struct Case
    {
        double z, sigma;
    };
    const Case cases[] = {{1.0, 1.0}, {-1.0, 1.0}, {3.09, 0.5}, {-2.0, 0.3}, {5.2, 0.4}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("z = " + std::to_string(c.z));
        const double life = LognormalInverse(TProbability{Phi(c.z)}, TMedianLife{1e6}, TLogSigma{c.sigma});
        EXPECT_NEAR(std::log10(life / 1e6) / c.sigma, c.z, 0.0001);
    }
}

// A probability at or beyond 0 or 1 has no life: the search would never end. It is refused at once, as
// are a median or a spread that is not a positive number.
TEST(LognormalInverse, RefusesArgumentsWithoutALife)
{
    struct Case
    {
        const char* what;
        double probability, median, sigma;
    };
    const Case cases[] = {
        {"probability 0", 0.0, 1e6, 0.5},
        {"probability 1", 1.0, 1e6, 0.5},
        {"negative probability", -0.2, 1e6, 0.5},
        {"probability above 1", 1.5, 1e6, 0.5},
        {"probability not a number", kNaN, 1e6, 0.5},
        {"median 0", 0.3, 0.0, 0.5},
        {"negative median", 0.3, -1e6, 0.5},
        {"infinite median", 0.3, kInfinity, 0.5},
        {"sigma 0", 0.3, 1e6, 0.0},
        {"negative sigma", 0.7, 1e6, -0.5},
        {"sigma not a number", 0.7, 1e6, kNaN},
        {"sigma 0 at one half", 0.5, 1e6, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(LognormalInverse(TProbability{c.probability}, TMedianLife{c.median}, TLogSigma{c.sigma}),
                     NumericError);
    }
}

TEST(LognormalProbability, RefusesLivesAndSpreadsOutsideTheLaw)
{
    struct Case
    {
        const char* what;
        double value, median, sigma;
    };
    const Case cases[] = {
        {"life 0", 0.0, 1e6, 0.5},
        {"negative life", -1e6, 1e6, 0.5},
        {"median 0", 1e6, 0.0, 0.5},
        {"sigma 0", 2e6, 1e6, 0.0},
        {"sigma 0 at the median", 1e6, 1e6, 0.0},
        {"negative sigma", 2e6, 1e6, -0.5},
        {"life not a number", kNaN, 1e6, 0.5},
        {"infinite life", kInfinity, 1e6, 0.5},
        // The ratio overflows to infinity, so log10(value / median) has no value.
        {"ratio beyond a double", 1e300, 1e-300, 0.5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(LognormalProbability(TLife{c.value}, TMedianLife{c.median}, TLogSigma{c.sigma}),
                     NumericError);
    }
}

TEST(LognormalInverse, RefusesALifeBeyondADouble)
{
    EXPECT_THROW(LognormalInverse(TProbability{0.9}, TMedianLife{1e306}, TLogSigma{5}), NumericError);
}
