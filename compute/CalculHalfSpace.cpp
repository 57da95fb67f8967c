#include "compute/CalculHalfSpace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

// Bounds on the intervals of the trapezoidal rule over half the circle's edge (see HalfSpaceIntegrals),
// and how often the rotation that steps the angle restarts from the exact angle.
constexpr int kMinEdgeIntervals = 8;
constexpr int kMaxEdgeIntervals = 1 << 16;
constexpr int kRotationRestart = 64;

// sigma x, sigma y and tau xy from the radial and tangential stresses.
void ResolveHorizontalStresses(const TLoadAtPoint& load, double sigmaR, double sigmaT, TResponse& out)
{
    const double mean = (sigmaR + sigmaT) / 2.0;
    const double half = (sigmaR - sigmaT) / 2.0;
    out.sigmaX = mean + half * load.cos2Theta;
    out.sigmaY = mean - half * load.cos2Theta;
    out.tauXY = (sigmaR - sigmaT) * load.cosTheta * load.sinTheta;
}

TResponse IsotropicSurface(const TLoadAtPoint& load, double nu)
{
    const double p = load.pressure;
    const double a = load.radius;
    const double r = load.distance;
    TResponse out;
    out.w = 2.0 * (1.0 - nu) * SurfaceDisplacementFactor(r, a) * a * p;
    const double radial =
        r >= a ? -(1.0 - 2.0 * nu) * p * a * a / (2.0 * r) : -(1.0 - 2.0 * nu) * p * r / 2.0;
    out.ux = radial * load.cosTheta;
    out.uy = radial * load.sinTheta;
    if (r < a)
    {
        out.sigmaX = out.sigmaY = -p * (1.0 + 2.0 * nu) / 2.0;
        out.sigmaZ = -p;
    }
    else if (r == a)
    {
        out.sigmaX = -((1.0 + 2.0 * nu) - (1.0 - 2.0 * nu) * load.cos2Theta) * p / 4.0;
        out.sigmaY = -((1.0 - 2.0 * nu) * load.cos2Theta + 1.0 + 2.0 * nu) * p / 4.0;
        out.sigmaZ = -p / 2.0;
        out.tauXY = (p / 4.0) * (1.0 - 2.0 * nu) * load.sin2Theta;
    }
    else
    {
        const double outer = (1.0 - 2.0 * nu) * (p * a * a / (r * r)) / 2.0;
        out.sigmaX = outer * load.cos2Theta;
        out.sigmaY = -out.sigmaX;
        out.tauXY = outer * load.sin2Theta;
    }
    return out;
}

TResponse IsotropicBuried(const TLoadAtPoint& load, double z, double nu)
{
    const double pa = load.pressure * load.radius;
    const double r = load.distance;
    const THalfSpaceIntegrals in = HalfSpaceIntegrals(load.radius, r, z);
    TResponse out;
    out.w = (z * in.I2 + 2.0 * (1.0 - nu) * in.I1) * pa;
    out.sigmaZ = -(in.I2 + z * in.I3) * pa;
    if (r == 0.0)
    {
        out.sigmaX = out.sigmaY = (z * in.I3 - (1.0 + 2.0 * nu) * in.I2) * pa / 2.0;
        return out;
    }
    const double radial = (z * in.I5 - (1.0 - 2.0 * nu) * in.I4) * pa;
    out.ux = radial * load.cosTheta;
    out.uy = radial * load.sinTheta;
    const double sigmaR = ((1.0 - 2.0 * nu) * in.I4 / r - in.I2 + z * in.I3 - (z / r) * in.I5) * pa;
    const double sigmaT = ((z / r) * in.I5 - 2.0 * nu * in.I2 - (1.0 - 2.0 * nu) * in.I4 / r) * pa;
    ResolveHorizontalStresses(load, sigmaR, sigmaT, out);
    out.tauXZ = -pa * z * in.I6 * load.cosTheta;
    out.tauYZ = -pa * z * in.I6 * load.sinTheta;
    return out;
}

// Constants of a transversely isotropic half-space: K' and g = (n + nu) / (1 + nu).
struct TAnisotropy
{
    double n;
    double nu;
    double k;
    double g;
};

TResponse AnisotropicSurface(const TLoadAtPoint& load, const TAnisotropy& an)
{
    const double p = load.pressure;
    const double a = load.radius;
    const double r = load.distance;
    const double k = an.k;
    const double g = an.g;
    const double nu = an.nu;
    const double n = an.n;
    TResponse out;
    out.w = (n - 1.0) * SurfaceDisplacementFactor(r, a) * a * p * k / ((1.0 - k) * (1.0 + nu));
    const double radial = r >= a ? (g * k - 1.0) * (-p * a * a / (2.0 * r)) / (1.0 - k)
                                 : (g * k - 1.0) * (-p * r / 2.0) / (1.0 - k);
    out.ux = radial * load.cosTheta;
    out.uy = radial * load.sinTheta;
    if (r < a)
    {
        out.sigmaX = out.sigmaY = -(p / 2.0) * ((n - nu) * k - 1.0 + nu) / ((1.0 - k) * (n - nu));
        out.sigmaZ = -p;
    }
    else if (r == a)
    {
        const double scale = p / (4.0 * (1.0 - k));
        const double mean = -k + (1.0 - nu) / (n - nu);
        out.sigmaX = ((k - 1.0 / g) * load.cos2Theta + mean) * scale;
        out.sigmaY = (mean - (k - 1.0 / g) * load.cos2Theta) * scale;
        out.sigmaZ = -p / 2.0;
        out.tauXY = -(k / g) * scale * load.sin2Theta;
    }
    else
    {
        const double outer = (k - 1.0 / g) * (p * a * a / (2.0 * r * r)) / (1.0 - k);
        out.sigmaX = outer * load.cos2Theta;
        out.sigmaY = -out.sigmaX;
        out.tauXY = outer * load.sin2Theta;
    }
    return out;
}

TResponse AnisotropicBuried(const TLoadAtPoint& load, double z, const TAnisotropy& an)
{
    const double r = load.distance;
    const double k = an.k;
    const double g = an.g;
    const double nu = an.nu;
    const double n = an.n;
    const double scale = load.pressure * load.radius / (1.0 - k);
    const THalfSpaceIntegrals at = HalfSpaceIntegrals(load.radius, r, z);
    const THalfSpaceIntegrals scaled = HalfSpaceIntegrals(load.radius, r, k * z);
    TResponse out;
    out.w = -(at.I1 - g * scaled.I1) * k * scale;
    out.sigmaZ = (k * at.I2 - scaled.I2) * scale;
    if (r == 0.0)
    {
        out.sigmaX = out.sigmaY = ((1.0 - nu) / (n - nu) * scaled.I2 - k * at.I2) * scale / 2.0;
        return out;
    }
    const double radial = -(g * k * at.I4 - scaled.I4) * scale;
    out.ux = radial * load.cosTheta;
    out.uy = radial * load.sinTheta;
    const double sigmaR = ((k / r) * at.I4 - k * (at.I2 - k * scaled.I2) - scaled.I4 / (g * r)) * scale;
    const double sigmaT =
        (scaled.I4 / (g * r) + ((1.0 - n) * nu / (n * n - nu * nu)) * scaled.I2 - (k / r) * at.I4) * scale;
    ResolveHorizontalStresses(load, sigmaR, sigmaT, out);
    const double shear = (at.I5 - scaled.I5) * k * scale;
    out.tauXZ = shear * load.cosTheta;
    out.tauYZ = shear * load.sinTheta;
    return out;
}

} // namespace

TResponse& TResponse::operator+=(const TResponse& other)
{
    w += other.w;
    ux += other.ux;
    uy += other.uy;
    sigmaX += other.sigmaX;
    sigmaY += other.sigmaY;
    sigmaZ += other.sigmaZ;
    tauXZ += other.tauXZ;
    tauYZ += other.tauYZ;
    tauXY += other.tauXY;
    return *this;
}

TResponse& TResponse::ScaleDisplacements(double factor)
{
    w *= factor;
    ux *= factor;
    uy *= factor;
    return *this;
}

// Each integral over the wave number equals an integral over the loaded circle of the point-load response
// (Hankel addition theorem). Integrating that area integral radially from the point in closed form leaves
// one integral along the circle's edge, parametrised by the angle phi at the centre, measured from the
// direction away from the point. With s^2 = r^2 + a^2 + 2 a r cos phi and R^2 = s^2 + z^2 (all integrals
// over 0..pi, times 1/pi):
// I1: (a + r cos phi) / (R + z); I2: (a + r cos phi) / (R (R + z)); I3: (a + r cos phi) / R^3;
// I4: ln(z + R) cos phi, integrated by parts into a r sin^2 phi / (R (R + z)); I5: -cos phi / R;
// I6: -z cos phi / R^3.
// The integrands are periodic and analytic in a strip |Im phi| < y around the real axis, bounded by the
// zeros of R^2: cosh y = (r^2 + a^2 + z^2) / (2 a r). The trapezoidal rule with n intervals over 0..pi is
// then exact to about exp(-2 n y), so n = 20 / y gives the integrals to rounding: a few dozen points for
// most depths and distances, and as many as it takes where the point lies just under the edge of the
// load, where the integrands peak sharply.
THalfSpaceIntegrals HalfSpaceIntegrals(double radius, double distance, double depth)
{
    const double a = radius;
    const double r = distance;
    const double z = depth;
    if (r == 0.0)
    {
        const double bigR = std::sqrt(a * a + z * z);
        return {a / (bigR + z), a / (bigR * (bigR + z)), a / (bigR * bigR * bigR), 0.0, 0.0, 0.0};
    }
    const double stripWidth = std::acosh((r * r + a * a + z * z) / (2.0 * a * r));
    const int intervals =
        static_cast<int>(std::min(20.0 / stripWidth, double(kMaxEdgeIntervals))) + kMinEdgeIntervals;
    const double angle = std::numbers::pi / intervals;
    const double rotationCos = std::cos(angle);
    const double rotationSin = std::sin(angle);
    double cosPhi = 1.0;
    double sinPhi = 0.0;
    THalfSpaceIntegrals sum;
    for (int i = 0; i <= intervals; ++i)
    {
        // The rotation drifts by rounding; it restarts from the exact angle every so often.
        if (i % kRotationRestart == 0)
        {
            cosPhi = std::cos(i * angle);
            sinPhi = std::sin(i * angle);
        }
        const double weight = (i == 0 || i == intervals) ? 0.5 : 1.0;
        const double bigR = std::sqrt(r * r + a * a + 2.0 * a * r * cosPhi + z * z);
        const double inverseR = 1.0 / bigR;
        const double inverseRz = inverseR / (bigR + z);
        const double lever = (a + r * cosPhi) * weight;
        const double inverseCube = inverseR * inverseR * inverseR;
        sum.I1 += lever * bigR * inverseRz;
        sum.I2 += lever * inverseRz;
        sum.I3 += lever * inverseCube;
        sum.I4 += a * r * sinPhi * sinPhi * inverseRz * weight;
        const double edge = cosPhi * weight;
        sum.I5 -= edge * inverseR;
        sum.I6 -= z * edge * inverseCube;
        const double nextCos = cosPhi * rotationCos - sinPhi * rotationSin;
        sinPhi = sinPhi * rotationCos + cosPhi * rotationSin;
        cosPhi = nextCos;
    }
    const double scale = 1.0 / intervals;
    return {sum.I1 * scale, sum.I2 * scale, sum.I3 * scale, sum.I4 * scale, sum.I5 * scale, sum.I6 * scale};
}

// The series of the displacement factor in (r/a)^2 or (a/r)^2 sum to complete elliptic integrals:
// (2/pi) E(r/a) under the load, (2/pi)(r/a)(E(a/r) - (1 - a^2/r^2) K(a/r)) beyond it. Their sums stopped
// after a term below 1e-6 converge slowly next to the edge and were off there by parts in 10^5.
double SurfaceDisplacementFactor(double distance, double radius)
{
    const double r = distance;
    const double a = radius;
    if (r == 0.0)
        return 1.0;
    if (r == a)
        return 2.0 / std::numbers::pi;
    if (r < a)
        return 2.0 / std::numbers::pi * std::comp_ellint_2(r / a);
    const double k = a / r;
    return 2.0 / std::numbers::pi / k * (std::comp_ellint_2(k) - (1.0 - k * k) * std::comp_ellint_1(k));
}

TResponse IsotropicHalfSpace(const TLoadAtPoint& load, double depth, double poisson)
{
    return depth == 0.0 ? IsotropicSurface(load, poisson) : IsotropicBuried(load, depth, poisson);
}

TResponse AnisotropicHalfSpace(const TLoadAtPoint& load, double depth, double poisson, double anisotropy)
{
    const double n = anisotropy;
    const double nu = poisson;
    const TAnisotropy an{n, nu, std::sqrt((n - nu * nu) / (n * n - nu * nu)), (n + nu) / (1.0 + nu)};
    return depth == 0.0 ? AnisotropicSurface(load, an) : AnisotropicBuried(load, depth, an);
}
