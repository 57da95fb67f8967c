#pragma once
// The Bessel functions J0 and J1 of the first kind, which the multilayer solver evaluates tens of
// thousands of times per run: both at once, to rounding, in a few nanoseconds.

struct TBesselPair
{
    double j0 = 1.0;
    double j1 = 0.0;
};

// J0(x) and J1(x) for x >= 0.
TBesselPair BesselJ0J1(double x);

// From this argument on, Hankel's expansion gives J0 and J1 to rounding.
constexpr double kHankelFrom = 25.0;

// Hankel's expansion at x >= kHankelFrom, as the slowly varying factors of the oscillation:
// J0(x) = amplitude Re[(p0 + i q0) exp(i w)] and J1(x) = amplitude Re[(q1 - i p1) exp(i w)], w = x - pi/4.
struct THankelFactors
{
    double amplitude = 0.0; // sqrt(2 / (pi x))
    double p0 = 0.0;
    double q0 = 0.0;
    double p1 = 0.0;
    double q1 = 0.0;
};

THankelFactors HankelFactors(double x);
