#pragma once
// The digitised Van der Poel nomograph inside Rheolib: its tables and the readings along the
// construction line from the loading-time scale through the temperature scale to the curves. Internal to
// the library (hidden from its exports); the tests link it to check each reading on its own.
//
// Curves are numbered n = 1..11 for the penetration index n - 4 (-3 to +7); the marks of a curve are
// numbered 1..count, mark 1 at the top of the stiffness scale. The accessors translate those numbers to
// the 0-based tables.
#include <array>

namespace rheolib
{

inline constexpr int kCurveCount = 11;
inline constexpr int kMaxCurveMarks = 46;
inline constexpr int kTemperatureAxisCount = 34;

// What the readings return in place of a logarithm; each lies outside every logarithm of the scale.
inline constexpr double kAboveCurve = 50.0;
inline constexpr double kBelowCurve = 56.0;
inline constexpr double kTemperatureScaleExceeded = 66.0;

// Horizontal positions of the stiffness graduation marks where they cross each curve, strictly
// descending; positions beyond the curve's count are 0.
inline constexpr std::array<std::array<double, kMaxCurveMarks>, kCurveCount> CurvePoints{{
    // penetration index -3
    {3.32,  2.15,  1.21,  0.91,  0.61,  0.41,  0.18,  -0.10, -0.29, -0.48, -0.70, -0.86,
     -1.04, -1.30, -1.46, -1.66, -1.90, -2.03, -2.20, -2.45, -2.63, -2.83, -3.06, -3.24,
     -3.42, -3.64, -3.81, -4.02, -4.24, -4.41, -4.65, -4.85, -5.03, -5.27, -5.49, -5.65,
     -5.88, -6.09, -6.24, -6.88, -7.49, -8.05, -8.61, -9.24, -9.80, -10.41},
    // penetration index -2
    {4.80,  3.49,  2.00,  1.49,  1.00,  0.70,  0.42,  0.03,  -0.21, -0.42, -0.70, -0.90, -1.13, -1.42, -1.63,
     -1.88, -2.15, -2.31, -2.52, -2.79, -3.03, -3.26, -3.50, -3.71, -3.95, -4.20, -4.40, -4.60, -4.89, -5.08,
     -5.31, -5.55, -5.75, -6.00, -6.25, -6.46, -6.67, -6.92, -7.18, -7.81, -8.47, -9.14, -9.77, -10.38},
    // penetration index -1
    {6.48,  5.10,  3.38,  2.52,  1.71,  1.29,  0.80,  0.29,  -0.01, -0.30, -0.65, -0.92, -1.20, -1.54,
     -1.82, -2.07, -2.40, -2.61, -2.88, -3.16, -3.45, -3.69, -3.98, -4.21, -4.48, -4.79, -5.02, -5.27,
     -5.52, -5.77, -6.00, -6.31, -6.53, -6.81, -7.09, -7.28, -7.53, -7.83, -8.10, -8.80, -9.57, -10.30},
    // penetration index 0
    {8.19,  6.71,  4.94,  3.75,  2.75,  2.01,  1.40,  0.72,  0.31,  -0.08, -0.53, -0.89, -1.20, -1.65,
     -1.98, -2.24, -2.62, -2.91, -3.19, -3.52, -3.85, -4.12, -4.46, -4.72, -5.02, -5.38, -5.61, -5.90,
     -6.20, -6.46, -6.70, -7.04, -7.30, -7.60, -7.88, -8.13, -8.40, -8.71, -9.00, -9.81, -10.70},
    // penetration index +1
    {10.10, 8.60,  6.65,  5.30,  3.98,  2.99,  2.26,  1.35,  0.81,  0.30,  -0.31,  -0.77, -1.18, -1.71,
     -2.09, -2.43, -2.88, -3.21, -3.57, -3.95, -4.30, -4.60, -5.01, -5.30, -5.62,  -6.04, -6.30, -6.61,
     -6.90, -7.21, -7.48, -7.79, -8.15, -8.43, -8.72, -9.06, -9.34, -9.68, -10.00, -10.91},
    // penetration index +2
    {12.00, 10.42, 8.40,  6.90,  5.33,  4.13,  3.23,  2.17,  1.49,  0.80,  0.00,  -0.58, -1.08, -1.72,
     -2.18, -2.58, -3.10, -3.50, -3.91, -4.37, -4.71, -5.04, -5.51, -5.89, -6.20, -6.70, -7.03},
    // penetration index +3
    {13.99, 12.42, 10.26, 8.61,  6.80,  5.48,  4.44,  3.18,  2.30,  1.41, 0.45,
     -0.26, -0.88, -1.65, -2.20, -2.69, -3.30, -3.78, -4.24, -4.78, -5.18},
    // penetration index +4
    {16.30, 14.68, 12.21, 10.62, 8.70, 7.24, 5.99, 4.48, 3.40, 2.31, 1.11, 0.27, -0.53, -1.50, -2.12},
    // penetration index +5
    {18.98, 17.13, 14.50, 12.98, 10.91, 9.49, 7.81, 6.11, 4.81, 3.51, 2.09, 1.03},
    // penetration index +6
    {21.81, 19.81, 17.21, 15.54, 13.43, 11.90, 10.13, 8.27, 6.70, 5.20, 3.41, 2.16},
    // penetration index +7
    {25.12, 22.87, 20.21, 18.52, 16.38, 14.72, 13.08, 10.86, 9.17},
}};

inline constexpr std::array<int, kCurveCount> CurvePointCounts{46, 44, 42, 41, 40, 27, 21, 15, 12, 12, 9};

// log10 of the stiffness (Pa) at the last mark of each curve.
inline constexpr std::array<double, kCurveCount> CurveEndLogStiffness{-10, -8, -6, -5, -4, 1, 3, 5, 6, 6, 7};

// Position on the temperature scale for softening point minus temperature = -130 + 10 k, k = 0..33.
inline constexpr std::array<double, kTemperatureAxisCount> TemperatureAxis{
    -2.47, -2.37, -2.26, -2.14, -2.04, -1.89, -1.74, -1.60, -1.42, -1.20, -0.95, -0.69,
    -0.38, 0.00,  0.44,  0.97,  1.55,  2.21,  2.88,  3.61,  4.42,  5.23,  6.09,  6.98,
    7.98,  8.81,  9.72,  10.62, 11.53, 12.44, 13.34, 14.25, 15.15, 16.06};

// Mark i (1-based) of curve n (1-based), its count and its end value.
constexpr double CurveMark(int n, int i)
{
    return CurvePoints[n - 1][i - 1];
}
constexpr int CurveMarkCount(int n)
{
    return CurvePointCounts[n - 1];
}
constexpr double CurveEndLog(int n)
{
    return CurveEndLogStiffness[n - 1];
}

// ln x / ln 10: the nomograph's logarithm, kept distinct from std::log10 because the exact test for an
// integer penetration index depends on its rounding.
double Log10(double x);

// log10 of the stiffness (Pa) that graduation mark m carries, from 2.5e9 at mark 1 down to 1e-10 at 46.
double MarkLogStiffness(int m);

// log10 of the stiffness where the construction line meets curve n at horizontal position u;
// kAboveCurve or kBelowCurve when u lies beyond the curve's first or last mark.
double CurveStiffnessLog(int n, double u);

// Horizontal position on the temperature scale for softening point SP and temperature T;
// kTemperatureScaleExceeded when SP - T is not within (-130, 200].
double TemperatureAxisPosition(double SP, double T);

// The whole reading: log10 of the bitumen stiffness (Pa), or a TVanderPoelCode value.
double NomographLogStiffness(double SP, double Pen, double Freq, double T);

} // namespace rheolib
