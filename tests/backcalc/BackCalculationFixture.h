#pragma once
// Structures and measurements of back-calculation tests, written as tables.
#include "backcalc/BCComputation.h"
#include "casemodel/BackCalculationCls.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

namespace bctest
{

struct TLayer
{
    double modulus;
    double poisson;
    double thickness; // 0 for the subgrade
    double adherence = 1.0;
    double evEh = 1.0;
    bool known = false;
};

// A deflectometer's usual sensor chain: 0 to 1800 mm.
inline const std::vector<double> kNineSensors = {0.0,   200.0,  300.0,  450.0, 600.0,
                                                 900.0, 1200.0, 1500.0, 1800.0};

inline void FillLayers(TBackCalculationCls& layers, const std::vector<TLayer>& table)
{
    layers.Clear();
    for (const TLayer& row : table)
    {
        auto layer = std::make_unique<TBCLayerCls>();
        layer->Modulus = row.modulus;
        layer->PoissonRatio = row.poisson;
        layer->Thickness = row.thickness;
        layer->Adherence = row.adherence;
        layer->EvEh = row.evEh;
        layer->ModulusKnown = row.known;
        layers.AddLayer(std::move(layer));
    }
}

// A 300 mm plate under 50 kN (0.707 N/mm²) centred at the origin (or `loadY` beside the sensor line),
// sensors along x with the given deflections (µm; 100 µm each when none are given).
inline void FillMeasurement(TBCLoad_Deflexions& measurement, const std::vector<double>& sensorX,
                            const std::vector<double>& deflections = {}, double radius = 150.0,
                            double pressure = 0.707, double loadY = 0.0)
{
    measurement.Clear();
    measurement.Radius = radius;
    measurement.Pressure = pressure;
    measurement.LoadY = loadY;
    measurement.MaxLoops = 30;
    for (std::size_t j = 0; j < sensorX.size(); ++j)
    {
        auto sensor = std::make_unique<TBCDeflexionCls>();
        sensor->X = sensorX[j];
        sensor->Deflection = deflections.empty() ? 100.0 : deflections[j];
        measurement.Deflexions.AddDeflexion(std::move(sensor));
    }
}

// The forward model's deflections (mm) of a structure at the sensors.
inline std::vector<double> Basin(const std::vector<TLayer>& structure, const std::vector<double>& sensorX,
                                 double radius = 150.0, double pressure = 0.707, double loadY = 0.0)
{
    TBackCalculationCls layers;
    TBCLoad_Deflexions measurement;
    FillLayers(layers, structure);
    FillMeasurement(measurement, sensorX, {}, radius, pressure, loadY);
    TBCComputation computation(layers, measurement);
    const std::array<double, TBCComputation::kMaxSensors> all = computation.ComputeBasin();
    return {all.begin(), all.begin() + static_cast<long>(sensorX.size())};
}

// The same in µm, as a deflectometer reports it.
inline std::vector<double> BasinMicrons(const std::vector<TLayer>& structure,
                                        const std::vector<double>& sensorX, double radius = 150.0,
                                        double pressure = 0.707, double loadY = 0.0)
{
    std::vector<double> basin = Basin(structure, sensorX, radius, pressure, loadY);
    for (double& w : basin)
        w *= 1000.0;
    return basin;
}

} // namespace bctest
