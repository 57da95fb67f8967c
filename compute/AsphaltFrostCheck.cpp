#include "compute/AsphaltFrostCheck.h"

#include "casemodel/untParametres.h"
#include "compute/DesignParameters.h"

TFrostSolutions CheckAsphaltStructureFrost(TAsphaltStructureCls& structure, const TClimatCls& climate,
                                           const TParametresCls& parameters, const TSolverState& solver)
{
    double total = 0;
    for (int i = 1; i <= solver.g_intLayerCount - 1; ++i)
        total += solver.g_arrLayerThickness[i];
    structure.TotalThickness = total;
    TGelCls gel;
    ConfigureFrostCheck(gel, static_cast<TFrostSusceptibility>(climate.GroundFreezing),
                        TFrostStructureFamily::FlexibleOrSemiRigid,
                        [&parameters](int number) { return DesignParameter(parameters, number); });
    structure.FrostCheckOk = gel.Check({.frostIndex = climate.FrostIndex,
                                        .groundWaterDepth = climate.WaterslickDepth,
                                        .providedThickness = total});
    const TFrostSolutions solutions = FrostSolutions(gel, total, structure.SubfoundationThickness);
    structure.FrostRequiredThickness = gel.RequiredThickness();
    structure.FrostDepth = gel.FrostDepth();
    structure.MissingFrostThickness = gel.RequiredThickness() - total;
    structure.RequiredSubfoundationThickness = solutions.newSubfoundationThickness;
    return solutions;
}
