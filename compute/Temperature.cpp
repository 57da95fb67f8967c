#include "compute/Temperature.h"

#include "compute/ArithmeticWatch.h"

#include <cmath>
#include <numbers>
#include <string>

namespace
{

constexpr int kDaysPerMonth = 30;
constexpr int kDaysPerYear = 365; // the wave's period; the months count 30 days each
// Angular frequency of the annual wave: one turn per 365 days of 86 400 s.
constexpr double kOmega = 1.9923849908611068e-7;
// Depth from which the damped wave holds; above it the temperature is interpolated from the surface.
constexpr double kWaveDepth = 0.62;
// Shallowest depth that the lagged residuals reach.
constexpr double kResidualDepth = 0.61;

// Damping of the wave with depth, per metre, for a soil of density 1900, heat capacity 880 and
// conductivity 2.56.
double Damping()
{
    static const double k = std::sqrt(kOmega * 1900 * 880 / 2.56);
    return k;
}

void RequireMonth(int month)
{
    if (month < 1 || month > 12)
    {
        throw NumericError("The month " + std::to_string(month) +
                           " does not exist; months run from 1 to 12.");
    }
}

void RequireDay(int day)
{
    if (day < 0 || day >= 12 * kDaysPerMonth)
    {
        throw NumericError("The day " + std::to_string(day) + " is outside the year of days 0 to 359.");
    }
}

// The wave at the surface on day d.
double SurfaceWave(double day, TAnnualAirWave wave)
{
    return wave.amplitude * std::sin(2 * std::numbers::pi * (day - 105) / kDaysPerYear) + wave.mean;
}

// Departure of the month's surface temperature from the wave at mid-month.
double MonthResidual(const TMonthlyClimate& climate, int month, TAnnualAirWave wave)
{
    return SurfaceTemperature(climate, month) - SurfaceWave(kDaysPerMonth * month - 15, wave);
}

// The month n months before month `month`, within the same table of twelve.
int MonthBefore(int month, int n)
{
    return (month - 1 - n + 12) % 12 + 1;
}

} // namespace

double TSeasonTemperatures::Season(int season) const
{
    switch (season)
    {
        case 1:
            return winter;
        case 2:
            return springAutumn;
        case 3:
            return summer;
        default:
            throw NumericError("The season " + std::to_string(season) +
                               " does not exist; seasons run from 1 to 3.");
    }
}

TAirTemperatureExtremes AirTemperatureExtremes(const TBoundedArray<double, 1, 12>& airTemperature)
{
    TAirTemperatureExtremes extremes{-1000, 1000};
    for (int month = 1; month <= 12; ++month)
    {
        if (airTemperature[month] > extremes.maximum)
        {
            extremes.maximum = airTemperature[month];
        }
        if (airTemperature[month] < extremes.minimum)
        {
            extremes.minimum = airTemperature[month];
        }
    }
    return extremes;
}

TAnnualAirWave AnnualAirWave(const TBoundedArray<double, 1, 12>& airTemperature)
{
    const TAirTemperatureExtremes extremes = AirTemperatureExtremes(airTemperature);
    return {(extremes.maximum - extremes.minimum) / 2, (extremes.maximum + extremes.minimum) / 2};
}

double SurfaceTemperature(const TMonthlyClimate& climate, int month)
{
    RequireMonth(month);
    return 1.02 * climate.airTemperature[month] + 0.19 * climate.radiation[month] - 2.1;
}

double MonthlyPavementTemperature(int month, const TMonthlyClimate& climate, TAnnualAirWave wave, double z)
{
    const double surface = SurfaceTemperature(climate, month);
    if (z == 0)
    {
        return surface;
    }
    const int day = kDaysPerMonth * month - 15;
    if (z < kWaveDepth)
    {
        return surface + z * (TemperatureAtDepth(day, climate, kWaveDepth, wave) - surface) / kWaveDepth;
    }
    return TemperatureAtDepth(day, climate, z, wave);
}

double TemperatureAtDepth(int day, const TMonthlyClimate& climate, double z, TAnnualAirWave wave)
{
    const double k = Damping();
    const double residual = TemperatureResidualAtDepth(day, climate, z, wave);
    return std::exp(-k * z) * residual +
           std::exp(-k * z) * wave.amplitude *
               std::sin(2 * std::numbers::pi * (day - 105) / kDaysPerYear - k * z) +
           wave.mean;
}

double TemperatureResidualAtDepth(int day, const TMonthlyClimate& climate, double z, TAnnualAirWave wave)
{
    RequireDay(day);
    const int current = day / kDaysPerMonth + 1;
    const int daysIn = day % kDaysPerMonth;
    const double resCurrent = MonthResidual(climate, current, wave);
    const double resPrevious = MonthResidual(climate, MonthBefore(current, 1), wave);
    const double resBefore = MonthResidual(climate, MonthBefore(current, 2), wave);

    // The values reached at 0.62 m, 1 m and 2 m: the deeper, the older the month that arrives.
    const double v1 = daysIn < 15 ? (resPrevious + resCurrent) / 2 : resCurrent;
    const double v2 = daysIn < 8 ? resPrevious : daysIn < 22 ? (resPrevious + resCurrent) / 2 : resCurrent;
    const double v3 = daysIn < 8    ? (resBefore + resPrevious) / 2
                      : daysIn < 22 ? resPrevious
                                    : (resPrevious + resCurrent) / 2;

    if (z < kResidualDepth)
    {
        return 0;
    }
    if (z <= 1)
    {
        return v2 + (z - 1) * (v1 - v2) / -0.38;
    }
    if (z <= 2)
    {
        return v3 + (z - 2) * (v2 - v3) / -1.0;
    }
    return v3;
}

TSeasonTemperatures ComputeSeasonTemperatures(const TMonthlyClimate& climate, double depthCm)
{
    if (!(depthCm >= 0) || !std::isfinite(depthCm))
    {
        throw NumericError(
            "The depth of a pavement temperature must be a number of centimetres from 0 down.");
    }
    const TArithmeticWatch watch;
    const TAnnualAirWave wave = AnnualAirWave(climate.airTemperature);
    const double z = depthCm / 100;
    TBoundedArray<double, 1, 12> t{};
    for (int month = 1; month <= 12; ++month)
    {
        t[month] = MonthlyPavementTemperature(month, climate, wave, z);
    }
    const std::string what = "The pavement temperature";
    const std::string hint = "check the monthly air temperatures and radiations of the climate.";
    return {watch.Checked((t[12] + t[1] + t[2]) / 3, what, hint),
            watch.Checked((t[3] + t[4] + t[5] + t[9] + t[10] + t[11]) / 6, what, hint),
            watch.Checked((t[6] + t[7] + t[8]) / 3, what, hint)};
}
