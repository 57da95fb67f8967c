#pragma once
// A flexible or semi-rigid design case built in memory, with the numbered parameters, mixes and progress
// recorder that the design computation and the rut prediction tests run it with.
#include "compute/Calasp.h"
#include "foundation/KnownModuliAsphaltCls.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace design_fixture
{

// Parameters of the design laws in the range of published design methods' values; the
// glassy stiffness and the temperature polynomial are those of the material-law tests.
inline void SetDesignParameters(TParametresCls& parameters)
{
    const std::pair<int, double> values[] = {
        {14, 15.0},  {15, 12.0}, {20, 0.662}, {66, 10.0}, {67, 10.0},  {68, 3000.0}, {70, 0.35},
        {71, 0.5},   {72, -0.2}, {77, 6.0},   {86, 1e-5}, {87, -2e-4}, {88, 0.01},   {89, -0.5},
        {90, -60.0}, {91, 3000}, {102, 0.5},  {110, 0.4}, {113, 0.8},
    };
    for (const auto& [number, value] : values)
        parameters.SetValue(number, value);
}

// Mixes of the design database, by Id.
class TMixes : public IKnownModuliSource
{
public:
    int LoadKnownModuliAsphalt(std::int32_t id, TKnownModuliAsphaltCls& mix) override
    {
        mix.Clear();
        const auto found = m_mixes.find(id);
        if (found != m_mixes.end())
            mix = found->second;
        return 0;
    }
    void Add(std::int32_t id, std::vector<std::pair<double, double>> points)
    {
        TKnownModuliAsphaltCls mix;
        mix.Id = id;
        mix.Name = "GB3 measured";
        for (const auto& [temperature, modulus] : points)
        {
            THMAValueCls value;
            value.Temperature = temperature;
            value.Frequency = 10;
            value.Modulus = modulus;
            mix.Values.Add(value);
        }
        m_mixes[id] = mix;
    }

private:
    std::map<std::int32_t, TKnownModuliAsphaltCls> m_mixes;
};

class TRecordedProgress : public IProgressSink
{
public:
    void SetMaximum(int maximum) override { this->maximum = maximum; }
    void Reset() override { calls += '0'; }
    void Advance() override { calls += '+'; }
    void Complete() override { calls += 'C'; }

    int Advances() const { return static_cast<int>(std::count(calls.begin(), calls.end(), '+')); }

    int maximum = 0;
    std::string calls; // "0" reset, "+" a step, "C" at the maximum
};

// A mix of 5.5 % binder (pen 50, softening point 50 degrees C) and 5 % voids.
inline void SetAsphaltLayer(TSurfaceLayer& layer, double thickness)
{
    layer.Thickness = thickness;
    layer.Material = TSurfaceLayerMaterial::CatalogueLowerLayer;
    layer.BinderContent = 5.5;
    layer.Voids = 5;
    layer.Penetration = 50;
    layer.RingBallTemp = 50;
    layer.Poisson = 0.35;
    layer.Epsi6 = 100;
}

// A case whose layers, climate and traffic the tests (and the design benchmarks) change where they need to.
// Flexible: 150 mm of asphalt, 300 mm of foundation (200 MPa), soil (50 MPa). Semi-rigid: 80 mm of asphalt,
// 250 mm of cement-bound base, soil. The design takes the layer model from the structure; every interface
// is fully bonded but the asphalt over a cement-bound base (0.7).
struct TDesignFixture
{
    explicit TDesignFixture(TStructureKind kind = TStructureKind::Flexible)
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
        SetHistogram({{65, 40}, {130, 50}, {160, 10}});
        traffic.TruckTotal = 3e5;
        traffic.AxlesTruckAverage = 2.5;
        traffic.IncreaseRate = 2;
        traffic.CTDNValue = 60;
        traffic.WorkDays = 250;
        traffic.LifeExpectancy = 20;
        for (int kind = 1; kind <= 10; ++kind)
            for (int period = 1; period <= TAdherenceCls::kPeriodCount; ++period)
                adherence.SetAdherence(kind, period, 1.0);
        adherence.SetAdherence(2, 1, 0.7);
        if (kind == TStructureKind::SemiRigid)
            BuildSemiRigid();
        else
            BuildFlexible();
    }

    void BuildFlexible()
    {
        TStructureSoupleCls& s = souple;
        s.SurfaceLayerCount = 1;
        s.UserFailureProbability = 10;
        SetAsphaltLayer(s.Layer(1), 150);
        s.FoundationThickness = 300;
        s.FoundationModulus = 200;
        s.FoundationPoisson = 0.35;
        s.GroundModulus = 50;
        s.GroundPoisson = 0.35;
        s.GroundAnisotropy = 1;
    }

    void BuildSemiRigid()
    {
        TStructureSemiRigideCls& s = semiRigide;
        s.SurfaceLayerCount = 1;
        s.UserFailureProbability = 10;
        SetAsphaltLayer(s.Layer(1), 80);
        s.LeafConcreteThickness = 250;
        s.LeafConcreteModulus = 23000;
        s.LeafConcretePoisson = 0.25;
        s.LeafConcreteCrackedModulus = 3000;
        s.LeafConcreteTensileStrength = 0.9;
        s.GroundModulus = 80;
        s.GroundPoisson = 0.35;
        s.GroundAnisotropy = 1;
    }

    void SetHistogram(std::vector<std::pair<double, double>> classes)
    {
        traffic.TrafficType = static_cast<std::int32_t>(TTrafficType::DetailedHistogram);
        traffic.HistoType = static_cast<std::int32_t>(THistogramKind::Simple);
        traffic.Classes.clear();
        for (const auto& [load, frequency] : classes)
            traffic.Classes.push_back({.AxleWeight = load, .Frequency = frequency});
    }

    struct TWimClass
    {
        double load;
        std::int32_t single;
        std::int32_t tandem;
        std::int32_t tridem;
    };
    void SetWim(std::vector<TWimClass> classes)
    {
        traffic.TrafficType = static_cast<std::int32_t>(TTrafficType::WeighInMotion);
        traffic.HistoType = static_cast<std::int32_t>(THistogramKind::WeighInMotion);
        traffic.Classes.clear();
        for (const TWimClass& c : classes)
            traffic.Classes.push_back({.AxleWeight = c.load,
                                       .SimpleAxles = c.single,
                                       .TandemAxles = c.tandem,
                                       .TridemAxles = c.tridem});
    }

    TAsphaltStructureCls& Structure()
    {
        return kind == TStructureKind::SemiRigid ? static_cast<TAsphaltStructureCls&>(semiRigide) : souple;
    }

    TAsphaltDesignCase DesignCase()
    {
        return {.StructType = kind,
                .Souple = &souple,
                .SemiRigide = &semiRigide,
                .Trafic = traffic,
                .Climat = climate,
                .GradientThermique = gradient,
                .Adherence = adherence,
                .ReinforceType = TReinforceKind::NewPavement};
    }

    // With the computation's own number of solvers side by side, or the one given, and the fixture's texts.
    TDesignOutcome Compute(int solverThreads = 0)
    {
        TComputeAsphalte computation(parameters, mixes);
        computation.SetTexts(texts);
        if (solverThreads > 0)
            computation.SetSolverThreads(solverThreads);
        return computation.Compute(DesignCase(), state, progress);
    }

    TStructureKind kind;
    TParametresCls parameters{kHighestParameterNumber + 1};
    TMixes mixes;
    TStructureSoupleCls souple{2.6};
    TStructureSemiRigideCls semiRigide{2.6};
    TTraficCls traffic;
    TClimatCls climate;
    TGradientThermiqueCls gradient;
    TAdherenceCls adherence;
    TSolverState state;
    TComputeTexts texts;
    TRecordedProgress progress;
};

} // namespace design_fixture
