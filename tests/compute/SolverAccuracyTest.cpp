// The multilayer solver on usual pavements against a converged integration of the same layered system:
// every response a design may read must be right to four significant digits at every depth, on both
// sides of every interface and whatever other points are asked in the same run.
#include "compute/Calcul.h"
#include "tests/compute/ConvergedIntegration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace
{

struct TLayer
{
    double modulus; // MPa
    double poisson;
    double thickness;       // mm; the last layer's is not used
    double adherence = 1.0; // of the interface under the layer
    double anisotropy = 1.0;
};

struct TDepth
{
    double z; // mm
    int layer;
};

struct TPoint
{
    double x; // mm
    double y;
};

// Points off the axle line, so that no component vanishes by symmetry; the first lies under a wheel's
// centre, one on a wheel's edge is avoided (the surface stresses jump there).
const std::vector<TPoint> kPoints = {{0.0, 0.0}, {60.0, 40.0}, {187.5, 25.0}, {300.0, -80.0}, {520.0, 150.0}};
// Points up to 3 m from the wheel, where the integration follows the oscillation of the Bessel functions
// of the far loads in closed form rather than point by point.
const std::vector<TPoint> kFarPoints = {{0.0, 0.0}, {900.0, 0.0}, {1500.0, 200.0}, {3000.0, 0.0}};

struct TStructureCase
{
    std::string name;
    std::vector<TLayer> layers;
    std::vector<TDepth> depths;
    std::vector<TPoint> loads; // 0.662 MPa
    double radius;             // mm
    std::vector<TPoint> points = kPoints;
};

// The dual wheel of the standard axle: 125 mm circles 375 mm apart.
const std::vector<TPoint> kDualWheel = {{0.0, 0.0}, {375.0, 0.0}};

const TStructureCase kUsualStructures[] = {
    // Asphalt on a granular base on a soil of Poisson ratio 0.45, under one wheel.
    {"asphalt on a granular base",
     {{3000.0, 0.35, 150.0}, {200.0, 0.35, 300.0}, {50.0, 0.45, 0.0}},
     {{0.0, 1}, {75.0, 1}, {150.0, 1}, {150.0, 2}, {300.0, 2}, {450.0, 2}, {450.0, 3}, {700.0, 3}},
     {{0.0, 0.0}},
     125.0},
    {"asphalt on a granular base, far points",
     {{3000.0, 0.35, 150.0}, {200.0, 0.35, 300.0}, {50.0, 0.45, 0.0}},
     {{0.0, 1}, {75.0, 1}, {150.0, 1}, {150.0, 2}, {450.0, 3}, {900.0, 3}},
     {{0.0, 0.0}},
     125.0,
     kFarPoints},
    // A thin wearing course on two bituminous bases, a granular sub-base, a capping layer and the soil.
    {"six layers",
     {{5400.0, 0.35, 60.0},
      {9300.0, 0.35, 100.0},
      {9300.0, 0.35, 100.0},
      {400.0, 0.35, 200.0},
      {120.0, 0.35, 300.0},
      {50.0, 0.35, 0.0}},
     {{0.0, 1},
      {30.0, 1},
      {60.0, 1},
      {60.0, 2},
      {160.0, 2},
      {260.0, 3},
      {260.0, 4},
      {460.0, 5},
      {760.0, 5},
      {760.0, 6}},
     kDualWheel,
     125.0},
    // A hot, soft 40 mm surface course on a stiff bituminous base.
    {"soft top",
     {{1000.0, 0.45, 40.0}, {9300.0, 0.35, 120.0}, {400.0, 0.35, 300.0}, {50.0, 0.35, 0.0}},
     {{0.0, 1}, {20.0, 1}, {40.0, 1}, {40.0, 2}, {160.0, 2}, {160.0, 3}, {460.0, 3}, {460.0, 4}},
     kDualWheel,
     125.0},
    // Asphalt on two cement-bound layers, bonded or sliding on each other.
    {"semi-rigid",
     {{5400.0, 0.35, 80.0}, {23000.0, 0.25, 200.0}, {23000.0, 0.25, 200.0}, {120.0, 0.35, 0.0}},
     {{0.0, 1}, {40.0, 1}, {80.0, 1}, {80.0, 2}, {280.0, 2}, {280.0, 3}, {480.0, 3}, {480.0, 4}},
     kDualWheel,
     125.0},
    {"semi-rigid sliding",
     {{5400.0, 0.35, 80.0}, {23000.0, 0.25, 200.0, 0.001}, {23000.0, 0.25, 200.0}, {120.0, 0.35, 0.0}},
     {{0.0, 1}, {40.0, 1}, {80.0, 1}, {80.0, 2}, {280.0, 2}, {280.0, 3}, {480.0, 3}, {480.0, 4}},
     kDualWheel,
     125.0},
    // Asphalt half-bonded to its base, over a transversely isotropic soil, under one wide wheel.
    {"partial bond, anisotropic soil",
     {{5400.0, 0.35, 120.0, 0.3}, {400.0, 0.35, 250.0}, {50.0, 0.35, 0.0, 1.0, 1.5}},
     {{0.0, 1}, {60.0, 1}, {120.0, 1}, {120.0, 2}, {370.0, 2}, {370.0, 3}, {600.0, 3}},
     {{0.0, 0.0}},
     150.0},
};

// Soils whose Poisson ratio follows their anisotropy a = Ev / Eh as 1.5 a / (a + 2), the rule of a soil
// given by its modulus or its CBR: the incompressible isotropic soil (0.5 at a = 1) and Poisson ratios
// above 0.5 that only the anisotropic model takes (0.9 at a = 3), whose second wave, exp(-K m z) with K
// down to 0.52, reaches deeper than the first. Under a flexible and a semi-rigid pavement, with depths in
// every layer and points 0, 200 and 600 mm from the wheel.
std::vector<TStructureCase> SoilsByModulus()
{
    const std::vector<TPoint> points = {{0.0, 0.0}, {200.0, 0.0}, {0.0, 600.0}};
    std::vector<TStructureCase> cases;
    for (const double a : {1.0, 1.5, 2.0, 3.0})
    {
        const double nu = 1.5 * a / (a + 2.0);
        const std::string soil = " on a soil of anisotropy " + std::to_string(a);
        cases.push_back({"three layers" + soil,
                         {{5400.0, 0.35, 150.0}, {400.0, 0.35, 300.0}, {50.0, nu, 0.0, 1.0, a}},
                         {{0.0, 1},
                          {75.0, 1},
                          {150.0, 1},
                          {150.0, 2},
                          {300.0, 2},
                          {450.0, 2},
                          {450.0, 3},
                          {700.0, 3},
                          {1500.0, 3}},
                         {{0.0, 0.0}},
                         125.0,
                         points});
        cases.push_back(
            {"four layers" + soil,
             {{7000.0, 0.35, 100.0}, {23000.0, 0.25, 200.0}, {150.0, 0.35, 300.0}, {40.0, nu, 0.0, 1.0, a}},
             {{0.0, 1},
              {50.0, 1},
              {100.0, 1},
              {100.0, 2},
              {300.0, 2},
              {300.0, 3},
              {450.0, 3},
              {600.0, 3},
              {600.0, 4},
              {1000.0, 4}},
             kDualWheel,
             125.0,
             points});
    }
    return cases;
}

std::vector<TStructureCase> AllStructures()
{
    std::vector<TStructureCase> cases(std::begin(kUsualStructures), std::end(kUsualStructures));
    for (TStructureCase& c : SoilsByModulus())
        cases.push_back(std::move(c));
    return cases;
}

const std::vector<TStructureCase> kStructures = AllStructures();

TSolverState MakeRun(const TStructureCase& c, const std::vector<TPoint>& points)
{
    TSolverState s;
    for (const TLayer& layer : c.layers)
    {
        const int i = ++s.g_intLayerCount;
        s.g_arrLayerModulus[i] = layer.modulus;
        s.g_arrLayerPoisson[i] = layer.poisson;
        s.g_arrLayerThickness[i] = layer.thickness;
        s.g_arrInterfaceAdherence[i] = layer.adherence;
        s.g_arrLayerAnisotropy[i] = layer.anisotropy;
    }
    for (const TPoint& load : c.loads)
    {
        const int j = ++s.g_intLoadCount;
        s.g_arrLoadPressure[j] = 0.662;
        s.g_arrLoadRadius[j] = c.radius;
        s.g_arrLoadX[j] = load.x;
        s.g_arrLoadY[j] = load.y;
    }
    for (const TPoint& point : points)
    {
        const int i = ++s.g_intPointCount;
        s.g_arrPointX[i] = point.x;
        s.g_arrPointY[i] = point.y;
    }
    for (const TDepth& depth : c.depths)
    {
        const int k = ++s.g_intDepthCount;
        s.g_arrDepth[k] = depth.z;
        s.g_arrDepthLayer[k] = depth.layer;
    }
    return s;
}

const char* const kNames[12] = {"sigma x", "sigma y", "sigma z", "tau xz", "tau yz", "tau xy",
                                "w",       "u x",     "u y",     "eps x",  "eps y",  "eps z"};

std::array<double, 12> Results(const TSolverState& s, int point, int depth)
{
    return {s.g_arrSigmaX[point][depth],        s.g_arrSigmaY[point][depth],
            s.g_arrSigmaZ[point][depth],        s.g_arrTauXZ[point][depth],
            s.g_arrTauYZ[point][depth],         s.g_arrTauXY[point][depth],
            s.g_arrDisplacementZ[point][depth], s.g_arrDisplacementX[point][depth],
            s.g_arrDisplacementY[point][depth], s.g_arrStrainX[point][depth],
            s.g_arrStrainY[point][depth],       s.g_arrStrainZ[point][depth]};
}

// The largest magnitude of each response at depth k over the points of a grid.
std::array<double, 12> Peaks(const converged::TGrid& grid, int k)
{
    std::array<double, 12> peak{};
    for (const auto& point : grid)
        for (std::size_t c = 0; c < 12; ++c)
            peak[c] = std::max(peak[c], std::abs(point[static_cast<std::size_t>(k - 1)].v[c]));
    return peak;
}

} // namespace

// Four digits of every response, or a ten-thousandth of a tenth of its largest value at the same depth
// where it crosses zero. The reference first shows that halving its panels moves nothing beyond 1e-9 of
// that. The depths include both sides of the first interface, where an integration stopped by how fast
// deeper responses die out once left strains at the bottom of the asphalt wrong by parts in 10^3.
TEST(SolverAccuracy, EveryResponseAgreesWithTheConvergedIntegrationToFourDigits)
{
    for (const TStructureCase& c : kStructures)
    {
        TSolverState s = MakeRun(c, c.points);
        const converged::TReference reference = converged::TConvergedIntegration(s).Integrate();
        TCalculCls solver;
        solver.Compute(s);
        for (int k = 1; k <= s.g_intDepthCount; ++k)
        {
            const std::array<double, 12> peak = Peaks(reference.fine, k);
            for (int i = 1; i <= s.g_intPointCount; ++i)
            {
                const std::array<double, 12> got = Results(s, i, k);
                const std::array<double, 12>& expected =
                    reference.fine[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k - 1)].v;
                const std::array<double, 12>& coarse =
                    reference.coarse[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k - 1)].v;
                for (std::size_t q = 0; q < 12; ++q)
                {
                    SCOPED_TRACE(c.name + ", point " + std::to_string(i) + ", depth " +
                                 std::to_string(s.g_arrDepth[k]) + " mm in layer " +
                                 std::to_string(s.g_arrDepthLayer[k]) + ", " + kNames[q]);
                    const double scale = std::max(std::abs(expected[q]), peak[q] / 10.0);
                    ASSERT_NEAR(coarse[q], expected[q], 1e-9 * scale);
                    EXPECT_NEAR(got[q], expected[q], 1e-4 * scale);
                }
            }
        }
    }
}

// Equilibrium across a bonded interface: the vertical normal and shear stresses computed with the
// layer above and with the layer below are one and the same traction. At the first interface they come
// from different integrands (the first layer's with its half-space response in closed form), which must
// both have converged.
TEST(SolverAccuracy, BondedInterfacesCarryTheSameTractionFromBothSides)
{
    for (const TStructureCase& c : kStructures)
    {
        TSolverState s = MakeRun(c, c.points);
        TCalculCls solver;
        solver.Compute(s);
        for (int k = 1; k < s.g_intDepthCount; ++k)
        {
            const int upper = s.g_arrDepthLayer[k];
            const bool interfacePair =
                s.g_arrDepth[k + 1] == s.g_arrDepth[k] && s.g_arrDepthLayer[k + 1] == upper + 1;
            if (!interfacePair || c.layers[static_cast<std::size_t>(upper - 1)].adherence != 1.0)
                continue;
            for (int i = 1; i <= s.g_intPointCount; ++i)
            {
                SCOPED_TRACE(c.name + ", interface at " + std::to_string(s.g_arrDepth[k]) + " mm, point " +
                             std::to_string(i));
                EXPECT_NEAR(s.g_arrSigmaZ[i][k + 1], s.g_arrSigmaZ[i][k], 1e-6);
                EXPECT_NEAR(s.g_arrTauXZ[i][k + 1], s.g_arrTauXZ[i][k], 1e-6);
                EXPECT_NEAR(s.g_arrTauYZ[i][k + 1], s.g_arrTauYZ[i][k], 1e-6);
            }
        }
    }
}

// A point's responses do not depend on the other points of the run: alone, or among points up to 3 m
// away (which make the integration follow much faster oscillations), they agree to 1e-5 of the response
// or of a tenth of the largest of its kind at that depth.
TEST(SolverAccuracy, APointsResultsDoNotDependOnTheOtherPointsAsked)
{
    const std::vector<TPoint> crowd = {{60.0, 40.0},   {0.0, 0.0},    {187.5, 25.0},  {300.0, -80.0},
                                       {900.0, 0.0},   {1500.0, 0.0}, {2100.0, 10.0}, {3000.0, 0.0},
                                       {-1200.0, 0.0}, {520.0, 150.0}};
    for (const TStructureCase& c : kStructures)
    {
        TSolverState together = MakeRun(c, crowd);
        TCalculCls().Compute(together);
        for (int i = 1; i <= 4; ++i)
        {
            TSolverState alone = MakeRun(c, {crowd[static_cast<std::size_t>(i - 1)]});
            TCalculCls().Compute(alone);
            for (int k = 1; k <= alone.g_intDepthCount; ++k)
            {
                std::array<double, 12> peak{};
                for (int n = 1; n <= 4; ++n)
                {
                    const std::array<double, 12> r = Results(together, n, k);
                    for (std::size_t q = 0; q < 12; ++q)
                        peak[q] = std::max(peak[q], std::abs(r[q]));
                }
                const std::array<double, 12> expected = Results(together, i, k);
                const std::array<double, 12> got = Results(alone, 1, k);
                for (std::size_t q = 0; q < 12; ++q)
                {
                    SCOPED_TRACE(c.name + ", point " + std::to_string(i) + ", depth " +
                                 std::to_string(alone.g_arrDepth[k]) + " mm, " + kNames[q]);
                    EXPECT_NEAR(got[q], expected[q], 1e-5 * std::max(std::abs(expected[q]), peak[q] / 10.0));
                }
            }
        }
    }
}
