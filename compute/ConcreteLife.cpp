#include "compute/ConcreteLife.h"

#include "compute/ArithmeticWatch.h"

#include <cmath>
#include <limits>

namespace
{

const char* const kHint = "check the allowed trucks of the periods and the fatigue slopes.";

// The index of the first segment of `trucks` (all but the last) whose equivalent number does not exceed
// its traffic; the last segment when none. `allowed` gives each segment's own allowed number, `equivalent`
// receives the equivalent numbers of the segments computed.
template <std::size_t Segments>
std::size_t FailingSegment(const std::array<double, Segments>& allowed,
                           const std::array<double, Segments - 1>& trucks, double slope,
                           std::array<double, Segments>& equivalent)
{
    TCarryOver carry(slope);
    for (std::size_t j = 0; j < Segments; ++j)
    {
        equivalent[j] = carry.Equivalent(allowed[j]);
        if (j + 1 == Segments || equivalent[j] <= trucks[j])
            return j;
        carry.Pass(equivalent[j], trucks[j]);
    }
    return Segments - 1;
}

template <std::size_t N>
double SumBefore(const std::array<double, N>& values, std::size_t end)
{
    double sum = 0;
    for (std::size_t i = 0; i < end; ++i)
        sum += values[i];
    return sum;
}

} // namespace

TDecadeTraffic DecadeTraffic(double annualTrucks, double growthRatePercent)
{
    TDecadeTraffic d;
    if (!(growthRatePercent > 0))
    {
        d.trucks.fill(10 * annualTrucks);
        return d;
    }
    const TArithmeticWatch watch;
    const double i = growthRatePercent / 100;
    auto grown = [&](double years) { return std::exp(years * std::log(1 + i)); };
    d.trucks = {(grown(10) - 1) * annualTrucks / i, (grown(20) - grown(10)) * annualTrucks / i,
                (grown(30) - grown(20)) * annualTrucks / i};
    for (double& t : d.trucks)
        t = watch.Checked(t, "The traffic of the decades", "check the trucks per day and the growth rate.");
    return d;
}

double TCarryOver::Equivalent(double allowed) const
{
    // Nothing used up yet: the state's own number, as it stands.
    if (m_factor == 1)
        return allowed;
    const TArithmeticWatch watch;
    return watch.Checked(std::exp(m_slope - (m_slope - std::log(allowed)) * m_factor),
                         "The allowed trucks carried into the next period", kHint);
}

void TCarryOver::Pass(double equivalent, double trucks)
{
    // At or above e^slope the state allows what a zero stress allows: it uses up nothing of the life.
    if (!(std::log(equivalent) < m_slope))
        return;
    const TArithmeticWatch watch;
    m_factor =
        watch.Checked(m_factor * (m_slope - std::log(equivalent - trucks)) / (m_slope - std::log(equivalent)),
                      "The damage carried into the next period", kHint);
}

TConcreteLife LifeWithBoundBase(const TPeriodTrucks& slab, const TPeriodTrucks& base,
                                const TPeriodTrucks& crackedSlab, const TDecadeTraffic& decades,
                                double baseSlope, double slabSlope)
{
    const std::array<double, 3>& T = decades.trucks;
    std::array<double, 4> baseEquivalent{};
    const std::size_t crack = FailingSegment<4>(base, T, baseSlope, baseEquivalent);
    const double n = baseEquivalent[crack];
    TConcreteLife life;
    life.crackSegment = static_cast<int>(crack) + 1;
    std::array<double, 5> states{};
    switch (crack)
    {
        case 0:
            life.segmentTrucks = {n, T[0] - n, T[1], T[2]};
            break;
        case 1:
            life.segmentTrucks = {T[0], n, T[1] - n, T[2]};
            break;
        case 2:
            life.segmentTrucks = {T[0], T[1], n, T[2] - n};
            break;
        default:
            life.segmentTrucks = {T[0], T[1], T[2], n};
            break;
    }
    // Sound states up to the period of the crack, cracked states from it on.
    for (std::size_t j = 0; j < 5; ++j)
        states[j] = j <= crack ? slab[j] : crackedSlab[j - 1];
    const std::size_t fails = FailingSegment<5>(states, life.segmentTrucks, slabSlope, life.slabEquivalent);
    life.lifeTrucks = SumBefore(life.segmentTrucks, fails) + life.slabEquivalent[fails];
    return life;
}

TConcreteLife LifeWithInterlayer(const TPeriodTrucks& slab, const TDecadeTraffic& decades, double slabSlope)
{
    TConcreteLife life;
    std::array<double, 4> equivalent{};
    const std::size_t fails = FailingSegment<4>(slab, decades.trucks, slabSlope, equivalent);
    for (std::size_t k = 0; k < 3; ++k)
        life.segmentTrucks[k] = decades.trucks[k];
    for (std::size_t j = 0; j < 4; ++j)
        life.slabEquivalent[j] = equivalent[j];
    life.lifeTrucks = SumBefore(decades.trucks, fails) + equivalent[fails];
    return life;
}

double LifeInYears(double trucks, double annualTrucks, double growthRatePercent)
{
    if (!(annualTrucks > 0) || !std::isfinite(annualTrucks))
    {
        throw NumericError(
            "The trucks per day and the working days must be above 0 to give a life in years.");
    }
    const double r = growthRatePercent;
    if (r == 0)
        return trucks / annualTrucks;
    if (!(r > -100))
    {
        throw NumericError("A traffic growth rate of -100 % or less gives no life in years.");
    }
    const double argument = r / 100 * trucks / annualTrucks + 1;
    if (argument <= 0)
    {
        // The shrinking traffic never adds up to the trucks.
        return std::numeric_limits<double>::infinity();
    }
    const TArithmeticWatch watch;
    return watch.Checked(std::log(argument) / std::log(1 + r / 100), "The life in years",
                         "check the growth rate of the traffic.");
}
