// Time of one whole flexible or semi-rigid design (three climatic periods, twenty weigh-in-motion classes
// of single axles, tandem and tridem groups, damage, probability and life), and of the rut prediction
// that follows a flexible design. The counters give the solver runs a design makes.
#include "compute/Calasp.h"
#include "compute/Rutting.h"
#include "foundation/KnownModuliAsphaltCls.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{

// Numbered design parameters in the range of the published French design method's values.
void SetDesignParameters(TParametresCls& parameters)
{
    const std::pair<int, double> values[] = {
        {14, 15.0},  {15, 12.0}, {20, 0.662}, {66, 10.0}, {67, 10.0},  {68, 3000.0}, {70, 0.35},
        {71, 0.5},   {72, -0.2}, {77, 6.0},   {86, 1e-5}, {87, -2e-4}, {88, 0.01},   {89, -0.5},
        {90, -60.0}, {91, 3000}, {102, 0.5},  {110, 0.4}, {113, 0.8},
    };
    for (const auto& [number, value] : values)
        parameters.SetValue(number, value);
}

// The benchmarked layers use catalogue mixes only: no known-moduli mix is ever asked for.
class TNoMixes : public IKnownModuliSource
{
public:
    int LoadKnownModuliAsphalt(std::int32_t, TKnownModuliAsphaltCls& mix) override
    {
        mix.Clear();
        return 0;
    }
};

void SetAsphaltLayer(TSurfaceLayer& layer, TSurfaceLayerMaterial material, double thickness)
{
    layer.Thickness = thickness;
    layer.Material = material;
    layer.BinderContent = 5.5;
    layer.Voids = 5;
    layer.Penetration = 50;
    layer.RingBallTemp = 50;
    layer.Poisson = 0.35;
    layer.Epsi6 = 100;
}

// A design case as the structure form hands it to the computation: the climate of a temperate site, a
// weigh-in-motion traffic of 20 classes from 20 to 210 kN, and the layer model in the solver state.
struct TBenchCase
{
    explicit TBenchCase(TStructureKind kind)
        : kind(kind)
    {
        SetDesignParameters(parameters);
        const double temperatures[12] = {3, 4, 7, 10, 14, 17, 19, 19, 16, 12, 7, 4};
        const double radiations[12] = {10, 15, 25, 35, 45, 50, 52, 45, 33, 22, 12, 8};
        for (int month = 1; month <= 12; ++month)
        {
            climate.SetMonthlyTemperature(month, temperatures[month - 1]);
            climate.SetMonthlyRadiation(month, radiations[month - 1]);
        }
        traffic.TrafficType = static_cast<std::int32_t>(TTrafficType::WeighInMotion);
        traffic.HistoType = static_cast<std::int32_t>(THistogramKind::WeighInMotion);
        for (int i = 0; i < 20; ++i)
            traffic.Classes.push_back({.AxleWeight = 20.0 + 10 * i,
                                       .SimpleAxles = 400 - 15 * i,
                                       .TandemAxles = 40 + 5 * i,
                                       .TridemAxles = 10 + i});
        traffic.TruckTotal = 4e6;
        traffic.AxlesTruckAverage = 3.2;
        traffic.IncreaseRate = 2;
        traffic.CTDNValue = 600;
        traffic.WorkDays = 250;
        traffic.LifeExpectancy = 20;
        adherence.SetAdherence(2, 1, 0.7);
        if (kind == TStructureKind::SemiRigid)
            BuildSemiRigid();
        else
            BuildFlexible();
    }

    // Wearing course, two asphalt base courses, granular sub-base, soil.
    void BuildFlexible()
    {
        TStructureSoupleCls& s = *souple;
        s.SurfaceLayerCount = 3;
        s.UserFailureProbability = 5;
        SetAsphaltLayer(s.Layer(1), TSurfaceLayerMaterial::CatalogueWearingCourse, 60);
        SetAsphaltLayer(s.Layer(2), TSurfaceLayerMaterial::CatalogueLowerLayer, 100);
        SetAsphaltLayer(s.Layer(3), TSurfaceLayerMaterial::CatalogueLowerLayer, 100);
        s.FoundationThickness = 300;
        s.FoundationModulus = 400;
        s.FoundationPoisson = 0.35;
        s.GroundModulus = 50;
        s.GroundPoisson = 0.35;
        SetStack({60, 100, 100, 300}, {{260, 3}, {560, 5}});
    }

    // Wearing course and binder course on a cement-bound base, granular sub-base, soil.
    void BuildSemiRigid()
    {
        TStructureSemiRigideCls& s = *semiRigide;
        s.SurfaceLayerCount = 2;
        s.UserFailureProbability = 5;
        SetAsphaltLayer(s.Layer(1), TSurfaceLayerMaterial::CatalogueWearingCourse, 40);
        SetAsphaltLayer(s.Layer(2), TSurfaceLayerMaterial::CatalogueLowerLayer, 60);
        s.LeafConcreteThickness = 250;
        s.LeafConcreteModulus = 23000;
        s.LeafConcretePoisson = 0.25;
        s.LeafConcreteCrackedModulus = 3000;
        s.LeafConcreteTensileStrength = 0.9;
        s.FoundationThickness = 200;
        s.FoundationModulus = 150;
        s.FoundationPoisson = 0.35;
        s.GroundModulus = 80;
        s.GroundPoisson = 0.35;
        SetStack({40, 60, 250, 200}, {{100, 2}, {350, 3}, {550, 5}});
    }

    void SetStack(const std::vector<double>& thicknesses, const std::vector<std::pair<double, int>>& depths)
    {
        state.g_intLayerCount = static_cast<int>(thicknesses.size()) + 1;
        for (int i = 1; i <= state.g_intLayerCount; ++i)
        {
            const auto index = static_cast<std::size_t>(i - 1);
            state.g_arrLayerThickness[i] = index < thicknesses.size() ? thicknesses[index] : 0.0;
            state.g_arrInterfaceAdherence[i] = 1.0;
            state.g_arrLayerAnisotropy[i] = 1.0;
        }
        state.g_intDepthCount = static_cast<int>(depths.size());
        for (int k = 1; k <= state.g_intDepthCount; ++k)
        {
            const auto& [depth, layer] = depths[static_cast<std::size_t>(k - 1)];
            state.g_arrDepth[k] = depth;
            state.g_arrDepthLayer[k] = layer;
            state.g_arrLayerEvaluated[layer] = 1;
        }
    }

    TAsphaltDesignCase DesignCase()
    {
        return {.StructType = kind,
                .Souple = souple.get(),
                .SemiRigide = semiRigide.get(),
                .Trafic = traffic,
                .Climat = climate,
                .GradientThermique = gradient,
                .Adherence = adherence};
    }

    TStructureKind kind;
    TParametresCls parameters{kHighestParameterNumber + 1};
    TNoMixes mixes;
    std::unique_ptr<TStructureSoupleCls> souple = std::make_unique<TStructureSoupleCls>(2.6);
    std::unique_ptr<TStructureSemiRigideCls> semiRigide = std::make_unique<TStructureSemiRigideCls>(2.6);
    TTraficCls traffic;
    TClimatCls climate;
    TGradientThermiqueCls gradient;
    TAdherenceCls adherence;
    TSolverState state;
};

// Solver runs of one design: per period, one per counted axle kind of each class, twice over a
// semi-rigid base for its cracked phase.
double SolverRuns(const TBenchCase& c)
{
    double runs = 0;
    for (const THistoTrafic& k : c.traffic.Classes)
        runs += (k.SimpleAxles != 0) + (k.TandemAxles != 0) + (k.TridemAxles != 0);
    return runs * 3 * (c.kind == TStructureKind::SemiRigid ? 2 : 1);
}

void RunDesign(benchmark::State& bench, TStructureKind kind)
{
    TBenchCase c(kind);
    TComputeAsphalte computation(c.parameters, c.mixes);
    TNoProgress progress;
    const TAsphaltDesignCase designCase = c.DesignCase();
    TDesignOutcome outcome;
    for (auto _ : bench)
    {
        outcome = computation.Compute(designCase, c.state, progress);
        if (outcome.Code == TComputeAsphalteResult::SolverFailed)
        {
            bench.SkipWithError(outcome.Text.c_str());
            break;
        }
        benchmark::DoNotOptimize(c.souple->AllowedTrucks);
        benchmark::DoNotOptimize(c.semiRigide->AllowedTrucks);
    }
    const TAsphaltStructureCls& s = kind == TStructureKind::SemiRigid
                                        ? static_cast<const TAsphaltStructureCls&>(*c.semiRigide)
                                        : *c.souple;
    bench.counters["solver_runs"] = SolverRuns(c);
    bench.counters["code"] = static_cast<double>(outcome.Code);
    bench.counters["years"] = s.AllowedYears;
}

void FlexibleDesign(benchmark::State& bench)
{
    RunDesign(bench, TStructureKind::Flexible);
}

void SemiRigidDesign(benchmark::State& bench)
{
    RunDesign(bench, TStructureKind::SemiRigid);
}

// The prediction over the 20 years of the flexible case: 4 + 8 + 8 sub-layers, four periods.
void FlexibleRutPrediction(benchmark::State& bench)
{
    TBenchCase c(TStructureKind::Flexible);
    TComputeAsphalte computation(c.parameters, c.mixes);
    TNoProgress progress;
    const TAsphaltDesignCase designCase = c.DesignCase();
    if (computation.Compute(designCase, c.state, progress).Code == TComputeAsphalteResult::SolverFailed)
    {
        bench.SkipWithError("the design failed");
        return;
    }
    TRuttingCls ruts;
    for (auto _ : bench)
    {
        PredictRutDepths(computation, progress, designCase, c.state, ruts);
        benchmark::DoNotOptimize(ruts.GetRutDepth(19, 5));
    }
}

} // namespace

BENCHMARK(FlexibleDesign)->Unit(benchmark::kMillisecond);
BENCHMARK(SemiRigidDesign)->Unit(benchmark::kMillisecond);
BENCHMARK(FlexibleRutPrediction)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
