#pragma once
// The inputs and results that the multilayer solver shares with the computations that call it. The
// computation that owns a run fills the inputs, hands this structure to TCalculCls::Compute and reads the
// results; the values stay between runs, because later computations (rut prediction, frost check) start
// from what the last design computation left here.
#include <array>
#include <cassert>

// A fixed-size array indexed First..Last, so that layer, load, point and depth numbers are used as the
// engineers number them (layer 1 is the surface layer) and the translation to storage lives in one place.
template <typename T, int First, int Last>
class TBoundedArray
{
public:
    static constexpr int kFirst = First;
    static constexpr int kLast = Last;

    T& operator[](int index)
    {
        assert(index >= First && index <= Last);
        return m_items[static_cast<std::size_t>(index - First)];
    }
    const T& operator[](int index) const
    {
        assert(index >= First && index <= Last);
        return m_items[static_cast<std::size_t>(index - First)];
    }
    void Fill(const T& value) { m_items.fill(value); }
    bool operator==(const TBoundedArray&) const = default;

private:
    std::array<T, Last - First + 1> m_items{};
};

constexpr int kMaxLayers = 10;
constexpr int kMaxLoads = 10;
constexpr int kMaxPoints = 10;
constexpr int kMaxDepths = 10;
constexpr int kLastDepthSlot = 50;

using TLayerValues = TBoundedArray<double, 1, kMaxLayers>;
using TLoadValues = TBoundedArray<double, 1, kMaxLoads>;
using TPointCoordinates = TBoundedArray<double, 1, kMaxPoints>;
// Results per point 1..10 and depth slot 0..50; the solver writes slots 1..g_intDepthCount only.
using TResultArray = TBoundedArray<TBoundedArray<double, 0, kLastDepthSlot>, 1, kMaxPoints>;

struct TSolverState
{
    // Counts: layers N (the last one is a half-space; 1 selects the closed forms), loads, points, depths.
    int g_intLayerCount = 0;
    int g_intLoadCount = 0;
    int g_intPointCount = 0;
    int g_intDepthCount = 0;

    // Per layer. g_arrLayerEvaluated is read only by the callers that build the depth list.
    TBoundedArray<int, 1, kMaxLayers> g_arrLayerEvaluated;
    TLayerValues g_arrLayerModulus;    // MPa
    TLayerValues g_arrLayerAnisotropy; // 1.0 means isotropic
    TLayerValues g_arrLayerPoisson;
    TLayerValues g_arrInterfaceAdherence; // interface under layer i; the solver raises values below 0.001
    TLayerValues g_arrLayerThickness;     // mm; the last layer's is not used

    // Per circular load: pressure (MPa), radius and centre (mm).
    TLoadValues g_arrLoadPressure;
    TLoadValues g_arrLoadRadius;
    TLoadValues g_arrLoadX;
    TLoadValues g_arrLoadY;

    // Evaluation points in plan (mm).
    TPointCoordinates g_arrPointX;
    TPointCoordinates g_arrPointY;

    // Evaluation depths below the surface (mm), slots 1..D, and the layer that holds each of them (its
    // material gives the strains there; a depth on an interface belongs to the layer named here).
    TBoundedArray<double, 0, kMaxDepths> g_arrDepth;
    TBoundedArray<int, 0, kMaxDepths> g_arrDepthLayer;

    // Results: stresses in MPa (compression negative), displacements in mm, strains without unit.
    TResultArray g_arrSigmaX;
    TResultArray g_arrSigmaY;
    TResultArray g_arrSigmaZ;
    TResultArray g_arrTauXZ;
    TResultArray g_arrTauYZ;
    TResultArray g_arrTauXY;
    TResultArray g_arrDisplacementZ;
    TResultArray g_arrDisplacementX;
    TResultArray g_arrDisplacementY;
    TResultArray g_arrStrainX;
    TResultArray g_arrStrainY;
    TResultArray g_arrStrainZ;
};
