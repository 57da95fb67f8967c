// The stresses of a wheel beside a transverse joint of a slab on a two-parameter foundation.
#include "compute/SlabPasternak.h"

#include "compute/NumericError.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace
{

constexpr TSlabLayer kConcrete{.modulus = 30000, .poisson = 0.15, .thickness = 250};

// One slab of 250 mm on k = 0.05 N/mm3, a 130 kN axle at 0.7 MPa (a square of 304.7 mm), free edge.
TSlabProblem OneSlab(double offset = 0)
{
    TSlabProblem p;
    p.LayerCount = 1;
    p.Layers[0] = kConcrete;
    p.ReactionModulus = 0.05;
    p.Pressure = 0.7;
    p.LoadWidth = std::sqrt(130.0 * 1000 / 0.7 / 2);
    p.LoadLength = p.LoadWidth;
    p.LoadOffset = offset;
    return p;
}

// G for a wanted shear ratio a = G / (2 k l^2).
double ShearModulusFor(const TSlabProblem& p, double ratio)
{
    const double l = TSlabPasternakCls::RelativeStiffnessRadius(p);
    return 2 * ratio * p.ReactionModulus * l * l;
}

// The published closed form of the Westergaard edge stress (Ioannides, Thompson and Barenberg 1985) for a
// circular load of radius r tangent to the free edge of a slab on a Winkler foundation.
double WestergaardEdgeStress(const TSlabLayer& slab, double k, double wheelNewton, double r)
{
    const double nu = slab.poisson;
    const double h = slab.thickness;
    const double l = std::pow(slab.modulus * h * h * h / (12 * (1 - nu * nu) * k), 0.25);
    return 3 * (1 + nu) * wheelNewton / (std::numbers::pi * (3 + nu) * h * h) *
           (std::log(slab.modulus * h * h * h / (100 * k * std::pow(r, 4))) + 1.84 - 4 * nu / 3 +
            (1 - nu) / 2 + 1.18 * (1 + 2 * nu) * r / l);
}

double Along(const TSlabProblem& p)
{
    return TSlabPasternakCls::Solve(p).slab.along;
}

} // namespace

// Without foundation shear and without load transfer the joint is a free edge: the stress along it under
// a wheel touching it agrees with the Westergaard edge formula for a circle of the same area.
TEST(SlabPasternak, FreeEdgeStressAgreesWithTheWestergaardEdgeFormula)
{
    struct Case
    {
        TSlabLayer slab;
        double k;
        double axle; // kN
        double pressure;
    };
    const Case cases[] = {
        {kConcrete, 0.05, 130, 0.7},
        {{.modulus = 35000, .poisson = 0.2, .thickness = 200}, 0.08, 100, 0.8},
        {{.modulus = 40000, .poisson = 0.25, .thickness = 300}, 0.03, 130, 0.6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("h = " + std::to_string(c.slab.thickness));
        TSlabPasternakCls slab;
        slab.ContactPressure = c.pressure;
        const std::array<TSlabLayer, 3> layers{c.slab, {}, {}};
        const double computed = slab.ComputeStresses(1, layers, c.k, 0, {}, 0, c.axle, 0).slab;
        const double wheel = c.axle * 1000 / 2;
        const double radius = std::sqrt(wheel / c.pressure / std::numbers::pi);
        const double expected = WestergaardEdgeStress(c.slab, c.k, wheel, radius);
        EXPECT_NEAR(computed, expected, 0.05 * expected);
    }
}

// A wheel whose edge touches the joint line is the limit of a wheel just beside it: the stress has no jump
// at offset 0 and falls off smoothly as the wheel moves away.
TEST(SlabPasternak, StressIsContinuousInTheOffsetAndFallsAwayFromTheJoint)
{
    const double at0 = Along(OneSlab(0));
    const double at1 = Along(OneSlab(1));
    const double at20 = Along(OneSlab(20));
    const double at500 = Along(OneSlab(500));
    EXPECT_NEAR(at0, at1, 0.005 * at0);
    EXPECT_GT(at1, at20);
    EXPECT_GT(at20, at500);
    EXPECT_GT(at0, 2.5);
    EXPECT_LT(at0, 2.7);
}

// The joint carries no moment, so the stress across it vanishes on the joint line whatever the transfer
// and the foundation; with full transfer the joint behaves as a hinge and the stress along it is half the
// free-edge stress (the load splits into a half on a free edge and an antisymmetric half that leaves the
// hinge line unstrained).
TEST(SlabPasternak, JointCarriesNoMomentAndFullTransferHalvesTheFreeEdgeStress)
{
    for (const double ratio : {0.0, 0.4, 1.0, 2.5})
    {
        for (const double offset : {0.0, 100.0})
        {
            SCOPED_TRACE("a = " + std::to_string(ratio) + ", offset " + std::to_string(offset));
            TSlabProblem p = OneSlab(offset);
            p.ShearModulus = ShearModulusFor(p, ratio);
            const TSlabSolution free = TSlabPasternakCls::Solve(p);
            p.JointTransfer = 1;
            const TSlabSolution hinged = TSlabPasternakCls::Solve(p);
            p.JointTransfer = 0.6;
            const TSlabSolution partial = TSlabPasternakCls::Solve(p);
            EXPECT_NEAR(hinged.slab.along, free.slab.along / 2, 1e-9 * free.slab.along);
            EXPECT_NEAR(partial.slab.along, free.slab.along * (1 - 0.6 / 2), 1e-9 * free.slab.along);
            EXPECT_GT(free.slab.along, 0);
            for (const TSlabSolution& s : {free, hinged, partial})
                EXPECT_LT(std::abs(s.slab.across), 1e-9 * free.slab.along);
        }
    }
}

// The three regimes of the foundation shear (oscillating below a = 1, the double root at 1, two decaying
// rates above) join continuously, the complex arithmetic below 1 leaves no imaginary part, and more
// foundation shear spreads the load and lowers the stress.
TEST(SlabPasternak, ShearRegimesJoinAtTheCriticalRatio)
{
    TSlabProblem p = OneSlab();
    p.JointTransfer = 0.3;
    auto at = [&](double ratio)
    {
        TSlabProblem q = p;
        q.ShearModulus = ShearModulusFor(p, ratio);
        return TSlabPasternakCls::Solve(q);
    };
    const TSlabSolution below = at(0.999);
    const TSlabSolution critical = at(1.0);
    const TSlabSolution above = at(1.001);
    EXPECT_NEAR(below.slab.along, critical.slab.along, 1e-3 * critical.slab.along);
    EXPECT_NEAR(above.slab.along, critical.slab.along, 1e-3 * critical.slab.along);
    EXPECT_GT(below.slab.along, critical.slab.along);
    EXPECT_GT(critical.slab.along, above.slab.along);
    EXPECT_NEAR(critical.shearRatio, 1.0, 1e-12);
    for (const double ratio : {0.0, 0.3, 0.999})
        EXPECT_LT(at(ratio).imaginaryResidue, 1e-12) << "a = " << ratio;
    // A vanishing shear is the Winkler foundation.
    EXPECT_NEAR(at(1e-9).slab.along, at(0).slab.along, 1e-6 * at(0).slab.along);
    EXPECT_GT(at(0).slab.along, at(0.5).slab.along);
    EXPECT_GT(at(1.5).slab.along, at(3).slab.along);
}

// Layered plates: the bonded section is the transformed section (second moments checked by the parallel
// axis rule), and layers of one material act as one plate of their total thickness when bonded and share
// the moment by stiffness when they slide.
TEST(SlabPasternak, LayeredPlatesFollowTheTransformedSection)
{
    const double nu = 0.2;
    const double factor = 1 / (1 - nu * nu);
    TSlabProblem p;
    p.LayerCount = 3;
    p.Layers = {{{.modulus = 30000, .poisson = nu, .thickness = 200},
                 {.modulus = 15000, .poisson = nu, .thickness = 100},
                 {.modulus = 6000, .poisson = nu, .thickness = 150}}};
    p.ReactionModulus = 0.05;
    p.A12 = 1;
    p.A23 = 1;
    // In units of the slab: widths 1, 0.5, 0.2; neutral axis at
    // (200 x 100 + 50 x 250 + 30 x 375) / (200 + 50 + 30) = 156.25 mm.
    const double z = (200 * 100 + 50 * 250 + 30 * 375) / 280.0;
    const double inertia = std::pow(200, 3) / 12 + 200 * std::pow(z - 100, 2) +
                           0.5 * (std::pow(100, 3) / 12 + 100 * std::pow(250 - z, 2)) +
                           0.2 * (std::pow(150, 3) / 12 + 150 * std::pow(375 - z, 2));
    EXPECT_NEAR(TSlabPasternakCls::EquivalentStiffness(p), 30000 * inertia * factor, 1e-6 * 30000 * inertia);
    // Two layers: z = (200 x 100 + 50 x 250) / 250 = 130 mm.
    p.LayerCount = 2;
    const double inertia12 =
        std::pow(200, 3) / 12 + 200 * 30.0 * 30 + 0.5 * (std::pow(100, 3) / 12 + 100 * 120.0 * 120);
    EXPECT_NEAR(TSlabPasternakCls::EquivalentStiffness(p), 30000 * inertia12 * factor,
                1e-6 * 30000 * inertia12);
    // Half bonded lies half way between the sliding and the bonded stiffness.
    p.A12 = 0.5;
    const double sliding = (30000 * std::pow(200, 3) + 15000 * std::pow(100, 3)) / 12 * factor;
    EXPECT_NEAR(TSlabPasternakCls::EquivalentStiffness(p), (sliding + 30000 * inertia12 * factor) / 2,
                1e-6 * sliding);

    // Three bonded layers of 100 mm of one concrete are one slab of 300 mm; bonded, the bottom of the top
    // layer lies a third of the half depth below the neutral axis.
    TSlabProblem thick = OneSlab(0);
    thick.Layers[0].thickness = 300;
    const double single = Along(thick);
    TSlabProblem layered = thick;
    layered.LayerCount = 3;
    layered.Layers.fill({.modulus = 30000, .poisson = 0.15, .thickness = 100});
    layered.A12 = 1;
    layered.A23 = 1;
    const TSlabSolution bonded = TSlabPasternakCls::Solve(layered);
    EXPECT_NEAR(bonded.lowest.along, single, 1e-9 * single);
    EXPECT_NEAR(bonded.slab.along, -single / 3, 1e-9 * single);

    // Two sliding layers of 100 mm have the stiffness of one of 100 x 2^(1/3) mm; each carries half its
    // moment on its own depth.
    TSlabProblem sliding2 = thick;
    sliding2.LayerCount = 2;
    sliding2.Layers.fill({.modulus = 30000, .poisson = 0.15, .thickness = 100});
    TSlabProblem equivalent = thick;
    equivalent.Layers[0].thickness = 100 * std::cbrt(2.0);
    const TSlabSolution apart = TSlabPasternakCls::Solve(sliding2);
    const double expected = Along(equivalent) * std::pow(2.0, -1.0 / 3);
    EXPECT_NEAR(apart.slab.along, expected, 1e-9 * expected);
    EXPECT_NEAR(apart.lowest.along, expected, 1e-9 * expected);
}

// What the design computation asks: the wheel is half the axle on a square at the contact pressure; the
// interface adherences by which layers exist; the base stress only when there is a bound base.
TEST(SlabPasternak, DriverPicksAdherencesAndReportsTheBaseOnlyWhenThereIsOne)
{
    const TSlabLayer asphalt{.modulus = 5000, .poisson = 0.35, .thickness = 60};
    const TSlabLayer base{.modulus = 20000, .poisson = 0.25, .thickness = 150};
    const TSlabAdherences adherences{.slabInterlayer = 0.2, .interlayerBase = 0.7, .slabBase = 0.9};
    auto solve = [&](int n, const std::array<TSlabLayer, 3>& layers, double a12, double a23)
    {
        TSlabProblem p = OneSlab(40);
        p.LayerCount = n;
        p.Layers = layers;
        p.A12 = a12;
        p.A23 = a23;
        p.JointTransfer = 0.5;
        p.ShearModulus = 30;
        return TSlabPasternakCls::Solve(p);
    };
    struct Case
    {
        const char* name;
        int n;
        std::array<TSlabLayer, 3> layers;
        double interlayer;
        double baseThickness;
        double a12;
        double a23;
        bool hasBase;
    };
    const Case cases[] = {
        {"slab alone", 1, {kConcrete, {}, {}}, 0, 0, 0, 0, false},
        {"slab on interlayer", 2, {kConcrete, asphalt, {}}, 60, 0, 0.2, 0, false},
        {"slab on base", 2, {kConcrete, base, {}}, 0, 150, 0.9, 0, true},
        {"slab, interlayer, base", 3, {kConcrete, asphalt, base}, 60, 150, 0.2, 0.7, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TSlabPasternakCls slab;
        slab.ContactPressure = 0.7;
        slab.InterlayerThickness = c.interlayer;
        slab.BaseThickness = c.baseThickness;
        const TSlabStresses s = slab.ComputeStresses(c.n, c.layers, 0.05, 30, adherences, 0.5, 130, 40);
        const TSlabSolution expected = solve(c.n, c.layers, c.a12, c.a23);
        EXPECT_DOUBLE_EQ(s.slab, expected.slab.along);
        EXPECT_DOUBLE_EQ(s.base, c.hasBase ? expected.lowest.along : 0.0);
        if (c.n == 1)
            EXPECT_EQ(expected.lowest.along, 0.0);
        else
            EXPECT_NE(expected.lowest.along, 0.0);
    }
}

// Inputs with no solution are refused with a text instead of giving a number.
TEST(SlabPasternak, RefusesInputsWithoutASolution)
{
    struct Case
    {
        const char* name;
        void (*spoil)(TSlabProblem&);
    };
    const Case cases[] = {
        {"no layer", [](TSlabProblem& p) { p.LayerCount = 0; }},
        {"four layers", [](TSlabProblem& p) { p.LayerCount = 4; }},
        {"k = 0", [](TSlabProblem& p) { p.ReactionModulus = 0; }},
        {"negative G", [](TSlabProblem& p) { p.ShearModulus = -1; }},
        {"no slab stiffness", [](TSlabProblem& p) { p.Layers[0].modulus = 0; }},
        {"no slab thickness", [](TSlabProblem& p) { p.Layers[0].thickness = 0; }},
        {"wheel across the joint", [](TSlabProblem& p) { p.LoadOffset = -10; }},
        {"offset not a number", [](TSlabProblem& p) { p.LoadOffset = std::nan(""); }},
        {"second layer without thickness",
         [](TSlabProblem& p)
         {
             p.LayerCount = 2;
             p.A12 = 1;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TSlabProblem p = OneSlab();
        c.spoil(p);
        try
        {
            TSlabPasternakCls::Solve(p);
            ADD_FAILURE() << "no refusal";
        }
        catch (const NumericError& e)
        {
            EXPECT_FALSE(std::string(e.what()).empty());
        }
    }
    TSlabPasternakCls slab; // contact pressure 0
    EXPECT_THROW(slab.ComputeStresses(1, {kConcrete, {}, {}}, 0.05, 0, {}, 0, 130, 0), NumericError);
}

// A slab model keeps the terms of its last few foundations and Poisson ratios between wheels, and the
// decays of the last near-edge distance; whatever ran before (more foundations than it keeps, shear ratios
// above, at and below 1, other wheels, offsets and transfers, two slabs of the same stiffness and shear
// ratio to the bit whose Poisson ratios differ: E (1 - nu^2) exact for nu 0 and 0.25), a wheel gets to the
// bit the stresses of a model that starts afresh.
TEST(SlabPasternak, AWheelGetsTheStressesOfAFreshModelWhateverRanBefore)
{
    struct Case
    {
        double ratio;
        double poisson;
        double axle;
        double offset;
        double transfer;
        double modulus = kConcrete.modulus;
    };
    const Case cases[] = {
        {0.5, 0.0, 130, 0, 0.7},  {0.5, 0.25, 130, 0, 0.7, 28125}, {0.0, 0.15, 130, 0, 0.0},
        {0.0, 0.15, 100, 0, 0.0}, {0.0, 0.15, 100, 40, 0.7},       {0.5, 0.15, 130, 0, 0.7},
        {1.0, 0.15, 130, 0, 0.7}, {2.5, 0.15, 130, 0, 0.7},        {2.5, 0.20, 130, 0, 0.7},
        {0.5, 0.15, 60, 0, 0.7},  {0.3, 0.25, 130, 20, 0.0},       {0.0, 0.15, 130, 0, 0.7},
        {2.5, 0.15, 90, 0, 0.7},  {0.5, 0.15, 130, 0, 0.0},
    };
    TSlabPasternakCls kept;
    kept.ContactPressure = 0.7;
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases)
        {
            SCOPED_TRACE("ratio " + std::to_string(c.ratio) + ", nu " + std::to_string(c.poisson) +
                         ", axle " + std::to_string(c.axle) + ", offset " + std::to_string(c.offset));
            TSlabLayer slab = kConcrete;
            slab.poisson = c.poisson;
            slab.modulus = c.modulus;
            const std::array<TSlabLayer, 3> layers{slab, {}, {}};
            TSlabProblem p = OneSlab();
            p.Layers[0] = slab;
            const double g = ShearModulusFor(p, c.ratio);
            TSlabPasternakCls fresh;
            fresh.ContactPressure = 0.7;
            const TSlabStresses mine =
                kept.ComputeStresses(1, layers, 0.05, g, {}, c.transfer, c.axle, c.offset);
            const TSlabStresses alone =
                fresh.ComputeStresses(1, layers, 0.05, g, {}, c.transfer, c.axle, c.offset);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(mine.slab), std::bit_cast<std::uint64_t>(alone.slab));
        }
}
