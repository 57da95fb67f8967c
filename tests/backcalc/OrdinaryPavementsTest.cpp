// The back-calculation as the engineer runs it, from the window's default moduli (15000, 5000, 1000 and
// 60 N/mm²), on a seeded table of ordinary pavements whose basins the forward model computes at known
// moduli, and on the basins a review brought: the moduli come back, and "converged" is said only of a fit.
#include "tests/fixtures/backcalc/OrdinaryPavements.h"
#include "PlainMethod.h"
#include "backcalc/BackCalculationCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace bctest;

namespace
{

constexpr int kWindowLoops = 10;

// One run of a row from the window's default moduli, with what the tests read of it.
struct TTableRun
{
    std::string name;
    bool truthKnown = true;
    bool withNoise = false;
    int result = -1;
    std::string text;
    int criterion = 0;
    int loops = 0;
    double average = 0.0;
    TBCUnsettled unsettled = TBCUnsettled::None;
    std::vector<double> moduli;
    double worstModulusError = 0.0; // relative, against the row's moduli
};

TTableRun RunFromTheWindowsDefaults(const TOrdinaryPavement& row, bool withNoise, int maxLoops = kWindowLoops)
{
    std::vector<TLayer> start = row.layers;
    const std::vector<double> moduli = WindowStartModuli(static_cast<int>(start.size()));
    for (std::size_t i = 0; i < start.size(); ++i)
        start[i].modulus = moduli[i];
    std::vector<double> readings = row.readings;
    if (withNoise)
        for (std::size_t j = 0; j < readings.size(); ++j)
            readings[j] += row.noise[j];
    TBackCalculationCls layers;
    TBCLoad_Deflexions measurement;
    FillLayers(layers, start);
    FillMeasurement(measurement, row.sensorX, readings, row.radius, row.pressure);
    measurement.MaxLoops = maxLoops;
    TBCComputation computation(layers, measurement);
    TTableRun run;
    run.name = row.name + (withNoise ? ", read to 1 µm" : ", noise-free");
    run.truthKnown = row.truthKnown;
    run.withNoise = withNoise;
    run.result = computation.Run();
    run.text = computation.FailureText();
    run.criterion = measurement.Criterion;
    run.loops = measurement.LoopsDone;
    run.average = measurement.AverageDifference;
    run.unsettled = computation.Unsettled();
    for (std::size_t i = 0; i < row.layers.size() && run.result == 0; ++i)
    {
        run.moduli.push_back(layers.GetLayer(static_cast<int>(i)).ComputedModulus);
        run.worstModulusError =
            std::max(run.worstModulusError, std::fabs(run.moduli[i] / row.layers[i].modulus - 1.0));
    }
    return run;
}

// Every row, noise-free or read to ±1 µm, run once for all the rules below (the table is the slowest part
// of the suite under the sanitizers).
const std::vector<TTableRun>& TableRuns(bool withNoise)
{
    const auto runAll = [](bool noise)
    {
        std::vector<TTableRun> all;
        for (const TOrdinaryPavement& row : OrdinaryPavements())
            all.push_back(RunFromTheWindowsDefaults(row, noise));
        return all;
    };
    static const std::vector<TTableRun> noiseFree = runAll(false);
    if (!withNoise)
        return noiseFree;
    static const std::vector<TTableRun> noisy = runAll(true);
    return noisy;
}

bool Is(int criterion, TBCCriterion expected)
{
    return criterion == static_cast<int>(expected);
}

} // namespace

// A noise-free basin of known moduli is either recovered (converged, fitted within the readings'
// resolution, every modulus within 1 %) or ends unsettled, which the window warns of: never "converged"
// on other moduli, never more passes than the limit. The review's basins are among the rows: a thin top
// layer on which the plain method settles at a local minimum 4.8 µm (nine sensors) or 1.1 µm (seven) off;
// and thin surfacings of a second seed read every 300 mm, on which it settles at a local minimum within half
// a reading of the readings, or the limit stops it within a reading while its moduli still move.
TEST(BackCalculationTable, RecoversANoiseFreeBasinOrSaysItIsUnsettled)
{
    int rows = 0;
    for (const TTableRun& run : TableRuns(false))
    {
        if (!run.truthKnown)
            continue;
        SCOPED_TRACE(run.name);
        ++rows;
        ASSERT_EQ(run.result, 0) << run.text;
        EXPECT_GE(run.loops, 1);
        EXPECT_LE(run.loops, kWindowLoops);
        if (Settled(static_cast<TBCCriterion>(run.criterion), run.average))
        {
            EXPECT_TRUE(Is(run.criterion, TBCCriterion::Convergence)) << "criterion " << run.criterion;
            EXPECT_LE(run.average, TBCComputation::kReadingResolution);
            EXPECT_LE(run.worstModulusError, 0.01);
        }
        else
            EXPECT_TRUE(Is(run.criterion, TBCCriterion::Divergence) ||
                        Is(run.criterion, TBCCriterion::TwoEqualModuli))
                << "criterion " << run.criterion;
    }
    EXPECT_GE(rows, 70);
}

// "Converged" is said only of a fit: a noise-free basin within the readings' resolution, one read to
// ±1 µm within that noise, and the review's measured basin, which no moduli reproduce exactly, within a few
// µm (its best fit is about 4.3 µm on average); never of moduli stiffer than any pavement material, which are
// kept with their warning. And a fit within the readings' resolution that no step could lower is settled:
// only a run the limit stopped while its passes still moved it ends unsettled there.
TEST(BackCalculationTable, SaysConvergedOfAFitAndOnlyOfAFit)
{
    int stiff = 0;
    for (const bool withNoise : {false, true})
        for (const TTableRun& run : TableRuns(withNoise))
        {
            SCOPED_TRACE(run.name);
            ASSERT_EQ(run.result, 0) << run.text;
            EXPECT_LE(run.loops, kWindowLoops);
            EXPECT_FALSE(Is(run.criterion, TBCCriterion::UnsuitableModuli));
            if (Is(run.criterion, TBCCriterion::Convergence))
            {
                const double fit = !run.truthKnown ? 5.0
                                   : run.withNoise ? 1.0
                                                   : TBCComputation::kReadingResolution;
                EXPECT_LE(run.average, fit);
            }
            if (run.average <= TBCComputation::kReadingResolution &&
                Is(run.criterion, TBCCriterion::Divergence))
            {
                EXPECT_TRUE(run.unsettled == TBCUnsettled::IterationLimit ||
                            run.unsettled == TBCUnsettled::StifferThanAnyMaterial)
                    << "a fit within " << run.average << " µm ended unsettled";
            }
            const bool stiffer =
                std::any_of(run.moduli.begin(), run.moduli.end(),
                            [](double modulus) { return modulus > TBCComputation::kStiffestMaterial; });
            if (stiffer)
            {
                ++stiff;
                EXPECT_TRUE(Is(run.criterion, TBCCriterion::Divergence)) << "criterion " << run.criterion;
            }
            EXPECT_EQ(run.unsettled == TBCUnsettled::StifferThanAnyMaterial, stiffer);
        }
    // The thin surfacing of the second seed, read to ±1 µm, settles at 83,000 N/mm² for 34 mm of asphalt.
    EXPECT_GE(stiff, 1);
}

// "Converged" is what more passes would not change: a run that ends in criterion 1 within the window's
// limit of 10 passes gives the same moduli, within 0.1 %, when it may make 100.
TEST(BackCalculationTable, ConvergedIsWhatMorePassesWouldNotChange)
{
    const auto& rows = OrdinaryPavements();
    for (const bool withNoise : {false, true})
        for (std::size_t r = 0; r < rows.size(); ++r)
        {
            const TTableRun& run = TableRuns(withNoise)[r];
            if (!Is(run.criterion, TBCCriterion::Convergence))
                continue;
            SCOPED_TRACE(run.name);
            const TTableRun longer = RunFromTheWindowsDefaults(rows[r], withNoise, 100);
            ASSERT_EQ(longer.result, 0) << longer.text;
            EXPECT_TRUE(Is(longer.criterion, TBCCriterion::Convergence)) << "criterion " << longer.criterion;
            for (std::size_t i = 0; i < run.moduli.size(); ++i)
                EXPECT_NEAR(longer.moduli[i], run.moduli[i], 1e-3 * run.moduli[i]) << "layer " << i + 1;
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

// A whole update that raises the misfit is shortened as a whole, its direction kept: to a factor 10 on any
// modulus and at most half of it, then halved up to three times until a step lowers the misfit. From this
// start (a stiff top over a very soft base) only the third of those steps does, and a run limited to one
// pass reports its moduli: the plain method's update at that fraction.
TEST(BackCalculationTable, ShortensAFailedUpdateByHalvingsUntilAStepLowersTheMisfit)
{
    const auto rows = OrdinaryPavements();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [](const TOrdinaryPavement& r) { return r.name == "3 layers, seeded 8"; });
    ASSERT_NE(row, rows.end());
    const std::vector<double> moduli = {29783.0, 85.4, 30.6};
    std::vector<TLayer> start = row->layers;
    for (std::size_t i = 0; i < start.size(); ++i)
        start[i].modulus = moduli[i];
    const std::vector<double> atStart = BasinMicrons(start, row->sensorX);
    const std::vector<double> update = PlainUpdate(start, row->sensorX, row->readings, moduli,
                                                   PlainPerturbation(moduli, atStart, row->readings));
    double longest = 0.0;
    for (const double u : update)
        longest = std::max(longest, std::fabs(u));
    const auto moved = [&](double fraction)
    {
        std::vector<TLayer> layers = start;
        for (std::size_t i = 0; i < layers.size(); ++i)
            layers[i].modulus = moduli[i] * std::exp(fraction * update[i]);
        return layers;
    };
    const double misfit = SquaredMisfit(row->readings, atStart);
    ASSERT_GE(SquaredMisfit(row->readings, BasinMicrons(moved(1.0), row->sensorX)), misfit);
    double fraction = std::min(0.5, std::log(10.0) / longest);
    int halvings = 0;
    while (halvings <= 3 &&
           SquaredMisfit(row->readings, BasinMicrons(moved(fraction), row->sensorX)) >= misfit)
    {
        fraction *= 0.5;
        ++halvings;
    }
    ASSERT_GE(halvings, 2) << "the step must need more than one halving";
    ASSERT_LE(halvings, 3);

    TBackCalculationCls layers;
    TBCLoad_Deflexions measurement;
    FillLayers(layers, start);
    FillMeasurement(measurement, row->sensorX, row->readings);
    measurement.MaxLoops = 1;
    TBCComputation computation(layers, measurement);
    ASSERT_EQ(computation.Run(), 0) << computation.FailureText();
    EXPECT_EQ(measurement.LoopsDone, 1);
    const std::vector<TLayer> expected = moved(fraction);
    for (std::size_t i = 0; i < expected.size(); ++i)
        // The two solve the same normal equations by different eliminations.
        EXPECT_NEAR(layers.GetLayer(static_cast<int>(i)).ComputedModulus, expected[i].modulus,
                    1e-9 * expected[i].modulus)
            << "layer " << i + 1;
}

// Off the plain method's path, a Levenberg-Marquardt step damped no more than 1e-2 is the Gauss-Newton
// step itself, and the convergence test holds for it as for a whole update: this basin read to ±1 µm ends
// converged on such a step, before the limit, where counting only whole updates would run on to it.
TEST(BackCalculationTable, ConvergesOnANearlyUndampedStep)
{
    const auto rows = OrdinaryPavements();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [](const TOrdinaryPavement& r) { return r.name == "4 layers, seeded 4"; });
    ASSERT_NE(row, rows.end());
    const TTableRun run = RunFromTheWindowsDefaults(*row, true);
    ASSERT_EQ(run.result, 0) << run.text;
    EXPECT_EQ(run.criterion, static_cast<int>(TBCCriterion::Convergence));
    EXPECT_LT(run.loops, kWindowLoops);
    EXPECT_LE(run.average, TBCComputation::kReadingResolution);
}
