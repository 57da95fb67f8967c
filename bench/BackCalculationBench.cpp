// Time of one back-calculation of four free moduli from a nine-sensor deflectometer basin (the basin of a
// known pavement with ±1 µm of reading noise, the iteration starting from the window's default moduli),
// with the iterations and forward evaluations it took, and of one forward evaluation of that basin.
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

// Asphalt wearing course and base, granular sub-base, soil.
constexpr std::array<TLayer, 4> kPavement = {
    {{9000.0, 0.35, 80.0}, {4000.0, 0.35, 200.0}, {300.0, 0.35, 300.0}, {50.0, 0.35, 0.0}}};
constexpr std::array<double, 4> kStartModuli = {15000.0, 5000.0, 1000.0, 60.0};
constexpr std::array<double, 9> kSensorX = {0.0, 200.0, 300.0, 450.0, 600.0, 900.0, 1200.0, 1500.0, 1800.0};
constexpr std::array<double, 9> kNoise = {1.0, -1.0, 0.5, -0.5, 1.0, 0.0, -1.0, 0.5, -0.5}; // µm

void Fill(TBackCalculationCls& layers, TBCLoad_Deflexions& measurement, const std::array<double, 4>& moduli)
{
    layers.Clear();
    for (std::size_t i = 0; i < kPavement.size(); ++i)
    {
        auto layer = std::make_unique<TBCLayerCls>();
        layer->Modulus = moduli[i];
        layer->PoissonRatio = kPavement[i].poisson;
        layer->Thickness = kPavement[i].thickness;
        layer->Adherence = i + 1 < kPavement.size() ? 1.0 : 0.0;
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

// The known pavement's basin in µm, with the reading noise.
std::array<double, 9> MeasuredBasin()
{
    TBackCalculationCls layers;
    TBCLoad_Deflexions measurement;
    Fill(layers, measurement,
         {kPavement[0].modulus, kPavement[1].modulus, kPavement[2].modulus, kPavement[3].modulus});
    TBCComputation computation(layers, measurement);
    const auto basin = computation.ComputeBasin();
    std::array<double, 9> microns{};
    for (std::size_t j = 0; j < microns.size(); ++j)
        microns[j] = 1000.0 * basin[j] + kNoise[j];
    return microns;
}

void FourLayersNineSensors(benchmark::State& bench)
{
    const std::array<double, 9> basin = MeasuredBasin();
    TBackCalculationCls layers;
    TBCLoad_Deflexions measurement;
    for (auto _ : bench)
    {
        bench.PauseTiming();
        Fill(layers, measurement, kStartModuli);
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

void ForwardEvaluation(benchmark::State& bench)
{
    TBackCalculationCls layers;
    TBCLoad_Deflexions measurement;
    Fill(layers, measurement, kStartModuli);
    TBCComputation computation(layers, measurement);
    for (auto _ : bench)
        benchmark::DoNotOptimize(computation.ComputeBasin());
    bench.counters["evaluations"] = static_cast<double>(computation.Evaluations());
}

} // namespace

BENCHMARK(FourLayersNineSensors)->Unit(benchmark::kMillisecond);
BENCHMARK(ForwardEvaluation)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
