#pragma once
// A rigid design case built in memory: a slab of 220 mm, optionally on an asphalt interlayer and a
// cement-bound base, on a two-parameter foundation, under a histogram or a weigh-in-motion traffic, with
// or without thermal curling; and a recorder of what the computation reports. The concrete design tests
// and the concrete design benchmark run it.
#include "compute/ComputeConcrete.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace concrete_fixture
{

// Records what the computation reports.
class TRecorder final : public IProgressSink, public IStatusSink
{
public:
    void SetMaximum(int maximum) override { maxima.push_back(maximum); }
    void Reset() override { steps.push_back(0); }
    void Advance() override { ++steps.back(); }
    void Complete() override {}
    void ShowStatus(const std::string& text) override { texts.push_back(text); }

    std::vector<int> maxima;
    std::vector<int> steps; // per reset
    std::vector<std::string> texts;
};

enum class TLayers
{
    SlabOnly,
    Interlayer,
    Base,
    InterlayerAndBase,
};

struct TCase
{
    TStructureRigideCls structure;
    TTraficCls trafic;
    TGradientThermiqueCls gradient;
    TAdherenceCls adherence;
    TParametresCls parameters{kHighestParameterNumber + 1};

    explicit TCase(TLayers layers)
    {
        // Slopes 16 (slab) and 12 (base), a 0.662 MPa tyre, axles at 0, 1350 and 2700 mm from the joint.
        const std::pair<int, double> values[] = {{14, 16},   {15, 12},   {16, 0},
                                                 {17, 1350}, {18, 2700}, {20, 0.662}};
        for (const auto& [number, value] : values)
            parameters.SetValue(number, value);
        BuildStructure(layers);
        BuildHistogram();
        for (int period = 1; period <= 4; ++period)
        {
            adherence.SetAdherence(1, period, 1.0 - 0.25 * (period - 1)); // slab and interlayer
            adherence.SetAdherence(2, period, 0.5);                       // interlayer and base
            adherence.SetAdherence(3, period, 1.0 - 0.3 * (period - 1));  // slab and base
        }
    }

    TConcreteDesignCase Design() { return {structure, trafic, gradient, adherence}; }

    TConcreteDesignOutcome Compute()
    {
        const TComputeConcreteCls computation(parameters);
        return computation.Compute(Design(), recorder, recorder);
    }

    void BuildStructure(TLayers layers)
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
        const bool interlayer = layers == TLayers::Interlayer || layers == TLayers::InterlayerAndBase;
        const bool base = layers == TLayers::Base || layers == TLayers::InterlayerAndBase;
        s.AsphaltThickness = interlayer ? 50 : 0;
        s.AsphaltModulus = 5400;
        s.AsphaltPoisson = 0.35;
        s.LeafConcreteThickness = base ? 150 : 0;
        s.LeafConcreteModulus = 20000;
        s.LeafConcreteCrackedModulus = 4000;
        s.LeafConcretePoisson = 0.25;
        s.LeafConcreteTensileStrength = 1.6;
        // Packed as the concrete form packs them.
        int n = 0;
        auto add = [&](double h, double e, double nu)
        {
            ++n;
            s.BoundLayerThickness(n) = h;
            s.BoundLayerModulus(n) = e;
            s.BoundLayerPoisson(n) = nu;
        };
        add(s.ConcreteThickness, s.ConcreteModulus, s.ConcretePoisson);
        if (interlayer)
            add(s.AsphaltThickness, s.AsphaltModulus, s.AsphaltPoisson);
        if (base)
            add(s.LeafConcreteThickness, s.LeafConcreteModulus, s.LeafConcretePoisson);
        s.SetBoundLayerCount(n);
    }

    void AddClass(double load, double frequency, int single = 0, int tandem = 0, int tridem = 0)
    {
        THistoTrafic c;
        c.AxleWeight = load;
        c.Frequency = frequency;
        c.SimpleAxles = single;
        c.TandemAxles = tandem;
        c.TridemAxles = tridem;
        trafic.Classes.push_back(c);
    }

    void BuildHistogram()
    {
        trafic.TrafficType = static_cast<std::int32_t>(TTrafficType::DetailedHistogram);
        trafic.HistoType = static_cast<std::int32_t>(THistogramKind::Simple);
        trafic.TrucksByDay = 400;
        trafic.WorkDays = 300;
        trafic.IncreaseRate = 2;
        trafic.AxlesTruckAverage = 4;
        trafic.Classes.clear();
        AddClass(0, 10);
        AddClass(65, 40);
        AddClass(100, 30);
        AddClass(130, 20);
    }

    // Groups of 200 kN tandems, 90 kN singles, a class without load, a class without groups and 240 kN
    // tridems: the largest load per axle is the tandem's 100 kN.
    void BuildWeighInMotion()
    {
        trafic.TrafficType = static_cast<std::int32_t>(TTrafficType::WeighInMotion);
        trafic.HistoType = static_cast<std::int32_t>(THistogramKind::WeighInMotion);
        trafic.Classes.clear();
        AddClass(200, 0, 0, 10, 0);
        AddClass(90, 0, 20, 0, 0);
        AddClass(0, 0, 5, 5, 5);
        AddClass(150, 0, 0, 0, 0);
        AddClass(240, 0, 0, 0, 6);
    }

    // A plausible dowelled slab of a heavy-traffic road laid directly on its foundation: concrete of
    // 35 000 MPa with a flexural strength of 4.5 MPa, joints transferring 70 % of the load, k 0.08 N/mm3,
    // 1 000 trucks a day (300 working days, 2 % growth, 20 years, 4 axles per truck) of single axles from
    // 60 to 130 kN. The slab's stress beside the joint under the 130 kN axle is about 2.3, 1.9 and 1.5 MPa
    // for 200, 230 and 260 mm (Westergaard's edge stress with the joint's transfer).
    void MakePlausible(double slabThickness)
    {
        BuildStructure(TLayers::SlabOnly);
        TStructureRigideCls& s = structure;
        s.ConcreteThickness = slabThickness;
        s.BoundLayerThickness(1) = slabThickness;
        s.ConcreteTensileStrength = 4.5;
        s.JointCoefficient = 0.7;
        s.ComputationK = 0.08;
        BuildHistogram();
        trafic.TrucksByDay = 1000;
        trafic.CTDNValue = 1000;
        trafic.LifeExpectancy = 20;
        trafic.Classes.clear();
        const double shares[] = {20, 18, 16, 14, 12, 10, 6, 4};
        for (int i = 0; i < 8; ++i)
            AddClass(60.0 + 10.0 * i, shares[i]);
        trafic.ComputeCumulativeTrucks();
    }

    // Gradients in degrees C per mm by season and layer kind, 7 m of road, the wheel 1.5 m from the axis.
    void UseCurling()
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

    TRecorder recorder;
};

} // namespace concrete_fixture
