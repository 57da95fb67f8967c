#include "backcalc/BCMath.h"

#include <array>
#include <cmath>
#include <numbers>

namespace
{

constexpr double kSeriesEnd = 1e-6;
constexpr double kTwoOverPi = 0.6366197723675814;
constexpr double kAsymptoticStart = 7.0;

// 1 / k² and 1 / (k (k + 1)) for the power series, which end before k = 30 up to x = 7.
constexpr int kTabulated = 30;
constexpr auto kInverseSquares = []
{
    std::array<double, kTabulated> table{};
    for (int k = 1; k < kTabulated; ++k)
        table[static_cast<std::size_t>(k)] = 1.0 / (static_cast<double>(k) * k);
    return table;
}();
constexpr auto kInverseProducts = []
{
    std::array<double, kTabulated> table{};
    for (int k = 1; k < kTabulated; ++k)
        table[static_cast<std::size_t>(k)] = 1.0 / (static_cast<double>(k) * (k + 1));
    return table;
}();

} // namespace

double BesselJ0(double x)
{
    if (x == 0.0)
        return 1.0;
    if (x <= kAsymptoticStart)
    {
        const double halfSquared = (x / 2.0) * (x / 2.0);
        double term = 1.0;
        double sum = term;
        for (int k = 1; std::fabs(term) >= kSeriesEnd; ++k)
        {
            term = -term * halfSquared * kInverseSquares.at(static_cast<std::size_t>(k));
            sum += term;
        }
        return sum;
    }
    const double y = 8.0 * x;
    double p = 1.0;
    double q = 1.0 / y;
    double term = 1.0 / y;
    double k = 1.0;
    double odd = 1.0;
    do
    {
        k += 1.0;
        odd += 2.0;
        term = -term / y / k * odd * odd;
        p += term;
        k += 1.0;
        odd += 2.0;
        term = term / y / k * odd * odd;
        q += term;
    } while (std::fabs(term) >= kSeriesEnd);
    const double phase = x - std::numbers::pi / 4.0;
    return std::sqrt(kTwoOverPi / x) * (p * std::cos(phase) + q * std::sin(phase));
}

double BesselJ1(double x)
{
    if (x == 0.0)
        return 0.0;
    if (x <= kAsymptoticStart)
    {
        const double halfSquared = (x / 2.0) * (x / 2.0);
        double term = x / 2.0;
        double sum = term;
        for (int k = 1; std::fabs(term) >= kSeriesEnd; ++k)
        {
            term = -term * halfSquared * kInverseProducts.at(static_cast<std::size_t>(k));
            sum += term;
        }
        return sum;
    }
    return std::sqrt(kTwoOverPi / x) * std::sin(x - std::numbers::pi / 4.0);
}

double Det3(double a11, double a12, double a13, double a21, double a22, double a23, double a31, double a32,
            double a33)
{
    return a11 * (a22 * a33 - a23 * a32) - a12 * (a21 * a33 - a23 * a31) + a13 * (a21 * a32 - a22 * a31);
}
