#include "stiffness/VanderPoelNomograph.h"

#include "stiffness/Rheolib.h"

#include <algorithm>
#include <cmath>

namespace rheolib
{

namespace
{

constexpr double kNoError = -20.0;

constexpr double Code(TVanderPoelCode code)
{
    return static_cast<double>(static_cast<int>(code));
}

double PenetrationIndex(double SP, double Pen)
{
    const double logPen = Log10(Pen);
    return (1952 - 500 * logPen - 20 * SP) / (50 * logPen - SP - 120);
}

// Position of the loading time t (s) on the nomograph's time scale.
double LoadingTimePosition(double t)
{
    return (Log10(t) + 3.953) * 1.693;
}

// Where the construction line from the time scale (Xt) through the temperature scale (Xs) meets the
// height of the curve whose vertical factor is y.
double ConstructionLineCrossing(double Xs, double Xt, double y)
{
    return Xs - (y / 11) * (Xt - Xs);
}

bool IsCurveReport(double reading)
{
    return reading == kAboveCurve || reading == kBelowCurve;
}

double CurveReportCode(double reading)
{
    return reading == kAboveCurve ? Code(TVanderPoelCode::AboveFirstMark)
                                  : Code(TVanderPoelCode::BelowLastMark);
}

} // namespace

double Log10(double x)
{
    return std::log(x) / std::log(10.0);
}

double MarkLogStiffness(int m)
{
    if (m == 1)
    {
        return 9 + Log10(2.5);
    }
    if (m >= 39)
    {
        return -3.0 - (m - 39);
    }
    const int q = m / 3;
    switch (m % 3)
    {
        case 0:
            return 10.0 - q;
        case 1:
            return 9.0 - q + Log10(5);
        default:
            return 9.0 - q + Log10(2);
    }
}

double CurveStiffnessLog(int n, double u)
{
    const int count = CurveMarkCount(n);
    // Written so that a position that is not a number counts as above the curve and never indexes.
    if (!(u <= CurveMark(n, 1)))
    {
        return kAboveCurve;
    }
    if (u == CurveMark(n, 1))
    {
        return MarkLogStiffness(1);
    }
    if (u < CurveMark(n, count))
    {
        return kBelowCurve;
    }
    if (u == CurveMark(n, count))
    {
        return CurveEndLog(n);
    }
    int e = 1;
    while (CurveMark(n, e + 1) >= u)
    {
        ++e;
    }
    const double t = (u - CurveMark(n, e + 1)) / (CurveMark(n, e) - CurveMark(n, e + 1));
    return MarkLogStiffness(e + 1) + (MarkLogStiffness(e) - MarkLogStiffness(e + 1)) * t;
}

double TemperatureAxisPosition(double SP, double T)
{
    const double d = SP - T + 130;
    if (!(d <= 330) || d <= 0)
    {
        return kTemperatureScaleExceeded;
    }
    if (d == 330)
    {
        return TemperatureAxis[kTemperatureAxisCount - 1];
    }
    // d < 330, so k <= 32; the bound only guards against d / 10 rounding up to 33.
    const int k = std::min(static_cast<int>(d / 10), kTemperatureAxisCount - 2);
    return TemperatureAxis[k] + (TemperatureAxis[k + 1] - TemperatureAxis[k]) * (d - 10 * k) / 10;
}

double NomographLogStiffness(double SP, double Pen, double Freq, double T)
{
    const bool argumentsFinite =
        std::isfinite(SP) && std::isfinite(Pen) && std::isfinite(Freq) && std::isfinite(T);
    if (!argumentsFinite || Pen <= 0)
    {
        return Code(TVanderPoelCode::InvalidArgument);
    }
    const double PI = PenetrationIndex(SP, Pen);
    if (!std::isfinite(PI))
    {
        return Code(TVanderPoelCode::InvalidArgument);
    }

    double code = kNoError;
    if (PI > 7)
    {
        code = Code(TVanderPoelCode::PenetrationIndexAbove7);
    }
    if (PI < -3)
    {
        code = Code(TVanderPoelCode::PenetrationIndexBelowMinus3);
    }
    const double t = 1 / (6.283 * Freq); // a frequency of 0 gives +infinity, hence -23
    if (t > 1e10)
    {
        code = Code(TVanderPoelCode::LoadingTimeAbove1e10Seconds);
    }
    if (t < 1e-6)
    {
        code = Code(TVanderPoelCode::LoadingTimeBelow1eMinus6Seconds);
    }
    if (code != kNoError)
    {
        return code;
    }

    const double Xt = LoadingTimePosition(t);
    const int n = static_cast<int>(PI + 4); // truncation; PI + 4 lies in [1, 11] here
    const double Y0 = (n + 6) * 0.545;
    const double Xs = TemperatureAxisPosition(SP, T);
    if (Xs == kTemperatureScaleExceeded)
    {
        return Code(TVanderPoelCode::TemperatureScaleExceeded);
    }
    const double L0 = CurveStiffnessLog(n, ConstructionLineCrossing(Xs, Xt, Y0));
    if (IsCurveReport(L0))
    {
        return CurveReportCode(L0);
    }
    if (PI + 4 == n)
    {
        return L0;
    }
    const double Y1 = (n + 7) * 0.545;
    const double L1 = CurveStiffnessLog(n + 1, ConstructionLineCrossing(Xs, Xt, Y1));
    if (IsCurveReport(L1))
    {
        return CurveReportCode(L1);
    }
    return L0 + (L1 - L0) * ((PI + 10) * 0.545 - Y0) / (Y1 - Y0);
}

} // namespace rheolib
