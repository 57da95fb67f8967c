#pragma once
// Watches a formula for the arithmetic faults that the language lets pass silently: a division by zero,
// an invalid operation (a logarithm or root of a negative number, 0/0) or an overflow. The laws of the
// design computations must refuse such a result with a text instead of handing on an infinity or a NaN.
//
// The watch clears the fault flags when it starts and gives the caller's flags back when it ends, so that
// a watch inside a wider one neither hides nor reports the other's faults.
#include "compute/NumericError.h"

#include <cfenv>
#include <cmath>
#include <string>

class TArithmeticWatch
{
public:
    static constexpr int kFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

    TArithmeticWatch()
    {
        std::fegetexceptflag(&m_callerFlags, kFaults);
        std::feclearexcept(kFaults);
    }
    ~TArithmeticWatch() { std::fesetexceptflag(&m_callerFlags, kFaults); }
    TArithmeticWatch(const TArithmeticWatch&) = delete;
    TArithmeticWatch& operator=(const TArithmeticWatch&) = delete;

    // The value when it is finite and no fault was raised since the watch started; otherwise throws
    // NumericError with "<what> cannot be computed: <hint>".
    double Checked(double value, const std::string& what, const std::string& hint) const
    {
        if (std::fetestexcept(kFaults) != 0 || !std::isfinite(value))
        {
            throw NumericError(what + " cannot be computed: " + hint);
        }
        return value;
    }

private:
    std::fexcept_t m_callerFlags{};
};
