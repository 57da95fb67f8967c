// Time of the lognormal failure probability and its inverse, which the designs' probability searches
// call in loops: the inverse at probabilities from the lower tail to far in the upper tail.
#include "compute/Lognormal.h"

#include <benchmark/benchmark.h>

namespace
{

void Inverse(benchmark::State& bench)
{
    const double p = static_cast<double>(bench.range(0)) / 1e6;
    for (auto _ : bench)
        benchmark::DoNotOptimize(LognormalInverse(TProbability{p}, TMedianLife{2.5e6}, TLogSigma{0.4}));
}

void Probability(benchmark::State& bench)
{
    for (auto _ : bench)
        benchmark::DoNotOptimize(LognormalProbability(TLife{7.1e6}, TMedianLife{2.5e6}, TLogSigma{0.4}));
}

} // namespace

// Probabilities in millionths: 0.05, 0.5 + 1e-6, 0.95, 0.999, 0.999999 (the last two 51 500 and 79 000
// passes of a walk in steps of 0.00003).
BENCHMARK(Inverse)->Arg(50000)->Arg(500001)->Arg(950000)->Arg(999000)->Arg(999999)->Unit(
    benchmark::kMicrosecond);
BENCHMARK(Probability)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
