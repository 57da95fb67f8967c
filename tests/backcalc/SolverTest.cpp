// The back-calculation solver on basins whose moduli are known: basins of the forward model itself, with
// and without reading noise, and the runs it must refuse or end early.
#include "BackCalculationFixture.h"
#include "PlainMethod.h"
#include "tests/fixtures/backcalc/OrdinaryPavements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace bctest;

namespace
{

std::vector<TLayer> WithModuli(std::vector<TLayer> structure, const std::vector<double>& moduli)
{
    for (std::size_t i = 0; i < structure.size(); ++i)
        structure[i].modulus = moduli[i];
    return structure;
}

struct TRun
{
    TBackCalculationCls layers;
    TBCLoad_Deflexions measurement;
    int result = -1;
    TBCFailure failure = TBCFailure::None;
    std::string text;
};

// Back-calculates `basin` (µm) from the structure with its starting moduli, under a 300 mm plate.
void BackCalculate(TRun& run, const std::vector<TLayer>& start, const std::vector<double>& sensorX,
                   const std::vector<double>& basin, int maxLoops = 30, double pressure = 0.707)
{
    FillLayers(run.layers, start);
    FillMeasurement(run.measurement, sensorX, basin, 150.0, pressure);
    run.measurement.MaxLoops = maxLoops;
    TBCComputation computation(run.layers, run.measurement);
    run.result = computation.Run();
    run.failure = computation.Failure();
    run.text = computation.FailureText();
}

// To first order, reading errors e (µm) move ln E of the free layers by G e, G = (JᵀJ)⁻¹Jᵀ the
// least-squares operator, J the sensitivities of the basin (µm) to ln E by central differences of the
// forward model at the true moduli. Gives G e and the bound Σ_j |G_kj| max|e| of any errors that large.
struct TConditioning
{
    std::vector<double> shift;
    std::vector<double> bound;
};

TConditioning Conditioning(const std::vector<TLayer>& truth, const std::vector<double>& sensorX,
                           const std::vector<double>& errors)
{
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < truth.size(); ++i)
        if (!truth[i].known)
            free.push_back(i);
    const std::size_t K = free.size();
    const std::size_t m = sensorX.size();
    std::vector<std::vector<double>> J(m, std::vector<double>(K));
    const double step = 1e-4;
    for (std::size_t k = 0; k < K; ++k)
    {
        std::vector<TLayer> up = truth;
        std::vector<TLayer> down = truth;
        up[free[k]].modulus *= std::exp(step);
        down[free[k]].modulus *= std::exp(-step);
        const std::vector<double> wUp = BasinMicrons(up, sensorX);
        const std::vector<double> wDown = BasinMicrons(down, sensorX);
        for (std::size_t j = 0; j < m; ++j)
            J[j][k] = (wUp[j] - wDown[j]) / (2.0 * step);
    }
    std::vector<std::vector<double>> normal(K, std::vector<double>(K));
    for (std::size_t k = 0; k < K; ++k)
        for (std::size_t l = 0; l < K; ++l)
            for (std::size_t j = 0; j < m; ++j)
                normal[k][l] += J[j][k] * J[j][l];
    double largest = 0.0;
    for (const double e : errors)
        largest = std::max(largest, std::fabs(e));
    TConditioning result{std::vector<double>(K), std::vector<double>(K)};
    for (std::size_t j = 0; j < m; ++j)
    {
        std::vector<double> column(K);
        for (std::size_t k = 0; k < K; ++k)
            column[k] = J[j][k];
        const std::vector<double> g = SolveByElimination(normal, column);
        for (std::size_t k = 0; k < K; ++k)
        {
            result.shift[k] += g[k] * errors[j];
            result.bound[k] += std::fabs(g[k]) * largest;
        }
    }
    return result;
}

// Every 300 mm from the load centre to 1800 mm, and 65 kN on the 300 mm plate as the window shows it.
const std::vector<double> kSevenSensors = {0.0, 300.0, 600.0, 900.0, 1200.0, 1500.0, 1800.0};
constexpr double kReviewPressure = 0.92;

const std::vector<TLayer> kThreeLayers = {{6000.0, 0.35, 120.0}, {400.0, 0.35, 300.0}, {60.0, 0.40, 0.0}};
const std::vector<TLayer> kFourLayers = {
    {9000.0, 0.35, 80.0}, {4000.0, 0.30, 200.0}, {300.0, 0.35, 300.0}, {50.0, 0.40, 0.0}};

std::vector<TLayer> Fixing(std::vector<TLayer> structure, std::initializer_list<int> layers)
{
    for (const int i : layers)
        structure[static_cast<std::size_t>(i - 1)].known = true;
    return structure;
}

} // namespace

// Every variant (three or four layers, none, one or two fixed), each from two starting points: the moduli
// that made the basin come back to 1e-6, the fixed ones exactly as given, and no layer's own modulus
// changes.
TEST(BackCalculationSolver, RecoversTheModuliOfANoiseFreeBasin)
{
    struct Case
    {
        const char* name;
        std::vector<TLayer> truth;
        std::vector<double> start;
    };
    const Case cases[] = {
        {"three free, from below", kThreeLayers, {2000.0, 100.0, 20.0}},
        {"three free, from above", kThreeLayers, {12000.0, 900.0, 150.0}},
        {"three, base fixed, from below", Fixing(kThreeLayers, {2}), {2000.0, 400.0, 20.0}},
        {"three, surface fixed, from above", Fixing(kThreeLayers, {1}), {6000.0, 1500.0, 200.0}},
        {"four free, from the window's defaults", kFourLayers, {15000.0, 5000.0, 1000.0, 60.0}},
        {"four free, from below", kFourLayers, {3000.0, 1000.0, 100.0, 20.0}},
        {"four, base fixed, from above", Fixing(kFourLayers, {2}), {15000.0, 4000.0, 1000.0, 60.0}},
        {"four, subgrade fixed, from below", Fixing(kFourLayers, {4}), {3000.0, 1000.0, 100.0, 50.0}},
        {"four, base and subgrade fixed", Fixing(kFourLayers, {2, 4}), {15000.0, 4000.0, 1000.0, 50.0}},
        {"four, surface and sub-base fixed", Fixing(kFourLayers, {1, 3}), {9000.0, 1500.0, 300.0, 100.0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<double> basin = BasinMicrons(c.truth, kNineSensors);
        TRun run;
        BackCalculate(run, WithModuli(c.truth, c.start), kNineSensors, basin);
        ASSERT_EQ(run.result, 0) << run.text;
        EXPECT_EQ(run.measurement.Criterion, static_cast<int>(TBCCriterion::Convergence));
        EXPECT_LT(run.measurement.AverageDifference, 1e-3);
        for (std::size_t i = 0; i < c.truth.size(); ++i)
        {
            SCOPED_TRACE("layer " + std::to_string(i + 1));
            const TBCLayerCls& layer = run.layers.GetLayer(static_cast<int>(i));
            EXPECT_EQ(layer.Modulus, c.start[i]);
            if (layer.ModulusKnown)
                EXPECT_EQ(layer.ComputedModulus, layer.Modulus);
            else
                EXPECT_NEAR(layer.ComputedModulus, c.truth[i].modulus, 1e-6 * c.truth[i].modulus);
        }
        for (std::size_t j = 0; j < kNineSensors.size(); ++j)
            EXPECT_NEAR(run.measurement.Deflexions.GetDeflexion(static_cast<int>(j)).ComputedDeflection,
                        basin[j] / 1000.0, 1e-6);
    }
}

// Where every whole update lowers the misfit, the iteration is the plain method's, pass for pass: the same
// moduli after each pass, and the same count of passes to converge (this pavement takes 5, so a limit of 5
// ends in convergence, not at the limit). The limit counts the passes made: a limit of L stops after L
// passes, where the plain method, which tests the limit after its pass, makes L + 1; the moduli it stops on
// are unsettled, however close their fit, as their last pass still moved them.
TEST(BackCalculationSolver, KeepsThePlainMethodsIteratesWhereEveryUpdateLowersTheMisfit)
{
    const std::vector<TLayer> truth = {{6000.0, 0.35, 90.0}, {10000.0, 0.25, 230.0}, {90.0, 0.40, 0.0}};
    const std::vector<TLayer> start = WithModuli(truth, {15000.0, 5000.0, 1000.0});
    const std::vector<double> basin = BasinMicrons(truth, kNineSensors);
    ASSERT_TRUE(PlainMethod(start, kNineSensors, basin, 10).everyUpdateLowered);
    for (int limit = 1; limit <= 4; ++limit)
    {
        SCOPED_TRACE("iteration limit " + std::to_string(limit));
        const TPlainRun plain = PlainMethod(start, kNineSensors, basin, limit - 1);
        TRun run;
        BackCalculate(run, start, kNineSensors, basin, limit);
        ASSERT_EQ(run.result, 0) << run.text;
        EXPECT_EQ(run.measurement.LoopsDone, limit);
        EXPECT_EQ(plain.loops, limit);
        EXPECT_EQ(run.measurement.Criterion, static_cast<int>(TBCCriterion::Divergence));
        for (std::size_t i = 0; i < truth.size(); ++i)
            // The two solve the same normal equations by different eliminations.
            EXPECT_NEAR(run.layers.GetLayer(static_cast<int>(i)).ComputedModulus, plain.moduli[i],
                        1e-9 * plain.moduli[i]);
    }
    TRun run;
    BackCalculate(run, start, kNineSensors, basin, 5);
    ASSERT_EQ(run.result, 0) << run.text;
    EXPECT_EQ(run.measurement.Criterion, static_cast<int>(TBCCriterion::Convergence));
    EXPECT_EQ(run.measurement.LoopsDone, 5);
    const TPlainRun plain = PlainMethod(start, kNineSensors, basin, 10);
    EXPECT_EQ(plain.criterion, 1);
    EXPECT_EQ(plain.loops, 5);
}

// On this thin top layer the plain method settles at a local minimum: started at the moduli the window's
// start leads to (a top 28 times too stiff over a base too soft), it converges there with a basin 3.7 µm off
// on average, while the true moduli fit it exactly. A fit that settles off the readings is sought again
// from a second start, which recovers the moduli, from the window's start and from the local minimum.
TEST(BackCalculationSolver, SeeksAgainAFitThatSettlesOffTheReadings)
{
    const std::vector<TLayer> truth = {
        {2042.459, 0.35, 39.935}, {1794.392, 0.35, 171.037}, {67.249, 0.374, 0.0}};
    const std::vector<double> basin = BasinMicrons(truth, kNineSensors);
    const std::vector<double> localMinimum = {57149.0, 716.0, 65.0};
    const TPlainRun plain = PlainMethod(WithModuli(truth, localMinimum), kNineSensors, basin, 10);
    ASSERT_EQ(plain.criterion, 1);
    const std::vector<double> settled = BasinMicrons(WithModuli(truth, plain.moduli), kNineSensors);
    double off = 0.0;
    for (std::size_t j = 0; j < basin.size(); ++j)
        off += std::fabs(basin[j] - settled[j]) / static_cast<double>(basin.size());
    ASSERT_GT(off, 3.0);
    ASSERT_GT(plain.moduli[0], 10.0 * truth[0].modulus);

    for (const std::vector<double>& start : {std::vector<double>{15000.0, 5000.0, 1000.0}, localMinimum})
    {
        SCOPED_TRACE("from " + std::to_string(start[0]));
        TRun run;
        BackCalculate(run, WithModuli(truth, start), kNineSensors, basin, 10);
        ASSERT_EQ(run.result, 0) << run.text;
        EXPECT_EQ(run.measurement.Criterion, static_cast<int>(TBCCriterion::Convergence));
        EXPECT_LE(run.measurement.LoopsDone, 10);
        EXPECT_LT(run.measurement.AverageDifference, 1e-3);
        for (std::size_t i = 0; i < truth.size(); ++i)
            EXPECT_NEAR(run.layers.GetLayer(static_cast<int>(i)).ComputedModulus, truth[i].modulus,
                        1e-4 * truth[i].modulus)
                << "layer " << i + 1;
    }
}

// Reviews' four-layer pavements read every 300 mm under 65 kN on the 300 mm plate (0.92 N/mm² as the window
// shows it), each basin typed to 0.01 µm, and a start from the window's default moduli.
struct TReviewBasin
{
    std::vector<TLayer> truth;
    std::vector<double> readings;
};

TReviewBasin ReviewBasin(std::vector<TLayer> truth)
{
    std::vector<double> readings = BasinMicrons(truth, kSevenSensors, 150.0, kReviewPressure);
    for (double& reading : readings)
        reading = std::round(reading * 100.0) / 100.0;
    return {std::move(truth), std::move(readings)};
}

// 58 mm of asphalt at 2048 N/mm² over 157 mm at 4166 and 276 mm at 179: the limit of 10 passes stops the run
// 0.12 µm off the readings, which used to be called converged, while its last pass still moves the moduli by
// several per cent; with more passes it recovers the pavement's moduli, 6 to 26 % apart from those of the
// upper three layers. Stopped while it still
// moves, it is unsettled (criterion 3, the iteration limit); run to its end, it has converged.
TEST(BackCalculationSolver, ARunTheLimitStoppedWhileItStillMovedIsUnsettled)
{
    const TReviewBasin review = ReviewBasin({{2048.114, 0.35, 58.124},
                                             {4166.363, 0.35, 156.878},
                                             {179.280, 0.35, 276.108},
                                             {35.515, 0.4179, 0.0}});
    const std::vector<TLayer> start = WithModuli(review.truth, {15000.0, 5000.0, 1000.0, 60.0});
    TRun stopped;
    BackCalculate(stopped, start, kSevenSensors, review.readings, 10, kReviewPressure);
    ASSERT_EQ(stopped.result, 0) << stopped.text;
    EXPECT_EQ(stopped.measurement.Criterion, static_cast<int>(TBCCriterion::Divergence));
    EXPECT_EQ(stopped.measurement.LoopsDone, 10);
    EXPECT_LE(stopped.measurement.AverageDifference, TBCComputation::kReadingResolution);
    TRun finished;
    BackCalculate(finished, start, kSevenSensors, review.readings, 30, kReviewPressure);
    ASSERT_EQ(finished.result, 0) << finished.text;
    EXPECT_EQ(finished.measurement.Criterion, static_cast<int>(TBCCriterion::Convergence));
    EXPECT_LT(finished.measurement.LoopsDone, 30);
    for (std::size_t i = 0; i < review.truth.size(); ++i)
    {
        SCOPED_TRACE("layer " + std::to_string(i + 1));
        EXPECT_NEAR(finished.layers.GetLayer(static_cast<int>(i)).ComputedModulus, review.truth[i].modulus,
                    1e-3 * review.truth[i].modulus);
        if (i < 3)
        {
            EXPECT_GT(std::fabs(stopped.layers.GetLayer(static_cast<int>(i)).ComputedModulus /
                                    finished.layers.GetLayer(static_cast<int>(i)).ComputedModulus -
                                1.0),
                      0.05);
        }
    }
}

// 30 mm of asphalt at 4553 N/mm² over a cement-bound base: from the window's start the plain method converges
// 0.15 µm off the readings at 408,000 N/mm² for the asphalt, stiffer than any pavement material, while other
// moduli fit the basin exactly. A fit that far off within half a reading is sought again and recovered.
TEST(BackCalculationSolver, SeeksAgainAFitWithinHalfAReadingOfTheReadings)
{
    const TReviewBasin review = ReviewBasin({{4552.904, 0.35, 30.106},
                                             {10280.309, 0.25, 154.252},
                                             {394.642, 0.35, 371.852},
                                             {128.778, 0.4115, 0.0}});
    TRun run;
    BackCalculate(run, WithModuli(review.truth, {15000.0, 5000.0, 1000.0, 60.0}), kSevenSensors,
                  review.readings, 10, kReviewPressure);
    ASSERT_EQ(run.result, 0) << run.text;
    EXPECT_EQ(run.measurement.Criterion, static_cast<int>(TBCCriterion::Convergence));
    EXPECT_LE(run.measurement.LoopsDone, 10);
    EXPECT_LT(run.measurement.AverageDifference, 0.01);
    for (std::size_t i = 0; i < review.truth.size(); ++i)
        EXPECT_NEAR(run.layers.GetLayer(static_cast<int>(i)).ComputedModulus, review.truth[i].modulus,
                    5e-3 * review.truth[i].modulus)
            << "layer " << i + 1;
}

// A run no step can take lower whose moduli had stopped moving is at its minimum (criterion 1), however far
// its fit is from readings with more scatter than their resolution: this basin read to ±2 µm, the subgrade
// fixed, ends 1.05 µm off on average after a last step that changed it by 0.0002 µm, closer than the true
// moduli's own 1.22, with moduli within 4 % of them.
TEST(BackCalculationSolver, ARunWhoseModuliStoppedMovingIsAtItsMinimum)
{
    const auto& rows = OrdinaryPavements();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [](const TOrdinaryPavement& r) { return r.name == "3 layers, seeded 9"; });
    ASSERT_NE(row, rows.end());
    std::vector<double> readings = row->readings;
    double truthsOwn = 0.0;
    for (std::size_t j = 0; j < readings.size(); ++j)
    {
        readings[j] += 2.0 * row->noise[j];
        truthsOwn += std::fabs(2.0 * row->noise[j]) / static_cast<double>(readings.size());
    }
    std::vector<TLayer> start = WithModuli(row->layers, {15000.0, 5000.0, row->layers[2].modulus});
    start[2].known = true;
    TRun run;
    BackCalculate(run, start, row->sensorX, readings, 10);
    ASSERT_EQ(run.result, 0) << run.text;
    EXPECT_EQ(run.measurement.Criterion, static_cast<int>(TBCCriterion::Convergence));
    EXPECT_LT(run.measurement.LoopsDone, 10);
    EXPECT_GT(run.measurement.AverageDifference, TBCComputation::kReadingResolution);
    EXPECT_LE(run.measurement.AverageDifference, truthsOwn);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(run.layers.GetLayer(static_cast<int>(i)).ComputedModulus, row->layers[i].modulus,
                    0.04 * row->layers[i].modulus)
            << "layer " << i + 1;
}

// A second start is kept only where it is a fit: from this start the first fit runs off to a subgrade of
// 7.5e10 N/mm², 2790 µm off the readings, and the second start lowers the misfit to 176 µm by asking the
// 359 mm layer for less than 1 N/mm² (the basin's own 0.47). The first fit is kept with its criterion,
// unsettled, not replaced by unsuitable moduli (criterion 4) that would leave the case without layers.
TEST(BackCalculationSolver, KeepsTheFirstFitWhereTheSecondStartAsksForAModulusBelowOne)
{
    const std::vector<TLayer> truth = {{1800.0, 0.35, 166.0}, {0.47, 0.35, 359.0}, {170.0, 0.40, 0.0}};
    std::vector<double> basin = BasinMicrons(truth, kNineSensors);
    for (double& reading : basin)
        reading = std::round(reading * 100.0) / 100.0;
    TRun run;
    BackCalculate(run, WithModuli(truth, {17000.0, 7.4, 750.0}), kNineSensors, basin, 10);
    ASSERT_EQ(run.result, 0) << run.text;
    EXPECT_EQ(run.measurement.Criterion, static_cast<int>(TBCCriterion::Divergence));
    EXPECT_GT(run.measurement.AverageDifference, 1000.0);
    EXPECT_GT(run.layers.GetLayer(2).ComputedModulus, TBCComputation::kStiffestMaterial);
    EXPECT_GE(run.layers.GetLayer(1).ComputedModulus, 1.0);
}

// A load no basin comes from is refused before fitting, naming its field: no pressure, a pressure below 0,
// no radius.
TEST(BackCalculationSolver, RefusesALoadNoBasinComesFrom)
{
    const std::vector<double> basin = BasinMicrons(kThreeLayers, kNineSensors);
    struct Case
    {
        const char* name;
        double radius;
        double pressure;
        TBCLoadField field;
    };
    const Case cases[] = {
        {"pressure 0", 150.0, 0.0, TBCLoadField::Pressure},
        {"pressure below 0", 150.0, -0.707, TBCLoadField::Pressure},
        {"radius 0", 0.0, 0.707, TBCLoadField::Radius},
        {"radius below 0", -150.0, 0.707, TBCLoadField::Radius},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TRun run;
        FillLayers(run.layers, kThreeLayers);
        FillMeasurement(run.measurement, kNineSensors, basin, c.radius, c.pressure);
        TBCComputation computation(run.layers, run.measurement);
        EXPECT_EQ(computation.Run(), 1);
        EXPECT_EQ(computation.Failure(), TBCFailure::LoadNotPositive);
        EXPECT_EQ(computation.FailureSubject().loadField, c.field);
        EXPECT_NE(computation.FailureText().find(c.field == TBCLoadField::Radius ? "radius" : "pressure"),
                  std::string::npos)
            << computation.FailureText();
        EXPECT_EQ(run.measurement.Criterion, 0);
    }
}

// From the window's default starting moduli (15000, 5000, 1000 and 60 N/mm²), far from most pavements,
// the whole Gauss-Newton update overshoots by orders of magnitude; the iteration must still recover every
// modulus of a noise-free basin within 1 %, and converge on the same basins read to ±1 µm.
TEST(BackCalculationSolver, ConvergesFromTheWindowsDefaultModuli)
{
    const std::vector<double> threeDefaults = {15000.0, 5000.0, 1000.0};
    const std::vector<double> fourDefaults = {15000.0, 5000.0, 1000.0, 60.0};
    struct Case
    {
        const char* name;
        std::vector<TLayer> truth;
    };
    const Case cases[] = {
        {"3 layers, thick asphalt", {{5000.0, 0.35, 200.0}, {250.0, 0.35, 300.0}, {50.0, 0.35, 0.0}}},
        {"3 layers, 30 mm surfacing", {{4000.0, 0.35, 30.0}, {300.0, 0.35, 250.0}, {80.0, 0.35, 0.0}}},
        {"3 layers, stiff subgrade", {{6000.0, 0.35, 120.0}, {400.0, 0.35, 300.0}, {200.0, 0.35, 0.0}}},
        {"3 layers, soft subgrade", {{6000.0, 0.35, 120.0}, {400.0, 0.35, 300.0}, {20.0, 0.40, 0.0}}},
        {"3 layers, partly bonded", {{6000.0, 0.35, 120.0, 0.3}, {400.0, 0.35, 300.0}, {60.0, 0.40, 0.0}}},
        {"3 layers, anisotropic subgrade",
         {{6000.0, 0.35, 120.0}, {400.0, 0.35, 300.0}, {60.0, 0.40, 0.0, 1.0, 1.5}}},
        {"4 layers, 30 mm surfacing",
         {{5000.0, 0.35, 30.0}, {8000.0, 0.35, 150.0}, {200.0, 0.35, 300.0}, {40.0, 0.35, 0.0}}},
        {"4 layers, thick asphalt, stiff subgrade",
         {{7000.0, 0.35, 100.0}, {5000.0, 0.35, 200.0}, {300.0, 0.35, 300.0}, {100.0, 0.35, 0.0}}},
        {"4 layers, partly bonded",
         {{7000.0, 0.35, 80.0, 0.5}, {5000.0, 0.35, 200.0}, {300.0, 0.35, 300.0}, {60.0, 0.35, 0.0}}},
        {"4 layers, anisotropic subgrade",
         {{7000.0, 0.35, 80.0}, {5000.0, 0.35, 200.0}, {300.0, 0.35, 300.0}, {60.0, 0.35, 0.0, 1.0, 2.0}}},
    };
    // Deterministic pseudo-noise in [-1, 1] µm.
    std::uint32_t state = 12345u;
    const auto noise = [&state]
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<double>& start = c.truth.size() == 3 ? threeDefaults : fourDefaults;
        const std::vector<double> clean = BasinMicrons(c.truth, kNineSensors);
        std::vector<double> noisy = clean;
        for (double& reading : noisy)
            reading += noise();
        for (const bool withNoise : {false, true})
        {
            SCOPED_TRACE(withNoise ? "read to 1 µm" : "noise-free");
            TRun run;
            BackCalculate(run, WithModuli(c.truth, start), kNineSensors, withNoise ? noisy : clean, 10);
            ASSERT_EQ(run.result, 0) << run.text;
            EXPECT_EQ(run.measurement.Criterion, static_cast<int>(TBCCriterion::Convergence));
            if (withNoise)
            {
                EXPECT_LE(run.measurement.AverageDifference, 1.0);
                continue;
            }
            for (std::size_t i = 0; i < c.truth.size(); ++i)
                EXPECT_NEAR(run.layers.GetLayer(static_cast<int>(i)).ComputedModulus, c.truth[i].modulus,
                            0.01 * c.truth[i].modulus)
                    << "layer " << i + 1;
        }
    }
}

// Readings off by up to 1 µm move each back-calculated ln E where the least-squares problem at the true
// moduli says, to first order: the shift stays within the bound of any such errors, and is the one these
// errors predict to a tenth of that bound (the rest is the problem's nonlinearity).
TEST(BackCalculationSolver, StaysWithinTheConditioningOfTheProblemWithMicrometreNoise)
{
    const std::vector<double> noise = {1.0, -1.0, 1.0, 1.0, -1.0, -1.0, 1.0, -1.0, 1.0};
    struct Case
    {
        const char* name;
        std::vector<TLayer> truth;
        std::vector<double> start;
    };
    const Case cases[] = {
        {"three free", kThreeLayers, {2000.0, 100.0, 20.0}},
        {"four free", kFourLayers, {15000.0, 5000.0, 1000.0, 60.0}},
        {"four, base fixed", Fixing(kFourLayers, {2}), {15000.0, 4000.0, 1000.0, 60.0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<double> basin = BasinMicrons(c.truth, kNineSensors);
        for (std::size_t j = 0; j < basin.size(); ++j)
            basin[j] += noise[j];
        TRun run;
        BackCalculate(run, WithModuli(c.truth, c.start), kNineSensors, basin);
        ASSERT_EQ(run.result, 0) << run.text;
        const TConditioning expected = Conditioning(c.truth, kNineSensors, noise);
        std::size_t k = 0;
        for (std::size_t i = 0; i < c.truth.size(); ++i)
        {
            if (c.truth[i].known)
                continue;
            SCOPED_TRACE("layer " + std::to_string(i + 1));
            const double moved =
                std::log(run.layers.GetLayer(static_cast<int>(i)).ComputedModulus / c.truth[i].modulus);
            EXPECT_LE(std::fabs(moved), expected.bound[k]);
            EXPECT_NEAR(moved, expected.shift[k], 0.1 * expected.bound[k]);
            ++k;
        }
        EXPECT_LE(run.measurement.AverageDifference, 1.0);
    }
}

// The iteration ends on the criterion of its last pass; a criterion set later in a pass replaces an
// earlier one, and the reported deflections and average difference are always those of the reported
// moduli (when a perturbation vanishes, those of the moduli the pass started from).
TEST(BackCalculationSolver, EndsWithTheCriterionOfItsLastIteration)
{
    struct Case
    {
        const char* name;
        std::vector<TLayer> truth;
        std::vector<double> start;
        bool firstSensorFromStart; // the first reading is the start's own deflection there
        int maxLoops;
        TBCCriterion criterion;
        int loops;
    };
    const Case cases[] = {
        // Every perturbation vanishes in the first pass, and the fit is exact: convergence outranks.
        {"basin of the starting moduli",
         kFourLayers,
         {9000.0, 4000.0, 300.0, 50.0},
         false,
         10,
         TBCCriterion::Convergence,
         1},
        // The first perturbation vanishes while the rest of the basin is not fitted.
        {"first reading reproduced by the start",
         kFourLayers,
         {3000.0, 1000.0, 100.0, 20.0},
         true,
         10,
         TBCCriterion::TwoEqualModuli,
         1},
        // The limit counts the passes made.
        {"iteration limit 1",
         kFourLayers,
         {3000.0, 1000.0, 100.0, 20.0},
         false,
         1,
         TBCCriterion::Divergence,
         1},
        // A basin under a subgrade of 0.5 N/mm²: the update asks the subgrade for less than 1 N/mm².
        {"modulus below 1 N/mm²",
         WithModuli(kThreeLayers, {6000.0, 400.0, 0.5}),
         {3000.0, 150.0, 30.0},
         false,
         10,
         TBCCriterion::UnsuitableModuli,
         2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<double> basin = BasinMicrons(c.truth, kNineSensors);
        if (c.firstSensorFromStart)
            basin[0] = BasinMicrons(WithModuli(c.truth, c.start), kNineSensors)[0];
        TRun run;
        BackCalculate(run, WithModuli(c.truth, c.start), kNineSensors, basin, c.maxLoops);
        ASSERT_EQ(run.result, 0) << run.text;
        EXPECT_EQ(run.measurement.Criterion, static_cast<int>(c.criterion));
        EXPECT_EQ(run.measurement.LoopsDone, c.loops);

        std::vector<double> reported;
        for (int i = 0; i < run.layers.Count(); ++i)
        {
            reported.push_back(run.layers.GetLayer(i).ComputedModulus);
            EXPECT_GE(reported.back(), 1.0);
        }
        if (c.criterion == TBCCriterion::TwoEqualModuli)
        {
            EXPECT_EQ(reported, c.start);
        }
        const std::vector<double> own = Basin(WithModuli(c.truth, reported), kNineSensors);
        double difference = 0.0;
        for (std::size_t j = 0; j < kNineSensors.size(); ++j)
        {
            EXPECT_EQ(run.measurement.Deflexions.GetDeflexion(static_cast<int>(j)).ComputedDeflection,
                      own[j]);
            difference += std::fabs(basin[j] - 1000.0 * own[j]);
        }
        EXPECT_NEAR(run.measurement.AverageDifference, difference / 9.0, 1e-9);
    }
}

// A refused or failed run returns 1 with a reason and a text, and writes nothing back.
TEST(BackCalculationSolver, RefusesOrFailsWithItsReasonAndWritesNothingBack)
{
    const std::vector<double> seven = {0.0, 300.0, 600.0, 900.0, 1200.0, 1500.0, 1800.0};
    const std::vector<double> basin = BasinMicrons(kFourLayers, seven);
    struct Case
    {
        const char* name;
        std::vector<TLayer> structure;
        std::vector<double> sensorX;
        std::vector<double> deflections;
        TBCFailure failure;
        int sensor = 0; // the sensors the failure names
        int otherSensor = 0;
        std::vector<int> referenceSensors = {}; // named when the sensor at fault is one of them
        double bound = 0.0;
    };
    // Four free moduli on seven sensors take sensors 1, 2, 3 and 7 for reference.
    const std::vector<int> references = {1, 2, 3, 7};
    const auto with = [&basin](int sensor, double reading)
    {
        std::vector<double> readings = basin;
        readings[static_cast<std::size_t>(sensor - 1)] = reading;
        return readings;
    };
    std::vector<double> bump = basin;
    bump[3] = basin[2] + 2.5; // sensor 4 (900 mm) above sensor 3 (600 mm) by more than two readings' 1 µm
    std::vector<double> within = basin;
    within[6] = basin[5] + 1.5; // sensor 7 above sensor 6 within the readings' scatter: not refused here
    const Case cases[] = {
        {"two layers", {{6000.0, 0.35, 120.0}, {60.0, 0.35, 0.0}}, seven, basin, TBCFailure::LayerCount},
        {"five layers",
         {{9000.0, 0.35, 80.0},
          {4000.0, 0.3, 200.0},
          {300.0, 0.35, 300.0},
          {100.0, 0.35, 300.0},
          {50.0, 0.4, 0.0}},
         seven,
         basin,
         TBCFailure::LayerCount},
        {"no sensor", kFourLayers, {}, {}, TBCFailure::SensorCount},
        {"three layers, two fixed", Fixing(kThreeLayers, {1, 2}), seven, basin,
         TBCFailure::TooManyFixedModuli},
        {"four layers, three fixed", Fixing(kFourLayers, {1, 2, 4}), seven, basin,
         TBCFailure::TooManyFixedModuli},
        {"four layers, one fixed, two sensors",
         Fixing(kFourLayers, {2}),
         {0.0, 300.0},
         {400.0, 300.0},
         TBCFailure::TooFewSensors},
        {"four free layers, four sensors",
         kFourLayers,
         {0.0, 300.0, 600.0, 900.0},
         {400.0, 300.0, 200.0, 100.0},
         TBCFailure::TooFewSensors},
        {"zero at the first sensor", kFourLayers, seven, with(1, 0.0), TBCFailure::NonPositiveDeflection, 1,
         0, references},
        {"negative at the last sensor", kFourLayers, seven, with(7, -3.0), TBCFailure::NonPositiveDeflection,
         7, 0, references},
        // Blamed on sensor 4 itself, not on sensor 5, which then reads more than a nearer sensor.
        {"zero at sensor 4", kFourLayers, seven, with(4, 0.0), TBCFailure::NonPositiveDeflection, 4},
        {"sensor 5 not a number", kFourLayers, seven, with(5, std::nan("")), TBCFailure::SensorNotANumber, 5},
        {"sensor 2 infinite", kFourLayers, seven, with(2, HUGE_VAL), TBCFailure::SensorNotANumber, 2, 0,
         references},
        // 2 p a / (1 N/mm²) = 2 × 0.707 × 150 mm: 212.1 mm.
        {"sensor 1 typed as 999999999999 µm", kFourLayers, seven, with(1, 999999999999.0),
         TBCFailure::DeflectionBeyondBound, 1, 0, references, 212100.0},
        {"sensors 2 and 5 at one position, reading differently",
         kFourLayers,
         {0.0, 300.0, 600.0, 900.0, 300.0, 1500.0, 1800.0},
         basin,
         TBCFailure::SensorsAtOnePosition,
         5,
         2},
        {"a flat basin", kFourLayers, seven, std::vector<double>(7, 250.0), TBCFailure::BasinRises, 7, 1},
        {"a basin rising with distance",
         kFourLayers,
         seven,
         {100.0, 110.0, 120.0, 130.0, 140.0, 150.0, 160.0},
         TBCFailure::BasinRises,
         7,
         1},
        {"sensor 4 reading more than sensor 3", kFourLayers, seven, bump, TBCFailure::BasinNotFalling, 4, 3},
        {"sensors on both sides, the farther pair reading more",
         kFourLayers,
         {-300.0, 300.0, -600.0, 600.0, 900.0},
         {300.0, 290.0, 200.0, 295.0, 100.0},
         TBCFailure::BasinNotFalling,
         4,
         2},
        // Sensors read twice at one position read alike here: the distances are at fault.
        {"every sensor at one place 300 mm from the load", kFourLayers, std::vector<double>(7, 300.0),
         std::vector<double>(7, 250.0), TBCFailure::SensorsAtOneDistance},
        {"every sensor 300 mm away, some on each side",
         kFourLayers,
         {-300.0, 300.0, -300.0, 300.0, 300.0},
         {300.0, 290.0, 300.0, 290.0, 290.0},
         TBCFailure::SensorsAtOneDistance},
        {"every sensor at one place, reading differently", kFourLayers, std::vector<double>(7, 300.0), basin,
         TBCFailure::SensorsAtOnePosition, 2, 1},
        {"zero modulus", WithModuli(kFourLayers, {9000.0, 0.0, 300.0, 50.0}), seven, basin,
         TBCFailure::ArithmeticFault},
        {"Poisson's ratio not a number",
         {{9000.0, std::nan(""), 80.0}, {4000.0, 0.3, 200.0}, {300.0, 0.35, 300.0}, {50.0, 0.4, 0.0}},
         seven,
         basin,
         TBCFailure::ArithmeticFault},
        {"every interface sliding under 10 mm",
         {{5000.0, 0.35, 10.0, 0.0},
          {3000.0, 0.35, 200.0, 0.0},
          {300.0, 0.35, 300.0, 0.0},
          {50.0, 0.35, 0.0}},
         seven,
         basin,
         TBCFailure::SlidingInterfaces},
        {"0.02 mm top layer: the integral does not settle",
         {{8000.0, 0.35, 0.02}, {5000.0, 0.35, 200.0}, {50.0, 0.35, 0.0}},
         seven,
         basin,
         TBCFailure::EvaluationCap},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TRun run;
        FillLayers(run.layers, c.structure);
        FillMeasurement(run.measurement, c.sensorX, c.deflections);
        for (int i = 0; i < run.layers.Count(); ++i)
            run.layers.GetLayer(i).ComputedModulus = -7.0;
        for (int j = 0; j < run.measurement.Deflexions.Count(); ++j)
            run.measurement.Deflexions.GetDeflexion(j).ComputedDeflection = -7.0;
        run.measurement.Criterion = -7;
        run.measurement.LoopsDone = -7;
        TBCComputation computation(run.layers, run.measurement);
        EXPECT_EQ(computation.Run(), 1);
        EXPECT_EQ(computation.Failure(), c.failure);
        EXPECT_FALSE(computation.FailureText().empty());
        EXPECT_EQ(computation.FailureSubject().sensor, c.sensor);
        EXPECT_EQ(computation.FailureSubject().otherSensor, c.otherSensor);
        EXPECT_EQ(computation.FailureSubject().referenceSensors, c.referenceSensors);
        EXPECT_DOUBLE_EQ(computation.FailureSubject().bound, c.bound);
        for (int i = 0; i < run.layers.Count(); ++i)
            EXPECT_EQ(run.layers.GetLayer(i).ComputedModulus, -7.0);
        for (int j = 0; j < run.measurement.Deflexions.Count(); ++j)
            EXPECT_EQ(run.measurement.Deflexions.GetDeflexion(j).ComputedDeflection, -7.0);
        EXPECT_EQ(run.measurement.Criterion, -7);
        EXPECT_EQ(run.measurement.LoopsDone, -7);
    }
}

// Readings that rise from one sensor to a farther one by no more than two readings' scatter are noise and
// are fitted; a fit whose computed basin goes below 0 somewhere is no fit and fails naming the sensor.
TEST(BackCalculationSolver, FitsReadingsWithinTheirScatterButNoBasinBelowZero)
{
    const std::vector<double> seven = {0.0, 300.0, 600.0, 900.0, 1200.0, 1500.0, 1800.0};
    std::vector<double> basin = BasinMicrons(kFourLayers, seven);
    basin[6] = basin[5] + 1.5;
    TRun fitted;
    BackCalculate(fitted, kFourLayers, seven, basin);
    EXPECT_EQ(fitted.result, 0) << fitted.text;
    // A sensor read twice at one position, alike, is no fault either.
    std::vector<double> twice = seven;
    twice.push_back(seven[3]);
    basin.push_back(basin[3]);
    TRun repeated;
    BackCalculate(repeated, kFourLayers, twice, basin);
    EXPECT_EQ(repeated.result, 0) << repeated.text;

    // A start whose own basin dips below 0 at sensor 5 (a soft anisotropic subgrade, Ev/Eh 0.5, under a
    // nearly incompressible structure), the first reading being the start's: the first perturbation
    // vanishes and the run reports the start, whose basin is no fit.
    const std::vector<TLayer> sinking = {
        {1000.0, 0.45, 50.0}, {10.0, 0.45, 200.0}, {1.0, 0.45, 0.0, 1.0, 0.5}};
    const std::vector<double> own = BasinMicrons(sinking, seven);
    ASSERT_LT(own[4], 0.0);
    std::vector<double> readings = {own[0]};
    for (std::size_t j = 1; j < seven.size(); ++j)
        readings.push_back(readings.back() * 0.7);
    TRun run;
    BackCalculate(run, sinking, seven, readings);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.failure, TBCFailure::NegativeDeflection) << run.text;
    EXPECT_EQ(run.layers.GetLayer(0).ComputedModulus, 0.0);
}
