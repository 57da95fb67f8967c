#pragma once
// A slow, converged integration over the wave number of the layered system the solver computes, built
// from the equations of elasticity rather than from the solver's layer algebra, so that it judges the
// solver's formulation as well as its integration. It shares nothing with the solver but the input state:
// - each layer's equilibrium equations, in the Hankel domain, are four first-order equations in the
//   radial and vertical displacement and the shear and normal tractions on horizontal planes; their
//   exponential solutions (exp(-m z), exp(-K m z) and, for an isotropic layer whose roots are double,
//   m z exp(-m z)) are referred to the top of the layer when they decay downwards and to its bottom when
//   they grow, so nothing overflows; the tractions at the surface and the continuity across every
//   interface (a slip proportional to the shear traction where the bond is partial) make one linear
//   system per wave number, solved by Gaussian elimination;
// - a layer's constants come from its compliances: E the vertical modulus, E / n the horizontal one,
//   nu both Poisson ratios, and, for the transversely isotropic last layer, the shear modulus on vertical
//   planes for which exp(-m z) stays a solution; its second root K then follows from the equations;
// - 16-point Gauss-Legendre panels, geometrically growing from m = 1e-7 / h_1 and then of a width that
//   holds at most one period of the fastest Bessel product, up to where the slowest-decaying depth has
//   died out to exp(-30); the standard library's Bessel functions, exact to rounding;
// - the whole response is integrated at every depth, except at the surface, where nothing decays: there
//   the response of a half-space of the first layer's material is taken out of the integrand and added in
//   closed form (the integrals of Bessel products over the load, the deflection with the standard
//   library's elliptic integrals).
// Integrate() returns the integration on two grids, the second with panels half as wide, so that a test
// can show the reference has converged before it judges the solver by it.
#include "compute/VariableGlobaleSouple.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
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

// The state of a layer at one depth and wave number: radial and vertical displacement U, W (the factors
// of J1(m r) and J0(m r)) and the tractions on a horizontal plane divided by m, t = T / m (shear, factor
// of J1(m r)) and s = S / m (normal, factor of J0(m r)). Lengths are in units of h_1.
using TState = std::array<double, 4>; // U, W, t, s

// The constants of one layer's equations U' = m (W + t / c44), W' = m (s / c33 - (c13 / c33) U),
// t' = m ((c11 - c13^2 / c33) U + (c13 / c33) s), s' = -m t, written so that they stay finite for an
// incompressible material, and the compliances of its strains.
struct TMaterial
{
    double alpha = 0.0;     // c13 / c33
    double beta = 0.0;      // 1 / c33
    double plane = 0.0;     // c11 - c13^2 / c33, the stiffness of a horizontal plane free of vertical stress
    double shear = 0.0;     // c44
    double sum = 0.0;       // 1 / (s11 + s12): sigma r + sigma t per unit of the horizontal divergence
    double twist = 0.0;     // 1 / (s11 - s12) = c11 - c12
    double root = 1.0;      // K: the solutions are exp(+-m z) and exp(+-K m z)
    bool doubleRoot = true; // K = 1: the second pair of solutions is m z exp(+-m z)
    double s11 = 0.0, s12 = 0.0, s13 = 0.0, s33 = 0.0;
};

// `algebraAnisotropy` is the n of the equations (the last layer's own, 1 for the others: the layered
// system treats only the last layer as transversely isotropic); `n` is the one of its strains.
inline TMaterial Material(double e, double nu, double n, double algebraAnisotropy)
{
    TMaterial c;
    c.s11 = n / e;
    c.s12 = -nu / e;
    c.s13 = -nu / e;
    c.s33 = 1.0 / e;
    const double a11 = algebraAnisotropy / e;
    const double a12 = -nu / e;
    const double a13 = -nu / e;
    const double a33 = 1.0 / e;
    c.alpha = -a13 / (a11 + a12);
    c.beta = a33 - 2.0 * a13 * a13 / (a11 + a12);
    c.plane = a11 / (a11 * a11 - a12 * a12);
    c.sum = 1.0 / (a11 + a12);
    c.twist = 1.0 / (a11 - a12);
    // The characteristic equation in mu^2 is mu^4 + (2 alpha - plane / c44) mu^2 + alpha^2 + beta plane = 0:
    // mu = 1 is a root for this c44, and the other root's square is the product of the two.
    c.shear = c.plane / (1.0 + 2.0 * c.alpha + c.alpha * c.alpha + c.beta * c.plane);
    c.root = std::sqrt(c.alpha * c.alpha + c.beta * c.plane);
    c.doubleRoot = algebraAnisotropy == 1.0;
    return c;
}

// The state vector of the solution exp(mu m z) (mu = +-1 or +-K), normalised to s = 1, from the last
// three equations; the first holds at a root.
inline TState Mode(const TMaterial& c, double mu)
{
    const double u = -(mu * mu + c.alpha) / c.plane;
    const double w = (c.alpha * (mu * mu + c.alpha) / c.plane + c.beta) / mu;
    return {u, w, -mu, 1.0};
}

// Its derivative with respect to mu: at a double root, (v' + m z v) exp(mu m z) is the second solution.
inline TState ModeSlope(const TMaterial& c, double mu)
{
    const double w = Mode(c, mu)[1];
    return {-2.0 * mu / c.plane, 2.0 * c.alpha / c.plane - w / mu, -1.0, 0.0};
}

class TConvergedIntegration
{
public:
    explicit TConvergedIntegration(const TSolverState& s)
        : m_s(s)
    {
        GaussLegendre(16, m_nodes, m_weights);
        m_h1 = s.g_arrLayerThickness[1];
        const int n = s.g_intLayerCount;
        if (n < 2)
            throw std::invalid_argument("the converged integration needs two layers or more");
        double depth = 0.0;
        m_bottom.assign(static_cast<std::size_t>(n + 1), 0.0);
        m_materials.resize(static_cast<std::size_t>(n + 1));
        m_slip.assign(static_cast<std::size_t>(n + 1), 0.0);
        for (int i = 1; i <= n; ++i)
        {
            const double nu = s.g_arrLayerPoisson[i];
            const double e = s.g_arrLayerModulus[i];
            const double an = s.g_arrLayerAnisotropy[i];
            m_materials[static_cast<std::size_t>(i)] = Material(e, nu, an, i == n ? an : 1.0);
            if (i == n)
                break;
            depth += s.g_arrLayerThickness[i];
            m_bottom[static_cast<std::size_t>(i)] = depth / m_h1;
            // The partial bond: the layers slip on each other by (1 - a) / a times the shear traction
            // times h_1 (1 + nu) / E of the layer below.
            const double a = std::max(s.g_arrInterfaceAdherence[i], 0.001);
            const double below = (1.0 + s.g_arrLayerPoisson[i + 1]) / s.g_arrLayerModulus[i + 1];
            m_slip[static_cast<std::size_t>(i)] = (1.0 - a) / a * below;
        }
        m_halfSpaceSurface = HalfSpaceSurface();
    }

    TReference Integrate() { return {Run(1.0), Run(0.5)}; }

private:
    int LayerCount() const { return m_s.g_intLayerCount; }
    const TMaterial& MaterialOf(int layer) const { return m_materials[static_cast<std::size_t>(layer)]; }
    double Top(int layer) const { return layer == 1 ? 0.0 : m_bottom[static_cast<std::size_t>(layer - 1)]; }
    double Bottom(int layer) const { return m_bottom[static_cast<std::size_t>(layer)]; }
    int Unknowns(int layer) const { return layer < LayerCount() ? 4 : 2; }
    int FirstUnknown(int layer) const { return 4 * (layer - 1); }
    double Depth(int k) const { return m_s.g_arrDepth[k] / m_h1; }
    bool AtSurface(int k) const { return m_s.g_arrDepth[k] == 0.0; }

    // Solution b (0..3) of layer L at depth z: 0 and 1 decay from the top, 2 and 3 grow towards the bottom.
    TState Basis(int layer, int b, double z, double m) const
    {
        const TMaterial& c = MaterialOf(layer);
        const bool growing = b >= 2;
        const double sign = growing ? 1.0 : -1.0;
        const double zeta = growing ? z - Bottom(layer) : z - Top(layer);
        const bool second = b % 2 == 1;
        const double rate = second && !c.doubleRoot ? c.root : 1.0;
        const double e = std::exp(sign * rate * m * zeta);
        TState v = Mode(c, sign * rate);
        if (second && c.doubleRoot)
        {
            const TState slope = ModeSlope(c, sign);
            for (std::size_t q = 0; q < 4; ++q)
                v[q] = slope[q] + m * zeta * v[q];
        }
        for (double& x : v)
            x *= e;
        return v;
    }

    // The coefficients of every layer's solutions at m for a unit normal traction S = 1 at the surface.
    static constexpr int kMaxUnknowns = 4 * (kMaxLayers - 1) + 2;
    using TCoefficients = std::array<double, kMaxUnknowns>;

    TCoefficients Solve(double m) const
    {
        const int n = LayerCount();
        const int size = 4 * (n - 1) + 2;
        double a[kMaxUnknowns][kMaxUnknowns + 1] = {};
        for (int b = 0; b < Unknowns(1); ++b)
        {
            const TState v = Basis(1, b, 0.0, m);
            a[0][b] = v[2];
            a[1][b] = v[3];
        }
        a[1][size] = 1.0 / m;
        for (int i = 1; i <= n - 1; ++i)
        {
            const int row = 2 + 4 * (i - 1);
            const double z = Bottom(i);
            const double slip = m_slip[static_cast<std::size_t>(i)];
            for (int side = 0; side < 2; ++side)
            {
                const int layer = i + side;
                const double sign = side == 0 ? 1.0 : -1.0;
                for (int b = 0; b < Unknowns(layer); ++b)
                {
                    const TState v = Basis(layer, b, z, m);
                    const int col = FirstUnknown(layer) + b;
                    a[row][col] = sign * v[1];
                    a[row + 1][col] = sign * v[2];
                    a[row + 2][col] = sign * v[3];
                    a[row + 3][col] = sign * v[0] + (side == 0 ? slip * m * v[2] : 0.0);
                }
            }
        }
        for (int col = 0; col < size; ++col)
        {
            int pivot = col;
            for (int row = col + 1; row < size; ++row)
                if (std::abs(a[row][col]) > std::abs(a[pivot][col]))
                    pivot = row;
            for (int k = col; k <= size; ++k)
                std::swap(a[col][k], a[pivot][k]);
            for (int row = col + 1; row < size; ++row)
            {
                const double f = a[row][col] / a[col][col];
                if (f != 0.0)
                    for (int k = col; k <= size; ++k)
                        a[row][k] -= f * a[col][k];
            }
        }
        TCoefficients x{};
        for (int row = size - 1; row >= 0; --row)
        {
            double sum = a[row][size];
            for (int k = row + 1; k < size; ++k)
                sum -= a[row][k] * x[static_cast<std::size_t>(k)];
            x[static_cast<std::size_t>(row)] = sum / a[row][row];
        }
        return x;
    }

    TState StateAt(const TCoefficients& x, int layer, double z, double m) const
    {
        TState out{};
        for (int b = 0; b < Unknowns(layer); ++b)
        {
            const TState v = Basis(layer, b, z, m);
            const double coefficient = x[static_cast<std::size_t>(FirstUnknown(layer) + b)];
            for (std::size_t q = 0; q < 4; ++q)
                out[q] += coefficient * v[q];
        }
        return out;
    }

    // A half-space of the first layer's material at its surface under S = 1: U and W times m, which do not
    // depend on m.
    TState HalfSpaceSurface() const
    {
        const TState v0 = Basis(1, 0, 0.0, 1.0);
        const TState v1 = Basis(1, 1, 0.0, 1.0);
        // t = 0 and s = 1 at m = 1.
        const double det = v0[2] * v1[3] - v1[2] * v0[3];
        const double c0 = -v1[2] / det;
        const double c1 = v0[2] / det;
        TState out{};
        for (std::size_t q = 0; q < 4; ++q)
            out[q] = c0 * v0[q] + c1 * v1[q];
        return out;
    }

    // How fast the response at depth k dies out with m.
    double Decay(int k) const
    {
        if (AtSurface(k))
            return 2.0; // what the layers below add to the half-space's surface response
        const int n = LayerCount();
        const double z = Depth(k);
        if (m_s.g_arrDepthLayer[k] < n)
            return z;
        const double top = Top(n);
        return top + std::min(1.0, MaterialOf(n).root) * (z - top);
    }

    struct TLoadTerms
    {
        double factor; // -p a J1(m a): the surface traction's transform
        double j0;
        double j1;
        double j1OverX;
    };

    // Adds weight times the nine integrands of every point and depth at m.
    void AddAt(double m, double weight, std::vector<std::vector<std::array<double, 9>>>& sums) const
    {
        const TCoefficients x = Solve(m);
        const int loadCount = m_s.g_intLoadCount;
        std::array<TState, kMaxDepths> states{};
        for (int k = 1; k <= m_s.g_intDepthCount; ++k)
        {
            TState& st = states[static_cast<std::size_t>(k - 1)];
            st = StateAt(x, m_s.g_arrDepthLayer[k], Depth(k), m);
            if (AtSurface(k))
            {
                st[0] -= m_halfSpaceSurface[0] / m;
                st[1] -= m_halfSpaceSurface[1] / m;
                st[2] = 0.0; // the surface is free of shear: what the solution leaves is rounding
                st[3] -= 1.0 / m;
            }
        }
        for (int i = 1; i <= m_s.g_intPointCount; ++i)
        {
            std::array<TLoadTerms, kMaxLoads> loads{};
            for (int j = 1; j <= loadCount; ++j)
            {
                const double a = m_s.g_arrLoadRadius[j] / m_h1;
                const double r = Distance(i, j);
                TLoadTerms& t = loads[static_cast<std::size_t>(j - 1)];
                t.factor = -m_s.g_arrLoadPressure[j] * a * std::cyl_bessel_j(1.0, m * a);
                t.j0 = std::cyl_bessel_j(0.0, m * r);
                t.j1 = r > 0.0 ? std::cyl_bessel_j(1.0, m * r) : 0.0;
                t.j1OverX = r > 0.0 ? t.j1 / (m * r) : 0.5;
            }
            for (int k = 1; k <= m_s.g_intDepthCount; ++k)
            {
                const TMaterial& c = MaterialOf(m_s.g_arrDepthLayer[k]);
                const TState& st = states[static_cast<std::size_t>(k - 1)];
                const double u = st[0];
                const double w = st[1];
                const double shear = m * st[2];
                const double normal = m * st[3];
                auto& sum = sums[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k - 1)];
                for (int j = 1; j <= loadCount; ++j)
                {
                    const TLoadTerms& t = loads[static_cast<std::size_t>(j - 1)];
                    const TDirection d = Direction(i, j);
                    const double f = t.factor * weight;
                    const double horizontal = (c.sum * m * u + 2.0 * c.alpha * normal) * t.j0 * f;
                    const double difference = c.twist * m * u * (t.j0 - 2.0 * t.j1OverX) * f;
                    sum[0] += (horizontal + difference * d.cos2) / 2.0;
                    sum[1] += (horizontal - difference * d.cos2) / 2.0;
                    sum[2] += normal * t.j0 * f;
                    sum[3] += d.cos * shear * t.j1 * f;
                    sum[4] += d.sin * shear * t.j1 * f;
                    sum[5] += difference * d.sin2 / 2.0;
                    sum[6] += w * t.j0 * f;
                    sum[7] += d.cos * u * t.j1 * f;
                    sum[8] += d.sin * u * t.j1 * f;
                }
            }
        }
    }

    // The direction terms of the vector from point i to the centre of load j (0 when they coincide).
    struct TDirection
    {
        double cos = 0.0;
        double sin = 0.0;
        double cos2 = 0.0;
        double sin2 = 0.0;
    };

    TDirection Direction(int i, int j) const
    {
        const double dx = m_s.g_arrLoadX[j] - m_s.g_arrPointX[i];
        const double dy = m_s.g_arrLoadY[j] - m_s.g_arrPointY[i];
        const double r = std::hypot(dx, dy);
        if (r == 0.0)
            return {};
        const double c = dx / r;
        const double s = dy / r;
        return {c, s, c * c - s * s, 2.0 * s * c};
    }

    // Horizontal distance from point i to the centre of load j, in units of h_1.
    double Distance(int i, int j) const
    {
        return std::hypot(m_s.g_arrLoadX[j] - m_s.g_arrPointX[i], m_s.g_arrLoadY[j] - m_s.g_arrPointY[i]) /
               m_h1;
    }

    void AddPanel(double from, double to, std::vector<std::vector<std::array<double, 9>>>& sums) const
    {
        const double half = (to - from) / 2.0;
        const double mid = (to + from) / 2.0;
        for (std::size_t n = 0; n < m_nodes.size(); ++n)
            AddAt(mid + half * m_nodes[n], half * m_weights[n], sums);
    }

    TGrid Run(double widthFactor) const
    {
        const int pointCount = m_s.g_intPointCount;
        const int depthCount = m_s.g_intDepthCount;
        double spread = 0.0; // the largest a + r, in units of h_1
        for (int i = 1; i <= pointCount; ++i)
            for (int j = 1; j <= m_s.g_intLoadCount; ++j)
                spread = std::max(spread, m_s.g_arrLoadRadius[j] / m_h1 + Distance(i, j));
        double slowest = 2.0;
        for (int k = 1; k <= depthCount; ++k)
            slowest = std::min(slowest, Decay(k));
        const double end = 30.0 / slowest;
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
            const TMaterial& c = MaterialOf(m_s.g_arrDepthLayer[k]);
            for (int i = 1; i <= m_s.g_intPointCount; ++i)
            {
                const auto& f = sums[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k - 1)];
                std::array<double, 12>& v =
                    out[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k - 1)].v;
                for (std::size_t q = 0; q < 9; ++q)
                    v[q] = f[q];
                if (AtSurface(k))
                    AddSurfaceHalfSpace(i, v);
                for (std::size_t q = 6; q < 9; ++q)
                    v[q] *= m_h1;
                v[9] = c.s11 * v[0] + c.s12 * v[1] + c.s13 * v[2];
                v[10] = c.s12 * v[0] + c.s11 * v[1] + c.s13 * v[2];
                v[11] = c.s13 * (v[0] + v[1]) + c.s33 * v[2];
            }
        }
        return out;
    }

    // The half-space's surface response, summed over the loads, from the integrals over m of J1(m a) times
    // J0(m r), J0(m r) / m, J1(m r) / m and J0(m r) - 2 J1(m r) / (m r). Points on a load's edge are not
    // used. Lengths in units of h_1.
    void AddSurfaceHalfSpace(int i, std::array<double, 12>& v) const
    {
        const TMaterial& c = MaterialOf(1);
        const double u = m_halfSpaceSurface[0];
        const double w = m_halfSpaceSurface[1];
        for (int j = 1; j <= m_s.g_intLoadCount; ++j)
        {
            const double a = m_s.g_arrLoadRadius[j] / m_h1;
            const double r = Distance(i, j);
            const double pa = -m_s.g_arrLoadPressure[j] * a;
            const TDirection d = Direction(i, j);
            const bool inside = r < a;
            const double j0 = inside ? 1.0 / a : 0.0;
            double j0OverM = 1.0;
            if (r > 0.0 && inside)
                j0OverM = 2.0 / std::numbers::pi * std::comp_ellint_2(r / a);
            else if (!inside)
            {
                const double k = a / r;
                j0OverM = 2.0 / std::numbers::pi / k *
                          (std::comp_ellint_2(k) - (1.0 - k * k) * std::comp_ellint_1(k));
            }
            const double j1OverM = inside ? r / (2.0 * a) : a / (2.0 * r);
            const double twisted = inside ? 0.0 : -a / (r * r);
            const double horizontal = (c.sum * u + 2.0 * c.alpha) * j0 * pa;
            const double difference = c.twist * u * twisted * pa;
            v[0] += (horizontal + difference * d.cos2) / 2.0;
            v[1] += (horizontal - difference * d.cos2) / 2.0;
            v[2] += j0 * pa;
            v[5] += difference * d.sin2 / 2.0;
            v[6] += w * j0OverM * pa;
            v[7] += d.cos * u * j1OverM * pa;
            v[8] += d.sin * u * j1OverM * pa;
        }
    }

    const TSolverState& m_s;
    double m_h1 = 1.0;
    std::vector<double> m_bottom;       // depth of the bottom of each layer, units of h_1
    std::vector<TMaterial> m_materials; // by layer number
    std::vector<double> m_slip;         // slip per unit of shear traction under each layer
    TState m_halfSpaceSurface{};
    std::vector<double> m_nodes;
    std::vector<double> m_weights;
};

} // namespace converged
