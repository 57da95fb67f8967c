#pragma once
// The lognormal failure probability of a pavement layer: log10 of its life is normal, with the log10 of
// the median life as mean and sigma as standard deviation. LognormalProbability turns a life into the
// probability of failing before it; LognormalInverse turns a probability back into a life.
//
// Each argument has its own type, so that a call with the arguments in another order does not compile:
//     LognormalProbability(TLife{traffic}, TMedianLife{medianLife}, TLogSigma{sigma})
//     LognormalInverse(TProbability{0.05}, TMedianLife{medianLife}, TLogSigma{sigma})
// Both throw NumericError for arguments outside the domain of the formulas (a life or median that is not
// a positive number, a sigma that is not a positive number, a probability outside the open interval
// (0, 1)), where the search for the life would never end.

// A life or a traffic: a number of load applications.
struct TLife
{
    constexpr explicit TLife(double v)
        : value(v)
    {
    }
    double value;
};

// The median life, in the unit of the lives compared with it.
struct TMedianLife
{
    constexpr explicit TMedianLife(double v)
        : value(v)
    {
    }
    double value;
};

// The standard deviation of log10 of the life.
struct TLogSigma
{
    constexpr explicit TLogSigma(double v)
        : value(v)
    {
    }
    double value;
};

// A probability between 0 and 1 (not a percentage).
struct TProbability
{
    constexpr explicit TProbability(double v)
        : value(v)
    {
    }
    double value;
};

// The probability (0..1) that the life is below value.
double LognormalProbability(TLife value, TMedianLife median, TLogSigma sigma);

// The life, in the unit of median, whose failure probability is the given one.
double LognormalInverse(TProbability probability, TMedianLife median, TLogSigma sigma);
