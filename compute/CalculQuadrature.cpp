#include "compute/CalculQuadrature.h"

#include <array>
#include <cmath>
#include <numbers>

namespace
{

// Nodes and weights by Newton's method on the Legendre polynomial P_n.
TGaussRule MakeGaussRule(int n)
{
    TGaussRule rule;
    rule.count = n;
    for (int i = 0; i < n; ++i)
    {
        double x = std::cos(std::numbers::pi * (i + 0.75) / (n + 0.5));
        double derivative = 1.0;
        for (int iteration = 0; iteration < 100; ++iteration)
        {
            double previous = 1.0;
            double current = x;
            for (int k = 2; k <= n; ++k)
            {
                const double next = ((2.0 * k - 1.0) * x * current - (k - 1.0) * previous) / k;
                previous = current;
                current = next;
            }
            derivative = n * (x * current - previous) / (x * x - 1.0);
            const double dx = current / derivative;
            x -= dx;
            if (std::abs(dx) < 1e-15)
                break;
        }
        rule.nodes[i] = x;
        rule.weights[i] = 2.0 / ((1.0 - x * x) * derivative * derivative);
    }
    return rule;
}

const TGaussRule kRule8 = MakeGaussRule(8);
const TGaussRule kRule16 = MakeGaussRule(16);

constexpr int kDegrees = TGaussRule::kMaxPoints; // Legendre degrees 0..15

// (2l + 1) P_l(x_n) at the nodes of the 16-point rule.
const auto kLegendre = []
{
    std::array<std::array<double, kDegrees>, TGaussRule::kMaxPoints> table{};
    for (int n = 0; n < TGaussRule::kMaxPoints; ++n)
    {
        const double x = kRule16.nodes[n];
        double previous = 1.0;
        double current = x;
        table[static_cast<std::size_t>(n)][0] = 1.0;
        table[static_cast<std::size_t>(n)][1] = 3.0 * x;
        for (int l = 2; l < kDegrees; ++l)
        {
            const double next = ((2.0 * l - 1.0) * x * current - (l - 1.0) * previous) / l;
            previous = current;
            current = next;
            table[static_cast<std::size_t>(n)][static_cast<std::size_t>(l)] = (2.0 * l + 1.0) * current;
        }
    }
    return table;
}();

// Spherical Bessel functions j_0..j_15 at k > 0: upward from j_0 and j_1 where that is stable (k above the
// highest degree), otherwise downward from far above (Miller's way) and scaled to j_0 = sin k / k, and by
// their power series for small k, where the downward recurrence would overflow.
std::array<double, kDegrees> SphericalBessel(double k)
{
    std::array<double, kDegrees> j{};
    if (k < 1.0)
    {
        // j_l(k) = k^l / (2l + 1)!! sum_s (-k^2 / 2)^s / (s! (2l + 3)(2l + 5)...(2l + 2s + 1)).
        double lead = 1.0;
        for (int l = 0; l < kDegrees; ++l)
        {
            if (l > 0)
                lead *= k / (2.0 * l + 1.0);
            double term = 1.0;
            double sum = 1.0;
            for (int s = 1; s < 30 && std::abs(term) > 1e-17; ++s)
            {
                term *= -k * k / 2.0 / (s * (2.0 * l + 2.0 * s + 1.0));
                sum += term;
            }
            j[static_cast<std::size_t>(l)] = lead * sum;
        }
        return j;
    }
    const double j0 = std::sin(k) / k;
    if (k > kDegrees)
    {
        j[0] = j0;
        j[1] = j0 / k - std::cos(k) / k;
        for (int l = 1; l + 1 < kDegrees; ++l)
            j[static_cast<std::size_t>(l + 1)] =
                (2.0 * l + 1.0) / k * j[static_cast<std::size_t>(l)] - j[static_cast<std::size_t>(l - 1)];
        return j;
    }
    const int start = kDegrees + 20 + static_cast<int>(k);
    double above = 0.0;
    double current = 1e-30;
    for (int l = start; l >= 1; --l)
    {
        const double below = (2.0 * l + 1.0) / k * current - above;
        above = current;
        current = below; // j_(l - 1), unscaled
        if (l - 1 < kDegrees)
            j[static_cast<std::size_t>(l - 1)] = current;
    }
    // j_0 may be near a zero of sin k; j_1 is then far from one, and scales instead.
    const double j1 = j0 / k - std::cos(k) / k;
    const double scale = std::abs(j0) > std::abs(j1) ? j0 / j[0] : j1 / j[1];
    for (double& value : j)
        value *= scale;
    return j;
}

} // namespace

const TGaussRule& GaussRule8()
{
    return kRule8;
}

const TGaussRule& GaussRule16()
{
    return kRule16;
}

// On the panel, m = c + (width / 2) x with x in [-1, 1], and exp(i (m r - pi/4)) = exp(i (c r - pi/4))
// exp(i kappa x), kappa = r width / 2. Filon's rule integrates the polynomial through the smooth factor's
// values at the nodes against the oscillation exactly; per node, the oscillation exp(i kappa x_n) is then
// replaced by its expansion in Legendre polynomials up to the rule's degree 15:
// sum over l of (2l + 1) i^l j_l(kappa) P_l(x_n). The slowly varying Hankel factors are part of the
// smooth factor.
void FarBesselOnPanel(double from, double width, double distance, TBesselPair values[TGaussRule::kMaxPoints])
{
    const double half = width / 2.0;
    const double centre = from + half;
    const double kappa = distance * half;
    const std::array<double, kDegrees> j = SphericalBessel(kappa);
    // The coefficients of the real (even l) and imaginary (odd l) parts, with the signs of i^l.
    std::array<double, kDegrees> signedJ{};
    for (int l = 0; l < kDegrees; ++l)
        signedJ[static_cast<std::size_t>(l)] =
            ((l / 2) % 2 == 0 ? 1.0 : -1.0) * j[static_cast<std::size_t>(l)];
    const double phase = centre * distance - std::numbers::pi / 4.0;
    const double cosPhase = std::cos(phase);
    const double sinPhase = std::sin(phase);
    for (int n = 0; n < TGaussRule::kMaxPoints; ++n)
    {
        const auto& legendre = kLegendre[static_cast<std::size_t>(n)];
        double real = 0.0;
        double imaginary = 0.0;
        for (int l = 0; l < kDegrees; l += 2)
        {
            real += signedJ[static_cast<std::size_t>(l)] * legendre[static_cast<std::size_t>(l)];
            imaginary += signedJ[static_cast<std::size_t>(l + 1)] * legendre[static_cast<std::size_t>(l + 1)];
        }
        // The oscillation's stand-in exp(i (c r - pi/4)) (real + i imaginary).
        const double oscillationRe = cosPhase * real - sinPhase * imaginary;
        const double oscillationIm = cosPhase * imaginary + sinPhase * real;
        const THankelFactors h = HankelFactors((centre + half * kRule16.nodes[n]) * distance);
        values[n] = {h.amplitude * (h.p0 * oscillationRe - h.q0 * oscillationIm),
                     h.amplitude * (h.q1 * oscillationRe + h.p1 * oscillationIm)};
    }
}
