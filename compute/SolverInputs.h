#pragma once
// The layer model that a flexible or semi-rigid structure hands to the multilayer solver, as the asphalt
// structure form and the simplified method build it from the structure they have just written: the stack
// of layers with their thicknesses (the surface layers from the top, the semi-rigid structure's
// cement-bound base, the foundation and the subfoundation when thicker than 0, the soil), the adherence of
// every interface from the case's adherence model, the anisotropies, and the depths at which the design
// criteria are read (the bottom of the critical surface layer, the bottom of the cement-bound base, the top
// of the soil). The design computation, the rut prediction and the tests all take their stack from here.
#include "casemodel/AdherenceCls.h"
#include "casemodel/StructureSemiRigideCls.h"
#include "casemodel/StructureSoupleCls.h"
#include "compute/VariableGlobaleSouple.h"

enum class TSolverInputsResult : int
{
    Done = 0,
    NoCriticalLayer = -4, // no surface layer: the stack, adherences and anisotropies are set, the depths not
};

// Sets the layer model of the structure in `state` (its layers, adherences, anisotropies, evaluated
// layers and depths; nothing else of the state changes), and writes the layer count into the structure's
// TotalLayerCount and the interface adherences into its interface bonds. reinforce is the case's reinforce
// kind: the interfaces under the surface layers take the adherence model's first period for a new design
// and its age period (TimesPeriod + 1) otherwise. An interface under a surface layer whose material (or
// that of the layer below it) is not entered gets no coefficient from the model and stays bonded.
TSolverInputsResult SetSolverInputs(TStructureSoupleCls& structure, const TAdherenceCls& adherence,
                                    TReinforceKind reinforce, TSolverState& state);
TSolverInputsResult SetSolverInputs(TStructureSemiRigideCls& structure, const TAdherenceCls& adherence,
                                    TReinforceKind reinforce, TSolverState& state);

// The moduli and Poisson ratios of the layers under the surface layers, from the structure whose layer
// model `state` holds: the semi-rigid structure's sound cement-bound base, the foundation and the
// subfoundation where they are layers of the model, and the soil as the last layer.
void SetLowerLayerMaterials(const TStructureSoupleCls& structure, TSolverState& state);
void SetLowerLayerMaterials(const TStructureSemiRigideCls& structure, TSolverState& state);
