// Seasonal pavement temperatures from a site's monthly climate.
#include "compute/Temperature.h"

#include "compute/NumericError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{

// Monthly normals of a temperate site (mean air temperature, degrees C; radiation as a climate table
// stores it), January first.
TMonthlyClimate TemperateSite()
{
    const double ta[12] = {3.6, 4.1, 6.9, 10.0, 13.7, 16.6, 18.6, 18.3, 15.0, 11.1, 6.9, 4.2};
    const double rad[12] = {7, 13, 25, 40, 52, 54, 54, 45, 31, 18, 8, 5};
    TMonthlyClimate c;
    for (int m = 1; m <= 12; ++m)
    {
        c.airTemperature[m] = ta[m - 1];
        c.radiation[m] = rad[m - 1];
    }
    return c;
}

// Air at 10 degrees C all year (no annual wave) and a radiation of 10 x month: each month's surface
// temperature departs from the wave by Res_m = 1.02 x 10 + 0.19 x 10 m - 2.1 - 10 = 1.9 m - 1.9.
TMonthlyClimate FlatAirSite()
{
    TMonthlyClimate c;
    for (int m = 1; m <= 12; ++m)
    {
        c.airTemperature[m] = 10;
        c.radiation[m] = 10 * m;
    }
    return c;
}

double FlatResidual(int month)
{
    return 1.9 * month - 1.9;
}

// Damping of the annual wave per metre: sqrt(1.9923849908611068e-7 x 1900 x 880 / 2.56), by mpmath.
constexpr double kDamping = 0.36073209548862718;

} // namespace

// Expected: the model's formulas evaluated independently with mpmath at 30 digits.
TEST(SeasonTemperatures, FollowTheDampedWaveAndItsLaggedResiduals)
{
    struct Case
    {
        double depthCm;
        double winter, springAutumn, summer;
    };
    const Case cases[] = {
        {0, 3.5293333333333333, 14.222, 25.78},
        {4, 3.6363013625539863, 14.181408376989568, 25.579711779558625},
        {31, 4.3583355597933941, 13.907414921669154, 24.227766291579344},
        {62, 5.1873377862534549, 13.592829843338309, 22.675532583158688},
        {100, 6.0038385033990227, 13.36099314669635, 20.936880529360287},
        {150, 7.102098435395038, 13.019157059760894, 18.964145323795229},
        {250, 8.9269661735776171, 12.450185736698181, 15.89237087663079},
    };
    const TMonthlyClimate site = TemperateSite();
    for (const Case& c : cases)
    {
        SCOPED_TRACE("depth " + std::to_string(c.depthCm) + " cm");
        const TSeasonTemperatures t = ComputeSeasonTemperatures(site, c.depthCm);
        EXPECT_NEAR(t.winter, c.winter, 1e-12);
        EXPECT_NEAR(t.springAutumn, c.springAutumn, 1e-12);
        EXPECT_NEAR(t.summer, c.summer, 1e-12);
        EXPECT_EQ(t.Season(1), t.winter);
        EXPECT_EQ(t.Season(2), t.springAutumn);
        EXPECT_EQ(t.Season(3), t.summer);
    }
}

TEST(SeasonTemperatures, AtTheSurfaceArePlainAveragesOfSurfaceTemperatures)
{
    const TMonthlyClimate site = TemperateSite();
    const auto ts = [&](int m) { return 1.02 * site.airTemperature[m] + 0.19 * site.radiation[m] - 2.1; };
    const TSeasonTemperatures t = ComputeSeasonTemperatures(site, 0);
    EXPECT_DOUBLE_EQ(t.winter, (ts(12) + ts(1) + ts(2)) / 3);
    EXPECT_DOUBLE_EQ(t.springAutumn, (ts(3) + ts(4) + ts(5) + ts(9) + ts(10) + ts(11)) / 6);
    EXPECT_DOUBLE_EQ(t.summer, (ts(6) + ts(7) + ts(8)) / 3);
}

TEST(SeasonTemperatures, HalfwayToTheWaveDepthLieHalfwayBetweenSurfaceAndWave)
{
    const TMonthlyClimate site = TemperateSite();
    const TAnnualAirWave wave = AnnualAirWave(site.airTemperature);
    for (int month = 1; month <= 12; ++month)
    {
        SCOPED_TRACE("month " + std::to_string(month));
        const double surface = SurfaceTemperature(site, month);
        const double deep = MonthlyPavementTemperature(month, site, wave, 0.62);
        EXPECT_NEAR(MonthlyPavementTemperature(month, site, wave, 0.31), (surface + deep) / 2, 1e-12);
        EXPECT_EQ(deep, TemperatureAtDepth(30 * month - 15, site, 0.62, wave));
    }
}

TEST(SeasonTemperatures, WithoutAnnualWaveOnlyTheDampedResidualsRemainBelowTheWaveDepth)
{
    const TMonthlyClimate site = FlatAirSite();
    const TAnnualAirWave wave = AnnualAirWave(site.airTemperature);
    EXPECT_EQ(wave.amplitude, 0);
    EXPECT_EQ(wave.mean, 10);
    for (double z : {0.62, 1.0, 1.5, 2.0, 3.0})
        for (int month : {1, 6, 12})
        {
            SCOPED_TRACE("month " + std::to_string(month) + " at " + std::to_string(z) + " m");
            const int day = 30 * month - 15;
            EXPECT_NEAR(MonthlyPavementTemperature(month, site, wave, z),
                        std::exp(-kDamping * z) * TemperatureResidualAtDepth(day, site, z, wave) + 10, 1e-12);
        }
}

// The residual reaching 0.62 m, 1 m and 2 m on a day depends on where the day lies in its month: the
// windows h < 15 (0.62 m) and h < 8, 8 <= h < 22, h >= 22 (1 m and 2 m). Expected from FlatResidual.
TEST(SeasonTemperatures, ResidualsLagByTheDayWithinTheMonth)
{
    const TMonthlyClimate site = FlatAirSite();
    const TAnnualAirWave wave = AnnualAirWave(site.airTemperature);
    const double r4 = FlatResidual(4), r5 = FlatResidual(5), r6 = FlatResidual(6);
    struct Case
    {
        int day; // in June (month 6: days 150..179)
        double at062, at1, at2;
    };
    const Case cases[] = {
        {150, (r5 + r6) / 2, r5, (r4 + r5) / 2},
        {157, (r5 + r6) / 2, r5, (r4 + r5) / 2},
        {158, (r5 + r6) / 2, (r5 + r6) / 2, r5},
        {164, (r5 + r6) / 2, (r5 + r6) / 2, r5},
        {165, r6, (r5 + r6) / 2, r5},
        {171, r6, (r5 + r6) / 2, r5},
        {172, r6, r6, (r5 + r6) / 2},
        {179, r6, r6, (r5 + r6) / 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("day " + std::to_string(c.day));
        EXPECT_NEAR(TemperatureResidualAtDepth(c.day, site, 0.62, wave), c.at062, 1e-12);
        EXPECT_NEAR(TemperatureResidualAtDepth(c.day, site, 1.0, wave), c.at1, 1e-12);
        EXPECT_NEAR(TemperatureResidualAtDepth(c.day, site, 2.0, wave), c.at2, 1e-12);
        EXPECT_NEAR(TemperatureResidualAtDepth(c.day, site, 3.0, wave), c.at2, 1e-12);
        EXPECT_NEAR(TemperatureResidualAtDepth(c.day, site, 1.5, wave), (c.at1 + c.at2) / 2, 1e-12);
        EXPECT_EQ(TemperatureResidualAtDepth(c.day, site, 0.6, wave), 0);
    }
}

// January's previous month is December and the one before November, of the same table.
TEST(SeasonTemperatures, JanuaryLooksBackToDecemberOfTheSameYear)
{
    const TMonthlyClimate site = FlatAirSite();
    const TAnnualAirWave wave = AnnualAirWave(site.airTemperature);
    const double r11 = FlatResidual(11), r12 = FlatResidual(12), r1 = FlatResidual(1), r2 = FlatResidual(2);
    EXPECT_NEAR(TemperatureResidualAtDepth(15, site, 1.0, wave), (r12 + r1) / 2, 1e-12);
    EXPECT_NEAR(TemperatureResidualAtDepth(15, site, 2.0, wave), r12, 1e-12);
    EXPECT_NEAR(TemperatureResidualAtDepth(0, site, 2.0, wave), (r11 + r12) / 2, 1e-12);
    EXPECT_NEAR(TemperatureResidualAtDepth(30, site, 2.0, wave), (r12 + r1) / 2, 1e-12);
    EXPECT_NEAR(TemperatureResidualAtDepth(45, site, 2.0, wave), r1, 1e-12);
    EXPECT_NEAR(TemperatureResidualAtDepth(359, site, 1.0, wave), FlatResidual(12), 1e-12);
    EXPECT_NEAR(TemperatureResidualAtDepth(45, site, 0.62, wave), r2, 1e-12);
}

TEST(SeasonTemperatures, ExtremesAreSearchedFromTheirStartValues)
{
    TBoundedArray<double, 1, 12> ta{};
    for (int m = 1; m <= 12; ++m)
    {
        ta[m] = 5 - m;
    }
    const TAirTemperatureExtremes e = AirTemperatureExtremes(ta);
    EXPECT_EQ(e.maximum, 4);
    EXPECT_EQ(e.minimum, -7);
    const TAnnualAirWave wave = AnnualAirWave(ta);
    EXPECT_EQ(wave.amplitude, 5.5);
    EXPECT_EQ(wave.mean, -1.5);
}

TEST(SeasonTemperatures, RefuseWhatHasNoTemperature)
{
    const TMonthlyClimate site = TemperateSite();
    EXPECT_THROW(ComputeSeasonTemperatures(site, -1), NumericError);
    EXPECT_THROW(ComputeSeasonTemperatures(site, std::numeric_limits<double>::quiet_NaN()), NumericError);
    TMonthlyClimate broken = site;
    broken.radiation[7] = std::numeric_limits<double>::infinity();
    EXPECT_THROW(ComputeSeasonTemperatures(broken, 10), NumericError);
    const TAnnualAirWave wave = AnnualAirWave(site.airTemperature);
    EXPECT_THROW(TemperatureResidualAtDepth(360, site, 1.0, wave), NumericError);
    EXPECT_THROW(TemperatureResidualAtDepth(-1, site, 1.0, wave), NumericError);
    EXPECT_THROW(MonthlyPavementTemperature(13, site, wave, 1.0), NumericError);
    EXPECT_THROW(MonthlyPavementTemperature(0, site, wave, 0.0), NumericError);
}
