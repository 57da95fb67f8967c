// Time of one run of the multilayer solver on two usual flexible pavements under a dual wheel, on the
// full grid of 10 points by 10 depths and on one point at one depth, with the number of wave numbers at
// which the integrand was evaluated. Three more grids of 10 radii by 10 depths give the time per point,
// depth and load ("per_point_load", in seconds; shown in microseconds with --benchmark_counters_tabular):
// three layers under one wheel, the same under ten wheels, and six layers with a 40 mm top under a dual
// wheel with points out to 2.4 m, where the far points force a fine step over the whole integration.
#include "compute/Calcul.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <span>

namespace
{

struct TLayer
{
    double modulus; // MPa
    double poisson;
    double thickness; // mm
};

struct TDepth
{
    double z; // mm
    int layer;
};

// Asphalt on an unbound granular base on the soil.
constexpr TLayer kThreeLayers[] = {{5400.0, 0.35, 120.0}, {400.0, 0.35, 300.0}, {50.0, 0.35, 0.0}};
constexpr TDepth kThreeLayerDepths[] = {{0.0, 1},   {40.0, 1},  {80.0, 1},  {120.0, 1}, {120.0, 2},
                                        {270.0, 2}, {420.0, 2}, {420.0, 3}, {600.0, 3}, {900.0, 3}};

// Wearing course, two bituminous base courses, granular sub-base, capping layer, soil.
constexpr TLayer kSixLayers[] = {{5400.0, 0.35, 60.0}, {9300.0, 0.35, 100.0}, {9300.0, 0.35, 100.0},
                                 {400.0, 0.35, 200.0}, {120.0, 0.35, 300.0},  {50.0, 0.35, 0.0}};
constexpr TDepth kSixLayerDepths[] = {{0.0, 1},   {60.0, 1},  {60.0, 2},  {160.0, 2}, {260.0, 3},
                                      {260.0, 4}, {460.0, 4}, {460.0, 5}, {760.0, 5}, {760.0, 6}};

// Dual wheel of the standard axle: two circles of 125 mm under 0.662 MPa, 375 mm apart.
constexpr double kWheelSpacing = 375.0;

TSolverState MakeState(std::span<const TLayer> layers, std::span<const TDepth> depths, int pointCount)
{
    TSolverState s;
    s.g_intLayerCount = static_cast<int>(layers.size());
    for (int i = 1; i <= s.g_intLayerCount; ++i)
    {
        const TLayer& layer = layers[static_cast<std::size_t>(i - 1)];
        s.g_arrLayerModulus[i] = layer.modulus;
        s.g_arrLayerPoisson[i] = layer.poisson;
        s.g_arrLayerThickness[i] = layer.thickness;
        s.g_arrLayerAnisotropy[i] = 1.0;
        s.g_arrInterfaceAdherence[i] = 1.0;
    }
    s.g_intLoadCount = 2;
    for (int j = 1; j <= 2; ++j)
    {
        s.g_arrLoadPressure[j] = 0.662;
        s.g_arrLoadRadius[j] = 125.0;
        s.g_arrLoadX[j] = (j - 1) * kWheelSpacing;
    }
    // Points from under one wheel across the pair and beyond; a single point lies between the wheels.
    s.g_intPointCount = pointCount;
    for (int i = 1; i <= pointCount; ++i)
        s.g_arrPointX[i] = pointCount == 1 ? kWheelSpacing / 2.0 : (i - 1) * 62.5;
    s.g_intDepthCount = static_cast<int>(depths.size());
    for (int k = 1; k <= s.g_intDepthCount; ++k)
    {
        s.g_arrDepth[k] = depths[static_cast<std::size_t>(k - 1)].z;
        s.g_arrDepthLayer[k] = depths[static_cast<std::size_t>(k - 1)].layer;
    }
    return s;
}

void RunSolver(benchmark::State& bench, TSolverState s)
{
    long long evaluations = 0;
    for (auto _ : bench)
    {
        TCalculCls solver;
        solver.Compute(s);
        evaluations = solver.IntegrandEvaluations();
        benchmark::DoNotOptimize(s.g_arrStrainY[1][1]);
    }
    bench.counters["evaluations"] = static_cast<double>(evaluations);
    const double perRun = s.g_intPointCount * s.g_intDepthCount * s.g_intLoadCount;
    bench.counters["per_point_load"] =
        benchmark::Counter(static_cast<double>(bench.iterations()) * perRun,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One depth at the bottom of the first bituminous layer.
constexpr TDepth kThreeLayerCritical[] = {{120.0, 1}};
constexpr TDepth kSixLayerCritical[] = {{260.0, 3}};

void ThreeLayersFullGrid(benchmark::State& bench)
{
    RunSolver(bench, MakeState(kThreeLayers, kThreeLayerDepths, 10));
}

void SixLayersFullGrid(benchmark::State& bench)
{
    RunSolver(bench, MakeState(kSixLayers, kSixLayerDepths, 10));
}

void ThreeLayersOnePoint(benchmark::State& bench)
{
    RunSolver(bench, MakeState(kThreeLayers, kThreeLayerCritical, 1));
}

void SixLayersOnePoint(benchmark::State& bench)
{
    RunSolver(bench, MakeState(kSixLayers, kSixLayerCritical, 1));
}

// Asphalt 150 mm on a granular base 300 mm on a soil of Poisson ratio 0.45; depths on both sides of both
// interfaces.
constexpr TLayer kStiffOnSoft[] = {{3000.0, 0.35, 150.0}, {200.0, 0.35, 300.0}, {50.0, 0.45, 0.0}};
constexpr TDepth kStiffOnSoftDepths[] = {{0.0, 1},   {50.0, 1},  {100.0, 1}, {150.0, 1}, {150.0, 2},
                                         {300.0, 2}, {450.0, 2}, {450.0, 3}, {600.0, 3}, {900.0, 3}};
constexpr double kNearRadii[] = {0.0, 50.0, 100.0, 150.0, 200.0, 250.0, 300.0, 400.0, 500.0, 600.0};

// Wearing course 40 mm, two bituminous bases, granular sub-base, capping layer, soil.
constexpr TLayer kThinTop[] = {{5400.0, 0.35, 40.0}, {9300.0, 0.35, 80.0}, {9300.0, 0.35, 100.0},
                               {400.0, 0.35, 200.0}, {120.0, 0.35, 300.0}, {50.0, 0.35, 0.0}};
constexpr TDepth kThinTopDepths[] = {{0.0, 1},   {40.0, 1},  {40.0, 2},  {120.0, 2}, {220.0, 3},
                                     {220.0, 4}, {420.0, 4}, {420.0, 5}, {720.0, 5}, {720.0, 6}};
constexpr double kFarRadii[] = {0.0, 187.5, 375.0, 600.0, 900.0, 1200.0, 1500.0, 1800.0, 2100.0, 2400.0};

struct TWheel
{
    double x;
    double y;
};

// The grid of points (x, 0) by depths under the given wheels of 125 mm radius and 0.662 MPa.
TSolverState MakeRadialGrid(std::span<const TLayer> layers, std::span<const TDepth> depths,
                            std::span<const double> radii, std::span<const TWheel> wheels)
{
    TSolverState s = MakeState(layers, depths, static_cast<int>(radii.size()));
    for (int i = 1; i <= s.g_intPointCount; ++i)
        s.g_arrPointX[i] = radii[static_cast<std::size_t>(i - 1)];
    s.g_intLoadCount = static_cast<int>(wheels.size());
    for (int j = 1; j <= s.g_intLoadCount; ++j)
    {
        s.g_arrLoadPressure[j] = 0.662;
        s.g_arrLoadRadius[j] = 125.0;
        s.g_arrLoadX[j] = wheels[static_cast<std::size_t>(j - 1)].x;
        s.g_arrLoadY[j] = wheels[static_cast<std::size_t>(j - 1)].y;
    }
    return s;
}

constexpr TWheel kOneWheel[] = {{0.0, 0.0}};
// Dual wheels of five axles 1.35 m apart.
constexpr TWheel kTenWheels[] = {{0.0, -2700.0}, {375.0, -2700.0}, {0.0, -1350.0}, {375.0, -1350.0},
                                 {0.0, 0.0},     {375.0, 0.0},     {0.0, 1350.0},  {375.0, 1350.0},
                                 {0.0, 2700.0},  {375.0, 2700.0}};
constexpr TWheel kDualWheel[] = {{0.0, 0.0}, {kWheelSpacing, 0.0}};

void ThreeLayersOneLoadRadialGrid(benchmark::State& bench)
{
    RunSolver(bench, MakeRadialGrid(kStiffOnSoft, kStiffOnSoftDepths, kNearRadii, kOneWheel));
}

void ThreeLayersTenLoadsRadialGrid(benchmark::State& bench)
{
    RunSolver(bench, MakeRadialGrid(kStiffOnSoft, kStiffOnSoftDepths, kNearRadii, kTenWheels));
}

void SixLayersThinTopFarPoints(benchmark::State& bench)
{
    RunSolver(bench, MakeRadialGrid(kThinTop, kThinTopDepths, kFarRadii, kDualWheel));
}

} // namespace

BENCHMARK(ThreeLayersOneLoadRadialGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThreeLayersTenLoadsRadialGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(SixLayersThinTopFarPoints)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThreeLayersFullGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(SixLayersFullGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThreeLayersOnePoint)->Unit(benchmark::kMicrosecond);
BENCHMARK(SixLayersOnePoint)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
