#pragma once
// Pavement temperatures of the three climatic seasons at a depth, from the twelve monthly mean air
// temperatures and radiations of a site. The design computation evaluates the asphalt moduli at these
// temperatures. The model: an annual temperature wave damped with depth in a homogeneous half-space,
// plus each month's departure from that wave at the surface, carried down with a lag.
//
// Months are numbered 1 (January) to 12; every month counts 30 days and day d (0..359) lies in month
// d / 30 + 1. Depths are in metres except for ComputeSeasonTemperatures, which takes centimetres.
#include "compute/VariableGlobaleSouple.h"

// The twelve monthly values of a site's climate, month 1 = January.
struct TMonthlyClimate
{
    TBoundedArray<double, 1, 12> airTemperature{}; // mean air temperature of the month, degrees C
    TBoundedArray<double, 1, 12> radiation{};      // radiation of the month, as the climate stores it
};

// The annual wave of the air temperature: half the spread and the middle of the monthly means.
struct TAnnualAirWave
{
    double amplitude = 0;
    double mean = 0;
};

struct TAirTemperatureExtremes
{
    double maximum = 0;
    double minimum = 0;
};

// Temperatures of the seasons, degrees C: winter (December to February), spring and autumn (March to May,
// September to November), summer (June to August).
struct TSeasonTemperatures
{
    double winter = 0;
    double springAutumn = 0;
    double summer = 0;

    // Season 1 winter, 2 spring-autumn, 3 summer.
    double Season(int season) const;
};

// The pavement temperatures of the three seasons at depthCm (>= 0) below the surface. Throws NumericError
// for a negative or non-finite depth, or when the climate's values give no finite temperature.
TSeasonTemperatures ComputeSeasonTemperatures(const TMonthlyClimate& climate, double depthCm);

// The largest and smallest monthly mean air temperature.
TAirTemperatureExtremes AirTemperatureExtremes(const TBoundedArray<double, 1, 12>& airTemperature);

// The annual wave through the extremes of the monthly means.
TAnnualAirWave AnnualAirWave(const TBoundedArray<double, 1, 12>& airTemperature);

// The surface temperature of a month: 1.02 Ta + 0.19 Rad - 2.1.
double SurfaceTemperature(const TMonthlyClimate& climate, int month);

// The temperature of month 1..12 at depth z >= 0 (metres), taken on the middle day of the month: the
// surface temperature at 0, the temperature of TemperatureAtDepth from 0.62 m down, linear in between.
double MonthlyPavementTemperature(int month, const TMonthlyClimate& climate, TAnnualAirWave wave, double z);

// The temperature on day 0..359 at depth z (metres; the model holds from 0.61 m down): the damped wave
// plus the damped residual of TemperatureResidualAtDepth.
double TemperatureAtDepth(int day, const TMonthlyClimate& climate, double z, TAnnualAirWave wave);

// The lagged departure of the surface temperatures from the annual wave that reaches depth z (metres) on
// day 0..359: the current month's at 0.62 m, one month older at 2 m and below, 0 above 0.61 m.
double TemperatureResidualAtDepth(int day, const TMonthlyClimate& climate, double z, TAnnualAirWave wave);
