#include "compute/CalculLayers.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace
{

// The blocks of one interface: P and Q (2 by 4) from the upper layer, U and V (4 by 2) from the lower one.
struct TBlock24
{
    double e[2][4];
};

struct TBlock42
{
    double e[4][2];
};

TMatrix2 Multiply(const TBlock24& left, const TBlock42& right)
{
    double out[2][2] = {};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            for (int k = 0; k < 4; ++k)
                out[r][c] += left.e[r][k] * right.e[k][c];
    return {out[0][0], out[0][1], out[1][0], out[1][1]};
}

TMatrix2 operator*(const TMatrix2& x, const TMatrix2& y)
{
    return {x.a11 * y.a11 + x.a12 * y.a21, x.a11 * y.a12 + x.a12 * y.a22, x.a21 * y.a11 + x.a22 * y.a21,
            x.a21 * y.a12 + x.a22 * y.a22};
}

TMatrix2 operator*(const TMatrix2& x, double factor)
{
    return {x.a11 * factor, x.a12 * factor, x.a21 * factor, x.a22 * factor};
}

TMatrix2 operator+(const TMatrix2& x, const TMatrix2& y)
{
    return {x.a11 + y.a11, x.a12 + y.a12, x.a21 + y.a21, x.a22 + y.a22};
}

// X1 = P U, X2 = P V, X3 = Q U, X4 = Q V.
struct TInterfaceProducts
{
    TMatrix2 x1;
    TMatrix2 x2;
    TMatrix2 x3;
    TMatrix2 x4;
};

// The blocks of interface i at wave number m (lambda = m z_i) and their four products. The last interface
// has no U block: nothing grows with depth in the half-space below it.
TInterfaceProducts InterfaceProducts(const TLayerSetUp& s, int i, double m)
{
    const double l = m * s.interfaceDepth[i];
    const double nu = s.poisson[i];
    const double nl = s.poisson[i + 1];
    const double r = s.ratio[i];
    const double ms = m * s.sliding[i];
    const TBlock24 p{
        {{-1.0 - l, l + 4.0 * nu - 2.0, -2.0 * nu - l, l + 2.0 * nu - 1.0}, {1.0, -1.0, 1.0, -1.0}}};
    const TBlock24 q{
        {{l - 1.0, l + 2.0 - 4.0 * nu, 2.0 * nu - l, 2.0 * nu - 1.0 - l}, {-1.0, -1.0, 1.0, 1.0}}};
    const bool lastInterface = i == s.layerCount - 1;
    if (lastInterface && s.lastAnisotropy != 1.0)
    {
        const double k = s.rootK;
        const double g = (s.lastAnisotropy + nl) / (1.0 + nl);
        const TBlock42 v{{{1.0, 1.0}, {-1.0, -k}, {-r, -g * r * k}, {g * r - ms, r - k * ms}}};
        return {{}, Multiply(p, v), {}, Multiply(q, v)};
    }
    const TBlock42 v{{{1.0, l + 1.0 - 2.0 * nl},
                      {-1.0, 2.0 * nl - l},
                      {-r, -r * (l + 2.0 - 4.0 * nl)},
                      {r - ms, (2.0 * nl - l) * ms - (1.0 - l) * r}}};
    if (lastInterface)
        return {{}, Multiply(p, v), {}, Multiply(q, v)};
    const TBlock42 u{{{1.0, l + 2.0 * nl - 1.0},
                      {1.0, l + 2.0 * nl},
                      {r, -r * (2.0 - 4.0 * nl - l)},
                      {ms + r, (l + 2.0 * nl) * ms + (l + 1.0) * r}}};
    return {Multiply(p, u), Multiply(p, v), Multiply(q, u), Multiply(q, v)};
}

} // namespace

namespace
{

bool SameBits(double x, double y)
{
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

} // namespace

// The same layer system to the bit: anything else could change a coefficient in its last digit.
bool TLayerSystem::Holds(const TMemo& memo) const
{
    const TLayerSetUp& a = memo.setUp;
    const TLayerSetUp& b = m_setUp;
    const int n = b.layerCount;
    if (!memo.started || n != a.layerCount || !SameBits(a.lastAnisotropy, b.lastAnisotropy) ||
        !SameBits(a.rootK, b.rootK))
        return false;
    for (int i = 1; i <= n; ++i)
        if (!SameBits(a.poisson[i], b.poisson[i]))
            return false;
    for (int i = 1; i <= n - 1; ++i)
        if (!SameBits(a.interfaceDepth[i], b.interfaceDepth[i]) || !SameBits(a.ratio[i], b.ratio[i]) ||
            !SameBits(a.sliding[i], b.sliding[i]))
            return false;
    return true;
}

void TLayerSystem::SetUp(const TLayerSetUp& setUp)
{
    m_setUp = setUp;
    m_panelValues = nullptr;
    m_panelKnown = false;
    for (std::size_t i = 0; i < kMemos; ++i)
        if (Holds(m_memos[i]))
        {
            m_memo = i;
            return;
        }
    m_memo = (m_memo + 1) % kMemos;
    TMemo& memo = m_memos[m_memo];
    memo.started = true;
    memo.setUp = setUp;
    memo.panels.Clear();
}

void TLayerSystem::Forget()
{
    for (TMemo& memo : m_memos)
    {
        memo.started = false;
        memo.panels.Clear();
    }
    m_panelValues = nullptr;
    m_panelKnown = false;
}

void TLayerSystem::StartPanel(double from, double width, int points)
{
    const auto size = static_cast<std::size_t>(points * Stride());
    m_panelValues = m_memos[m_memo].panels.Panel(from, width, points, 0.0, size, m_panelKnown);
}

void TLayerSystem::ComputeCoefficients(double m, int node)
{
    if (m_panelValues == nullptr)
    {
        ComputeCoefficients(m);
        return;
    }
    double* values = m_panelValues + static_cast<std::ptrdiff_t>(node * Stride());
    m_wave = m;
    if (m_panelKnown)
    {
        Restore(values);
        return;
    }
    Solve(m);
    Save(values);
}

void TLayerSystem::ComputeCoefficients(double m)
{
    m_wave = m;
    Solve(m);
}

// What the kernels read of a wave number's coefficients.
void TLayerSystem::Save(double* values) const
{
    const int n = m_setUp.layerCount;
    for (int i = 1; i <= n - 1; ++i)
    {
        *values++ = m_a[i];
        *values++ = m_b[i];
        *values++ = m_c[i + 1];
        *values++ = m_d[i + 1];
    }
    *values = m_depthDecay[1];
}

void TLayerSystem::Restore(const double* values)
{
    const int n = m_setUp.layerCount;
    for (int i = 1; i <= n - 1; ++i)
    {
        m_a[i] = *values++;
        m_b[i] = *values++;
        m_c[i + 1] = *values++;
        m_d[i + 1] = *values++;
    }
    m_depthDecay[1] = *values;
}

void TLayerSystem::Solve(double m)
{
    // exp(-m h_i) of every layer above the last, and their products exp(-m z_i): the only exponentials
    // the coefficients need.
    const int n = m_setUp.layerCount;
    m_depthDecay[0] = 1.0;
    for (int i = 1; i <= n - 1; ++i)
    {
        m_layerDecay[i] = std::exp(-m * (InterfaceDepth(i) - InterfaceDepth(i - 1)));
        m_depthDecay[i] = m_depthDecay[i - 1] * m_layerDecay[i];
    }
    ChainFromTheBottom();
    CloseAtTheSurface();
    const auto combine = [this](double x1, double x2) { return x2 * m_qb + x1 * m_qa; };
    for (int i = 1; i <= n - 1; ++i)
    {
        const TMatrix2& t = m_chain[i];
        const double below = m_depthDecay[i];
        m_a[i] = combine(t.a11, t.a12) * below;
        m_b[i] = combine(t.a21, t.a22) * below;
        if (i == 1)
            continue;
        const TMatrix2& tp = m_chainPrime[i];
        const double above = m_depthDecay[i - 1];
        m_c[i] = combine(tp.a11, tp.a12) * above;
        m_d[i] = combine(tp.a21, tp.a22) * above;
    }
    const double top = m_depthDecay[n - 1];
    m_c[n] = m_qa * top;
    m_d[n] = m_qb * top;
}

void TLayerSystem::ChainFromTheBottom()
{
    const double m = m_wave;
    const int last = m_setUp.layerCount - 1;
    for (int i = last; i >= 1; --i)
    {
        const TInterfaceProducts x = InterfaceProducts(m_setUp, i, m);
        const double factor = 1.0 / (4.0 * (m_setUp.poisson[i] - 1.0));
        if (i == last)
        {
            m_chain[i] = x.x2 * factor;
            m_chainPrime[i] = x.x4 * factor;
            continue;
        }
        const double decay = m_layerDecay[i + 1] * m_layerDecay[i + 1];
        const TMatrix2 lowerDecayed = m_chain[i + 1] * decay;
        m_chain[i] = (x.x2 * m_chainPrime[i + 1] + x.x1 * lowerDecayed) * factor;
        m_chainPrime[i] = (x.x4 * m_chainPrime[i + 1] + x.x3 * lowerDecayed) * factor;
    }
}

void TLayerSystem::CloseAtTheSurface()
{
    const double nu = m_setUp.poisson[1];
    const TMatrix2& t = m_chain[1];
    const TMatrix2& tp = m_chainPrime[1];
    const double g2 = m_depthDecay[1] * m_depthDecay[1];
    const double g4 = g2 * g2;
    const double bracket =
        4.0 * nu * (1.0 - 2.0 * nu) * (t.a22 * tp.a21 - t.a21 * tp.a22) +
        2.0 * (t.a12 * tp.a11 - t.a11 * tp.a12) +
        (1.0 - 4.0 * nu) * (tp.a12 * t.a21 + t.a12 * tp.a21 - t.a11 * tp.a22 - tp.a11 * t.a22);
    const double delta =
        tp.a11 * tp.a22 - tp.a12 * tp.a21 + g2 * bracket + g4 * (t.a11 * t.a22 - t.a12 * t.a21);
    m_qa = (tp.a12 - 2.0 * nu * tp.a22 - (2.0 * nu * t.a22 + t.a12) * g2) / delta;
    m_qb = (2.0 * nu * tp.a21 + (2.0 * nu * t.a21 + t.a11) * g2 - tp.a11) / delta;
}

TKernels TLayerSystem::KernelsAt(double z, int layer) const
{
    if (layer == 1)
        return FirstLayerKernels(z);
    if (layer < m_setUp.layerCount)
        return InnerLayerKernels(z, layer);
    return LastLayerKernels(z);
}

// The first layer's kernels hold only what the layers below add to the response of a half-space with the
// first layer's Poisson ratio; that response itself is added in closed form after the integration.
TKernels TLayerSystem::FirstLayerKernels(double z) const
{
    const double m = m_wave;
    const double nu = m_setUp.poisson[1];
    const double a = m_a[1];
    const double b = m_b[1];
    if (z == 0.0)
    {
        const double g = m_depthDecay[1];
        const double shear = 4.0 * (1.0 - nu) * (a + 2.0 * nu * b) * g;
        return {4.0 * (1.0 - nu) * (a - (1.0 - 2.0 * nu) * b) * g,
                shear,
                4.0 * (1.0 + nu) * (a + 2.0 * nu * b) * g,
                shear,
                0.0,
                0.0};
    }
    const double l = m * z;
    // exp(-m (z_1 - z)) and exp(-m (z_1 + z)); exp(-m z) stays far from underflow for z <= z_1.
    const double atDepth = std::exp(-m * z);
    const double e1 = m_depthDecay[1] / atDepth;
    const double e2 = m_depthDecay[1] * atDepth;
    const double nu2 = nu * nu;
    TKernels k;
    k.K1 = ((2.0 * l + 3.0 - 4.0 * nu) * a - (l + 8.0 * nu2 + 2.0 - 8.0 * nu - 4.0 * nu * l) * b) * e2 +
           (a - (2.0 - 4.0 * nu - l) * b) * e1;
    k.K2 = ((3.0 - 4.0 * nu - 2.0 * l) * a - (4.0 * nu * l + 8.0 * nu2 + 1.0 - 8.0 * nu - l) * b) * e2 +
           (a + (l + 1.0) * b) * e1;
    k.K3 = ((4.0 * nu + 3.0 - 2.0 * l) * a + (l + 8.0 * nu2 + 4.0 * nu - 1.0 - 4.0 * nu * l) * b) * e2 +
           (a + (l + 4.0 * nu + 1.0) * b) * e1;
    k.K4 = ((3.0 - 4.0 * nu - 2.0 * l) * a + (l + 8.0 * nu - 1.0 - 8.0 * nu2 - 4.0 * nu * l) * b) * e2 +
           (a + (l + 1.0) * b) * e1;
    k.K5 = (-(2.0 * l + 1.0) * a + (l + 1.0 - 2.0 * nu - 4.0 * nu * l) * b) * e2 +
           (a - (1.0 - 2.0 * nu - l) * b) * e1;
    k.K6 = (-(1.0 - 2.0 * l) * a + (4.0 * nu * l - 2.0 * nu - l) * b) * e2 + (a + (l + 2.0 * nu) * b) * e1;
    return k;
}

namespace
{

// The part of a layer's kernels that decays upwards from the layer's bottom (coefficients A, B) ...
TKernels LowerTerms(double a, double b, double l, double nu)
{
    return {a - (2.0 - 4.0 * nu - l) * b, a + (l + 1.0) * b,
            a + (l + 4.0 * nu + 1.0) * b, a + (l + 1.0) * b,
            a - (1.0 - 2.0 * nu - l) * b, a + (l + 2.0 * nu) * b};
}

// ... and the part that decays downwards from its top (coefficients C, D).
TKernels UpperTerms(double c, double d, double l, double nu)
{
    return {-((l + 2.0 - 4.0 * nu) * d + c), c - (1.0 - l) * d,
            c - (4.0 * nu + 1.0 - l) * d,    c - (1.0 - l) * d,
            c + (l + 1.0 - 2.0 * nu) * d,    -c + (2.0 * nu - l) * d};
}

TKernels Weighted(const TKernels& lower, double eL, const TKernels& upper, double eU)
{
    return {lower.K1 * eL + upper.K1 * eU, lower.K2 * eL + upper.K2 * eU, lower.K3 * eL + upper.K3 * eU,
            lower.K4 * eL + upper.K4 * eU, lower.K5 * eL + upper.K5 * eU, lower.K6 * eL + upper.K6 * eU};
}

} // namespace

TKernels TLayerSystem::InnerLayerKernels(double z, int layer) const
{
    const double m = m_wave;
    const double nu = m_setUp.poisson[layer];
    const double l = m * z;
    const double eL = std::exp(-m * (InterfaceDepth(layer) - z));
    const double eU = std::exp(-m * (z - InterfaceDepth(layer - 1)));
    return Weighted(LowerTerms(m_a[layer], m_b[layer], l, nu), eL, UpperTerms(m_c[layer], m_d[layer], l, nu),
                    eU);
}

TKernels TLayerSystem::LastLayerKernels(double z) const
{
    const double m = m_wave;
    const int n = m_setUp.layerCount;
    const double nu = m_setUp.poisson[n];
    const double below = z - InterfaceDepth(n - 1);
    const double eU = std::exp(-m * below);
    const double c = m_c[n];
    const double d = m_d[n];
    if (LastLayerIsotropic())
        return Weighted({}, 0.0, UpperTerms(c, d, m * z, nu), eU);
    const double an = m_setUp.lastAnisotropy;
    const double k = m_setUp.rootK;
    const double eK = std::exp(-k * m * below);
    const double g = (an + nu) / (1.0 + nu);
    return {-c * eU - g * k * d * eK,
            d * eK + g * c * eU,
            (1.0 - nu) * d * eK / (an - nu) + c * eU,
            (1.0 + nu) * d * eK / (an + nu) + c * eU,
            d * eK + c * eU,
            -c * eU - k * d * eK};
}
