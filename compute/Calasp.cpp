#include "compute/Calasp.h"
#include "compute/DesignTrafficCheck.h"

#include "compute/Calcul.h"
#include "compute/DesignParameters.h"
#include "compute/NumericError.h"
#include "compute/PasternakThermique.h"
#include "compute/SolverInputs.h"
#include "compute/SurfaceModulusLaw.h"
#include "compute/Temperature.h"
#include "foundation/KnownModuliAsphaltCls.h"
#include "foundation/NumberFormat.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <numbers>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace
{

// Ends a run with SolverFailed and the text; what the run wrote up to then stays.
class TDesignStopped : public platform::StratovaError
{
public:
    using platform::StratovaError::StratovaError;
};

// Numbered design parameters read here.
constexpr int kContactPressure = 20;
constexpr int kDensityRatio = 65;
constexpr int kLoadingFrequency = 66;
constexpr int kCrackedBasePoisson = 70;
constexpr int kCrackedBaseAdherence = 71;
// The slopes and scatters of the damage laws that not every structure uses.
constexpr int kConcreteSlope = 14;
constexpr int kBaseSlope = 15;
constexpr int kAsphaltSlope = 72;
constexpr int kBaseScatter = 113;

constexpr std::array<TAxleKind, 3> kAxleKinds = {TAxleKind::Single, TAxleKind::Tandem, TAxleKind::Tridem};

std::string LayerName(int i)
{
    return "surface layer " + std::to_string(i);
}

std::string Celsius(double temperature)
{
    return FormatFixed(temperature, 1, UserDecimalSeparator()) + " \xC2\xB0"
                                                                 "C";
}

int MaterialNumber(TSurfaceLayerMaterial material)
{
    return static_cast<int>(material);
}

TMonthlyClimate MonthlyClimateOf(const TClimatCls& climate)
{
    TMonthlyClimate monthly;
    for (int month = 1; month <= 12; ++month)
    {
        monthly.airTemperature[month] = climate.GetMonthlyTemperature(month);
        monthly.radiation[month] = climate.GetMonthlyRadiation(month);
    }
    return monthly;
}

// One axle of a class as the solver sees it: n wheels of equal radius that share the axle load at the
// contact pressure (one side of the axle; a tandem or tridem load is that of the whole group), and the
// points under and between the wheels where the critical values are read.
struct TLoadCase
{
    int wheels = 0;
    double radius = 0.0;
    std::array<double, 3> loadX{};
    std::array<double, 3> pointX{};
};

TLoadCase LoadCaseOf(TAxleKind kind, double axleLoad, double pressure)
{
    TLoadCase c;
    c.wheels = static_cast<int>(kind);
    c.radius = std::sqrt(1000.0 * axleLoad / (2.0 * c.wheels * std::numbers::pi * pressure));
    switch (kind)
    {
        case TAxleKind::Single:
            c.loadX = {0.0, 0.0, 0.0};
            c.pointX = {0.0, 0.0, 0.0};
            break;
        case TAxleKind::Tandem:
            c.loadX = {0.0, 1000.0, 0.0};
            c.pointX = {0.0, 500.0, 0.0};
            break;
        case TAxleKind::Tridem:
            c.loadX = {-1000.0, 0.0, 1000.0};
            c.pointX = {0.0, 500.0, 1000.0};
            break;
    }
    return c;
}

// The first strain column of an axle kind in the strain tables: single 1, tandem 2 and 3, tridem 4 to 6.
int FirstStrainColumn(TAxleKind kind)
{
    switch (kind)
    {
        case TAxleKind::Single:
            return 1;
        case TAxleKind::Tandem:
            return 2;
        case TAxleKind::Tridem:
            return 4;
    }
    return 1;
}

// The traffic classes as the computation loads them.
struct TDesignTraffic
{
    bool weighInMotion = false;
    TTraficHisto loads;
    TTraficHisto frequencies;
    TTraficWIM single;
    TTraficWIM tandem;
    TTraficWIM tridem;

    std::size_t ClassCount() const { return loads.size(); }
    double Count(std::size_t row, TAxleKind kind) const
    {
        switch (kind)
        {
            case TAxleKind::Single:
                return single.at(row);
            case TAxleKind::Tandem:
                return tandem.at(row);
            case TAxleKind::Tridem:
                return tridem.at(row);
        }
        return 0.0;
    }
};

TDesignTraffic DesignTrafficOf(const TTraficCls& traffic, const TComputeTexts& texts)
{
    TDesignTraffic t;
    switch (static_cast<TTrafficType>(traffic.TrafficType))
    {
        case TTrafficType::DefaultHistogram:
        case TTrafficType::DetailedHistogram:
            traffic.GetHistogram(t.loads, t.frequencies);
            break;
        case TTrafficType::WeighInMotion:
            t.weighInMotion = true;
            traffic.GetWIMHistogram(t.loads, t.single, t.tandem, t.tridem);
            break;
        default:
            throw TDesignStopped("The case has no traffic to design for.");
    }
    if (t.loads.empty())
        throw TDesignStopped("The traffic of the case has no axle-load class.");
    for (double load : t.loads)
        if (!(load >= 0.0) || !std::isfinite(load))
            throw TDesignStopped(
                "The traffic of the case holds an axle load that is negative or not a number.");
    if (const std::string refusal = DesignTrafficRefusal(traffic, true, texts); !refusal.empty())
        throw TDesignStopped(refusal);
    return t;
}

TDamageTraffic DamageTrafficOf(const TDesignTraffic& t, const TTraficCls& traffic)
{
    TDamageTraffic d;
    d.weighInMotion = t.weighInMotion;
    d.meanAxlesPerTruck = traffic.AxlesTruckAverage;
    if (t.weighInMotion)
        for (std::size_t row = 0; row < t.ClassCount(); ++row)
            d.axleCounts.push_back({t.Count(row, TAxleKind::Single), t.Count(row, TAxleKind::Tandem),
                                    t.Count(row, TAxleKind::Tridem)});
    else
        d.frequencies = t.frequencies;
    return d;
}

// The curling model of the case's thermal-gradient model; an incomplete model stops the design.
TCurlingGradientModel DesignCurlingModelOf(const TGradientThermiqueCls& model)
{
    try
    {
        return CurlingModelOf(model);
    }
    catch (const platform::StratovaError& e)
    {
        throw TDesignStopped(e.what());
    }
}

struct TLayerModulus
{
    double period = 0.0;    // at the period's temperature, as the solver takes it
    double reference = 0.0; // at the structure's reference temperature
};

// One design computation of one structure; TStructure is TStructureSoupleCls or TStructureSemiRigideCls.
// The moduli, anisotropies, Poisson ratios, adherences and thicknesses of the layers above the layer
// count are set to 0, in the design's solver state as in the layer model it is rebuilt from.
void ClearLayersAboveTheCount(TSolverState& state)
{
    for (int i = state.g_intLayerCount + 1; i <= kMaxLayers; ++i)
    {
        state.g_arrLayerModulus[i] = 0.0;
        state.g_arrLayerPoisson[i] = 0.0;
        state.g_arrLayerAnisotropy[i] = 0.0;
        state.g_arrInterfaceAdherence[i] = 0.0;
        state.g_arrLayerThickness[i] = 0.0;
    }
}

template <class TStructure>
class TDesignRun
{
public:
    static constexpr bool kSemiRigid = std::is_same_v<TStructure, TStructureSemiRigideCls>;

    TDesignRun(const TComputeAsphalte& owner, IKnownModuliSource& mixes, TStructure& structure,
               const TAsphaltDesignCase& designCase, TSolverState& state, IProgressSink& progress)
        : m_owner(owner)
        , m_mixes(mixes)
        , m_structure(structure)
        , m_case(designCase)
        , m_state(state)
        , m_progress(progress)
        , m_pressure(DesignParameter(owner.Parameters(), kContactPressure))
        , m_climate(MonthlyClimateOf(designCase.Climat))
        , m_solver(std::make_unique<TCalculCls>())
    {
    }

    TDesignOutcome Run()
    {
        CheckCase();
        SetLayerModel();
        m_parameters = DamageParameters();
        LoadKnownModuliMixes();
        ClearLayersBelowCount();
        m_traffic = DesignTrafficOf(m_case.Trafic, m_owner.Texts());
        const TFatigueLaws laws(m_parameters, CriticalLayer(), ThermalGradient(),
                                kSemiRigid ? BaseTensileStrength() : 0.0);
        SizeResultTables();
        TCriticalValues values(m_traffic.ClassCount(), kSemiRigid);
        m_progress.Reset();
        for (int period = 1; period <= kPeriodCount; ++period)
            ComputePeriod(period, laws, values);
        m_progress.Complete();
        return StoreResults(values, laws);
    }

private:
    int SurfaceLayerCount() const { return m_structure.SurfaceLayerCount; }
    int CriticalLayerNumber() const { return m_state.g_arrDepthLayer[1]; }
    bool CriticalLayerIsConcrete() const
    {
        return IsConcreteMaterial(m_structure.GetLayerMaterial(CriticalLayerNumber()));
    }
    int SoilDepth() const { return kSemiRigid ? 3 : 2; }
    // The layer number of the cement-bound base (semi-rigid only).
    int BaseLayer() const { return SurfaceLayerCount() + 1; }

    // The parameters of the damage and the lives, each checked where the design of this structure uses
    // it: the slope of its critical layer's material, the base's slope and scatter for a semi-rigid
    // structure, the scatters of the bound layer and the soil. Those it does not use are taken as stored.
    TDamageParameters DamageParameters() const
    {
        const TParametresCls& parameters = m_owner.Parameters();
        const int unusedSlope = CriticalLayerIsConcrete() ? kAsphaltSlope : kConcreteSlope;
        return TDamageParameters::FromNumbered(
            [&](int number)
            {
                const bool baseOnly = number == kBaseSlope || number == kBaseScatter;
                if (number == unusedSlope || (baseOnly && !kSemiRigid))
                    return parameters.GetValue(number);
                return DesignParameter(parameters, number);
            });
    }

    double BaseTensileStrength() const
    {
        if constexpr (kSemiRigid)
            return m_structure.LeafConcreteTensileStrength;
        return 0.0;
    }

    // ---- what the case must hold before anything is computed --------------------------------------
    void CheckCase() const
    {
        const int n = SurfaceLayerCount();
        if (n < 1 || n > TAsphaltStructureCls::kMaxSurfaceLayers)
            throw TDesignStopped("The structure has no surface layer to design.");
        for (int i = 1; i <= n; ++i)
            CheckModulusRule(i);
    }

    // The stack of the structure's layers, its adherences and the depths of the design criteria.
    void SetLayerModel()
    {
        if (SetSolverInputs(m_structure, m_case.Adherence, m_case.ReinforceType, m_state) !=
            TSolverInputsResult::Done)
            throw TDesignStopped("The structure has no surface layer to design.");
    }

    TSurfaceModulusLaw ModulusLaw(int i) const
    {
        return DesignModulusLaw(m_structure.GetLayerMaterial(i), i == m_structure.ReinforceLayer);
    }

    // An existing layer has a modulus only as the strengthened layer whose modulus was measured, and the
    // strengthened layer only when it is an existing one; any other layer would keep a stale modulus.
    void CheckModulusRule(int i) const
    {
        if (ModulusLaw(i) != TSurfaceModulusLaw::None)
            return;
        const int number = MaterialNumber(m_structure.GetLayerMaterial(i));
        if (number < 1 || number > 8)
            throw TDesignStopped("The material of " + LayerName(i) + " is not entered.");
        if (i != m_structure.ReinforceLayer)
            throw TDesignStopped(
                "No modulus can be given to " + LayerName(i) +
                ": an existing layer must be the strengthened layer whose modulus was measured.");
        throw TDesignStopped("No modulus can be given to " + LayerName(i) +
                             ": the strengthened layer must be an existing concrete or asphalt layer.");
    }

    void ClearLayersBelowCount() { ClearLayersAboveTheCount(m_state); }

    TCriticalLayer CriticalLayer() const
    {
        const int c = CriticalLayerNumber();
        TCriticalLayer layer;
        layer.isConcrete = CriticalLayerIsConcrete();
        layer.epsi6 = m_structure.GetLayerEpsi6(c);
        layer.compressiveStrength = m_structure.GetLayerCompressiveStrength(c);
        layer.jointTransferCoefficient = m_structure.GetLayerJointTransferCoef(c);
        return layer;
    }

    // ---- thermal stresses --------------------------------------------------------------------------
    // Only a concrete critical layer curls: its stresses go into the gradient model; any other critical
    // layer stores 0, since no modulus for the curling of an asphalt layer is defined.
    TThermalGradient ThermalGradient()
    {
        TThermalGradient gradient;
        TGradientThermiqueCls& model = m_case.GradientThermique;
        gradient.isUsed = model.IsUsed;
        if (!gradient.isUsed)
            return gradient;
        const TCurlingGradientModel curling = DesignCurlingModelOf(model);
        for (int season = 1; season <= kPeriodCount; ++season)
        {
            const TCurlingStresses stresses =
                CriticalLayerIsConcrete() ? CurlingStresses(curling, season) : TCurlingStresses{};
            for (int layer = 1; layer <= 3; ++layer)
                model.SetThermalStress(season, layer, stresses.LayerStress(layer));
            gradient.stress.at(static_cast<std::size_t>(season - 1)) = stresses.LayerStress(1);
            gradient.percent.at(static_cast<std::size_t>(season - 1)) =
                model.PercentValues.at(static_cast<std::size_t>(season));
        }
        return gradient;
    }

    // The critical concrete layer alone on a foundation as stiff as itself (G = 0).
    TCurlingStresses CurlingStresses(const TCurlingGradientModel& curling, int season) const
    {
        const int c = CriticalLayerNumber();
        const TPasternakThermiqueCls pasternak(curling, false, 1);
        const TCurlingLayer layer{m_structure.GetLayerThickness(c), m_structure.GetLayerPoisson(c),
                                  CriticalConcreteModulus()};
        const TFoundationPair foundation{
            pasternak.EquivalentFoundationStiffness(layer.poisson, layer.thickness, layer.modulus), 0.0};
        const std::array<TCurlingLayer, 1> layers{layer};
        return pasternak.ComputeLayerStresses(foundation, season, layers);
    }

    // The measured modulus of an existing concrete layer, or the modulus of a new concrete's strength.
    double CriticalConcreteModulus() const
    {
        const int c = CriticalLayerNumber();
        if (ModulusLaw(c) == TSurfaceModulusLaw::Measured)
            return m_structure.ReinforceModulus;
        return ConcreteModulus(m_structure.GetLayerCompressiveStrength(c));
    }

    void SizeResultTables()
    {
        const int classes = static_cast<int>(m_traffic.ClassCount());
        if (m_traffic.weighInMotion)
            m_structure.SizeResultTables(classes, kPeriodCount, 7, 4);
        else
            m_structure.SizeResultTables(classes, kPeriodCount, 2, 2);
    }

    // ---- one climatic period -----------------------------------------------------------------------
    void ComputePeriod(int period, const TFatigueLaws& laws, TCriticalValues& values)
    {
        const TSeasonTemperatures surface =
            ComputeSeasonTemperatures(m_climate, m_structure.GetLayerThickness(1) / 10.0 / 2.0);
        for (int season = 1; season <= kPeriodCount; ++season)
            m_case.Climat.SetSeasonTemperature(season, surface.Season(season));
        double above = 0.0;
        for (int i = 1; i <= SurfaceLayerCount(); ++i)
        {
            const double h = m_structure.GetLayerThickness(i);
            const double temperature =
                i == 1 ? surface.Season(period)
                       : ComputeSeasonTemperatures(m_climate, (above + h / 2.0) / 10.0).Season(period);
            SetSurfaceModulus(i, period, temperature);
            above += h;
        }
        SetLowerLayerMaterials(m_structure, m_state);
        SolvePeriodAhead();
        for (std::size_t row = 0; row < m_traffic.ClassCount(); ++row)
            ComputeClass(period, row, laws, values);
        m_solved.clear();
    }

    // ---- the solver runs of a period, made side by side ------------------------------------------------
    // The load cases of a period do not depend on each other's results: their inputs follow from the
    // period's moduli and the loads alone, in the order the classes take them (a cracked phase leaves the
    // interface over the base at the adherence model's coefficient for the next load case). They are solved
    // first, each on its own copy of the solver state, by several solvers at once; the classes then take
    // the solved states in order, as if each had run the solver itself, and read the same numbers.
    struct TSolvedLoadCase
    {
        TSolverState state;
        std::exception_ptr failure;
    };

    std::vector<TAxleKind> AxleKindsComputed(std::size_t row) const
    {
        const double load = m_traffic.loads.at(row);
        if (!(load > 0.0))
            return {};
        if (!m_traffic.weighInMotion)
            return {TAxleKind::Single};
        std::vector<TAxleKind> kinds;
        for (TAxleKind kind : kAxleKinds)
            if (m_traffic.Count(row, kind) != 0)
                kinds.push_back(kind);
        return kinds;
    }

    void SolvePeriodAhead()
    {
        m_solved.clear();
        m_nextSolved = 0;
        if (m_owner.SolverThreads() <= 1)
            return;
        TSolverState inputs = m_state;
        for (std::size_t row = 0; row < m_traffic.ClassCount(); ++row)
            for (TAxleKind kind : AxleKindsComputed(row))
            {
                SetLoadCase(inputs, LoadCaseOf(kind, m_traffic.loads.at(row), m_pressure));
                m_solved.push_back({inputs, {}});
                if constexpr (kSemiRigid)
                {
                    m_solved.push_back({inputs, {}});
                    SetCrackedBase(m_solved.back().state);
                }
            }
        SolveSideBySide(m_solved, m_owner.SolverThreads());
    }

    static void SolveSideBySide(std::vector<TSolvedLoadCase>& cases, int threads)
    {
        std::atomic<std::size_t> next{0};
        const auto work = [&cases, &next]
        {
            TCalculCls solver;
            for (std::size_t i = next++; i < cases.size(); i = next++)
            {
                try
                {
                    solver.Compute(cases[i].state);
                }
                catch (...)
                {
                    cases[i].failure = std::current_exception();
                }
            }
        };
        const std::size_t helpers =
            std::min(cases.size(), static_cast<std::size_t>(std::max(threads, 1))) - (cases.empty() ? 0 : 1);
        std::vector<std::jthread> pool;
        for (std::size_t t = 0; t < helpers; ++t)
            pool.emplace_back(work);
        work();
    }

    // The adherence of interface i as the solver takes it: it raises those between layers to 0.001.
    static double RaisedAdherence(const TSolverState& state, int i)
    {
        const double adherence = state.g_arrInterfaceAdherence[i];
        return i < state.g_intLayerCount ? std::max(adherence, 0.001) : adherence;
    }

    // The solved state stands for the solver's own run only when it was solved from the very inputs the
    // class has now set (the solver raises adherences below 0.001 itself).
    static bool SameInputs(const TSolverState& solved, const TSolverState& now)
    {
        if (solved.g_intLayerCount != now.g_intLayerCount || solved.g_intLoadCount != now.g_intLoadCount ||
            solved.g_intPointCount != now.g_intPointCount || solved.g_intDepthCount != now.g_intDepthCount)
            return false;
        for (int i = 1; i <= now.g_intLayerCount; ++i)
            if (solved.g_arrLayerModulus[i] != now.g_arrLayerModulus[i] ||
                solved.g_arrLayerPoisson[i] != now.g_arrLayerPoisson[i] ||
                solved.g_arrLayerThickness[i] != now.g_arrLayerThickness[i] ||
                solved.g_arrLayerAnisotropy[i] != now.g_arrLayerAnisotropy[i] ||
                solved.g_arrInterfaceAdherence[i] != RaisedAdherence(now, i))
                return false;
        for (int j = 1; j <= now.g_intLoadCount; ++j)
            if (solved.g_arrLoadX[j] != now.g_arrLoadX[j] || solved.g_arrLoadY[j] != now.g_arrLoadY[j] ||
                solved.g_arrLoadRadius[j] != now.g_arrLoadRadius[j] ||
                solved.g_arrLoadPressure[j] != now.g_arrLoadPressure[j])
                return false;
        for (int k = 1; k <= now.g_intPointCount; ++k)
            if (solved.g_arrPointX[k] != now.g_arrPointX[k] || solved.g_arrPointY[k] != now.g_arrPointY[k])
                return false;
        for (int d = 1; d <= now.g_intDepthCount; ++d)
            if (solved.g_arrDepth[d] != now.g_arrDepth[d] ||
                solved.g_arrDepthLayer[d] != now.g_arrDepthLayer[d])
                return false;
        return true;
    }

    void SetSurfaceModulus(int i, int period, double temperature)
    {
        const TLayerModulus modulus = SurfaceModulus(i, period, temperature);
        TSurfaceLayer& layer = m_structure.Layer(i);
        layer.ModulusPeriod.at(static_cast<std::size_t>(period - 1)) = modulus.period;
        layer.ReferenceModulus = modulus.reference;
        m_state.g_arrLayerModulus[i] = modulus.period;
        m_state.g_arrLayerPoisson[i] = layer.Poisson;
    }

    TLayerModulus SurfaceModulus(int i, int period, double temperature) const
    {
        const double reference = m_structure.ReferenceTemperature;
        const TAsphaltMaterialLaws& laws = m_owner.MaterialLaws();
        const double measured = m_structure.ReinforceModulus;
        const double at = m_structure.ReinforceMeasureTemp;
        switch (ModulusLaw(i))
        {
            case TSurfaceModulusLaw::Measured:
                return {measured, measured};
            case TSurfaceModulusLaw::MeasuredShifted:
                return {laws.ShiftModulus(measured, at, temperature),
                        laws.ShiftModulus(measured, at, reference)};
            case TSurfaceModulusLaw::Composition:
                return CatalogueModulus(i, period, temperature);
            case TSurfaceModulusLaw::Concrete:
            {
                const double e = ConcreteModulus(m_structure.Layer(i).CompressiveStrength);
                return {e, e};
            }
            case TSurfaceModulusLaw::KnownModuli:
                return {KnownModulus(i, temperature), KnownModulus(i, reference)};
            case TSurfaceModulusLaw::None:
                break;
        }
        // Refused before the periods.
        throw TDesignStopped("No modulus can be given to " + LayerName(i) + ".");
    }

    TLayerModulus CatalogueModulus(int i, int period, double temperature) const
    {
        // The volumes of the mix follow from the density ratio the structure took from its parameter.
        RequireParameterValue(kDensityRatio, m_structure.BinderDensityRatio);
        const TSurfaceLayer& layer = m_structure.Layer(i);
        TAsphaltModulusInputs in;
        in.ringBallTemperature = layer.RingBallTemp;
        in.penetration = layer.Penetration;
        in.frequency = DesignParameter(m_owner.Parameters(), kLoadingFrequency);
        in.aggregateVolume = m_structure.AggregateVolume(i);
        in.binderVolume = m_structure.BinderVolume(i);
        in.voids = layer.Voids;
        in.temperature = temperature;
        TLayerModulus modulus;
        modulus.period = m_owner.MaterialLaws().AsphaltModulus(in);
        in.temperature = m_structure.ReferenceTemperature;
        modulus.reference = m_owner.MaterialLaws().AsphaltModulus(in);
        if (layer.Condition == 0)
            modulus.period *= layer.ReductionFactor.at(static_cast<std::size_t>(period - 1));
        return modulus;
    }

    // The mixes of the known-moduli layers, read once from the design database.
    void LoadKnownModuliMixes()
    {
        for (int i = 1; i <= SurfaceLayerCount(); ++i)
        {
            if (ModulusLaw(i) != TSurfaceModulusLaw::KnownModuli)
                continue;
            TKnownModuliAsphaltCls& mix = m_knownModuli.at(static_cast<std::size_t>(i - 1));
            const std::int32_t id = m_structure.GetLayerMaterialId(i);
            if (m_mixes.LoadKnownModuliAsphalt(id, mix) != 0 || mix.Id == 0)
                throw TDesignStopped("The known-moduli mix of " + LayerName(i) + " (Id " +
                                     std::to_string(id) + ") cannot be read from the design database.");
        }
    }

    // The modulus of the layer's known-moduli mix at a temperature.
    double KnownModulus(int i, double temperature) const
    {
        const TKnownModuliAsphaltCls& mix = m_knownModuli.at(static_cast<std::size_t>(i - 1));
        const std::optional<double> modulus = mix.ModulusAtTemperature(temperature);
        if (!modulus)
            throw TDesignStopped("The known-moduli mix \"" + mix.Name + "\" of " + LayerName(i) +
                                 " gives no modulus at " + Celsius(temperature) + ".");
        return *modulus;
    }

    // ---- one traffic class ---------------------------------------------------------------------------
    // Histogram traffic steps the progress before each class it computes (a class of load 0 is skipped);
    // weigh-in-motion traffic after every class, computing each axle kind that the class counts.
    void ComputeClass(int period, std::size_t row, const TFatigueLaws& laws, TCriticalValues& values)
    {
        const double load = m_traffic.loads.at(row);
        if (!m_traffic.weighInMotion)
        {
            if (load <= 0.0)
                return;
            m_progress.Advance();
            ComputeAxle(period, row, TAxleKind::Single, laws, values);
            return;
        }
        for (TAxleKind kind : kAxleKinds)
            if (load > 0.0 && m_traffic.Count(row, kind) != 0)
                ComputeAxle(period, row, kind, laws, values);
        m_progress.Advance();
    }

    void ComputeAxle(int period, std::size_t row, TAxleKind kind, const TFatigueLaws& laws,
                     TCriticalValues& values)
    {
        const TLoadCase loadCase = LoadCaseOf(kind, m_traffic.loads.at(row), m_pressure);
        SetLoadCase(m_state, loadCase);
        TAxleValues& axle = values.At(period, row, kind);
        Solve();
        ReadPoints(loadCase.wheels, axle.sound, true);
        if constexpr (kSemiRigid)
            ComputeCrackedPhase(loadCase.wheels, axle);
        axle.computed = true;
        WriteAxleResults(period, row, kind, loadCase.radius, laws, axle);
    }

    void SetLoadCase(TSolverState& state, const TLoadCase& loadCase) const
    {
        state.ClearLoads();
        for (int k = 1; k <= loadCase.wheels; ++k)
        {
            const auto index = static_cast<std::size_t>(k - 1);
            state.AddLoad(loadCase.loadX.at(index), 0.0, loadCase.radius, m_pressure);
            state.AddPoint(loadCase.pointX.at(index), 0.0);
        }
    }

    // The next load case solved ahead, when there is one and it was solved from these inputs; otherwise
    // the solver runs here.
    void Solve()
    {
        if (m_nextSolved < m_solved.size())
        {
            TSolvedLoadCase& solved = m_solved[m_nextSolved++];
            if (SameInputs(solved.state, m_state))
            {
                if (!solved.failure)
                {
                    m_state = solved.state;
                    return;
                }
                try
                {
                    std::rethrow_exception(solved.failure);
                }
                catch (const NumericError& e)
                {
                    throw TDesignStopped(e.what());
                }
            }
        }
        try
        {
            m_solver->Compute(m_state);
        }
        catch (const NumericError& e)
        {
            // The solver's text already says that the multilayer computation failed, and why.
            throw TDesignStopped(e.what());
        }
    }

    // Depth 1: the bound layer's horizontal strain (asphalt) or stress (concrete); the soil's vertical
    // strain; depth 2 of a semi-rigid structure: the base's horizontal stress.
    void ReadPoints(int points, std::array<TPointValues, 3>& into, bool withBase) const
    {
        const bool concrete = CriticalLayerIsConcrete();
        for (int k = 1; k <= points; ++k)
        {
            TPointValues& v = into.at(static_cast<std::size_t>(k - 1));
            v.boundLayer = concrete ? m_state.g_arrSigmaY[k][1] : m_state.g_arrStrainY[k][1];
            v.soil = m_state.g_arrStrainZ[k][SoilDepth()];
            if (kSemiRigid && withBase)
                v.base = m_state.g_arrSigmaY[k][2];
        }
    }

    // The same load case over the cracked base, whose modulus and Poisson ratio, and the adherence over it,
    // come back afterwards, even when the solver failed. The adherence over the sound base is the layer
    // model's, by the material on the base and, for an existing layer, its age class: every class is
    // computed with it, as the report shows it.
    void ComputeCrackedPhase(int points, TAxleValues& axle)
    {
        const int base = BaseLayer();
        const double soundModulus = m_state.g_arrLayerModulus[base];
        const double soundPoisson = m_state.g_arrLayerPoisson[base];
        const double soundAdherence = m_state.g_arrInterfaceAdherence[SurfaceLayerCount()];
        const auto restore = [&]
        {
            m_state.g_arrLayerModulus[base] = soundModulus;
            m_state.g_arrLayerPoisson[base] = soundPoisson;
            m_state.g_arrInterfaceAdherence[SurfaceLayerCount()] = soundAdherence;
        };
        SetCrackedBase(m_state);
        try
        {
            Solve();
        }
        catch (...)
        {
            restore();
            throw;
        }
        restore();
        ReadPoints(points, axle.cracked, false);
    }

    // The cracked base: its modulus, the Poisson ratio of a cracked base, and the adherence over it.
    void SetCrackedBase(TSolverState& state) const
    {
        state.g_arrLayerModulus[BaseLayer()] = m_structure.LeafConcreteCrackedModulus;
        state.g_arrLayerPoisson[BaseLayer()] = DesignParameter(m_owner.Parameters(), kCrackedBasePoisson);
        state.g_arrInterfaceAdherence[SurfaceLayerCount()] =
            DesignParameter(m_owner.Parameters(), kCrackedBaseAdherence);
    }

    // Row `row`, period p - 1: the load radius in the axle's column of the class results, the allowed
    // repetitions in the axle's column, the critical values in the axle's strain columns.
    void WriteAxleResults(int period, std::size_t row, TAxleKind kind, double radius,
                          const TFatigueLaws& laws, const TAxleValues& axle)
    {
        const int c = static_cast<int>(row);
        const int p = period - 1;
        const int column = static_cast<int>(kind);
        m_structure.SetClassResult(c, column, radius);
        const TAxleRepetitions r = AxleRepetitions(laws, period, kind, axle, kSemiRigid);
        m_structure.SetBituminousRepetitions(c, p, column, r.sound.boundLayer);
        m_structure.SetSoilRepetitions(c, p, column, r.sound.soil);
        if constexpr (kSemiRigid)
        {
            m_structure.SetLeafConcreteRepetitions(c, p, column, r.sound.base);
            m_structure.SetCrackedBituminousRepetitions(c, p, column, r.cracked.boundLayer);
            m_structure.SetCrackedSoilRepetitions(c, p, column, r.cracked.soil);
        }
        for (int k = 1; k <= static_cast<int>(kind); ++k)
            WritePointValues(c, p, FirstStrainColumn(kind) + k - 1, laws, period, axle, k);
    }

    void WritePointValues(int c, int p, int column, const TFatigueLaws& laws, int period,
                          const TAxleValues& axle, int point)
    {
        const TPointValues& sound = axle.Sound(point);
        m_structure.SetBituminousStrain(c, p, column, laws.StoredBoundLayerValue(sound.boundLayer, period));
        m_structure.SetSoilStrain(c, p, column, sound.soil);
        if constexpr (kSemiRigid)
        {
            const TPointValues& cracked = axle.Cracked(point);
            m_structure.SetCrackedBituminousStrain(c, p, column,
                                                   laws.StoredBoundLayerValue(cracked.boundLayer, period));
            m_structure.SetCrackedSoilStrain(c, p, column, cracked.soil);
            m_structure.SetLeafConcreteStress(c, p, column, sound.base);
        }
    }

    // ---- damage, probability and life -------------------------------------------------------------
    TLifeInputs LifeInputs() const
    {
        const TTraficCls& traffic = m_case.Trafic;
        TLifeInputs in;
        in.designTraffic = traffic.TruckTotal;
        in.userFailureProbability = m_structure.UserFailureProbability;
        in.yearly.growthRate = traffic.IncreaseRate;
        in.yearly.correctedDailyTrucks = traffic.CTDNValue;
        in.yearly.workDays = traffic.WorkDays;
        in.criticalLayerIsConcrete = CriticalLayerIsConcrete();
        in.firstSurfaceLayerIsConcrete = IsConcreteMaterial(m_structure.GetLayerMaterial(1));
        return in;
    }

    // The results of the structure's kind, handed to the structure whole.
    TDesignOutcome StoreResults(const TCriticalValues& values, const TFatigueLaws& laws)
    {
        const TDamageTraffic traffic = DamageTrafficOf(m_traffic, m_case.Trafic);
        if constexpr (kSemiRigid)
        {
            TSemiRigidDesignResults r =
                SemiRigidDesignResults(values, laws, traffic, m_parameters, LifeInputs());
            if (!r.ProbabilityWarningText.empty())
                r.ProbabilityWarningText = m_owner.Texts().SeveralCrossings;
            m_structure.Results() = r;
            return {r.Code, r.ProbabilityFailureText, r.ProbabilityWarningText};
        }
        else
        {
            const TFlexibleDesignResults r =
                FlexibleDesignResults(values, laws, traffic, m_parameters, LifeInputs());
            m_structure.Results() = r;
            return {r.Code, {}, {}};
        }
    }

    const TComputeAsphalte& m_owner;
    IKnownModuliSource& m_mixes;
    TStructure& m_structure;
    const TAsphaltDesignCase& m_case;
    TSolverState& m_state;
    IProgressSink& m_progress;
    TDamageParameters m_parameters;
    const double m_pressure;
    const TMonthlyClimate m_climate;
    std::unique_ptr<TCalculCls> m_solver;
    std::vector<TSolvedLoadCase> m_solved;
    std::size_t m_nextSolved = 0;
    TDesignTraffic m_traffic;
    std::array<TKnownModuliAsphaltCls, TAsphaltStructureCls::kMaxSurfaceLayers> m_knownModuli;
};

template <class TStructure>
TDesignOutcome RunDesign(const TComputeAsphalte& owner, IKnownModuliSource& mixes, TStructure* structure,
                         const TAsphaltDesignCase& designCase, TSolverState& state, IProgressSink& progress)
{
    if (structure == nullptr)
        throw TDesignStopped("The case has no structure of its kind to design.");
    TDesignRun<TStructure> run(owner, mixes, *structure, designCase, state, progress);
    return run.Run();
}

} // namespace

namespace
{

template <class TStructure>
TSolverState LayerModelOf(TStructure& structure, const TAsphaltDesignCase& designCase)
{
    TSolverState state;
    if (SetSolverInputs(structure, designCase.Adherence, designCase.ReinforceType, state) !=
        TSolverInputsResult::Done)
        throw platform::StratovaError("The structure has no surface layer.");
    for (int i = 1; i <= structure.SurfaceLayerCount; ++i)
        state.g_arrLayerPoisson[i] = structure.GetLayerPoisson(i);
    SetLowerLayerMaterials(structure, state);
    ClearLayersAboveTheCount(state);
    return state;
}

} // namespace

TSolverState DesignedLayerModel(const TAsphaltDesignCase& designCase)
{
    if (designCase.StructType == TStructureKind::Flexible && designCase.Souple != nullptr)
        return LayerModelOf(*designCase.Souple, designCase);
    if (designCase.StructType == TStructureKind::SemiRigid && designCase.SemiRigide != nullptr)
        return LayerModelOf(*designCase.SemiRigide, designCase);
    throw platform::StratovaError("Only flexible and semi-rigid structures are designed here.");
}

void SizeDesignProgress(const TTraficCls& traffic, IProgressSink& progress)
{
    constexpr int kWeighInMotionSteps = 54;
    if (traffic.TrafficType == static_cast<std::int32_t>(TTrafficType::WeighInMotion))
        progress.SetMaximum(kWeighInMotionSteps);
}

TComputeAsphalte::TComputeAsphalte(const TParametresCls& parameters, IKnownModuliSource& mixes)
    : m_parameters(parameters)
    , m_mixes(mixes)
    , m_laws([&parameters](int number) { return DesignParameter(parameters, number); })
{
}

TDesignOutcome TComputeAsphalte::Compute(const TAsphaltDesignCase& designCase, TSolverState& state,
                                         IProgressSink& progress)
{
    try
    {
        switch (designCase.StructType)
        {
            case TStructureKind::Flexible:
                return RunDesign(*this, m_mixes, designCase.Souple, designCase, state, progress);
            case TStructureKind::SemiRigid:
                return RunDesign(*this, m_mixes, designCase.SemiRigide, designCase, state, progress);
            default:
                throw TDesignStopped("Only flexible and semi-rigid structures are designed here.");
        }
    }
    catch (const TDesignStopped& e)
    {
        return {TComputeAsphalteResult::SolverFailed, e.what(), {}};
    }
    catch (const TComputeRefusal& refusal)
    {
        // A parameter the design cannot use, named in the interface's language.
        return {TComputeAsphalteResult::SolverFailed, RefusalText(refusal, m_texts), {}};
    }
}
