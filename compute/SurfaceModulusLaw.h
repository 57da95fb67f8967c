#pragma once
// How the modulus of a surface layer is found, by its material and by whether it is the strengthened
// existing layer whose modulus was measured: the one place the design computation and the rut prediction
// ask. The two differ on purpose: the rut prediction takes every layer but the measured one from its mix
// composition, and has no law for concrete.
#include "casemodel/StructureCls.h"

enum class TSurfaceModulusLaw : int
{
    None = 0,            // no modulus can be given: the computation refuses the layer
    Measured = 1,        // the measured modulus as it stands (an existing concrete)
    MeasuredShifted = 2, // the measured modulus shifted to the temperature (an existing asphalt)
    Composition = 3,     // the mix law from the binder and the composition (a catalogue asphalt)
    Concrete = 4,        // from the compressive strength (a new concrete)
    KnownModuli = 5,     // the layer's known-moduli mix at the temperature
};

// The design computation: the measured layer must be an existing one and an existing one must be the
// measured one; a material not entered has no law.
TSurfaceModulusLaw DesignModulusLaw(TSurfaceLayerMaterial material, bool measured);

// The rut prediction: no law for concrete (it has no viscous law), the measured layer shifted, every other
// layer from its mix composition.
TSurfaceModulusLaw RuttingModulusLaw(TSurfaceLayerMaterial material, bool measured);
