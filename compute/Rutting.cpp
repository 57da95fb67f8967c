#include "compute/Rutting.h"

#include "compute/Calcul.h"
#include "compute/ComputeTexts.h"
#include "compute/DesignParameters.h"
#include "compute/NumericError.h"
#include "compute/SurfaceModulusLaw.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <thread>

namespace
{

// Numbered design parameters read here.
constexpr int kDensityRatio = 65;
constexpr int kContactPressure = 20;
constexpr int kRuttingFrequency = 67;
constexpr int kCrackedBasePoisson = 70;
constexpr int kCrackedBaseAdherence = 71;
constexpr int kMeasuredLayerVoids = 77;

constexpr int kPeriods = 4;

// A sub-layer of an asphalt layer: the depth of its middle and its thickness (mm), and its layer's column
// of the rut table.
struct TSubLayer
{
    double depth = 0.0;
    double thickness = 0.0;
    int layer = 0;
};

// Layer 1 in 4 sub-layers, the layers under it in 8 each.
std::vector<TSubLayer> SubLayers(const TSolverState& state, int surfaceLayers)
{
    std::vector<TSubLayer> subLayers;
    double above = 0.0;
    for (int layer = 1; layer <= surfaceLayers; ++layer)
    {
        const double h = state.g_arrLayerThickness[layer];
        const int parts = layer == 1 ? 4 : 8;
        for (int i = 1; i <= parts; ++i)
            subLayers.push_back({above + ((i - 1) * h + h / 2) / parts, h / parts, layer});
        above += h;
    }
    return subLayers;
}

TSurfaceModulusLaw ModulusLaw(const TAsphaltStructureCls& structure, int i)
{
    return RuttingModulusLaw(structure.GetLayerMaterial(i), i == structure.ReinforceLayer);
}

// The structure of the case's kind with its count of surface layers.
struct TPredictedStructure
{
    const TAsphaltStructureCls* structure = nullptr;
    const TStructureSemiRigideCls* semiRigid = nullptr;
    int surfaceLayers = 0;
};

// Only a structure that was designed has moduli and, when semi-rigid, the traffic its base carries before
// cracking; a concrete surface layer has no viscous law.
TPredictedStructure PredictedStructure(const TAsphaltDesignCase& designCase)
{
    TPredictedStructure p;
    if (designCase.StructType == TStructureKind::Flexible && designCase.Souple != nullptr)
        p.structure = designCase.Souple;
    else if (designCase.StructType == TStructureKind::SemiRigid && designCase.SemiRigide != nullptr)
        p.structure = p.semiRigid = designCase.SemiRigide;
    else
        throw platform::StratovaError(
            "Rut depths are predicted for flexible and semi-rigid structures only.");
    p.surfaceLayers = p.structure->SurfaceLayerCount;
    if (p.surfaceLayers < 1 || p.surfaceLayers > TAsphaltStructureCls::kMaxSurfaceLayers)
        throw platform::StratovaError("The structure has no asphalt layer to predict rut depths for.");
    if (p.structure->Results().FailureMode == TFailureMode::NotComputed)
        throw platform::StratovaError(
            "The structure has not been computed: compute it before predicting rut depths.");
    for (int i = 1; i <= p.surfaceLayers; ++i)
        if (ModulusLaw(*p.structure, i) == TSurfaceModulusLaw::None)
            throw platform::StratovaError("Rut depths are predicted for asphalt layers only: surface layer " +
                                          std::to_string(i) + " is concrete.");
    return p;
}

// The year in which the base has carried the traffic it allows before cracking; +infinity when a shrinking
// traffic never reaches it.
double CrackingYear(double baseTrucks, const TRuttingTraffic& traffic)
{
    return ServiceLifeYears(baseTrucks, {.growthRate = traffic.growthRate,
                                         .correctedDailyTrucks = traffic.correctedDailyTrucks,
                                         .workDays = traffic.workDays});
}

int PredictedYears(const TRuttingTraffic& traffic)
{
    return traffic.serviceLife >= 1.0 ? static_cast<int>(std::trunc(traffic.serviceLife)) : 0;
}

// The first classCount classes (all of them when there are fewer).
TRuttingLoadClasses FirstClasses(const TRuttingLoadClasses& classes, int classCount)
{
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(classCount, 0)), classes.size());
    return {classes.begin(), classes.begin() + static_cast<std::ptrdiff_t>(count)};
}

// sigma z - sigma x at a point of the first depth.
double DeviatorAt(const TSolverState& state, int point)
{
    return state.g_arrSigmaZ[point][1] - state.g_arrSigmaX[point][1];
}

// A compression (a negative combination) gives its magnitude; anything else 0.
double ViscousStrain(double combination, double stiffness)
{
    return combination < 0.0 ? std::abs(combination / stiffness) : 0.0;
}

// The modulus of an asphalt layer at a temperature from its binder and composition; the measured existing
// layer shifts its modulus instead. A failure names the layer.
double LayerModulus(const TAsphaltStructureCls& structure, int i, const TAsphaltMaterialLaws& laws,
                    double frequency, double temperature)
{
    const TSurfaceLayer& layer = structure.Layer(i);
    try
    {
        if (ModulusLaw(structure, i) == TSurfaceModulusLaw::MeasuredShifted)
            return laws.ShiftModulus(structure.ReinforceModulus, structure.ReinforceMeasureTemp, temperature);
        RequireParameterValue(kDensityRatio, structure.BinderDensityRatio);
        return laws.AsphaltModulus({.temperature = temperature,
                                    .ringBallTemperature = layer.RingBallTemp,
                                    .penetration = layer.Penetration,
                                    .frequency = frequency,
                                    .aggregateVolume = structure.AggregateVolume(i),
                                    .binderVolume = structure.BinderVolume(i),
                                    .voids = layer.Voids});
    }
    catch (const TComputeRefusal&)
    {
        // A parameter of the laws: it is not the layer's.
        throw;
    }
    catch (const NumericError& e)
    {
        throw NumericError("Surface layer " + std::to_string(i) + ": " + e.what());
    }
}

} // namespace

TRutting::TRutting(TComputeAsphalte& computation, IProgressSink& progress)
    : m_computation(computation)
    , m_progress(progress)
    , m_solver(std::make_unique<TCalculCls>())
{
}

TRutting::~TRutting() = default;

int TRutting::BuildLoadClasses(const TTraficCls& traffic, TRuttingLoadClasses& classes,
                               TRuttingTraffic& values) const
{
    classes.clear();
    const auto type = static_cast<TTrafficType>(traffic.TrafficType);
    values.weighInMotion = type == TTrafficType::WeighInMotion;
    values.correctedDailyTrucks = traffic.CTDNValue;
    values.workDays = traffic.WorkDays;
    values.growthRate = traffic.IncreaseRate;
    values.serviceLife = traffic.LifeExpectancy;
    values.meanAxlesPerTruck = traffic.AxlesTruckAverage;
    const double axles = traffic.AxleCount();
    const auto share = [axles](std::int32_t count) { return axles > 0 ? count / axles * 100.0 : 0.0; };
    const bool histogram = type == TTrafficType::DefaultHistogram || type == TTrafficType::DetailedHistogram;
    if (!histogram && !values.weighInMotion)
        throw platform::StratovaError("The case has no traffic to predict rut depths for.");
    for (const THistoTrafic& c : traffic.Classes)
    {
        if (values.weighInMotion)
            classes.push_back(
                {c.AxleWeight, share(c.SimpleAxles), share(c.TandemAxles), share(c.TridemAxles)});
        else
            classes.push_back({c.AxleWeight, c.Frequency, 0.0, 0.0});
    }
    return static_cast<int>(classes.size());
}

TStrainTable TRutting::ComputeClassStrains(const TAsphaltStructureCls& structure, int surfaceLayers,
                                           TSolverState& state, const TRuttingLoadClasses& classes,
                                           bool weighInMotion, double temperature, double depth)
{
    TStrainTable table =
        StrainTable(*m_solver, structure, surfaceLayers, state, classes, weighInMotion, temperature, depth);
    m_progress.Advance();
    return table;
}

TStrainTable TRutting::StrainTable(TCalculCls& solver, const TAsphaltStructureCls& structure,
                                   int surfaceLayers, TSolverState& state, const TRuttingLoadClasses& classes,
                                   bool weighInMotion, double temperature, double depth) const
{
    const TParametresCls& parameters = m_computation.Parameters();
    const TAsphaltMaterialLaws& laws = m_computation.MaterialLaws();
    const double frequency = DesignParameter(parameters, kRuttingFrequency);
    const double pressure = DesignParameter(parameters, kContactPressure);

    for (int i = 1; i <= surfaceLayers; ++i)
        state.g_arrLayerModulus[i] = LayerModulus(structure, i, laws, frequency, temperature);

    // The layer holding the depth: the first whose bottom is at or below it.
    int holding = surfaceLayers;
    double bottom = 0.0;
    for (int i = 1; i <= surfaceLayers; ++i)
    {
        bottom += state.g_arrLayerThickness[i];
        if (bottom >= depth)
        {
            holding = i;
            break;
        }
    }
    state.ClearDepths();
    state.AddDepth(depth, holding);

    const double voids = holding == structure.ReinforceLayer
                             ? DesignParameter(parameters, kMeasuredLayerVoids)
                             : structure.Layer(holding).Voids;
    const double viscousModulus = state.g_arrLayerModulus[holding] * (0.001432 * voids + 0.002716);
    const double stiffness = 2 * viscousModulus * std::pow(900 * frequency, 0.25);

    const auto solve =
        [&](std::initializer_list<double> loadX, double radius, std::initializer_list<double> pointX)
    {
        state.ClearLoads();
        for (double x : loadX)
            state.AddLoad(x, 0.0, radius, pressure);
        for (double x : pointX)
            state.AddPoint(x, 0.0);
        solver.Compute(state);
    };

    TStrainTable table;
    for (const TRuttingLoadClass& c : classes)
    {
        TClassStrains row;
        row.axleLoad = c.axleLoad;
        if (c.axleLoad > 0.0)
        {
            const double a = 1000.0 * std::sqrt(c.axleLoad / (2000.0 * std::numbers::pi * pressure));
            if (!weighInMotion || c.singleShare > 0.0)
            {
                solve({0.0}, a, {0.0});
                row.single = ViscousStrain(DeviatorAt(state, 1), stiffness);
            }
            if (weighInMotion && c.tandemShare > 0.0)
            {
                solve({-500.0, 500.0}, a / std::sqrt(2.0), {500.0});
                row.tandem = ViscousStrain(2 * DeviatorAt(state, 1), stiffness);
            }
            if (weighInMotion && c.tridemShare > 0.0)
            {
                solve({-1000.0, 0.0, 1000.0}, a / std::sqrt(3.0), {-1000.0, 0.0});
                row.tridem = ViscousStrain(DeviatorAt(state, 2) + 2 * DeviatorAt(state, 1), stiffness);
            }
        }
        table.push_back(row);
    }
    return table;
}

std::vector<double> AccumulatePermanentStrain(const TPeriodStrainTables& sound,
                                              const TPeriodStrainTables* cracked, double crackingYear,
                                              const TRuttingPeriods& periods,
                                              const TRuttingLoadClasses& classes,
                                              const TRuttingTraffic& traffic)
{
    const int years = PredictedYears(traffic);
    std::vector<double> strains;
    strains.reserve(static_cast<std::size_t>(years));
    double b = 0.0;
    const auto harden = [&b](double s, double n)
    {
        if (s > 0.0)
            b = s * std::pow(n + (b > 0.0 ? std::pow(b / s, 4) : 0.0), 0.25);
    };
    for (int y = 1; y <= years; ++y)
    {
        const bool overCrackedBase = cracked != nullptr && y > crackingYear;
        const TPeriodStrainTables& tables = overCrackedBase ? *cracked : sound;
        const double growth = traffic.growthRate > 0.0 ? std::pow(1 + traffic.growthRate / 100, y - 1) : 1.0;
        for (std::size_t i = 0; i < kPeriods; ++i)
        {
            const double applications = traffic.correctedDailyTrucks * traffic.workDays *
                                        (periods.at(i).share / 100) * traffic.meanAxlesPerTruck * growth;
            for (std::size_t j = 0; j < classes.size(); ++j)
            {
                const TRuttingLoadClass& c = classes[j];
                if (!(c.axleLoad > 0.0))
                    continue;
                const TClassStrains& s = tables.at(i).at(j);
                harden(s.single, applications * c.singleShare / 100);
                if (traffic.weighInMotion)
                {
                    harden(s.tandem, applications * c.tandemShare / 100);
                    harden(s.tridem, applications * c.tridemShare / 100);
                }
            }
        }
        strains.push_back(b);
    }
    return strains;
}

// One strain table of the prediction: the layers (over the sound or the cracked base), the period's
// temperature and the sub-layer's depth, and what the table came to.
struct TRutting::TStrainTask
{
    const TSolverState* layers = nullptr;
    double temperature = 0.0;
    double depth = 0.0;
    TStrainTable table;
    std::exception_ptr failure;
};

// The tables do not depend on each other: several solvers take blocks of consecutive tasks side by side
// (consecutive tasks share their layers, which a solver remembers), each on its own copy of the layers.
// A task that fails keeps its exception; the others go on. One solver runs them one after the other.
void TRutting::ComputeTasks(std::vector<TStrainTask>& tasks, const TAsphaltStructureCls& structure,
                            int surfaceLayers, const TRuttingLoadClasses& classes, bool weighInMotion,
                            std::size_t block)
{
    const auto run = [&](TCalculCls& solver, TStrainTask& task)
    {
        try
        {
            TSolverState state = *task.layers;
            task.table = StrainTable(solver, structure, surfaceLayers, state, classes, weighInMotion,
                                     task.temperature, task.depth);
        }
        catch (...)
        {
            task.failure = std::current_exception();
        }
    };
    const std::size_t blocks = (tasks.size() + block - 1) / block;
    const auto threads = static_cast<std::size_t>(std::max(m_computation.SolverThreads(), 1));
    if (threads == 1 || blocks <= 1)
    {
        for (TStrainTask& task : tasks)
            run(*m_solver, task);
        return;
    }
    std::atomic<std::size_t> next{0};
    const auto work = [&](TCalculCls& solver)
    {
        for (std::size_t b = next++; b < blocks; b = next++)
            for (std::size_t t = b * block; t < std::min(tasks.size(), (b + 1) * block); ++t)
                run(solver, tasks[t]);
    };
    std::vector<std::jthread> pool;
    for (std::size_t t = 1; t < std::min(threads, blocks); ++t)
        pool.emplace_back([&work] { work(*std::make_unique<TCalculCls>()); });
    work(*m_solver);
}

int TRutting::ComputeRutDepths(const TAsphaltDesignCase& designCase, const TSolverState& layerModel,
                               int classCount, const TRuttingPeriods& periods,
                               const TRuttingLoadClasses& classes, const TRuttingTraffic& traffic,
                               TRutTable& table)
{
    const TPredictedStructure predicted = PredictedStructure(designCase);
    if (layerModel.g_intLayerCount <= predicted.surfaceLayers || layerModel.g_intLayerCount > kMaxLayers)
        throw platform::StratovaError("The layer model does not hold the layers under the asphalt.");
    TSolverState state = layerModel;
    const int n = predicted.surfaceLayers;
    const bool semiRigid = predicted.semiRigid != nullptr;
    m_progress.SetMaximum((semiRigid ? 8 : 4) * (4 + 8 * (n - 1)));
    m_progress.Reset();

    const int years = PredictedYears(traffic);
    table.assign(static_cast<std::size_t>(years), TRutRow{});
    for (int y = 1; y <= years; ++y)
        table[static_cast<std::size_t>(y - 1)][0] = y;
    if (years == 0)
        return 0;

    const TRuttingLoadClasses used = FirstClasses(classes, classCount);
    const double crackingYear = semiRigid ? CrackingYear(predicted.semiRigid->BaseAllowedTrucks, traffic)
                                          : std::numeric_limits<double>::infinity();

    // Every strain table is computed first, over the sound base and then over the cracked one, period by
    // period, so that a solver meets the same layers run after run; then the sub-layers take theirs in
    // order, a failure coming out where a prediction made table by table would have met it first.
    const std::vector<TSubLayer> subLayers = SubLayers(state, n);
    const bool cracks = semiRigid && crackingYear < years;
    std::vector<TSolverState> bases{state};
    if (cracks)
    {
        TSolverState& over = bases.emplace_back(state);
        const int base = n + 1;
        over.g_arrLayerModulus[base] = predicted.semiRigid->LeafConcreteCrackedModulus;
        over.g_arrLayerPoisson[base] = DesignParameter(m_computation.Parameters(), kCrackedBasePoisson);
        over.g_arrInterfaceAdherence[n] = DesignParameter(m_computation.Parameters(), kCrackedBaseAdherence);
    }
    std::vector<TStrainTask> tasks;
    for (const TSolverState& layers : bases)
        for (std::size_t i = 0; i < kPeriods; ++i)
            for (const TSubLayer& sub : subLayers)
                tasks.push_back({&layers, periods.at(i).temperature, sub.depth, {}, {}});
    const std::size_t groups = bases.size() * kPeriods;
    const auto threads = static_cast<std::size_t>(std::max(m_computation.SolverThreads(), 1));
    const std::size_t splits = std::min(subLayers.size(), (threads + groups - 1) / groups);
    ComputeTasks(tasks, *predicted.structure, n, used, traffic.weighInMotion,
                 (subLayers.size() + splits - 1) / splits);

    for (std::size_t s = 0; s < subLayers.size(); ++s)
    {
        std::array<TPeriodStrainTables, 2> phases;
        for (std::size_t phase = 0; phase < bases.size(); ++phase)
            for (std::size_t i = 0; i < kPeriods; ++i)
            {
                TStrainTask& task = tasks[(phase * kPeriods + i) * subLayers.size() + s];
                if (task.failure)
                    std::rethrow_exception(task.failure);
                phases[phase].at(i) = std::move(task.table);
                m_progress.Advance();
            }
        if (semiRigid && !cracks)
            for (int i = 0; i < kPeriods; ++i)
                m_progress.Advance(); // the cracked phase begins after the service life
        const std::vector<double> strains = AccumulatePermanentStrain(
            phases[0], cracks ? &phases[1] : nullptr, crackingYear, periods, used, traffic);
        for (std::size_t y = 0; y < strains.size(); ++y)
            table[y][static_cast<std::size_t>(subLayers[s].layer)] += strains[y] * subLayers[s].thickness;
    }
    for (TRutRow& row : table)
        row[5] = row[1] + row[2] + row[3] + row[4];
    return 0;
}

void StoreRutDepths(const TRutTable& table, TRuttingCls& rutting)
{
    const auto rows = static_cast<std::int32_t>(table.size());
    constexpr std::int32_t kColumns = 6;
    rutting.SetSize(rows, kColumns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c)
            rutting.SetRutDepth(r, c, table[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

void PredictRutDepths(TComputeAsphalte& computation, IProgressSink& progress,
                      const TAsphaltDesignCase& designCase, TRuttingCls& rutting)
{
    TRutting prediction(computation, progress);
    TRuttingLoadClasses classes;
    TRuttingTraffic traffic;
    const int classCount = prediction.BuildLoadClasses(designCase.Trafic, classes, traffic);
    PredictedStructure(designCase); // refuses what cannot be predicted before the layer model is built
    TRutTable table;
    // A parameter the prediction cannot use is named in the interface's language.
    WordedRefusals(computation.Texts(),
                   [&]
                   {
                       prediction.ComputeRutDepths(designCase, DesignedLayerModel(designCase), classCount,
                                                   kRuttingPeriods, classes, traffic, table);
                   });
    StoreRutDepths(table, rutting);
}
