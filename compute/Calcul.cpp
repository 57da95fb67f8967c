#include "compute/Calcul.h"

#include "compute/CalculBessel.h"
#include "compute/CalculQuadrature.h"
#include "compute/NumericError.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace
{

constexpr int kFloatingPointFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
constexpr double kAdherenceFloor = 0.001;
// The integration's plan (see PlanIntegration and PlanPanel).
// Width of the first panel, in units of 1 / h_1 divided by the depth of the last interface.
constexpr double kFirstWidth = 1e-3;
// Panels grow geometrically from the first, each twice as wide as the distance from m = 0 to its start.
constexpr double kGrowth = 2.0;
// Largest width times the frequency of a Bessel product or the rate of an exponential: Gauss-Legendre's
// 16 points integrate such a panel to about 1e-11 of the integrand's size.
constexpr double kWidthTimesScale = 12.0;
// The same for the smooth factors of a panel on which far loads' oscillations are integrated exactly:
// their polynomial of degree 15 through 16 points follows them to about 1e-8.
constexpr double kFarWidthTimesScale = 8.0;
// An exponential exp(-rate m) stops governing the width once rate m exceeds this: it is then below 1e-15.
constexpr double kNegligibleExponent = 36.0;
// The integration ends where exp(-m d) of the slowest-decaying depth has fallen to exp(-kEndExponent).
constexpr double kEndExponent = 22.0;
// Far beyond any pavement: an integration that needs more panels than this never ends.
constexpr long long kMaxPanels = 100'000;

[[noreturn]] void Fail(const std::string& why)
{
    throw NumericError("The multilayer computation failed: " + why);
}

void RequireCount(int count, const char* what)
{
    if (count < 1 || count > 10)
        Fail(std::string("the number of ") + what + " must be from 1 to 10.");
}

void RequirePositive(double value, const char* what, int index)
{
    if (!(value > 0.0) || !std::isfinite(value))
        Fail(std::string("the ") + what + " " + std::to_string(index) + " must be positive.");
}

void RequireFinite(double value, const char* what, int index)
{
    if (!std::isfinite(value))
        Fail(std::string("the ") + what + " " + std::to_string(index) + " is not a number.");
}

// A length in mm as an engineer writes it ("150", "37.5"), whatever the process locale.
std::string Millimetres(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr;
    return std::string(text, end) + " mm";
}

// What the layered formulation can take of a layer's Poisson ratio nu and anisotropy n. Every layer's
// equations divide by 1 + nu (and the layers above the last by nu - 1). The layers' equations are the
// isotropic ones except where the transversely isotropic model is used, the last layer (the only one of a
// one-layer structure) with n other than 1: an isotropic layer may be incompressible (nu = 0.5), not more,
// since beyond it a material gains volume under pressure. The anisotropic model needs the root
// K = sqrt((n - nu^2) / (n^2 - nu^2)) real and above 0 (its second wave must die out with depth); the
// quotient is then finite, so nu is neither n nor -n, which the model also divides by. Nothing else in it
// is singular: the soil's rule nu = 1.5 n / (n + 2) gives 0.75 at n = 2 and 0.9 at n = 3.
void RequireAnisotropy(double value, int layer)
{
    // An anisotropy of 0, the value of an array nobody filled, turned tensile strains into compressions.
    if (!(value > 0.0) || !std::isfinite(value))
        Fail("the anisotropy of layer " + std::to_string(layer) +
             " must be positive (1 for an isotropic layer).");
}

void RequirePoisson(double nu, double n, bool anisotropicModel, int layer)
{
    if (!anisotropicModel || n == 1.0)
    {
        if (!(nu > -1.0 && nu <= 0.5))
            Fail("the Poisson ratio of layer " + std::to_string(layer) + " must lie between -1 and 0.5.");
        return;
    }
    const double squaredRoot = (n - nu * nu) / (n * n - nu * nu);
    if (!(nu > -1.0) || !(squaredRoot > 0.0) || !std::isfinite(squaredRoot))
        Fail("the Poisson ratio of layer " + std::to_string(layer) +
             " does not suit its anisotropy n: it must lie above -1 and make (n - nu^2) / (n^2 - nu^2) "
             "positive.");
}

// A depth is computed with the material of the layer the caller names; a depth outside that layer would
// be computed with formulas that do not hold there and give any number. Depths on an interface belong to
// either side; rounding of the thicknesses' sum is allowed for.
void RequireDepthInItsLayer(const TSolverState& s, int k)
{
    const int layer = s.g_arrDepthLayer[k];
    const double z = s.g_arrDepth[k];
    double top = 0.0;
    for (int i = 1; i < layer; ++i)
        top += s.g_arrLayerThickness[i];
    const bool last = layer == s.g_intLayerCount;
    const double bottom = top + (last ? 0.0 : s.g_arrLayerThickness[layer]);
    const double slack = 1e-9 * s.g_arrLayerThickness[1];
    if (z < top - slack || (!last && z > bottom + slack))
    {
        const std::string span =
            last ? "below " + Millimetres(top) : "from " + Millimetres(top) + " to " + Millimetres(bottom);
        Fail("the depth " + std::to_string(k) + " (" + Millimetres(z) + ") is not in layer " +
             std::to_string(layer) + ", which lies " + span + ".");
    }
}

// The guards that keep indices in range, the arithmetic defined and the formulas within the materials
// and depths they hold for; everything else that could go wrong shows in the floating-point flags after
// the run.
void ValidateInputs(const TSolverState& s)
{
    RequireCount(s.g_intLayerCount, "layers");
    RequireCount(s.g_intLoadCount, "loads");
    RequireCount(s.g_intPointCount, "points");
    RequireCount(s.g_intDepthCount, "depths");
    for (int i = 1; i <= s.g_intLayerCount; ++i)
    {
        RequirePositive(s.g_arrLayerModulus[i], "modulus of layer", i);
        RequireAnisotropy(s.g_arrLayerAnisotropy[i], i);
        RequirePoisson(s.g_arrLayerPoisson[i], s.g_arrLayerAnisotropy[i], i == s.g_intLayerCount, i);
        if (i < s.g_intLayerCount)
        {
            RequirePositive(s.g_arrLayerThickness[i], "thickness of layer", i);
            RequireFinite(s.g_arrInterfaceAdherence[i], "adherence under layer", i);
        }
    }
    for (int j = 1; j <= s.g_intLoadCount; ++j)
    {
        RequirePositive(s.g_arrLoadRadius[j], "radius of load", j);
        RequireFinite(s.g_arrLoadPressure[j], "pressure of load", j);
        RequireFinite(s.g_arrLoadX[j], "position of load", j);
        RequireFinite(s.g_arrLoadY[j], "position of load", j);
    }
    for (int i = 1; i <= s.g_intPointCount; ++i)
    {
        RequireFinite(s.g_arrPointX[i], "position of point", i);
        RequireFinite(s.g_arrPointY[i], "position of point", i);
    }
    for (int k = 1; k <= s.g_intDepthCount; ++k)
    {
        if (!(s.g_arrDepth[k] >= 0.0) || !std::isfinite(s.g_arrDepth[k]))
            Fail("the depth " + std::to_string(k) + " must be at or below the surface.");
        if (s.g_arrDepthLayer[k] < 1 || s.g_arrDepthLayer[k] > s.g_intLayerCount)
            Fail("the depth " + std::to_string(k) + " must lie in one of the layers.");
        RequireDepthInItsLayer(s, k);
    }
}

bool IsFinite(const TResponse& r)
{
    return std::isfinite(r.w) && std::isfinite(r.ux) && std::isfinite(r.uy) && std::isfinite(r.sigmaX) &&
           std::isfinite(r.sigmaY) && std::isfinite(r.sigmaZ) && std::isfinite(r.tauXZ) &&
           std::isfinite(r.tauYZ) && std::isfinite(r.tauXY);
}

} // namespace

void TCalculCls::Clear()
{
    *this = TCalculCls();
}

// What a run adds to rather than writes: the integrals, the responses (the one-layer path adds the loads'
// responses) and the direction terms of the geometry (left at 0 for a load right above a point). The
// rest of the instance is written before it is read, so a run does not pay for zeroing 50 kB, most of it
// the far loads' stand-ins for the Bessel functions; Clear still zeroes everything.
void TCalculCls::StartRun()
{
    m_evaluations = 0;
    for (int i = 1; i <= kMaxPoints; ++i)
    {
        m_integrals[i] = TIntegrals();
        m_response[i].Fill(TResponse());
        m_geometry[i].Fill(TLoadAtPoint());
    }
}

void TCalculCls::Compute(TSolverState& state)
{
    try
    {
        Run(state);
    }
    catch (...)
    {
        // What a failed run kept may have been computed amid an arithmetic fault.
        m_layers.Forget();
        m_loadMemo.Clear();
        m_nearMemo.Clear();
        m_farMemo.Clear();
        throw;
    }
}

void TCalculCls::Run(TSolverState& state)
{
    StartRun();
    ValidateInputs(state);
    std::feclearexcept(kFloatingPointFaults);
    CopyInputs(state);
    SetUpGeometry();
    if (m_layerCount > 1)
    {
        SetUpLayers(state);
        Normalise();
        PlanIntegration();
        Integrate();
        Assemble();
        ScaleIntegratedDisplacements();
        AddFirstLayerNearField();
    }
    else
        ComputeOneLayer();
    ComputeStrains();
    CheckArithmetic();
    WriteResults(state);
}

void TCalculCls::CopyInputs(const TSolverState& s)
{
    m_layerCount = s.g_intLayerCount;
    m_loadCount = s.g_intLoadCount;
    m_pointCount = s.g_intPointCount;
    m_depthCount = s.g_intDepthCount;
    for (int i = 1; i <= m_layerCount; ++i)
    {
        m_modulus[i] = s.g_arrLayerModulus[i];
        m_poisson[i] = s.g_arrLayerPoisson[i];
        m_anisotropy[i] = s.g_arrLayerAnisotropy[i];
        m_thickness[i] = s.g_arrLayerThickness[i];
    }
    for (int j = 1; j <= m_loadCount; ++j)
    {
        m_pressure[j] = s.g_arrLoadPressure[j];
        m_radius[j] = s.g_arrLoadRadius[j];
    }
    for (int k = 1; k <= m_depthCount; ++k)
    {
        m_depth[k] = s.g_arrDepth[k];
        m_depthLayer[k] = s.g_arrDepthLayer[k];
    }
    // Geometry in mm; the multilayer path divides it by h_1 later.
    for (int i = 1; i <= m_pointCount; ++i)
        for (int j = 1; j <= m_loadCount; ++j)
        {
            TLoadAtPoint& g = m_geometry[i][j];
            const double dx = s.g_arrLoadX[j] - s.g_arrPointX[i];
            const double dy = s.g_arrLoadY[j] - s.g_arrPointY[i];
            g.distance = std::sqrt(dx * dx + dy * dy);
            if (g.distance > 0.0)
            {
                g.cosTheta = dx / g.distance;
                g.sinTheta = dy / g.distance;
                g.cos2Theta = g.cosTheta * g.cosTheta - g.sinTheta * g.sinTheta;
                g.sin2Theta = 2.0 * g.sinTheta * g.cosTheta;
            }
        }
}

// Interface depths, the ratio R_i and sliding term S_i of each interface (in units of h_1), and the root K
// of the last layer. The adherence floor is written back, so that callers see the value that was used.
void TCalculCls::SetUpLayers(TSolverState& state)
{
    const int n = m_layerCount;
    m_firstThickness = m_thickness[1];
    TLayerSetUp setUp;
    setUp.layerCount = n;
    setUp.poisson = m_poisson;
    double depth = 0.0;
    for (int i = 1; i <= n - 1; ++i)
    {
        depth += m_thickness[i];
        setUp.interfaceDepth[i] = depth / m_firstThickness;
        setUp.ratio[i] =
            ((1.0 + m_poisson[i + 1]) / (1.0 + m_poisson[i])) * (m_modulus[i] / m_modulus[i + 1]);
        double& adherence = state.g_arrInterfaceAdherence[i];
        if (adherence < kAdherenceFloor)
            adherence = kAdherenceFloor;
        setUp.sliding[i] = ((adherence - 1.0) / adherence) * setUp.ratio[i];
    }
    const double an = m_anisotropy[n];
    const double nu = m_poisson[n];
    setUp.lastAnisotropy = an;
    m_rootK = an == 1.0 ? 1.0 : std::sqrt((an - nu * nu) / (an * an - nu * nu));
    setUp.rootK = m_rootK;
    m_layers.SetUp(setUp);
}

void TCalculCls::SetUpGeometry()
{
    for (int i = 1; i <= m_pointCount; ++i)
        for (int j = 1; j <= m_loadCount; ++j)
        {
            TLoadAtPoint& g = m_geometry[i][j];
            g.pressure = m_pressure[j];
            g.radius = m_radius[j];
        }
}

void TCalculCls::Normalise()
{
    const double h1 = m_firstThickness;
    for (int k = 1; k <= m_depthCount; ++k)
        m_depth[k] /= h1;
    for (int j = 1; j <= m_loadCount; ++j)
        m_radius[j] /= h1;
    for (int i = 1; i <= m_pointCount; ++i)
        for (int j = 1; j <= m_loadCount; ++j)
        {
            m_geometry[i][j].radius /= h1;
            m_geometry[i][j].distance /= h1;
        }
}

// The scales of the integrand, read off the structure and the points and depths asked for (units of h_1):
// - Bessel products J1(m a) J(m r) oscillate with frequencies up to a + r;
// - the kernels are built of exponentials exp(-rate m): at a depth z below the first layer exp(-m z) and
//   exp(-m (2 z_L - z)) from the bottom of its layer L, in the first layer exp(-m (2 +- z)) (what the
//   layers below add to the half-space), in the layer chain exp(-2 m h_i) and the surface's exp(-4 m);
// - the response at a depth dies out like exp(-m d), with d = z below the first layer (the last layer's
//   second wave, if anisotropic, travels with K in place of 1) and d = 2 - z in the first layer, whose
//   own half-space response is added in closed form. The slowest, d = 1 on either side of the first
//   interface, sets the end.
// The first panel is narrower the deeper the structure: near m = 0 the integrands of stiff layers on a soft
// soil bend over a scale that shrinks with the structure's depth (a thousandth of 1 / h_1 and less).
void TCalculCls::PlanIntegration()
{
    const int n = m_layerCount;
    const double lastInterface = m_layers.InterfaceDepth(n - 1);

    m_rateCount = 0;
    const auto addRate = [this](double rate) { m_rates[m_rateCount++] = rate; };
    addRate(4.0);
    for (int i = 2; i <= n - 1; ++i)
        addRate(2.0 * (m_layers.InterfaceDepth(i) - m_layers.InterfaceDepth(i - 1)));
    double slowest = 2.0;
    for (int k = 1; k <= m_depthCount; ++k)
    {
        const double z = m_depth[k];
        const int layer = m_depthLayer[k];
        double decay = z;
        if (layer == 1)
        {
            addRate(2.0 + z);
            decay = 2.0 - z;
        }
        else
        {
            addRate(z);
            if (layer < n)
                addRate(2.0 * m_layers.InterfaceDepth(layer) - z);
            else if (m_anisotropy[n] != 1.0)
            {
                const double secondWave = lastInterface + m_rootK * (z - lastInterface);
                addRate(secondWave);
                decay = std::min(z, secondWave);
            }
        }
        slowest = std::min(slowest, decay);
    }
    m_end = kEndExponent / slowest;
    m_firstWidth = kFirstWidth / std::max(1.0, lastInterface);
}

// The panel that starts at m: growing geometrically away from m = 0, and at most a fixed fraction of the
// decay length of every exponential that is not yet negligible and of the period of every Bessel product
// J1(m a) J(m r) that the panel follows node by node. A load far from a point (m r where Hankel's
// expansion holds to rounding), whose period would hold the panel narrower than the smooth factors
// allow, is taken as far: its oscillation is integrated exactly and its period no longer counts.
TCalculCls::TPanel TCalculCls::PlanPanel(double m) const
{
    double smooth = 0.0;
    for (int j = 1; j <= m_loadCount; ++j)
        smooth = std::max(smooth, m_radius[j]);
    for (int i = 0; i < m_rateCount; ++i)
        if (m * m_rates[i] < kNegligibleExponent)
            smooth = std::max(smooth, m_rates[i]);
    const double farWidth = kFarWidthTimesScale / smooth;
    TPanel panel;
    double frequency = smooth;
    for (int i = 1; i <= m_pointCount; ++i)
        for (int j = 1; j <= m_loadCount; ++j)
        {
            const TLoadAtPoint& g = m_geometry[i][j];
            const double pairFrequency = g.distance + g.radius;
            const bool far = m * g.distance >= kHankelFrom && kWidthTimesScale / pairFrequency < farWidth;
            panel.far[i - 1][j - 1] = far;
            panel.anyFar = panel.anyFar || far;
            if (!far)
                frequency = std::max(frequency, pairFrequency);
        }
    const double growing = m == 0.0 ? m_firstWidth : kGrowth * m;
    double width = std::min({growing, kWidthTimesScale / frequency, m_end - m});
    if (panel.anyFar)
        width = std::min(width, farWidth);
    panel.from = m;
    panel.width = width;
    panel.points = panel.anyFar || width < growing ? 16 : 8;
    return panel;
}

void TCalculCls::Integrate()
{
    double m = 0.0;
    long long panels = 0;
    while (m < m_end)
    {
        if (++panels > kMaxPanels)
            Fail("the integration over the wave number does not end.");
        const TPanel panel = PlanPanel(m);
        IntegratePanel(panel);
        m += panel.width;
    }
}

void TCalculCls::IntegratePanel(const TPanel& panel)
{
    m_panel = &panel;
    const TGaussRule& gauss = panel.points == 16 ? GaussRule16() : GaussRule8();
    m_layers.StartPanel(panel.from, panel.width, panel.points);
    const double half = panel.width / 2.0;
    const double centre = panel.from + half;
    double nodes[TGaussRule::kMaxPoints];
    for (int n = 0; n < gauss.count; ++n)
        nodes[n] = centre + half * gauss.nodes[n];
    SetPanelBessel(panel, nodes);
    for (int n = 0; n < gauss.count; ++n)
        EvaluateAt(nodes[n], half * gauss.weights[n], n);
    m_panel = nullptr;
}

// The Bessel values of the panel's nodes: J1(m a) of every load, and for every load beside a point J0 and
// J1 of m r or, for a far load, their stand-ins. They depend on the panel and a length only, so the memos
// give them back to any run that meets the panel again, whatever its layers.
void TCalculCls::SetPanelBessel(const TPanel& panel, const double* nodes)
{
    const int count = panel.points;
    for (int j = 1; j <= m_loadCount; ++j)
    {
        bool known = false;
        double* kept = m_loadMemo.Panel(panel.from, panel.width, count, m_radius[j],
                                        static_cast<std::size_t>(count), known);
        double* j1 = kept != nullptr ? kept : m_loadJ1[j - 1];
        if (!known)
            for (int n = 0; n < count; ++n)
                j1[n] = BesselJ0J1(nodes[n] * m_radius[j]).j1;
        m_loadBessel[j - 1] = j1;
    }
    for (int i = 1; i <= m_pointCount; ++i)
        for (int j = 1; j <= m_loadCount; ++j)
        {
            const double r = m_geometry[i][j].distance;
            if (r == 0.0)
                continue;
            const bool far = panel.far[i - 1][j - 1];
            TBesselPair* pairs = m_bessel[i - 1][j - 1];
            bool known = false;
            double* kept =
                (far ? m_farMemo : m_nearMemo)
                    .Panel(panel.from, panel.width, count, r, 2 * static_cast<std::size_t>(count), known);
            if (known)
            {
                for (int n = 0; n < count; ++n)
                    pairs[n] = {kept[2 * n], kept[2 * n + 1]};
                continue;
            }
            if (far)
                FarBesselOnPanel(panel.from, panel.width, r, pairs);
            else
                for (int n = 0; n < count; ++n)
                    pairs[n] = BesselJ0J1(nodes[n] * r);
            if (kept != nullptr)
                for (int n = 0; n < count; ++n)
                {
                    kept[2 * n] = pairs[n].j0;
                    kept[2 * n + 1] = pairs[n].j1;
                }
        }
}

// The integrand at m for every point and depth, added with its weight: the layer coefficients and the
// kernels of every depth first, then point by point the sums of Bessel terms over the loads.
void TCalculCls::EvaluateAt(double m, double weight, int node)
{
    ++m_evaluations;
    m_layers.ComputeCoefficients(m, node);
    for (int k = 1; k <= m_depthCount; ++k)
    {
        const TKernels kernels = m_layers.KernelsAt(m_depth[k], m_depthLayer[k]);
        const int slot = k - 1;
        m_kernels.K1[slot] = kernels.K1;
        m_kernels.K2[slot] = kernels.K2;
        m_kernels.K3[slot] = kernels.K3;
        m_kernels.K4[slot] = kernels.K4;
        m_kernels.K5[slot] = kernels.K5;
        m_kernels.K6[slot] = kernels.K6;
    }
    for (int j = 1; j <= m_loadCount; ++j)
        m_loadWeight[j] = m_loadBessel[j - 1][node] * m_pressure[j] * m_radius[j];
    for (int i = 1; i <= m_pointCount; ++i)
        AddPoint(i, m, weight, node);
}

// The integrands of one point, with the sums over the loads
// S0 = sum J0(m r) W, S0c2 = sum J0(m r) W cos 2 theta, S0s2 = sum J0(m r) W sin 2 theta,
// S1c = sum J1(m r) W cos theta, S1s = sum J1(m r) W sin theta, S1rc2 = sum J1(m r) / (m r) W cos 2 theta,
// S1rs2 = sum J1(m r) / (m r) W sin 2 theta (W = J1(m a) p a; the J1 terms only for loads not right above):
// w: K1 S0 / m; u x: -K2 S1c / m; u y: -K2 S1s / m; sigma x: C K4 - K3 S0 / 2; sigma y: -K3 S0 / 2 - C K4
// with C = S1rc2 - S0c2 / 2; sigma z: K5 S0; tau xz: -K6 S1c; tau yz: -K6 S1s; tau xy: (S1rs2 - S0s2 / 2) K4.
void TCalculCls::AddPoint(int point, double m, double weight, int node)
{
    double s0 = 0.0;
    double s0c2 = 0.0;
    double s0s2 = 0.0;
    double s1c = 0.0;
    double s1s = 0.0;
    double s1rc2 = 0.0;
    double s1rs2 = 0.0;
    for (int j = 1; j <= m_loadCount; ++j)
    {
        const TLoadAtPoint& g = m_geometry[point][j];
        const double loadWeight = m_loadWeight[j];
        if (g.distance == 0.0)
        {
            s0 += loadWeight;
            continue;
        }
        const double x = m * g.distance;
        const TBesselPair& bessel = m_bessel[point - 1][j - 1][node];
        const double j0 = bessel.j0 * loadWeight;
        const double j1 = bessel.j1 * loadWeight;
        s0 += j0;
        s0c2 += j0 * g.cos2Theta;
        s0s2 += j0 * g.sin2Theta;
        s1c += j1 * g.cosTheta;
        s1s += j1 * g.sinTheta;
        s1rc2 += j1 / x * g.cos2Theta;
        s1rs2 += j1 / x * g.sin2Theta;
    }
    const double a0 = weight * s0;
    const double a0m = a0 / m;
    const double c1 = weight * s1c;
    const double s1 = weight * s1s;
    const double c1m = c1 / m;
    const double s1m = s1 / m;
    const double cosine = weight * (s1rc2 - s0c2 / 2.0);
    const double sine = weight * (s1rs2 - s0s2 / 2.0);
    TIntegrals& sum = m_integrals[point];
    const TDepthKernels& q = m_kernels;
    for (int k = 0; k < m_depthCount; ++k)
    {
        sum.w[k] += q.K1[k] * a0m;
        sum.ux[k] -= q.K2[k] * c1m;
        sum.uy[k] -= q.K2[k] * s1m;
        sum.cosineK4[k] += q.K4[k] * cosine;
        sum.s0K3[k] += q.K3[k] * a0;
        sum.sigmaZ[k] += q.K5[k] * a0;
        sum.tauXZ[k] -= q.K6[k] * c1;
        sum.tauYZ[k] -= q.K6[k] * s1;
        sum.tauXY[k] += q.K4[k] * sine;
    }
}

void TCalculCls::Assemble()
{
    for (int i = 1; i <= m_pointCount; ++i)
    {
        const TIntegrals& sum = m_integrals[i];
        for (int k = 1; k <= m_depthCount; ++k)
        {
            const int slot = k - 1;
            TResponse& r = m_response[i][k];
            r.w = sum.w[slot];
            r.ux = sum.ux[slot];
            r.uy = sum.uy[slot];
            r.sigmaX = sum.cosineK4[slot] - sum.s0K3[slot] / 2.0;
            r.sigmaY = -sum.s0K3[slot] / 2.0 - sum.cosineK4[slot];
            r.sigmaZ = sum.sigmaZ[slot];
            r.tauXZ = sum.tauXZ[slot];
            r.tauYZ = sum.tauYZ[slot];
            r.tauXY = sum.tauXY[slot];
        }
    }
}

void TCalculCls::ScaleIntegratedDisplacements()
{
    for (int k = 1; k <= m_depthCount; ++k)
    {
        const int layer = m_depthLayer[k];
        const double factor = (1.0 + Poisson(layer)) / Modulus(layer) * m_firstThickness;
        for (int i = 1; i <= m_pointCount; ++i)
            m_response[i][k].ScaleDisplacements(factor);
    }
}

void TCalculCls::AddFirstLayerNearField()
{
    const double factor = (1.0 + Poisson(1)) / Modulus(1) * m_firstThickness;
    for (int k = 1; k <= m_depthCount; ++k)
    {
        if (m_depthLayer[k] != 1)
            continue;
        for (int i = 1; i <= m_pointCount; ++i)
            for (int j = 1; j <= m_loadCount; ++j)
                m_response[i][k] +=
                    IsotropicHalfSpace(m_geometry[i][j], m_depth[k], Poisson(1)).ScaleDisplacements(factor);
    }
}

// A single layer is a half-space: the closed forms alone, lengths in mm.
void TCalculCls::ComputeOneLayer()
{
    const double n = m_anisotropy[1];
    const double nu = Poisson(1);
    const double factor = (1.0 + nu) / Modulus(1);
    for (int k = 1; k <= m_depthCount; ++k)
        for (int i = 1; i <= m_pointCount; ++i)
            for (int j = 1; j <= m_loadCount; ++j)
            {
                const TLoadAtPoint& load = m_geometry[i][j];
                TResponse r = n == 1.0 ? IsotropicHalfSpace(load, m_depth[k], nu)
                                       : AnisotropicHalfSpace(load, m_depth[k], nu, n);
                m_response[i][k] += r.ScaleDisplacements(factor);
            }
}

void TCalculCls::ComputeStrains()
{
    for (int k = 1; k <= m_depthCount; ++k)
    {
        const int layer = m_depthLayer[k];
        const double e = Modulus(layer);
        const double nu = Poisson(layer);
        const double n = m_anisotropy[layer];
        for (int i = 1; i <= m_pointCount; ++i)
        {
            const TResponse& s = m_response[i][k];
            m_strains[i][k] = {(n * s.sigmaX - nu * (s.sigmaY + s.sigmaZ)) / e,
                               (n * s.sigmaY - nu * (s.sigmaX + s.sigmaZ)) / e,
                               (s.sigmaZ - nu * (s.sigmaX + s.sigmaY)) / e};
        }
    }
}

// The language raises no exception on a floating-point fault; the flags and a last look at every result
// make sure that no infinity or NaN reaches a caller.
void TCalculCls::CheckArithmetic() const
{
    bool finite = std::fetestexcept(kFloatingPointFaults) == 0;
    for (int i = 1; i <= m_pointCount && finite; ++i)
        for (int k = 1; k <= m_depthCount && finite; ++k)
        {
            const TStrains& e = m_strains[i][k];
            finite =
                IsFinite(m_response[i][k]) && std::isfinite(e.x) && std::isfinite(e.y) && std::isfinite(e.z);
        }
    if (!finite)
        Fail("division by zero, invalid operation or overflow; check the moduli, Poisson ratios, "
             "anisotropies, "
             "thicknesses and depths of the structure.");
}

void TCalculCls::WriteResults(TSolverState& s) const
{
    for (int i = 1; i <= m_pointCount; ++i)
        for (int k = 1; k <= m_depthCount; ++k)
        {
            const TResponse& r = m_response[i][k];
            const TStrains& e = m_strains[i][k];
            s.g_arrSigmaX[i][k] = r.sigmaX;
            s.g_arrSigmaY[i][k] = r.sigmaY;
            s.g_arrSigmaZ[i][k] = r.sigmaZ;
            s.g_arrTauXZ[i][k] = r.tauXZ;
            s.g_arrTauYZ[i][k] = r.tauYZ;
            s.g_arrTauXY[i][k] = r.tauXY;
            s.g_arrDisplacementZ[i][k] = r.w;
            s.g_arrDisplacementX[i][k] = r.ux;
            s.g_arrDisplacementY[i][k] = r.uy;
            s.g_arrStrainX[i][k] = e.x;
            s.g_arrStrainY[i][k] = e.y;
            s.g_arrStrainZ[i][k] = e.z;
        }
}

double TCalculCls::BesselJ0(double x)
{
    return BesselJ0J1(x).j0;
}

double TCalculCls::BesselJ1(double x)
{
    return BesselJ0J1(x).j1;
}
