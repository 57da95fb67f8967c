#pragma once
// What the tests of the simplified method's rules share: numbered parameters that are all "not given", so
// that every bound takes its fall-back unless a test sets the parameter.
#include "casemodel/untParametres.h"

inline TParametresCls UndefinedParameters()
{
    TParametresCls parameters(kHighestParameterNumber + 1);
    for (std::int32_t number = 0; number < parameters.Count(); ++number)
        parameters.SetValue(number, -1.0);
    return parameters;
}
