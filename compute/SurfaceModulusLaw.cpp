#include "compute/SurfaceModulusLaw.h"

#include "casemodel/AsphaltStructureCls.h"

TSurfaceModulusLaw DesignModulusLaw(TSurfaceLayerMaterial material, bool measured)
{
    using M = TSurfaceLayerMaterial;
    if (measured)
    {
        if (material == M::ExistingConcrete)
            return TSurfaceModulusLaw::Measured;
        if (material == M::ExistingAsphalt || material == M::ExistingAsphaltSecondOverlay)
            return TSurfaceModulusLaw::MeasuredShifted;
        return TSurfaceModulusLaw::None;
    }
    switch (material)
    {
        case M::CatalogueWearingCourse:
        case M::CatalogueLowerLayer:
            return TSurfaceModulusLaw::Composition;
        case M::NewConcrete:
            return TSurfaceModulusLaw::Concrete;
        case M::KnownModuliWearingCourse:
        case M::KnownModuliLowerLayer:
            return TSurfaceModulusLaw::KnownModuli;
        default:
            return TSurfaceModulusLaw::None;
    }
}

TSurfaceModulusLaw RuttingModulusLaw(TSurfaceLayerMaterial material, bool measured)
{
    if (IsConcreteMaterial(material))
        return TSurfaceModulusLaw::None;
    return measured ? TSurfaceModulusLaw::MeasuredShifted : TSurfaceModulusLaw::Composition;
}
