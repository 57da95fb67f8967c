// The towns with their climate, the traffic models with their axle loads and corrected-truck choices, the
// loading devices and the thermal-gradient models of the shipped databases, read through the program's
// own readers: what the windows and the computations rely on when they take these rows as they are.
#include "ShippedDatabases.h"

#include "casemodel/untParametres.h"
#include "casemodel/untTrafic.h"
#include "compute/Temperature.h"
#include "foundation/CorrectedTrucksDailyNumberCls.h"
#include "foundation/DBCtrlLinkCls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace
{

using referencedata::kLanguages;
using referencedata::OpenDefaultDatabase;
using referencedata::OpenDesignDatabase;

// The map window gives a rectangle to the localities 1 to 37 and selects list entry id - 1 on a click.
constexpr std::int32_t kMapLocalities = 37;

// The windows show and write back these values with a fixed number of decimals; a stored value with more
// would change silently the first time a record is opened and saved.
bool HasAtMostDecimals(double value, int decimals)
{
    const double scaled = value * std::pow(10.0, decimals);
    return std::abs(scaled - std::round(scaled)) < 1e-6;
}

// Every design database and the default-values database, which holds the same rows.
struct TNamedDatabase
{
    std::string name;
    std::unique_ptr<TDimensionDB> db;
};

std::vector<TNamedDatabase> AllDatabases()
{
    std::vector<TNamedDatabase> all;
    for (const char* language : kLanguages)
        all.push_back({language, OpenDesignDatabase(language)});
    all.push_back({"dimbydefault", OpenDefaultDatabase()});
    return all;
}

std::vector<TVille> Towns(TDimensionDB& db)
{
    std::vector<TVille> towns;
    EXPECT_EQ(db.LoadVilles(0, TDBRequestKind::rkAll, towns), 0);
    return towns;
}

// The one monthly row of a town in a monthly table; an empty row (and a failure) when there is not one.
template <class Loader>
THistoMensuel MonthlyRowOf(std::int32_t villeId, TDBRequestKind kind, Loader load)
{
    std::vector<THistoMensuel> rows;
    EXPECT_EQ(load(villeId, kind, rows), 0);
    EXPECT_EQ(rows.size(), 1U) << "monthly rows of town " << villeId;
    return rows.empty() ? THistoMensuel{} : rows.front();
}

THistoMensuel TemperaturesOf(TDimensionDB& db, std::int32_t villeId)
{
    return MonthlyRowOf(villeId, TDBRequestKind::rkHistoTemperatures,
                        [&](std::int32_t id, TDBRequestKind kind, std::vector<THistoMensuel>& rows)
                        { return db.LoadHistoTemperatures(id, kind, rows); });
}

THistoMensuel RadiationsOf(TDimensionDB& db, std::int32_t villeId)
{
    return MonthlyRowOf(villeId, TDBRequestKind::rkRayonnementMensuel,
                        [&](std::int32_t id, TDBRequestKind kind, std::vector<THistoMensuel>& rows)
                        { return db.LoadRayonnementMensuel(id, kind, rows); });
}

double Mean(const std::array<double, 12>& months)
{
    double sum = 0.0;
    for (double value : months)
        sum += value;
    return sum / 12.0;
}

// ---- climate ---------------------------------------------------------------------------------------

TEST(ShippedClimate, EveryLocalityOfTheMapIsATownWithTwelvePlausibleMonthsOfEachSeries)
{
    for (auto& [name, db] : AllDatabases())
    {
        SCOPED_TRACE(name);
        const std::vector<TVille> towns = Towns(*db);
        ASSERT_GE(towns.size(), static_cast<std::size_t>(kMapLocalities));
        std::vector<THistoMensuel> all;
        ASSERT_EQ(db->LoadHistoTemperatures(0, TDBRequestKind::rkAll, all), 0);
        EXPECT_EQ(all.size(), towns.size()) << "temperature rows without a town";
        ASSERT_EQ(db->LoadRayonnementMensuel(0, TDBRequestKind::rkAll, all), 0);
        EXPECT_EQ(all.size(), towns.size()) << "radiation rows without a town";

        for (std::size_t i = 0; i < towns.size(); ++i)
        {
            const TVille& town = towns[i];
            SCOPED_TRACE(town.Nom);
            EXPECT_EQ(town.VilleId, static_cast<std::int32_t>(i + 1)) << "ids must run from 1 in table order";
            EXPECT_FALSE(town.Nom.empty());
            EXPECT_GT(town.IndiceGel, 0.0);
            EXPECT_LT(town.IndiceGel, 600.0);
            EXPECT_TRUE(HasAtMostDecimals(town.IndiceGel, 0)) << town.IndiceGel;

            const auto temperatures = TemperaturesOf(*db, town.VilleId).Mois;
            const auto radiations = RadiationsOf(*db, town.VilleId).Mois;
            for (int m = 0; m < 12; ++m)
            {
                EXPECT_GT(temperatures[m], -10.0) << "month " << m + 1;
                EXPECT_LT(temperatures[m], 30.0) << "month " << m + 1;
                EXPECT_TRUE(HasAtMostDecimals(temperatures[m], 1)) << temperatures[m];
                EXPECT_GT(radiations[m], 0.0) << "month " << m + 1;
                EXPECT_LT(radiations[m], 80.0) << "month " << m + 1;
                EXPECT_TRUE(HasAtMostDecimals(radiations[m], 0)) << radiations[m];
            }
            EXPECT_GT(Mean(temperatures), 4.0);
            EXPECT_LT(Mean(temperatures), 14.0);
            // July is warmer than January; kJ/cm² per month: about 5-10 in December, 45-65 in June.
            EXPECT_GT(temperatures[6], temperatures[0] + 10.0);
            EXPECT_GE(radiations[5], 45.0);
            EXPECT_LE(radiations[5], 65.0);
            EXPECT_GE(radiations[11], 3.0);
            EXPECT_LE(radiations[11], 12.0);
        }
    }
}

TEST(ShippedClimate, ATownColderInEveryMonthNeverHasTheSmallerFrostIndex)
{
    const auto db = OpenDesignDatabase("Francais");
    const std::vector<TVille> towns = Towns(*db);
    std::vector<std::array<double, 12>> temperatures;
    for (const TVille& town : towns)
        temperatures.push_back(TemperaturesOf(*db, town.VilleId).Mois);

    for (std::size_t a = 0; a < towns.size(); ++a)
        for (std::size_t b = 0; b < towns.size(); ++b)
        {
            bool colderEverywhere = true;
            for (int m = 0; m < 12; ++m)
                colderEverywhere = colderEverywhere && temperatures[a][m] <= temperatures[b][m];
            if (colderEverywhere)
            {
                EXPECT_GE(towns[a].IndiceGel, towns[b].IndiceGel) << towns[a].Nom << " / " << towns[b].Nom;
            }
        }
}

TEST(ShippedClimate, PavementTemperaturesOfEveryTownRiseFromWinterToSummer)
{
    const auto db = OpenDesignDatabase("Francais");
    for (const TVille& town : Towns(*db))
    {
        SCOPED_TRACE(town.Nom);
        TMonthlyClimate climate;
        const auto temperatures = TemperaturesOf(*db, town.VilleId).Mois;
        const auto radiations = RadiationsOf(*db, town.VilleId).Mois;
        for (int month = 1; month <= 12; ++month)
        {
            climate.airTemperature[month] = temperatures[month - 1];
            climate.radiation[month] = radiations[month - 1];
        }
        // The surface, and the middle of a 100 mm wearing course and base course.
        for (double depthCm : {0.0, 5.0, 15.0})
        {
            SCOPED_TRACE(depthCm);
            const TSeasonTemperatures seasons = ComputeSeasonTemperatures(climate, depthCm);
            EXPECT_LT(seasons.winter, seasons.springAutumn);
            EXPECT_LT(seasons.springAutumn, seasons.summer);
            EXPECT_GT(seasons.winter, -5.0);
            EXPECT_LT(seasons.winter, 10.0);
            EXPECT_GT(seasons.summer, 15.0);
            EXPECT_LT(seasons.summer, 35.0);
        }
    }
}

// ---- traffic ---------------------------------------------------------------------------------------

std::vector<TTrafic> TrafficModels(TDimensionDB& db)
{
    std::vector<TTrafic> models;
    EXPECT_EQ(db.LoadTrafics(0, TDBRequestKind::rkAll, models), 0);
    return models;
}

std::vector<THistoTrafic> ClassesOf(TDimensionDB& db, std::int32_t traficId)
{
    std::vector<THistoTrafic> classes;
    EXPECT_EQ(db.LoadHistogrammesTrafic(0, traficId, TDBRequestKind::rkTrafics, classes), 0);
    return classes;
}

void ExpectSimpleHistogram(const std::vector<THistoTrafic>& classes)
{
    double sum = 0.0;
    for (const THistoTrafic& c : classes)
    {
        sum += c.Frequency;
        EXPECT_GT(c.Frequency, 0.0) << c.AxleWeight;
        EXPECT_TRUE(HasAtMostDecimals(c.Frequency, 2)) << c.Frequency;
        EXPECT_EQ(c.SimpleAxles + c.TandemAxles + c.TridemAxles, 0);
    }
    EXPECT_NEAR(sum, 100.0, 1e-9);
    TTraficCls traffic;
    traffic.Classes = classes;
    EXPECT_TRUE(traffic.CheckHistogram());
}

void ExpectWeighInMotionHistogram(const TTrafic& model, const std::vector<THistoTrafic>& classes)
{
    for (const THistoTrafic& c : classes)
    {
        EXPECT_EQ(c.Frequency, 0.0);
        EXPECT_GE(std::min({c.SimpleAxles, c.TandemAxles, c.TridemAxles}), 0);
        EXPECT_GT(c.SimpleAxles + c.TandemAxles + c.TridemAxles, 0) << c.AxleWeight;
    }
    // The traffic window derives the mean axles from the counts; the model must agree with it.
    TTraficCls traffic;
    traffic.Classes = classes;
    traffic.TrucksCount = model.TrucksCount;
    ASSERT_GT(model.TrucksCount, 0);
    EXPECT_NEAR(model.AxlesTruckAverage, std::round(traffic.ComputeMeanAxlesPerTruck(true) * 100.0) / 100.0,
                1e-9);
}

TEST(ShippedTraffic, EveryModelHasAxleLoadClassesThatTheTrafficWindowAccepts)
{
    for (auto& [name, db] : AllDatabases())
    {
        SCOPED_TRACE(name);
        const std::vector<TTrafic> models = TrafficModels(*db);
        ASSERT_FALSE(models.empty());
        std::set<std::int32_t> kinds;
        std::size_t classCount = 0;
        for (const TTrafic& model : models)
        {
            SCOPED_TRACE(model.Name);
            kinds.insert(model.HistoType);
            EXPECT_GT(model.TrucksByDay, 0);
            EXPECT_GE(model.WorkDays, 200);
            EXPECT_LE(model.WorkDays, 366);
            EXPECT_GE(model.IncreaseRate, 0.0);
            EXPECT_LE(model.IncreaseRate, 5.0);
            EXPECT_TRUE(HasAtMostDecimals(model.IncreaseRate, 1));
            EXPECT_GE(model.LifeExpectancy, 10);
            EXPECT_LE(model.LifeExpectancy, 50);
            EXPECT_GE(model.AxlesTruckAverage, 2.0);
            EXPECT_LE(model.AxlesTruckAverage, 6.0);
            EXPECT_TRUE(HasAtMostDecimals(model.AxlesTruckAverage, 2));

            const std::vector<THistoTrafic> classes = ClassesOf(*db, model.Id);
            ASSERT_FALSE(classes.empty());
            classCount += classes.size();
            for (std::size_t i = 0; i < classes.size(); ++i)
            {
                EXPECT_GT(classes[i].AxleWeight, 0.0);
                EXPECT_TRUE(HasAtMostDecimals(classes[i].AxleWeight, 0)) << classes[i].AxleWeight;
                if (i > 0)
                {
                    EXPECT_GT(classes[i].AxleWeight, classes[i - 1].AxleWeight);
                }
            }
            if (model.HistoType == 1)
                ExpectSimpleHistogram(classes);
            else if (model.HistoType == 2)
                ExpectWeighInMotionHistogram(model, classes);
            else
                ADD_FAILURE() << "histogram kind " << model.HistoType;
        }
        EXPECT_EQ(kinds, (std::set<std::int32_t>{1, 2})) << "both traffic windows need a model";
        std::vector<THistoTrafic> all;
        ASSERT_EQ(db->LoadHistogrammesTrafic(0, 0, TDBRequestKind::rkAll, all), 0);
        EXPECT_EQ(all.size(), classCount) << "classes without a model";
    }
}

// Equivalent 130 kN axles per lorry by the fourth-power rule, every axle of a group carrying its share of
// the group's load: what a lorry of the model does to a pavement.
double EquivalentAxlesPerLorry(const TTrafic& model, const std::vector<THistoTrafic>& classes)
{
    const auto damage = [](double axleLoad) { return std::pow(axleLoad / 130.0, 4); };
    double sum = 0.0;
    for (const THistoTrafic& c : classes)
    {
        if (model.HistoType == 1)
            sum += model.AxlesTruckAverage * c.Frequency / 100.0 * damage(c.AxleWeight);
        else
            sum += (c.SimpleAxles * damage(c.AxleWeight) + 2.0 * c.TandemAxles * damage(c.AxleWeight / 2) +
                    3.0 * c.TridemAxles * damage(c.AxleWeight / 3)) /
                   model.TrucksCount;
    }
    return sum;
}

TEST(ShippedTraffic, TypicalSpectraDoWhatLorriesUsuallyDoAndTheConservativeOnesTwoToThreeTimesMore)
{
    struct TCase
    {
        std::int32_t model;
        double low;
        double high;
        std::int32_t sameLorriesAs; // 0: none
    };
    // Weigh-in-motion surveys give about 0.8-1.0 equivalent axles per lorry on motorways and 0.3-0.5 on
    // local roads; the bridge-fatigue lorries of models 1 to 4 about 2 to 3 times that.
    const TCase cases[] = {
        {1, 1.6, 2.4, 0}, {2, 1.3, 2.0, 0},  {3, 0.9, 1.5, 0}, {4, 1.6, 2.4, 1},
        {5, 0.7, 1.0, 0}, {6, 0.45, 0.7, 0}, {7, 0.3, 0.5, 0}, {8, 0.7, 1.0, 5},
    };
    const auto db = OpenDesignDatabase("Francais");
    std::map<std::int32_t, double> equivalent;
    for (const TTrafic& model : TrafficModels(*db))
        equivalent[model.Id] = EquivalentAxlesPerLorry(model, ClassesOf(*db, model.Id));
    ASSERT_EQ(equivalent.size(), std::size(cases));
    for (const TCase& c : cases)
    {
        SCOPED_TRACE("model " + std::to_string(c.model));
        ASSERT_TRUE(equivalent.contains(c.model));
        EXPECT_GE(equivalent[c.model], c.low);
        EXPECT_LE(equivalent[c.model], c.high);
        if (c.sameLorriesAs != 0)
        {
            EXPECT_NEAR(equivalent[c.model] / equivalent[c.sameLorriesAs], 1.0, 0.02)
                << "a weigh-in-motion model and the histogram of the same lorries";
        }
    }
}

// The one row of a factor table with that Id (nullptr and a failure when there is not exactly one).
template <class Row, class Loader>
std::unique_ptr<Row> OneRow(std::int32_t id, TDBRequestKind kind, Loader load)
{
    std::vector<Row> rows;
    EXPECT_EQ(load(id, kind, rows), 0);
    EXPECT_EQ(rows.size(), 1U) << "rows of Id " << id;
    return rows.size() == 1 ? std::make_unique<Row>(rows.front()) : nullptr;
}

TEST(ShippedTraffic, StoredCorrectedNumbersAreWhatTheCalculatorGivesForTheModelsChoices)
{
    const auto db = OpenDesignDatabase("Francais");
    std::unique_ptr<TParametresCls> parameters;
    ASSERT_EQ(LoadDesignParameters(*db, parameters), 0);
    std::set<std::int32_t> paramsRows;
    for (const TTrafic& model : TrafficModels(*db))
    {
        SCOPED_TRACE(model.Name);
        ASSERT_GT(model.CTDNParamsId, 0);
        ASSERT_FALSE(model.IsCTDNManual);
        // The model editor deletes and rewrites the parameters row of a model it changes.
        EXPECT_TRUE(paramsRows.insert(model.CTDNParamsId).second) << "row shared with another model";

        const auto params =
            OneRow<TCTDNParamsCls>(model.CTDNParamsId, TDBRequestKind::rkCorrectedTrucksDailyNumberParams,
                                   [&](auto id, auto kind, auto& rows)
                                   { return db->LoadCorrectedTrucksDailyNumberParams(id, kind, rows); });
        ASSERT_NE(params, nullptr);
        const auto lanes = OneRow<TCTDNLaneNumberCls>(params->LaneNumberId, TDBRequestKind::rkCTDNLaneNumber,
                                                      [&](auto id, auto kind, auto& rows)
                                                      { return db->LoadCTDNLaneNumber(id, kind, rows); });
        const auto width = OneRow<TCTDNLaneWidthCls>(params->LaneWidthId, TDBRequestKind::rkCTDNLaneWidth,
                                                     [&](auto id, auto kind, auto& rows)
                                                     { return db->LoadCTDNLaneWidth(id, kind, rows); });
        const auto speed = OneRow<TCTDNDimSpeedCls>(params->DimSpeedId, TDBRequestKind::rkCTDNDimSpeed,
                                                    [&](auto id, auto kind, auto& rows)
                                                    { return db->LoadCTDNDimSpeed(id, kind, rows); });
        ASSERT_TRUE(lanes && width && speed);
        EXPECT_TRUE(!params->Is2DirectRoadwayWidthLower5m || width->IsAvailableForWidthLower5m)
            << "width not offered for a narrow roadway";

        const std::int32_t buses = params->DailyStandardBusCount + params->DailyArticulatedBusCount;
        EXPECT_LE(static_cast<double>(buses) / model.TrucksByDay, parameters->GetValue(107));
        const long double trucks = parameters->GetValue(104) * params->DailyArticulatedBusCount +
                                   model.TrucksByDay + params->DailyStandardBusCount;
        const long double widthFactor =
            params->Is2DirectRoadwayWidthLower5m ? width->WidthLower5mCoef : width->WidthGreather5mCoef;
        const long double special = parameters->GetValue(params->IsSpecialItemPresent ? 106 : 105);
        // Rounded to the nearest integer, halves to even (the default rounding mode).
        EXPECT_EQ(model.CTDNCsrCsValue,
                  static_cast<std::int32_t>(std::nearbyint(trucks * lanes->Coefficient * widthFactor *
                                                           speed->Coefficient * special)));
        EXPECT_EQ(model.CTDNCrValue,
                  static_cast<std::int32_t>(std::nearbyint(trucks * lanes->Coefficient * widthFactor)));
    }
}

TEST(ShippedTraffic, TheCalculatorListsOfferEveryFactorAndAWidthForANarrowRoadway)
{
    for (auto& [name, db] : AllDatabases())
    {
        SCOPED_TRACE(name);
        std::vector<TDBListItem> items;
        std::vector<TCTDNLaneNumberCls> lanes;
        ASSERT_EQ(db->ListCTDNLaneNumber(items), 0);
        ASSERT_EQ(db->LoadCTDNLaneNumber(0, TDBRequestKind::rkAll, lanes), 0);
        EXPECT_EQ(items.size(), lanes.size());
        for (const auto& row : lanes)
            EXPECT_GT(row.Coefficient, 0.0) << row.Wording;

        std::vector<TCTDNDimSpeedCls> speeds;
        ASSERT_EQ(db->ListCTDNDimSpeed(items), 0);
        ASSERT_EQ(db->LoadCTDNDimSpeed(0, TDBRequestKind::rkAll, speeds), 0);
        EXPECT_EQ(items.size(), speeds.size());
        for (const auto& row : speeds)
            EXPECT_GT(row.Coefficient, 0.0) << row.Wording;

        std::vector<TCTDNLaneWidthCls> widths;
        ASSERT_EQ(db->LoadCTDNLaneWidth(0, TDBRequestKind::rkAll, widths), 0);
        std::size_t narrow = 0;
        for (const auto& row : widths)
        {
            EXPECT_GT(row.WidthLower5mCoef, 0.0) << row.Wording;
            EXPECT_GT(row.WidthGreather5mCoef, 0.0) << row.Wording;
            narrow += row.IsAvailableForWidthLower5m ? 1 : 0;
        }
        ASSERT_EQ(db->ListCTDNLaneWidth(items, false), 0);
        EXPECT_EQ(items.size(), widths.size());
        ASSERT_EQ(db->ListCTDNLaneWidth(items, true), 0);
        EXPECT_EQ(items.size(), narrow);
        EXPECT_GT(narrow, 0U);
    }
}

TEST(ShippedLoadingDevices, EachDeviceKindHasALoadWhoseShownValuesMatchItsRow)
{
    const auto db = OpenDesignDatabase("Francais");
    std::vector<TLoadByDevice> devices;
    ASSERT_EQ(db->LoadLoadsByDevice(0, TDBRequestKind::rkAll, devices), 0);
    std::set<std::int32_t> kinds;
    for (const TLoadByDevice& device : devices)
    {
        SCOPED_TRACE(device.Name);
        kinds.insert(device.DeviceKind);
        EXPECT_GT(device.Load, 0.0);
        EXPECT_GT(device.Pressure, 0.0);
        EXPECT_GT(device.Radius, 0.0);
        // The back-calculation window derives one of the two from the load: the row must agree.
        if (device.DeviceKind == 2)
        {
            EXPECT_NEAR(device.Pressure,
                        1000.0 * device.Load / (std::numbers::pi * device.Radius * device.Radius), 5e-4);
        }
        else
        {
            EXPECT_NEAR(device.Radius,
                        std::sqrt(1000.0 * device.Load / (4.0 * std::numbers::pi * device.Pressure)), 0.05);
        }
    }
    EXPECT_EQ(kinds, (std::set<std::int32_t>{1, 2}));
}

// ---- thermal gradients -----------------------------------------------------------------------------

void ExpectGradientModel(TDimensionDB& db, const TGTModel& model)
{
    EXPECT_GT(model.LargeurChaussee, 0);
    EXPECT_GE(model.CoordCalcul, 0.0);
    EXPECT_LT(model.CoordCalcul, model.LargeurChaussee / 2.0);
    EXPECT_TRUE(HasAtMostDecimals(model.CoordCalcul, 2));

    std::vector<TGTLayer> layers;
    std::vector<TGTPeriode> periods;
    ASSERT_EQ(db.LoadGrThLayers(model.Id, TDBRequestKind::rkGrThModels, layers), 0);
    ASSERT_EQ(db.LoadGrThPeriodes(model.Id, TDBRequestKind::rkGrThModels, periods), 0);
    ASSERT_EQ(layers.size(), 3U);
    ASSERT_EQ(periods.size(), 3U);
    double percent = 0.0;
    for (std::int32_t i = 0; i < 3; ++i)
    {
        // The windows take layers and periods by position: they must come back numbered 1, 2, 3.
        EXPECT_EQ(layers[i].LayerNumber, i + 1);
        EXPECT_EQ(periods[i].PeriodNumber, i + 1);
        EXPECT_GE(layers[i].Dilatation, 5e-6);
        EXPECT_LE(layers[i].Dilatation, 5e-5);
        EXPECT_TRUE(HasAtMostDecimals(layers[i].Dilatation, 5)) << layers[i].Dilatation;
        EXPECT_GT(periods[i].Percentage, 0.0);
        EXPECT_TRUE(HasAtMostDecimals(periods[i].Percentage, 2));
        percent += periods[i].Percentage;
    }
    EXPECT_NEAR(percent, 100.0, 1e-9);

    // Fatigue-equivalent gradients, [layer kind][period]: the design holds them for every load of a season.
    std::array<std::array<double, 3>, 3> gradient{};
    std::size_t values = 0;
    for (const TGTLayer& layer : layers)
    {
        std::vector<TGTValue> ofLayer;
        ASSERT_EQ(db.LoadGrThValues(0, layer.Id, 0, TDBRequestKind::rkGrThLayers, ofLayer), 0);
        values += ofLayer.size();
        for (const TGTPeriode& period : periods)
        {
            std::vector<TGTValue> one;
            ASSERT_EQ(db.LoadGrThValues(0, layer.Id, period.Id, TDBRequestKind::rkGrThLayerPeriode, one), 0);
            ASSERT_EQ(one.size(), 1U) << "layer " << layer.LayerNumber << ", period " << period.PeriodNumber;
            EXPECT_GT(std::abs(one.front().Value), 0.0);
            EXPECT_LE(std::abs(one.front().Value), 0.1);
            EXPECT_TRUE(HasAtMostDecimals(one.front().Value, 2)) << one.front().Value;
            gradient.at(layer.LayerNumber - 1).at(period.PeriodNumber - 1) = one.front().Value;
        }
    }
    EXPECT_EQ(values, 9U);
    for (std::size_t period = 0; period < 3; ++period)
    {
        SCOPED_TRACE(period + 1);
        // The slab's daily peaks (up to about 0.09 degrees C per mm) last an hour or two; held for a whole
        // season they would double the curling stress.
        EXPECT_LE(gradient[0][period], 0.04);
        // The interlayer and the lean-concrete base lie deeper, where the daily wave is damped.
        EXPECT_LE(gradient[1][period], gradient[0][period]);
        EXPECT_LE(gradient[2][period], gradient[0][period]);
        if (period > 0)
        {
            EXPECT_GE(gradient[0][period], gradient[0][period - 1]) << "winter, spring-autumn, summer";
        }
    }
}

TEST(ShippedThermalGradients, EveryModelHasThreeLayersThreePeriodsOfTheWholeYearAndNineGradients)
{
    for (auto& [name, db] : AllDatabases())
    {
        SCOPED_TRACE(name);
        std::vector<TGTModel> models;
        ASSERT_EQ(db->LoadGrThModels(0, TDBRequestKind::rkAll, models), 0);
        ASSERT_FALSE(models.empty());
        for (const TGTModel& model : models)
        {
            SCOPED_TRACE(model.Nom);
            ExpectGradientModel(*db, model);
        }
        std::vector<TGTValue> all;
        ASSERT_EQ(db->LoadGrThValues(0, 0, 0, TDBRequestKind::rkAll, all), 0);
        EXPECT_EQ(all.size(), 9 * models.size()) << "values of no model";
    }
}

TEST(ShippedThermalGradients, EveryJointTypeHasExactlyOneDefaultModelAndEveryLinkNamesExistingRows)
{
    for (auto& [name, db] : AllDatabases())
    {
        SCOPED_TRACE(name);
        std::vector<TTypeTransfertJoint> joints;
        ASSERT_EQ(db->LoadTypeTransfertJoint(0, TDBRequestKind::rkAll, joints), 0);
        ASSERT_FALSE(joints.empty());
        std::set<std::int32_t> jointIds;
        for (const TTypeTransfertJoint& joint : joints)
        {
            SCOPED_TRACE(joint.Nom);
            jointIds.insert(joint.Id);
            std::vector<TThGrModelFromLTAJCls> offered;
            ASSERT_EQ(db->LoadGrThModelsOfJointType(joint.Id, offered), 0);
            int defaults = 0;
            for (const auto& model : offered)
                defaults += model.IsDefault ? 1 : 0;
            EXPECT_EQ(defaults, 1);
        }

        std::vector<TGTModel> models;
        ASSERT_EQ(db->LoadGrThModels(0, TDBRequestKind::rkAll, models), 0);
        std::set<std::int32_t> modelIds;
        for (const TGTModel& model : models)
            modelIds.insert(model.Id);
        std::vector<TLTAJ_ThGrModelCls> links;
        ASSERT_EQ(db->LoadLTAJ_ThGrModel(0, TDBRequestKind::rkAll, links), 0);
        for (const auto& link : links)
        {
            EXPECT_TRUE(jointIds.contains(link.JointTypeId)) << "link " << link.Id;
            EXPECT_TRUE(modelIds.contains(link.ModelId)) << "link " << link.Id;
        }
    }
}

// ---- languages -------------------------------------------------------------------------------------

// The rows of these tables as the readers give them: the numbers (and flags) of each row, its names,
// and the states of the delivered rows.
struct TSnapshot
{
    std::map<std::string, std::vector<std::vector<double>>> numbers;
    std::map<std::string, std::vector<std::string>> names;
    std::vector<std::int32_t> states;
};

TSnapshot Snapshot(TDimensionDB& db)
{
    TSnapshot s;
    for (const TVille& t : Towns(db))
    {
        s.numbers["Villes"].push_back({double(t.VilleId), t.IndiceGel, double(t.Locked)});
        s.names["Villes"].push_back(t.Nom);
        s.states.push_back(t.Etat);
        for (const auto& monthly : {TemperaturesOf(db, t.VilleId), RadiationsOf(db, t.VilleId)})
            s.numbers["Mois"].push_back({monthly.Mois.begin(), monthly.Mois.end()});
    }
    for (const TTrafic& m : TrafficModels(db))
    {
        s.numbers["Trafics"].push_back({double(m.Id), double(m.HistoType), double(m.TrucksCount),
                                        double(m.TrucksByDay), double(m.WorkDays), m.IncreaseRate,
                                        double(m.LifeExpectancy), m.AxlesTruckAverage, double(m.Locked),
                                        double(m.CTDNParamsId), double(m.IsCTDNManual),
                                        double(m.CTDNCsrCsValue), double(m.CTDNCrValue)});
        s.names["Trafics"].push_back(m.Name);
        s.states.push_back(m.Etat);
        for (const THistoTrafic& c : ClassesOf(db, m.Id))
            s.numbers["HistogrammesTrafic"].push_back({double(c.Id), double(c.TraficId), c.AxleWeight,
                                                       c.Frequency, double(c.SimpleAxles),
                                                       double(c.TandemAxles), double(c.TridemAxles)});
    }
    std::vector<TLoadByDevice> devices;
    EXPECT_EQ(db.LoadLoadsByDevice(0, TDBRequestKind::rkAll, devices), 0);
    for (const TLoadByDevice& d : devices)
    {
        s.numbers["LoadsByDevice"].push_back(
            {double(d.Id), double(d.DeviceKind), d.Load, d.Pressure, d.Radius, d.X, d.Y, double(d.Locked)});
        s.names["LoadsByDevice"].push_back(d.Name);
        s.states.push_back(d.Etat);
    }
    std::vector<TCTDNLaneNumberCls> lanes;
    std::vector<TCTDNDimSpeedCls> speeds;
    std::vector<TCTDNLaneWidthCls> widths;
    std::vector<TCTDNParamsCls> params;
    EXPECT_EQ(db.LoadCTDNLaneNumber(0, TDBRequestKind::rkAll, lanes), 0);
    EXPECT_EQ(db.LoadCTDNDimSpeed(0, TDBRequestKind::rkAll, speeds), 0);
    EXPECT_EQ(db.LoadCTDNLaneWidth(0, TDBRequestKind::rkAll, widths), 0);
    EXPECT_EQ(db.LoadCorrectedTrucksDailyNumberParams(0, TDBRequestKind::rkAll, params), 0);
    for (const auto& r : lanes)
    {
        s.numbers["CTDNLaneNumber"].push_back({double(r.Id), r.Coefficient, double(r.Locked)});
        s.names["CTDNLaneNumber"].push_back(r.Wording);
        s.states.push_back(r.State);
    }
    for (const auto& r : speeds)
    {
        s.numbers["CTDNDimSpeed"].push_back({double(r.Id), r.Coefficient, double(r.Locked)});
        s.names["CTDNDimSpeed"].push_back(r.Wording);
        s.states.push_back(r.State);
    }
    for (const auto& r : widths)
    {
        s.numbers["CTDNLaneWidth"].push_back({double(r.Id), r.WidthLower5mCoef, r.WidthGreather5mCoef,
                                              double(r.IsAvailableForWidthLower5m), double(r.Locked)});
        s.names["CTDNLaneWidth"].push_back(r.Wording);
        s.states.push_back(r.State);
    }
    for (const auto& r : params)
        s.numbers["CorrectedTrucksDailyNumberParams"].push_back(
            {double(r.Id), double(r.DailyStandardBusCount), double(r.DailyArticulatedBusCount),
             double(r.LaneNumberId), double(r.LaneWidthId), double(r.DimSpeedId),
             double(r.Is2DirectRoadwayWidthLower5m), double(r.IsSpecialItemPresent)});

    std::vector<TGTModel> models;
    std::vector<TGTLayer> layers;
    std::vector<TGTPeriode> periods;
    std::vector<TGTValue> values;
    std::vector<TLTAJ_ThGrModelCls> links;
    EXPECT_EQ(db.LoadGrThModels(0, TDBRequestKind::rkAll, models), 0);
    EXPECT_EQ(db.LoadGrThLayers(0, TDBRequestKind::rkAll, layers), 0);
    EXPECT_EQ(db.LoadGrThPeriodes(0, TDBRequestKind::rkAll, periods), 0);
    EXPECT_EQ(db.LoadGrThValues(0, 0, 0, TDBRequestKind::rkAll, values), 0);
    EXPECT_EQ(db.LoadLTAJ_ThGrModel(0, TDBRequestKind::rkAll, links), 0);
    for (const auto& r : models)
    {
        s.numbers["GrThModels"].push_back(
            {double(r.Id), double(r.LargeurChaussee), r.CoordCalcul, double(r.Locked)});
        s.names["GrThModels"].push_back(r.Nom);
        s.states.push_back(r.Etat);
    }
    for (const auto& r : layers)
        s.numbers["GrThLayers"].push_back(
            {double(r.Id), double(r.LayerNumber), double(r.ModelId), r.Dilatation});
    for (const auto& r : periods)
        s.numbers["GrThPeriodes"].push_back(
            {double(r.Id), double(r.PeriodNumber), double(r.ModelId), r.Percentage});
    for (const auto& r : values)
        s.numbers["GrThValues"].push_back({double(r.Id), r.Value, double(r.LayerId), double(r.PeriodeId)});
    for (const auto& r : links)
        s.numbers["LoadTransferAtJoints_ThermalGradientModel"].push_back(
            {double(r.Id), double(r.JointTypeId), double(r.ModelId), double(r.IsDefault)});
    return s;
}

TEST(ShippedReferenceRows, BothLanguagesShareEveryNumberAndTheDefaultsAreTheFrenchRows)
{
    const auto french = OpenDesignDatabase("Francais");
    const auto english = OpenDesignDatabase("English");
    const auto defaults = OpenDefaultDatabase();
    const TSnapshot fr = Snapshot(*french);
    const TSnapshot en = Snapshot(*english);
    const TSnapshot df = Snapshot(*defaults);

    EXPECT_EQ(en.numbers, fr.numbers);
    EXPECT_EQ(df.numbers, fr.numbers);
    // The default-values database exists once, with the French names, so that "Default" brings back the
    // delivered row under the same Id.
    EXPECT_EQ(df.names, fr.names);
    for (const auto& [table, names] : en.names)
        for (const std::string& n : names)
            EXPECT_FALSE(n.empty()) << table;
    // Delivered rows are reference rows: not deletable, changed only in administrator mode.
    for (const TSnapshot* s : {&fr, &en, &df})
        for (std::int32_t state : s->states)
            EXPECT_EQ(state, 10);
}

} // namespace
