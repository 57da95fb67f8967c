#pragma once
// The frost check of a computed flexible or semi-rigid structure, as the asphalt structure form and the
// simplified method both run it after their design computation: on the layer model the design used, so
// that the thickness checked is the one the design stood on.
#include "casemodel/AsphaltStructureCls.h"
#include "casemodel/untClimat.h"
#include "compute/Gel.h"
#include "compute/VariableGlobaleSouple.h"

class TParametresCls;

// The thickness above the soil is the sum of the solver's layer thicknesses but the last (the soil); the
// required thickness and the frost depth come from the climate's frost index, ground-water depth and soil
// susceptibility and the numbered parameters. Writes the frost results into the structure (total thickness,
// verdict, required and missing thicknesses, frost depth, the sub-foundation that would make up the missing
// thickness) and returns the values of the frost solutions window. A parameter the check cannot use is
// refused naming it (DesignParameter).
TFrostSolutions CheckAsphaltStructureFrost(TAsphaltStructureCls& structure, const TClimatCls& climate,
                                           const TParametresCls& parameters, const TSolverState& solver);
