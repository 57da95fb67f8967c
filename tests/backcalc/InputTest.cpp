// Reading the back-calculation window's fields into layers and a measurement, the fixed-modulus ticks, the
// sensor counts and rows, and the loads of the measuring devices.
#include "backcalc/BackCalculationInput.h"
#include "casemodel/untParametres.h"
#include "foundation/RegionalSettings.h"
#include "foundation/untTypesDB.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

// The shipped values of the parameters the window reads.
TParametresCls Parameters()
{
    TParametresCls parameters(150);
    const std::pair<int, double> values[] = {{1, 0.35},  {2, 0.35}, {78, 0.35}, {41, 0.15}, {42, 0.50},
                                             {43, 1.0},  {44, 3.0}, {45, 0.0},  {46, 1.0},  {79, 4.0},
                                             {80, 10.0}, {81, 4.0}, {82, 10.0}, {83, 10.0}, {84, 7.0}};
    for (const auto& [number, value] : values)
        parameters.SetValue(number, value);
    return parameters;
}

TBCStructureFields FourLayers()
{
    TBCStructureFields f;
    f.layerCount = "4";
    f.modulus = {"15000", "5000", "1000", "60"};
    f.evEh = {"1.00", "1.00", "1.00", "1.00"};
    f.poisson = {"0.35", "0,35", "0.35", "0.35"};
    f.thickness = {"100", "200", "300"};
    f.adherence = {"1.00", "0,50", "1.00"};
    return f;
}

TBCLoadFields FallingWeight(int sensors)
{
    TBCLoadFields f;
    f.maxLoops = "10";
    f.deviceIndex = 2;
    f.radius = "150.00";
    f.pressure = "0.92";
    f.loadX = "0";
    f.loadY = "0";
    for (int r = 0; r < sensors; ++r)
        f.sensors.push_back({std::to_string(300 * r), "0", std::to_string(300 - 20 * r)});
    return f;
}

} // namespace

TEST(BackCalculationInput, ReadsTheStructureOrNamesTheFirstFieldItRefuses)
{
    struct Case
    {
        const char* name;
        std::function<void(TBCStructureFields&)> change;
        int code;
        int layersRead;
    };
    const Case cases[] = {
        {"four sound layers", [](TBCStructureFields&) {}, 0, 4},
        {"three sound layers", [](TBCStructureFields& f) { f.layerCount = "3"; }, 0, 3},
        {"layer count unreadable", [](TBCStructureFields& f) { f.layerCount = ""; }, 2, 0},
        {"layer count 5", [](TBCStructureFields& f) { f.layerCount = "5"; }, 2, 0},
        {"modulus 1 unreadable", [](TBCStructureFields& f) { f.modulus[0] = "15 000"; }, 101, 0},
        {"modulus 2 zero", [](TBCStructureFields& f) { f.modulus[1] = "0"; }, 202, 1},
        {"Ev/Eh 4 unreadable", [](TBCStructureFields& f) { f.evEh[3] = "x"; }, 403, 3},
        {"Ev/Eh 4 below 1", [](TBCStructureFields& f) { f.evEh[3] = "0.9"; }, 404, 3},
        {"Ev/Eh 4 above 3", [](TBCStructureFields& f) { f.evEh[3] = "3.5"; }, 405, 3},
        {"Poisson's ratio 1 empty", [](TBCStructureFields& f) { f.poisson[0] = ""; }, 106, 0},
        {"Poisson's ratio 3 below 0.15", [](TBCStructureFields& f) { f.poisson[2] = "0.1"; }, 307, 2},
        {"Poisson's ratio 4 above 0.5", [](TBCStructureFields& f) { f.poisson[3] = "0.51"; }, 408, 3},
        {"thickness 2 unreadable", [](TBCStructureFields& f) { f.thickness[1] = "2e2"; }, 209, 1},
        {"thickness 3 negative", [](TBCStructureFields& f) { f.thickness[2] = "-300"; }, 310, 2},
        {"adherence 1 unreadable", [](TBCStructureFields& f) { f.adherence[0] = "a"; }, 111, 0},
        {"adherence 2 below 0", [](TBCStructureFields& f) { f.adherence[1] = "-0.1"; }, 212, 1},
        {"adherence 3 above 1", [](TBCStructureFields& f) { f.adherence[2] = "1.01"; }, 313, 2},
        {"the subgrade's thickness and adherence are not read",
         [](TBCStructureFields& f)
         {
             f.layerCount = "3";
             f.thickness[2] = "x";
             f.adherence[2] = "x";
         },
         0, 3},
    };
    const TParametresCls parameters = Parameters();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TBCStructureFields fields = FourLayers();
        c.change(fields);
        TRegionalSettings numbers('.');
        TBackCalculationCls layers;
        EXPECT_EQ(ReadStructure(fields, parameters, numbers, layers), c.code);
        EXPECT_EQ(layers.Count(), c.layersRead);
    }
}

TEST(BackCalculationInput, KeepsTheLayersAsTypedWithTheSubgradeUnbounded)
{
    TBCStructureFields fields = FourLayers();
    fields.known = {false, true, false, true};
    fields.evEh[3] = "2,5";
    TRegionalSettings numbers('.');
    TBackCalculationCls layers;
    ASSERT_EQ(ReadStructure(fields, Parameters(), numbers, layers), 0);
    const struct
    {
        double modulus, evEh, poisson, thickness, adherence;
        bool known;
    } expected[] = {{15000.0, 1.0, 0.35, 100.0, 1.0, false},
                    {5000.0, 1.0, 0.35, 200.0, 0.5, true},
                    {1000.0, 1.0, 0.35, 300.0, 1.0, false},
                    {60.0, 2.5, 0.35, 0.0, 0.0, true}};
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        const TBCLayerCls& layer = layers.GetLayer(i);
        EXPECT_EQ(layer.Modulus, expected[i].modulus);
        EXPECT_EQ(layer.EvEh, expected[i].evEh);
        EXPECT_EQ(layer.PoissonRatio, expected[i].poisson);
        EXPECT_EQ(layer.Thickness, expected[i].thickness);
        EXPECT_EQ(layer.Adherence, expected[i].adherence);
        EXPECT_EQ(layer.ModulusKnown, expected[i].known);
        EXPECT_EQ(layer.ComputedModulus, 0.0);
    }

    // A bound given as a negative parameter is not applied.
    TParametresCls unbounded = Parameters();
    unbounded.SetValue(44, -1.0);
    fields.evEh[3] = "7";
    layers.Clear();
    EXPECT_EQ(ReadStructure(fields, unbounded, numbers, layers), 0);
}

TEST(BackCalculationInput, ReadsTheLoadAndSensorsOrNamesTheFirstFieldItRefuses)
{
    struct Case
    {
        const char* name;
        std::function<void(TBCLoadFields&)> change;
        int code;
        TBCUnreadableSensorValue unreadable = {}; // the sensor and column a message names
    };
    using Column = TBCSensorColumn;
    const Case cases[] = {
        {"sound", [](TBCLoadFields&) {}, 0},
        {"iteration limit unreadable", [](TBCLoadFields& f) { f.maxLoops = "ten"; }, 2},
        {"iteration limit 0", [](TBCLoadFields& f) { f.maxLoops = "0"; }, 3},
        {"radius empty", [](TBCLoadFields& f) { f.radius = ""; }, 4},
        {"radius 0", [](TBCLoadFields& f) { f.radius = "0"; }, 5},
        {"pressure unreadable", [](TBCLoadFields& f) { f.pressure = "0.9 MPa"; }, 6},
        {"pressure negative", [](TBCLoadFields& f) { f.pressure = "-0.9"; }, 7},
        {"load x unreadable", [](TBCLoadFields& f) { f.loadX = "?"; }, 8},
        {"load x negative", [](TBCLoadFields& f) { f.loadX = "-1"; }, 9},
        {"load y unreadable", [](TBCLoadFields& f) { f.loadY = ""; }, 10},
        {"load y negative", [](TBCLoadFields& f) { f.loadY = "-175"; }, 11},
        {"no sensor", [](TBCLoadFields& f) { f.sensors.clear(); }, 12},
        {"eleven sensors", [](TBCLoadFields& f) { f.sensors.resize(11, f.sensors.back()); }, 12},
        {"x of sensor 2 unreadable", [](TBCLoadFields& f) { f.sensors[1].x = "3oo"; }, 102, {2, Column::X}},
        {"y of sensor 3 unreadable", [](TBCLoadFields& f) { f.sensors[2].y = ""; }, 203, {3, Column::Y}},
        {"deflection of sensor 1 unreadable",
         [](TBCLoadFields& f) { f.sensors[0].deflection = "-"; },
         301,
         {1, Column::Deflection}},
        {"deflection of sensor 10 unreadable",
         [](TBCLoadFields& f)
         {
             f.sensors.resize(10, f.sensors.back());
             f.sensors[9].deflection = "1O";
         },
         310,
         {10, Column::Deflection}},
        // What a reading says is the run's to check, naming the sensor (a zero is no format fault).
        {"deflection of sensor 4 zero", [](TBCLoadFields& f) { f.sensors[3].deflection = "0"; }, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TBCLoadFields fields = FallingWeight(7);
        c.change(fields);
        TRegionalSettings numbers('.');
        TBCLoad_Deflexions measurement;
        EXPECT_EQ(ReadLoadAndSensors(fields, numbers, measurement), c.code);
        const TBCUnreadableSensorValue unreadable = UnreadableSensorValue(c.code);
        EXPECT_EQ(unreadable.sensor, c.unreadable.sensor);
        EXPECT_EQ(unreadable.column, c.unreadable.column);
        if (c.code == 0)
        {
            EXPECT_EQ(measurement.MaxLoops, 10);
            EXPECT_EQ(measurement.DeviceKind,
                      static_cast<std::uint8_t>(TBCDeviceKind::FallingWeightDeflectometer));
            EXPECT_EQ(measurement.DeviceTypeIndex, 2);
            EXPECT_EQ(measurement.Radius, 150.0);
            EXPECT_EQ(measurement.Pressure, 0.92);
            ASSERT_EQ(measurement.Deflexions.Count(), 7);
            EXPECT_EQ(measurement.Deflexions.GetDeflexion(6).X, 1800.0);
            EXPECT_EQ(measurement.Deflexions.GetDeflexion(6).Deflection, 180.0);
        }
    }
}

// At most one fixed modulus with three layers, two with four; a tick beyond the limit is refused, and
// going to three layers drops box 4 and the ticks beyond the new limit, so that a run never receives
// more fixed moduli than it may keep.
TEST(BackCalculationInput, FixedModulusTicksNeverExceedTheLayerCountsLimit)
{
    TBCKnownModuli known;
    known.SetLayerCount(4);
    EXPECT_TRUE(known.Tick(2));
    EXPECT_TRUE(known.Tick(4));
    EXPECT_FALSE(known.Tick(1));
    EXPECT_FALSE(known.IsTicked(1));
    EXPECT_FALSE(known.IsEnabled(1));
    EXPECT_TRUE(known.IsEnabled(4));
    EXPECT_EQ(known.Count(), 2);

    known.SetLayerCount(3);
    EXPECT_EQ(known.Limit(), 1);
    EXPECT_EQ(known.Count(), 1);
    EXPECT_TRUE(known.IsTicked(2));
    EXPECT_FALSE(known.IsTicked(4));
    EXPECT_FALSE(known.Tick(3));

    known.SetLayerCount(4);
    EXPECT_TRUE(known.Tick(1));
    EXPECT_TRUE(known.Tick(1)); // ticking a ticked box counts it once
    EXPECT_EQ(known.Count(), 2);
    known.SetLayerCount(3); // two ticks above box 4: the upper one stays
    EXPECT_EQ(known.Ticks(), (std::array<bool, 4>{true, false, false, false}));
    known.Untick(1);
    known.Untick(1);
    EXPECT_EQ(known.Count(), 0);
    EXPECT_TRUE(known.IsEnabled(3));
}

TEST(BackCalculationInput, SensorCountsFollowTheDeviceAndNeverExceedTheSolversTen)
{
    TParametresCls parameters = Parameters();
    parameters.SetValue(82, 12.0);
    parameters.SetValue(79, 3.7);
    const TBCSensorCountRange curviameter = SensorCountRange(parameters, true);
    EXPECT_EQ(curviameter.smallest, 3);
    EXPECT_EQ(curviameter.largest, 10);
    EXPECT_EQ(curviameter.byDefault, 10);
    const TBCSensorCountRange deflectometer = SensorCountRange(parameters, false);
    EXPECT_EQ(deflectometer.smallest, 4);
    EXPECT_EQ(deflectometer.largest, 10);
    EXPECT_EQ(deflectometer.byDefault, 7);
}

TEST(BackCalculationInput, SensorRowsShowTheDefaultsOrTheStoredSensorsExtendedOutwards)
{
    TBCLoad_Deflexions measurement;
    for (const double x : {0.0, 200.0, 450.0})
    {
        auto sensor = std::make_unique<TBCDeflexionCls>();
        sensor->X = x;
        sensor->Y = 10.0;
        sensor->Deflection = 500.0 - x;
        measurement.Deflexions.AddDeflexion(std::move(sensor));
    }
    struct Case
    {
        const char* name;
        int count;
        bool stored;
        std::vector<TBCSensorRow> rows;
    };
    const Case cases[] = {
        {"defaults",
         4,
         false,
         {{0.0, 0.0, 302.0}, {300.0, 0.0, 265.0}, {600.0, 0.0, 237.0}, {900.0, 0.0, 211.0}}},
        {"stored, fewer rows", 2, true, {{0.0, 10.0, 500.0}, {200.0, 10.0, 300.0}}},
        {"stored, more rows",
         5,
         true,
         {{0.0, 10.0, 500.0},
          {200.0, 10.0, 300.0},
          {450.0, 10.0, 50.0},
          {750.0, 0.0, 0.0},
          {1050.0, 0.0, 0.0}}},
        {"no row", 0, true, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<TBCSensorRow> rows = SensorRows(c.count, c.stored, measurement);
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r)
        {
            EXPECT_EQ(rows[r].x, c.rows[r].x);
            EXPECT_EQ(rows[r].y, c.rows[r].y);
            EXPECT_EQ(rows[r].deflection, c.rows[r].deflection);
        }
    }
    EXPECT_EQ(SensorRows(10, false, measurement).back().deflection, 80.0);
}

// A curviameter's radius comes from its axle load and tyre pressure, a deflectometer's pressure from its
// load and plate radius; the row's own other value is not used.
TEST(BackCalculationInput, DeviceLoadsComeFromTheLoadOfTheDevice)
{
    TLoadByDevice curviameter;
    curviameter.DeviceKind = 1;
    curviameter.Load = 130.0;
    curviameter.Pressure = 0.70;
    curviameter.Radius = 999.0;
    curviameter.Y = 175.0;
    const TBCDeviceLoad tyre = DeviceLoad(curviameter);
    EXPECT_TRUE(tyre.known);
    EXPECT_NEAR(tyre.radius, 121.6, 0.05); // sqrt(130000 / (4 π 0.70))
    EXPECT_EQ(tyre.pressure, 0.70);
    EXPECT_EQ(tyre.y, 175.0);

    TLoadByDevice deflectometer;
    deflectometer.DeviceKind = 2;
    deflectometer.Load = 65.0;
    deflectometer.Radius = 150.0;
    deflectometer.Pressure = 9.0;
    const TBCDeviceLoad plate = DeviceLoad(deflectometer);
    EXPECT_TRUE(plate.known);
    EXPECT_EQ(plate.radius, 150.0);
    EXPECT_NEAR(plate.pressure, 0.9196, 1e-4); // 65000 / (π 150²)

    deflectometer.DeviceKind = 3;
    EXPECT_FALSE(DeviceLoad(deflectometer).known);
}

// Whole N/mm² up to 10,000,000; beyond, two decimals and a two-digit exponent, with the user's separator
// and whatever the process locale.
TEST(BackCalculationInput, EstimatedModuliShowWholeOrInScientificNotation)
{
    struct Case
    {
        double modulus;
        char separator;
        const char* shown;
    };
    const Case cases[] = {
        {60.4, '.', "60"},
        {15000.5, ',', "15001"},
        {1e7, '.', "10000000"},
        {12345678.0, '.', "1.23E+07"},
        {12345678.0, ',', "1,23E+07"},
        {99960000.0, '.', "1.00E+08"},
        {3.2e12, '.', "3.20E+12"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(FormatEstimatedModulus(c.modulus, c.separator), c.shown);
    }
}
