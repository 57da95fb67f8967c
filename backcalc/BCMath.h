#pragma once
// The small numerical functions of the back-calculation: the Bessel functions of its forward model and the
// 3 × 3 determinant of its linear solves. The Bessel series stop after the first term below 1e-6 in
// magnitude; that precision is part of the model's results, so they are kept as they are rather than
// replaced by a library's more accurate functions.

// J0(x) for x ≥ 0: the power series up to 7, the asymptotic expansion beyond.
double BesselJ0(double x);
// J1(x) for x ≥ 0: the power series up to 7, the leading asymptotic term beyond.
double BesselJ1(double x);

// The determinant of the matrix given by rows.
double Det3(double a11, double a12, double a13, double a21, double a22, double a23, double a31, double a32,
            double a33);
