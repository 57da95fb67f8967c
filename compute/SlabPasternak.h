#pragma once
// The tensile stresses that one wheel causes at the bottom of a concrete slab, and of a bound base under
// it, when the wheel stands next to a transverse joint. The slab is a semi-infinite Kirchhoff plate on a
// two-parameter (Pasternak) foundation, springs k and shear G, bounded by the joint line across which a
// share lambda of the shear force passes (0 free edge, 1 full transfer). Up to three bound layers (slab,
// asphalt interlayer, bound base) act as one equivalent plate whose stiffness lies between the unbonded
// and the fully bonded section in proportion to the adherence of their interfaces.
//
// The wheel is a uniform pressure on a square; the deflection is a Fourier integral along the joint of a
// closed-form solution across it, integrated with Weddle weights until the kernel falls below 1e-9. The
// stresses are those at the joint line in the plane through the centre of the wheel.
//
// Units: lengths in mm, moduli and stresses in MPa, k in MPa/mm, G in N/mm, loads in kN.
#include <array>
#include <memory>

struct TSlabGridCache;

// One bound layer of the plate, the slab first.
struct TSlabLayer
{
    double modulus = 0.0;
    double poisson = 0.0;
    double thickness = 0.0;
};

// Everything the solution needs for one wheel. The loaded rectangle lies wholly on the slab's side of the
// joint line: its near edge is LoadOffset (>= 0) from the line.
struct TSlabProblem
{
    int LayerCount = 1; // 1 to 3
    std::array<TSlabLayer, 3> Layers{};
    double A12 = 0.0; // adherence between layers 1 and 2 (0 unbonded, 1 bonded)
    double A23 = 0.0; // adherence between layers 2 and 3
    double JointTransfer = 0.0;
    double ReactionModulus = 0.0; // k
    double ShearModulus = 0.0;    // G
    double LoadWidth = 0.0;       // across the joint
    double LoadLength = 0.0;      // along the joint
    double Pressure = 0.0;
    double LoadOffset = 0.0; // gap between the joint line and the near edge of the load
};

// Stresses at the bottom of a layer: across the joint (x) and along it (y); positive in tension.
struct TLayerStress
{
    double across = 0.0;
    double along = 0.0;
};

struct TSlabSolution
{
    TLayerStress slab;   // bottom of layer 1
    TLayerStress lowest; // bottom of layer 2 (two layers) or 3 (three layers); 0 for one layer
    double relativeStiffnessRadius = 0.0;
    double shearRatio = 0.0;
    // Below two shear ratios the integrals are taken in complex arithmetic, where they must come out real:
    // the largest imaginary part left, relative to the real part it goes with.
    double imaginaryResidue = 0.0;
};

// What the design computation asks of one wheel position.
struct TSlabStresses
{
    double slab = 0.0;
    double base = 0.0; // 0 when the structure has no bound base
};

// The adherences of the current period by interface.
struct TSlabAdherences
{
    double slabInterlayer = 0.0;
    double interlayerBase = 0.0;
    double slabBase = 0.0;
};

class TSlabPasternakCls
{
public:
    double ContactPressure = 0.0;     // p, MPa
    double InterlayerThickness = 0.0; // 0 when the structure has no asphalt interlayer
    double BaseThickness = 0.0;       // 0 when the structure has no bound base

    // The stress along the joint at the bottom of the slab and of the bound base for the axle load (kN) at
    // offset (mm) from the joint line; the wheel is half the axle on a square of side sqrt(P/2 / p).
    // Throws NumericError when the arithmetic fails (a zero stiffness, k, pressure or thickness) and for a
    // layer count outside 1..3 or a negative offset.
    TSlabStresses ComputeStresses(int layerCount, const std::array<TSlabLayer, 3>& layers, double k, double G,
                                  const TSlabAdherences& adherences, double jointTransfer, double axleLoad,
                                  double offset) const;

    // The solution proper; same failures as ComputeStresses.
    static TSlabSolution Solve(const TSlabProblem& problem);
    // The same, taking the terms of the integration that depend on the foundation and the slab's Poisson
    // ratio alone from `cache` when it holds them (it keeps those of the last few), which gives the same
    // numbers for a fraction of the time when many wheels are solved on the same layers.
    static TSlabSolution Solve(const TSlabProblem& problem, TSlabGridCache& cache);

    // The equivalent bending stiffness of the layers (N mm).
    static double EquivalentStiffness(const TSlabProblem& problem);
    // l = (D / k)^(1/4).
    static double RelativeStiffnessRadius(const TSlabProblem& problem);
    // a = G / (2 k l^2).
    static double ShearRatio(const TSlabProblem& problem);

private:
    // The integration's terms of the layers met last, kept between wheels; an object serves one thread at a
    // time (copies share them).
    mutable std::shared_ptr<TSlabGridCache> m_grids;
};
