// Time of one whole concrete design: a 220 mm slab on an asphalt interlayer and a cement-bound base, four
// adherence periods, a histogram traffic of twelve axle-load classes, thermal curling in three seasons, the
// life along the decades and the over-width search.
#include "compute/ComputeConcrete.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace
{

struct TBenchCase
{
    TStructureRigideCls structure;
    TTraficCls trafic;
    TGradientThermiqueCls gradient;
    TAdherenceCls adherence;
    TParametresCls parameters{kHighestParameterNumber + 1};

    TBenchCase()
    {
        const std::pair<int, double> values[] = {{14, 16},   {15, 12},   {16, 0},
                                                 {17, 1350}, {18, 2700}, {20, 0.662}};
        for (const auto& [number, value] : values)
            parameters.SetValue(number, value);
        BuildStructure();
        BuildTraffic();
        BuildGradients();
        for (int period = 1; period <= 4; ++period)
        {
            adherence.SetAdherence(1, period, 1.0 - 0.25 * (period - 1));
            adherence.SetAdherence(2, period, 0.5);
            adherence.SetAdherence(3, period, 1.0 - 0.3 * (period - 1));
        }
    }

    void AddBoundLayer(int n, double thickness, double modulus, double poisson)
    {
        structure.BoundLayerThickness(n) = thickness;
        structure.BoundLayerModulus(n) = modulus;
        structure.BoundLayerPoisson(n) = poisson;
    }

    void BuildStructure()
    {
        TStructureRigideCls& s = structure;
        s.ConcreteThickness = 220;
        s.ConcreteModulus = 35000;
        s.ConcretePoisson = 0.25;
        s.ConcreteTensileStrength = 2.8;
        s.JointCoefficient = 0.6;
        s.DynamicFactor = 1.1;
        s.PseudoCoefficient = 1.0;
        s.ComputationK = 0.06;
        s.ComputationG = 50;
        s.AsphaltThickness = 50;
        s.AsphaltModulus = 5400;
        s.AsphaltPoisson = 0.35;
        s.LeafConcreteThickness = 150;
        s.LeafConcreteModulus = 20000;
        s.LeafConcreteCrackedModulus = 4000;
        s.LeafConcretePoisson = 0.25;
        s.LeafConcreteTensileStrength = 1.6;
        AddBoundLayer(1, s.ConcreteThickness, s.ConcreteModulus, s.ConcretePoisson);
        AddBoundLayer(2, s.AsphaltThickness, s.AsphaltModulus, s.AsphaltPoisson);
        AddBoundLayer(3, s.LeafConcreteThickness, s.LeafConcreteModulus, s.LeafConcretePoisson);
        s.SetBoundLayerCount(3);
    }

    void BuildTraffic()
    {
        trafic.TrafficType = static_cast<std::int32_t>(TTrafficType::DetailedHistogram);
        trafic.HistoType = static_cast<std::int32_t>(THistogramKind::Simple);
        trafic.TrucksByDay = 400;
        trafic.WorkDays = 300;
        trafic.IncreaseRate = 2;
        trafic.AxlesTruckAverage = 4;
        const double shares[12] = {4, 9, 12, 14, 13, 11, 10, 8, 7, 6, 4, 2};
        for (int i = 0; i < 12; ++i)
        {
            THistoTrafic c;
            c.AxleWeight = 20.0 + 10.0 * i;
            c.Frequency = shares[i];
            trafic.Classes.push_back(c);
        }
    }

    void BuildGradients()
    {
        gradient.IsUsed = true;
        gradient.RoadWidth = 7000;
        gradient.CoordY = 1500;
        gradient.GradientValues.SizeZeroed(4, 4);
        const double g[3][3] = {{-0.02, -0.01, -0.015}, {0.03, 0.02, 0.025}, {0.05, 0.04, 0.045}};
        for (std::size_t season = 1; season <= 3; ++season)
            for (std::size_t kind = 1; kind <= 3; ++kind)
                gradient.GradientValues.At(season, kind) = g[season - 1][kind - 1];
        gradient.DilatationCoefs = {0, 1.0e-5, 2.0e-5, 1.2e-5};
        gradient.PercentValues = {0, 30, 45, 25};
    }
};

void BM_ConcreteDesign(benchmark::State& state)
{
    TBenchCase c;
    TNoProgress progress;
    TNoStatus status;
    const TComputeConcreteCls computation(c.parameters);
    for (auto _ : state)
    {
        const TConcreteDesignOutcome outcome =
            computation.Compute({c.structure, c.trafic, c.gradient, c.adherence}, progress, status);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_ConcreteDesign)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
