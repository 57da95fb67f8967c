// The back-calculation window's two commands as the design case sees them: what stays in the case's
// layers and in the measurement after a success, a refusal, a failed run and a run that did not
// converge, and the curviameter's halved readings.
#include "BackCalculationFixture.h"
#include "backcalc/BackCalculationCommands.h"
#include "casemodel/untParametres.h"
#include "foundation/NumberFormat.h"
#include "foundation/RegionalSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace bctest;

namespace
{

TParametresCls Parameters()
{
    TParametresCls parameters(150);
    const std::pair<int, double> values[] = {{41, 0.15}, {42, 0.50}, {43, 1.0},
                                             {44, 3.0},  {45, 0.0},  {46, 1.0}};
    for (const auto& [number, value] : values)
        parameters.SetValue(number, value);
    return parameters;
}

const std::vector<TLayer> kPavement = {{6000.0, 0.35, 120.0}, {400.0, 0.35, 300.0}, {60.0, 0.40, 0.0}};

std::string Text(double value)
{
    return FormatGeneral15(value, '.');
}

TBCStructureFields StructureFields(const std::vector<double>& moduli)
{
    TBCStructureFields f;
    f.layerCount = "3";
    for (std::size_t i = 0; i < kPavement.size(); ++i)
    {
        f.modulus[i] = Text(moduli[i]);
        f.evEh[i] = "1.00";
        f.poisson[i] = Text(kPavement[i].poisson);
    }
    f.thickness = {"120", "300", ""};
    f.adherence = {"1.00", "1.00", ""};
    return f;
}

// The sensor fields of a reading of the pavement's basin, as typed (µm, `factor` times the basin).
TBCLoadFields LoadFields(bool curviameter, double factor)
{
    TBCLoadFields f;
    f.maxLoops = "30";
    f.curviameter = curviameter;
    f.radius = "150";
    f.pressure = "0.707";
    f.loadX = "0";
    f.loadY = "0";
    const std::vector<double> basin = BasinMicrons(kPavement, kNineSensors);
    for (std::size_t j = 0; j < basin.size(); ++j)
        f.sensors.push_back({Text(kNineSensors[j]), "0", Text(factor * basin[j])});
    return f;
}

// The sensor fields a reopened window shows: the stored measurement's.
TBCLoadFields Reopened(const TBCLoad_Deflexions& measurement, bool curviameter)
{
    TBCLoadFields f = LoadFields(curviameter, 1.0);
    f.sensors.clear();
    for (int j = 0; j < measurement.Deflexions.Count(); ++j)
    {
        const TBCDeflexionCls& s = measurement.Deflexions.GetDeflexion(j);
        f.sensors.push_back({Text(s.X), Text(s.Y), Text(s.Deflection)});
    }
    return f;
}

} // namespace

TEST(BackCalculationCommands, SuccessKeepsTheLayersWithTheirModuliAndTheTypedReadings)
{
    const TParametresCls parameters = Parameters();
    TRegionalSettings numbers('.');
    TBackCalculationCls layers;
    TBCLoad_Deflexions measurement;
    const TBCLoadFields load = LoadFields(false, 1.0);
    const TBCComputationResult result = ComputationCommand(StructureFields({2000.0, 100.0, 20.0}), load,
                                                           parameters, numbers, layers, measurement);
    ASSERT_EQ(result.step, TBCCommandStep::Done) << result.failureText;
    EXPECT_TRUE(result.kept);
    EXPECT_EQ(result.layerCount, 3);
    ASSERT_EQ(layers.Count(), 3);
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(layers.GetLayer(i).ComputedModulus, kPavement[static_cast<std::size_t>(i)].modulus, 1e-3);
        EXPECT_EQ(result.moduli[static_cast<std::size_t>(i)], layers.GetLayer(i).ComputedModulus);
    }
    EXPECT_EQ(measurement.Criterion, static_cast<int>(TBCCriterion::Convergence));
    ASSERT_EQ(measurement.Deflexions.Count(), 9);
    for (int j = 0; j < 9; ++j)
    {
        SCOPED_TRACE(j);
        const TBCDeflexionCls& sensor = measurement.Deflexions.GetDeflexion(j);
        EXPECT_EQ(Text(sensor.Deflection), load.sensors[static_cast<std::size_t>(j)].deflection);
        EXPECT_NEAR(sensor.ComputedDeflection, sensor.Deflection, 1e-3); // µm
        EXPECT_GT(sensor.SurfaceModulus, 0.0);
    }
}

// Whatever step refuses, neither layers nor sensors stay behind: a design form would offer a zero
// modulus, and a reopened window would find a structure without its measurement.
TEST(BackCalculationCommands, RefusalsAndFailuresLeaveNoLayersAndNoMeasurement)
{
    struct Case
    {
        const char* name;
        std::function<void(TBCStructureFields&, TBCLoadFields&)> change;
        TBCCommandStep step;
        TBCFailure failure;
    };
    const Case cases[] = {
        {"adherence above parameter 46",
         [](TBCStructureFields& s, TBCLoadFields&) { s.adherence[1] = "1.5"; },
         TBCCommandStep::StructureRefused, TBCFailure::None},
        {"a sensor unreadable", [](TBCStructureFields&, TBCLoadFields& l) { l.sensors[4].x = "x"; },
         TBCCommandStep::LoadRefused, TBCFailure::None},
        {"a zero reading", [](TBCStructureFields&, TBCLoadFields& l) { l.sensors[3].deflection = "0"; },
         TBCCommandStep::RunFailed, TBCFailure::NonPositiveDeflection},
        {"three sensors for three free moduli",
         [](TBCStructureFields&, TBCLoadFields& l) { l.sensors.resize(3); }, TBCCommandStep::RunFailed,
         TBCFailure::TooFewSensors},
        {"every interface sliding under 10 mm",
         [](TBCStructureFields& s, TBCLoadFields&)
         {
             s.layerCount = "4";
             s.modulus = {"5000", "3000", "300", "50"};
             s.evEh[3] = "1";
             s.poisson[3] = "0.35";
             s.thickness = {"10", "200", "300"};
             s.adherence = {"0", "0", "0"};
         },
         TBCCommandStep::RunFailed, TBCFailure::SlidingInterfaces},
    };
    const TParametresCls parameters = Parameters();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TBCStructureFields structure = StructureFields({2000.0, 100.0, 20.0});
        TBCLoadFields load = LoadFields(false, 1.0);
        c.change(structure, load);
        TRegionalSettings numbers('.');
        TBackCalculationCls layers;
        TBCLoad_Deflexions measurement;
        measurement.DeviceKind = 1;
        measurement.DeviceTypeIndex = 2;
        const TBCComputationResult result =
            ComputationCommand(structure, load, parameters, numbers, layers, measurement);
        EXPECT_EQ(result.step, c.step);
        EXPECT_EQ(result.failure, c.failure);
        EXPECT_EQ(result.failureText.empty(), c.failure == TBCFailure::None);
        EXPECT_TRUE(layers.IsEmpty());
        EXPECT_EQ(measurement.Deflexions.Count(), 0);
        EXPECT_EQ(measurement.Radius, 0.0);
        EXPECT_EQ(measurement.MaxLoops, 0);
    }
}

// A run stopped at the iteration limit keeps its moduli, marked for the forms' warning; a run whose update
// asks for a modulus below 1 N/mm² shows its moduli but keeps none.
TEST(BackCalculationCommands, KeepsTheModuliOfTheIterationLimitMarkedButNotUnsuitableOnes)
{
    struct Case
    {
        const char* name;
        const char* maxLoops;
        double readingFactor; // the readings, times the pavement's basin
        TBCCriterion criterion;
        bool kept;
    };
    const Case cases[] = {
        {"the iteration limit", "1", 1.0, TBCCriterion::Divergence, true},
        {"a basin a hundred times the pavement's", "30", 100.0, TBCCriterion::UnsuitableModuli, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TRegionalSettings numbers('.');
        TBackCalculationCls layers;
        TBCLoad_Deflexions measurement;
        TBCLoadFields load = LoadFields(false, c.readingFactor);
        load.maxLoops = c.maxLoops;
        const TBCComputationResult result = ComputationCommand(StructureFields({2000.0, 100.0, 20.0}), load,
                                                               Parameters(), numbers, layers, measurement);
        ASSERT_EQ(result.step, TBCCommandStep::Done) << result.failureText;
        EXPECT_EQ(measurement.Criterion, static_cast<int>(c.criterion));
        EXPECT_EQ(result.kept, c.kept);
        EXPECT_EQ(result.layerCount, 3);
        EXPECT_EQ(measurement.Deflexions.Count(), 9);
        EXPECT_EQ(layers.Count(), c.kept ? 3 : 0);
        EXPECT_EQ(layers.IterationLimitReached, c.criterion == TBCCriterion::Divergence);
        for (int i = 0; i < layers.Count(); ++i)
            EXPECT_EQ(layers.GetLayer(i).ComputedModulus, result.moduli[static_cast<std::size_t>(i)]);
    }
}

// The curviameter's typed readings enter the fit halved, once: they stay as typed in the measurement, and
// computing again from them (as a reopened window does) gives the same moduli.
TEST(BackCalculationCommands, CurviameterReadingsAreHalvedOnceAndStayAsTyped)
{
    const TParametresCls parameters = Parameters();
    TRegionalSettings numbers('.');
    TBackCalculationCls layers;
    TBCLoad_Deflexions measurement;
    const TBCLoadFields typed = LoadFields(true, 2.0);
    ASSERT_EQ(ComputationCommand(StructureFields({2000.0, 100.0, 20.0}), typed, parameters, numbers, layers,
                                 measurement)
                  .step,
              TBCCommandStep::Done);
    std::vector<double> first;
    for (int i = 0; i < 3; ++i)
    {
        first.push_back(layers.GetLayer(i).ComputedModulus);
        EXPECT_NEAR(first.back(), kPavement[static_cast<std::size_t>(i)].modulus, 1e-3);
    }
    for (int j = 0; j < 9; ++j)
    {
        const TBCDeflexionCls& sensor = measurement.Deflexions.GetDeflexion(j);
        EXPECT_EQ(Text(sensor.Deflection), typed.sensors[static_cast<std::size_t>(j)].deflection);
        EXPECT_EQ(FittedDeflection(measurement, sensor), sensor.Deflection / 2.0);
        EXPECT_NEAR(sensor.ComputedDeflection, sensor.Deflection / 2.0, 1e-3);
    }

    for (int reopening = 1; reopening <= 2; ++reopening)
    {
        SCOPED_TRACE("reopening " + std::to_string(reopening));
        const TBCLoadFields again = Reopened(measurement, true);
        ASSERT_EQ(ComputationCommand(StructureFields({2000.0, 100.0, 20.0}), again, parameters, numbers,
                                     layers, measurement)
                      .step,
                  TBCCommandStep::Done);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(layers.GetLayer(i).ComputedModulus, first[static_cast<std::size_t>(i)]);
    }
}

// 1.5 p a / d under the load centre and 0.75 p a² / (d r) elsewhere, chosen by where the sensor is, not by
// its place in the list; with the curviameter on half the reading.
TEST(BackCalculationCommands, SurfaceModuliFollowEachSensorsDistanceFromTheLoad)
{
    struct Case
    {
        const char* name;
        bool curviameter;
        std::vector<std::pair<double, double>> sensors; // x (mm), reading (µm)
        int result;
        std::vector<double> moduli;
    };
    // p = 0.7 N/mm², a = 150 mm: 1.5 p a = 157.5 N/mm, 0.75 p a² = 11812.5 N.
    const Case cases[] = {
        {"centre first", false, {{0.0, 300.0}, {300.0, 150.0}}, 0, {525.0, 262.5}},
        {"off-centre first, centre later", false, {{600.0, 50.0}, {0.0, 300.0}}, 0, {393.75, 525.0}},
        {"curviameter", true, {{0.0, 300.0}, {300.0, 150.0}}, 0, {1050.0, 525.0}},
        {"zero reading stops there",
         false,
         {{0.0, 300.0}, {300.0, 0.0}, {600.0, 50.0}},
         1,
         {525.0, 0.0, 0.0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TBCLoad_Deflexions measurement;
        measurement.Radius = 150.0;
        measurement.Pressure = 0.7;
        measurement.DeviceKind = static_cast<std::uint8_t>(
            c.curviameter ? TBCDeviceKind::Curviameter : TBCDeviceKind::FallingWeightDeflectometer);
        for (const auto& [x, reading] : c.sensors)
        {
            auto sensor = std::make_unique<TBCDeflexionCls>();
            sensor->X = x;
            sensor->Deflection = reading;
            measurement.Deflexions.AddDeflexion(std::move(sensor));
        }
        EXPECT_EQ(ComputeSurfaceModuli(measurement), c.result);
        for (std::size_t k = 0; k < c.moduli.size(); ++k)
            EXPECT_NEAR(measurement.Deflexions.GetDeflexion(static_cast<int>(k)).SurfaceModulus, c.moduli[k],
                        1e-9);
    }
}

// The surface moduli alone read and check the readings as a run does, a refusal naming the sensor, and
// clear the measurement on any refusal.
TEST(BackCalculationCommands, SurfaceModuliCommandChecksTheReadingsAndLeavesTheLayersAlone)
{
    TRegionalSettings numbers('.');
    TBCLoad_Deflexions measurement;
    EXPECT_EQ(SurfaceModuliCommand(LoadFields(false, 1.0), numbers, measurement).step, TBCCommandStep::Done);
    EXPECT_EQ(measurement.Deflexions.Count(), 9);
    EXPECT_GT(measurement.Deflexions.GetDeflexion(8).SurfaceModulus, 0.0);

    struct Case
    {
        const char* name;
        std::function<void(TBCLoadFields&)> change;
        TBCCommandStep step;
        TBCFailure failure;
        int sensor;
    };
    const Case cases[] = {
        {"radius 0", [](TBCLoadFields& l) { l.radius = "0"; }, TBCCommandStep::LoadRefused, TBCFailure::None,
         0},
        {"a zero at sensor 4", [](TBCLoadFields& l) { l.sensors[3].deflection = "0"; },
         TBCCommandStep::SurfaceModuliFailed, TBCFailure::NonPositiveDeflection, 4},
        {"sensor 6 read in nm", [](TBCLoadFields& l) { l.sensors[5].deflection = "250000000"; },
         TBCCommandStep::SurfaceModuliFailed, TBCFailure::DeflectionBeyondBound, 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TBCLoadFields load = LoadFields(false, 1.0);
        c.change(load);
        const TBCComputationResult result = SurfaceModuliCommand(load, numbers, measurement);
        EXPECT_EQ(result.step, c.step);
        EXPECT_EQ(result.failure, c.failure);
        EXPECT_EQ(result.failureSubject.sensor, c.sensor);
        EXPECT_TRUE(result.failureSubject.referenceSensors.empty());
        EXPECT_EQ(measurement.Deflexions.Count(), 0);
    }
}
