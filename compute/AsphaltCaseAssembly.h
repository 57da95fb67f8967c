#pragma once
// What the asphalt structure form and the simplified method both do to make a case's flexible or
// semi-rigid structure ready for the design, so that the two paths cannot drift apart: the soil's Poisson
// ratio from its anisotropy, the layer model of the structure of the case's kind, and the parts of the case
// the design reads. Each path fills the structure from its own entries first.
#include "casemodel/untCas.h"
#include "compute/Calasp.h"
#include "compute/SolverInputs.h"
#include "compute/VariableGlobaleSouple.h"

// The numbered parameters that bound the anisotropy an engineer types for the soil: the lowest and the
// highest admitted (a parameter below 0 sets no bound).
inline constexpr int kSoilAnisotropyMinimumParameter = 43;
inline constexpr int kSoilAnisotropyMaximumParameter = 44;

// The anisotropy of the simplified method's soil: isotropic.
inline constexpr double kIsotropicSoil = 1.0;

// Writes the soil's anisotropy a = Ev/Eh and the Poisson ratio it gives, 1.5 a / (a + 2) (0.5 for an
// isotropic soil), into the structure. A soil chosen from the design database afterwards takes its row's
// ratio instead; the anisotropy stays.
void SetSoilAnisotropy(TAsphaltStructureCls& structure, double anisotropy);

// Sets the solver's layer model of the case's structure (SetSolverInputs) with the case's adherence model
// and reinforce kind. Throws platform::StratovaError for a case without a flexible or semi-rigid structure.
TSolverInputsResult SetCaseSolverInputs(TCasCls& designCase, TSolverState& solver);

// The parts of the case a flexible or semi-rigid design reads and writes; they stay the case's own.
TAsphaltDesignCase AsphaltDesignCaseOf(TCasCls& designCase);
