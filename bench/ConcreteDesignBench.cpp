// Time of one whole concrete design: a 220 mm slab on an asphalt interlayer and a cement-bound base, four
// adherence periods, a histogram traffic of twelve axle-load classes, thermal curling in three seasons, the
// life along the decades and the over-width search. The case is the concrete design tests' fixture with a
// fuller histogram.
#include "compute/ComputeConcrete.h"
#include "tests/compute/ConcreteDesignFixture.h"

#include <benchmark/benchmark.h>

namespace
{

using concrete_fixture::TCase;
using concrete_fixture::TLayers;

void BM_ConcreteDesign(benchmark::State& state)
{
    TCase c(TLayers::InterlayerAndBase);
    c.UseCurling();
    c.trafic.Classes.clear();
    const double shares[12] = {4, 9, 12, 14, 13, 11, 10, 8, 7, 6, 4, 2};
    for (int i = 0; i < 12; ++i)
        c.AddClass(20.0 + 10.0 * i, shares[i]);
    TNoProgress progress;
    TNoStatus status;
    const TComputeConcreteCls computation(c.parameters);
    for (auto _ : state)
    {
        const TConcreteDesignOutcome outcome = computation.Compute(c.Design(), progress, status);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_ConcreteDesign)->Unit(benchmark::kMillisecond);

// The fixture's plausible 230 mm dowelled slab (flexural strength 4.5 MPa, k 0.08 N/mm3, 1 000 trucks a
// day of 60 to 130 kN axles), which lives for years, with thermal curling in three seasons.
void BM_PlausibleConcreteDesign(benchmark::State& state)
{
    TCase c(TLayers::SlabOnly);
    c.MakePlausible(230);
    c.UseCurling();
    TNoProgress progress;
    TNoStatus status;
    const TComputeConcreteCls computation(c.parameters);
    for (auto _ : state)
    {
        const TConcreteDesignOutcome outcome = computation.Compute(c.Design(), progress, status);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_PlausibleConcreteDesign)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
