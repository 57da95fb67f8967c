// The frost check and the values of its solutions window.
#include "compute/Gel.h"

#include "compute/NumericError.h"
#include "foundation/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

namespace
{

// Coefficient 40 and an index of 400 give a frost depth of 40 x 20 = 800.
TGelCls FrostCheck(TFrostSusceptibility mode)
{
    TGelCls gel;
    gel.Mode = mode;
    gel.Threshold = 1.5;
    gel.Coefficient = 40;
    gel.SetFactor(1, 0.5);
    gel.SetFactor(2, 0.6);
    gel.SetFactor(3, 0.7);
    gel.SetFactor(4, 0.8);
    return gel;
}

} // namespace

TEST(FrostCheck, RequiresTheFactorOfTheClassAndTheGroundWater)
{
    struct Case
    {
        TFrostSusceptibility mode;
        double groundWaterDepth;
        double required;
    };
    const Case cases[] = {
        {TFrostSusceptibility::NotSusceptible, 0.2, 0},
        {TFrostSusceptibility::NotSusceptible, 3.0, 0},
        {TFrostSusceptibility::Class1, 3.0, 800 * 0.5},
        {TFrostSusceptibility::Class1, 1.5, 800 * 0.5}, // at the threshold: factor 1
        {TFrostSusceptibility::Class1, 1.4, 800 * 0.6},
        {TFrostSusceptibility::Class2, 3.0, 800 * 0.7},
        {TFrostSusceptibility::Class2, 1.5, 800 * 0.7}, // at the threshold: factor 3
        {TFrostSusceptibility::Class2, 1.4, 800 * 0.8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.mode)) + ", water at " +
                     std::to_string(c.groundWaterDepth));
        TGelCls gel = FrostCheck(c.mode);
        gel.Check({.frostIndex = 400, .groundWaterDepth = c.groundWaterDepth, .providedThickness = 0});
        EXPECT_EQ(gel.FrostDepth(), 800);
        EXPECT_DOUBLE_EQ(gel.RequiredThickness(), c.required);
    }
}

TEST(FrostCheck, IsSatisfiedFromTheRequiredThicknessUp)
{
    TGelCls gel = FrostCheck(TFrostSusceptibility::Class1);
    EXPECT_FALSE(gel.Check({.frostIndex = 400, .groundWaterDepth = 3, .providedThickness = 399.9}));
    EXPECT_TRUE(gel.Check({.frostIndex = 400, .groundWaterDepth = 3, .providedThickness = 400}));
    EXPECT_TRUE(gel.Check({.frostIndex = 400, .groundWaterDepth = 3, .providedThickness = 650}));

    TGelCls notSusceptible = FrostCheck(TFrostSusceptibility::NotSusceptible);
    EXPECT_TRUE(notSusceptible.Check({.frostIndex = 900, .groundWaterDepth = 0, .providedThickness = 0}));
    EXPECT_EQ(notSusceptible.RequiredThickness(), 0);
}

// A class the check does not know keeps the required thickness of the previous check.
TEST(FrostCheck, UnknownClassKeepsThePreviousRequirement)
{
    TGelCls gel = FrostCheck(TFrostSusceptibility::Class2);
    gel.Check({.frostIndex = 400, .groundWaterDepth = 3, .providedThickness = 0});
    gel.Mode = static_cast<TFrostSusceptibility>(7);
    EXPECT_FALSE(gel.Check({.frostIndex = 100, .groundWaterDepth = 3, .providedThickness = 500}));
    EXPECT_EQ(gel.FrostDepth(), 400);
    EXPECT_DOUBLE_EQ(gel.RequiredThickness(), 800 * 0.7);
}

TEST(FrostCheck, RefusesAFrostIndexWithoutFrostDepth)
{
    for (double index :
         {-1.0, -1e-9, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
    {
        SCOPED_TRACE(index);
        TGelCls gel = FrostCheck(TFrostSusceptibility::Class1);
        gel.Check({.frostIndex = 400, .groundWaterDepth = 3, .providedThickness = 0});
        EXPECT_THROW(gel.Check({.frostIndex = index, .groundWaterDepth = 3, .providedThickness = 0}),
                     NumericError);
        EXPECT_EQ(gel.FrostDepth(), 800); // the results of the last good check stay
    }
    TGelCls gel = FrostCheck(TFrostSusceptibility::Class1);
    EXPECT_THROW(gel.SetFactor(0, 1), NumericError);
    EXPECT_THROW(gel.SetFactor(5, 1), NumericError);
}

TEST(FrostCheck, TakesTheFactorsOfTheStructureFamilyFromTheParameters)
{
    const std::map<int, double> stored = {{4, 0.4}, {5, 0.5},  {6, 0.6},  {7, 0.7},   {8, 0.8},
                                          {9, 0.9}, {10, 1.0}, {11, 1.1}, {146, 2.0}, {147, 35.0}};
    const auto parameter = [&](int n) { return stored.at(n); };
    for (auto [family, first] : {std::pair{TFrostStructureFamily::Concrete, 0.4},
                                 std::pair{TFrostStructureFamily::FlexibleOrSemiRigid, 0.8}})
    {
        SCOPED_TRACE(first);
        TGelCls gel;
        ConfigureFrostCheck(gel, TFrostSusceptibility::Class2, family, parameter);
        EXPECT_EQ(gel.Mode, TFrostSusceptibility::Class2);
        EXPECT_EQ(gel.Threshold, 2.0);
        EXPECT_EQ(gel.Coefficient, 35.0);
        for (int i = 1; i <= 4; ++i)
        {
            EXPECT_DOUBLE_EQ(gel.Factor(i), first + 0.1 * (i - 1));
        }
    }
}

// The window shows whole millimetres, rounding halves away from zero (12.5 gives "13").
TEST(FrostSolutions, MakeUpTheMissingThicknessAndShowWholeMillimetres)
{
    TGelCls gel;
    gel.Mode = TFrostSusceptibility::Class1;
    gel.Coefficient = 2.5;
    gel.SetFactor(1, 1);
    ASSERT_FALSE(gel.Check({.frostIndex = 25, .groundWaterDepth = 0, .providedThickness = 0.5}));
    // Frost depth 2.5 x 5 = 12.5, required 12.5, missing 12.
    const TFrostSolutions s = FrostSolutions(gel, 0.5, 300);
    EXPECT_EQ(s.structureThickness, 0.5);
    EXPECT_EQ(s.requiredThickness, 12.5);
    EXPECT_EQ(s.frostDepth, 12.5);
    EXPECT_EQ(s.newSubfoundationThickness, 312);
    EXPECT_EQ(s.replacedSoilThickness, 12);
    EXPECT_EQ(s.treatedSoilThickness, 12);

    SetUserDecimalSeparator(',');
    const auto texts = FrostSolutionTexts(s);
    SetUserDecimalSeparator('.');
    const std::array<std::string, 6> expected = {"1", "13", "13", "312", "12", "12"};
    EXPECT_EQ(texts, expected);
}
