#pragma once
// What a design needs of the case's traffic before it starts, checked first so that a refusal names the
// traffic input the engineer has to mend rather than the arithmetic it would upset further on (a
// lognormal law without a life, damage shares that do not add up).
#include "casemodel/untTrafic.h"
#include "compute/ComputeTexts.h"

#include <string>

// The refusal text for the case's traffic, empty when the design may go on. Refused: an axle-load
// histogram whose frequencies do not sum to 100 % within the traffic window's tolerance (more than 99 and
// less than 101: a histogram of 50 % would double every life), and, for a design that reads it, a
// cumulative number of trucks that is not a positive number (the traffic not computed). In the words of
// `texts`.
std::string DesignTrafficRefusal(const TTraficCls& traffic, bool readsCumulativeTrucks,
                                 const TComputeTexts& texts);
