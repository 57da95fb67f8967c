#include "compute/ComputeConcrete.h"
#include "compute/DesignTrafficCheck.h"

#include "compute/ConcreteFatigue.h"
#include "compute/ConcreteLife.h"
#include "compute/DesignParameters.h"
#include "compute/NumericError.h"
#include "compute/PasternakThermique.h"
#include "compute/SlabPasternak.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

constexpr int kPeriodCount = 4;
constexpr int kSlabSlope = 14;
constexpr int kBaseSlope = 15;
constexpr int kFirstPosition = 16;
constexpr int kSecondPosition = 17;
constexpr int kThirdPosition = 18;
constexpr int kContactPressure = 20;

// The curling stresses of the bound layers per season: [season - 1], TCurlingStresses indexed 1..6.
using TCurlingTable = std::array<TCurlingStresses, 3>;

std::array<TSlabLayer, 3> BoundLayersOf(const TStructureRigideCls& s)
{
    std::array<TSlabLayer, 3> layers{};
    for (int i = 1; i <= s.BoundLayerCount; ++i)
        layers.at(static_cast<std::size_t>(i - 1)) = {.modulus = s.BoundLayerModulus(i),
                                                      .poisson = s.BoundLayerPoisson(i),
                                                      .thickness = s.BoundLayerThickness(i)};
    return layers;
}

void CheckStructure(const TStructureRigideCls& s)
{
    const int expected = 1 + (s.AsphaltThickness > 0 ? 1 : 0) + (s.LeafConcreteThickness > 0 ? 1 : 0);
    if (s.BoundLayerCount != expected)
        throw platform::StratovaError(
            "The bound layers prepared for the computation do not match the slab, "
            "interlayer and bound base of the structure: enter the structure again.");
    if (!(s.JointCoefficient >= 0 && s.JointCoefficient <= 1))
        throw platform::StratovaError("The load transfer coefficient of the joint must lie between 0 and 1.");
}

// One axle-load class of a weigh-in-motion traffic.
struct TWimClass
{
    double load = 0; // of the group, kN
    TAxleGroupCounts counts;
};

// The six wheel cases of a weigh-in-motion class: load divisor and position parameter.
struct TWheelCase
{
    double divisor;
    int position;
};
constexpr std::array<TWheelCase, 6> kWheelCases{{{1, kFirstPosition},
                                                 {2, kFirstPosition},
                                                 {2, kSecondPosition},
                                                 {3, kFirstPosition},
                                                 {3, kSecondPosition},
                                                 {3, kThirdPosition}}};

// One design run: what the case gives, prepared once.
class TConcreteRun
{
public:
    TConcreteRun(const TParametresCls& parameters, const TConcreteDesignCase& designCase)
        : m_parameters(parameters)
        , m_case(designCase)
        , m_s(designCase.Structure)
        , m_n(m_s.BoundLayerCount)
        , m_hasBase(m_s.LeafConcreteThickness > 0)
        , m_hasInterlayer(m_s.AsphaltThickness > 0)
        , m_layers(BoundLayersOf(m_s))
        , m_crackedLayers(m_layers)
    {
        if (m_hasBase)
            m_crackedLayers.at(static_cast<std::size_t>(m_n - 1)).modulus = m_s.LeafConcreteCrackedModulus;
        m_slab.ContactPressure = DesignParameter(parameters, kContactPressure);
        m_slab.InterlayerThickness = m_s.AsphaltThickness;
        m_slab.BaseThickness = m_s.LeafConcreteThickness;
        m_slabLaw = {.layer = "slab",
                     .slope = DesignParameter(parameters, kSlabSlope),
                     .strength = m_s.ConcreteTensileStrength,
                     .dynamicFactor = m_s.DynamicFactor,
                     .calibration = m_s.PseudoCoefficient};
        m_baseLaw = m_slabLaw;
        m_baseLaw.layer = "bound base";
        // A structure without a bound base never reads the base's slope.
        m_baseLaw.slope =
            m_hasBase ? DesignParameter(parameters, kBaseSlope) : parameters.GetValue(kBaseSlope);
        m_baseLaw.strength = m_s.LeafConcreteTensileStrength;
    }

    void Prepare()
    {
        m_results.CrackSegment = 0;
        if (m_n > 1)
            CopyPeriodAdherence();
        if (m_case.GradientThermique.IsUsed)
            PrepareCurling();
    }

    void RunHistogram(IProgressSink& progress, IStatusSink& status)
    {
        TTraficHisto loads;
        TTraficHisto frequencies;
        m_case.Trafic.GetHistogram(loads, frequencies);
        if (std::none_of(loads.begin(), loads.end(), [](double p) { return p > 0; }))
            throw MakeRefusal(TRefusalSentence::NoHistogramLoad, {},
                              "No class of the traffic has an axle load: there is nothing to design for.");
        const int classes = static_cast<int>(loads.size());
        m_s.SizeClassResultTables(classes);
        for (int c = 0; c < m_s.ResultColumnCount; ++c)
        {
            StartPeriod(c, classes, progress, status);
            std::array<std::vector<TClassDamage>, 3> damage; // slab, base, cracked
            for (int i = 0; i < classes; ++i)
            {
                progress.Advance();
                const std::array<double, 3> n = HistogramClass(i, c, loads.at(static_cast<std::size_t>(i)));
                for (std::size_t k = 0; k < 3; ++k)
                    damage.at(k).push_back({frequencies.at(static_cast<std::size_t>(i)) / 100, n.at(k)});
            }
            PeriodResults(c, damage);
        }
        m_overWidthLoad = *std::max_element(loads.begin(), loads.end());
    }

    void RunWeighInMotion(IProgressSink& progress, IStatusSink& status)
    {
        const std::vector<TWimClass> wim = WimClasses();
        if (std::none_of(wim.begin(), wim.end(),
                         [](const TWimClass& w) { return w.load > 0 && w.counts.Axles() > 0; }))
            throw MakeRefusal(TRefusalSentence::NoWeighInMotionLoad, {},
                              "No class of the traffic has a load and axle groups: there is nothing to "
                              "design for.");
        const double axles = m_case.Trafic.AxleCount();
        const int classes = static_cast<int>(wim.size());
        m_s.SizeAxleResultTables(classes);
        for (int c = 0; c < m_s.ResultColumnCount; ++c)
        {
            StartPeriod(c, classes, progress, status);
            std::array<std::vector<TClassDamage>, 3> damage;
            for (int i = 0; i < classes; ++i)
            {
                progress.Advance();
                const TWimClass& w = wim.at(static_cast<std::size_t>(i));
                const std::array<double, 3> n = WimClass(i, c, w);
                for (std::size_t k = 0; k < 3; ++k)
                    damage.at(k).push_back({w.counts.Axles() / axles, n.at(k)});
            }
            PeriodResults(c, damage);
        }
        m_overWidthLoad = WimOverWidthLoad(wim);
    }

    void LifeByPeriods()
    {
        if (m_n < 2)
            return;
        std::array<double, 4> slab{};
        std::array<double, 4> base{};
        std::array<double, 4> cracked{};
        for (int k = 0; k < kPeriodCount; ++k)
        {
            const auto i = static_cast<std::size_t>(k);
            slab.at(i) = m_s.GetResultVector3(k);
            if (m_hasBase)
            {
                base.at(i) = m_s.GetResultVector4(k);
                cracked.at(i) = m_s.GetResultVector5(k);
            }
        }
        const TDecadeTraffic decades = DecadeTraffic(AnnualTrucks(), m_case.Trafic.IncreaseRate);
        const TConcreteLife life =
            m_hasBase ? LifeWithBoundBase(slab, base, cracked, decades, m_baseLaw.slope, m_slabLaw.slope)
                      : LifeWithInterlayer(slab, decades, m_slabLaw.slope);
        m_results.MedianLifeTrucks = life.lifeTrucks;
        m_results.CrackSegment = life.crackSegment;
        for (int k = 0; k < 4; ++k)
            m_s.SetResultVector1(k, life.segmentTrucks.at(static_cast<std::size_t>(k)));
        for (int j = 0; j < 5; ++j)
            m_s.SetResultVector2(j, life.slabEquivalent.at(static_cast<std::size_t>(j)));
    }

    void LifeInYearsOfTheCase()
    {
        m_results.MedianLifeYears =
            LifeInYears(m_results.MedianLifeTrucks, AnnualTrucks(), m_case.Trafic.IncreaseRate);
    }

    // The structure's results as the run found them; those it does not find keep the structure's values.
    const TRigidResults& Results() const { return m_results; }

    double OverWidthLoad() const { return m_overWidthLoad; }

private:
    const TParametresCls& m_parameters;
    const TConcreteDesignCase& m_case;
    TStructureRigideCls& m_s;
    TRigidResults m_results{m_s.Results()};
    int m_n;
    bool m_hasBase;
    bool m_hasInterlayer;
    std::array<TSlabLayer, 3> m_layers;
    std::array<TSlabLayer, 3> m_crackedLayers;
    TSlabPasternakCls m_slab;
    TConcreteFatigueLaw m_slabLaw;
    TConcreteFatigueLaw m_baseLaw;
    std::optional<TSeasonCurling> m_slabCurling;
    std::optional<TSeasonCurling> m_baseCurling;
    std::optional<TSeasonCurling> m_crackedCurling;
    double m_overWidthLoad = 0;

    double AnnualTrucks() const
    {
        return static_cast<double>(m_case.Trafic.TrucksByDay) * static_cast<double>(m_case.Trafic.WorkDays);
    }

    // The gap between the joint line and the wheel given by a position parameter, in whole millimetres
    // (halves away from 0).
    double Position(int number) const
    {
        return static_cast<double>(std::lround(DesignParameter(m_parameters, number)));
    }

    void CopyPeriodAdherence()
    {
        for (int row = 1; row <= 3; ++row)
            for (int period = 1; period <= kPeriodCount; ++period)
                m_results.PeriodAdherence.at(static_cast<std::size_t>(row - 1))
                    .at(static_cast<std::size_t>(period - 1)) = m_case.Adherence.GetAdherence(row, period);
    }

    TSlabAdherences AdherencesOf(int column) const
    {
        const auto p = static_cast<std::size_t>(column);
        return {.slabInterlayer = m_results.PeriodAdherence[0].at(p),
                .interlayerBase = m_results.PeriodAdherence[1].at(p),
                .slabBase = m_results.PeriodAdherence[2].at(p)};
    }

    TCurlingTable CurlingTable(const std::array<TSlabLayer, 3>& layers) const
    {
        const TPasternakThermiqueCls curling(CurlingModelOf(m_case.GradientThermique), m_hasBase, m_n);
        std::array<TCurlingLayer, 3> curlingLayers{};
        for (std::size_t i = 0; i < 3; ++i)
            curlingLayers.at(i) = {.thickness = layers.at(i).thickness,
                                   .poisson = layers.at(i).poisson,
                                   .modulus = layers.at(i).modulus};
        TCurlingTable table;
        for (int season = 1; season <= 3; ++season)
            table.at(static_cast<std::size_t>(season - 1)) = curling.ComputeLayerStresses(
                {.k = m_s.ComputationK, .G = m_s.ComputationG}, season,
                std::span<const TCurlingLayer>(curlingLayers.data(), static_cast<std::size_t>(m_n)));
        return table;
    }

    TSeasonCurling SeasonCurling(const TCurlingTable& table, int layer) const
    {
        TSeasonCurling curling;
        for (std::size_t j = 0; j < 3; ++j)
        {
            curling.stress.at(j) = table.at(j).LayerStress(layer);
            curling.share.at(j) = m_case.GradientThermique.PercentValues.at(j + 1) / 100;
        }
        return curling;
    }

    void PrepareCurling()
    {
        const TCurlingTable sound = CurlingTable(m_layers);
        for (int season = 1; season <= 3; ++season)
            for (int layer = 1; layer <= 3; ++layer)
                m_case.GradientThermique.SetThermalStress(
                    season, layer, sound.at(static_cast<std::size_t>(season - 1)).LayerStress(layer));
        m_slabCurling = SeasonCurling(sound, 1);
        if (m_hasBase)
        {
            // The base is the lowest bound layer: the third under an interlayer, else the second.
            m_baseCurling = SeasonCurling(sound, m_n);
            m_crackedCurling = SeasonCurling(CurlingTable(m_crackedLayers), 1);
        }
    }

    static const TSeasonCurling* Optional(const std::optional<TSeasonCurling>& c)
    {
        return c ? &*c : nullptr;
    }

    TSlabStresses Stresses(double load, double position, int column, bool cracked) const
    {
        return m_slab.ComputeStresses(m_n, cracked ? m_crackedLayers : m_layers, m_s.ComputationK,
                                      m_s.ComputationG, AdherencesOf(column), m_s.JointCoefficient, load,
                                      position);
    }

    static void StartPeriod(int column, int classes, IProgressSink& progress, IStatusSink& status)
    {
        status.ShowStatus(std::to_string(column + 1));
        progress.SetMaximum(classes);
        progress.Reset();
    }

    // The allowed repetitions of the slab, the base and the slab on the cracked base for one class.
    std::array<double, 3> HistogramClass(int row, int column, double load)
    {
        if (load == 0)
            return {0, 0, 0};
        const double position = Position(kFirstPosition);
        const TSlabStresses sound = Stresses(load, position, column, false);
        std::array<double, 3> n{SlabAllowedRepetitions(m_slabLaw, sound.slab, Optional(m_slabCurling)), 0, 0};
        if (m_hasBase)
            n[1] = AllowedRepetitions(m_baseLaw, sound.base, Optional(m_baseCurling));
        m_s.SetResultTable01(row, column, sound.slab);
        m_s.SetResultTable02(row, column, sound.base);
        m_s.SetResultTable03(row, column, n[0]);
        m_s.SetResultTable04(row, column, n[1]);
        if (m_hasBase)
        {
            const double crackedSlab = Stresses(load, position, column, true).slab;
            n[2] = SlabAllowedRepetitions(m_slabLaw, crackedSlab, Optional(m_crackedCurling));
            m_s.SetResultTable05(row, column, crackedSlab);
            m_s.SetResultTable06(row, column, n[2]);
        }
        return n;
    }

    std::vector<TWimClass> WimClasses() const
    {
        TTraficHisto loads;
        TTraficWIM single;
        TTraficWIM tandem;
        TTraficWIM tridem;
        m_case.Trafic.GetWIMHistogram(loads, single, tandem, tridem);
        std::vector<TWimClass> classes;
        for (std::size_t i = 0; i < loads.size(); ++i)
            classes.push_back({loads[i],
                               {.single = static_cast<double>(single.at(i)),
                                .tandem = static_cast<double>(tandem.at(i)),
                                .tridem = static_cast<double>(tridem.at(i))}});
        return classes;
    }

    static double WimOverWidthLoad(const std::vector<TWimClass>& wim)
    {
        double largest = 0;
        for (const TWimClass& w : wim)
        {
            if (w.counts.single > 0)
                largest = std::max(largest, w.load);
            if (w.counts.tandem > 0)
                largest = std::max(largest, w.load / 2);
            if (w.counts.tridem > 0)
                largest = std::max(largest, w.load / 3);
        }
        return largest;
    }

    // The slab and base stresses of the six wheel cases, clipped to tension.
    std::pair<TJointStresses, TJointStresses> WheelCases(double load, int column, bool cracked) const
    {
        TJointStresses slab{};
        TJointStresses base{};
        for (std::size_t k = 0; k < kWheelCases.size(); ++k)
        {
            const TSlabStresses s =
                Stresses(load / kWheelCases[k].divisor, Position(kWheelCases[k].position), column, cracked);
            slab[k] = std::max(s.slab, 0.0);
            base[k] = std::max(s.base, 0.0);
        }
        return {slab, base};
    }

    void WriteWheelCases(int firstTable, const TJointStresses& values, int row, int column)
    {
        for (std::size_t k = 0; k < values.size(); ++k)
            m_s.SetResultTable(firstTable + static_cast<int>(k), row, column, values[k]);
    }

    std::array<double, 3> WimClass(int row, int column, const TWimClass& w)
    {
        if (w.load == 0 || w.counts.Axles() == 0)
            return {0, 0, 0};
        const double lambda = m_s.JointCoefficient;
        const auto [slab, base] = WheelCases(w.load, column, false);
        WriteWheelCases(7, slab, row, column);
        WriteWheelCases(13, base, row, column);
        std::array<double, 3> n{
            AxleMixAllowedPassages(m_slabLaw, slab, w.counts, lambda, Optional(m_slabCurling)), 0, 0};
        m_s.SetResultTable19(row, column, n[0]);
        if (!m_hasBase)
            return n;
        n[1] = AxleMixAllowedPassages(m_baseLaw, base, w.counts, lambda, Optional(m_baseCurling));
        m_s.SetResultTable20(row, column, n[1]);
        const auto [crackedSlab, crackedBase] = WheelCases(w.load, column, true);
        WriteWheelCases(21, crackedSlab, row, column);
        WriteWheelCases(27, crackedBase, row, column);
        n[2] = AxleMixAllowedPassages(m_slabLaw, crackedSlab, w.counts, lambda, Optional(m_crackedCurling));
        m_s.SetResultTable33(row, column, n[2]);
        return n;
    }

    void PeriodResults(int column, const std::array<std::vector<TClassDamage>, 3>& damage)
    {
        const double perTruck = m_case.Trafic.AxlesTruckAverage;
        const double slab = AllowedTrucks(damage[0], perTruck, "slab");
        m_results.DamagePerAxle = {1 / (slab * perTruck), 0, 0};
        if (m_n == 1)
        {
            m_results.MedianLifeTrucks = slab;
            return;
        }
        m_s.SetResultVector3(column, slab);
        if (!m_hasBase)
            return;
        const double base = AllowedTrucks(damage[1], perTruck, "bound base");
        const double cracked = AllowedTrucks(damage[2], perTruck, "slab on the cracked bound base");
        m_results.DamagePerAxle[1] = 1 / (base * perTruck);
        m_results.DamagePerAxle[2] = 1 / (cracked * perTruck);
        m_s.SetResultVector4(column, base);
        m_s.SetResultVector5(column, cracked);
    }
};

} // namespace

std::string TOverWidth::Text() const
{
    if (found)
        return {};
    return "The over-width was not found: " + std::to_string(static_cast<int>(width)) +
           " mm away from the joint a free edge is still worse than the joint.";
}

TOverWidth SearchOverWidth(double jointStress, const std::function<double(double offset)>& freeEdgeStress,
                           double cap)
{
    double offset = 0;
    double freeEdge = freeEdgeStress(offset);
    while (std::abs(freeEdge) > std::abs(jointStress))
    {
        if (offset + kOverWidthStep > cap)
            return {offset, false};
        offset += kOverWidthStep;
        freeEdge = freeEdgeStress(offset);
    }
    return {offset, true};
}

TComputeConcreteCls::TComputeConcreteCls(const TParametresCls& parameters)
    : m_parameters(parameters)
{
}

TOverWidth TComputeConcreteCls::FindOverWidth(const TStructureRigideCls& structure, double axleLoad) const
{
    TSlabPasternakCls slab;
    slab.ContactPressure = DesignParameter(m_parameters, kContactPressure);
    const std::array<TSlabLayer, 3> layers = BoundLayersOf(structure);
    auto stress = [&](double lambda, double offset)
    {
        return slab
            .ComputeStresses(structure.BoundLayerCount, layers, structure.ComputationK,
                             structure.ComputationG, {}, lambda, axleLoad, offset)
            .slab;
    };
    return SearchOverWidth(stress(structure.JointCoefficient, 0),
                           [&](double offset) { return stress(0, offset); });
}

TConcreteDesignOutcome TComputeConcreteCls::Compute(const TConcreteDesignCase& designCase,
                                                    IProgressSink& progress, IStatusSink& status) const
{
    TStructureRigideCls& s = designCase.Structure;
    CheckStructure(s);
    s.SetBoundLayerCount(s.BoundLayerCount);
    if (const std::string refusal = DesignTrafficRefusal(designCase.Trafic, false, m_texts); !refusal.empty())
        throw platform::StratovaError(refusal);
    TConcreteRun run(m_parameters, designCase);
    run.Prepare();
    switch (static_cast<TTrafficType>(designCase.Trafic.TrafficType))
    {
        case TTrafficType::DefaultHistogram:
        case TTrafficType::DetailedHistogram:
            run.RunHistogram(progress, status);
            break;
        case TTrafficType::WeighInMotion:
            run.RunWeighInMotion(progress, status);
            break;
        default:
            throw platform::StratovaError("The case has no traffic to design for: enter the traffic first.");
    }
    run.LifeByPeriods();
    run.LifeInYearsOfTheCase();
    const TOverWidth overWidth = FindOverWidth(s, run.OverWidthLoad());
    TRigidResults results = run.Results();
    results.OverWidth = overWidth.width;
    s.Results() = results;
    return {.overWidthFound = overWidth.found,
            .text = overWidth.Text(),
            .shortLifeText = ShortLifeText(results.MedianLifeTrucks, m_texts)};
}

std::string ShortLifeText(double medianLifeTrucks, const TComputeTexts& texts)
{
    if (medianLifeTrucks >= 1)
        return {};
    return WithNumber(texts.ShortLife, GeneralTextNumber(medianLifeTrucks, 3));
}
