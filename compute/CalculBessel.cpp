#include "compute/CalculBessel.h"

#include <array>
#include <cmath>
#include <numbers>

namespace
{

// J0 and J1 to rounding (within 1e-15), since the integration evaluates them tens of thousands of times
// per run: up to x = 25 from a table of Taylor expansions about the centres of intervals 0.5 wide, built
// once from values computed by Miller's recurrence; beyond, from Hankel's asymptotic expansion, whose
// terms fall below 1e-16 within eight terms of each series there.
class TBesselTable
{
public:
    TBesselTable()
    {
        for (int i = 0; i < kIntervals; ++i)
            Expand(i);
        double p0 = 1.0;
        double p1 = 1.0;
        for (int k = 1; k < 2 * kHankelTerms; ++k)
        {
            p0 *= (0.0 - (2.0 * k - 1.0) * (2.0 * k - 1.0)) / (8.0 * k);
            p1 *= (4.0 - (2.0 * k - 1.0) * (2.0 * k - 1.0)) / (8.0 * k);
            const double sign = (k / 2) % 2 == 0 ? 1.0 : -1.0;
            (k % 2 == 0 ? m_hankelP0 : m_hankelQ0)[static_cast<std::size_t>(k / 2)] = sign * p0;
            (k % 2 == 0 ? m_hankelP1 : m_hankelQ1)[static_cast<std::size_t>(k / 2)] = sign * p1;
        }
        m_hankelP0[0] = 1.0;
        m_hankelP1[0] = 1.0;
    }

    TBesselPair At(double x) const
    {
        if (x < kTableEnd)
        {
            const auto i = static_cast<std::size_t>(x / kWidth);
            const double t = x - (static_cast<double>(i) + 0.5) * kWidth;
            const auto& c0 = m_j0[i];
            const auto& c1 = m_j1[i];
            double j0 = c0[kDegree];
            double j1 = c1[kDegree];
            for (int k = kDegree - 1; k >= 0; --k)
            {
                j0 = j0 * t + c0[static_cast<std::size_t>(k)];
                j1 = j1 * t + c1[static_cast<std::size_t>(k)];
            }
            return {j0, j1};
        }
        const THankelFactors h = Hankel(x);
        const double w = x - std::numbers::pi / 4.0;
        const double c = std::cos(w);
        const double s = std::sin(w);
        return {h.amplitude * (h.p0 * c - h.q0 * s), h.amplitude * (h.p1 * s + h.q1 * c)};
    }

    // J_n(x) = sqrt(2 / (pi x)) (P_n cos w_n - Q_n sin w_n), w_0 = x - pi/4, w_1 = w_0 - pi/2.
    THankelFactors Hankel(double x) const
    {
        const double u = 1.0 / x;
        const double u2 = u * u;
        THankelFactors h;
        for (int k = kHankelTerms - 1; k >= 0; --k)
        {
            const auto n = static_cast<std::size_t>(k);
            h.p0 = h.p0 * u2 + m_hankelP0[n];
            h.q0 = h.q0 * u2 + m_hankelQ0[n];
            h.p1 = h.p1 * u2 + m_hankelP1[n];
            h.q1 = h.q1 * u2 + m_hankelQ1[n];
        }
        h.q0 *= u;
        h.q1 *= u;
        h.amplitude = std::sqrt(2.0 / (std::numbers::pi * x));
        return h;
    }

private:
    static constexpr double kWidth = 0.5;
    static constexpr double kTableEnd = kHankelFrom;
    static constexpr int kIntervals = 50;
    static constexpr int kDegree = 12;
    static constexpr int kHankelTerms = 8;

    // J0 and J1 at x by Miller's downward recurrence, normalised with J0 + 2 (J2 + J4 + ...) = 1.
    static TBesselPair Miller(double x)
    {
        const int start = 2 * (static_cast<int>(x) / 2) + 40;
        double above = 0.0;
        double current = 1e-30;
        double j0 = 0.0;
        double j1 = 0.0;
        double norm = 0.0;
        for (int k = start; k >= 1; --k)
        {
            const double below = 2.0 * k / x * current - above;
            above = current;
            current = below; // J_(k-1)
            if (k - 1 == 1)
                j1 = current;
            if ((k - 1) % 2 == 0)
                norm += (k - 1 == 0 ? 1.0 : 2.0) * current;
        }
        j0 = current;
        return {j0 / norm, j1 / norm};
    }

    // Taylor coefficients about the centre c of interval i: J0's from x y'' + y' + x y = 0, which gives
    // c (k + 2)(k + 1) d_(k+2) = -((k + 1)^2 d_(k+1) + c d_k + d_(k-1)); J1 = -J0'.
    void Expand(int i)
    {
        const double c = (i + 0.5) * kWidth;
        const TBesselPair at = Miller(c);
        std::array<double, kDegree + 2> d{};
        d[0] = at.j0;
        d[1] = -at.j1;
        for (int k = 0; k + 2 <= kDegree + 1; ++k)
        {
            const double previous = k == 0 ? 0.0 : d[static_cast<std::size_t>(k - 1)];
            d[static_cast<std::size_t>(k + 2)] =
                -((k + 1.0) * (k + 1.0) * d[static_cast<std::size_t>(k + 1)] +
                  c * d[static_cast<std::size_t>(k)] + previous) /
                (c * (k + 1.0) * (k + 2.0));
        }
        for (int k = 0; k <= kDegree; ++k)
        {
            m_j0[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = d[static_cast<std::size_t>(k)];
            m_j1[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] =
                -(k + 1.0) * d[static_cast<std::size_t>(k + 1)];
        }
    }

    std::array<std::array<double, kDegree + 1>, kIntervals> m_j0{};
    std::array<std::array<double, kDegree + 1>, kIntervals> m_j1{};
    std::array<double, kHankelTerms> m_hankelP0{};
    std::array<double, kHankelTerms> m_hankelQ0{};
    std::array<double, kHankelTerms> m_hankelP1{};
    std::array<double, kHankelTerms> m_hankelQ1{};
};

const TBesselTable kTable;

} // namespace

TBesselPair BesselJ0J1(double x)
{
    return kTable.At(x);
}

THankelFactors HankelFactors(double x)
{
    return kTable.Hankel(x);
}
