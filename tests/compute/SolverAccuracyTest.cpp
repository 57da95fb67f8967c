// The multilayer solver on usual pavements against its own converged integration: the responses a design
// reads must be right to four significant digits, which the integration over the wave number has to
// deliver near m = 0 as well as in the tail.
#include "compute/Calcul.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

struct TLayer
{
    double modulus; // MPa
    double poisson;
    double thickness;       // mm; the last layer's is not used
    double adherence = 1.0; // of the interface under the layer
};

enum class EQuantity
{
    Deflection,
    StrainX,
    StrainY,
    StrainZ,
    SigmaX,
};

struct TCase
{
    const char* structure;
    double x; // mm along the axle; the wheels stand at 0 and 375 mm
    double z; // mm below the surface
    int layer;
    EQuantity quantity;
    double reference;
};

// A thin wearing course on two bituminous bases, a granular sub-base, a capping layer and the soil.
const std::vector<TLayer> kSixLayers = {{5400.0, 0.35, 60.0}, {9300.0, 0.35, 100.0}, {9300.0, 0.35, 100.0},
                                        {400.0, 0.35, 200.0}, {120.0, 0.35, 300.0},  {50.0, 0.35, 0.0}};
// A hot, soft 40 mm surface course on a stiff bituminous base.
const std::vector<TLayer> kSoftTop = {
    {1000.0, 0.45, 40.0}, {9300.0, 0.35, 120.0}, {400.0, 0.35, 300.0}, {50.0, 0.35, 0.0}};
// Asphalt on two cement-bound layers, bonded or sliding on each other.
const std::vector<TLayer> kSemiRigid = {
    {5400.0, 0.35, 80.0}, {23000.0, 0.25, 200.0}, {23000.0, 0.25, 200.0}, {120.0, 0.35, 0.0}};
const std::vector<TLayer> kSemiRigidSliding = {
    {5400.0, 0.35, 80.0}, {23000.0, 0.25, 200.0, 0.001}, {23000.0, 0.25, 200.0}, {120.0, 0.35, 0.0}};

const std::vector<TLayer>& Layers(const std::string& structure)
{
    if (structure == "six layers")
        return kSixLayers;
    if (structure == "soft top")
        return kSoftTop;
    if (structure == "semi-rigid")
        return kSemiRigid;
    return kSemiRigidSliding;
}

// Deflections in mm, strains without unit, stresses in MPa (tension positive). The references were
// computed once with this solver, its first step 512 times finer and its stopping tolerance 1000 times
// finer; halving the step and dividing the tolerance by ten again moved none of them by more than 1e-8
// relative. The first step as it was before the start of the integration was refined left them wrong by
// 6e-5 (strains at the top of the soil) to 9e-3 (vertical strain inside the soft top).
const TCase kCases[] = {
    {"six layers", 0.0, 0.0, 1, EQuantity::Deflection, 4.4021078e-01},
    {"six layers", 187.5, 0.0, 1, EQuantity::Deflection, 4.3777219e-01},
    {"six layers", 0.0, 260.0, 3, EQuantity::StrainX, 4.8788873e-05},
    {"six layers", 0.0, 260.0, 3, EQuantity::StrainY, 6.7254478e-05},
    {"six layers", 187.5, 260.0, 3, EQuantity::StrainX, 4.1235050e-05},
    {"six layers", 0.0, 760.0, 6, EQuantity::StrainZ, -2.0734956e-04},
    {"six layers", 187.5, 760.0, 6, EQuantity::StrainZ, -2.1552947e-04},
    {"soft top", 0.0, 0.0, 1, EQuantity::Deflection, 6.3712785e-01},
    {"soft top", 0.0, 0.0, 1, EQuantity::StrainX, -7.8013376e-05},
    {"soft top", 0.0, 0.0, 1, EQuantity::StrainY, -1.3309909e-04},
    {"soft top", 0.0, 10.0, 1, EQuantity::StrainX, -6.8333134e-05},
    {"soft top", 0.0, 10.0, 1, EQuantity::StrainZ, -2.1911764e-05},
    {"soft top", 0.0, 20.0, 1, EQuantity::StrainX, -6.4346846e-05},
    {"soft top", 0.0, 20.0, 1, EQuantity::StrainY, -1.0768903e-04},
    {"soft top", 187.5, 20.0, 1, EQuantity::StrainX, -1.6821573e-04},
    {"soft top", 0.0, 160.0, 2, EQuantity::StrainX, 8.2229784e-05},
    {"soft top", 0.0, 460.0, 4, EQuantity::StrainZ, -4.9662981e-04},
    {"semi-rigid", 0.0, 0.0, 1, EQuantity::Deflection, 1.3786470e-01},
    {"semi-rigid", 0.0, 480.0, 3, EQuantity::SigmaX, 3.6737630e-01},
    {"semi-rigid", 0.0, 480.0, 3, EQuantity::StrainX, 1.1505587e-05},
    {"semi-rigid", 0.0, 480.0, 4, EQuantity::StrainZ, -5.0547688e-05},
    {"semi-rigid", 187.5, 480.0, 4, EQuantity::StrainZ, -5.2598834e-05},
    {"semi-rigid sliding", 0.0, 0.0, 1, EQuantity::Deflection, 1.9433250e-01},
    {"semi-rigid sliding", 0.0, 280.0, 2, EQuantity::StrainX, 1.9214003e-05},
    {"semi-rigid sliding", 0.0, 480.0, 3, EQuantity::StrainX, 1.5580756e-05},
};

// The dual wheel of the standard axle: 125 mm circles under 0.662 MPa, 375 mm apart; one point, one depth.
TSolverState MakeRun(const TCase& c)
{
    TSolverState s;
    for (const TLayer& layer : Layers(c.structure))
    {
        const int i = ++s.g_intLayerCount;
        s.g_arrLayerModulus[i] = layer.modulus;
        s.g_arrLayerPoisson[i] = layer.poisson;
        s.g_arrLayerThickness[i] = layer.thickness;
        s.g_arrInterfaceAdherence[i] = layer.adherence;
        s.g_arrLayerAnisotropy[i] = 1.0;
    }
    s.g_intLoadCount = 2;
    for (int j = 1; j <= 2; ++j)
    {
        s.g_arrLoadPressure[j] = 0.662;
        s.g_arrLoadRadius[j] = 125.0;
        s.g_arrLoadX[j] = (j - 1) * 375.0;
    }
    s.g_intPointCount = 1;
    s.g_arrPointX[1] = c.x;
    s.g_intDepthCount = 1;
    s.g_arrDepth[1] = c.z;
    s.g_arrDepthLayer[1] = c.layer;
    return s;
}

double Read(const TSolverState& s, EQuantity quantity)
{
    switch (quantity)
    {
        case EQuantity::Deflection:
            return s.g_arrDisplacementZ[1][1];
        case EQuantity::StrainX:
            return s.g_arrStrainX[1][1];
        case EQuantity::StrainY:
            return s.g_arrStrainY[1][1];
        case EQuantity::StrainZ:
            return s.g_arrStrainZ[1][1];
        case EQuantity::SigmaX:
            return s.g_arrSigmaX[1][1];
    }
    return 0.0;
}

} // namespace

TEST(SolverAccuracy, UsualPavementsAgreeWithTheConvergedIntegrationToFourDigits)
{
    for (const TCase& c : kCases)
    {
        SCOPED_TRACE(std::string(c.structure) + ", x = " + std::to_string(c.x) +
                     ", z = " + std::to_string(c.z) + " in layer " + std::to_string(c.layer) + ", quantity " +
                     std::to_string(static_cast<int>(c.quantity)));
        TSolverState s = MakeRun(c);
        TCalculCls solver;
        solver.Compute(s);
        EXPECT_NEAR(Read(s, c.quantity), c.reference, 1e-4 * std::abs(c.reference));
    }
}
