#include "backcalc/BackCalculationCommands.h"

#include <cmath>
#include <memory>

namespace
{

double Distance(const TBCLoad_Deflexions& measurement, const TBCDeflexionCls& sensor)
{
    return std::hypot(sensor.X - measurement.LoadX, sensor.Y - measurement.LoadY);
}

// The measurement as the solver must see it: the same load and sensors with the fitted deflections.
void FillWorkingCopy(const TBCLoad_Deflexions& measurement, TBCLoad_Deflexions& working)
{
    working.Radius = measurement.Radius;
    working.Pressure = measurement.Pressure;
    working.LoadX = measurement.LoadX;
    working.LoadY = measurement.LoadY;
    working.MaxLoops = measurement.MaxLoops;
    working.DeviceKind = measurement.DeviceKind;
    working.DeviceTypeIndex = measurement.DeviceTypeIndex;
    for (int j = 0; j < measurement.Deflexions.Count(); ++j)
    {
        const TBCDeflexionCls& typed = measurement.Deflexions.GetDeflexion(j);
        auto sensor = std::make_unique<TBCDeflexionCls>(typed);
        sensor->Deflection = FittedDeflection(measurement, typed);
        working.Deflexions.AddDeflexion(std::move(sensor));
    }
}

void TakeResults(const TBCLoad_Deflexions& working, TBCLoad_Deflexions& measurement)
{
    for (int j = 0; j < measurement.Deflexions.Count(); ++j)
        measurement.Deflexions.GetDeflexion(j).ComputedDeflection =
            1000.0 * working.Deflexions.GetDeflexion(j).ComputedDeflection;
    measurement.AverageDifference = working.AverageDifference;
    measurement.LoopsDone = working.LoopsDone;
    measurement.Criterion = working.Criterion;
}

TBCComputationResult Refused(TBCCommandStep step, int code, TBackCalculationCls& layers,
                             TBCLoad_Deflexions& measurement)
{
    layers.Clear();
    measurement.Clear();
    TBCComputationResult result;
    result.step = step;
    result.code = code;
    return result;
}

} // namespace

bool Settled(TBCCriterion criterion, double averageDifference)
{
    if (criterion == TBCCriterion::Divergence)
        return false;
    return criterion != TBCCriterion::TwoEqualModuli ||
           averageDifference <= TBCComputation::kReadingResolution;
}

double FittedDeflection(const TBCLoad_Deflexions& measurement, const TBCDeflexionCls& sensor)
{
    const bool curviameter = measurement.DeviceKind == static_cast<std::uint8_t>(TBCDeviceKind::Curviameter);
    return curviameter ? 0.5 * sensor.Deflection : sensor.Deflection;
}

int ComputeSurfaceModuli(TBCLoad_Deflexions& measurement)
{
    const double a = measurement.Radius;
    const double p = measurement.Pressure;
    for (int k = 0; k < measurement.Deflexions.Count(); ++k)
    {
        TBCDeflexionCls& sensor = measurement.Deflexions.GetDeflexion(k);
        const double d = FittedDeflection(measurement, sensor);
        const double r = Distance(measurement, sensor);
        if (!(d > 0.0))
            return 1;
        const double modulus = r == 0.0 ? 1.5 * p * a / d * 1000.0 : 0.75 * p * a * a / (d * r) * 1000.0;
        if (!std::isfinite(modulus))
            return 1;
        sensor.SurfaceModulus = modulus;
    }
    return 0;
}

TBCComputationResult ComputationCommand(const TBCStructureFields& structure, const TBCLoadFields& load,
                                        const TParametresCls& parameters, TRegionalSettings& numbers,
                                        TBackCalculationCls& layers, TBCLoad_Deflexions& measurement)
{
    layers.Clear();
    measurement.Clear();
    if (const int code = ReadStructure(structure, parameters, numbers, layers))
        return Refused(TBCCommandStep::StructureRefused, code, layers, measurement);
    if (const int code = ReadLoadAndSensors(load, numbers, measurement))
        return Refused(TBCCommandStep::LoadRefused, code, layers, measurement);

    TBCLoad_Deflexions working;
    FillWorkingCopy(measurement, working);
    TBCComputation computation(layers, working);
    if (computation.Run() != 0)
    {
        TBCComputationResult result = Refused(TBCCommandStep::RunFailed, 0, layers, measurement);
        result.failure = computation.Failure();
        result.failureText = computation.FailureText();
        result.failureSubject = computation.FailureSubject();
        return result;
    }
    if (ComputeSurfaceModuli(measurement) != 0)
        return Refused(TBCCommandStep::SurfaceModuliFailed, 0, layers, measurement);
    TakeResults(working, measurement);

    TBCComputationResult result;
    result.unsettled = computation.Unsettled();
    result.stiffLayer = computation.StiffLayer();
    result.layerCount = layers.Count();
    for (int i = 0; i < layers.Count(); ++i)
        result.moduli[static_cast<std::size_t>(i)] = layers.GetLayer(i).ComputedModulus;
    const auto criterion = static_cast<TBCCriterion>(measurement.Criterion);
    result.kept = criterion != TBCCriterion::UnsuitableModuli;
    if (!result.kept)
        layers.Clear();
    layers.IterationLimitReached = !Settled(criterion, measurement.AverageDifference);
    return result;
}

TBCComputationResult SurfaceModuliCommand(const TBCLoadFields& load, TRegionalSettings& numbers,
                                          TBCLoad_Deflexions& measurement)
{
    TBCComputationResult result;
    measurement.Clear();
    if (const int code = ReadLoadAndSensors(load, numbers, measurement))
    {
        measurement.Clear();
        result.step = TBCCommandStep::LoadRefused;
        result.code = code;
        return result;
    }
    TBCLoad_Deflexions working;
    FillWorkingCopy(measurement, working);
    try
    {
        TBCComputation::CheckReadings(working, {});
    }
    catch (const TBCRunError& error)
    {
        measurement.Clear();
        result.step = TBCCommandStep::SurfaceModuliFailed;
        result.failure = error.Failure();
        result.failureText = error.what();
        result.failureSubject = error.Subject();
        return result;
    }
    if (ComputeSurfaceModuli(measurement) != 0)
    {
        measurement.Clear();
        result.step = TBCCommandStep::SurfaceModuliFailed;
    }
    return result;
}
