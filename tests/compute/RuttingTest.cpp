// The rut-depth prediction: the load classes it reads from the traffic, the strain-hardening rule against
// its closed form, the viscous strains against the solver run alone, the sub-layers and columns of the
// rut table, the cracked-base years of a semi-rigid structure, and the cases it refuses.
#include "tests/compute/AsphaltDesignFixture.h"

#include "compute/Calcul.h"
#include "compute/NumericError.h"
#include "compute/Rutting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace
{

using namespace design_fixture;

// 100 trucks a day, 250 days, 2 axles a truck: 50000 axles a year, spread over the periods by their shares.
TRuttingTraffic PlainTraffic(double growthRate, int years, bool weighInMotion = false)
{
    return {.correctedDailyTrucks = 100,
            .workDays = 250,
            .growthRate = growthRate,
            .serviceLife = static_cast<double>(years),
            .meanAxlesPerTruck = 2,
            .weighInMotion = weighInMotion};
}

// The same strains in every period.
TPeriodStrainTables SameInEveryPeriod(const TStrainTable& table)
{
    return {table, table, table, table};
}

// A computed design case and the prediction run on it as the rutting command does.
struct TPredictionFixture : TDesignFixture
{
    explicit TPredictionFixture(TStructureKind kind = TStructureKind::Flexible)
        : TDesignFixture(kind)
    {
    }

    void Design()
    {
        const TDesignOutcome outcome = Compute();
        ASSERT_EQ(outcome.Code, TComputeAsphalteResult::Done) << outcome.Text;
    }

    // The rut table the command stores, as rows of six values; `solvers` side by side (0: the default).
    std::vector<std::vector<double>> Predict(int solvers = 0)
    {
        TComputeAsphalte computation(parameters, mixes);
        if (solvers > 0)
            computation.SetSolverThreads(solvers);
        progress = {};
        PredictRutDepths(computation, progress, DesignCase(), ruts);
        std::vector<std::vector<double>> rows;
        for (int r = 0; r < ruts.RowCount(); ++r)
        {
            rows.emplace_back();
            for (int c = 0; c < ruts.ColumnCount(); ++c)
                rows.back().push_back(ruts.GetRutDepth(r, c));
        }
        return rows;
    }

    TRuttingCls ruts;
};

// Two asphalt layers of 60 and 90 mm (the lower with 7 % voids) over the fixture's foundation and soil.
void UseTwoAsphaltLayers(TDesignFixture& f)
{
    f.souple.SurfaceLayerCount = 2;
    SetAsphaltLayer(f.souple.Layer(1), 60);
    SetAsphaltLayer(f.souple.Layer(2), 90);
    f.souple.Layer(2).Voids = 7;
}

// sigma z - sigma x at the points, at the one depth of a solver state, under equal circles at loadX.
std::vector<double> Deviators(TSolverState s, const std::vector<double>& loadX, double radius,
                              const std::vector<double>& pointX)
{
    s.ClearLoads();
    for (double x : loadX)
        s.AddLoad(x, 0, radius, 0.662);
    for (double x : pointX)
        s.AddPoint(x, 0);
    TCalculCls().Compute(s);
    std::vector<double> d;
    for (int k = 1; k <= s.g_intPointCount; ++k)
        d.push_back(s.g_arrSigmaZ[k][1] - s.g_arrSigmaX[k][1]);
    return d;
}

} // namespace

// Histogram classes carry their frequency as the single-axle share; weigh-in-motion classes their counts
// over the axle count (single + 2 tandem + 3 tridem) of the traffic.
TEST(RutPrediction, LoadClassesFromTheTraffic)
{
    TDesignFixture f;
    TComputeAsphalte computation(f.parameters, f.mixes);
    TNoProgress progress;
    const TRutting prediction(computation, progress);
    TRuttingLoadClasses classes;
    TRuttingTraffic values;

    ASSERT_EQ(prediction.BuildLoadClasses(f.traffic, classes, values), 3);
    EXPECT_FALSE(values.weighInMotion);
    EXPECT_EQ(classes[1].axleLoad, 130);
    EXPECT_EQ(classes[1].singleShare, 50);
    EXPECT_EQ(classes[1].tandemShare, 0);
    EXPECT_EQ(classes[1].tridemShare, 0);
    EXPECT_EQ(values.correctedDailyTrucks, 60);
    EXPECT_EQ(values.workDays, 250);
    EXPECT_EQ(values.growthRate, 2);
    EXPECT_EQ(values.serviceLife, 20);
    EXPECT_EQ(values.meanAxlesPerTruck, 2.5);

    f.SetWim({{100, 10, 0, 2}, {180, 0, 5, 0}, {0, 3, 0, 0}}); // 13 + 2 x 5 + 3 x 2 = 29 axles
    ASSERT_EQ(prediction.BuildLoadClasses(f.traffic, classes, values), 3);
    EXPECT_TRUE(values.weighInMotion);
    EXPECT_DOUBLE_EQ(classes[0].singleShare, 1000.0 / 29);
    EXPECT_DOUBLE_EQ(classes[0].tridemShare, 200.0 / 29);
    EXPECT_DOUBLE_EQ(classes[1].tandemShare, 500.0 / 29);
    EXPECT_EQ(classes[1].singleShare, 0);
    EXPECT_EQ(classes[2].axleLoad, 0);
    EXPECT_DOUBLE_EQ(classes[2].singleShare, 300.0 / 29);
}

// B_new = s (n + (B / s)^4)^0.25 adds s^4 n to B^4, so the permanent strain is the fourth root of the sum
// of s^4 n over every application so far. Periods of 10, 20, 60 and 10 % of 50000 axles: 5000, 10000,
// 30000 and 5000 axles at strains 2e-5, 4e-5, 8e-5 and 0 give 8e-16 + 2.56e-14 + 1.2288e-12 = 1.2552e-12
// a year, the strain of 0 adding nothing and keeping what was reached. The traffic grows only at a
// positive rate.
TEST(RutPrediction, PermanentStrainHardensOverPeriodsAndYears)
{
    struct Case
    {
        double growthRate;
        std::array<double, 3> cumulatedYears; // traffic of years 1..y in units of the first year's
    };
    const Case cases[] = {{0, {1, 2, 3}}, {2, {1, 2.02, 3.0604}}, {-3, {1, 2, 3}}};
    const TRuttingLoadClasses classes{{130, 100, 0, 0}};
    TPeriodStrainTables tables;
    const double strains[] = {2e-5, 4e-5, 8e-5, 0};
    for (std::size_t i = 0; i < 4; ++i)
        tables.at(i) = {{130, strains[i], 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.growthRate);
        const std::vector<double> b = AccumulatePermanentStrain(tables, nullptr, 0, kRuttingPeriods, classes,
                                                                PlainTraffic(c.growthRate, 3));
        ASSERT_EQ(b.size(), 3u);
        for (std::size_t y = 0; y < 3; ++y)
            EXPECT_NEAR(b[y], std::pow(1.2552e-12 * c.cumulatedYears.at(y), 0.25), 1e-12 * b[y]) << y + 1;
    }
}

// Tandem and tridem groups count for weigh-in-motion traffic only; a class of load 0 in the middle adds
// nothing and the classes after it still count. One year of 50000 axles at the same strains all year.
TEST(RutPrediction, ClassesAndAxleKindsThatCount)
{
    const TRuttingLoadClasses classes{{130, 50, 30, 20}, {0, 100, 100, 100}, {90, 100, 0, 0}};
    const TPeriodStrainTables tables =
        SameInEveryPeriod({{130, 1e-5, 2e-5, 3e-5}, {0, 9e-5, 9e-5, 9e-5}, {90, 0.5e-5, 0, 0}});
    // s^4 n of each counted axle kind: single 1e-20 x 25000, tandem 16e-20 x 15000, tridem 81e-20 x 10000,
    // the 90 kN class 0.0625e-20 x 50000.
    const double singles = 2.5e-16 + 3.125e-17;
    const double groups = 2.4e-15 + 8.1e-15;
    const auto b = [&](bool weighInMotion)
    {
        return AccumulatePermanentStrain(tables, nullptr, 0, kRuttingPeriods, classes,
                                         PlainTraffic(0, 1, weighInMotion));
    };
    EXPECT_NEAR(b(false).at(0), std::pow(singles, 0.25), 1e-12 * std::pow(singles, 0.25));
    EXPECT_NEAR(b(true).at(0), std::pow(singles + groups, 0.25), 1e-12 * std::pow(singles + groups, 0.25));
}

// More classes and years than fixed tables of 50 rows would hold: every row is there and right, and the
// case's table gets one row per year; a service life of 0 gives no row.
TEST(RutPrediction, SixtyClassesOverSixtyYears)
{
    TPredictionFixture f;
    f.Design();
    std::vector<TDesignFixture::TWimClass> wim;
    for (int i = 0; i < 60; ++i)
        wim.push_back({40.0 + 3 * i, 2, 1, 1}); // 2 + 2 + 3 = 7 axles a class, 420 in all
    f.SetWim(wim);
    f.traffic.LifeExpectancy = 60;
    TComputeAsphalte computation(f.parameters, f.mixes);
    TNoProgress progress;
    const TRutting prediction(computation, progress);
    TRuttingLoadClasses classes;
    TRuttingTraffic traffic;
    ASSERT_EQ(prediction.BuildLoadClasses(f.traffic, classes, traffic), 60);

    TStrainTable table;
    for (const TRuttingLoadClass& c : classes)
        table.push_back({c.axleLoad, 1e-5, 0, 0});
    const std::vector<double> b = AccumulatePermanentStrain(
        SameInEveryPeriod(table), nullptr, 0, kRuttingPeriods, classes, PlainTraffic(0, 60, true));
    ASSERT_EQ(b.size(), 60u);
    // Singles are 2 / 420 of the axles in each class: 60 x 50000 x 2 / 420 singles a year at 1e-5.
    for (int y : {1, 30, 60})
        EXPECT_NEAR(b.at(static_cast<std::size_t>(y - 1)), 1e-5 * std::pow(y * 60 * 50000 * 2.0 / 420, 0.25),
                    1e-9 * b.at(static_cast<std::size_t>(y - 1)))
            << y;

    const std::vector<std::vector<double>> rows = f.Predict();
    ASSERT_EQ(rows.size(), 60u);
    EXPECT_EQ(f.ruts.ColumnCount(), 6);
    EXPECT_EQ(rows[59][0], 60);
    EXPECT_GT(rows[0][5], 0);
    EXPECT_GT(rows[59][5], rows[58][5]);

    f.traffic.LifeExpectancy = 0;
    EXPECT_TRUE(f.Predict().empty());
    EXPECT_EQ(f.ruts.RowCount(), 0);
}

// The viscous strain of each axle kind is the solver's sigma z - sigma x (single under the wheel, tandem
// twice under its second wheel, tridem under the middle wheel plus twice under the first) over
// S = 2 E (0.001432 V + 0.002716) (900 f)^0.25, E and V those of the layer holding the depth, f the
// rutting frequency (10 Hz), with the other layers as the design left them.
TEST(RutPrediction, ClassStrainsAreTheSolversDeviatorOverTheViscousStiffness)
{
    TDesignFixture f;
    UseTwoAsphaltLayers(f);
    ASSERT_EQ(f.Compute().Code, TComputeAsphalteResult::Done);
    TComputeAsphalte computation(f.parameters, f.mixes);
    TNoProgress progress;
    TRutting prediction(computation, progress);

    const TAsphaltMaterialLaws& laws = computation.MaterialLaws();
    const auto modulus = [&](int layer)
    {
        return laws.AsphaltModulus({.temperature = 30,
                                    .ringBallTemperature = 50,
                                    .penetration = 50,
                                    .frequency = 10,
                                    .aggregateVolume = f.souple.AggregateVolume(layer),
                                    .binderVolume = f.souple.BinderVolume(layer),
                                    .voids = f.souple.Layer(layer).Voids});
    };
    const double moduli[] = {modulus(1), modulus(2), 200, 50};
    const double thicknesses[] = {60, 90, 300, 0};
    TSolverState alone;
    for (int i = 0; i < 4; ++i)
        alone.AddLayer({.thickness = thicknesses[i], .modulus = moduli[i], .poisson = 0.35});

    const double a = std::sqrt(1000 * 130 / (2 * std::numbers::pi * 0.662));
    const TRuttingLoadClasses classes{{130, 50, 30, 20}, {0, 100, 100, 100}};
    // Near the top of the layers the horizontal compression exceeds the vertical one: no strain there.
    struct Case
    {
        double depth;
        int layer;
        double voids;
        int strainedKinds;
    };
    for (const Case c : {Case{22.5, 1, 5, 0}, Case{52.5, 1, 5, 2}, Case{105, 2, 7, 3}})
    {
        SCOPED_TRACE(c.depth);
        const TStrainTable wim =
            prediction.ComputeClassStrains(f.souple, 2, f.state, classes, true, 30, c.depth);
        EXPECT_EQ(f.state.g_intDepthCount, 1);
        EXPECT_EQ(f.state.g_arrDepth[1], c.depth);
        EXPECT_EQ(f.state.g_arrDepthLayer[1], c.layer);

        alone.ClearDepths();
        alone.AddDepth(c.depth, c.layer);
        const double s = 2 * moduli[c.layer - 1] * (0.001432 * c.voids + 0.002716) * std::pow(9000, 0.25);
        const auto viscous = [s](double combination) { return combination < 0 ? -combination / s : 0.0; };
        const double single = Deviators(alone, {0}, a, {0}).at(0);
        const double tandem = 2 * Deviators(alone, {-500, 500}, a / std::sqrt(2), {500}).at(0);
        const std::vector<double> tridem = Deviators(alone, {-1000, 0, 1000}, a / std::sqrt(3), {-1000, 0});
        ASSERT_EQ(wim.size(), 2u);
        EXPECT_EQ((wim[0].single > 0) + (wim[0].tandem > 0) + (wim[0].tridem > 0), c.strainedKinds);
        EXPECT_DOUBLE_EQ(wim[0].single, viscous(single));
        EXPECT_DOUBLE_EQ(wim[0].tandem, viscous(tandem));
        EXPECT_DOUBLE_EQ(wim[0].tridem, viscous(tridem[1] + 2 * tridem[0]));
        EXPECT_EQ(wim[1].axleLoad, 0);
        EXPECT_EQ(wim[1].single + wim[1].tandem + wim[1].tridem, 0);

        // Histogram traffic loads single axles only, whatever shares the class would carry.
        const TStrainTable histogram =
            prediction.ComputeClassStrains(f.souple, 2, f.state, classes, false, 30, c.depth);
        EXPECT_DOUBLE_EQ(histogram[0].single, wim[0].single);
        EXPECT_EQ(histogram[0].tandem, 0);
        EXPECT_EQ(histogram[0].tridem, 0);
    }
}

// Layer 1 in 4 sub-layers, the next in 8, each sub-layer adding its permanent strain times its thickness
// to its layer's column; the total is the sum of the columns and the progress makes 4 x (4 + 8) steps.
TEST(RutPrediction, RutDepthsAddTheSubLayers)
{
    TPredictionFixture f;
    UseTwoAsphaltLayers(f);
    f.Design();
    const TSolverState designed = f.state;
    const std::vector<std::vector<double>> rows = f.Predict();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(f.progress.maximum, 48);
    EXPECT_EQ(f.progress.Advances(), 48);

    TComputeAsphalte computation(f.parameters, f.mixes);
    TNoProgress progress;
    TRutting prediction(computation, progress);
    TRuttingLoadClasses classes;
    TRuttingTraffic traffic;
    prediction.BuildLoadClasses(f.traffic, classes, traffic);
    TSolverState state = designed;
    const auto strains = [&](double depth)
    {
        TPeriodStrainTables tables;
        for (std::size_t i = 0; i < 4; ++i)
            tables.at(i) = prediction.ComputeClassStrains(f.souple, 2, state, classes, false,
                                                          kRuttingPeriods.at(i).temperature, depth);
        return AccumulatePermanentStrain(tables, nullptr, 0, kRuttingPeriods, classes, traffic);
    };
    std::vector<double> first(20), second(20);
    for (double depth : {7.5, 22.5, 37.5, 52.5})
        for (std::size_t y = 0; y < 20; ++y)
            first[y] += strains(depth)[y] * 15;
    for (int i = 0; i < 8; ++i)
    {
        const std::vector<double> b = strains(65.625 + 11.25 * i);
        for (std::size_t y = 0; y < 20; ++y)
            second[y] += b[y] * 11.25;
    }
    for (std::size_t y = 0; y < 20; ++y)
    {
        SCOPED_TRACE(y + 1);
        EXPECT_EQ(rows[y][0], static_cast<double>(y + 1));
        EXPECT_NEAR(rows[y][1], first[y], 1e-12 * first[y]);
        EXPECT_NEAR(rows[y][2], second[y], 1e-12 * second[y]);
        EXPECT_EQ(rows[y][3], 0);
        EXPECT_EQ(rows[y][4], 0);
        EXPECT_DOUBLE_EQ(rows[y][5], rows[y][1] + rows[y][2]);
    }
    EXPECT_GT(rows[0][1], 0);
    EXPECT_GT(rows[19][5], rows[0][5]);
}

// A semi-rigid base carries V = 120000 trucks before cracking: 60 trucks a day on 250 days growing by
// 2 % reach it in year ln(1 + 2 x 120000 / 100 / 15000) / ln 1.02 = 7.49, so years 1 to 7 run over the
// sound base, as when it never cracks, and years 8 on over the cracked base. With V = 0 every year runs
// over the cracked base: its cracked modulus, the cracked Poisson ratio (0.35) and the adherence over it
// after cracking (0.5). Within a prediction the base and that interface come back after each cracked
// phase, so a second run gives the same table.
TEST(RutPrediction, SemiRigidYearsAfterCrackingRunOverTheCrackedBase)
{
    TPredictionFixture f(TStructureKind::SemiRigid);
    f.Design();
    const TSolverState designed = f.state;
    f.semiRigide.BaseAllowedTrucks = std::numeric_limits<double>::infinity();
    const std::vector<std::vector<double>> sound = f.Predict();
    EXPECT_EQ(f.progress.maximum, 32);
    EXPECT_EQ(f.progress.Advances(), 32);

    f.semiRigide.BaseAllowedTrucks = 120000;
    const std::vector<std::vector<double>> cracking = f.Predict();
    EXPECT_EQ(f.progress.Advances(), 32);
    ASSERT_EQ(cracking.size(), 20u);
    for (std::size_t y = 0; y < 20; ++y)
        EXPECT_EQ(cracking[y] == sound[y], y < 7) << y + 1;
    EXPECT_EQ(f.Predict(), cracking);

    f.semiRigide.BaseAllowedTrucks = 0;
    const std::vector<std::vector<double>> cracked = f.Predict();
    TSolverState over = designed;
    over.g_arrLayerModulus[2] = 3000;
    over.g_arrLayerPoisson[2] = 0.35;
    over.g_arrInterfaceAdherence[1] = 0.5;
    TComputeAsphalte computation(f.parameters, f.mixes);
    TNoProgress progress;
    TRutting prediction(computation, progress);
    TRuttingLoadClasses classes;
    TRuttingTraffic traffic;
    prediction.BuildLoadClasses(f.traffic, classes, traffic);
    std::vector<double> expected(20);
    for (double depth : {10.0, 30.0, 50.0, 70.0})
    {
        TPeriodStrainTables tables;
        for (std::size_t i = 0; i < 4; ++i)
            tables.at(i) = prediction.ComputeClassStrains(f.semiRigide, 1, over, classes, false,
                                                          kRuttingPeriods.at(i).temperature, depth);
        const std::vector<double> b =
            AccumulatePermanentStrain(tables, nullptr, 0, kRuttingPeriods, classes, traffic);
        for (std::size_t y = 0; y < 20; ++y)
            expected[y] += b[y] * 20;
    }
    for (std::size_t y = 0; y < 20; ++y)
        EXPECT_NEAR(cracked[y][1], expected[y], 1e-12 * expected[y]) << y + 1;
    EXPECT_NE(cracked[0][1], sound[0][1]);
}

// The strain tables made side by side give the very table of the prediction made one table after the
// other, with the same progress: a flexible structure under weigh-in-motion traffic, a semi-rigid one whose
// base cracks in year 8.
TEST(RutPrediction, SolversSideBySideGiveTheSerialTable)
{
    for (TStructureKind kind : {TStructureKind::Flexible, TStructureKind::SemiRigid})
    {
        SCOPED_TRACE(static_cast<int>(kind));
        TPredictionFixture f(kind);
        if (kind == TStructureKind::Flexible)
        {
            UseTwoAsphaltLayers(f);
            f.SetWim({{130, 10, 4, 2}, {80, 30, 0, 5}, {200, 0, 6, 0}});
        }
        f.Design();
        if (kind == TStructureKind::SemiRigid)
            f.semiRigide.BaseAllowedTrucks = 120000;
        const std::vector<std::vector<double>> serial = f.Predict(1);
        const int steps = f.progress.Advances();
        for (int solvers : {2, 5})
        {
            EXPECT_EQ(f.Predict(solvers), serial) << solvers;
            EXPECT_EQ(f.progress.Advances(), steps);
        }
    }
}

// The prediction starts from the layer model a design leaves in the solver state, built from the case
// alone, and leaves the design's solver state as it was, also when the solver fails over the cracked base.
TEST(RutPrediction, StartsFromTheLayerModelTheDesignLeaves)
{
    for (TStructureKind kind : {TStructureKind::Flexible, TStructureKind::SemiRigid})
    {
        SCOPED_TRACE(static_cast<int>(kind));
        TPredictionFixture f(kind);
        if (kind == TStructureKind::Flexible)
            UseTwoAsphaltLayers(f);
        f.Design();
        const TSolverState model = DesignedLayerModel(f.DesignCase());
        const int n = f.Structure().SurfaceLayerCount;
        ASSERT_EQ(model.g_intLayerCount, f.state.g_intLayerCount);
        for (int i = 1; i <= kMaxLayers; ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(model.g_arrLayerThickness[i], f.state.g_arrLayerThickness[i]);
            EXPECT_EQ(model.g_arrLayerPoisson[i], f.state.g_arrLayerPoisson[i]);
            EXPECT_EQ(model.g_arrLayerAnisotropy[i], f.state.g_arrLayerAnisotropy[i]);
            EXPECT_EQ(model.g_arrInterfaceAdherence[i], f.state.g_arrInterfaceAdherence[i]);
            EXPECT_EQ(model.g_arrLayerModulus[i], i <= n ? 0.0 : f.state.g_arrLayerModulus[i]);
        }

        const TSolverState designed = f.state;
        if (kind == TStructureKind::SemiRigid)
        {
            f.semiRigide.BaseAllowedTrucks = 0;
            f.semiRigide.LeafConcreteCrackedModulus = 0;
            EXPECT_THROW(f.Predict(), NumericError);
        }
        else
            f.Predict();
        EXPECT_EQ(f.state.g_arrLayerModulus, designed.g_arrLayerModulus);
        EXPECT_EQ(f.state.g_arrInterfaceAdherence, designed.g_arrInterfaceAdherence);
        EXPECT_EQ(f.state.g_arrDepth, designed.g_arrDepth);
        EXPECT_EQ(f.state.g_intLoadCount, designed.g_intLoadCount);
    }
}

// What cannot be predicted is refused with a text, and the case's rut table keeps what it held.
TEST(RutPrediction, RefusesCasesItCannotPredict)
{
    struct Case
    {
        const char* name;
        TStructureKind kind;
        bool designed;
        void (*spoil)(TDesignFixture&);
        const char* text;
    };
    const Case cases[] = {
        {"a rigid structure", TStructureKind::Flexible, true,
         [](TDesignFixture& f) { f.kind = TStructureKind::Rigid; },
         "flexible and semi-rigid structures only"},
        {"a structure not designed", TStructureKind::SemiRigid, false, [](TDesignFixture&) {},
         "has not been computed"},
        {"a concrete surface layer", TStructureKind::Flexible, true,
         [](TDesignFixture& f) { f.souple.Layer(1).Material = TSurfaceLayerMaterial::NewConcrete; },
         "surface layer 1 is concrete"},
        {"no traffic", TStructureKind::Flexible, true, [](TDesignFixture& f) { f.traffic.TrafficType = 0; },
         "no traffic"},
        {"a layer without binder data", TStructureKind::Flexible, true,
         [](TDesignFixture& f) { f.souple.Layer(1).Penetration = 0; }, "Surface layer 1: "},
        {"a solver fault", TStructureKind::Flexible, true,
         [](TDesignFixture& f) { f.souple.GroundModulus = 0; }, "multilayer computation failed"},
        {"a cracking year without working days", TStructureKind::SemiRigid, true,
         [](TDesignFixture& f) { f.traffic.WorkDays = 0; }, "working days"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TPredictionFixture f(c.kind);
        if (c.designed)
            f.Design();
        c.spoil(f);
        f.ruts.SetSize(2, 6);
        f.ruts.SetRutDepth(1, 5, 9);
        try
        {
            f.Predict();
            ADD_FAILURE() << "no refusal";
        }
        catch (const platform::StratovaError& e)
        {
            EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << e.what();
        }
        EXPECT_EQ(f.ruts.RowCount(), 2);
        EXPECT_EQ(f.ruts.GetRutDepth(1, 5), 9);
    }
}
