#include "compute/Calcul.h"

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
constexpr double kBesselSeriesEnd = 1e-6;
// Above x = 7 the terms of Hankel's expansion fall below 1e-6 within 10 terms; a safety net only.
constexpr int kMaxAsymptoticTerms = 30;
// Far beyond any pavement: an integration that has not converged after this many Weddle panels never will.
constexpr long long kMaxPanels = 100'000;
// The first step is this fraction of the step the rule below chooses; see ChooseStepAndTolerance.
constexpr double kStartRefinement = 32.0;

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

// A Poisson ratio of 0.5 or more makes the material incompressible or unstable, one of -1 or less makes
// it unstable: the formulas give numbers, but not a pavement's.
void RequirePoisson(double value, int layer)
{
    if (!(value > -1.0 && value < 0.5))
        Fail("the Poisson ratio of layer " + std::to_string(layer) + " must lie between -1 and 0.5.");
}

// An anisotropy of 0, the value of an array nobody filled, turned tensile strains into compressions.
void RequireAnisotropy(double value, int layer)
{
    if (!(value > 0.0) || !std::isfinite(value))
        Fail("the anisotropy of layer " + std::to_string(layer) +
             " must be positive (1 for an isotropic layer).");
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
        RequirePoisson(s.g_arrLayerPoisson[i], i);
        RequireAnisotropy(s.g_arrLayerAnisotropy[i], i);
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

void TCalculCls::Compute(TSolverState& state)
{
    Clear();
    ValidateInputs(state);
    std::feclearexcept(kFloatingPointFaults);
    CopyInputs(state);
    SetUpGeometry();
    if (m_layerCount > 1)
    {
        SetUpLayers(state);
        Normalise();
        ChooseStepAndTolerance();
        SetStartTerms();
        Integrate();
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
    m_radiusMax = 0.0;
    m_distanceMax = 0.0;
    for (int j = 1; j <= m_loadCount; ++j)
        m_radiusMax = std::max(m_radiusMax, m_radius[j]);
    for (int i = 1; i <= m_pointCount; ++i)
        for (int j = 1; j <= m_loadCount; ++j)
        {
            TLoadAtPoint& g = m_geometry[i][j];
            g.pressure = m_pressure[j];
            g.radius = m_radius[j];
            m_distanceMax = std::max(m_distanceMax, g.distance);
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
    m_radiusMax /= h1;
    m_distanceMax /= h1;
}

// The first step shrinks when a lower layer is much softer than the first and grows for small loads. No
// step may exceed the bound that the doubling respects, 0.5 over the largest radius or distance: a first
// step above it under a load wider than the first layer is thick (a thin first layer that is not stiffer
// than the rest) steps over whole periods of J1(m a) and gave stresses wrong by their own size.
// The first step is also held to 0.5 over the deepest depth asked for, so that it resolves exp(-m z)
// there: where the lower layers are not much softer than the first, a depth of twenty first-layer
// thicknesses came out percents wrong, and sigma z at fifty by half. Usual pavements, whose soil is far
// softer than their surface, already take a finer step and are unchanged.
// Near m = 0 the integrands of a stiff pavement on a soft soil bend sharply over about a thousandth of
// 1/h_1, far below that step: taken at once, it left surface deflections wrong by parts in 10^3 and
// strains in a soft surface layer by parts in 10^2. The integration therefore starts 32 times finer and
// doubles after each of its first five panels, whatever the measure says, so that the panels grow
// geometrically away from m = 0 up to the step chosen here. Each halving of that first step cut the
// error about fourfold at first, faster later; from the fifth on, what is left (1e-5 at most on usual
// pavements) no longer comes from the start, and the five extra panels cost 30 evaluations.
void TCalculCls::ChooseStepAndTolerance()
{
    double modulusMin = m_modulus[1];
    for (int i = 2; i <= m_layerCount; ++i)
        modulusMin = std::min(modulusMin, m_modulus[i]);
    m_step = 0.1 * std::sqrt(modulusMin / m_modulus[1]);
    if (m_radiusMax >= 100.0)
        m_step *= 0.5;
    else
        m_step *= 1.0 + 0.1 * std::log(1.0 / m_radiusMax);
    double deepest = 0.0;
    for (int k = 1; k <= m_depthCount; ++k)
        deepest = std::max(deepest, m_depth[k]);
    if (m_step * deepest > 0.5)
        m_step = 0.5 / deepest;
    if (m_step * m_distanceMax > 0.5)
        m_step = 0.5 / m_distanceMax;
    if (m_step * m_radiusMax > 0.5)
        m_step = 0.5 / m_radiusMax;
    m_coarseStep = m_step;
    m_step /= kStartRefinement;
    m_tolerance = 1e-7 / m_radiusMax;
}

// The integrand of w tends to a finite value at m = 0, where the other integrands vanish; it enters with
// the Weddle weight of the first panel's first point.
void TCalculCls::SetStartTerms()
{
    const int n = m_layerCount;
    const double nu1 = Poisson(1);
    const double nuN = Poisson(n);
    const double ratioN = Modulus(1) / Modulus(n);
    if (m_anisotropy[n] == 1.0)
        m_asymptoticC = 2.0 * (1.0 - nuN) * ((1.0 + nuN) / (1.0 + nu1)) * ratioN;
    else
        m_asymptoticC = ((m_anisotropy[n] - 1.0) * m_rootK / (1.0 + nu1)) / (1.0 - m_rootK) * ratioN;
    double q = 0.0;
    for (int j = 1; j <= m_loadCount; ++j)
        q += m_radius[j] * m_radius[j] * m_pressure[j] / 2.0;
    const double c = m_asymptoticC;
    for (int k = 1; k <= m_depthCount; ++k)
    {
        const int layer = m_depthLayer[k];
        const double atZero =
            layer == 1 ? c - 2.0 * (1.0 - nu1)
                       : ((1.0 + nu1) * c / (1.0 + Poisson(layer))) * (Modulus(layer) / Modulus(1));
        for (int i = 1; i <= m_pointCount; ++i)
            m_response[i][k].w = 0.3 * m_step * q * atZero;
    }
    m_reference = ((1.0 + nu1) * c / (1.0 + Poisson(2))) * (Modulus(2) / Modulus(1));
}

// Weddle's rule over panels of six steps. After a panel whose last measure has fallen below a quarter of
// the reference, or while the step is still below the one first chosen, the step doubles (within the
// Bessel limits) and the panel's end point closes the old panel and opens the new one with their own
// weights.
void TCalculCls::Integrate()
{
    static constexpr double kInnerWeights[5] = {1.5, 0.3, 1.8, 0.3, 1.5};
    double m = 0.0;
    long long panels = 0;
    do
    {
        if (++panels > kMaxPanels)
            Fail("the integration over the wave number does not converge.");
        for (const double weight : kInnerWeights)
        {
            m += m_step;
            EvaluateAt(m);
            Accumulate(weight * m_step);
        }
        m += m_step;
        EvaluateAt(m);
        if (m_measure >= m_reference / 4.0 && m_step >= m_coarseStep)
        {
            Accumulate(0.6 * m_step);
            continue;
        }
        Accumulate(0.3 * m_step);
        m_reference = m_measure;
        m_step *= 2.0;
        if (m_step * m_radiusMax > 0.5 || m_step * m_distanceMax > 0.5)
        {
            m_step /= 2.0;
            m_reference = 0.0;
        }
        // The same m opens the next panel: its integrand and measure are those just computed.
        m_reference = std::max(m_reference, m_measure);
        Accumulate(0.3 * m_step);
    } while (m_tolerance <= m_measure);
}

void TCalculCls::EvaluateAt(double m)
{
    ++m_evaluations;
    m_layers.ComputeCoefficients(m);
    ComputeLoadSums(m);
    for (int k = 1; k <= m_depthCount; ++k)
        m_kernels[k] = m_layers.KernelsAt(m_depth[k], m_depthLayer[k]);
    for (int i = 1; i <= m_pointCount; ++i)
        for (int k = 1; k <= m_depthCount; ++k)
            m_integrand[i][k] = Integrand(m_sums[i], m_kernels[k], m);
    m_measure = m_layers.ConvergenceMeasure();
    m_reference = std::max(m_reference, m_measure);
}

// Sums over the loads of the Bessel terms that the integrands of each point need.
void TCalculCls::ComputeLoadSums(double m)
{
    for (int j = 1; j <= m_loadCount; ++j)
        m_loadWeight[j] = BesselJ1(m * m_radius[j]) * m_pressure[j] * m_radius[j];
    for (int i = 1; i <= m_pointCount; ++i)
    {
        TLoadSums sums;
        for (int j = 1; j <= m_loadCount; ++j)
        {
            const TLoadAtPoint& g = m_geometry[i][j];
            const double weight = m_loadWeight[j];
            const double x = m * g.distance;
            const double j0 = BesselJ0(x) * weight;
            sums.s0 += j0;
            sums.s0c2 += j0 * g.cos2Theta;
            sums.s0s2 += j0 * g.sin2Theta;
            if (g.distance > 0.0)
            {
                const double j1 = BesselJ1(x) * weight;
                sums.s1c += j1 * g.cosTheta;
                sums.s1s += j1 * g.sinTheta;
                sums.s1rc2 += j1 / x * g.cos2Theta;
                sums.s1rs2 += j1 / x * g.sin2Theta;
            }
        }
        m_sums[i] = sums;
    }
}

TResponse TCalculCls::Integrand(const TLoadSums& s, const TKernels& k, double m) const
{
    const double cosine = s.s1rc2 - s.s0c2 / 2.0;
    TResponse out;
    out.w = k.K1 * s.s0 / m;
    out.ux = -k.K2 * s.s1c / m;
    out.uy = -k.K2 * s.s1s / m;
    out.sigmaX = cosine * k.K4 - k.K3 * s.s0 / 2.0;
    out.sigmaY = -k.K3 * s.s0 / 2.0 - cosine * k.K4;
    out.sigmaZ = k.K5 * s.s0;
    out.tauXZ = -k.K6 * s.s1c;
    out.tauYZ = -k.K6 * s.s1s;
    out.tauXY = (s.s1rs2 - s.s0s2 / 2.0) * k.K4;
    return out;
}

void TCalculCls::Accumulate(double weight)
{
    for (int i = 1; i <= m_pointCount; ++i)
        for (int k = 1; k <= m_depthCount; ++k)
        {
            const TResponse& f = m_integrand[i][k];
            TResponse& sum = m_response[i][k];
            sum.w += f.w * weight;
            sum.ux += f.ux * weight;
            sum.uy += f.uy * weight;
            sum.sigmaX += f.sigmaX * weight;
            sum.sigmaY += f.sigmaY * weight;
            sum.sigmaZ += f.sigmaZ * weight;
            sum.tauXZ += f.tauXZ * weight;
            sum.tauYZ += f.tauYZ * weight;
            sum.tauXY += f.tauXY * weight;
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

// J0 by its power series up to x = 7 and its asymptotic expansion beyond.
double TCalculCls::BesselJ0(double x)
{
    if (x == 0.0)
        return 1.0;
    if (x <= 7.0)
    {
        double term = 1.0;
        double sum = 1.0;
        for (int k = 1;; ++k)
        {
            term = -term * x * x / (4.0 * k * k);
            sum += term;
            if (std::abs(term) < kBesselSeriesEnd)
                return sum;
        }
    }
    const double y = 8.0 * x;
    double q = 1.0 / y;
    double p = 1.0;
    double qSum = q;
    double u = 1.0;
    double v = 1.0;
    do
    {
        const double t = (u + 2.0) * (u + 2.0) * (-q / y) / (v + 1.0);
        p += t;
        v += 2.0;
        u += 4.0;
        q = u * u * (t / y) / v;
        qSum += q;
    } while (std::abs(q) >= kBesselSeriesEnd);
    const double phase = x - std::numbers::pi / 4.0;
    return std::sqrt(2.0 / (std::numbers::pi * x)) * (p * std::cos(phase) + qSum * std::sin(phase));
}

// J1 by its power series up to x = 7 and its asymptotic expansion beyond. The expansion is summed like
// J0's: its leading term alone is off by up to 0.016 near x = 7, which moved stresses at the top of the
// second layer by several parts in 10^4.
double TCalculCls::BesselJ1(double x)
{
    if (x == 0.0)
        return 0.0;
    if (x <= 7.0)
    {
        double term = x / 2.0;
        double sum = term;
        for (int k = 1;; ++k)
        {
            term = -term * x * x / (4.0 * k * (k + 1.0));
            sum += term;
            if (std::abs(term) < kBesselSeriesEnd)
                return sum;
        }
    }
    // Hankel's expansion for order 1 (mu = 4): terms c_k = c_(k-1) (mu - (2k - 1)^2) / (8 k x), P the
    // even terms and Q the odd ones with alternating signs.
    double p = 0.0;
    double q = 0.0;
    double term = 1.0;
    for (int k = 0; std::abs(term) >= kBesselSeriesEnd && k <= kMaxAsymptoticTerms; ++k)
    {
        if (k > 0)
            term *= (4.0 - (2.0 * k - 1.0) * (2.0 * k - 1.0)) / (8.0 * k * x);
        const double alternating = (k / 2) % 2 == 0 ? term : -term;
        (k % 2 == 0 ? p : q) += alternating;
    }
    const double phase = x - 3.0 * std::numbers::pi / 4.0;
    return std::sqrt(2.0 / (std::numbers::pi * x)) * (p * std::cos(phase) - q * std::sin(phase));
}
