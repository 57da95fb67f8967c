// The multilayer solver against closed forms of elasticity, against itself (superposition, continuity,
// symmetry) and in what it promises about the shared arrays it reads and writes.
#include "compute/Calcul.h"
#include "compute/NumericError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace
{

struct TLayer
{
    double modulus;
    double poisson;
    double thickness;
    double adherence = 1.0; // of the interface under the layer
    double anisotropy = 1.0;
};

TSolverState MakeStructure(std::initializer_list<TLayer> layers)
{
    TSolverState s;
    for (const TLayer& layer : layers)
    {
        const int i = ++s.g_intLayerCount;
        s.g_arrLayerModulus[i] = layer.modulus;
        s.g_arrLayerPoisson[i] = layer.poisson;
        s.g_arrLayerThickness[i] = layer.thickness;
        s.g_arrInterfaceAdherence[i] = layer.adherence;
        s.g_arrLayerAnisotropy[i] = layer.anisotropy;
    }
    return s;
}

void AddLoad(TSolverState& s, double x, double y, double pressure = 0.662, double radius = 150.0)
{
    const int j = ++s.g_intLoadCount;
    s.g_arrLoadX[j] = x;
    s.g_arrLoadY[j] = y;
    s.g_arrLoadPressure[j] = pressure;
    s.g_arrLoadRadius[j] = radius;
}

void AddPoint(TSolverState& s, double x, double y)
{
    const int i = ++s.g_intPointCount;
    s.g_arrPointX[i] = x;
    s.g_arrPointY[i] = y;
}

void AddDepth(TSolverState& s, double z, int layer)
{
    const int k = ++s.g_intDepthCount;
    s.g_arrDepth[k] = z;
    s.g_arrDepthLayer[k] = layer;
}

struct TNamedResult
{
    const char* name;
    TResultArray TSolverState::*array;
    bool displacement;
};

const TNamedResult kResults[] = {
    {"sigma x", &TSolverState::g_arrSigmaX, false},   {"sigma y", &TSolverState::g_arrSigmaY, false},
    {"sigma z", &TSolverState::g_arrSigmaZ, false},   {"tau xz", &TSolverState::g_arrTauXZ, false},
    {"tau yz", &TSolverState::g_arrTauYZ, false},     {"tau xy", &TSolverState::g_arrTauXY, false},
    {"w", &TSolverState::g_arrDisplacementZ, true},   {"u x", &TSolverState::g_arrDisplacementX, true},
    {"u y", &TSolverState::g_arrDisplacementY, true},
};

double Result(const TSolverState& s, const TNamedResult& result, int point, int depth)
{
    return (s.*(result.array))[point][depth];
}

void RunSolver(TSolverState& s)
{
    TCalculCls solver;
    solver.Compute(s);
}

// Three layers of one material: E = 100 MPa, nu = 0.35 unless said, 100 mm and 200 mm over the half-space.
TSolverState HomogeneousStack(double nu = 0.35)
{
    return MakeStructure({{100.0, nu, 100.0}, {100.0, nu, 200.0}, {100.0, nu, 0.0}});
}

// A stiff asphalt layer on a granular base and a soft soil, the usual flexible pavement.
TSolverState FlexiblePavement(double asphaltAdherence = 1.0, double soilAnisotropy = 1.0)
{
    return MakeStructure({{5400.0, 0.35, 120.0, asphaltAdherence},
                          {400.0, 0.35, 250.0},
                          {50.0, 0.35, 0.0, 1.0, soilAnisotropy}});
}

} // namespace

// Reference: the standard library's cylindrical Bessel functions. The solver's are exact to rounding on
// both sides of where its table gives way to Hankel's expansion (x = 25) and at the ends of the table's
// intervals, 0.5 wide.
TEST(BesselFunctions, AgreeWithTheStandardLibrary)
{
    for (const double x : {0.0, 1e-3, 0.25, 0.5, 1.0, 2.4048, 3.8317, 6.99, 7.0, 7.01, 8.5, 12.0, 24.75,
                           24.999999, 25.0, 25.5, 30.0, 200.0, 1e4})
    {
        SCOPED_TRACE("x = " + std::to_string(x));
        EXPECT_NEAR(TCalculCls::BesselJ0(x), std::cyl_bessel_j(0.0, x), 1e-14);
        EXPECT_NEAR(TCalculCls::BesselJ1(x), std::cyl_bessel_j(1.0, x), 1e-14);
    }
}

// Reference: direct integration over the wave number with the standard library's Bessel functions
// (composite Simpson up to xi = 30 / z, where exp(-xi z) is below 1e-13). A shallow point just inside the
// edge of the load, where the integrands along the edge peak sharply, takes the most points.
TEST(HalfSpaceIntegrals, EqualTheIntegralsOverTheWaveNumber)
{
    struct Case
    {
        double radius;
        double distance;
        double depth;
    };
    const Case cases[] = {{1.5, 0.0, 0.5}, {1.5, 0.7, 0.5}, {1.5, 1.5, 0.8},
                          {1.5, 3.2, 1.0}, {0.4, 2.0, 0.6}, {1.5, 1.45, 0.1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("a = " + std::to_string(c.radius) + ", r = " + std::to_string(c.distance) +
                     ", z = " + std::to_string(c.depth));
        const double end = 30.0 / c.depth;
        const int intervals = 2 * static_cast<int>(100.0 * end);
        double sums[6] = {};
        for (int i = 0; i <= intervals; ++i)
        {
            const double xi = end * i / intervals;
            const double weight = (i == 0 || i == intervals) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
            const double common = std::cyl_bessel_j(1.0, xi * c.radius) * std::exp(-xi * c.depth) * weight;
            const double j0 = std::cyl_bessel_j(0.0, xi * c.distance);
            const double j1 = std::cyl_bessel_j(1.0, xi * c.distance);
            // J1(xi a) / xi tends to a / 2 at xi = 0.
            const double overXi = xi == 0.0 ? c.radius / 2.0 * weight : common / xi;
            sums[0] += overXi * j0;
            sums[1] += common * j0;
            sums[2] += common * j0 * xi;
            sums[3] += overXi * j1;
            sums[4] += common * j1;
            sums[5] += common * j1 * xi;
        }
        const double h = end / intervals / 3.0;
        const THalfSpaceIntegrals in = HalfSpaceIntegrals(c.radius, c.distance, c.depth);
        const double got[6] = {in.I1, in.I2, in.I3, in.I4, in.I5, in.I6};
        for (int n = 0; n < 6; ++n)
        {
            SCOPED_TRACE("I" + std::to_string(n + 1));
            EXPECT_NEAR(got[n], sums[n] * h, 1e-7);
        }
    }
}

// Reference: the surface deflection of a uniformly loaded circle, (2/pi) E(r/a) inside and
// (2/pi)(r/a)(E(a/r) - (1 - a^2/r^2) K(a/r)) outside (elliptic integrals of the standard library).
TEST(HalfSpaceSurface, DisplacementFactorFollowsTheEllipticIntegrals)
{
    const double a = 150.0;
    EXPECT_EQ(SurfaceDisplacementFactor(0.0, a), 1.0);
    EXPECT_EQ(SurfaceDisplacementFactor(a, a), 2.0 / std::numbers::pi);
    for (const double r : {30.0, 75.0, 120.0, 140.0})
    {
        SCOPED_TRACE("inside, r = " + std::to_string(r));
        EXPECT_NEAR(SurfaceDisplacementFactor(r, a), 2.0 / std::numbers::pi * std::comp_ellint_2(r / a),
                    2e-5);
    }
    for (const double r : {160.0, 225.0, 450.0, 3000.0})
    {
        SCOPED_TRACE("outside, r = " + std::to_string(r));
        const double k = a / r;
        const double expected =
            2.0 / std::numbers::pi / k * (std::comp_ellint_2(k) - (1.0 - k * k) * std::comp_ellint_1(k));
        EXPECT_NEAR(SurfaceDisplacementFactor(r, a), expected, 2e-5);
    }
}

// Reference: Boussinesq / Foster-Ahlvin on the axis of a circle of radius a under pressure p on a
// half-space: sigma z = -p (1 - z^3/R^3); sigma r = -p/2 ((1 + 2 nu) - 2 (1 + nu) z/R + z^3/R^3);
// w = (1 + nu) p a / E (a/R + (1 - 2 nu)(R - z)/a), with R^2 = a^2 + z^2.
TEST(MultilayerSolver, HomogeneousStackEqualsTheHalfSpaceClosedFormsInEveryLayer)
{
    struct Case
    {
        double depth;
        int layer;
    };
    // Every layer from the surface down to twenty first-layer thicknesses, where the integrand's exp(-m z)
    // is narrowest; a run takes at most ten depths and must resolve its deepest one without losing the
    // surface.
    const std::initializer_list<Case> runs[] = {
        {{0.0, 1},
         {50.0, 1},
         {100.0, 1},
         {100.0, 2},
         {200.0, 2},
         {300.0, 2},
         {300.0, 3},
         {400.0, 3},
         {500.0, 3}},
        {{600.0, 3}, {800.0, 3}, {1000.0, 3}, {1500.0, 3}, {2000.0, 3}},
        {{0.0, 1}, {2000.0, 3}},
    };
    const double p = 0.662, a = 150.0, e = 100.0;
    // The incompressible material too, as a soil by modulus of anisotropy 1 is.
    for (const double nu : {0.35, 0.5})
        for (const auto& cases : runs)
        {
            TSolverState s = HomogeneousStack(nu);
            AddLoad(s, 0.0, 0.0);
            AddPoint(s, 0.0, 0.0);
            for (const Case& c : cases)
                AddDepth(s, c.depth, c.layer);
            RunSolver(s);
            for (int k = 1; k <= s.g_intDepthCount; ++k)
            {
                const double z = s.g_arrDepth[k];
                SCOPED_TRACE("nu = " + std::to_string(nu) + ", z = " + std::to_string(z) + " in layer " +
                             std::to_string(s.g_arrDepthLayer[k]) + " among " +
                             std::to_string(s.g_intDepthCount) + " depths");
                const double bigR = std::sqrt(a * a + z * z);
                const double zr3 = std::pow(z / bigR, 3.0);
                const double sigmaZ = -p * (1.0 - zr3);
                const double sigmaR = -p / 2.0 * ((1.0 + 2.0 * nu) - 2.0 * (1.0 + nu) * z / bigR + zr3);
                const double w = (1.0 + nu) * p * a / e * (a / bigR + (1.0 - 2.0 * nu) * (bigR - z) / a);
                EXPECT_NEAR(s.g_arrSigmaZ[1][k], sigmaZ, 1e-4 * std::abs(sigmaZ));
                EXPECT_NEAR(s.g_arrDisplacementZ[1][k], w, 1e-4 * w);
                // sigma r changes sign with depth: compared with the pressure.
                EXPECT_NEAR(s.g_arrSigmaX[1][k], sigmaR, 1e-4 * p);
                EXPECT_NEAR(s.g_arrSigmaY[1][k], sigmaR, 1e-4 * p);
                const double strainZ = (sigmaZ - 2.0 * nu * sigmaR) / e;
                EXPECT_NEAR(s.g_arrStrainZ[1][k], strainZ, 1e-4 * p / e);
            }
            if (s.g_arrDepth[1] == 0.0)
            {
                EXPECT_NEAR(s.g_arrDisplacementZ[1][1], 2.0 * (1.0 - nu * nu) * p * a / e, 1e-12);
            }
        }
}

// Reference: as above. A first layer of 2 mm under a circle of 150 mm gives the largest first step; the
// step must still resolve the Bessel functions of the load.
TEST(MultilayerSolver, ThinFirstLayerUnderAWideLoadStillEqualsTheHalfSpace)
{
    TSolverState s = MakeStructure({{100.0, 0.35, 2.0}, {100.0, 0.35, 98.0}, {100.0, 0.35, 0.0}});
    AddLoad(s, 0.0, 0.0);
    AddPoint(s, 0.0, 0.0);
    AddDepth(s, 2.0, 1);
    AddDepth(s, 2.0, 2);
    AddDepth(s, 50.0, 2);
    AddDepth(s, 100.0, 3);
    RunSolver(s);
    const double p = 0.662, a = 150.0, e = 100.0, nu = 0.35;
    for (int k = 1; k <= s.g_intDepthCount; ++k)
    {
        const double z = s.g_arrDepth[k];
        SCOPED_TRACE("depth slot " + std::to_string(k));
        const double bigR = std::sqrt(a * a + z * z);
        const double sigmaZ = -p * (1.0 - std::pow(z / bigR, 3.0));
        const double w = (1.0 + nu) * p * a / e * (a / bigR + (1.0 - 2.0 * nu) * (bigR - z) / a);
        EXPECT_NEAR(s.g_arrSigmaZ[1][k], sigmaZ, 1e-4 * std::abs(sigmaZ));
        EXPECT_NEAR(s.g_arrDisplacementZ[1][k], w, 1e-4 * w);
    }
}

// Reference: the one-layer path, which takes the closed forms alone. Off the axis the multilayer path
// integrates over the wave number in the lower layers, so this compares two independent computations.
TEST(MultilayerSolver, HomogeneousStackEqualsTheHalfSpaceOffTheAxis)
{
    TSolverState layered = HomogeneousStack();
    TSolverState halfSpace = MakeStructure({{100.0, 0.35, 0.0}});
    for (TSolverState* s : {&layered, &halfSpace})
    {
        AddLoad(*s, -187.5, 0.0);
        AddLoad(*s, 187.5, 0.0);
        AddPoint(*s, 0.0, 0.0);
        AddPoint(*s, 187.5, 80.0);
        AddPoint(*s, 187.5 + 150.0, 0.0);
        AddPoint(*s, 500.0, -300.0);
    }
    const double depths[] = {60.0, 100.0, 250.0, 300.0, 600.0};
    const int layers[] = {1, 2, 2, 3, 3};
    for (int k = 0; k < 5; ++k)
    {
        AddDepth(layered, depths[k], layers[k]);
        AddDepth(halfSpace, depths[k], 1);
    }
    RunSolver(layered);
    RunSolver(halfSpace);
    const double p = 0.662;
    const double scaleOfW = halfSpace.g_arrDisplacementZ[1][1];
    for (int i = 1; i <= layered.g_intPointCount; ++i)
        for (int k = 1; k <= layered.g_intDepthCount; ++k)
            for (const TNamedResult& r : kResults)
            {
                SCOPED_TRACE(std::string(r.name) + " at point " + std::to_string(i) + ", depth " +
                             std::to_string(k));
                const double tolerance = r.displacement ? 1e-4 * scaleOfW : 1e-4 * p;
                EXPECT_NEAR(Result(layered, r, i, k), Result(halfSpace, r, i, k), tolerance);
            }
}

// Reference: linearity of elasticity; the same points keep the integration steps of both runs alike.
TEST(MultilayerSolver, TwoLoadsEqualTheSumOfSingleLoads)
{
    const auto withLoads = [](bool first, bool second)
    {
        TSolverState s = FlexiblePavement();
        if (first)
            AddLoad(s, -187.5, 0.0, 0.662, 150.0);
        if (second)
            AddLoad(s, 187.5, 30.0, 0.5, 150.0);
        AddPoint(s, 0.0, 0.0);
        AddPoint(s, -187.5, 0.0);
        AddPoint(s, 250.0, -100.0);
        AddPoint(s, 900.0, 400.0);
        AddDepth(s, 0.0, 1);
        AddDepth(s, 120.0, 1);
        AddDepth(s, 370.0, 3);
        RunSolver(s);
        return s;
    };
    const TSolverState both = withLoads(true, true);
    const TSolverState first = withLoads(true, false);
    const TSolverState second = withLoads(false, true);
    for (int i = 1; i <= both.g_intPointCount; ++i)
        for (int k = 1; k <= both.g_intDepthCount; ++k)
            for (const TNamedResult& r : kResults)
            {
                SCOPED_TRACE(std::string(r.name) + " at point " + std::to_string(i) + ", depth " +
                             std::to_string(k));
                EXPECT_NEAR(Result(both, r, i, k), Result(first, r, i, k) + Result(second, r, i, k), 1e-6);
            }
}

// Reference: equilibrium and compatibility. At every interface w, sigma z and the shear are the same just
// above and just below; a bonded interface also keeps the horizontal displacement, while a sliding one
// (adherence 0.001, under the asphalt) carries almost no shear and lets the layers slip. The same holds
// over a transversely isotropic soil.
TEST(MultilayerSolver, InterfacesTransmitTractionsAndBondedOnesKeepTheLayersTogether)
{
    struct Case
    {
        double adherence;
        double soilAnisotropy;
    };
    for (const Case& c : {Case{1.0, 1.0}, Case{0.001, 1.0}, Case{1.0, 1.5}, Case{0.001, 0.7}})
    {
        const double adherence = c.adherence;
        SCOPED_TRACE("adherence under the asphalt " + std::to_string(adherence) + ", soil anisotropy " +
                     std::to_string(c.soilAnisotropy));
        TSolverState s = FlexiblePavement(adherence, c.soilAnisotropy);
        AddLoad(s, 0.0, 0.0);
        AddPoint(s, 0.0, 0.0);
        AddPoint(s, 100.0, 60.0);
        AddPoint(s, 200.0, 0.0);
        AddDepth(s, 120.0, 1);
        AddDepth(s, 120.0, 2);
        AddDepth(s, 370.0, 2);
        AddDepth(s, 370.0, 3);
        RunSolver(s);
        const double p = 0.662;
        for (int i = 1; i <= s.g_intPointCount; ++i)
        {
            SCOPED_TRACE("point " + std::to_string(i));
            for (const auto& [upper, lower] : {std::pair{1, 2}, std::pair{3, 4}})
            {
                SCOPED_TRACE("depth slots " + std::to_string(upper) + " and " + std::to_string(lower));
                const double w = s.g_arrDisplacementZ[i][upper];
                EXPECT_NEAR(s.g_arrDisplacementZ[i][lower], w, 1e-3 * std::abs(w));
                EXPECT_NEAR(s.g_arrSigmaZ[i][lower], s.g_arrSigmaZ[i][upper], 1e-3 * p);
                EXPECT_NEAR(s.g_arrTauXZ[i][lower], s.g_arrTauXZ[i][upper], 1e-3 * p);
                EXPECT_NEAR(s.g_arrTauYZ[i][lower], s.g_arrTauYZ[i][upper], 1e-3 * p);
                const bool bonded = upper == 3 || adherence == 1.0;
                if (bonded)
                {
                    EXPECT_NEAR(s.g_arrDisplacementX[i][lower], s.g_arrDisplacementX[i][upper],
                                1e-3 * std::abs(w));
                }
            }
            if (adherence < 1.0)
            {
                EXPECT_LT(std::hypot(s.g_arrTauXZ[i][1], s.g_arrTauYZ[i][1]), 0.01 * p);
                if (i > 1)
                {
                    EXPECT_GT(std::abs(s.g_arrDisplacementX[i][1] - s.g_arrDisplacementX[i][2]), 0.01);
                }
            }
        }
    }
}

// Reference: axial symmetry of one load: at its centre it causes no shear on vertical planes and no
// horizontal displacement, in the first layer (closed forms) and below (integral) alike.
TEST(MultilayerSolver, UnderALoadCentreShearAndHorizontalDisplacementVanish)
{
    for (const int layerCount : {1, 3})
    {
        SCOPED_TRACE(std::to_string(layerCount) + " layers");
        TSolverState s = layerCount == 1 ? MakeStructure({{5400.0, 0.35, 0.0}}) : FlexiblePavement();
        AddLoad(s, 40.0, -25.0);
        AddPoint(s, 40.0, -25.0);
        AddDepth(s, 0.0, 1);
        AddDepth(s, 60.0, 1);
        AddDepth(s, 300.0, layerCount == 1 ? 1 : 2);
        RunSolver(s);
        for (int k = 1; k <= s.g_intDepthCount; ++k)
        {
            SCOPED_TRACE("depth " + std::to_string(k));
            EXPECT_EQ(s.g_arrDisplacementX[1][k], 0.0);
            EXPECT_EQ(s.g_arrDisplacementY[1][k], 0.0);
            EXPECT_EQ(s.g_arrTauXZ[1][k], 0.0);
            EXPECT_EQ(s.g_arrTauYZ[1][k], 0.0);
            EXPECT_EQ(s.g_arrTauXY[1][k], 0.0);
        }
    }
}

// Reference: the closed forms at the surface; a one-layer structure never integrates over m.
TEST(MultilayerSolver, OneLayerTakesTheClosedForms)
{
    TSolverState s = MakeStructure({{100.0, 0.35, 0.0}});
    AddLoad(s, 0.0, 0.0);
    AddPoint(s, 0.0, 0.0);
    AddPoint(s, 150.0, 0.0);
    AddPoint(s, 300.0, 0.0);
    AddDepth(s, 0.0, 1);
    TCalculCls solver;
    solver.Compute(s);
    EXPECT_EQ(solver.IntegrandEvaluations(), 0);
    const double p = 0.662, a = 150.0, e = 100.0, nu = 0.35;
    const double wCentre = 2.0 * (1.0 - nu * nu) * p * a / e;
    EXPECT_DOUBLE_EQ(s.g_arrDisplacementZ[1][1], wCentre);
    EXPECT_DOUBLE_EQ(s.g_arrDisplacementZ[2][1], wCentre * 2.0 / std::numbers::pi);
    EXPECT_DOUBLE_EQ(s.g_arrSigmaZ[1][1], -p);
    EXPECT_DOUBLE_EQ(s.g_arrSigmaZ[2][1], -p / 2.0);
    EXPECT_DOUBLE_EQ(s.g_arrSigmaZ[3][1], 0.0);
    EXPECT_DOUBLE_EQ(s.g_arrSigmaX[1][1], -p * (1.0 + 2.0 * nu) / 2.0);
    // Outside the load sigma r = -sigma theta = (1 - 2 nu) p a^2 / (2 r^2); the load lies at theta = pi.
    EXPECT_DOUBLE_EQ(s.g_arrSigmaX[3][1], (1.0 - 2.0 * nu) * p * a * a / (300.0 * 300.0) / 2.0);
    // The surface moves away from the load in this sign convention (towards +x here).
    EXPECT_DOUBLE_EQ(s.g_arrDisplacementX[3][1],
                     (1.0 + nu) / e * (1.0 - 2.0 * nu) * p * a * a / (2.0 * 300.0));

    TSolverState layered = MakeStructure({{100.0, 0.35, 100.0}, {100.0, 0.35, 0.0}});
    layered.g_intLoadCount = s.g_intLoadCount;
    layered.g_arrLoadPressure = s.g_arrLoadPressure;
    layered.g_arrLoadRadius = s.g_arrLoadRadius;
    layered.g_intPointCount = 1;
    AddDepth(layered, 0.0, 1);
    solver.Compute(layered);
    EXPECT_GT(solver.IntegrandEvaluations(), 0);
}

// Reference: continuity in the material law; 1.0 takes the isotropic forms, 1.0000001 the others.
TEST(MultilayerSolver, NearlyIsotropicLastLayerMatchesTheIsotropicOne)
{
    for (const int layerCount : {1, 3})
    {
        const auto run = [layerCount](double anisotropy)
        {
            TSolverState s =
                layerCount == 1
                    ? MakeStructure({{100.0, 0.35, 0.0, 1.0, anisotropy}})
                    : MakeStructure(
                          {{5400.0, 0.35, 120.0}, {400.0, 0.35, 250.0}, {50.0, 0.35, 0.0, 1.0, anisotropy}});
            AddLoad(s, 0.0, 0.0);
            AddPoint(s, 0.0, 0.0);
            AddPoint(s, 220.0, 90.0);
            AddDepth(s, 0.0, 1);
            AddDepth(s, 400.0, layerCount);
            RunSolver(s);
            return s;
        };
        const TSolverState isotropic = run(1.0);
        const TSolverState nearly = run(1.0000001);
        for (int i = 1; i <= 2; ++i)
            for (int k = 1; k <= 2; ++k)
                for (const TNamedResult& r : kResults)
                {
                    SCOPED_TRACE(std::to_string(layerCount) + " layers, " + r.name + " at point " +
                                 std::to_string(i) + ", depth " + std::to_string(k));
                    const double expected = Result(isotropic, r, i, k);
                    EXPECT_NEAR(Result(nearly, r, i, k), expected, 1e-4 * std::abs(expected) + 1e-12);
                }
    }
}

// Reference: the surface closed forms. Just below the surface the buried formulas, built from other
// integrals, must meet them, for the isotropic and a truly anisotropic half-space, inside and outside the
// load. (Horizontal stresses jump at the surface under the load's edge only.)
TEST(MultilayerSolver, HalfSpaceJustBelowTheSurfaceMeetsTheSurfaceClosedForms)
{
    for (const double anisotropy : {1.0, 1.5, 0.8})
    {
        TSolverState s = MakeStructure({{100.0, 0.3, 0.0, 1.0, anisotropy}});
        AddLoad(s, 0.0, 0.0);
        AddPoint(s, 0.0, 0.0);
        AddPoint(s, 60.0, 45.0);
        AddPoint(s, -240.0, 180.0);
        AddDepth(s, 0.0, 1);
        AddDepth(s, 0.01, 1);
        RunSolver(s);
        const double p = 0.662;
        const double scaleOfW = s.g_arrDisplacementZ[1][1];
        for (int i = 1; i <= s.g_intPointCount; ++i)
            for (const TNamedResult& r : kResults)
            {
                SCOPED_TRACE("anisotropy " + std::to_string(anisotropy) + ", point " + std::to_string(i) +
                             ", " + r.name);
                const double tolerance = r.displacement ? 1e-4 * scaleOfW : 1e-3 * p;
                EXPECT_NEAR(Result(s, r, i, 2), Result(s, r, i, 1), tolerance);
            }
    }
}

TEST(MultilayerSolver, AdherenceBelowTheFloorActsAsTheFloorAndIsWrittenBack)
{
    const auto run = [](double adherence)
    {
        TSolverState s = FlexiblePavement(adherence);
        AddLoad(s, 0.0, 0.0);
        AddPoint(s, 100.0, 0.0);
        AddDepth(s, 120.0, 1);
        AddDepth(s, 120.0, 2);
        RunSolver(s);
        return s;
    };
    const TSolverState zero = run(0.0);
    const TSolverState floor = run(0.001);
    EXPECT_EQ(zero.g_arrInterfaceAdherence[1], 0.001);
    EXPECT_EQ(zero.g_arrInterfaceAdherence[2], 1.0);
    for (const TNamedResult& r : kResults)
        for (int k = 1; k <= 2; ++k)
        {
            SCOPED_TRACE(std::string(r.name) + " at depth " + std::to_string(k));
            EXPECT_EQ(Result(zero, r, 1, k), Result(floor, r, 1, k));
        }
}

namespace
{

constexpr double kUntouched = 7.25;

void FillResults(TSolverState& s)
{
    for (TResultArray TSolverState::*array :
         {&TSolverState::g_arrSigmaX, &TSolverState::g_arrSigmaY, &TSolverState::g_arrSigmaZ,
          &TSolverState::g_arrTauXZ, &TSolverState::g_arrTauYZ, &TSolverState::g_arrTauXY,
          &TSolverState::g_arrDisplacementZ, &TSolverState::g_arrDisplacementX,
          &TSolverState::g_arrDisplacementY, &TSolverState::g_arrStrainX, &TSolverState::g_arrStrainY,
          &TSolverState::g_arrStrainZ})
        for (int i = 1; i <= kMaxPoints; ++i)
            (s.*array)[i].Fill(kUntouched);
}

template <typename T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Everything but the results, bit for bit.
void ExpectSameInputs(const TSolverState& after, const TSolverState& before)
{
    EXPECT_EQ(after.g_intLayerCount, before.g_intLayerCount);
    EXPECT_EQ(after.g_intLoadCount, before.g_intLoadCount);
    EXPECT_EQ(after.g_intPointCount, before.g_intPointCount);
    EXPECT_EQ(after.g_intDepthCount, before.g_intDepthCount);
    EXPECT_TRUE(SameBits(after.g_arrLayerEvaluated, before.g_arrLayerEvaluated));
    EXPECT_TRUE(SameBits(after.g_arrLayerModulus, before.g_arrLayerModulus));
    EXPECT_TRUE(SameBits(after.g_arrLayerAnisotropy, before.g_arrLayerAnisotropy));
    EXPECT_TRUE(SameBits(after.g_arrLayerPoisson, before.g_arrLayerPoisson));
    EXPECT_TRUE(SameBits(after.g_arrInterfaceAdherence, before.g_arrInterfaceAdherence));
    EXPECT_TRUE(SameBits(after.g_arrLayerThickness, before.g_arrLayerThickness));
    EXPECT_TRUE(SameBits(after.g_arrLoadPressure, before.g_arrLoadPressure));
    EXPECT_TRUE(SameBits(after.g_arrLoadRadius, before.g_arrLoadRadius));
    EXPECT_TRUE(SameBits(after.g_arrLoadX, before.g_arrLoadX));
    EXPECT_TRUE(SameBits(after.g_arrLoadY, before.g_arrLoadY));
    EXPECT_TRUE(SameBits(after.g_arrPointX, before.g_arrPointX));
    EXPECT_TRUE(SameBits(after.g_arrPointY, before.g_arrPointY));
    EXPECT_TRUE(SameBits(after.g_arrDepth, before.g_arrDepth));
    EXPECT_TRUE(SameBits(after.g_arrDepthLayer, before.g_arrDepthLayer));
}

// A structure whose radii and depths do not survive a division and multiplication by h_1 = 37 mm
// exactly, with a non-zero depth slot 0.
TSolverState AwkwardStructure()
{
    TSolverState s = MakeStructure({{3100.0, 0.3, 37.0}, {270.0, 0.35, 213.0}, {45.0, 0.4, 0.0}});
    AddLoad(s, 0.0, 0.0, 0.7, 111.1);
    AddLoad(s, 333.3, 0.0, 0.7, 123.4567);
    AddPoint(s, 166.65, 0.0);
    AddPoint(s, 0.0, 0.0);
    AddDepth(s, 0.1, 1);
    AddDepth(s, 36.9, 1);
    AddDepth(s, 249.7, 2);
    s.g_arrDepth[0] = 13.3;
    s.g_arrLayerEvaluated[1] = 1;
    return s;
}

} // namespace

TEST(MultilayerSolver, LeavesInputsAndUnrequestedSlotsAsTheyWere)
{
    TSolverState s = AwkwardStructure();
    FillResults(s);
    const TSolverState before = s;
    RunSolver(s);
    ExpectSameInputs(s, before);
    for (int i = 1; i <= kMaxPoints; ++i)
        for (int k = 0; k <= kLastDepthSlot; ++k)
        {
            const bool requested = i <= s.g_intPointCount && k >= 1 && k <= s.g_intDepthCount;
            SCOPED_TRACE("point " + std::to_string(i) + ", slot " + std::to_string(k));
            if (requested)
                EXPECT_NE(s.g_arrStrainZ[i][k], kUntouched);
            else
                EXPECT_EQ(s.g_arrStrainZ[i][k], kUntouched);
        }
}

// Invalid structures throw before anything is written; a fault that only the arithmetic reveals (here the
// root of a negative number for an impossible anisotropy) throws after the run, and nothing is written
// either.
TEST(MultilayerSolver, FailedRunThrowsAndLeavesTheStateAsItWas)
{
    struct Case
    {
        const char* what;
        void (*spoil)(TSolverState&);
    };
    const Case cases[] = {
        {"zero modulus", [](TSolverState& s) { s.g_arrLayerModulus[2] = 0.0; }},
        {"zero modulus of the last layer", [](TSolverState& s) { s.g_arrLayerModulus[3] = 0.0; }},
        {"zero first thickness", [](TSolverState& s) { s.g_arrLayerThickness[1] = 0.0; }},
        {"zero radius", [](TSolverState& s) { s.g_arrLoadRadius[2] = 0.0; }},
        {"no depth", [](TSolverState& s) { s.g_intDepthCount = 0; }},
        {"eleven loads", [](TSolverState& s) { s.g_intLoadCount = 11; }},
        {"depth in a missing layer", [](TSolverState& s) { s.g_arrDepthLayer[2] = 4; }},
        {"pressure not a number", [](TSolverState& s) { s.g_arrLoadPressure[1] = std::nan(""); }},
        {"impossible anisotropy", [](TSolverState& s) { s.g_arrLayerAnisotropy[3] = 0.2; }},
        {"anisotropy left at 0", [](TSolverState& s) { s.g_arrLayerAnisotropy[2] = 0.0; }},
        {"negative anisotropy of the last layer", [](TSolverState& s) { s.g_arrLayerAnisotropy[3] = -1.5; }},
        {"Poisson ratio of 1", [](TSolverState& s) { s.g_arrLayerPoisson[1] = 1.0; }},
        {"Poisson ratio above 0.5", [](TSolverState& s) { s.g_arrLayerPoisson[1] = 0.5000001; }},
        {"Poisson ratio of 0.6 in the last layer", [](TSolverState& s) { s.g_arrLayerPoisson[3] = 0.6; }},
        {"Poisson ratio of -1", [](TSolverState& s) { s.g_arrLayerPoisson[2] = -1.0; }},
        {"anisotropic layer above the last with a Poisson ratio above 0.5",
         [](TSolverState& s)
         {
             s.g_arrLayerAnisotropy[2] = 3.0;
             s.g_arrLayerPoisson[2] = 0.9;
         }},
        {"Poisson ratio of -1 in an anisotropic last layer",
         [](TSolverState& s)
         {
             s.g_arrLayerAnisotropy[3] = 1.5;
             s.g_arrLayerPoisson[3] = -1.0;
         }},
        {"Poisson ratio equal to the last layer's anisotropy",
         [](TSolverState& s)
         {
             s.g_arrLayerAnisotropy[3] = 1.5;
             s.g_arrLayerPoisson[3] = 1.5;
         }},
        {"Poisson ratio equal to minus the last layer's anisotropy",
         [](TSolverState& s)
         {
             s.g_arrLayerAnisotropy[3] = 0.5;
             s.g_arrLayerPoisson[3] = -0.5;
         }},
        {"Poisson ratio whose second wave does not die out with depth",
         [](TSolverState& s)
         {
             s.g_arrLayerAnisotropy[3] = 2.25;
             s.g_arrLayerPoisson[3] = 1.5;
         }},
        {"Poisson ratio not a number", [](TSolverState& s) { s.g_arrLayerPoisson[2] = std::nan(""); }},
        {"depth below its layer", [](TSolverState& s) { s.g_arrDepth[2] = 40.0; }},
        {"depth above its layer", [](TSolverState& s) { s.g_arrDepthLayer[2] = 2; }},
        {"depth above the last layer", [](TSolverState& s) { s.g_arrDepthLayer[3] = 3; }},
        {"one-layer impossible anisotropy",
         [](TSolverState& s)
         {
             s.g_intLayerCount = 1;
             s.g_arrLayerAnisotropy[1] = 0.2;
             s.g_arrDepthLayer[3] = 1;
         }},
        {"one-layer Poisson ratio equal to its anisotropy",
         [](TSolverState& s)
         {
             s.g_intLayerCount = 1;
             s.g_arrLayerAnisotropy[1] = 0.8;
             s.g_arrLayerPoisson[1] = 0.8;
             s.g_arrDepthLayer[3] = 1;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TSolverState s = AwkwardStructure();
        FillResults(s);
        c.spoil(s);
        const TSolverState before = s;
        EXPECT_THROW(RunSolver(s), NumericError);
        ExpectSameInputs(s, before);
        for (int i = 1; i <= kMaxPoints; ++i)
            for (int k = 0; k <= kLastDepthSlot; ++k)
                ASSERT_EQ(s.g_arrSigmaZ[i][k], kUntouched) << "point " << i << ", slot " << k;
    }
}

TEST(MultilayerSolver, FailureTextSaysWhatIsWrong)
{
    struct Case
    {
        void (*spoil)(TSolverState&);
        const char* text;
    };
    const Case cases[] = {
        {[](TSolverState& s) { s.g_arrLayerModulus[2] = 0.0; },
         "The multilayer computation failed: the modulus of layer 2 must be positive."},
        {[](TSolverState& s) { s.g_arrLayerPoisson[3] = 0.6; },
         "The multilayer computation failed: the Poisson ratio of layer 3 must lie between -1 and 0.5."},
        // -1 itself is refused for what it is, not left to the division by 1 + nu it would cause.
        {[](TSolverState& s) { s.g_arrLayerPoisson[2] = -1.0; },
         "The multilayer computation failed: the Poisson ratio of layer 2 must lie between -1 and 0.5."},
        {[](TSolverState& s)
         {
             s.g_arrLayerAnisotropy[3] = 1.5;
             s.g_arrLayerPoisson[3] = -1.0;
         },
         "The multilayer computation failed: the Poisson ratio of layer 3 does not suit its anisotropy n: it "
         "must lie above -1 and make (n - nu^2) / (n^2 - nu^2) positive."},
        {[](TSolverState& s)
         {
             s.g_arrLayerAnisotropy[3] = 2.0;
             s.g_arrLayerPoisson[3] = 2.0;
         },
         "The multilayer computation failed: the Poisson ratio of layer 3 does not suit its anisotropy n: it "
         "must lie above -1 and make (n - nu^2) / (n^2 - nu^2) positive."},
        {[](TSolverState& s) { s.g_arrLayerAnisotropy[1] = 0.0; },
         "The multilayer computation failed: the anisotropy of layer 1 must be positive (1 for an isotropic "
         "layer)."},
        {[](TSolverState& s) { s.g_arrDepth[2] = 450.0; },
         "The multilayer computation failed: the depth 2 (450 mm) is not in layer 1, which lies from 0 mm to "
         "37 mm."},
        {[](TSolverState& s) { s.g_arrDepthLayer[2] = 2; },
         "The multilayer computation failed: the depth 2 (36.9 mm) is not in layer 2, which lies from 37 mm "
         "to 250 mm."},
        {[](TSolverState& s)
         {
             s.g_arrDepth[3] = 120.5;
             s.g_arrDepthLayer[3] = 3;
         },
         "The multilayer computation failed: the depth 3 (120.5 mm) is not in layer 3, which lies below 250 "
         "mm."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        TSolverState s = AwkwardStructure();
        c.spoil(s);
        try
        {
            RunSolver(s);
            ADD_FAILURE() << "no exception";
        }
        catch (const NumericError& error)
        {
            EXPECT_STREQ(error.what(), c.text);
        }
    }
}

// What the formulation holds is computed: an incompressible isotropic layer anywhere, and a transversely
// isotropic last layer with the Poisson ratio 1.5 a / (a + 2) of a soil given by its modulus, which rises
// above 0.5 with its anisotropy a (0.9 at a = 3), alone or under other layers. (Their accuracy is the
// solver accuracy test's.)
TEST(MultilayerSolver, TakesEveryPoissonRatioItsFormulationHolds)
{
    struct Case
    {
        std::string what;
        int layer;
        double poisson;
        double anisotropy;
        bool alone = false; // the layer is a one-layer structure
    };
    std::vector<Case> cases = {
        {"incompressible first layer", 1, 0.5, 1.0},
        {"incompressible middle layer", 2, 0.5, 1.0},
        {"incompressible last layer", 3, 0.5, 1.0},
        {"incompressible anisotropic middle layer", 2, 0.5, 2.0},
        {"anisotropic half-space", 1, 0.9, 3.0, true},
    };
    for (double a = 1.0; a <= 3.0; a += 0.25)
        cases.push_back({"soil of anisotropy " + std::to_string(a), 3, 1.5 * a / (a + 2.0), a});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TSolverState s = AwkwardStructure();
        if (c.alone)
        {
            s.g_intLayerCount = 1;
            for (int k = 1; k <= s.g_intDepthCount; ++k)
                s.g_arrDepthLayer[k] = 1;
        }
        s.g_arrLayerPoisson[c.layer] = c.poisson;
        s.g_arrLayerAnisotropy[c.layer] = c.anisotropy;
        AddDepth(s, 400.0, s.g_intLayerCount);
        ASSERT_NO_THROW(RunSolver(s));
        for (int i = 1; i <= s.g_intPointCount; ++i)
            for (int k = 1; k <= s.g_intDepthCount; ++k)
            {
                EXPECT_TRUE(std::isfinite(s.g_arrStrainZ[i][k]));
                EXPECT_LT(s.g_arrSigmaZ[i][k], 0.0) << "point " << i << ", depth " << k;
            }
    }
}

// A depth on an interface may be named in either layer, and the sum of the thicknesses above it may
// carry rounding; a depth beyond its layer by more than that is refused (above).
TEST(MultilayerSolver, DepthOnAnInterfaceBelongsToEitherLayer)
{
    struct Case
    {
        double depth;
        int layer;
    };
    for (const Case c : {Case{37.0, 1}, Case{37.0, 2}, Case{37.0 + 2e-8, 1}, Case{37.0 - 2e-8, 2},
                         Case{250.0, 2}, Case{250.0, 3}, Case{0.1 + 0.2 + 36.7, 1}})
    {
        SCOPED_TRACE("depth " + std::to_string(c.depth) + " in layer " + std::to_string(c.layer));
        TSolverState s = AwkwardStructure();
        s.g_arrDepth[2] = c.depth;
        s.g_arrDepthLayer[2] = c.layer;
        EXPECT_NO_THROW(RunSolver(s));
    }
    TSolverState s = AwkwardStructure();
    s.g_arrDepth[2] = 37.0 + 1e-7;
    EXPECT_THROW(RunSolver(s), NumericError);
}

// The issue this guards against: a caller that fills moduli, Poisson ratios and thicknesses but not the
// anisotropies and adherences got an anisotropy of 0 (tensile strain at the bottom of the asphalt turned
// into a compression) and interfaces at full slip. A fresh state is isotropic and bonded.
TEST(MultilayerSolver, FreshStateHasIsotropicLayersAndBondedInterfaces)
{
    TSolverState fresh;
    for (int i = 1; i <= kMaxLayers; ++i)
    {
        EXPECT_EQ(fresh.g_arrLayerAnisotropy[i], 1.0);
        EXPECT_EQ(fresh.g_arrInterfaceAdherence[i], 1.0);
    }
    const double layers[3][3] = {{3000.0, 0.35, 150.0}, {200.0, 0.35, 300.0}, {50.0, 0.45, 0.0}};
    for (const auto& layer : layers)
    {
        const int i = ++fresh.g_intLayerCount;
        fresh.g_arrLayerModulus[i] = layer[0];
        fresh.g_arrLayerPoisson[i] = layer[1];
        fresh.g_arrLayerThickness[i] = layer[2];
    }
    AddLoad(fresh, 0.0, 0.0, 0.662, 125.0);
    AddPoint(fresh, 0.0, 0.0);
    AddDepth(fresh, 150.0, 1);
    RunSolver(fresh);
    // Tension at the bottom of the asphalt: 216.908 microstrain by the converged integration.
    EXPECT_NEAR(fresh.g_arrStrainX[1][1], 216.908e-6, 0.1e-6);
}

// A solver keeps what it computed on the panels of its last runs and gives it back to the runs that meet
// them again. Run after run on layer systems in turn (more than it remembers; some differ only in a
// modulus, an adherence, the soil's anisotropy or Poisson ratios), with other loads, radii, points and
// depths, and after a run that failed, it gives to the bit the numbers of a fresh solver. The Poisson
// ratios of every layer raised alike leave the interfaces' ratios R as they were: only the Poisson ratios
// themselves tell those layer systems apart.
TEST(MultilayerSolver, ARunGivesTheNumbersOfAFreshSolverWhateverRanBefore)
{
    TSolverState softer = FlexiblePavement();
    softer.g_arrLayerModulus[1] = 3000.0;
    TSolverState lessCompressible = FlexiblePavement();
    for (int i = 1; i <= lessCompressible.g_intLayerCount; ++i)
        lessCompressible.g_arrLayerPoisson[i] = 0.45;
    TSolverState soilByModulus = FlexiblePavement(1.0, 1.4);
    soilByModulus.g_arrLayerPoisson[3] = 1.5 * 1.4 / (1.4 + 2.0);
    const TSolverState structures[] = {
        FlexiblePavement(),
        lessCompressible,
        FlexiblePavement(0.0),
        softer,
        FlexiblePavement(1.0, 1.4),
        soilByModulus,
        MakeStructure({{7000.0, 0.35, 60.0},
                       {9000.0, 0.35, 100.0, 0.5},
                       {23000.0, 0.25, 200.0},
                       {400.0, 0.35, 300.0},
                       {50.0, 0.35, 0.0}}),
    };
    struct TLoadCase
    {
        std::vector<double> loadX;
        double radius;
        std::vector<double> pointX;
        std::vector<std::pair<int, double>> depths; // layer, share of its thickness (of 100 mm in the last)
    };
    const TLoadCase loadCases[] = {
        {{0.0}, 150.0, {0.0}, {{1, 0.5}, {2, 0.0}}},
        {{0.0}, 110.0, {0.0}, {{1, 0.5}, {2, 0.0}}},
        {{-500.0, 500.0}, 106.0, {500.0, 0.0, 3000.0}, {{2, 0.3}}},
        {{-1000.0, 0.0, 1000.0}, 87.0, {-1000.0, 0.0}, {{1, 0.0}, {3, 0.5}, {5, 1.0}}},
    };
    const auto stateOf = [](TSolverState s, const TLoadCase& c)
    {
        for (double x : c.loadX)
            AddLoad(s, x, 0.0, 0.662, c.radius);
        for (double x : c.pointX)
            AddPoint(s, x, 0.0);
        for (const auto& [wanted, share] : c.depths)
        {
            const int layer = std::min(wanted, s.g_intLayerCount);
            double top = 0.0;
            for (int i = 1; i < layer; ++i)
                top += s.g_arrLayerThickness[i];
            const double h = layer < s.g_intLayerCount ? s.g_arrLayerThickness[layer] : 100.0;
            AddDepth(s, top + share * h, layer);
        }
        return s;
    };
    TCalculCls reused;
    for (int round = 0; round < 2; ++round)
        for (const TLoadCase& c : loadCases)
            for (std::size_t k = 0; k < std::size(structures); ++k)
            {
                SCOPED_TRACE("round " + std::to_string(round) + ", structure " + std::to_string(k) +
                             ", radius " + std::to_string(c.radius));
                TSolverState mine = stateOf(structures[k], c);
                TSolverState fresh = mine;
                reused.Compute(mine);
                TCalculCls().Compute(fresh);
                for (const TNamedResult& r : kResults)
                    EXPECT_EQ(std::memcmp(&(mine.*r.array), &(fresh.*r.array), sizeof(TResultArray)), 0)
                        << r.name;
                for (TResultArray TSolverState::*strain :
                     {&TSolverState::g_arrStrainX, &TSolverState::g_arrStrainY, &TSolverState::g_arrStrainZ})
                    EXPECT_EQ(std::memcmp(&(mine.*strain), &(fresh.*strain), sizeof(TResultArray)), 0);
            }
    TSolverState broken = stateOf(structures[0], loadCases[0]);
    broken.g_arrLayerAnisotropy[3] = 0.2; // the root of a negative number
    EXPECT_THROW(reused.Compute(broken), NumericError);
    TSolverState mine = stateOf(structures[0], loadCases[1]);
    TSolverState fresh = mine;
    reused.Compute(mine);
    TCalculCls().Compute(fresh);
    EXPECT_EQ(std::memcmp(&mine.g_arrStrainY, &fresh.g_arrStrainY, sizeof(TResultArray)), 0);
}
