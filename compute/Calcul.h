#pragma once
// The multilayer linear-elastic solver: stresses, displacements and strains in a stack of horizontal
// elastic layers (the last one infinitely deep, partial bonding between them, a transversely isotropic
// last layer allowed) under uniformly loaded circles, at points in plan and depths below the surface.
// Every design computation of flexible and semi-rigid pavements runs it, often hundreds of times.
//
// The transform over the radial wave number m is inverted by Gauss-Legendre panels whose widths follow
// the scales of the integrand: geometrically growing from m = 0, where stiff pavements on soft soils bend
// their integrands sharply, then held to a fraction of the period of the fastest Bessel product and of the
// decay length of every exponential that still matters; the integration ends where the slowest-decaying
// depth asked for has fallen below rounding. For depths in the first layer the response of a half-space of
// the first layer's material is taken out of the integrand and added in closed form; a one-layer structure
// is that half-space alone.
//
// Sign convention: horizontal components are resolved along the vector from the evaluation point to the
// load centre, so that the horizontal displacement at the surface points away from the load.
#include "compute/CalculHalfSpace.h"
#include "compute/CalculLayers.h"
#include "compute/CalculPanelMemo.h"
#include "compute/CalculQuadrature.h"
#include "compute/VariableGlobaleSouple.h"

class TCalculCls
{
public:
    // Reads the inputs of `state` and writes slots 1..g_intDepthCount of points 1..g_intPointCount of its
    // twelve result arrays. Interface adherences below 0.001 are raised to 0.001 in `state`; no other
    // input changes, whatever happens. Throws NumericError, writing no result, when an input is out of
    // range or the arithmetic fails (division by zero, invalid operation, overflow).
    void Compute(TSolverState& state);
    // Zeroes every work array. Compute starts by zeroing what a run reads before it writes.
    void Clear();

    static double BesselJ0(double x);
    static double BesselJ1(double x);

    // Evaluations of the integrand (one per wave number) in the last Compute.
    long long IntegrandEvaluations() const { return m_evaluations; }

private:
    // The integrals of one point at every depth, component by component so that a wave number's
    // contributions to all depths are a few vector operations. Sigma x and y are formed at the end from
    // the integrals of their two parts: C K4 and K3 S0 (see Assemble).
    struct TIntegrals
    {
        double w[kMaxDepths] = {};
        double ux[kMaxDepths] = {};
        double uy[kMaxDepths] = {};
        double cosineK4[kMaxDepths] = {};
        double s0K3[kMaxDepths] = {};
        double sigmaZ[kMaxDepths] = {};
        double tauXZ[kMaxDepths] = {};
        double tauYZ[kMaxDepths] = {};
        double tauXY[kMaxDepths] = {};
    };

    // The kernels of every depth at the current wave number, kernel by kernel.
    struct TDepthKernels
    {
        double K1[kMaxDepths] = {};
        double K2[kMaxDepths] = {};
        double K3[kMaxDepths] = {};
        double K4[kMaxDepths] = {};
        double K5[kMaxDepths] = {};
        double K6[kMaxDepths] = {};
    };

    struct TStrains
    {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
    };

    // One panel of the integration: where it starts, its width, its Gauss rule (8 or 16 points) and the
    // loads that are far from each point on it.
    struct TPanel
    {
        double from = 0.0;
        double width = 0.0;
        int points = 16;
        bool anyFar = false;
        bool far[kMaxPoints][kMaxLoads] = {};
    };

    template <typename T>
    using TPerPointDepth = TBoundedArray<TBoundedArray<T, 1, kMaxDepths>, 1, kMaxPoints>;

    void Run(TSolverState& state);
    void StartRun();
    void CopyInputs(const TSolverState& state);
    void SetUpLayers(TSolverState& state);
    void SetUpGeometry();
    void Normalise();
    void PlanIntegration();
    void Integrate();
    TPanel PlanPanel(double m) const;
    void IntegratePanel(const TPanel& panel);
    void SetPanelBessel(const TPanel& panel, const double* nodes);
    void EvaluateAt(double m, double weight, int node);
    void AddPoint(int point, double m, double weight, int node);
    void Assemble();
    void ScaleIntegratedDisplacements();
    void AddFirstLayerNearField();
    void ComputeOneLayer();
    void ComputeStrains();
    void CheckArithmetic() const;
    void WriteResults(TSolverState& state) const;

    double Modulus(int layer) const { return m_modulus[layer]; }
    double Poisson(int layer) const { return m_poisson[layer]; }

    // Private copies of the inputs; lengths are divided by h_1 on the multilayer path.
    int m_layerCount = 0;
    int m_loadCount = 0;
    int m_pointCount = 0;
    int m_depthCount = 0;
    TLayerValues m_modulus;
    TLayerValues m_poisson;
    TLayerValues m_anisotropy;
    TLayerValues m_thickness;
    TLoadValues m_pressure;
    TLoadValues m_radius;
    TBoundedArray<double, 1, kMaxDepths> m_depth;
    TBoundedArray<int, 1, kMaxDepths> m_depthLayer;
    double m_firstThickness = 0.0; // h_1 in mm, the reference length

    // Geometry of load j seen from point i.
    TBoundedArray<TBoundedArray<TLoadAtPoint, 1, kMaxLoads>, 1, kMaxPoints> m_geometry;

    TLayerSystem m_layers;
    double m_rootK = 1.0; // K of the last layer

    // The integration's plan (units of 1 / h_1): the first panel's width, the decay rates of the
    // exponentials in the kernels and where the integration ends.
    double m_firstWidth = 0.0;
    int m_rateCount = 0;
    double m_rates[2 * kMaxDepths + kMaxLayers] = {};
    double m_end = 0.0;
    long long m_evaluations = 0;

    // The panel being integrated, and at its nodes: J1(m a) of every load (m_loadBessel points into the
    // memo or m_loadJ1), J0 and J1 of m r of every load beside a point or their stand-ins for a far load.
    const TPanel* m_panel = nullptr;
    const double* m_loadBessel[kMaxLoads] = {};
    double m_loadJ1[kMaxLoads][TGaussRule::kMaxPoints];
    TBesselPair m_bessel[kMaxPoints][kMaxLoads][TGaussRule::kMaxPoints];
    TLoadValues m_loadWeight;
    // The Bessel values of the panels met, by the length they scale: a load's radius, the distance of a
    // near or of a far load from a point.
    static constexpr std::size_t kBesselMemoCapacity = std::size_t{1} << 18;
    TPanelMemo m_loadMemo{kBesselMemoCapacity};
    TPanelMemo m_nearMemo{kBesselMemoCapacity};
    TPanelMemo m_farMemo{kBesselMemoCapacity};
    TDepthKernels m_kernels;
    TBoundedArray<TIntegrals, 1, kMaxPoints> m_integrals;
    TPerPointDepth<TResponse> m_response;
    TPerPointDepth<TStrains> m_strains;
};
