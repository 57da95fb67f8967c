// Time of one whole flexible or semi-rigid design (three climatic periods, twenty weigh-in-motion classes
// of single axles, tandem and tridem groups, damage, probability and life), and of the rut prediction
// that follows a flexible design. The counters give the solver runs a design makes. The cases start from
// the design tests' fixture and take a heavier traffic and thicker structures.
#include "compute/Calasp.h"
#include "compute/Rutting.h"
#include "tests/compute/AsphaltDesignFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

using design_fixture::SetAsphaltLayer;
using design_fixture::TDesignFixture;

// Wearing course, two asphalt base courses, granular sub-base, soil.
void BuildFlexible(TDesignFixture& c)
{
    TStructureSoupleCls& s = c.souple;
    s.SurfaceLayerCount = 3;
    s.UserFailureProbability = 5;
    SetAsphaltLayer(s.Layer(1), 60);
    s.Layer(1).Material = TSurfaceLayerMaterial::CatalogueWearingCourse;
    SetAsphaltLayer(s.Layer(2), 100);
    SetAsphaltLayer(s.Layer(3), 100);
    s.FoundationThickness = 300;
    s.FoundationModulus = 400;
}

// Wearing course and binder course on a cement-bound base, granular sub-base, soil.
void BuildSemiRigid(TDesignFixture& c)
{
    TStructureSemiRigideCls& s = c.semiRigide;
    s.SurfaceLayerCount = 2;
    s.UserFailureProbability = 5;
    SetAsphaltLayer(s.Layer(1), 40);
    s.Layer(1).Material = TSurfaceLayerMaterial::CatalogueWearingCourse;
    SetAsphaltLayer(s.Layer(2), 60);
    s.FoundationThickness = 200;
    s.FoundationModulus = 150;
    s.FoundationPoisson = 0.35;
}

// A weigh-in-motion traffic of 20 classes from 20 to 210 kN.
std::unique_ptr<TDesignFixture> BenchCase(TStructureKind kind)
{
    auto c = std::make_unique<TDesignFixture>(kind);
    std::vector<TDesignFixture::TWimClass> classes;
    for (int i = 0; i < 20; ++i)
        classes.push_back(
            {.load = 20.0 + 10 * i, .single = 400 - 15 * i, .tandem = 40 + 5 * i, .tridem = 10 + i});
    c->SetWim(classes);
    c->traffic.TruckTotal = 4e6;
    c->traffic.AxlesTruckAverage = 3.2;
    c->traffic.CTDNValue = 600;
    if (kind == TStructureKind::SemiRigid)
        BuildSemiRigid(*c);
    else
        BuildFlexible(*c);
    return c;
}

// Solver runs of one design: per period, one per counted axle kind of each class, twice over a
// semi-rigid base for its cracked phase.
double SolverRuns(const TDesignFixture& c)
{
    double runs = 0;
    for (const THistoTrafic& k : c.traffic.Classes)
        runs += (k.SimpleAxles != 0) + (k.TandemAxles != 0) + (k.TridemAxles != 0);
    return runs * 3 * (c.kind == TStructureKind::SemiRigid ? 2 : 1);
}

void RunDesign(benchmark::State& bench, TStructureKind kind)
{
    const std::unique_ptr<TDesignFixture> c = BenchCase(kind);
    TComputeAsphalte computation(c->parameters, c->mixes);
    computation.SetSolverThreads(static_cast<int>(bench.range(0)));
    TNoProgress progress;
    const TAsphaltDesignCase designCase = c->DesignCase();
    TDesignOutcome outcome;
    for (auto _ : bench)
    {
        outcome = computation.Compute(designCase, c->state, progress);
        if (outcome.Code == TComputeAsphalteResult::SolverFailed)
        {
            bench.SkipWithError(outcome.Text.c_str());
            break;
        }
        benchmark::DoNotOptimize(c->Structure().Results().AllowedTrucks);
    }
    bench.counters["solver_runs"] = SolverRuns(*c);
    bench.counters["code"] = static_cast<double>(outcome.Code);
    bench.counters["years"] = c->Structure().Results().AllowedYears;
    bench.counters["solvers"] = computation.SolverThreads();
}

void FlexibleDesign(benchmark::State& bench)
{
    RunDesign(bench, TStructureKind::Flexible);
}

void SemiRigidDesign(benchmark::State& bench)
{
    RunDesign(bench, TStructureKind::SemiRigid);
}

// The prediction over the 20 years of the flexible case: 4 + 8 + 8 sub-layers, four periods. Argument: the
// solvers side by side, as for the designs.
void FlexibleRutPrediction(benchmark::State& bench)
{
    const std::unique_ptr<TDesignFixture> c = BenchCase(TStructureKind::Flexible);
    TComputeAsphalte computation(c->parameters, c->mixes);
    TNoProgress progress;
    const TAsphaltDesignCase designCase = c->DesignCase();
    if (computation.Compute(designCase, c->state, progress).Code == TComputeAsphalteResult::SolverFailed)
    {
        bench.SkipWithError("the design failed");
        return;
    }
    computation.SetSolverThreads(static_cast<int>(bench.range(0)));
    TRuttingCls ruts;
    for (auto _ : bench)
    {
        PredictRutDepths(computation, progress, designCase, ruts);
        benchmark::DoNotOptimize(ruts.GetRutDepth(19, 5));
    }
    bench.counters["solvers"] = computation.SolverThreads();
}

} // namespace

// Argument: the solvers side by side, 1 (the computation's default) for the runs one after the other.
BENCHMARK(FlexibleDesign)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SemiRigidDesign)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FlexibleRutPrediction)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
