#include "compute/SlabPasternak.h"

#include "compute/ArithmeticWatch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace
{

using TComplex = std::complex<double>;

constexpr double kStep = 0.02;       // of the normalized transform variable
constexpr double kKernelStop = 1e-9; // the integration ends once the kernel falls below this
constexpr std::array<double, 6> kWeddleWeight{5, 1, 6, 1, 5, 2};
// At a shear ratio of exactly 1 the two roots coincide and the closed form turns into 0/0. The solution is
// analytic in the ratio there, so the oscillating form taken this close below 1 gives the limit to about
// 1e-8 relative, well below the error of the integration itself.
constexpr double kCriticalRatioShift = 1e-8;

const char* const kSlabHint =
    "check the moduli, Poisson ratios and thicknesses of the bound layers, the foundation k and G and the "
    "contact pressure.";

// Bending properties of the layered section. Depths of neutral axes from the top of the group's upper
// layer; second moments of area in units of the upper layer's material.
struct TSection
{
    int n = 1;
    double h1 = 0, h2 = 0, h3 = 0;
    double D1 = 0, D2 = 0, D3 = 0;
    double r2 = 0, r3 = 0, r32 = 0;
    double z12 = 0, I12 = 0, D12 = 0;
    double z23 = 0, I23 = 0, D23 = 0;
    double z123 = 0, I123 = 0, D123 = 0;
    double a12 = 0, a23 = 0;
    double D = 0; // equivalent stiffness
};

double Bending(const TSlabLayer& l)
{
    return l.modulus * std::pow(l.thickness, 3) / (12 * (1 - l.poisson * l.poisson));
}

// The modular ratio of layer `lower` in units of layer `upper`.
double ModularRatio(const TSlabLayer& lower, const TSlabLayer& upper)
{
    return lower.modulus / upper.modulus * (1 - upper.poisson * upper.poisson) /
           (1 - lower.poisson * lower.poisson);
}

// Neutral axis and second moment of two bonded layers of thicknesses h and g, the lower with ratio r.
void BondedPair(double h, double g, double r, double& z, double& inertia)
{
    z = (h * h + (2 * h * g + g * g) * r) / (2 * (h + g * r));
    inertia = (h * h * h - 3 * h * h * z + 3 * h * z * z +
               r * (3 * g * (z - h) * (z - h) + g * g * g - 3 * g * g * (z - h))) /
              3;
}

void CheckLayerCount(int n)
{
    if (n < 1 || n > 3)
    {
        throw NumericError("The slab model takes 1 to 3 bound layers, not " + std::to_string(n) + ".");
    }
}

TSection SectionOf(const TSlabProblem& p)
{
    CheckLayerCount(p.LayerCount);
    const auto& L = p.Layers;
    TSection s;
    s.n = p.LayerCount;
    s.h1 = L[0].thickness;
    s.D1 = Bending(L[0]);
    s.D = s.D1;
    if (s.n == 1)
    {
        return s;
    }
    s.a12 = p.A12;
    s.h2 = L[1].thickness;
    s.D2 = Bending(L[1]);
    s.r2 = ModularRatio(L[1], L[0]);
    BondedPair(s.h1, s.h2, s.r2, s.z12, s.I12);
    s.D12 = L[0].modulus * s.I12 / (1 - L[0].poisson * L[0].poisson);
    if (s.n == 2)
    {
        s.D = (1 - s.a12) * (s.D1 + s.D2) + s.a12 * s.D12;
        return s;
    }
    s.a23 = p.A23;
    s.h3 = L[2].thickness;
    s.D3 = Bending(L[2]);
    s.r3 = ModularRatio(L[2], L[0]);
    s.r32 = ModularRatio(L[2], L[1]);
    BondedPair(s.h2, s.h3, s.r32, s.z23, s.I23);
    s.D23 = L[1].modulus * s.I23 / (1 - L[1].poisson * L[1].poisson);
    const double h1 = s.h1, h2 = s.h2, h3 = s.h3;
    s.z123 = (h1 * h1 + (2 * h1 * h2 + h2 * h2) * s.r2 + (2 * h1 * h3 + 2 * h2 * h3 + h3 * h3) * s.r3) /
             (2 * (h1 + h2 * s.r2 + h3 * s.r3));
    const double q = h1 + h2 - s.z123;
    s.I123 = h1 * s.z123 * s.z123 - h1 * h1 * s.z123 + h1 * h1 * h1 / 3 +
             s.r2 * (h2 * (h1 - s.z123) * (h1 - s.z123) + h2 * h2 * (h1 - s.z123) + h2 * h2 * h2 / 3) +
             s.r3 * (h3 * q * q + h3 * h3 * q + h3 * h3 * h3 / 3);
    s.D123 = L[0].modulus * s.I123 / (1 - L[0].poisson * L[0].poisson);
    const double a12 = s.a12, a23 = s.a23;
    s.D = (1 - a12) * (1 - a23) * (s.D1 + s.D2 + s.D3) + (1 - a12) * a23 * (s.D1 + s.D23) +
          a12 * (1 - a23) * (s.D3 + s.D12) + a12 * a23 * s.D123;
    return s;
}

// The normalized problem across the joint at one value of the transform variable.
struct TAcross
{
    double s1 = 0;     // joint line to the near edge of the load, over l
    double s2 = 0;     // joint line to the far edge
    double c = 0;      // half length of the load along the joint, over l
    double nu = 0;     // of the slab
    double a = 0;      // shear ratio
    double lambda = 0; // load transfer
};

template <class T>
struct TRoots
{
    T m1;
    T m2;
};

// The terms at one value xi of the transform variable that depend on the foundation's shear ratio a and
// the slab's Poisson ratio only, not on the wheel: the roots and what is built of them alone.
template <class T>
struct TAcrossTerms
{
    double xi = 0;
    T m1, m2, m1s, m2s;
    T g1, g2, f1, f2, u;
    T c1, c2; // 1 - nu xi^2 / m^2
    T h1, h2; // (2 - nu) xi^2 / m - m
};

template <class T>
TAcrossTerms<T> TermsAt(const TRoots<T>& r, double xi, double nu, double a)
{
    const double xi2 = xi * xi;
    TAcrossTerms<T> t;
    t.xi = xi;
    t.m1 = r.m1;
    t.m2 = r.m2;
    t.m1s = t.m1 * t.m1;
    t.m2s = t.m2 * t.m2;
    t.g1 = t.m1s - nu * xi2;
    t.g2 = t.m2s - nu * xi2;
    t.f1 = t.m1 * t.m1s - (2 - nu) * xi2 * t.m1 - 2 * a * t.m1;
    t.f2 = t.m2 * t.m2s - (2 - nu) * xi2 * t.m2 - 2 * a * t.m2;
    t.u = t.f2 * t.g1 - t.g2 * t.f1;
    t.c1 = 1.0 - nu * xi2 / t.m1s;
    t.c2 = 1.0 - nu * xi2 / t.m2s;
    t.h1 = (2 - nu) * xi2 / t.m1 - t.m1;
    t.h2 = (2 - nu) * xi2 / t.m2 - t.m2;
    return t;
}

// (W'' - nu xi^2 W, -xi^2 W + nu W'') at the joint line: the particular part of the infinite plate plus
// the edge part that frees the moment and lets the joint carry lambda times the effective shear (plate and
// foundation shear layer) of the continuous plate.
// `nearEdge` holds exp(-m1 s1) and exp(-m2 s1).
template <class T>
std::array<T, 2> JointCurvatures(const TAcrossTerms<T>& t, const std::array<T, 2>& nearEdge, const TAcross& g)
{
    const double xi2 = t.xi * t.xi;
    const double nu = g.nu;
    const T p1 = nearEdge[0] - std::exp(-t.m1 * g.s2);
    const T p2 = nearEdge[1] - std::exp(-t.m2 * g.s2);
    const T wpp = p2 - p1;
    const T wp = p2 / t.m2s - p1 / t.m1s;
    const T moment = t.c2 * p2 - t.c1 * p1;
    // The effective shear of the continuous plate at the line: the Kirchhoff shear and the foundation's
    // shear layer, as in the edge part. Leaving the foundation term out would leave a free edge (lambda 0)
    // loaded by it as soon as G > 0.
    const T slope = p2 / t.m2 - p1 / t.m1;
    const T shear = p2 * t.h2 - p1 * t.h1 + 2 * g.a * slope;
    const T a1 = (-t.f2 * moment - t.g2 * (g.lambda - 1) * shear) / t.u;
    const T a2 = ((g.lambda - 1) * shear * t.g1 + moment * t.f1) / t.u;
    const T w2 = wpp + t.m1s * a1 + t.m2s * a2;
    const T w = wp + a1 + a2;
    return {w2 - nu * xi2 * w, -xi2 * w + nu * w2};
}

TRoots<double> RealRoots(double xi, double a)
{
    const double q = std::sqrt(a * a - 1);
    return {std::sqrt(xi * xi + a + q), std::sqrt(xi * xi + a - q)};
}

TRoots<TComplex> ComplexRoots(double xi, double a)
{
    const double t = xi * xi + a;
    const double s = std::sqrt(t * t + 1 - a * a);
    const double alpha = std::sqrt((s + t) / 2);
    // (s - t) / 2 written without the cancellation of s - t at large xi.
    const double beta = std::sqrt((1 - a * a) / (2 * (s + t)));
    return {TComplex(alpha, beta), TComplex(alpha, -beta)};
}

// The terms of every xi that the integration takes for a shear ratio and a Poisson ratio, from 0 in steps
// of kStep until the kernel falls below kKernelStop.
template <class T, class RootsOf, class Kernel>
std::vector<TAcrossTerms<T>> AcrossTerms(double nu, double a, RootsOf rootsOf, Kernel kernel)
{
    std::vector<TAcrossTerms<T>> grid;
    double xi = 0;
    grid.push_back(TermsAt<T>(rootsOf(xi), xi, nu, a));
    do
    {
        xi += kStep;
        grid.push_back(TermsAt<T>(rootsOf(xi), xi, nu, a));
    } while (!(kernel(xi) < kKernelStop));
    return grid;
}

// The grid of a shear ratio and a Poisson ratio, and the decays from the near edge of the load to the joint
// line at every xi of the last distance s1 asked (every class of a period puts its wheel at one position).
template <class T>
struct TAcrossGrid
{
    double nu = 0;
    double a = 0;
    std::vector<TAcrossTerms<T>> terms;
    double s1 = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::array<T, 2>> nearEdge;

    const std::vector<std::array<T, 2>>& NearEdge(double distance)
    {
        if (std::bit_cast<std::uint64_t>(distance) != std::bit_cast<std::uint64_t>(s1))
        {
            s1 = distance;
            nearEdge.clear();
            for (const TAcrossTerms<T>& t : terms)
                nearEdge.push_back({std::exp(-t.m1 * distance), std::exp(-t.m2 * distance)});
        }
        return nearEdge;
    }
};

// Weddle sums of the two integrands, scaled to the curvature integrals Rx and Ry.
template <class T>
std::array<T, 2> Integrate(const TAcross& g, TAcrossGrid<T>& across)
{
    const std::vector<TAcrossTerms<T>>& grid = across.terms;
    const std::vector<std::array<T, 2>>& nearEdge = across.NearEdge(g.s1);
    auto integrand = [&](std::size_t i)
    {
        const TAcrossTerms<T>& t = grid[i];
        const std::array<T, 2> k = JointCurvatures<T>(t, nearEdge[i], g);
        const double sinc = t.xi == 0 ? g.c : std::sin(t.xi * g.c) / t.xi;
        return std::array<T, 2>{k[0] * sinc, k[1] * sinc};
    };
    std::array<T, 2> f = integrand(0);
    T rx = kStep * f[0];
    T ry = kStep * f[1];
    int position = 0;
    for (std::size_t i = 1; i < grid.size(); ++i)
    {
        position = position % 6 + 1;
        const double weight = kWeddleWeight[static_cast<std::size_t>(position - 1)];
        f = integrand(i);
        rx += weight * f[0] * kStep;
        ry += weight * f[1] * kStep;
    }
    return {rx, ry};
}

} // namespace

// The grids of the last few pairs of shear ratio and Poisson ratio met, most recent last: a concrete design
// meets two per adherence period (over the sound and the cracked base), each for every load class.
struct TSlabGridCache
{
    static constexpr std::size_t kGrids = 4;
    std::vector<TAcrossGrid<double>> real;
    std::vector<TAcrossGrid<TComplex>> complex;

    template <class T, class RootsOf, class Kernel>
    TAcrossGrid<T>& Grid(std::vector<TAcrossGrid<T>>& grids, double nu, double a, RootsOf rootsOf,
                         Kernel kernel)
    {
        for (TAcrossGrid<T>& grid : grids)
            if (std::bit_cast<std::uint64_t>(grid.nu) == std::bit_cast<std::uint64_t>(nu) &&
                std::bit_cast<std::uint64_t>(grid.a) == std::bit_cast<std::uint64_t>(a))
                return grid;
        if (grids.size() == kGrids)
            grids.erase(grids.begin());
        TAcrossGrid<T>& grid = grids.emplace_back();
        grid.nu = nu;
        grid.a = a;
        grid.terms = AcrossTerms<T>(nu, a, rootsOf, kernel);
        return grid;
    }
};

namespace
{

struct TCurvatureIntegrals
{
    double rx = 0;
    double ry = 0;
    double imaginaryResidue = 0;
};

TCurvatureIntegrals CurvatureIntegrals(const TAcross& g, double pressure, TSlabGridCache& cache)
{
    if (g.a > 1)
    {
        const double a = g.a;
        const auto r = Integrate<double>(
            g, cache.Grid<double>(
                   cache.real, g.nu, a, [a](double xi) { return RealRoots(xi, a); },
                   [a](double xi) { return 1 / (xi * (xi * xi + a + std::sqrt(a * a - 1))); }));
        const double scale = 0.3 / std::sqrt(a * a - 1) * pressure;
        return {r[0] * scale, r[1] * scale, 0};
    }
    TAcross shifted = g;
    if (g.a == 1)
    {
        shifted.a = 1 - kCriticalRatioShift;
    }
    const double a = shifted.a;
    const auto r = Integrate<TComplex>(shifted, cache.Grid<TComplex>(
                                                    cache.complex, shifted.nu, a,
                                                    [a](double xi) { return ComplexRoots(xi, a); },
                                                    [a](double xi)
                                                    {
                                                        const double x2 = xi * xi;
                                                        return 1 / (xi * (x2 * x2 + 2 * a * x2 + 1));
                                                    }));
    // 2 / (m1^2 - m2^2) with m1^2 - m2^2 = 2 i sqrt(1 - a^2).
    const TComplex scale = 0.3 / TComplex(0, std::sqrt(1 - a * a)) * pressure;
    const TComplex rx = r[0] * scale;
    const TComplex ry = r[1] * scale;
    // Relative to the larger component: the one across the joint vanishes on the joint line.
    const double size = std::max(std::abs(rx.real()), std::abs(ry.real()));
    const double imaginary = std::max(std::abs(rx.imag()), std::abs(ry.imag()));
    return {rx.real(), ry.real(), size == 0 ? imaginary : imaginary / size};
}

// Stresses at the bottom of layer 1 and of the lowest layer from the moment integral R (x or y).
std::array<double, 2> BottomStresses(const TSection& s, double r, double l)
{
    const double S = -(3 / std::numbers::pi) * r * l * l;
    const double M = -r * l * l / (2 * std::numbers::pi);
    const double h1 = s.h1, h2 = s.h2, h3 = s.h3;
    if (s.n == 1)
    {
        return {S / (h1 * h1), 0};
    }
    const double a12 = s.a12;
    if (s.n == 2)
    {
        const double sum = s.D1 + s.D2;
        return {(1 - a12) * S * s.D1 / (h1 * h1 * sum) + a12 * M * (h1 - s.z12) / s.I12,
                (1 - a12) * S * s.D2 / (h2 * h2 * sum) + a12 * M * s.r2 * (h1 + h2 - s.z12) / s.I12};
    }
    const double a23 = s.a23;
    auto blend = [&](double uu, double ub, double bu, double bb)
    { return (1 - a12) * (1 - a23) * uu + (1 - a12) * a23 * ub + a12 * (1 - a23) * bu + a12 * a23 * bb; };
    const double all = s.D1 + s.D2 + s.D3;
    const double top = blend(S * s.D1 / (h1 * h1 * all), S * s.D1 / (h1 * h1 * (s.D1 + s.D23)),
                             M * (h1 - s.z12) / s.I12 * s.D12 / (s.D12 + s.D3), M * (h1 - s.z123) / s.I123);
    const double bottom =
        blend(S * s.D3 / (h3 * h3 * all), M * s.r32 * (h2 + h3 - s.z23) / s.I23 * s.D23 / (s.D1 + s.D23),
              S * s.D3 / (h3 * h3 * (s.D3 + s.D12)), M * s.r3 * (h1 + h2 + h3 - s.z123) / s.I123);
    return {top, bottom};
}

} // namespace

double TSlabPasternakCls::EquivalentStiffness(const TSlabProblem& problem)
{
    const TArithmeticWatch watch;
    return watch.Checked(SectionOf(problem).D, "The bending stiffness of the slab", kSlabHint);
}

double TSlabPasternakCls::RelativeStiffnessRadius(const TSlabProblem& problem)
{
    const TArithmeticWatch watch;
    return watch.Checked(std::pow(EquivalentStiffness(problem) / problem.ReactionModulus, 0.25),
                         "The radius of relative stiffness of the slab", kSlabHint);
}

double TSlabPasternakCls::ShearRatio(const TSlabProblem& problem)
{
    const double l = RelativeStiffnessRadius(problem);
    const TArithmeticWatch watch;
    return watch.Checked(problem.ShearModulus / (2 * problem.ReactionModulus * l * l),
                         "The shear ratio of the foundation", kSlabHint);
}

TSlabSolution TSlabPasternakCls::Solve(const TSlabProblem& problem)
{
    TSlabGridCache cache;
    return Solve(problem, cache);
}

TSlabSolution TSlabPasternakCls::Solve(const TSlabProblem& problem, TSlabGridCache& cache)
{
    if (!(problem.LoadOffset >= 0))
    {
        throw NumericError("The slab model takes a wheel on the slab's side of the joint line only.");
    }
    // A negative shear stiffness has no physical meaning, yet over part of its range it still gives
    // finite, wrong stresses: refuse it rather than let it through.
    if (!(problem.ReactionModulus > 0) || !(problem.ShearModulus >= 0))
    {
        throw NumericError("The slab model needs a foundation with a reaction modulus k above 0 and a shear "
                           "modulus G not below 0.");
    }
    const TArithmeticWatch watch;
    const TSection section = SectionOf(problem);
    TSlabSolution solution;
    const double l = RelativeStiffnessRadius(problem);
    const double a = ShearRatio(problem);
    solution.relativeStiffnessRadius = l;
    solution.shearRatio = a;
    TAcross g;
    g.s1 = problem.LoadOffset / l;
    g.s2 = (problem.LoadOffset + problem.LoadWidth) / l;
    g.c = problem.LoadLength / (2 * l);
    g.nu = problem.Layers[0].poisson;
    g.a = a;
    g.lambda = problem.JointTransfer;
    const TCurvatureIntegrals r = CurvatureIntegrals(g, problem.Pressure, cache);
    solution.imaginaryResidue = r.imaginaryResidue;
    const std::array<double, 2> x = BottomStresses(section, r.rx, l);
    const std::array<double, 2> y = BottomStresses(section, r.ry, l);
    const char* const what = "The stress of the wheel at the joint";
    solution.slab = {watch.Checked(x[0], what, kSlabHint), watch.Checked(y[0], what, kSlabHint)};
    solution.lowest = {watch.Checked(x[1], what, kSlabHint), watch.Checked(y[1], what, kSlabHint)};
    return solution;
}

TSlabStresses TSlabPasternakCls::ComputeStresses(int layerCount, const std::array<TSlabLayer, 3>& layers,
                                                 double k, double G, const TSlabAdherences& adherences,
                                                 double jointTransfer, double axleLoad, double offset) const
{
    CheckLayerCount(layerCount);
    const TArithmeticWatch watch;
    const double side = watch.Checked(std::sqrt(axleLoad * 1000 / ContactPressure / 2),
                                      "The side of the loaded square", kSlabHint);
    TSlabProblem p;
    p.LayerCount = layerCount;
    p.Layers = layers;
    if (layerCount == 2)
    {
        p.A12 = InterlayerThickness == 0 ? adherences.slabBase : adherences.slabInterlayer;
    }
    else if (layerCount == 3)
    {
        p.A12 = adherences.slabInterlayer;
        p.A23 = adherences.interlayerBase;
    }
    p.JointTransfer = jointTransfer;
    p.ReactionModulus = k;
    p.ShearModulus = G;
    p.LoadWidth = side;
    p.LoadLength = side;
    p.Pressure = ContactPressure;
    p.LoadOffset = offset;
    if (!m_grids)
        m_grids = std::make_shared<TSlabGridCache>();
    const TSlabSolution s = Solve(p, *m_grids);
    return {s.slab.along, BaseThickness != 0 ? s.lowest.along : 0.0};
}
