// The back-calculation's forward model against closed forms of elasticity, against the design solver (an
// independent implementation of the same layered elasticity), against itself, and on the inputs it must
// refuse.
#include "BackCalculationFixture.h"
#include "compute/Calcul.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace bctest;

namespace
{

// The surface deflection of a half-space under a uniformly loaded circle (radius a, pressure p):
// 2 (1 - ν²) p a / E times (2/π) E(r/a) inside the circle and (2/π)(r/a)(E(a/r) - (1 - a²/r²) K(a/r))
// outside, with the complete elliptic integrals of the standard library.
double HalfSpaceDeflection(double modulus, double poisson, double radius, double pressure, double r)
{
    const double centre = 2.0 * (1.0 - poisson * poisson) * pressure * radius / modulus;
    if (r <= radius)
        return centre * 2.0 / std::numbers::pi * std::comp_ellint_2(r / radius);
    const double k = radius / r;
    return centre * 2.0 / std::numbers::pi / k *
           (std::comp_ellint_2(k) - (1.0 - k * k) * std::comp_ellint_1(k));
}

// The design solver's surface deflection (mm) at (x, 0) under the same load.
double DesignSolverDeflection(const std::vector<TLayer>& structure, double x, double radius, double pressure)
{
    TSolverState s;
    for (const TLayer& layer : structure)
    {
        const int i = ++s.g_intLayerCount;
        s.g_arrLayerModulus[i] = layer.modulus;
        s.g_arrLayerPoisson[i] = layer.poisson;
        s.g_arrLayerThickness[i] = layer.thickness;
        s.g_arrInterfaceAdherence[i] = layer.adherence;
        s.g_arrLayerAnisotropy[i] = layer.evEh;
    }
    s.g_intLoadCount = 1;
    s.g_arrLoadPressure[1] = pressure;
    s.g_arrLoadRadius[1] = radius;
    s.g_intPointCount = 1;
    s.g_arrPointX[1] = x;
    s.g_intDepthCount = 1;
    s.g_arrDepth[1] = 0.0;
    s.g_arrDepthLayer[1] = 1;
    TCalculCls solver;
    solver.Compute(s);
    return s.g_arrDisplacementZ[1][1];
}

TBCFailure FailureOf(const std::vector<TLayer>& structure, const std::vector<double>& sensorX,
                     double radius = 150.0)
{
    TBackCalculationCls layers;
    TBCLoad_Deflexions measurement;
    FillLayers(layers, structure);
    FillMeasurement(measurement, sensorX, {}, radius);
    TBCComputation computation(layers, measurement);
    try
    {
        const auto basin = computation.ComputeBasin();
        for (std::size_t j = 0; j < sensorX.size(); ++j)
            EXPECT_TRUE(std::isfinite(basin[j]));
    }
    catch (const TBCRunError& error)
    {
        EXPECT_FALSE(std::string(error.what()).empty());
        return error.Failure();
    }
    return TBCFailure::None;
}

} // namespace

// With one material in every layer and full bond, the layered correction vanishes and what is left is
// the half-space's closed form, at the centre, inside, on the edge and outside the loaded circle.
TEST(ForwardModel, EqualModuliGiveTheHalfSpaceDeflectionAtEverySensor)
{
    struct Case
    {
        const char* name;
        std::vector<TLayer> structure;
        double radius;
        double pressure;
    };
    const Case cases[] = {
        {"three layers, 300 mm plate",
         {{800.0, 0.35, 100.0}, {800.0, 0.35, 200.0}, {800.0, 0.35, 0.0}},
         150.0,
         0.707},
        {"four layers, 450 mm plate",
         {{120.0, 0.45, 60.0}, {120.0, 0.45, 250.0}, {120.0, 0.45, 400.0}, {120.0, 0.45, 0.0}},
         225.0,
         0.314},
        {"four thin layers, tyre",
         {{5000.0, 0.25, 10.0}, {5000.0, 0.25, 10.0}, {5000.0, 0.25, 20.0}, {5000.0, 0.25, 0.0}},
         121.6,
         0.70},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<double> sensors = {0.0,   c.radius / 2.0, c.radius, 300.0, 600.0,
                                             900.0, 1200.0,         1500.0,   1800.0};
        const std::vector<double> basin = Basin(c.structure, sensors, c.radius, c.pressure);
        const TLayer& material = c.structure.front();
        for (std::size_t j = 0; j < sensors.size(); ++j)
        {
            SCOPED_TRACE("sensor at " + std::to_string(sensors[j]) + " mm");
            const double expected =
                HalfSpaceDeflection(material.modulus, material.poisson, c.radius, c.pressure, sensors[j]);
            EXPECT_NEAR(basin[j], expected, 1e-6 * expected);
        }
    }
}

// The design solver integrates the same elasticity with its own kernel, step and Bessel functions; the
// two agree to well below a deflectometer's resolution of 1 µm on usual pavements, partial bond and an
// anisotropic subgrade included. A fault in a transfer matrix or a surface condition shows as tens of µm.
TEST(ForwardModel, AgreesWithTheDesignSolverOnLayeredPavements)
{
    struct Case
    {
        const char* name;
        std::vector<TLayer> structure;
    };
    const Case cases[] = {
        {"asphalt on granular base", {{5000.0, 0.35, 100.0}, {300.0, 0.35, 300.0}, {50.0, 0.35, 0.0}}},
        {"four layers, stiff over soft",
         {{15000.0, 0.35, 100.0}, {5000.0, 0.35, 200.0}, {1000.0, 0.35, 300.0}, {60.0, 0.35, 0.0}}},
        {"soft over stiff", {{1500.0, 0.35, 60.0}, {12000.0, 0.25, 200.0}, {150.0, 0.35, 0.0}}},
        {"half-bonded asphalt", {{5000.0, 0.35, 100.0, 0.5}, {300.0, 0.35, 300.0}, {50.0, 0.35, 0.0}}},
        {"sliding base",
         {{9000.0, 0.35, 80.0}, {4000.0, 0.25, 200.0, 0.0}, {300.0, 0.35, 300.0}, {50.0, 0.40, 0.0}}},
        {"anisotropic subgrade", {{5000.0, 0.35, 100.0}, {300.0, 0.35, 300.0}, {50.0, 0.35, 0.0, 0.0, 2.0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<double> basin = Basin(c.structure, kNineSensors);
        for (std::size_t j = 0; j < kNineSensors.size(); ++j)
        {
            SCOPED_TRACE("sensor at " + std::to_string(kNineSensors[j]) + " mm");
            EXPECT_NEAR(basin[j], DesignSolverDeflection(c.structure, kNineSensors[j], 150.0, 0.707), 0.5e-3);
        }
    }
}

// A layer cut in two bonded halves of the same material is the same pavement.
TEST(ForwardModel, SplittingALayerInTwoChangesNothing)
{
    struct Case
    {
        const char* name;
        std::vector<TLayer> whole;
        std::vector<TLayer> split;
    };
    const Case cases[] = {
        {"base split",
         {{6000.0, 0.35, 120.0}, {400.0, 0.35, 300.0}, {60.0, 0.35, 0.0}},
         {{6000.0, 0.35, 120.0}, {400.0, 0.35, 100.0}, {400.0, 0.35, 200.0}, {60.0, 0.35, 0.0}}},
        {"partial bond kept under the split layer",
         {{6000.0, 0.35, 120.0, 0.4}, {400.0, 0.35, 300.0, 0.2}, {60.0, 0.45, 0.0, 0.0, 1.5}},
         {{6000.0, 0.35, 120.0, 0.4},
          {400.0, 0.35, 150.0},
          {400.0, 0.35, 150.0, 0.2},
          {60.0, 0.45, 0.0, 0.0, 1.5}}},
        {"subgrade split",
         {{6000.0, 0.35, 120.0}, {400.0, 0.35, 300.0}, {60.0, 0.35, 0.0}},
         {{6000.0, 0.35, 120.0}, {400.0, 0.35, 300.0}, {60.0, 0.35, 500.0}, {60.0, 0.35, 0.0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<double> whole = Basin(c.whole, kNineSensors);
        const std::vector<double> split = Basin(c.split, kNineSensors);
        for (std::size_t j = 0; j < kNineSensors.size(); ++j)
        {
            SCOPED_TRACE("sensor at " + std::to_string(kNineSensors[j]) + " mm");
            EXPECT_NEAR(split[j], whole[j], 1e-6 * whole[j]);
        }
    }
}

// Lengths are scaled during an evaluation; the next evaluation, on the same object or another, must see
// the lengths as given.
TEST(ForwardModel, RepeatedEvaluationsAreBitIdentical)
{
    const std::vector<TLayer> structure = {
        {9000.0, 0.35, 80.0, 0.3}, {4000.0, 0.25, 200.0}, {300.0, 0.35, 300.0}, {50.0, 0.40, 0.0, 0.0, 1.8}};
    TBackCalculationCls layers;
    TBCLoad_Deflexions measurement;
    FillLayers(layers, structure);
    FillMeasurement(measurement, kNineSensors);
    TBCComputation computation(layers, measurement);
    const auto first = computation.ComputeBasin();
    const auto second = computation.ComputeBasin();
    TBCComputation another(layers, measurement);
    const auto third = another.ComputeBasin();
    for (std::size_t j = 0; j < kNineSensors.size(); ++j)
    {
        SCOPED_TRACE(j);
        EXPECT_EQ(first[j], second[j]);
        EXPECT_EQ(first[j], third[j]);
    }
}

// Ev/Eh = 1 and Ev/Eh just above 1 take different formulas (the anisotropic ones lose digits as the
// ratio nears 1); the deflections must still be continuous.
TEST(ForwardModel, NearlyIsotropicSubgradeAgreesWithTheIsotropicOne)
{
    std::vector<TLayer> structure = {{5000.0, 0.35, 100.0}, {300.0, 0.35, 300.0}, {50.0, 0.45, 0.0}};
    const std::vector<double> isotropic = Basin(structure, kNineSensors);
    structure.back().evEh = 1.0000001;
    const std::vector<double> nearly = Basin(structure, kNineSensors);
    for (std::size_t j = 0; j < kNineSensors.size(); ++j)
    {
        SCOPED_TRACE(j);
        EXPECT_NE(nearly[j], isotropic[j]);
        EXPECT_NEAR(nearly[j], isotropic[j], 1e-6 * isotropic[j]);
    }
}

// Sliding interfaces make the surface determinant tiny: under thin top layers it vanishes in double
// precision, not in the model's extended precision, except when every interface slides under a very
// thin top layer, which fails with a text that names the cause. Very thin top layers under far sensors
// need tens of thousands of evaluations, well within the cap.
TEST(ForwardModel, ComputesThinAndSlidingStructuresOrNamesWhyItCannot)
{
    struct Case
    {
        const char* name;
        std::vector<TLayer> structure;
        TBCFailure failure;
    };
    const Case cases[] = {
        {"10 mm sliding on three layers (zero determinant in double precision)",
         {{8000.0, 0.35, 10.0, 0.0}, {5000.0, 0.35, 200.0, 0.0}, {50.0, 0.35, 0.0}},
         TBCFailure::None},
        {"20 mm sliding on four layers (zero determinant in double precision)",
         {{15000.0, 0.35, 20.0, 0.0}, {5000.0, 0.35, 200.0}, {400.0, 0.35, 300.0, 0.0}, {50.0, 0.35, 0.0}},
         TBCFailure::None},
        {"1 mm top layer", {{8000.0, 0.35, 1.0}, {5000.0, 0.35, 200.0}, {50.0, 0.35, 0.0}}, TBCFailure::None},
        {"10 mm top layer, every interface sliding",
         {{5000.0, 0.35, 10.0, 0.0},
          {3000.0, 0.35, 200.0, 0.0},
          {300.0, 0.35, 300.0, 0.0},
          {50.0, 0.35, 0.0}},
         TBCFailure::SlidingInterfaces},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FailureOf(c.structure, kNineSensors), c.failure);
    }
}

TEST(ForwardModel, RefusesInputsThatCannotBeComputed)
{
    const std::vector<TLayer> sound = {{5000.0, 0.35, 100.0}, {300.0, 0.35, 300.0}, {50.0, 0.45, 0.0}};
    struct Case
    {
        const char* name;
        int layer;
        TLayer value;
        double radius;
        TBCFailure failure;
    };
    const Case cases[] = {
        {"sound structure", 0, sound[0], 150.0, TBCFailure::None},
        {"zero modulus", 1, {0.0, 0.35, 300.0}, 150.0, TBCFailure::ArithmeticFault},
        {"negative modulus", 2, {-50.0, 0.45, 0.0}, 150.0, TBCFailure::ArithmeticFault},
        {"Poisson's ratio 1", 0, {5000.0, 1.0, 100.0}, 150.0, TBCFailure::ArithmeticFault},
        {"Ev/Eh 0.3 under Poisson's ratio 0.45 (root of a negative)",
         2,
         {50.0, 0.45, 0.0, 0.0, 0.3},
         150.0,
         TBCFailure::ArithmeticFault},
        {"Ev/Eh equal to Poisson's ratio (division by zero)",
         2,
         {50.0, 0.45, 0.0, 0.0, 0.45},
         150.0,
         TBCFailure::ArithmeticFault},
        {"zero top thickness", 0, {5000.0, 0.35, 0.0}, 150.0, TBCFailure::ArithmeticFault},
        {"zero radius", 0, sound[0], 0.0, TBCFailure::ArithmeticFault},
        {"not a number", 1, {300.0, std::nan(""), 300.0}, 150.0, TBCFailure::ArithmeticFault},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<TLayer> structure = sound;
        structure[static_cast<std::size_t>(c.layer)] = c.value;
        EXPECT_EQ(FailureOf(structure, kNineSensors, c.radius), c.failure);
    }
}
