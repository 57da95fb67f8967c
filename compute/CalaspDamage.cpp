#include "compute/CalaspDamage.h"

#include "compute/CalaspMaterialLaws.h"
#include "compute/NumericError.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace
{

constexpr std::array<double, kPeriodCount> kSeasonWeights = {0.25, 0.5, 0.25};
constexpr double kMillion = 1e6;
constexpr double kMicro = 1e-6;
constexpr double kSoilStrain = 0.011;
constexpr double kSoilExponent = 4.35;

// A number of repetitions the damage can divide by.
double Repetitions(double n, const char* criterion)
{
    if (!std::isfinite(n) || n <= 0)
    {
        throw NumericError(std::string("The fatigue law of the ") + criterion +
                           " has no finite number of load repetitions for this critical value.");
    }
    return n;
}

void RequirePeriod(int period)
{
    if (period < 1 || period > kPeriodCount)
    {
        throw std::out_of_range("climatic period outside 1..3");
    }
}

// 1 / (share_1 / N_1 + share_2 / N_2): the repetitions per axle of two load cycles.
double Combined(double share1, double n1, double share2, double n2)
{
    return 1.0 / (share1 / n1 + share2 / n2);
}

TRepetitions SingleAxle(const TFatigueLaws& laws, int period, const std::array<TPointValues, 3>& p,
                        bool withBase)
{
    TRepetitions r;
    r.boundLayer = laws.BoundLayerFactor() * laws.BoundLayer(p[0].boundLayer, period);
    r.soil = laws.Soil(p[0].soil);
    if (withBase)
    {
        r.base = laws.Base(p[0].base);
    }
    return r;
}

// The second load cycle of the bound layer: the difference of two asphalt strains, or the concrete
// stress at the point that carries it.
double SecondBoundLayerCycle(const TFatigueLaws& laws, int period, double first, double second)
{
    return laws.IsConcrete() ? laws.BoundLayer(second, period)
                             : laws.BoundLayer(std::abs(first - second), period);
}

TRepetitions TandemAxle(const TFatigueLaws& laws, int period, const std::array<TPointValues, 3>& p,
                        bool withBase)
{
    const double e1 = p[0].boundLayer;
    const double e2 = p[1].boundLayer;
    const double z1 = p[0].soil;
    const double z2 = p[1].soil;
    TRepetitions r;
    r.boundLayer = Combined(0.5, laws.BoundLayerFactor() * laws.BoundLayer(e1, period), 0.5,
                            SecondBoundLayerCycle(laws, period, e1, e2));
    r.soil = std::abs(z1) > std::abs(z2) ? Combined(0.5, laws.Soil(z1), 0.5, laws.Soil(std::abs(z1 - z2)))
                                         : 2 * laws.Soil(z2);
    if (withBase)
    {
        r.base = Combined(0.5, laws.Base(std::abs(p[0].base)), 0.5, laws.Base(std::abs(p[1].base)));
    }
    return r;
}

TRepetitions TridemAxle(const TFatigueLaws& laws, int period, const std::array<TPointValues, 3>& p,
                        bool withBase)
{
    constexpr double kThird = 1.0 / 3.0;
    constexpr double kTwoThirds = 2.0 / 3.0;
    const double z1 = p[0].soil;
    const double z2 = p[1].soil;
    const double z3 = p[2].soil;
    TRepetitions r;
    r.boundLayer =
        Combined(kThird, laws.BoundLayerFactor() * laws.BoundLayer(p[0].boundLayer, period), kTwoThirds,
                 SecondBoundLayerCycle(laws, period, p[2].boundLayer, p[1].boundLayer));
    r.soil = std::abs(z3) > std::abs(z2)
                 ? Combined(kThird, laws.Soil(z1), kTwoThirds, laws.Soil(std::abs(z3 - z2)))
                 : 3 * laws.Soil(z1);
    if (withBase)
    {
        r.base = Combined(kThird, laws.Base(std::abs(p[0].base)), kTwoThirds, laws.Base(std::abs(p[1].base)));
    }
    return r;
}

TRepetitions PhaseRepetitions(const TFatigueLaws& laws, int period, TAxleKind kind,
                              const std::array<TPointValues, 3>& points, bool withBase)
{
    switch (kind)
    {
        case TAxleKind::Single:
            return SingleAxle(laws, period, points, withBase);
        case TAxleKind::Tandem:
            return TandemAxle(laws, period, points, withBase);
        case TAxleKind::Tridem:
            return TridemAxle(laws, period, points, withBase);
    }
    throw std::invalid_argument("unknown axle kind");
}

constexpr std::array<TAxleKind, 3> kAxleKinds = {TAxleKind::Single, TAxleKind::Tandem, TAxleKind::Tridem};

// The weight of one entry in the damage per axle: n / A for weigh-in-motion traffic (n the axles of the
// kind in the class), f / 100 for the single axles of a histogram.
double TrafficShare(const TDamageTraffic& traffic, std::size_t classRow, TAxleKind kind, double axleCount)
{
    if (traffic.weighInMotion)
    {
        const int axlesPerGroup = static_cast<int>(kind);
        return traffic.axleCounts[classRow][static_cast<std::size_t>(axlesPerGroup - 1)] * axlesPerGroup /
               axleCount;
    }
    return kind == TAxleKind::Single ? traffic.frequencies[classRow] / 100 : 0.0;
}

void RequireOneEntryPerClass(const TDamageTraffic& traffic, std::size_t classCount)
{
    const std::size_t entries =
        traffic.weighInMotion ? traffic.axleCounts.size() : traffic.frequencies.size();
    if (entries != classCount)
    {
        throw std::invalid_argument("the traffic and the critical values have different class counts");
    }
}

} // namespace

double SeasonWeight(int period)
{
    RequirePeriod(period);
    return kSeasonWeights[static_cast<std::size_t>(period - 1)];
}

TDamageParameters TDamageParameters::FromNumbered(const std::function<double(int number)>& getValue)
{
    TDamageParameters p;
    p.concreteSlope = getValue(14);
    p.baseSlope = getValue(15);
    p.asphaltSlope = getValue(72);
    p.soilScatter = getValue(102);
    p.boundLayerScatter = getValue(110);
    p.baseScatter = getValue(113);
    return p;
}

TFatigueLaws::TFatigueLaws(const TDamageParameters& parameters, const TCriticalLayer& criticalLayer,
                           const TThermalGradient& gradient, double baseTensileStrength)
    : m_parameters(parameters)
    , m_criticalLayer(criticalLayer)
    , m_gradient(gradient)
    , m_flexuralStrength(ConcreteFlexuralStrength(criticalLayer.compressiveStrength))
    , m_baseTensileStrength(baseTensileStrength)
{
}

double TFatigueLaws::ConcreteStressRatio(double stress, int period) const
{
    const double k = m_criticalLayer.jointTransferCoefficient;
    const double fr = m_flexuralStrength;
    if (!m_gradient.isUsed)
    {
        return 1 - (2 - k) * stress / fr;
    }
    const double thermal = m_gradient.Stress(period);
    return (1 - ((2 - k) * stress + thermal) / fr) / (1 - 0.75 * thermal / fr);
}

double TFatigueLaws::BoundLayer(double value, int period) const
{
    RequirePeriod(period);
    if (!m_criticalLayer.isConcrete)
    {
        const double ratio = m_criticalLayer.epsi6 * kMicro / std::abs(value);
        return Repetitions(kMillion * std::pow(ratio, -1.0 / m_parameters.asphaltSlope), "bound layer");
    }
    double n = std::exp(m_parameters.concreteSlope * ConcreteStressRatio(value, period));
    if (m_gradient.isUsed)
    {
        n /= m_gradient.Percent(period) / 100;
    }
    return Repetitions(n, "concrete layer");
}

double TFatigueLaws::Soil(double verticalStrain) const
{
    return Repetitions(std::pow(kSoilStrain / std::abs(verticalStrain), kSoilExponent), "soil");
}

double TFatigueLaws::Base(double stress) const
{
    return Repetitions(std::exp(m_parameters.baseSlope * (1 - stress / m_baseTensileStrength)),
                       "cement-bound base");
}

double TFatigueLaws::StoredBoundLayerValue(double value, int period) const
{
    RequirePeriod(period);
    return m_criticalLayer.isConcrete && m_gradient.isUsed ? value + m_gradient.Stress(period) : value;
}

TCriticalValues::TCriticalValues(std::size_t classCount, bool semiRigid)
    : m_classCount(classCount)
    , m_semiRigid(semiRigid)
    , m_entries(static_cast<std::size_t>(kPeriodCount) * classCount * kAxleKinds.size())
{
}

std::size_t TCriticalValues::Index(int period, std::size_t classRow, TAxleKind kind) const
{
    RequirePeriod(period);
    const int column = static_cast<int>(kind);
    if (classRow >= m_classCount || column < 1 || column > 3)
    {
        throw std::out_of_range("traffic class or axle kind outside the critical values");
    }
    return (static_cast<std::size_t>(period - 1) * m_classCount + classRow) * kAxleKinds.size() +
           static_cast<std::size_t>(column - 1);
}

TAxleValues& TCriticalValues::At(int period, std::size_t classRow, TAxleKind kind)
{
    return m_entries[Index(period, classRow, kind)];
}

const TAxleValues& TCriticalValues::At(int period, std::size_t classRow, TAxleKind kind) const
{
    return m_entries[Index(period, classRow, kind)];
}

TAxleRepetitions AxleRepetitions(const TFatigueLaws& laws, int period, TAxleKind kind,
                                 const TAxleValues& values, bool semiRigid)
{
    TAxleRepetitions r;
    r.sound = PhaseRepetitions(laws, period, kind, values.sound, semiRigid);
    if (semiRigid)
    {
        r.cracked = PhaseRepetitions(laws, period, kind, values.cracked, false);
    }
    return r;
}

double TDamageTraffic::AxleCount() const
{
    double count = 0.0;
    for (const std::array<double, 3>& c : axleCounts)
    {
        count += c[0] + 2 * c[1] + 3 * c[2];
    }
    return count;
}

TDamage AccumulateDamage(const TCriticalValues& values, const TFatigueLaws& laws,
                         const TDamageTraffic& traffic)
{
    RequireOneEntryPerClass(traffic, values.ClassCount());
    const double axleCount = traffic.weighInMotion ? traffic.AxleCount() : 0.0;
    if (traffic.weighInMotion && !(axleCount > 0))
    {
        throw NumericError("The weigh-in-motion traffic counts no axle.");
    }
    const bool semiRigid = values.IsSemiRigid();
    TDamage d;
    for (int period = 1; period <= kPeriodCount; ++period)
        for (std::size_t row = 0; row < values.ClassCount(); ++row)
            for (TAxleKind kind : kAxleKinds)
            {
                const TAxleValues& entry = values.At(period, row, kind);
                if (!entry.computed)
                {
                    continue;
                }
                const double weight = TrafficShare(traffic, row, kind, axleCount) * SeasonWeight(period);
                const TAxleRepetitions r = AxleRepetitions(laws, period, kind, entry, semiRigid);
                d.boundLayer += weight / r.sound.boundLayer;
                d.soil += weight / r.sound.soil;
                if (semiRigid)
                {
                    d.base += weight / r.sound.base;
                    d.crackedBoundLayer += weight / r.cracked.boundLayer;
                    d.crackedSoil += weight / r.cracked.soil;
                }
            }
    return d;
}

double AllowedTrucksOf(double damagePerAxle, double meanAxlesPerTruck)
{
    const double trucks = 1.0 / (damagePerAxle * meanAxlesPerTruck);
    if (!std::isfinite(trucks) || trucks <= 0)
    {
        throw NumericError("The traffic does no damage to the structure, or its trucks have no axle: "
                           "no number of allowed trucks follows.");
    }
    return trucks;
}

TAllowedTrucks AllowedTrucks(const TDamage& damage, double meanAxlesPerTruck, bool semiRigid)
{
    TAllowedTrucks n;
    n.boundLayer = AllowedTrucksOf(damage.boundLayer, meanAxlesPerTruck);
    n.soil = AllowedTrucksOf(damage.soil, meanAxlesPerTruck);
    if (semiRigid)
    {
        n.base = AllowedTrucksOf(damage.base, meanAxlesPerTruck);
        n.crackedBoundLayer = AllowedTrucksOf(damage.crackedBoundLayer, meanAxlesPerTruck);
        n.crackedSoil = AllowedTrucksOf(damage.crackedSoil, meanAxlesPerTruck);
    }
    return n;
}
