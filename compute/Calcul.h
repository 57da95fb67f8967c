#pragma once
// The multilayer linear-elastic solver: stresses, displacements and strains in a stack of horizontal
// elastic layers (the last one infinitely deep, partial bonding between them, a transversely isotropic
// last layer allowed) under uniformly loaded circles, at points in plan and depths below the surface.
// Every design computation of flexible and semi-rigid pavements runs it, often hundreds of times.
//
// The transform over the radial wave number m is inverted by Weddle's rule with an adaptive step. For
// depths in the first layer the response of a half-space of the first layer's material is taken out of
// the integrand and added in closed form; a one-layer structure is that half-space alone.
//
// Sign convention: horizontal components are resolved along the vector from the evaluation point to the
// load centre, so that the horizontal displacement at the surface points away from the load.
#include "compute/CalculHalfSpace.h"
#include "compute/CalculLayers.h"
#include "compute/VariableGlobaleSouple.h"

class TCalculCls
{
public:
    // Reads the inputs of `state` and writes slots 1..g_intDepthCount of points 1..g_intPointCount of its
    // twelve result arrays. Interface adherences below 0.001 are raised to 0.001 in `state`; no other
    // input changes, whatever happens. Throws NumericError, writing no result, when an input is out of
    // range or the arithmetic fails (division by zero, invalid operation, overflow).
    void Compute(TSolverState& state);
    // Zeroes every work array; the first thing Compute does.
    void Clear();

    static double BesselJ0(double x);
    static double BesselJ1(double x);

    // Evaluations of the integrand (one per wave number) in the last Compute.
    long long IntegrandEvaluations() const { return m_evaluations; }

private:
    template <typename T>
    using TPerPointDepth = TBoundedArray<TBoundedArray<T, 1, kMaxDepths>, 1, kMaxPoints>;

    struct TLoadSums
    {
        double s0 = 0.0;
        double s0c2 = 0.0;
        double s0s2 = 0.0;
        double s1c = 0.0;
        double s1s = 0.0;
        double s1rc2 = 0.0;
        double s1rs2 = 0.0;
    };

    struct TStrains
    {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
    };

    void CopyInputs(const TSolverState& state);
    void SetUpLayers(TSolverState& state);
    void SetUpGeometry();
    void Normalise();
    void ChooseStepAndTolerance();
    void SetStartTerms();
    void Integrate();
    void EvaluateAt(double m);
    void ComputeLoadSums(double m);
    TResponse Integrand(const TLoadSums& sums, const TKernels& k, double m) const;
    void Accumulate(double weight);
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

    // Geometry of load j seen from point i, and the largest radius and distance.
    TBoundedArray<TBoundedArray<TLoadAtPoint, 1, kMaxLoads>, 1, kMaxPoints> m_geometry;
    double m_radiusMax = 0.0;
    double m_distanceMax = 0.0;

    TLayerSystem m_layers;

    // Integration state.
    double m_step = 0.0;
    double m_coarseStep = 0.0; // the step the rule chooses; the integration starts finer and doubles to it
    double m_tolerance = 0.0;
    double m_reference = 0.0;
    double m_measure = 0.0;
    double m_asymptoticC = 0.0;
    double m_rootK = 1.0; // K of the last layer
    long long m_evaluations = 0;

    TLoadValues m_loadWeight;
    TBoundedArray<TLoadSums, 1, kMaxPoints> m_sums;
    TBoundedArray<TKernels, 1, kMaxDepths> m_kernels;
    TPerPointDepth<TResponse> m_integrand;
    TPerPointDepth<TResponse> m_response; // the accumulated integrals, then the complete response
    TPerPointDepth<TStrains> m_strains;
};
