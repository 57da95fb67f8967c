#include "compute/AsphaltCaseAssembly.h"

#include "platform/StratovaError.h"

void SetSoilAnisotropy(TAsphaltStructureCls& structure, double anisotropy)
{
    structure.GroundAnisotropy = anisotropy;
    structure.GroundPoisson = 1.5 * anisotropy / (anisotropy + 2.0);
}

TSolverInputsResult SetCaseSolverInputs(TCasCls& designCase, TSolverState& solver)
{
    if (designCase.StructType() == TStructureKind::SemiRigid && designCase.SemiRigide() != nullptr)
        return SetSolverInputs(*designCase.SemiRigide(), designCase.Adherence, designCase.ReinforceType,
                               solver);
    if (designCase.StructType() == TStructureKind::Flexible && designCase.Souple() != nullptr)
        return SetSolverInputs(*designCase.Souple(), designCase.Adherence, designCase.ReinforceType, solver);
    throw platform::StratovaError("The case has no flexible or semi-rigid structure.");
}

TAsphaltDesignCase AsphaltDesignCaseOf(TCasCls& designCase)
{
    return {.StructType = designCase.StructType(),
            .Souple = designCase.Souple(),
            .SemiRigide = designCase.SemiRigide(),
            .Trafic = designCase.Trafic,
            .Climat = designCase.Climat,
            .GradientThermique = designCase.GradientThermique,
            .Adherence = designCase.Adherence,
            .ReinforceType = designCase.ReinforceType};
}
