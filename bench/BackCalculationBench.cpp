// Time of one back-calculation of four free moduli from a nine-sensor deflectometer basin, the iteration
// starting from the window's default moduli, with the iterations it took: the basin of an 80 mm wearing
// course read to ±1 µm, and the noise-free basin of a 30 mm surfacing (the thinnest top layer makes the
// slowest forward evaluations; a back-calculation of four layers and nine sensors gets 50 ms). Also one
// forward evaluation of each basin, with its integrand evaluations.
#include "backcalc/BCComputation.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace
{

struct TLayer
{
    double modulus; // N/mm²
    double poisson;
    double thickness; // mm
};

using TPavement = std::array<TLayer, 4>;

// Asphalt wearing course and base, granular sub-base, soil.
constexpr TPavement kWearingCourse = {
    {{9000.0, 0.35, 80.0}, {4000.0, 0.35, 200.0}, {300.0, 0.35, 300.0}, {50.0, 0.35, 0.0}}};
// A 30 mm surfacing on an asphalt base, granular sub-base, soil.
constexpr TPavement kThinSurfacing = {
    {{5000.0, 0.35, 30.0}, {8000.0, 0.35, 150.0}, {200.0, 0.35, 300.0}, {40.0, 0.35, 0.0}}};
constexpr std::array<double, 4> kStartModuli = {15000.0, 5000.0, 1000.0, 60.0};
constexpr std::array<double, 9> kSensorX = {0.0, 200.0, 300.0, 450.0, 600.0, 900.0, 1200.0, 1500.0, 1800.0};
constexpr std::array<double, 9> kNoise = {1.0, -1.0, 0.5, -0.5, 1.0, 0.0, -1.0, 0.5, -0.5}; // µm
constexpr std::array<double, 9> kNoNoise = {};

void Fill(TBackCalculationCls& layers, TBCLoad_Deflexions& measurement, const TPavement& pavement,
          const std::array<double, 4>& moduli)
{
    layers.Clear();
    for (std::size_t i = 0; i < pavement.size(); ++i)
    {
        auto layer = std::make_unique<TBCLayerCls>();
        layer->Modulus = moduli[i];
        layer->PoissonRatio = pavement[i].poisson;
        layer->Thickness = pavement[i].thickness;
        layer->Adherence = i + 1 < pavement.size() ? 1.0 : 0.0;
        layer->EvEh = 1.0;
        layers.AddLayer(std::move(layer));
    }
    measurement.Clear();
    measurement.Radius = 150.0;
    measurement.Pressure = 0.707;
    measurement.MaxLoops = 10;
    for (const double x : kSensorX)
    {
        auto sensor = std::make_unique<TBCDeflexionCls>();
        sensor->X = x;
        sensor->Deflection = 100.0;
        measurement.Deflexions.AddDeflexion(std::move(sensor));
    }
}

std::array<double, 4> Moduli(const TPavement& pavement)
{
    return {pavement[0].modulus, pavement[1].modulus, pavement[2].modulus, pavement[3].modulus};
}

// The pavement's basin in µm, with the reading noise.
std::array<double, 9> MeasuredBasin(const TPavement& pavement, const std::array<double, 9>& noise)
{
    TBackCalculationCls layers;
    TBCLoad_Deflexions measurement;
    Fill(layers, measurement, pavement, Moduli(pavement));
    TBCComputation computation(layers, measurement);
    const auto basin = computation.ComputeBasin();
    std::array<double, 9> microns{};
    for (std::size_t j = 0; j < microns.size(); ++j)
        microns[j] = 1000.0 * basin[j] + noise[j];
    return microns;
}

void FourLayersNineSensors(benchmark::State& bench, const TPavement& pavement,
                           const std::array<double, 9>& noise)
{
    const std::array<double, 9> basin = MeasuredBasin(pavement, noise);
    TBackCalculationCls layers;
    TBCLoad_Deflexions measurement;
    for (auto _ : bench)
    {
        bench.PauseTiming();
        Fill(layers, measurement, pavement, kStartModuli);
        for (std::size_t j = 0; j < basin.size(); ++j)
            measurement.Deflexions.GetDeflexion(static_cast<int>(j)).Deflection = basin[j];
        bench.ResumeTiming();
        TBCComputation computation(layers, measurement);
        if (computation.Run() != 0)
            bench.SkipWithError(computation.FailureText().c_str());
        benchmark::DoNotOptimize(layers.GetLayer(3).ComputedModulus);
    }
    bench.counters["iterations"] = measurement.LoopsDone;
    bench.counters["criterion"] = measurement.Criterion;
    bench.counters["difference_um"] = measurement.AverageDifference;
}

void ForwardEvaluation(benchmark::State& bench, const TPavement& pavement)
{
    TBackCalculationCls layers;
    TBCLoad_Deflexions measurement;
    Fill(layers, measurement, pavement, Moduli(pavement));
    TBCComputation computation(layers, measurement);
    for (auto _ : bench)
        benchmark::DoNotOptimize(computation.ComputeBasin());
    bench.counters["evaluations"] = static_cast<double>(computation.Evaluations());
}

} // namespace

BENCHMARK_CAPTURE(FourLayersNineSensors, WearingCourseNoisy, kWearingCourse, kNoise)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FourLayersNineSensors, ThinSurfacingNoiseFree, kThinSurfacing, kNoNoise)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ForwardEvaluation, WearingCourse, kWearingCourse)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ForwardEvaluation, ThinSurfacing, kThinSurfacing)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
