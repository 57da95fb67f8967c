#pragma once
// The inputs and results that the multilayer solver shares with the computations that call it. The
// computation that owns a run fills the inputs (with the verbs below), hands this structure to
// TCalculCls::Compute and reads the results; the values stay between runs, because the frost check starts
// from the layer count and thicknesses that the last design computation left here.
#include <array>
#include <cassert>
#include <stdexcept>
#include <string>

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
    static TBoundedArray Filled(const T& value)
    {
        TBoundedArray items;
        items.Fill(value);
        return items;
    }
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

// One layer as the solver takes it; the defaults are an isotropic layer fully bonded to the one below.
struct TSolverLayer
{
    double thickness = 0.0; // mm; not used for the last layer
    double modulus = 0.0;   // MPa
    double poisson = 0.0;
    double anisotropy = 1.0;
    double adherence = 1.0; // of the interface under the layer
};

struct TSolverState
{
    // ---- building the inputs ------------------------------------------------------------------------
    // Each adder puts its item after the others and returns its number (from 1); past the solver's
    // capacity it throws std::length_error and changes nothing.

    // No layer and no depth.
    void ClearLayers()
    {
        g_intLayerCount = 0;
        ClearDepths();
    }
    // The layer under the others, not evaluated.
    int AddLayer(const TSolverLayer& layer)
    {
        const int i = Next(g_intLayerCount, kMaxLayers, "layers");
        g_arrLayerThickness[i] = layer.thickness;
        g_arrLayerModulus[i] = layer.modulus;
        g_arrLayerPoisson[i] = layer.poisson;
        g_arrLayerAnisotropy[i] = layer.anisotropy;
        g_arrInterfaceAdherence[i] = layer.adherence;
        g_arrLayerEvaluated[i] = 0;
        return g_intLayerCount = i;
    }
    // No load and no point: the start of a new load case.
    void ClearLoads()
    {
        g_intLoadCount = 0;
        g_intPointCount = 0;
    }
    // A circle of radius (mm) under pressure (MPa) centred at (x, y) (mm).
    int AddLoad(double x, double y, double radius, double pressure)
    {
        const int j = Next(g_intLoadCount, kMaxLoads, "loads");
        g_arrLoadX[j] = x;
        g_arrLoadY[j] = y;
        g_arrLoadRadius[j] = radius;
        g_arrLoadPressure[j] = pressure;
        return g_intLoadCount = j;
    }
    // An evaluation point in plan (mm).
    int AddPoint(double x, double y)
    {
        const int k = Next(g_intPointCount, kMaxPoints, "points");
        g_arrPointX[k] = x;
        g_arrPointY[k] = y;
        return g_intPointCount = k;
    }
    // No depth, and no layer evaluated.
    void ClearDepths()
    {
        g_intDepthCount = 0;
        g_arrLayerEvaluated.Fill(0);
    }
    // An evaluation depth below the surface (mm) in the given layer, which becomes evaluated.
    int AddDepth(double depth, int layer)
    {
        if (layer < 1 || layer > kMaxLayers)
            throw std::out_of_range("The multilayer solver has no layer " + std::to_string(layer) + ".");
        const int k = Next(g_intDepthCount, kMaxDepths, "depths");
        g_arrDepth[k] = depth;
        g_arrDepthLayer[k] = layer;
        g_arrLayerEvaluated[layer] = 1;
        return g_intDepthCount = k;
    }

    // ---- the shared arrays --------------------------------------------------------------------------

    // Counts: layers N (the last one is a half-space; 1 selects the closed forms), loads, points, depths.
    int g_intLayerCount = 0;
    int g_intLoadCount = 0;
    int g_intPointCount = 0;
    int g_intDepthCount = 0;

    // Per layer. g_arrLayerEvaluated is read only by the callers that build the depth list.
    TBoundedArray<int, 1, kMaxLayers> g_arrLayerEvaluated;
    TLayerValues g_arrLayerModulus; // MPa
    // Anisotropy and adherence start at 1 (isotropic layers, bonded interfaces): a layer or interface whose
    // caller forgets them is computed as the usual case, never as an impossible material or a full slip.
    TLayerValues g_arrLayerAnisotropy = TLayerValues::Filled(1.0); // 1.0 means isotropic
    TLayerValues g_arrLayerPoisson;
    // Interface under layer i; the solver raises values below 0.001.
    TLayerValues g_arrInterfaceAdherence = TLayerValues::Filled(1.0);
    TLayerValues g_arrLayerThickness; // mm; the last layer's is not used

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

private:
    static int Next(int count, int capacity, const char* what)
    {
        if (count >= capacity)
            throw std::length_error("The multilayer solver takes at most " + std::to_string(capacity) + " " +
                                    what + ".");
        return count + 1;
    }
};
