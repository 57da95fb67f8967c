#pragma once
// The numbered design parameters as a design reads them. A design that cannot use a parameter says which:
// a stored value the parameter may not hold (ParameterKind: beyond the limits that keep its laws finite, not
// a number, "not defined" where a value is needed) is refused naming the parameter by the Id and the
// designation the parameter editor shows, with its value and the limit it breaks, so that the engineer
// knows what to correct there. A database changed by another program than the editor can hold such a value.
#include "casemodel/untParametres.h"
#include "compute/ComputeRefusal.h"

#include <cstdint>

// GetValue(number) once the stored value is one the parameter may hold; otherwise throws the refusal.
double DesignParameter(const TParametresCls& parameters, std::int32_t number);

// A value that a case took from the parameter of this number when it was made (the aggregate-to-binder
// density ratio of a new structure), refused as the parameter's own value would be.
void RequireParameterValue(std::int32_t number, double value);

// The refusal of the parameter of this number, whose stored value breaks the rule as `breach` says.
TComputeRefusal ParameterRefusal(std::int32_t number, double stored, const TParameterBreach& breach);
