// The frost check of a computed flexible or semi-rigid structure, which the asphalt form and the simplified
// method share: the thickness is the design's layer model above the soil, not the structure's own fields.
#include "compute/AsphaltFrostCheck.h"

#include "casemodel/StructureSoupleCls.h"
#include "casemodel/untParametres.h"

#include <gtest/gtest.h>

TEST(AsphaltFrostCheck, ChecksTheThicknessOfTheLayersTheDesignUsed)
{
    TParametresCls parameters(150);
    for (int n = 0; n < 150; ++n)
        parameters.SetValue(n, -1);
    for (int n = 8; n <= 11; ++n)
        parameters.SetValue(n, 1.0);
    parameters.SetValue(146, 1000);
    parameters.SetValue(147, 40);
    TStructureSoupleCls s(1.03);
    s.SubfoundationThickness = 100;
    TClimatCls climate;
    climate.GroundFreezing = 1;
    climate.FrostIndex = 225; // frost depth 40 x 15 = 600 mm
    TSolverState solver;
    solver.ClearLayers();
    for (double thickness : {50.0, 150.0, 100.0, 0.0})
        solver.AddLayer({.thickness = thickness});
    const TFrostSolutions solutions = CheckAsphaltStructureFrost(s, climate, parameters, solver);
    EXPECT_DOUBLE_EQ(s.TotalThickness, 300);
    EXPECT_FALSE(s.FrostCheckOk);
    EXPECT_DOUBLE_EQ(s.FrostRequiredThickness, 600);
    EXPECT_DOUBLE_EQ(s.MissingFrostThickness, 300);
    EXPECT_DOUBLE_EQ(s.RequiredSubfoundationThickness, 400);
    EXPECT_DOUBLE_EQ(solutions.treatedSoilThickness, solutions.replacedSoilThickness);
}
