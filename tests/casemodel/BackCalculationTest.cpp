#include "casemodel/BackCalculationCls.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace
{

std::unique_ptr<TBCLayerCls> Layer(double modulus, double thickness)
{
    auto layer = std::make_unique<TBCLayerCls>();
    layer->Modulus = modulus;
    layer->Thickness = thickness;
    return layer;
}

std::unique_ptr<TBCDeflexionCls> Sensor(double x, double deflection)
{
    auto sensor = std::make_unique<TBCDeflexionCls>();
    sensor->X = x;
    sensor->Deflection = deflection;
    return sensor;
}

} // namespace

TEST(BackCalculationLayers, KeepTheirOrderFromTheSurfaceDownAndRefuseIndicesOutsideTheList)
{
    TBackCalculationCls layers;
    EXPECT_TRUE(layers.IsEmpty());
    EXPECT_EQ(layers.AddLayer(Layer(5000.0, 80.0)), 0);
    EXPECT_EQ(layers.AddLayer(Layer(300.0, 250.0)), 1);
    EXPECT_EQ(layers.AddLayer(Layer(50.0, 0.0)), 2);

    ASSERT_EQ(layers.Count(), 3);
    EXPECT_EQ(layers.GetLayer(0).Modulus, 5000.0);
    EXPECT_EQ(layers.GetLayer(2).Thickness, 0.0);
    layers.GetLayer(1).ComputedModulus = 280.0;
    EXPECT_EQ(std::as_const(layers).GetLayer(1).ComputedModulus, 280.0);

    for (int index : {-1, 3})
    {
        SCOPED_TRACE(index);
        EXPECT_THROW(layers.GetLayer(index), std::out_of_range);
    }
    EXPECT_THROW(layers.AddLayer(nullptr), std::invalid_argument);

    layers.Clear();
    EXPECT_TRUE(layers.IsEmpty());
}

TEST(BackCalculationMeasurement, StartsEmptyAtZero)
{
    const TBCLoad_Deflexions measurement;
    EXPECT_EQ(measurement.Deflexions.Count(), 0);
    EXPECT_EQ(measurement.Radius, 0.0);
    EXPECT_EQ(measurement.MaxLoops, 0);
    EXPECT_EQ(measurement.Criterion, static_cast<std::int32_t>(TBCCriterion::NotRun));
    EXPECT_EQ(measurement.DeviceKind, static_cast<std::uint8_t>(TBCDeviceKind::Curviameter));
}

TEST(BackCalculationMeasurement, ClearDropsSensorsAndResultsButKeepsTheDevice)
{
    TBCLoad_Deflexions measurement;
    measurement.Radius = 150.0;
    measurement.Pressure = 0.707;
    measurement.LoadX = 10.0;
    measurement.LoadY = -5.0;
    measurement.AverageDifference = 3.2;
    measurement.MaxLoops = 50;
    measurement.LoopsDone = 12;
    measurement.Criterion = static_cast<std::int32_t>(TBCCriterion::Convergence);
    measurement.DeviceTypeIndex = 2;
    measurement.DeviceKind = static_cast<std::uint8_t>(TBCDeviceKind::FallingWeightDeflectometer);
    measurement.Deflexions.AddDeflexion(Sensor(0.0, 420.0));
    measurement.Deflexions.AddDeflexion(Sensor(300.0, 310.0));

    measurement.Clear();

    EXPECT_EQ(measurement.Deflexions.Count(), 0);
    for (double value : {measurement.Radius, measurement.Pressure, measurement.LoadX, measurement.LoadY,
                         measurement.AverageDifference})
        EXPECT_EQ(value, 0.0);
    EXPECT_EQ(measurement.MaxLoops, 0);
    EXPECT_EQ(measurement.LoopsDone, 0);
    EXPECT_EQ(measurement.Criterion, 0);
    EXPECT_EQ(measurement.DeviceTypeIndex, 2);
    EXPECT_EQ(measurement.DeviceKind, static_cast<std::uint8_t>(TBCDeviceKind::FallingWeightDeflectometer));
}

TEST(BackCalculationMeasurement, HoldsAtMostTheSolversTenSensors)
{
    TBCDeflexionsCls sensors;
    for (int k = 0; k < TBCDeflexionsCls::kMaxDeflexions; ++k)
        EXPECT_EQ(sensors.AddDeflexion(Sensor(300.0 * k, 400.0 - 30.0 * k)), k);
    EXPECT_THROW(sensors.AddDeflexion(Sensor(3000.0, 10.0)), std::length_error);
    ASSERT_EQ(sensors.Count(), 10);
    EXPECT_EQ(sensors.GetDeflexion(9).X, 2700.0);
    EXPECT_THROW(sensors.GetDeflexion(10), std::out_of_range);
    EXPECT_THROW(sensors.GetDeflexion(-1), std::out_of_range);
}
