#pragma once
// Fatigue damage of a flexible or semi-rigid pavement. The design laws turn the critical strains and
// stresses of one load case into allowed load repetitions per axle (the wheels of a tandem or tridem
// axle combined), and the damage per axle is summed over the three climatic periods and every traffic
// class (Miner's rule with seasonal weights) into allowed numbers of trucks for each criterion.
//
// Everything here works on a table of critical values that the design computation fills from the
// multilayer solver, one entry per period, traffic class and axle kind, so it runs without the solver.
// A law that has no finite positive value (a zero strain, a zero strength, an overflowing power)
// throws NumericError instead of letting an infinity or a NaN reach a result.
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

// Climatic periods 1..3: winter, spring and autumn, summer.
inline constexpr int kPeriodCount = 3;

// The share of the year of a period (1..3): 0.25, 0.5, 0.25.
double SeasonWeight(int period);

// The axle kinds of the traffic. The value is the result column of the kind and the number of its
// evaluation points.
enum class TAxleKind : int
{
    Single = 1,
    Tandem = 2,
    Tridem = 3,
};

// The numbered design parameters that the damage and the lives read, as TParametresCls.GetValue returns
// them: 14 and 15 are the base-10 slopes already multiplied by ln 10, for use as exponents of e.
struct TDamageParameters
{
    double concreteSlope = 0.0;     // 14 (x ln 10)
    double baseSlope = 0.0;         // 15 (x ln 10)
    double asphaltSlope = 0.0;      // 72, a negative slope
    double soilScatter = 0.0;       // 102, standard deviation of log10 of the soil's life
    double boundLayerScatter = 0.0; // 110, the same for the bound layer
    double baseScatter = 0.0;       // 113, the same for the cement-bound base

    // Reads the six numbers through getValue, which must answer as TParametresCls.GetValue does.
    static TDamageParameters FromNumbered(const std::function<double(int number)>& getValue);
};

// The critical bound layer: the surface layer at whose bottom the design strain or stress is read.
struct TCriticalLayer
{
    bool isConcrete = false;               // its material is existing or new concrete (1 or 5)
    double epsi6 = 0.0;                    // asphalt: fatigue strain at one million cycles, in 1e-6
    double compressiveStrength = 0.0;      // concrete: cylinder compressive strength, MPa
    double jointTransferCoefficient = 0.0; // concrete: load-transfer coefficient k of its joints
};

// What the concrete criterion reads of the case's thermal-gradient model.
struct TThermalGradient
{
    bool isUsed = false;                        // the model's flag
    std::array<double, kPeriodCount> stress{};  // thermal stress of the critical layer, periods 1..3
    std::array<double, kPeriodCount> percent{}; // the model's percentage of each period
    double Stress(int period) const { return stress.at(static_cast<std::size_t>(period - 1)); }
    double Percent(int period) const { return percent.at(static_cast<std::size_t>(period - 1)); }
};

// The allowed repetitions N of one load cycle for each criterion.
class TFatigueLaws
{
public:
    // baseTensileStrength: the cement-bound base's tensile strength (semi-rigid structures; unused else).
    TFatigueLaws(const TDamageParameters& parameters, const TCriticalLayer& criticalLayer,
                 const TThermalGradient& gradient, double baseTensileStrength);

    // Asphalt: 1e6 (epsi6 1e-6 / |strain|)^(-1/p72). Concrete: 10^(p14 Y) with the stress ratio Y of
    // the stress taken with its sign, divided by the period's share when the gradient model is used.
    double BoundLayer(double value, int period) const;
    // (0.011 / |strain|)^4.35.
    double Soil(double verticalStrain) const;
    // 10^(p15 (1 - stress / tensile strength)), the stress taken with its sign.
    double Base(double stress) const;

    // Multiplies the bound layer's repetitions of the first load cycle of every axle: 1 for concrete,
    // 7 for asphalt.
    double BoundLayerFactor() const { return m_criticalLayer.isConcrete ? 1.0 : 7.0; }
    bool IsConcrete() const { return m_criticalLayer.isConcrete; }

    // The bound-layer value kept in the result tables: the stress plus the period's thermal stress for
    // concrete under a gradient model, else the value itself.
    double StoredBoundLayerValue(double value, int period) const;

private:
    double ConcreteStressRatio(double stress, int period) const;

    TDamageParameters m_parameters;
    TCriticalLayer m_criticalLayer;
    TThermalGradient m_gradient;
    double m_flexuralStrength;
    double m_baseTensileStrength;
};

// The critical values at one evaluation point in one state of the base.
struct TPointValues
{
    double boundLayer =
        0.0;           // horizontal strain (asphalt) or stress (concrete) at the bottom of the critical layer
    double soil = 0.0; // vertical strain on top of the soil
    double base = 0.0; // horizontal stress at the bottom of the cement-bound base (sound base only)
};

// The critical values of one axle kind of one class in one period. Points are numbered 1..3 as the load
// cases place them: single, point 1 under the wheel; tandem, 1 under the first wheel and 2 midway;
// tridem, 1 under the middle wheel, 2 midway and 3 under the last wheel.
struct TAxleValues
{
    bool computed = false; // the solver ran this load case; entries not computed add no damage
    std::array<TPointValues, 3> sound{};
    std::array<TPointValues, 3> cracked{}; // semi-rigid: the same load case over the cracked base

    TPointValues& Sound(int point) { return sound.at(static_cast<std::size_t>(point - 1)); }
    const TPointValues& Sound(int point) const { return sound.at(static_cast<std::size_t>(point - 1)); }
    TPointValues& Cracked(int point) { return cracked.at(static_cast<std::size_t>(point - 1)); }
    const TPointValues& Cracked(int point) const { return cracked.at(static_cast<std::size_t>(point - 1)); }
};

// The critical values of a whole design: periods 1..3 x traffic classes x axle kinds.
class TCriticalValues
{
public:
    TCriticalValues(std::size_t classCount, bool semiRigid);

    std::size_t ClassCount() const { return m_classCount; }
    bool IsSemiRigid() const { return m_semiRigid; }

    // period 1..3; classRow 0-based, the row of the structure's result tables. Throws std::out_of_range
    // outside the table.
    TAxleValues& At(int period, std::size_t classRow, TAxleKind kind);
    const TAxleValues& At(int period, std::size_t classRow, TAxleKind kind) const;

private:
    std::size_t Index(int period, std::size_t classRow, TAxleKind kind) const;

    std::size_t m_classCount;
    bool m_semiRigid;
    std::vector<TAxleValues> m_entries;
};

// Allowed repetitions per axle of each criterion.
struct TRepetitions
{
    double boundLayer = 0.0;
    double soil = 0.0;
    double base = 0.0; // semi-rigid sound base only
};

struct TAxleRepetitions
{
    TRepetitions sound;
    TRepetitions cracked; // semi-rigid only; its base stays 0
};

// The repetitions of one load case: the wheels of the axle combined, as the result tables show them and
// as the damage sums them. Flexible structures get the bound layer and the soil of the sound state only.
TAxleRepetitions AxleRepetitions(const TFatigueLaws& laws, int period, TAxleKind kind,
                                 const TAxleValues& values, bool semiRigid);

// What the damage reads of the traffic.
struct TDamageTraffic
{
    // Histogram traffic: the frequency in % of every class. Weigh-in-motion traffic: the counts of
    // single, tandem and tridem axles (groups) of every class. One per class of the critical values.
    bool weighInMotion = false;
    std::vector<double> frequencies;
    std::vector<std::array<double, 3>> axleCounts;
    double meanAxlesPerTruck = 0.0; // m, TTraficCls mean axles per truck

    // single + 2 tandem + 3 tridem over all classes (TTraficCls.AxleCount).
    double AxleCount() const;
};

// Damage per axle of each criterion; the base and the cracked state only for semi-rigid structures.
struct TDamage
{
    double boundLayer = 0.0;
    double soil = 0.0;
    double base = 0.0;
    double crackedBoundLayer = 0.0;
    double crackedSoil = 0.0;
};

// Sums n w_p / (A R) over the computed weigh-in-motion entries (n the axles of the kind in the class,
// A the traffic's axle count), or f_i w_p / (100 R) over the computed single axles of a histogram.
TDamage AccumulateDamage(const TCriticalValues& values, const TFatigueLaws& laws,
                         const TDamageTraffic& traffic);

// Allowed trucks of each criterion; the base and cracked ones stay 0 for a flexible structure.
struct TAllowedTrucks
{
    double boundLayer = 0.0;
    double soil = 0.0;
    double base = 0.0;
    double crackedBoundLayer = 0.0;
    double crackedSoil = 0.0;
};

// 1 / (damage per axle x mean axles per truck). Throws NumericError when the traffic does no damage to
// the criterion or has no axle per truck.
double AllowedTrucksOf(double damagePerAxle, double meanAxlesPerTruck);
TAllowedTrucks AllowedTrucks(const TDamage& damage, double meanAxlesPerTruck, bool semiRigid);
