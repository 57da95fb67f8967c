// The design of a rigid pavement end to end on the cases of the concrete design fixture: a slab of 220 mm,
// optionally on an asphalt interlayer and a cement-bound base, under a histogram or a weigh-in-motion
// traffic, with or without thermal curling.
#include "tests/compute/ConcreteDesignFixture.h"

#include "compute/ComputeConcrete.h"
#include "compute/ConcreteFatigue.h"
#include "compute/ConcreteLife.h"
#include "compute/NumericError.h"
#include "compute/PasternakThermique.h"
#include "compute/SlabPasternak.h"
#include "foundation/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using concrete_fixture::TCase;
using concrete_fixture::TLayers;

TConcreteFatigueLaw SlabLaw(const TCase& c)
{
    return {.layer = "slab",
            .slope = c.parameters.GetValue(14),
            .strength = 2.8,
            .dynamicFactor = 1.1,
            .calibration = 1.0};
}

void ExpectRelative(double actual, double expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual, expected, tolerance * std::abs(expected));
}

std::string FailureOf(TCase& c)
{
    try
    {
        c.Compute();
    }
    catch (const platform::StratovaError& e)
    {
        return e.what();
    }
    return "no failure";
}

} // namespace

// Slab, interlayer and bound base under a histogram: every period's stresses come from the slab model with
// that period's adherences, the allowed trucks from the damage of the loaded classes, the life from the
// periods, and the progress and status follow the periods.
TEST(ConcreteDesign, HistogramTrafficOnAThreeLayerStructure)
{
    TCase c(TLayers::InterlayerAndBase);
    const TConcreteDesignOutcome outcome = c.Compute();
    const TStructureRigideCls& s = c.structure;
    ASSERT_EQ(s.ResultColumnCount, 4);
    EXPECT_TRUE(outcome.overWidthFound);

    TSlabPasternakCls slab;
    slab.ContactPressure = 0.662;
    slab.InterlayerThickness = 50;
    slab.BaseThickness = 150;
    const std::array<TSlabLayer, 3> layers{{{35000, 0.25, 220}, {5400, 0.35, 50}, {20000, 0.25, 150}}};
    for (int column = 0; column < 4; ++column)
    {
        SCOPED_TRACE("period " + std::to_string(column + 1));
        EXPECT_EQ(s.PeriodAdherence[0].at(static_cast<std::size_t>(column)), 1.0 - 0.25 * column);
        const TSlabAdherences a{
            .slabInterlayer = 1.0 - 0.25 * column, .interlayerBase = 0.5, .slabBase = 1.0 - 0.3 * column};
        const TSlabStresses expected = slab.ComputeStresses(3, layers, 0.06, 50, a, 0.6, 130, 0);
        EXPECT_DOUBLE_EQ(s.GetResultTable01(3, column), expected.slab);
        EXPECT_DOUBLE_EQ(s.GetResultTable02(3, column), expected.base);
        // The class without load stays 0 in every table.
        for (int table = 1; table <= 6; ++table)
            EXPECT_EQ(s.GetResultTable(table, 0, column), 0) << "table " << table;
        // The slab on the cracked base bends more.
        EXPECT_GT(s.GetResultTable05(3, column), s.GetResultTable01(3, column));
        // The trucks of the period from the repetitions in the tables.
        auto trucks = [&](int table)
        {
            double damage = 0;
            const double shares[] = {0.1, 0.4, 0.3, 0.2};
            for (int row = 1; row < 4; ++row)
                damage += shares[row] / s.GetResultTable(table, row, column);
            return 1 / damage / 4;
        };
        ExpectRelative(s.GetResultVector3(column), trucks(3));
        ExpectRelative(s.GetResultVector4(column), trucks(4));
        ExpectRelative(s.GetResultVector5(column), trucks(6));
    }
    EXPECT_GT(s.GetResultTable01(3, 0), s.GetResultTable01(2, 0));

    std::array<double, 4> slabTrucks{}, baseTrucks{}, crackedTrucks{};
    for (int k = 0; k < 4; ++k)
    {
        slabTrucks.at(static_cast<std::size_t>(k)) = s.GetResultVector3(k);
        baseTrucks.at(static_cast<std::size_t>(k)) = s.GetResultVector4(k);
        crackedTrucks.at(static_cast<std::size_t>(k)) = s.GetResultVector5(k);
    }
    const TConcreteLife life =
        LifeWithBoundBase(slabTrucks, baseTrucks, crackedTrucks, DecadeTraffic(120000, 2),
                          c.parameters.GetValue(15), c.parameters.GetValue(14));
    EXPECT_EQ(s.MedianLifeTrucks, life.lifeTrucks);
    EXPECT_EQ(s.CrackSegment, life.crackSegment);
    EXPECT_GE(s.CrackSegment, 1);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(s.GetResultVector1(k), life.segmentTrucks.at(static_cast<std::size_t>(k)));
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(s.GetResultVector2(j), life.slabEquivalent.at(static_cast<std::size_t>(j)));
    ExpectRelative(s.MedianLifeYears, std::log(0.02 * s.MedianLifeTrucks / 120000 + 1) / std::log(1.02));

    const TComputeConcreteCls computation(c.parameters);
    EXPECT_EQ(s.OverWidth, computation.FindOverWidth(s, 130).width);
    EXPECT_GT(s.OverWidth, 0);
    EXPECT_EQ(std::fmod(s.OverWidth, 20), 0);

    const std::vector<std::string> periods{"1", "2", "3", "4"};
    EXPECT_EQ(c.recorder.texts, periods);
    EXPECT_EQ(c.recorder.maxima, std::vector<int>(4, 4));
    EXPECT_EQ(c.recorder.steps, std::vector<int>(4, 4));
}

// A slab alone has one column and takes its life straight from it; the vectors stay as they were. With
// no load transfer the joint is a free edge and there is no over-width.
TEST(ConcreteDesign, SlabAloneTakesItsLifeFromItsOnlyColumn)
{
    TCase c(TLayers::SlabOnly);
    c.structure.JointCoefficient = 0;
    c.Compute();
    const TStructureRigideCls& s = c.structure;
    EXPECT_EQ(s.ResultColumnCount, 1);
    EXPECT_EQ(s.CrackSegment, 0);
    EXPECT_EQ(s.OverWidth, 0);
    double damage = 0;
    const double shares[] = {0.1, 0.4, 0.3, 0.2};
    for (int row = 1; row < 4; ++row)
    {
        // The stress of each class, its repetitions by the fatigue law.
        ExpectRelative(s.GetResultTable03(row, 0),
                       AllowedRepetitions(SlabLaw(c), s.GetResultTable01(row, 0), nullptr));
        EXPECT_EQ(s.GetResultTable02(row, 0), 0);
        EXPECT_EQ(s.GetResultTable04(row, 0), 0);
        damage += shares[row] / s.GetResultTable03(row, 0);
    }
    ExpectRelative(s.MedianLifeTrucks, 1 / damage / 4);
    ExpectRelative(s.MedianLifeYears, std::log(0.02 * s.MedianLifeTrucks / 120000 + 1) / std::log(1.02));
    EXPECT_TRUE(s.ResultVector(1).empty());

    // No growth: years are trucks over the yearly trucks.
    c.trafic.IncreaseRate = 0;
    c.Compute();
    ExpectRelative(c.structure.MedianLifeYears, c.structure.MedianLifeTrucks / 120000);
}

// A slab on an interlayer without base: the periods are the segments, the base stress is 0.
TEST(ConcreteDesign, InterlayerWithoutBaseRunsThePeriodsAsSegments)
{
    TCase c(TLayers::Interlayer);
    c.Compute();
    const TStructureRigideCls& s = c.structure;
    EXPECT_EQ(s.CrackSegment, 0);
    EXPECT_EQ(s.GetResultTable02(2, 1), 0);
    EXPECT_THROW(s.GetResultTable05(2, 1), std::out_of_range);
    std::array<double, 4> slabTrucks{};
    for (int k = 0; k < 4; ++k)
        slabTrucks.at(static_cast<std::size_t>(k)) = s.GetResultVector3(k);
    const TConcreteLife life =
        LifeWithInterlayer(slabTrucks, DecadeTraffic(120000, 2), c.parameters.GetValue(14));
    EXPECT_EQ(s.MedianLifeTrucks, life.lifeTrucks);
    EXPECT_EQ(s.GetResultVector1(3), 0);
}

// Thermal curling changes the allowed repetitions, not the stresses of the wheels, and the seasonal curling
// stresses of the structure as built go into the thermal-gradient model. The base's curling is that of the
// lowest layer.
TEST(ConcreteDesign, CurlingEntersTheFatigueAndIsStoredInTheModel)
{
    TCase plain(TLayers::Base);
    plain.Compute();
    TCase curled(TLayers::Base);
    curled.UseCurling();
    curled.Compute();
    const TStructureRigideCls& p = plain.structure;
    const TStructureRigideCls& s = curled.structure;
    EXPECT_EQ(s.GetResultTable01(2, 1), p.GetResultTable01(2, 1));
    EXPECT_EQ(s.GetResultTable05(2, 1), p.GetResultTable05(2, 1));
    EXPECT_NE(s.GetResultTable03(2, 1), p.GetResultTable03(2, 1));
    EXPECT_NE(s.GetResultTable04(2, 1), p.GetResultTable04(2, 1));

    // The curling of the slab and the base as built, from the curling model itself.
    TCurlingGradientModel model;
    model.gradients = {{{-0.02, -0.01, -0.015}, {0.03, 0.02, 0.025}, {0.05, 0.04, 0.045}}};
    model.dilatations = {1.0e-5, 2.0e-5, 1.2e-5};
    model.roadWidth = 7000;
    model.wheelPosition = 1500;
    const TPasternakThermiqueCls pasternak(model, true, 2);
    const std::array<TCurlingLayer, 2> layers{{{220, 0.25, 35000}, {150, 0.25, 20000}}};
    for (int season = 1; season <= 3; ++season)
    {
        const TCurlingStresses expected = pasternak.ComputeLayerStresses({0.06, 50}, season, layers);
        EXPECT_DOUBLE_EQ(curled.gradient.GetThermalStress(season, 1), expected.LayerStress(1));
        EXPECT_DOUBLE_EQ(curled.gradient.GetThermalStress(season, 2), expected.LayerStress(2));
        EXPECT_EQ(curled.gradient.GetThermalStress(season, 3), 0);
    }
    // The slab's repetitions of a class by the seasonal law with those stresses.
    TSeasonCurling slabCurling{.stress = {}, .share = {0.30, 0.45, 0.25}};
    for (std::size_t j = 0; j < 3; ++j)
        slabCurling.stress.at(j) = curled.gradient.GetThermalStress(static_cast<int>(j) + 1, 1);
    ExpectRelative(s.GetResultTable03(2, 1),
                   SlabAllowedRepetitions(SlabLaw(curled), s.GetResultTable01(2, 1), &slabCurling));
}

// The bound base takes the curling at the bottom of the lowest layer (the third under an interlayer, else
// the second), and the slab on the cracked base the curling of the structure with the cracked base
// modulus; the sound cases keep the curling as built although cracked cases ran before them.
TEST(ConcreteDesign, BaseAndCrackedSlabTakeTheirOwnCurling)
{
    for (const TLayers layers : {TLayers::Base, TLayers::InterlayerAndBase})
    {
        const bool interlayer = layers == TLayers::InterlayerAndBase;
        SCOPED_TRACE(interlayer ? "interlayer and base" : "base");
        TCase c(layers);
        c.UseCurling();
        c.Compute();
        const TStructureRigideCls& s = c.structure;
        const int n = s.BoundLayerCount;
        const std::array<double, 3> shares{0.30, 0.45, 0.25};
        TSeasonCurling base{.stress = {}, .share = shares};
        for (std::size_t j = 0; j < 3; ++j)
            base.stress.at(j) = c.gradient.GetThermalStress(static_cast<int>(j) + 1, n);

        std::vector<TCurlingLayer> cracked{{220, 0.25, 35000}};
        if (interlayer)
            cracked.push_back({50, 0.35, 5400});
        cracked.push_back({150, 0.25, 4000});
        const TPasternakThermiqueCls pasternak(CurlingModelOf(c.gradient), true, n);
        TSeasonCurling crackedSlab{.stress = {}, .share = shares};
        for (std::size_t j = 0; j < 3; ++j)
            crackedSlab.stress.at(j) =
                pasternak.ComputeLayerStresses({0.06, 50}, static_cast<int>(j) + 1, cracked).LayerStress(1);
        EXPECT_NE(crackedSlab.stress[2], c.gradient.GetThermalStress(3, 1));

        TConcreteFatigueLaw baseLaw = SlabLaw(c);
        baseLaw.layer = "bound base";
        baseLaw.slope = c.parameters.GetValue(15);
        baseLaw.strength = 1.6;
        for (int column : {0, 3})
        {
            ExpectRelative(s.GetResultTable04(2, column),
                           AllowedRepetitions(baseLaw, s.GetResultTable02(2, column), &base));
            ExpectRelative(s.GetResultTable06(2, column),
                           SlabAllowedRepetitions(SlabLaw(c), s.GetResultTable05(2, column), &crackedSlab));
        }
    }
}

// Weigh-in-motion: six wheel cases per class, clipped to tension, the cycles of the groups crossing the
// joint, classes without load or without groups left at 0, and the over-width for the largest load per axle.
TEST(ConcreteDesign, WeighInMotionTraffic)
{
    TCase c(TLayers::Base);
    c.BuildWeighInMotion();
    c.Compute();
    const TStructureRigideCls& s = c.structure;
    for (int column = 0; column < 4; ++column)
    {
        SCOPED_TRACE("period " + std::to_string(column + 1));
        for (int table = 7; table <= 33; ++table)
        {
            EXPECT_EQ(s.GetResultTable(table, 2, column), 0) << "table " << table;
            EXPECT_EQ(s.GetResultTable(table, 3, column), 0) << "table " << table;
            for (int row : {0, 1, 4})
                EXPECT_GE(s.GetResultTable(table, row, column), 0) << "table " << table;
        }
        // The tandem class: its passages from the stresses of its two axles.
        TJointStresses slab{};
        for (std::size_t k = 0; k < 6; ++k)
            slab.at(k) = s.GetResultTable(7 + static_cast<int>(k), 0, column);
        EXPECT_GT(slab[1], slab[2]);
        ExpectRelative(s.GetResultTable19(0, column),
                       AxleMixAllowedPassages(SlabLaw(c), slab, {.tandem = 10}, 0.6, nullptr));
        // Trucks of the period: axles of the class over all the axles of the traffic, those of the class
        // without load included (20 + 20 + 30 + 18).
        const double axles = 88;
        double damage = 0;
        for (int row : {0, 1, 4})
        {
            const double classAxles = row == 0 ? 20 : row == 1 ? 20 : 18;
            damage += classAxles / axles / s.GetResultTable19(row, column);
        }
        ExpectRelative(s.GetResultVector3(column), 1 / damage / 4);
        EXPECT_GT(s.GetResultTable33(4, column), 0);
    }
    // The largest load per axle is the tandem's 100 kN.
    const TComputeConcreteCls computation(c.parameters);
    EXPECT_EQ(s.OverWidth, computation.FindOverWidth(s, 100).width);
}

// Positions are whole millimetres, halves rounded up.
TEST(ConcreteDesign, PositionsAreRoundedToWholeMillimetres)
{
    auto slabStress = [](double position)
    {
        TCase c(TLayers::SlabOnly);
        c.parameters.SetValue(16, position);
        c.Compute();
        return c.structure.GetResultTable01(3, 0);
    };
    EXPECT_EQ(slabStress(12.5), slabStress(13));
    EXPECT_EQ(slabStress(12.4), slabStress(12));
    EXPECT_NE(slabStress(12), slabStress(13));
}

// The over-width search gives up at its cap instead of searching for ever, and says so.
TEST(ConcreteDesign, OverWidthSearchStopsAtItsCap)
{
    int calls = 0;
    const TOverWidth never = SearchOverWidth(0,
                                             [&](double offset)
                                             {
                                                 ++calls;
                                                 return 1 / (1 + offset);
                                             });
    EXPECT_FALSE(never.found);
    EXPECT_EQ(never.width, kOverWidthCap);
    EXPECT_EQ(calls, static_cast<int>(kOverWidthCap / kOverWidthStep) + 1);
    EXPECT_NE(never.Text().find("over-width was not found: 5000 mm"), std::string::npos) << never.Text();
    const TOverWidth found = SearchOverWidth(0.5, [](double offset) { return 1 - offset / 100; });
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.width, 60);
    EXPECT_EQ(found.Text(), "");
    EXPECT_EQ(SearchOverWidth(-2, [](double) { return 2; }).width, 0);
}

// Cases that cannot be designed are refused with a text that says why.
TEST(ConcreteDesign, RefusesCasesThatCannotBeDesigned)
{
    struct Case
    {
        const char* name;
        void (*spoil)(TCase&);
        const char* text;
    };
    const Case cases[] = {
        {"no loaded class",
         [](TCase& c)
         {
             for (THistoTrafic& h : c.trafic.Classes)
                 h.AxleWeight = 0;
         },
         "No class of the traffic has an axle load"},
        {"no class at all", [](TCase& c) { c.trafic.Classes.clear(); },
         "No class of the traffic has an axle load"},
        {"weigh-in-motion without groups",
         [](TCase& c)
         {
             c.BuildWeighInMotion();
             for (THistoTrafic& h : c.trafic.Classes)
                 h.SimpleAxles = h.TandemAxles = h.TridemAxles = 0;
         },
         "No class of the traffic has a load and axle groups"},
        {"no traffic type", [](TCase& c) { c.trafic.TrafficType = 0; }, "no traffic to design for"},
        {"histogram frequencies summing to 50 %",
         [](TCase& c)
         {
             for (THistoTrafic& h : c.trafic.Classes)
                 h.Frequency /= 2;
         },
         "sum to 50.00 %, not 100 %"},
        {"layers not packed", [](TCase& c) { c.structure.SetBoundLayerCount(2); }, "do not match"},
        {"transfer above 1", [](TCase& c) { c.structure.JointCoefficient = 1.5; }, "between 0 and 1"},
        {"transfer below 0", [](TCase& c) { c.structure.JointCoefficient = -0.1; }, "between 0 and 1"},
        {"curling breaking the concrete",
         [](TCase& c)
         {
             c.UseCurling();
             c.gradient.GradientValues.At(3, 1) = 2;
         },
         "summer"},
        {"incomplete gradient model",
         [](TCase& c)
         {
             c.UseCurling();
             c.gradient.PercentValues.clear();
         },
         "thermal-gradient model of the case is incomplete"},
        {"no strength", [](TCase& c) { c.structure.ConcreteTensileStrength = 0; },
         "tensile strength of the slab"},
        {"no yearly traffic", [](TCase& c) { c.trafic.WorkDays = 0; }, "working days"},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        TCase c(TLayers::InterlayerAndBase);
        k.spoil(c);
        const std::string text = FailureOf(c);
        EXPECT_NE(text.find(k.text), std::string::npos) << text;
    }
}

// A parameter the design reads and cannot use stops it, named by the Id the parameter editor shows (the
// parameter number + 1), with its value and the limit it breaks; one it does not read does not.
TEST(ConcreteDesign, AParameterItCannotUseStopsItNamedByTheIdTheEditorShows)
{
    struct Case
    {
        TLayers layers;
        int number;
        double value;
        const char* refusal; // after "parameter"; empty: the design computes
    };
    const Case cases[] = {
        {TLayers::SlabOnly, 14, 1e300, "15: its value, 1.00E+300, is above the maximum of 50."},
        {TLayers::Base, 15, 1e300, "16: its value, 1.00E+300, is above the maximum of 50."},
        {TLayers::Interlayer, 15, 1e300, ""}, // no bound base: its slope is not read
        {TLayers::SlabOnly, 20, 0, "21: its value, 0.00E+000, must be greater than 0."},
        {TLayers::SlabOnly, 16, -1, "17: its value, not defined, is below the minimum of 0."},
        {TLayers::SlabOnly, 16, 1e4, ""},
        {TLayers::SlabOnly, 16, 1.5e4, "17: its value, 1.50E+004, is above the maximum of 10000."},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(std::to_string(k.number) + " " + std::to_string(k.value));
        TCase c(k.layers);
        c.parameters.SetValue(k.number, k.value);
        if (std::string(k.refusal).empty())
        {
            EXPECT_EQ(FailureOf(c), "no failure");
            continue;
        }
        EXPECT_EQ(FailureOf(c), std::string("The design cannot use parameter ") + k.refusal +
                                    " Correct it in the “Database - Parameters” window.");
    }
}

// At the limits of what the fatigue slopes may be, the lives stay finite, with and without curling.
TEST(ConcreteDesign, SlopesAtTheirLimitGiveFiniteLives)
{
    for (const bool curling : {false, true})
    {
        SCOPED_TRACE(curling ? "curling" : "no curling");
        TCase c(TLayers::InterlayerAndBase);
        if (curling)
            c.UseCurling();
        c.parameters.SetValue(14, 50);
        c.parameters.SetValue(15, 50);
        ASSERT_EQ(FailureOf(c), "no failure");
        const TRigidResults& r = c.structure.Results();
        EXPECT_TRUE(std::isfinite(r.MedianLifeTrucks)) << r.MedianLifeTrucks;
        EXPECT_GT(r.MedianLifeTrucks, 0);
        EXPECT_TRUE(std::isfinite(r.MedianLifeYears)) << r.MedianLifeYears;
    }
}

// The plausible slabs of the fixture: the stress beside the joint under the 130 kN axle near the
// Westergaard figures the fixture names (within 15 %: the solver's slab lies on a two-parameter
// foundation), and a life of years that grows with the thickness, with no short-life notice.
TEST(ConcreteDesign, PlausibleSlabsLiveForYears)
{
    struct Case
    {
        double thickness;
        double jointStress; // MPa under 130 kN
    };
    const Case cases[] = {{200, 2.3}, {230, 1.9}, {260, 1.5}};
    double previousYears = 0;
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.thickness);
        TCase c(TLayers::SlabOnly);
        c.MakePlausible(k.thickness);
        const TConcreteDesignOutcome outcome = c.Compute();
        const TStructureRigideCls& s = c.structure;
        EXPECT_NEAR(s.GetResultTable01(7, 0), k.jointStress, 0.15 * k.jointStress);
        EXPECT_GT(s.MedianLifeYears, 1.0);
        EXPECT_GT(s.MedianLifeYears, previousYears);
        EXPECT_TRUE(outcome.shortLifeText.empty());
        previousYears = s.MedianLifeYears;
    }
}

// A life below one truck (the 220 mm slab alone with a strength of 1 MPa, below its stress beside the
// joint) comes with its notice.
TEST(ConcreteDesign, ALifeBelowOneTruckIsToldNotShownAsZeroYears)
{
    EXPECT_EQ(ShortLifeText(1.0), "");
    EXPECT_NE(ShortLifeText(3e-15).find("below one truck (3e-15 trucks)"), std::string::npos);
    // In the words it is given, with the user's decimal separator.
    TComputeTexts texts;
    texts.ShortLife = "Moins d'un poids lourd (%s poids lourds).";
    SetUserDecimalSeparator(',');
    EXPECT_EQ(ShortLifeText(0.25, texts), "Moins d'un poids lourd (0,25 poids lourds).");
    SetUserDecimalSeparator('.');
    TCase c(TLayers::SlabOnly);
    c.structure.ConcreteTensileStrength = 1.0;
    const TConcreteDesignOutcome outcome = c.Compute();
    ASSERT_LT(c.structure.MedianLifeTrucks, 1.0);
    EXPECT_NE(outcome.shortLifeText.find("below one truck"), std::string::npos);
}
