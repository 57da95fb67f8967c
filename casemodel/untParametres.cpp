#include "casemodel/untParametres.h"

#include "foundation/untDimDB.h"

#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

namespace
{

// ln 10 to the precision of the extended type.
constexpr long double kLn10 = 2.302585092994045684017991454684364208L;

std::size_t Index(std::int32_t number, std::size_t count)
{
    if (number < 0 || static_cast<std::size_t>(number) >= count)
        throw std::out_of_range("Parameter " + std::to_string(number) + " does not exist (the design " +
                                "database holds " + std::to_string(count) + " parameters)");
    return static_cast<std::size_t>(number);
}

} // namespace

TParametresCls::TParametresCls(std::int32_t count)
{
    if (count < 0)
        throw std::invalid_argument("A negative parameter count");
    m_values.assign(static_cast<std::size_t>(count), 0.0);
}

double TParametresCls::GetValue(std::int32_t number) const
{
    const double stored = m_values[Index(number, m_values.size())];
    if (number == 14 || number == 15)
        return static_cast<double>(static_cast<long double>(stored) * kLn10);
    return stored;
}

double TParametresCls::StoredValue(std::int32_t number) const
{
    return m_values[Index(number, m_values.size())];
}

void TParametresCls::SetValue(std::int32_t number, double value)
{
    m_values[Index(number, m_values.size())] = value;
}

int LoadDesignParameters(TDimensionDB& db, std::unique_ptr<TParametresCls>& parameters)
{
    TAParametre values;
    if (db.LoadParameterValues(0, TDBRequestKind::rkAll, values) != 0)
        return -2;
    try
    {
        // Every computation would read past a shorter table.
        if (values.size() < static_cast<std::size_t>(kHighestParameterNumber) + 1)
            return -1;
        auto loaded = std::make_unique<TParametresCls>(static_cast<std::int32_t>(values.size()));
        // The rows come in key order and parameter n is stored in the row of Id n + 1: the n-th value read
        // (counting from 0) is parameter n.
        for (std::size_t i = 0; i < values.size(); ++i)
            loaded->SetValue(static_cast<std::int32_t>(i), values[i]);
        parameters = std::move(loaded);
        return 0;
    }
    catch (const std::exception&)
    {
        return -1;
    }
}

namespace
{

// The parameters of a kind, by ranges of Ids. Only the coefficients of the temperature polynomial (Ids 87
// to 92), which may take any sign, and the reserved Ids that nothing reads (40, 41, 48 to 59) take any
// number. The comments of data/database/rows/common/10_parametres.sql say what each parameter is (they
// count from 0: the parameter of Id n is their n - 1).
struct TKindRange
{
    std::int32_t First;
    std::int32_t Last;
    TPhysicalKind Kind;
    bool MayBeUndefined; // a limit, a start or a step of a form's field
    bool Whole = false;  // read as a whole number: a count, or a limit of an up-down of the asphalt form
    TNumberBounds Use = TNumberBounds::None();
    int UseLimitDigits = -1;
};

using P = TPhysicalKind;
constexpr bool kValue = false;
constexpr bool kLimit = true;
constexpr bool kWhole = true;
constexpr bool kReal = false;

// No layer, slab, axle group or step of a pavement reaches 10 m: thicknesses are a few hundred millimetres,
// a tridem spans under 3 m and a jointed slab is at most about 6 m long.
const TNumberBounds kPavementLength = TNumberBounds::AtMost(10000.0);
// A water table deeper than 100 m plays no part in the frost of a pavement.
const TNumberBounds kWaterDepth = TNumberBounds::AtMost(100000.0);
// G / k = H² / (6 (1 + v)) for an elastic layer of depth H (the continuum reduction of the two-parameter
// foundation): a compressible layer 24 m deep, far below where a wheel's stresses fade, with v = 0 gives
// 1e8 mm².
const TNumberBounds kShearToReaction = TNumberBounds::AtMost(1e8);
// Sound rock (E about 50,000 N/mm²) one metre thick reacts with k = E / H = 50 N/mm³.
const TNumberBounds kReaction = TNumberBounds::AtMost(100.0);
// G = E H / (6 (1 + v)): sound rock over the 24 m of the G / k bound gives about 2e8 N/mm.
const TNumberBounds kShear = TNumberBounds::AtMost(1e9);
// A wheel bouncing over a faulted joint loads the slab at most about twice its static load, and a
// calibration coefficient of more than ten would no longer describe the same model.
const TNumberBounds kLoadFactor = TNumberBounds::AtMost(10.0);
// Soils and granular layers measure Ev / Eh from about 0.3 to 3.
const TNumberBounds kAnisotropy = TNumberBounds::AtMost(10.0);
// N = 10^(S (1 - stress ratio)): published laws of plain concrete and cement-bound layers have S from about
// 10 to 20; S = 50 lets an unstressed layer allow 10^50 repetitions, finite in every fatigue law, in the
// life along the adherence periods and through their curling terms.
const TNumberBounds kStressSlope = TNumberBounds::AtMost(50.0);
// eps = eps6 (N / 1e6)^b: published asphalt laws have a strain exponent -1/b of about 3 to 7 (5 for the
// usual b = -0.2); -1/b from 1 to 20 keeps N = 1e6 (eps / eps6)^(1/b) finite for every strain a layer can
// take, where b near 0 would give an infinite N for any strain below eps6.
const TNumberBounds kStrainSlope = TNumberBounds::Between(-1.0, -0.05);
// Fatigue series of concrete scatter by 0.5 to 0.8 in log10 N, whole pavements by 0.4 to 0.5, and design
// methods take at most about 1.2; 2 decades keeps the lives at any failure probability a design offers
// (1 % to 99 %) within a factor 10^(2.33 x 2) of the median.
const TNumberBounds kScatter = TNumberBounds::AtMost(2.0);
// The densest aggregates of road mixes (steel slag about 3.6 Mg/m³, barite 4.5) over the lightest bitumen
// (0.97 Mg/m³) give 4.6.
const TNumberBounds kDensityRatio = TNumberBounds::AtMost(5.0);
// Stiffness tests run up to about 100 Hz, and a wheel at motorway speed loads a layer at about 50 Hz.
const TNumberBounds kFrequency = TNumberBounds::AtMost(1000.0);
// The damage of an articulated bus (28 t on three axles at most) or the factor of a special layout, in
// trucks: a few at most.
const TNumberBounds kTruckEquivalent = TNumberBounds::AtMost(10.0);
// Stefan's frost depth z = sqrt(2 k I / L): the most conductive frozen ground (about 4 W/(m.K)) with the
// least latent heat of a soil that can still be frost-susceptible (a few % of water, about 10 MJ/m³) gives
// 263 mm per root of °C.day.
const TNumberBounds kFrostDepthCoefficient = TNumberBounds::AtMost(300.0);
// The soil's modulus is taken as ten times its CBR: a CBR of 1000 %, ten times the standard crushed stone,
// already gives 10,000 N/mm², the stiffness of rock rather than of a soil.
const TNumberBounds kSoilBearingRatio = TNumberBounds::AtMost(1000.0);

const TKindRange kKindRanges[] = {
    {1, 1, P::Modulus, kValue},                                      // asphalt under the slab
    {2, 4, P::IsotropicPoisson, kValue},                             // concrete, asphalt, bound base
    {5, 12, P::Fraction, kValue},                                    // frost factors: share of the depth
    {13, 13, P::Area, kValue, kReal, kShearToReaction},              // Pasternak G / k of the soil
    {14, 14, P::AxlesPerTruck, kValue},                              // mean number of axles of a truck
    {15, 16, P::StressFatigueSlope, kValue, kReal, kStressSlope},    // slab, cement-bound base
    {17, 19, P::Length, kValue, kReal, kPavementLength},             // axle positions from the joint
    {20, 20, P::Length, kLimit, kReal, kPavementLength},             // the slab's thickness: start
    {21, 21, P::ContactPressure, kValue},                            // tyre pressure
    {22, 31, P::Length, kLimit, kReal, kPavementLength},             // concrete form's thicknesses
    {32, 33, P::ReactionModulus, kLimit, kReal, kReaction},          // the soil's k: bounds
    {34, 35, P::FoundationShear, kLimit, kReal, kShear},             // Pasternak G: start/min, max
    {36, 39, P::Factor, kLimit, kReal, kLoadFactor},                 // dynamic factor, calibration
    {42, 43, P::IsotropicPoisson, kLimit},                           // back-calculation: bounds
    {44, 45, P::Factor, kLimit, kReal, kAnisotropy},                 // anisotropy Ev/Eh: bounds
    {46, 47, P::Fraction, kLimit},                                   // back-calculation adherence
    {60, 61, P::BearingRatio, kLimit, kWhole, kSoilBearingRatio},    // the soil's CBR: bounds
    {62, 65, P::Length, kLimit, kWhole, kPavementLength},            // surface layers: bounds
    {66, 66, P::Factor, kValue, kReal, kDensityRatio},               // aggregate / binder density
    {67, 68, P::Frequency, kValue, kReal, kFrequency},               // loading frequencies
    {69, 69, P::Modulus, kValue},                                    // the bitumen's glassy modulus
    {70, 70, P::Length, kLimit, kReal, kPavementLength},             // rigid sub-foundation: start
    {71, 71, P::IsotropicPoisson, kValue},                           // cracked bound base
    {72, 72, P::Fraction, kValue},                                   // adherence after cracking
    {73, 73, P::StrainFatigueSlope, kValue, kReal, kStrainSlope, 2}, // asphalt
    {74, 75, P::IsotropicPoisson, kValue},                           // sub-foundation, unbound base
    {76, 76, P::Strength, kValue},                                   // tensile strength of a bound base
    {77, 77, P::Modulus, kValue},                                    // cracked modulus of a bound base
    {78, 78, P::Percentage, kValue},                                 // voids of an existing asphalt
    {79, 79, P::CrossAnisotropicPoisson, kValue},                    // the soil
    // Sensor counts: the back-calculation lists the counts from the smallest to the largest, so none may
    // be missing.
    {80, 85, P::Count, kValue, kWhole},
    {86, 86, P::Factor, kLimit, kReal, kLoadFactor},                // calibration: start
    {93, 96, P::Length, kLimit, kWhole, kPavementLength},           // known-moduli layers: bounds
    {97, 97, P::IsotropicPoisson, kValue},                          // known-moduli asphalt
    {98, 99, P::Microstrain, kValue},                               // epsilon 6 of existing asphalt
    {100, 100, P::Percentage, kValue},                              // failure probability proposed
    {101, 102, P::Percentage, kLimit},                              // failure probability: bounds
    {103, 103, P::LifeScatter, kValue, kReal, kScatter},            // the soil
    {104, 104, P::Length, kValue, kReal, kWaterDepth},              // ground-water depth proposed
    {105, 105, P::Factor, kValue, kReal, kTruckEquivalent},         // an articulated bus, in trucks
    {106, 107, P::Factor, kValue, kReal, kTruckEquivalent},         // special layout factors
    {108, 108, P::Fraction, kValue},                                // the largest share of buses
    {109, 110, P::Length, kLimit, kReal, kPavementLength},          // rigid foundations: start
    {111, 112, P::LifeScatter, kValue, kReal, kScatter},            // bound surface layers, slab
    {113, 113, P::Factor, kValue, kReal, kAnisotropy},              // the soil's anisotropy proposed
    {114, 114, P::LifeScatter, kValue, kReal, kScatter},            // cement-bound base
    {115, 120, P::Length, kLimit, kReal, kPavementLength},          // concrete form: starts, steps
    {121, 132, P::Length, kLimit, kWhole, kPavementLength},         // asphalt form's foundations
    {133, 134, P::BearingRatio, kLimit, kWhole, kSoilBearingRatio}, // the soil's CBR: start, step
    {135, 146, P::Length, kLimit, kWhole, kPavementLength},         // asphalt form's layers
    {147, 147, P::Length, kValue, kReal, kWaterDepth},              // water table deeper than: deep
    {148, 148, P::Factor, kValue, kReal, kFrostDepthCoefficient},   // frost depth per root of index
};

// The program counts in 32-bit whole numbers.
const TNumberBounds kWholeNumbers = TNumberBounds::Between(std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max());

bool BelowLimit(double value, const TNumberLimit& limit)
{
    return value < limit.Value || (!limit.Inclusive && value == limit.Value);
}

bool AboveLimit(double value, const TNumberLimit& limit)
{
    return value > limit.Value || (!limit.Inclusive && value == limit.Value);
}

// The limit of the bounds that the value lies beyond, if any.
std::optional<TParameterBreach> Beyond(const TNumberBounds& bounds, double value, int digits)
{
    using F = TParameterBreach::Fault;
    if (bounds.Minimum && BelowLimit(value, *bounds.Minimum))
        return TParameterBreach{bounds.Minimum->Inclusive ? F::BelowMinimum : F::NotAbove,
                                bounds.Minimum->Value, digits};
    if (bounds.Maximum && AboveLimit(value, *bounds.Maximum))
        return TParameterBreach{bounds.Maximum->Inclusive ? F::AboveMaximum : F::NotBelow,
                                bounds.Maximum->Value, digits};
    return std::nullopt;
}

} // namespace

TParameterKind ParameterKind(std::int32_t id)
{
    for (const TKindRange& range : kKindRanges)
        if (id >= range.First && id <= range.Last)
            return {range.Kind, range.MayBeUndefined, range.Whole, range.Use, range.UseLimitDigits};
    return {};
}

std::optional<TParameterBreach> ParameterBreach(std::int32_t id, double value)
{
    using F = TParameterBreach::Fault;
    const TParameterKind kind = ParameterKind(id);
    if (!std::isfinite(value))
        return TParameterBreach{F::NotFinite, 0.0, 0};
    if (value == kParameterNotDefined && (!kind.Kind || kind.MayBeUndefined))
        return std::nullopt;
    if (kind.Kind)
    {
        const int digits = LimitDigits(PhysicalBounds(*kind.Kind));
        if (auto breach = Beyond(PhysicalBounds(*kind.Kind), value, digits))
            return breach;
        if (auto breach = Beyond(kind.Use, value, kind.UseLimitDigits >= 0 ? kind.UseLimitDigits : digits))
            return breach;
    }
    if (kind.Whole)
    {
        if (auto breach = Beyond(kWholeNumbers, value, 0))
            return breach;
        if (value != std::trunc(value))
            return TParameterBreach{F::NotWhole, 0.0, 0};
    }
    return std::nullopt;
}
