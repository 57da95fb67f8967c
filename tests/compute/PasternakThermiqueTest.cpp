// Thermal curling of the bound layers of a slab on a two-parameter foundation.
#include "compute/PasternakThermique.h"

#include "compute/NumericError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace
{

// Gradients in degrees C per mm, larger in summer; dilatation coefficients of concrete, asphalt and lean
// concrete; a road 7 m wide with the wheel 1.5 m from its axis.
TCurlingGradientModel Model()
{
    TCurlingGradientModel m;
    m.gradients = {{{-0.02, -0.01, -0.015}, {0.03, 0.02, 0.025}, {0.06, 0.05, 0.055}}};
    m.dilatations = {1.0e-5, 2.0e-5, 1.2e-5};
    m.roadWidth = 7000;
    m.wheelPosition = 1500;
    return m;
}

constexpr TCurlingLayer kSlab{.thickness = 220, .poisson = 0.25, .modulus = 35000};
constexpr TCurlingLayer kAsphalt{.thickness = 50, .poisson = 0.35, .modulus = 5400};
constexpr TCurlingLayer kLeanConcrete{.thickness = 150, .poisson = 0.25, .modulus = 20000};

double BendingStiffness(const TCurlingLayer& l)
{
    return l.modulus * std::pow(l.thickness, 3) / 12 / (1 - l.poisson * l.poisson);
}

} // namespace

// The moment vanishes at the free edges of the road in every regime of g, and the three closed forms
// join at g = 1. Expected values at the middle: the same formulas evaluated with mpmath at 30 digits.
// Next to g = 1 the two rates of either form come within 1e-3 of each other and their difference cancels
// about six digits in double arithmetic, hence the wider tolerance there.
TEST(PasternakCurling, MomentFactorIsZeroAtTheFreeEdgesAndContinuousAcrossRegimes)
{
    struct Case
    {
        double g;
        double atMiddle; // w = 3, y = 0
        double tolerance;
    };
    const Case cases[] = {
        {0.0, 0.914139142477285137553147730281, 1e-12},     {0.5, 0.731683497114468173982528277018, 1e-12},
        {0.999999, 0.612727080412511339474434425309, 1e-9}, {1.0, 0.612726883323586439287645753234, 1e-12},
        {1.000001, 0.612726686234795947126518879406, 1e-9}, {2.0, 0.465408662526268580427870404483, 1e-12},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("g = " + std::to_string(c.g));
        EXPECT_NEAR(TPasternakThermiqueCls::MomentFactor(c.g, 3, 0), c.atMiddle, c.tolerance);
        EXPECT_NEAR(TPasternakThermiqueCls::MomentFactor(c.g, 3, 3), 0, c.tolerance);
        EXPECT_NEAR(TPasternakThermiqueCls::MomentFactor(c.g, 3, -3), 0, c.tolerance);
    }
}

// Without foundation shear the factor in the middle of the road is Bradbury's curling coefficient
// C = 1 - 2 cos L cosh L (tan L + tanh L) / (sin 2L + sinh 2L) of a slab of the road's width, with
// L = width / (l sqrt 8) = w / sqrt 2; the layer stress is C times the stress of a slab held flat.
TEST(PasternakCurling, FactorWithoutShearIsBradburysCoefficient)
{
    auto bradbury = [](double halfWidth)
    {
        const double x = halfWidth / std::sqrt(2.0);
        return 1 - 2 * std::cos(x) * std::cosh(x) * (std::tan(x) + std::tanh(x)) /
                       (std::sin(2 * x) + std::sinh(2 * x));
    };
    for (const double w : {0.5, 1.0, 2.0, 3.0, 4.0, 5.0, 8.0, 12.0})
        EXPECT_NEAR(TPasternakThermiqueCls::MomentFactor(0, w, 0), bradbury(w), 1e-12) << "w = " << w;

    TCurlingGradientModel model = Model();
    model.roadWidth = 3500;
    model.wheelPosition = 0;
    const TCurlingLayer slab[] = {kSlab};
    const double k = 0.05;
    const TCurlingStresses s =
        TPasternakThermiqueCls(model, false, 1).ComputeLayerStresses({.k = k, .G = 0}, 3, slab);
    const double l = std::pow(BendingStiffness(kSlab) / k, 0.25);
    const double flat = kSlab.modulus * model.dilatations[0] * model.gradients[2][0] * kSlab.thickness /
                        (2 * (1 - kSlab.poisson * kSlab.poisson));
    EXPECT_NEAR(s.LayerStress(1), bradbury(model.roadWidth / 2 / l) * flat, 1e-12 * std::abs(flat));
}

// Far from the edges of a wide road the plate is fully restrained: the face stress is the closed form
// E alpha (gradient x h) / (2 (1 - nu^2)) of a plate held flat.
TEST(PasternakCurling, WideRoadRestrainsTheSlabFully)
{
    TCurlingGradientModel model = Model();
    model.roadWidth = 200000;
    model.wheelPosition = 0;
    const TPasternakThermiqueCls curling(model, false, 1);
    const TCurlingLayer slab[] = {kSlab};
    for (int season = 1; season <= 3; ++season)
    {
        SCOPED_TRACE("season " + std::to_string(season));
        const TCurlingStresses s = curling.ComputeLayerStresses({.k = 0.05, .G = 0}, season, slab);
        const double restrained = kSlab.modulus * model.dilatations[0] * model.gradients[season - 1][0] *
                                  kSlab.thickness / (2 * (1 - kSlab.poisson * kSlab.poisson));
        EXPECT_NEAR(s.Value(2), restrained, 1e-9 * std::abs(restrained));
        EXPECT_EQ(s.Value(1), -s.Value(2));
        for (int i = 3; i <= 6; ++i)
        {
            EXPECT_EQ(s.Value(i), 0);
        }
    }
}

// Each layer carries the moment in proportion to its bending stiffness, under a thermal load summed over
// the layers with the gradient and dilatation of each layer's kind.
TEST(PasternakCurling, LayersShareTheMomentByBendingStiffness)
{
    struct Case
    {
        std::vector<TCurlingLayer> layers;
        bool leanConcreteBase;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {{kSlab}, false, {1}},
        {{kSlab, kAsphalt}, false, {1, 2}},
        {{kSlab, kLeanConcrete}, true, {1, 3}},
        {{kSlab, kAsphalt, kLeanConcrete}, true, {1, 2, 3}}, // the flag counts for two layers only
    };
    const TCurlingGradientModel model = Model();
    const TFoundationPair foundation{.k = 0.08, .G = 300};
    for (const Case& c : cases)
    {
        const int n = static_cast<int>(c.layers.size());
        SCOPED_TRACE(std::to_string(n) + " layers");
        const TPasternakThermiqueCls curling(model, c.leanConcreteBase, n);
        double total = 0;
        double load = 0;
        for (int i = 0; i < n; ++i)
        {
            total += BendingStiffness(c.layers[i]);
            load +=
                BendingStiffness(c.layers[i]) * model.Gradient(3, c.kinds[i]) * model.Dilatation(c.kinds[i]);
        }
        const double l = std::pow(total / foundation.k, 0.25);
        const double factor = TPasternakThermiqueCls::MomentFactor(foundation.G / (2 * foundation.k * l * l),
                                                                   3500 / l, 1500 / l);
        const TCurlingStresses s = curling.ComputeLayerStresses(foundation, 3, c.layers);
        for (int i = 1; i <= 3; ++i)
        {
            SCOPED_TRACE("layer " + std::to_string(i));
            double expected = 0;
            if (i <= n)
            {
                const TCurlingLayer& layer = c.layers[i - 1];
                const double moment = factor * load * BendingStiffness(layer) / total;
                expected = moment * (layer.thickness / 2) / (std::pow(layer.thickness, 3) / 12);
            }
            EXPECT_NEAR(s.LayerStress(i), expected, 1e-12 * std::abs(expected) + 1e-15);
            EXPECT_EQ(s.Value(2 * i - 1), -s.Value(2 * i));
        }
    }
}

TEST(PasternakCurling, EquivalentFoundationOfALayerUsesTheReferenceLength)
{
    const TPasternakThermiqueCls curling(Model(), false, 1);
    const double l = 7000 / (2 * std::numbers::pi * std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(curling.ReferenceLength(), l);
    EXPECT_NEAR(curling.EquivalentFoundationStiffness(0.35, 400, 150),
                150 * std::pow(400.0, 3) / (12 * (1 - 0.35 * 0.35) * std::pow(l, 4)), 1e-15);
}

TEST(PasternakCurling, RefusesWhatHasNoCurling)
{
    const TCurlingGradientModel model = Model();
    EXPECT_THROW(TPasternakThermiqueCls(model, false, 0), NumericError);
    EXPECT_THROW(TPasternakThermiqueCls(model, false, 4), NumericError);

    const TPasternakThermiqueCls curling(model, false, 1);
    const TCurlingLayer slab[] = {kSlab};
    EXPECT_THROW(curling.ComputeLayerStresses({.k = 0, .G = 0}, 1, slab), NumericError);
    EXPECT_THROW(curling.ComputeLayerStresses({.k = 0.05, .G = -1}, 1, slab), NumericError);
    const TCurlingLayer limp[] = {{.thickness = 220, .poisson = 0.25, .modulus = 0}};
    EXPECT_THROW(curling.ComputeLayerStresses({.k = 0.05, .G = 0}, 1, limp), NumericError);
    EXPECT_THROW(curling.ComputeLayerStresses({.k = 0.05, .G = 0}, 4, slab), NumericError);
    TCurlingGradientModel noRoad = model;
    noRoad.roadWidth = 0;
    EXPECT_THROW(TPasternakThermiqueCls(noRoad, false, 1).ComputeLayerStresses({.k = 0.05, .G = 0}, 1, slab),
                 NumericError);
    const TPasternakThermiqueCls twoLayers(model, false, 2);
    EXPECT_THROW(twoLayers.ComputeLayerStresses({.k = 0.05, .G = 0}, 1, slab), NumericError);
}
