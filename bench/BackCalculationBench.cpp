// Time of back-calculations from the window's default moduli (15000, 5000, 1000 and 60 N/mm²) on
// deflectometer basins, with the iterations and forward evaluations each took and how it ended: the
// nine-sensor basins of an 80 mm wearing course read to ±1 µm and of a 30 mm surfacing over an asphalt base;
// the thin four-layer pavements of the tests' seeded table (30 to 60 mm of asphalt over a granular base, read
// at nine sensors or every 300 mm, the slowest forward evaluations; each back-calculation gets 50 ms),
// noise-free and read to ±1 µm; and the whole table, every pavement noise-free and read to ±1 µm, with the
// slowest run. Also one forward evaluation of a wearing course and of a thin surfacing, with its integrand
// evaluations.
#include "backcalc/BCComputation.h"
#include "tests/fixtures/backcalc/OrdinaryPavements.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace
{

using bctest::TLayer;
using bctest::TOrdinaryPavement;

// Asphalt wearing course and base, granular sub-base, soil.
const std::vector<TLayer> kWearingCourse = {
    {9000.0, 0.35, 80.0}, {4000.0, 0.35, 200.0}, {300.0, 0.35, 300.0}, {50.0, 0.35, 0.0}};
// A 30 mm surfacing on an asphalt base, granular sub-base, soil.
const std::vector<TLayer> kThinSurfacing = {
    {5000.0, 0.35, 30.0}, {8000.0, 0.35, 150.0}, {200.0, 0.35, 300.0}, {40.0, 0.35, 0.0}};
const std::vector<double> kNoise = {1.0, -1.0, 0.5, -0.5, 1.0, 0.0, -1.0, 0.5, -0.5}; // µm

struct TBasinRun
{
    TBackCalculationCls layers;
    TBCLoad_Deflexions measurement;
    int result = -1;
    std::string failure;
    long evaluations = 0; // forward evaluations of the run
};

// The layers at the window's default moduli and the readings, then one run.
void BackCalculate(TBasinRun& run, const std::vector<TLayer>& structure, const std::vector<double>& sensorX,
                   const std::vector<double>& readings, double pressure = 0.707)
{
    std::vector<TLayer> start = structure;
    const std::vector<double> moduli = bctest::WindowStartModuli(static_cast<int>(start.size()));
    for (std::size_t i = 0; i < start.size(); ++i)
        start[i].modulus = moduli[i];
    bctest::FillLayers(run.layers, start);
    bctest::FillMeasurement(run.measurement, sensorX, readings, 150.0, pressure);
    run.measurement.MaxLoops = 10;
    TBCComputation computation(run.layers, run.measurement);
    run.result = computation.Run();
    run.failure = computation.FailureText();
    run.evaluations = computation.ForwardEvaluations();
}

std::vector<double> WithNoise(std::vector<double> readings, const std::vector<double>& noise)
{
    for (std::size_t j = 0; j < readings.size(); ++j)
        readings[j] += noise[j];
    return readings;
}

void Report(benchmark::State& bench, const TBasinRun& run)
{
    bench.counters["iterations"] = run.measurement.LoopsDone;
    bench.counters["criterion"] = run.measurement.Criterion;
    bench.counters["difference_um"] = run.measurement.AverageDifference;
    bench.counters["model_evaluations"] = static_cast<double>(run.evaluations);
}

void OneBasin(benchmark::State& bench, const std::vector<TLayer>& structure,
              const std::vector<double>& readings, const std::vector<double>& sensorX = bctest::kNineSensors,
              double pressure = 0.707)
{
    TBasinRun run;
    for (auto _ : bench)
    {
        BackCalculate(run, structure, sensorX, readings, pressure);
        if (run.result != 0)
            bench.SkipWithError(run.failure.c_str());
        benchmark::DoNotOptimize(run.layers.GetLayer(0).ComputedModulus);
    }
    Report(bench, run);
}

void WearingCourseNoisy(benchmark::State& bench)
{
    OneBasin(bench, kWearingCourse,
             WithNoise(bctest::BasinMicrons(kWearingCourse, bctest::kNineSensors), kNoise));
}

void ThinSurfacingNoiseFree(benchmark::State& bench)
{
    OneBasin(bench, kThinSurfacing, bctest::BasinMicrons(kThinSurfacing, bctest::kNineSensors));
}

void ThinFourLayers(benchmark::State& bench, const TOrdinaryPavement* row, bool withNoise)
{
    OneBasin(bench, row->layers, withNoise ? WithNoise(row->readings, row->noise) : row->readings,
             row->sensorX, row->pressure);
}

// Every pavement of the table, noise-free and read to ±1 µm: the time of the whole table, and the slowest
// run.
void WholeTable(benchmark::State& bench)
{
    const std::vector<TOrdinaryPavement>& table = bctest::OrdinaryPavements();
    double slowest = 0.0;
    long mostEvaluations = 0;
    int runs = 0;
    for (auto _ : bench)
    {
        runs = 0;
        for (const TOrdinaryPavement& row : table)
            for (const bool withNoise : {false, true})
            {
                TBasinRun run;
                const auto start = std::chrono::steady_clock::now();
                BackCalculate(run, row.layers, row.sensorX,
                              withNoise ? WithNoise(row.readings, row.noise) : row.readings, row.pressure);
                const std::chrono::duration<double, std::milli> took =
                    std::chrono::steady_clock::now() - start;
                slowest = std::max(slowest, took.count());
                mostEvaluations = std::max(mostEvaluations, run.evaluations);
                ++runs;
                if (run.result != 0)
                    bench.SkipWithError((row.name + ": " + run.failure).c_str());
            }
    }
    bench.counters["runs"] = runs;
    bench.counters["slowest_run_ms"] = slowest;
    bench.counters["most_model_evaluations"] = static_cast<double>(mostEvaluations);
}

void ForwardEvaluation(benchmark::State& bench, const std::vector<TLayer>& structure)
{
    TBackCalculationCls layers;
    TBCLoad_Deflexions measurement;
    bctest::FillLayers(layers, structure);
    bctest::FillMeasurement(measurement, bctest::kNineSensors);
    TBCComputation computation(layers, measurement);
    for (auto _ : bench)
        benchmark::DoNotOptimize(computation.ComputeBasin());
    bench.counters["evaluations"] = static_cast<double>(computation.Evaluations());
}

void RegisterThinFourLayers()
{
    for (const TOrdinaryPavement* row : bctest::ThinFourLayerPavements())
        for (const bool withNoise : {false, true})
            benchmark::RegisterBenchmark(
                ("ThinFourLayers/" + row->name + (withNoise ? ", read to 1 um" : "")).c_str(), ThinFourLayers,
                row, withNoise)
                ->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(WearingCourseNoisy)->Unit(benchmark::kMillisecond);
BENCHMARK(ThinSurfacingNoiseFree)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeTable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ForwardEvaluation, WearingCourse, kWearingCourse)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ForwardEvaluation, ThinSurfacing, kThinSurfacing)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    RegisterThinFourLayers();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
