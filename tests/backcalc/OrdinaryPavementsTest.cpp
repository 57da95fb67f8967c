// The back-calculation as the engineer runs it, from the window's default moduli (15000, 5000, 1000 and
// 60 N/mm²), on a seeded table of ordinary pavements whose basins the forward model computes at known
// moduli, and on the basins a review brought: the moduli come back, and "converged" is said only of a fit.
#include "tests/fixtures/backcalc/OrdinaryPavements.h"
#include "PlainMethod.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace bctest;

namespace
{

constexpr int kWindowLoops = 10;

struct TTableRun
{
    TBackCalculationCls layers;
    TBCLoad_Deflexions measurement;
    int result = -1;
    std::string text;
};

void RunFromTheWindowsDefaults(TTableRun& run, const TOrdinaryPavement& row, bool withNoise)
{
    std::vector<TLayer> start = row.layers;
    const std::vector<double> moduli = WindowStartModuli(static_cast<int>(start.size()));
    for (std::size_t i = 0; i < start.size(); ++i)
        start[i].modulus = moduli[i];
    std::vector<double> readings = row.readings;
    if (withNoise)
        for (std::size_t j = 0; j < readings.size(); ++j)
            readings[j] += row.noise[j];
    FillLayers(run.layers, start);
    FillMeasurement(run.measurement, row.sensorX, readings);
    run.measurement.MaxLoops = kWindowLoops;
    TBCComputation computation(run.layers, run.measurement);
    run.result = computation.Run();
    run.text = computation.FailureText();
}

double WorstModulusError(const TTableRun& run, const TOrdinaryPavement& row)
{
    double worst = 0.0;
    for (std::size_t i = 0; i < row.layers.size(); ++i)
        worst = std::max(worst, std::fabs(run.layers.GetLayer(static_cast<int>(i)).ComputedModulus /
                                              row.layers[i].modulus -
                                          1.0));
    return worst;
}

// Pavements of the table whose basin the plain method's own updates, kept whenever they lower the misfit,
// lead to other moduli: a thin top layer on a stiffer base whose basin those moduli reproduce within 0.7
// and 5.3 µm, where no step lowers the misfit. They must end unsettled, never "converged".
const std::set<std::string> kNotSettledWithinTheWindowsLimit = {"3 layers, seeded 7", "3 layers, seeded 18"};

} // namespace

TEST(BackCalculationTable, RecoversEveryOrdinaryPavementFromTheWindowsDefaults)
{
    int rows = 0;
    for (const TOrdinaryPavement& row : OrdinaryPavements())
    {
        if (!row.truthKnown)
            continue;
        SCOPED_TRACE(row.name);
        ++rows;
        TTableRun run;
        RunFromTheWindowsDefaults(run, row, false);
        ASSERT_EQ(run.result, 0) << run.text;
        if (kNotSettledWithinTheWindowsLimit.count(row.name) != 0)
        {
            EXPECT_EQ(run.measurement.Criterion, static_cast<int>(TBCCriterion::Divergence));
            continue;
        }
        EXPECT_EQ(run.measurement.Criterion, static_cast<int>(TBCCriterion::Convergence));
        EXPECT_LE(run.measurement.LoopsDone, kWindowLoops);
        EXPECT_LE(WorstModulusError(run, row), 0.01);
    }
    EXPECT_GE(rows, 60);
}

// Read to ±1 µm, a basin is fitted within that noise when the run says it converged; the review's measured
// basin, which no moduli reproduce exactly, within a few µm (its best fit is about 4.3 µm on average).
TEST(BackCalculationTable, SaysConvergedOnlyOfAFit)
{
    for (const TOrdinaryPavement& row : OrdinaryPavements())
        for (const bool withNoise : {false, true})
        {
            SCOPED_TRACE(row.name + (withNoise ? ", read to 1 µm" : ", noise-free"));
            TTableRun run;
            RunFromTheWindowsDefaults(run, row, withNoise);
            ASSERT_EQ(run.result, 0) << run.text;
            const int criterion = run.measurement.Criterion;
            EXPECT_TRUE(criterion == static_cast<int>(TBCCriterion::Convergence) ||
                        criterion == static_cast<int>(TBCCriterion::Divergence))
                << "criterion " << criterion;
            if (criterion != static_cast<int>(TBCCriterion::Convergence))
                continue;
            const double fit = !row.truthKnown ? 5.0 : withNoise ? 1.0 : 1e-3;
            EXPECT_LE(run.measurement.AverageDifference, fit);
        }
}

// The thin surfacing over a granular base needs its first update shortened more than once: the plain
// method's whole update asks for a modulus below 1 N/mm² and its half raises the misfit. The run still
// recovers the pavement (first test).
TEST(BackCalculationTable, HoldsAPavementWhoseFirstUpdateMustBeHalvedTwice)
{
    const auto rows = OrdinaryPavements();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [](const TOrdinaryPavement& r)
                                  { return r.name == "4 layers, 30 mm over a granular base"; });
    ASSERT_NE(row, rows.end());
    std::vector<TLayer> start = row->layers;
    const std::vector<double> moduli = WindowStartModuli(4);
    for (std::size_t i = 0; i < start.size(); ++i)
        start[i].modulus = moduli[i];
    const std::vector<double> atStart = BasinMicrons(start, row->sensorX);
    const std::vector<double> update = PlainUpdate(start, row->sensorX, row->readings, moduli,
                                                   PlainPerturbation(moduli, atStart, row->readings));
    const auto moved = [&](double fraction)
    {
        std::vector<TLayer> layers = start;
        for (std::size_t i = 0; i < layers.size(); ++i)
            layers[i].modulus = moduli[i] * std::exp(fraction * update[i]);
        return layers;
    };
    const std::vector<TLayer> whole = moved(1.0);
    EXPECT_TRUE(
        std::any_of(whole.begin(), whole.end(), [](const TLayer& layer) { return layer.modulus < 1.0; }));
    const double misfit = SquaredMisfit(row->readings, atStart);
    EXPECT_GT(SquaredMisfit(row->readings, BasinMicrons(moved(0.5), row->sensorX)), misfit);
    EXPECT_LT(SquaredMisfit(row->readings, BasinMicrons(moved(0.25), row->sensorX)), misfit);
}

// Where neither the update nor the slopes at the moduli reached find a lower misfit, the run stops there,
// before its limit, as not settled: never "converged" with a basin it does not fit.
TEST(BackCalculationTable, EndsUnsettledWhereNoStepLowersTheMisfit)
{
    const auto rows = OrdinaryPavements();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [](const TOrdinaryPavement& r) { return r.name == "3 layers, seeded 7"; });
    ASSERT_NE(row, rows.end());
    TTableRun run;
    RunFromTheWindowsDefaults(run, *row, false);
    ASSERT_EQ(run.result, 0) << run.text;
    EXPECT_EQ(run.measurement.Criterion, static_cast<int>(TBCCriterion::Divergence));
    EXPECT_LE(run.measurement.LoopsDone, kWindowLoops);
    EXPECT_GT(run.measurement.AverageDifference, 1.0);
}
