#pragma once
// Closed-form response of a homogeneous half-space (isotropic, or transversely isotropic) under one
// uniformly loaded circle. The multilayer solver adds it for depths in the first layer, where it is left
// out of the integrand, and a one-layer structure is computed with it alone.

// The nine responses at one point: displacements, normal stresses, shear stresses.
struct TResponse
{
    double w = 0.0;
    double ux = 0.0;
    double uy = 0.0;
    double sigmaX = 0.0;
    double sigmaY = 0.0;
    double sigmaZ = 0.0;
    double tauXZ = 0.0;
    double tauYZ = 0.0;
    double tauXY = 0.0;

    TResponse& operator+=(const TResponse& other);
    TResponse& ScaleDisplacements(double factor);
};

// One load seen from one evaluation point: its pressure and radius, the horizontal distance r between
// them and the direction cosines of the vector from the point to the load centre (all 0 when r = 0).
struct TLoadAtPoint
{
    double pressure = 0.0;
    double radius = 0.0;
    double distance = 0.0;
    double cosTheta = 0.0;
    double sinTheta = 0.0;
    double cos2Theta = 0.0;
    double sin2Theta = 0.0;
};

// The six wave-number integrals of a circle of radius a seen at horizontal distance r and depth z > 0:
// I1..I3 = integral of J1(xi a) J0(xi r) exp(-xi z) times 1/xi, 1, xi; I4..I6 the same with J1(xi r).
struct THalfSpaceIntegrals
{
    double I1 = 0.0;
    double I2 = 0.0;
    double I3 = 0.0;
    double I4 = 0.0;
    double I5 = 0.0;
    double I6 = 0.0;
};

THalfSpaceIntegrals HalfSpaceIntegrals(double radius, double distance, double depth);

// Surface vertical displacement factor: 1 under the centre, 2/pi on the edge.
double SurfaceDisplacementFactor(double distance, double radius);

// Displacements are returned without the factor (1 + nu) / E, which the caller applies.
TResponse IsotropicHalfSpace(const TLoadAtPoint& load, double depth, double poisson);
TResponse AnisotropicHalfSpace(const TLoadAtPoint& load, double depth, double poisson, double anisotropy);
