#pragma once
// A slow, converged integration over the wave number of the same layered system as the solver, to judge
// the solver's own integration by. It shares the solver's layer algebra (coefficients and kernels, which
// the closed-form and continuity tests check on their own) and nothing else:
// - 16-point Gauss-Legendre panels, geometrically growing from m = 1e-7 / h_1 and then of a width that
//   holds at most one period of the fastest Bessel product (where the rule is exact to 1e-19), up to
//   where exp(-m z) of the shallowest depth is below 1e-13;
// - the standard library's Bessel functions, exact to rounding;
// - in the first layer the whole response is integrated (the half-space response is added to the
//   kernels in the wave-number domain) instead of being added in closed form; only at the surface, where
//   nothing decays, the half-space's surface closed forms are added (the deflection with the standard
//   library's elliptic integrals).
// Integrate() returns the integration on two grids, the second with panels half as wide, so that a test
// can show the reference has converged before it judges the solver by it.
#include "compute/CalculHalfSpace.h"
#include "compute/CalculLayers.h"
#include "compute/VariableGlobaleSouple.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace converged
{

// The nine responses and three strains at one point and depth, in the units of the solver's results.
struct TValues
{
    std::array<double, 12> v{}; // sigma x, y, z, tau xz, yz, xy, w, u x, u y, eps x, y, z
};

// Results [point 1..P - 1][depth 1..D - 1], 0-based here.
using TGrid = std::vector<std::vector<TValues>>;

struct TReference
{
    TGrid fine;
    TGrid coarse;
};

// Nodes and weights of the n-point Gauss-Legendre rule on [-1, 1], by Newton's method on P_n.
inline void GaussLegendre(int n, std::vector<double>& nodes, std::vector<double>& weights)
{
    nodes.assign(static_cast<std::size_t>(n), 0.0);
    weights.assign(static_cast<std::size_t>(n), 0.0);
    for (int i = 0; i < n; ++i)
    {
        double x = std::cos(std::numbers::pi * (i + 0.75) / (n + 0.5));
        double derivative = 0.0;
        for (int iteration = 0; iteration < 100; ++iteration)
        {
            double p0 = 1.0;
            double p1 = x;
            for (int k = 2; k <= n; ++k)
            {
                const double p2 = ((2.0 * k - 1.0) * x * p1 - (k - 1.0) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            derivative = n * (x * p1 - p0) / (x * x - 1.0);
            const double dx = p1 / derivative;
            x -= dx;
            if (std::abs(dx) < 1e-16)
                break;
        }
        nodes[static_cast<std::size_t>(i)] = x;
        weights[static_cast<std::size_t>(i)] = 2.0 / ((1.0 - x * x) * derivative * derivative);
    }
}

class TConvergedIntegration
{
public:
    explicit TConvergedIntegration(const TSolverState& s)
        : m_s(s)
    {
        GaussLegendre(16, m_nodes, m_weights);
        for (int i = 1; i <= s.g_intPointCount; ++i)
            for (int j = 1; j <= s.g_intLoadCount; ++j)
                m_geometry[i - 1][j - 1] = Geometry(i, j, s.g_arrLayerThickness[1]);
        const int n = s.g_intLayerCount;
        m_h1 = s.g_arrLayerThickness[1];
        TLayerSetUp setUp;
        setUp.layerCount = n;
        setUp.poisson = s.g_arrLayerPoisson;
        double depth = 0.0;
        for (int i = 1; i <= n - 1; ++i)
        {
            depth += s.g_arrLayerThickness[i];
            setUp.interfaceDepth[i] = depth / m_h1;
            setUp.ratio[i] = ((1.0 + s.g_arrLayerPoisson[i + 1]) / (1.0 + s.g_arrLayerPoisson[i])) *
                             (s.g_arrLayerModulus[i] / s.g_arrLayerModulus[i + 1]);
            const double a = std::max(s.g_arrInterfaceAdherence[i], 0.001);
            setUp.sliding[i] = ((a - 1.0) / a) * setUp.ratio[i];
        }
        const double an = s.g_arrLayerAnisotropy[n];
        const double nu = s.g_arrLayerPoisson[n];
        setUp.lastAnisotropy = an;
        setUp.rootK = an == 1.0 ? 1.0 : std::sqrt((an - nu * nu) / (an * an - nu * nu));
        m_layers.SetUp(setUp);
    }

    TReference Integrate() { return {Run(1.0), Run(0.5)}; }

private:
    double Radius(int j) const { return m_s.g_arrLoadRadius[j] / m_h1; }
    double Depth(int k) const { return m_s.g_arrDepth[k] / m_h1; }
    bool AtSurface(int k) const { return m_s.g_arrDepthLayer[k] == 1 && m_s.g_arrDepth[k] == 0.0; }

    TLoadAtPoint Geometry(int i, int j, double scale) const
    {
        TLoadAtPoint g;
        const double dx = m_s.g_arrLoadX[j] - m_s.g_arrPointX[i];
        const double dy = m_s.g_arrLoadY[j] - m_s.g_arrPointY[i];
        g.distance = std::hypot(dx, dy) / scale;
        g.pressure = m_s.g_arrLoadPressure[j];
        g.radius = m_s.g_arrLoadRadius[j] / scale;
        if (g.distance > 0.0)
        {
            g.cosTheta = dx / (g.distance * scale);
            g.sinTheta = dy / (g.distance * scale);
            g.cos2Theta = g.cosTheta * g.cosTheta - g.sinTheta * g.sinTheta;
            g.sin2Theta = 2.0 * g.sinTheta * g.cosTheta;
        }
        return g;
    }

    // Kernels of depth k at m; in the first layer (below the surface) with the half-space's own. What the
    // layers below the first add to its half-space response dies out like exp(-m (2 h_1 - z)), and the
    // whole response below it like exp(-m z): beyond exp(-46) they are left out, where the rounding of
    // the layer algebra, not their size, would decide their value.
    TKernels Kernels(int k, double m) const
    {
        const int layer = m_s.g_arrDepthLayer[k];
        const double decay = layer == 1 ? 2.0 - Depth(k) : Depth(k);
        TKernels out;
        if (m * decay < 46.0)
            out = m_layers.KernelsAt(Depth(k), layer);
        if (layer != 1 || AtSurface(k))
            return out;
        const double nu = m_s.g_arrLayerPoisson[1];
        const double l = m * Depth(k);
        const double e = std::exp(-l);
        out.K1 += (2.0 * (1.0 - nu) + l) * e;
        out.K2 += (1.0 - 2.0 * nu - l) * e;
        out.K3 += (1.0 + 2.0 * nu - l) * e;
        out.K4 += (1.0 - 2.0 * nu - l) * e;
        out.K5 += -(1.0 + l) * e;
        out.K6 += l * e;
        return out;
    }

    // Adds weight times the nine integrands of every point and depth at m.
    void AddAt(double m, double weight, std::vector<std::vector<std::array<double, 9>>>& sums)
    {
        m_layers.ComputeCoefficients(m);
        const int pointCount = m_s.g_intPointCount;
        const int depthCount = m_s.g_intDepthCount;
        std::vector<TKernels> kernels(static_cast<std::size_t>(depthCount));
        for (int k = 1; k <= depthCount; ++k)
            kernels[static_cast<std::size_t>(k - 1)] = Kernels(k, m);
        std::vector<double> loadWeights(static_cast<std::size_t>(m_s.g_intLoadCount));
        for (int j = 1; j <= m_s.g_intLoadCount; ++j)
        {
            const double a = m_s.g_arrLoadRadius[j] / m_h1;
            loadWeights[static_cast<std::size_t>(j - 1)] =
                std::cyl_bessel_j(1.0, m * a) * m_s.g_arrLoadPressure[j] * a;
        }
        for (int i = 1; i <= pointCount; ++i)
        {
            double s0 = 0, s0c2 = 0, s0s2 = 0, s1c = 0, s1s = 0, s1rc2 = 0, s1rs2 = 0;
            for (int j = 1; j <= m_s.g_intLoadCount; ++j)
            {
                const TLoadAtPoint& g = m_geometry[i - 1][j - 1];
                const double w = loadWeights[static_cast<std::size_t>(j - 1)];
                const double x = m * g.distance;
                const double j0 = std::cyl_bessel_j(0.0, x) * w;
                s0 += j0;
                s0c2 += j0 * g.cos2Theta;
                s0s2 += j0 * g.sin2Theta;
                if (g.distance > 0.0)
                {
                    const double j1 = std::cyl_bessel_j(1.0, x) * w;
                    s1c += j1 * g.cosTheta;
                    s1s += j1 * g.sinTheta;
                    s1rc2 += j1 / x * g.cos2Theta;
                    s1rs2 += j1 / x * g.sin2Theta;
                }
            }
            const double cosine = s1rc2 - s0c2 / 2.0;
            for (int k = 1; k <= depthCount; ++k)
            {
                const TKernels& q = kernels[static_cast<std::size_t>(k - 1)];
                const std::array<double, 9> f = {cosine * q.K4 - q.K3 * s0 / 2.0,
                                                 -q.K3 * s0 / 2.0 - cosine * q.K4,
                                                 q.K5 * s0,
                                                 -q.K6 * s1c,
                                                 -q.K6 * s1s,
                                                 (s1rs2 - s0s2 / 2.0) * q.K4,
                                                 q.K1 * s0 / m,
                                                 -q.K2 * s1c / m,
                                                 -q.K2 * s1s / m};
                auto& sum = sums[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k - 1)];
                for (std::size_t c = 0; c < 9; ++c)
                    sum[c] += f[c] * weight;
            }
        }
    }

    void AddPanel(double from, double to, std::vector<std::vector<std::array<double, 9>>>& sums)
    {
        const double half = (to - from) / 2.0;
        const double mid = (to + from) / 2.0;
        for (std::size_t n = 0; n < m_nodes.size(); ++n)
            AddAt(mid + half * m_nodes[n], half * m_weights[n], sums);
    }

    TGrid Run(double widthFactor)
    {
        const int pointCount = m_s.g_intPointCount;
        const int depthCount = m_s.g_intDepthCount;
        double spread = 0.0; // the largest a + r, in units of h_1
        for (int i = 1; i <= pointCount; ++i)
            for (int j = 1; j <= m_s.g_intLoadCount; ++j)
            {
                const TLoadAtPoint& g = m_geometry[i - 1][j - 1];
                spread = std::max(spread, g.radius + g.distance);
            }
        double shallowest = 2.0; // the surface's correction decays like exp(-2 m h_1)
        for (int k = 1; k <= depthCount; ++k)
            if (!AtSurface(k))
                shallowest = std::min(shallowest, Depth(k));
        const double end = 30.0 / shallowest;
        const double width = widthFactor * std::min(1.0, 2.0 * std::numbers::pi / spread);

        std::vector<std::vector<std::array<double, 9>>> sums(
            static_cast<std::size_t>(pointCount),
            std::vector<std::array<double, 9>>(static_cast<std::size_t>(depthCount)));
        double from = 0.0;
        double to = 1e-7 * widthFactor;
        while (from < end)
        {
            AddPanel(from, to, sums);
            from = to;
            to = std::min(from + std::min(width, std::max(from, 1e-7)), end);
        }
        return Assemble(sums);
    }

    TGrid Assemble(const std::vector<std::vector<std::array<double, 9>>>& sums) const
    {
        TGrid out(static_cast<std::size_t>(m_s.g_intPointCount),
                  std::vector<TValues>(static_cast<std::size_t>(m_s.g_intDepthCount)));
        for (int k = 1; k <= m_s.g_intDepthCount; ++k)
        {
            const int layer = m_s.g_arrDepthLayer[k];
            const double e = m_s.g_arrLayerModulus[layer];
            const double nu = m_s.g_arrLayerPoisson[layer];
            const double n = m_s.g_arrLayerAnisotropy[layer];
            for (int i = 1; i <= m_s.g_intPointCount; ++i)
            {
                const auto& f = sums[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k - 1)];
                std::array<double, 12>& v =
                    out[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k - 1)].v;
                for (std::size_t c = 0; c < 9; ++c)
                    v[c] = f[c];
                const double scale = (1.0 + nu) / e * m_h1;
                for (std::size_t c = 6; c < 9; ++c)
                    v[c] *= scale;
                if (AtSurface(k))
                    AddSurfaceHalfSpace(i, v);
                v[9] = (n * v[0] - nu * (v[1] + v[2])) / e;
                v[10] = (n * v[1] - nu * (v[0] + v[2])) / e;
                v[11] = (v[2] - nu * (v[0] + v[1])) / e;
            }
        }
        return out;
    }

    // The half-space's response at the surface, summed over the loads; the deflection factor from the
    // elliptic integrals, the rest elementary. Points on a load's edge are not used.
    void AddSurfaceHalfSpace(int i, std::array<double, 12>& v) const
    {
        const double nu = m_s.g_arrLayerPoisson[1];
        const double e = m_s.g_arrLayerModulus[1];
        for (int j = 1; j <= m_s.g_intLoadCount; ++j)
        {
            const TLoadAtPoint g = Geometry(i, j, 1.0); // mm
            const double a = g.radius;
            const double r = g.distance;
            const double p = g.pressure;
            double factor = 1.0;
            if (r == a)
                factor = 2.0 / std::numbers::pi;
            else if (r > 0.0 && r < a)
                factor = 2.0 / std::numbers::pi * std::comp_ellint_2(r / a);
            else if (r > a)
            {
                const double k = a / r;
                factor = 2.0 / std::numbers::pi / k *
                         (std::comp_ellint_2(k) - (1.0 - k * k) * std::comp_ellint_1(k));
            }
            TResponse h = IsotropicHalfSpace(g, 0.0, nu);
            h.w = 2.0 * (1.0 - nu) * factor * a * p;
            h.ScaleDisplacements((1.0 + nu) / e);
            const double add[9] = {h.sigmaX, h.sigmaY, h.sigmaZ, h.tauXZ, h.tauYZ, h.tauXY, h.w, h.ux, h.uy};
            for (std::size_t c = 0; c < 9; ++c)
                v[c] += add[c];
        }
    }

    const TSolverState& m_s;
    double m_h1 = 1.0;
    TLoadAtPoint m_geometry[kMaxPoints][kMaxLoads];
    TLayerSystem m_layers;
    std::vector<double> m_nodes;
    std::vector<double> m_weights;
};

} // namespace converged
