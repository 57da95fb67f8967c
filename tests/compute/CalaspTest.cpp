// The flexible and semi-rigid design computation run end to end on cases built here: what it writes into
// the structure, the climate, the thermal-gradient model and the solver state, how it steps the progress,
// and how it refuses what it cannot compute.
#include "tests/compute/AsphaltDesignFixture.h"

#include "compute/Calasp.h"
#include "compute/Calcul.h"
#include "compute/PasternakThermique.h"
#include "compute/Temperature.h"
#include "foundation/KnownModuliAsphaltCls.h"
#include "foundation/NumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace design_fixture;

TMonthlyClimate MonthlyClimate(const TClimatCls& climate)
{
    TMonthlyClimate monthly;
    for (int month = 1; month <= 12; ++month)
    {
        monthly.airTemperature[month] = climate.GetMonthlyTemperature(month);
        monthly.radiation[month] = climate.GetMonthlyRadiation(month);
    }
    return monthly;
}

TAsphaltModulusInputs FixtureMix(const TAsphaltStructureCls& s, double temperature)
{
    return {.temperature = temperature,
            .ringBallTemperature = 50,
            .penetration = 50,
            .frequency = 10,
            .aggregateVolume = s.AggregateVolume(1),
            .binderVolume = s.BinderVolume(1),
            .voids = 5};
}

// A gradient model in use: concrete, asphalt and lean-concrete gradients per season (degrees C per mm).
void UseGradientModel(TGradientThermiqueCls& gradient)
{
    gradient.IsUsed = true;
    gradient.RoadWidth = 7000;
    gradient.CoordY = 1750;
    gradient.GradientValues.SizeZeroed(4, 4);
    for (int season = 1; season <= 3; ++season)
        for (int kind = 1; kind <= 3; ++kind)
            gradient.GradientValues.At(static_cast<std::size_t>(season), static_cast<std::size_t>(kind)) =
                0.02 * season + 0.01 * kind;
    gradient.DilatationCoefs = {0, 1e-5, 2e-5, 1e-5};
    gradient.PercentValues = {0, 20, 30, 50};
}

} // namespace

// The critical strains stored for each class equal the solver run alone on the same structure, with the
// asphalt modulus that the material law gives at the summer temperature written to the climate.
TEST(AsphaltDesign, FlexibleCaseMatchesAStandaloneSolverRun)
{
    TDesignFixture f;
    const TDesignOutcome outcome = f.Compute();
    ASSERT_EQ(outcome.Code, TComputeAsphalteResult::Done) << outcome.Text;

    const TSeasonTemperatures expected = ComputeSeasonTemperatures(MonthlyClimate(f.climate), 7.5);
    for (int season = 1; season <= 3; ++season)
        EXPECT_DOUBLE_EQ(f.climate.GetSeasonTemperature(season), expected.Season(season));

    const TAsphaltMaterialLaws laws([&f](int n) { return f.parameters.GetValue(n); });
    const double summerModulus = laws.AsphaltModulus(FixtureMix(f.souple, expected.summer));
    EXPECT_DOUBLE_EQ(f.souple.GetLayerModulusPeriod3(1), summerModulus);
    EXPECT_DOUBLE_EQ(f.souple.GetLayerReferenceModulus(1), laws.AsphaltModulus(FixtureMix(f.souple, 15)));

    const double loads[] = {65, 130, 160};
    for (int row = 0; row < 3; ++row)
    {
        SCOPED_TRACE("class of " + std::to_string(loads[row]) + " kN");
        const double moduli[] = {summerModulus, 200, 50};
        const double thicknesses[] = {150, 300, 0};
        TSolverState alone;
        for (int i = 0; i < 3; ++i)
            alone.AddLayer({.thickness = thicknesses[i], .modulus = moduli[i], .poisson = 0.35});
        alone.AddLoad(0, 0, std::sqrt(1000 * loads[row] / (2 * std::numbers::pi * 0.662)), 0.662);
        alone.AddPoint(0, 0);
        alone.AddDepth(150, 1);
        alone.AddDepth(450, 3);
        TCalculCls().Compute(alone);

        EXPECT_DOUBLE_EQ(f.souple.GetBituminousStrain(row, 2, 1), alone.g_arrStrainY[1][1]);
        EXPECT_DOUBLE_EQ(f.souple.GetSoilStrain(row, 2, 1), alone.g_arrStrainZ[1][2]);
        EXPECT_DOUBLE_EQ(f.souple.GetClassResult(row, 1), alone.g_arrLoadRadius[1]);
        EXPECT_GT(f.souple.GetBituminousStrain(row, 2, 1), 0.0); // tension at the bottom of the asphalt
        EXPECT_LT(f.souple.GetSoilStrain(row, 2, 1), 0.0);       // compression on top of the soil
    }

    EXPECT_EQ(f.progress.calls, "0+++++++++C");
    EXPECT_GT(f.souple.AllowedTrucks, 0.0);
    EXPECT_GT(f.souple.AllowedYears, 0.0);
    EXPECT_TRUE(f.souple.FailureMode == TFailureMode::BoundLayer ||
                f.souple.FailureMode == TFailureMode::Soil);
    EXPECT_EQ(f.souple.AllowedTrucks, std::min(f.souple.BoundLayerAllowedTrucks, f.souple.SoilAllowedTrucks));
}

// Winter is stiffer than summer, and the layers above the count are cleared before the solver runs.
TEST(AsphaltDesign, ModuliFollowTheSeasonsAndUnusedLayersAreCleared)
{
    TDesignFixture f;
    for (int i = 4; i <= kMaxLayers; ++i)
    {
        f.state.g_arrLayerModulus[i] = 999;
        f.state.g_arrLayerThickness[i] = 999;
        f.state.g_arrInterfaceAdherence[i] = 999;
    }
    ASSERT_EQ(f.Compute().Code, TComputeAsphalteResult::Done);
    EXPECT_GT(f.souple.GetLayerModulusPeriod1(1), f.souple.GetLayerModulusPeriod2(1));
    EXPECT_GT(f.souple.GetLayerModulusPeriod2(1), f.souple.GetLayerModulusPeriod3(1));
    for (int i = 4; i <= kMaxLayers; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.state.g_arrLayerModulus[i], 0.0);
        EXPECT_EQ(f.state.g_arrLayerThickness[i], 0.0);
        EXPECT_EQ(f.state.g_arrInterfaceAdherence[i], 0.0);
    }
    EXPECT_EQ(f.state.g_arrLayerModulus[3], 50.0); // the soil is the last layer
    EXPECT_EQ(f.state.g_arrLayerModulus[2], 200.0);
}

// A class of load 0 is skipped without a solver run and without a progress step; the classes after it
// still count.
TEST(AsphaltDesign, ZeroLoadHistogramClassIsSkipped)
{
    TDesignFixture f;
    f.SetHistogram({{65, 40}, {0, 20}, {130, 40}});
    ASSERT_EQ(f.Compute().Code, TComputeAsphalteResult::Done);
    EXPECT_EQ(f.progress.Advances(), 6);
    EXPECT_EQ(f.progress.calls.back(), 'C');
    for (int p = 0; p < 3; ++p)
    {
        SCOPED_TRACE(p);
        EXPECT_EQ(f.souple.GetBituminousStrain(1, p, 1), 0.0);
        EXPECT_EQ(f.souple.GetBituminousRepetitions(1, p, 1), 0.0);
        EXPECT_GT(f.souple.GetBituminousStrain(2, p, 1), 0.0);
    }
    EXPECT_EQ(f.souple.GetClassResult(1, 1), 0.0);
}

// Weigh-in-motion traffic computes each axle kind a class counts, steps once per class, and leaves the
// columns of the kinds it does not count at the zeros of the sized tables.
TEST(AsphaltDesign, WeighInMotionComputesTheCountedAxleKinds)
{
    TDesignFixture f;
    f.SetWim({{100, 10, 0, 2}, {180, 0, 5, 0}, {0, 3, 0, 0}});
    const TDesignOutcome outcome = f.Compute();
    ASSERT_EQ(outcome.Code, TComputeAsphalteResult::Done) << outcome.Text;
    EXPECT_EQ(f.progress.calls, "0+++++++++C");

    const TStructureSoupleCls& s = f.souple;
    // Class 0: single (column 1) and tridem (column 3; strains 4 to 6), no tandem.
    EXPECT_DOUBLE_EQ(s.GetClassResult(0, 1), std::sqrt(1000 * 100 / (2 * std::numbers::pi * 0.662)));
    EXPECT_DOUBLE_EQ(s.GetClassResult(0, 3), std::sqrt(1000 * 100 / (6 * std::numbers::pi * 0.662)));
    EXPECT_EQ(s.GetClassResult(0, 2), 0.0);
    for (int p = 0; p < 3; ++p)
    {
        SCOPED_TRACE(p);
        EXPECT_GT(s.GetBituminousRepetitions(0, p, 1), 0.0);
        EXPECT_EQ(s.GetBituminousRepetitions(0, p, 2), 0.0);
        EXPECT_GT(s.GetSoilRepetitions(0, p, 3), 0.0);
        EXPECT_EQ(s.GetBituminousStrain(0, p, 2), 0.0);
        EXPECT_EQ(s.GetBituminousStrain(0, p, 3), 0.0);
        for (int column = 4; column <= 6; ++column)
            EXPECT_NE(s.GetSoilStrain(0, p, column), 0.0) << column;
        // Class 1: the tandem alone, under the first wheel and midway.
        EXPECT_DOUBLE_EQ(s.GetClassResult(1, 2), std::sqrt(1000 * 180 / (4 * std::numbers::pi * 0.662)));
        EXPECT_NE(s.GetBituminousStrain(1, p, 2), 0.0);
        EXPECT_NE(s.GetBituminousStrain(1, p, 3), 0.0);
        EXPECT_EQ(s.GetBituminousStrain(1, p, 1), 0.0);
        // Class 2 weighs nothing: no load case.
        for (int column = 1; column <= 6; ++column)
            EXPECT_EQ(s.GetSoilStrain(2, p, column), 0.0) << column;
    }
    // The last load case (the tandem of class 1 in summer) stays in the solver state.
    EXPECT_EQ(f.state.g_intLoadCount, 2);
    EXPECT_EQ(f.state.g_arrLoadX[2], 1000.0);
    EXPECT_EQ(f.state.g_arrPointX[2], 500.0);
}

// The semi-rigid chain: sound and cracked values, the base stress, two-phase results, and the interface
// over the base ending with the coefficient the layer model gave it (kind 2, first period, of a new design).
TEST(AsphaltDesign, SemiRigidCaseRunsBothPhases)
{
    TDesignFixture f(TStructureKind::SemiRigid);
    const TDesignOutcome outcome = f.Compute();
    ASSERT_EQ(outcome.Code, TComputeAsphalteResult::Done) << outcome.Text;
    EXPECT_EQ(f.progress.calls, "0+++++++++C");

    const TStructureSemiRigideCls& s = f.semiRigide;
    for (int row = 0; row < 3; ++row)
        for (int p = 0; p < 3; ++p)
        {
            SCOPED_TRACE(std::to_string(row) + " in period " + std::to_string(p));
            EXPECT_GT(s.GetLeafConcreteStress(row, p, 1), 0.0); // tension at the bottom of the base
            EXPECT_GT(s.GetLeafConcreteRepetitions(row, p, 1), 0.0);
            // Over the cracked base the soil works harder.
            EXPECT_LT(s.GetCrackedSoilStrain(row, p, 1), s.GetSoilStrain(row, p, 1));
            EXPECT_GT(s.GetCrackedSoilRepetitions(row, p, 1), 0.0);
        }
    EXPECT_GT(s.BaseAllowedTrucks, 0.0);
    EXPECT_GT(s.AllowedTrucks, 0.0);
    EXPECT_NE(s.FailureMode, TFailureMode::NotComputed);
    // The results at the user's probability reach the structure, where the reports read them.
    EXPECT_GT(s.DesignVehicles, 0.0);
    EXPECT_GT(s.LeafConcreteAllowedVehicles, 0.0);
    EXPECT_DOUBLE_EQ(s.TotalBituminousDamage, s.BituminousDamage + s.CrackedBituminousDamage);
    EXPECT_DOUBLE_EQ(s.TotalSoilDamage, s.SoilDamage + s.CrackedSoilDamage);
    EXPECT_DOUBLE_EQ(s.TotalLeafConcreteDamage, s.LeafConcreteDamage);
    EXPECT_GT(s.TotalLeafConcreteDamage, 0.0);
    EXPECT_EQ(f.state.g_arrInterfaceAdherence[1], 0.7);
    EXPECT_EQ(f.state.g_arrLayerModulus[2], 23000.0); // the sound base is back
    EXPECT_EQ(f.state.g_arrLayerPoisson[2], 0.25);
}

// A semi-rigid structure under weigh-in-motion traffic keeps every point of its tandem and tridem groups
// in the sound, cracked and base tables: the base stress under and between the wheels, the strains over
// the cracked base; the allowed repetitions in each axle's column of all five criteria.
TEST(AsphaltDesign, SemiRigidWeighInMotionKeepsEveryPointOfEachGroup)
{
    TDesignFixture f(TStructureKind::SemiRigid);
    f.SetWim({{100, 10, 4, 2}, {180, 0, 5, 1}});
    const TDesignOutcome outcome = f.Compute();
    ASSERT_GE(static_cast<int>(outcome.Code), 0) << outcome.Text;
    EXPECT_EQ(f.progress.calls, "0++++++C");

    const TStructureSemiRigideCls& s = f.semiRigide;
    for (int p = 0; p < 3; ++p)
    {
        SCOPED_TRACE(p);
        for (int column = 1; column <= 6; ++column)
        {
            SCOPED_TRACE(column);
            EXPECT_NE(s.GetLeafConcreteStress(0, p, column), 0.0);
            EXPECT_NE(s.GetCrackedBituminousStrain(0, p, column), 0.0);
            EXPECT_NE(s.GetCrackedSoilStrain(0, p, column), 0.0);
            EXPECT_EQ(s.GetLeafConcreteStress(1, p, column) != 0.0, column >= 2) << "class 1 has no single";
        }
        for (int column = 1; column <= 3; ++column)
        {
            SCOPED_TRACE(column);
            EXPECT_GT(s.GetLeafConcreteRepetitions(0, p, column), 0.0);
            EXPECT_GT(s.GetCrackedBituminousRepetitions(0, p, column), 0.0);
            EXPECT_GT(s.GetCrackedSoilRepetitions(0, p, column), 0.0);
        }
    }
    EXPECT_GT(s.BaseAllowedTrucks, 0.0);
    EXPECT_EQ(f.state.g_arrInterfaceAdherence[1], 0.7);
}

// A solver fault ends the computation with -1 and its text; the results of the computation before stay.
// The solver runs of a period made side by side give the very numbers of the runs one after the other:
// every class result, the design results, and the solver state the last load case leaves (which the rut
// prediction starts from). Flexible and semi-rigid, histogram and weigh-in-motion traffic.
TEST(AsphaltDesign, SolversSideBySideGiveTheSerialResults)
{
    const auto numbers = [](TDesignFixture& f)
    {
        std::vector<double> v;
        const bool semiRigid = f.kind == TStructureKind::SemiRigid;
        const int classes = static_cast<int>(f.traffic.Classes.size());
        for (int c = 0; c < classes; ++c)
            for (int p = 0; p < 3; ++p)
                for (int column = 1; column <= (f.traffic.TrafficType == 3 ? 3 : 1); ++column)
                {
                    v.push_back(semiRigid ? f.semiRigide.GetBituminousRepetitions(c, p, column)
                                          : f.souple.GetBituminousRepetitions(c, p, column));
                    v.push_back(semiRigid ? f.semiRigide.GetSoilRepetitions(c, p, column)
                                          : f.souple.GetSoilRepetitions(c, p, column));
                    if (semiRigid)
                    {
                        v.push_back(f.semiRigide.GetLeafConcreteRepetitions(c, p, column));
                        v.push_back(f.semiRigide.GetCrackedSoilRepetitions(c, p, column));
                    }
                }
        if (semiRigid)
            v.insert(v.end(), {f.semiRigide.AllowedTrucks, f.semiRigide.FinalFailureProbability,
                               f.semiRigide.AllowedTrucksAtUserProbability});
        else
            v.insert(v.end(), {f.souple.AllowedTrucks, f.souple.FinalFailureProbability,
                               f.souple.AllowedTrucksAtUserProbability});
        for (int k = 1; k <= f.state.g_intPointCount; ++k)
            for (int d = 1; d <= f.state.g_intDepthCount; ++d)
                v.insert(v.end(),
                         {f.state.g_arrStrainY[k][d], f.state.g_arrSigmaY[k][d], f.state.g_arrStrainZ[k][d]});
        for (int i = 1; i <= f.state.g_intLayerCount; ++i)
            v.insert(v.end(), {f.state.g_arrLayerModulus[i], f.state.g_arrInterfaceAdherence[i]});
        return v;
    };
    for (const TStructureKind kind : {TStructureKind::Flexible, TStructureKind::SemiRigid})
        for (const bool wim : {false, true})
        {
            SCOPED_TRACE(std::string(kind == TStructureKind::Flexible ? "flexible" : "semi-rigid") +
                         (wim ? " weigh-in-motion" : " histogram"));
            TDesignFixture serial(kind);
            TDesignFixture sideBySide(kind);
            if (wim)
                for (TDesignFixture* f : {&serial, &sideBySide})
                    f->SetWim({{130, 10, 4, 2}, {80, 30, 0, 5}, {200, 0, 6, 0}});
            ASSERT_EQ(serial.Compute(1).Code, TComputeAsphalteResult::Done);
            ASSERT_EQ(sideBySide.Compute(4).Code, TComputeAsphalteResult::Done);
            EXPECT_EQ(numbers(serial), numbers(sideBySide));
            EXPECT_EQ(serial.progress.calls, sideBySide.progress.calls);
        }
}

TEST(AsphaltDesign, SolverFaultKeepsEarlierResults)
{
    TDesignFixture f;
    ASSERT_EQ(f.Compute().Code, TComputeAsphalteResult::Done);
    const double allowedTrucks = f.souple.AllowedTrucks;
    f.souple.GroundModulus = 0;
    const TDesignOutcome outcome = f.Compute();
    EXPECT_EQ(outcome.Code, TComputeAsphalteResult::SolverFailed);
    EXPECT_EQ(outcome.Text, "The multilayer computation failed: the modulus of layer 3 must be positive.");
    EXPECT_EQ(f.souple.AllowedTrucks, allowedTrucks);
}

// Cases that cannot be computed as they stand are refused with -1 and a text, before anything is written
// to the structure or the climate.
TEST(AsphaltDesign, RefusesCasesItCannotCompute)
{
    struct Case
    {
        const char* name;
        void (*spoil)(TDesignFixture&);
        const char* text;
    };
    const Case cases[] = {
        {"an existing asphalt layer that is not the strengthened one",
         [](TDesignFixture& f) { f.souple.Layer(1).Material = TSurfaceLayerMaterial::ExistingAsphalt; },
         "No modulus can be given to surface layer 1"},
        {"a strengthened layer of new asphalt", [](TDesignFixture& f) { f.souple.ReinforceLayer = 1; },
         "the strengthened layer must be an existing"},
        {"a material not entered",
         [](TDesignFixture& f) { f.souple.Layer(1).Material = static_cast<TSurfaceLayerMaterial>(0); },
         "material of surface layer 1 is not entered"},
        {"no surface layer", [](TDesignFixture& f) { f.souple.SurfaceLayerCount = 0; }, "no surface layer"},
        {"a rigid case", [](TDesignFixture& f) { f.kind = TStructureKind::Rigid; }, "Only flexible"},
        {"no traffic", [](TDesignFixture& f) { f.traffic.TrafficType = 0; }, "no traffic"},
        {"a traffic without classes", [](TDesignFixture& f) { f.traffic.Classes.clear(); },
         "no axle-load class"},
        {"a negative axle load",
         [](TDesignFixture& f) {
             f.SetHistogram({{-65, 100}});
         },
         "negative"},
        {"histogram frequencies summing to 50 %",
         [](TDesignFixture& f) {
             f.SetHistogram({{65, 30}, {130, 20}});
         },
         "frequencies of the traffic's axle-load histogram sum to 50.00 %, not 100 %"},
        {"histogram frequencies summing to 101 %",
         [](TDesignFixture& f) {
             f.SetHistogram({{65, 51}, {130, 50}});
         },
         "sum to 101.00 %"},
        {"a traffic whose cumulative trucks are not computed",
         [](TDesignFixture& f) { f.traffic.TruckTotal = 0; },
         "cumulative number of trucks of the traffic is 0"},
        {"an unknown known-moduli mix",
         [](TDesignFixture& f)
         {
             f.souple.Layer(1).Material = TSurfaceLayerMaterial::KnownModuliLowerLayer;
             f.souple.Layer(1).MaterialId = 12;
         },
         "(Id 12) cannot be read"},
        {"an incomplete gradient model",
         [](TDesignFixture& f)
         {
             UseGradientModel(f.gradient);
             f.gradient.PercentValues.clear();
         },
         "thermal-gradient model"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TDesignFixture f;
        c.spoil(f);
        const TDesignOutcome outcome = f.Compute();
        EXPECT_EQ(outcome.Code, TComputeAsphalteResult::SolverFailed);
        EXPECT_NE(outcome.Text.find(c.text), std::string::npos) << outcome.Text;
        EXPECT_EQ(f.climate.GetSeasonTemperature(1), 0.0);
        EXPECT_EQ(f.souple.AllowedTrucks, 0.0);
    }
}

// A parameter the design of the structure reads and cannot use stops it, named by the Id the parameter
// editor shows (the parameter number + 1); the slope of a critical layer of another material, and the
// parameters of a cement-bound base under a flexible structure, are not read and stop nothing.
TEST(AsphaltDesign, AParameterItCannotUseStopsItNamedByTheIdTheEditorShows)
{
    using K = TStructureKind;
    struct Case
    {
        TStructureKind kind;
        int number;
        double value;
        const char* refusal; // after "parameter"; empty: the design computes
    };
    const Case cases[] = {
        {K::Flexible, 110, 1e300, "111: its value, 1.00E+300, is above the maximum of 2."},
        {K::Flexible, 102, 0, "103: its value, 0.00E+000, must be greater than 0."},
        {K::Flexible, 72, -1e-300, "73: its value, -1.00E-300, is above the maximum of -0.05."},
        {K::Flexible, 66, -1, "67: its value, not defined, must be greater than 0."},
        {K::Flexible, 68, 0, "69: its value, 0.00E+000, must be greater than 0."},
        {K::Flexible, 20, 1e300, "21: its value, 1.00E+300, is above the maximum of 120000."},
        {K::Flexible, 14, 1e300, ""}, // the critical layer is asphalt
        {K::Flexible, 113, 0, ""},    // no cement-bound base
        {K::SemiRigid, 113, 0, "114: its value, 0.00E+000, must be greater than 0."},
        {K::SemiRigid, 15, 1e300, "16: its value, 1.00E+300, is above the maximum of 50."},
        {K::SemiRigid, 70, 0.7, "71: its value, 7.00E-001, is above the maximum of 0.5."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.number) + " " + std::to_string(c.value));
        TDesignFixture f(c.kind);
        f.parameters.SetValue(c.number, c.value);
        const TDesignOutcome outcome = f.Compute();
        if (std::string(c.refusal).empty())
        {
            EXPECT_EQ(outcome.Code, TComputeAsphalteResult::Done) << outcome.Text;
            continue;
        }
        EXPECT_EQ(outcome.Code, TComputeAsphalteResult::SolverFailed);
        EXPECT_EQ(outcome.Text, std::string("The design cannot use parameter ") + c.refusal +
                                    " Correct it in the “Database - Parameters” window.");
    }
    // The density ratio that a structure takes from its parameter when the case is made.
    TDesignFixture f;
    f.souple.BinderDensityRatio = 1e300;
    EXPECT_EQ(f.Compute().Text,
              "The design cannot use parameter 66: its value, 1.00E+300, is above the maximum "
              "of 5. Correct it in the “Database - Parameters” window.");
}

// At the limits of what the scatters and the asphalt slope may be, the lives and probabilities stay finite.
TEST(AsphaltDesign, ParametersAtTheirLimitsGiveFiniteResults)
{
    for (const TStructureKind kind : {TStructureKind::Flexible, TStructureKind::SemiRigid})
        for (const double slope : {-0.05, -1.0})
        {
            SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " slope " + std::to_string(slope));
            TDesignFixture f(kind);
            for (const int scatter : {102, 110, 113})
                f.parameters.SetValue(scatter, 2);
            f.parameters.SetValue(72, slope);
            const TDesignOutcome outcome = f.Compute();
            ASSERT_NE(outcome.Code, TComputeAsphalteResult::SolverFailed) << outcome.Text;
            const TStructureResults& r = f.Structure().Results();
            for (const double value : {r.AllowedTrucks, r.FinalFailureProbability, r.AllowedYears,
                                       r.AllowedTrucksAtUserProbability})
                EXPECT_TRUE(std::isfinite(value)) << value;
        }
}

// The refusals that name the traffic input speak the words the computation is given (those of the
// sentence table in the user's language), the number with the user's decimal separator.
TEST(AsphaltDesign, TrafficRefusalsSpeakTheWordsTheComputationIsGiven)
{
    SetUserDecimalSeparator(',');
    TDesignFixture f;
    f.texts.HistogramSum = "Les fréquences totalisent %s % !";
    f.texts.TrucksNotComputed = "Poids lourds cumulés : %s.";
    f.SetHistogram({{65, 30}, {130, 20.5}});
    EXPECT_EQ(f.Compute().Text, "Les fréquences totalisent 50,50 % !");
    f.SetHistogram({{65, 50}, {130, 50}});
    f.traffic.TruckTotal = -2.5;
    EXPECT_EQ(f.Compute().Text, "Poids lourds cumulés : -2,5.");
    SetUserDecimalSeparator('.');
}

// A known-moduli mix gives the layer the modulus measured at the period's temperature; a mix without a
// modulus at a temperature refuses the computation, naming the layer and the temperature.
TEST(AsphaltDesign, KnownModuliMixGivesTheModulusOrARefusal)
{
    TDesignFixture f;
    f.souple.Layer(1).Material = TSurfaceLayerMaterial::KnownModuliLowerLayer;
    f.souple.Layer(1).MaterialId = 7;
    f.mixes.Add(7, {{0, 24000}, {15, 12000}, {30, 4000}});
    ASSERT_EQ(f.Compute().Code, TComputeAsphalteResult::Done);
    // Linear between the measured points: 12000 at the 15 degrees C reference.
    EXPECT_DOUBLE_EQ(f.souple.GetLayerReferenceModulus(1), 12000);
    const double summer = f.climate.GetSeasonTemperature(3);
    const double expected = summer <= 30 ? 12000 + (summer - 15) * (4000 - 12000) / 15.0
                                         : 4000 + (summer - 30) * (4000 - 12000) / 15.0;
    EXPECT_NEAR(f.souple.GetLayerModulusPeriod3(1), expected, 1e-9 * expected);

    TDesignFixture single;
    single.souple.Layer(1).Material = TSurfaceLayerMaterial::KnownModuliLowerLayer;
    single.souple.Layer(1).MaterialId = 8;
    single.mixes.Add(8, {{15, 12000}});
    const TDesignOutcome outcome = single.Compute();
    EXPECT_EQ(outcome.Code, TComputeAsphalteResult::SolverFailed);
    EXPECT_NE(outcome.Text.find("of surface layer 1 gives no modulus at "), std::string::npos)
        << outcome.Text;
}

// Only a concrete critical layer curls: an asphalt one stores thermal stresses of 0, a concrete one the
// stresses of the curling computation of that layer alone, with E from the compressive strength of a new
// concrete and the measured modulus of an existing one (the strengthened layer).
TEST(AsphaltDesign, ThermalStressesOnlyForAConcreteCriticalLayer)
{
    TDesignFixture asphalt;
    UseGradientModel(asphalt.gradient);
    for (int season = 1; season <= 3; ++season)
        asphalt.gradient.SetThermalStress(season, 1, 99);
    ASSERT_GE(static_cast<int>(asphalt.Compute().Code), 0);
    for (int season = 1; season <= 3; ++season)
        for (int layer = 1; layer <= 3; ++layer)
            EXPECT_EQ(asphalt.gradient.GetThermalStress(season, layer), 0.0) << season << " " << layer;

    TCurlingGradientModel model;
    for (int season = 1; season <= 3; ++season)
        for (int kind = 1; kind <= 3; ++kind)
            model.gradients[season - 1][kind - 1] = 0.02 * season + 0.01 * kind;
    model.dilatations = {1e-5, 2e-5, 1e-5};
    model.roadWidth = 7000;
    model.wheelPosition = 1750;
    const TPasternakThermiqueCls curling(model, false, 1);

    const std::pair<TSurfaceLayerMaterial, double> slabs[] = {
        {TSurfaceLayerMaterial::NewConcrete, ConcreteModulus(40)},
        {TSurfaceLayerMaterial::ExistingConcrete, 28000},
    };
    for (const auto& [material, modulus] : slabs)
    {
        SCOPED_TRACE(static_cast<int>(material));
        TDesignFixture concrete;
        UseGradientModel(concrete.gradient);
        TSurfaceLayer& slab = concrete.souple.Layer(1);
        slab.Material = material;
        slab.CompressiveStrength = 40;
        slab.JointTransferCoef = 0.5;
        slab.Poisson = 0.25;
        if (material == TSurfaceLayerMaterial::ExistingConcrete)
        {
            concrete.souple.ReinforceLayer = 1;
            concrete.souple.ReinforceModulus = modulus;
        }
        const TDesignOutcome outcome = concrete.Compute();
        ASSERT_GE(static_cast<int>(outcome.Code), 0) << outcome.Text;

        const TCurlingLayer layer{150, 0.25, modulus};
        const TFoundationPair foundation{curling.EquivalentFoundationStiffness(0.25, 150, modulus), 0};
        for (int season = 1; season <= 3; ++season)
        {
            SCOPED_TRACE(season);
            const std::array<TCurlingLayer, 1> layers{layer};
            const double expected = curling.ComputeLayerStresses(foundation, season, layers).LayerStress(1);
            EXPECT_NE(expected, 0.0);
            EXPECT_DOUBLE_EQ(concrete.gradient.GetThermalStress(season, 1), expected);
        }
        EXPECT_EQ(concrete.souple.GetLayerModulusPeriod1(1), modulus);
    }
}

// Every surface layer takes its modulus at the temperature of its own mid-depth (30 mm and 60 + 45 mm
// here), while the climate keeps the temperatures at the middle of the first layer.
TEST(AsphaltDesign, EachSurfaceLayerTakesTheTemperatureOfItsMidDepth)
{
    TDesignFixture f;
    f.souple.SurfaceLayerCount = 2;
    SetAsphaltLayer(f.souple.Layer(1), 60);
    SetAsphaltLayer(f.souple.Layer(2), 90);
    const TDesignOutcome outcome = f.Compute();
    ASSERT_EQ(outcome.Code, TComputeAsphalteResult::Done) << outcome.Text;

    const TSeasonTemperatures first = ComputeSeasonTemperatures(MonthlyClimate(f.climate), 3.0);
    const TSeasonTemperatures second = ComputeSeasonTemperatures(MonthlyClimate(f.climate), 10.5);
    ASSERT_NE(first.summer, second.summer);
    const TAsphaltMaterialLaws laws([&f](int n) { return f.parameters.GetValue(n); });
    for (int period = 1; period <= 3; ++period)
    {
        SCOPED_TRACE(period);
        EXPECT_DOUBLE_EQ(f.climate.GetSeasonTemperature(period), first.Season(period));
        const auto p = static_cast<std::size_t>(period - 1);
        EXPECT_DOUBLE_EQ(f.souple.Layer(1).ModulusPeriod.at(p),
                         laws.AsphaltModulus(FixtureMix(f.souple, first.Season(period))));
        EXPECT_DOUBLE_EQ(f.souple.Layer(2).ModulusPeriod.at(p),
                         laws.AsphaltModulus(FixtureMix(f.souple, second.Season(period))));
    }
}

// The modulus rules by material, on a new catalogue overlay over a strengthened existing layer whose
// modulus of 7000 MPa was measured at 20 degrees C: an existing asphalt layer shifts it to the period's
// and to the reference temperature, an existing concrete keeps it; the overlay in condition 0 takes the
// period's reduction factor on its period modulus, not on its reference modulus.
TEST(AsphaltDesign, SurfaceModulusRulesByMaterial)
{
    for (TSurfaceLayerMaterial existing :
         {TSurfaceLayerMaterial::ExistingAsphalt, TSurfaceLayerMaterial::ExistingAsphaltSecondOverlay,
          TSurfaceLayerMaterial::ExistingConcrete})
    {
        SCOPED_TRACE(static_cast<int>(existing));
        TDesignFixture f;
        TStructureSoupleCls& s = f.souple;
        s.SurfaceLayerCount = 2;
        SetAsphaltLayer(s.Layer(1), 60);
        s.Layer(1).Condition = 0;
        s.Layer(1).ReductionFactor = {0.5, 0.6, 0.7};
        SetAsphaltLayer(s.Layer(2), 90);
        s.Layer(2).Material = existing;
        s.Layer(2).CompressiveStrength = 40;
        s.ReinforceLayer = 2;
        s.ReinforceModulus = 7000;
        s.ReinforceMeasureTemp = 20;
        const TDesignOutcome outcome = f.Compute();
        ASSERT_GE(static_cast<int>(outcome.Code), 0) << outcome.Text;

        const TAsphaltMaterialLaws laws([&f](int n) { return f.parameters.GetValue(n); });
        const TSeasonTemperatures overlay = ComputeSeasonTemperatures(MonthlyClimate(f.climate), 3.0);
        const TSeasonTemperatures below = ComputeSeasonTemperatures(MonthlyClimate(f.climate), 10.5);
        const bool concrete = existing == TSurfaceLayerMaterial::ExistingConcrete;
        EXPECT_DOUBLE_EQ(s.Layer(1).ReferenceModulus, laws.AsphaltModulus(FixtureMix(s, 15)));
        EXPECT_DOUBLE_EQ(s.Layer(2).ReferenceModulus, concrete ? 7000 : laws.ShiftModulus(7000, 20, 15));
        for (int period = 1; period <= 3; ++period)
        {
            SCOPED_TRACE(period);
            const auto p = static_cast<std::size_t>(period - 1);
            EXPECT_DOUBLE_EQ(s.Layer(1).ModulusPeriod.at(p),
                             laws.AsphaltModulus(FixtureMix(s, overlay.Season(period))) *
                                 s.Layer(1).ReductionFactor.at(p));
            EXPECT_DOUBLE_EQ(s.Layer(2).ModulusPeriod.at(p),
                             concrete ? 7000 : laws.ShiftModulus(7000, 20, below.Season(period)));
        }
    }
}

// The semi-rigid values equal the solver run alone in summer over the sound base and over the cracked
// base (its cracked modulus, the cracked Poisson ratio 0.35 and the adherence 0.5 over it); by summer the
// interface over the sound base holds the adherence model's 0.7.
TEST(AsphaltDesign, SemiRigidCaseMatchesStandaloneSolverRuns)
{
    TDesignFixture f(TStructureKind::SemiRigid);
    const TDesignOutcome outcome = f.Compute();
    ASSERT_EQ(outcome.Code, TComputeAsphalteResult::Done) << outcome.Text;
    const TStructureSemiRigideCls& s = f.semiRigide;
    const double summerModulus = s.GetLayerModulusPeriod3(1);

    struct Phase
    {
        bool cracked;
        double baseModulus;
        double basePoisson;
        double adherence;
    };
    const double loads[] = {65, 130, 160};
    for (const Phase& phase : {Phase{false, 23000, 0.25, 0.7}, Phase{true, 3000, 0.35, 0.5}})
        for (int row = 0; row < 3; ++row)
        {
            SCOPED_TRACE(std::to_string(phase.cracked) + " " + std::to_string(loads[row]));
            const double moduli[] = {summerModulus, phase.baseModulus, 80};
            const double poisson[] = {0.35, phase.basePoisson, 0.35};
            const double thicknesses[] = {80, 250, 0};
            TSolverState alone;
            for (int i = 0; i < 3; ++i)
                alone.AddLayer({.thickness = thicknesses[i],
                                .modulus = moduli[i],
                                .poisson = poisson[i],
                                .adherence = i == 0 ? phase.adherence : 1.0});
            alone.AddLoad(0, 0, std::sqrt(1000 * loads[row] / (2 * std::numbers::pi * 0.662)), 0.662);
            alone.AddPoint(0, 0);
            for (const auto& [depth, layer] : {std::pair{80.0, 1}, std::pair{330.0, 2}, std::pair{330.0, 3}})
                alone.AddDepth(depth, layer);
            TCalculCls().Compute(alone);

            if (phase.cracked)
            {
                EXPECT_DOUBLE_EQ(s.GetCrackedBituminousStrain(row, 2, 1), alone.g_arrStrainY[1][1]);
                EXPECT_DOUBLE_EQ(s.GetCrackedSoilStrain(row, 2, 1), alone.g_arrStrainZ[1][3]);
            }
            else
            {
                EXPECT_DOUBLE_EQ(s.GetBituminousStrain(row, 2, 1), alone.g_arrStrainY[1][1]);
                EXPECT_DOUBLE_EQ(s.GetSoilStrain(row, 2, 1), alone.g_arrStrainZ[1][3]);
                EXPECT_DOUBLE_EQ(s.GetLeafConcreteStress(row, 2, 1), alone.g_arrSigmaY[1][2]);
            }
        }
}
