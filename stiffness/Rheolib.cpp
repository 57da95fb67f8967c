#include "stiffness/Rheolib.h"

#include "stiffness/VanderPoelNomograph.h"

#include <cfenv>

double VanderPoel(double SP, double Pen, double Freq, double T) noexcept
{
    // The formulas are allowed to divide by zero or overflow on absurd arguments (the result is then a
    // code); the caller must not find those floating-point flags raised after the call.
    std::fenv_t callerEnvironment;
    std::feholdexcept(&callerEnvironment);
    const double result = rheolib::NomographLogStiffness(SP, Pen, Freq, T);
    std::fesetenv(&callerEnvironment);
    return result;
}
