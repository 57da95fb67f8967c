#include "editors/ParameterValues.h"

#include "foundation/NumberFormat.h"
#include "foundation/RegionalSettings.h"

#include <cmath>
#include <limits>
#include <map>

namespace
{

// The parameters of a kind, by ranges of numbers. Only the coefficients of the temperature polynomial
// (86 to 91), which may take any sign, and the reserved numbers that nothing reads (39, 40, 47 to 58) take
// any number. The comments of data/database/rows/common/10_parametres.sql say what each parameter is.
struct TKindRange
{
    std::int32_t First;
    std::int32_t Last;
    TPhysicalKind Kind;
    bool MayBeUndefined; // a limit, a start or a step of a form's field
    bool Whole = false;  // read as a whole number: a count, or a limit of an up-down of the asphalt form
};

using P = TPhysicalKind;
constexpr bool kValue = false;
constexpr bool kLimit = true;
constexpr bool kWhole = true;

constexpr TKindRange kKindRanges[] = {
    {0, 0, P::Modulus, kValue},                   // asphalt under the slab
    {1, 3, P::IsotropicPoisson, kValue},          // concrete, asphalt, bound foundation
    {4, 11, P::Fraction, kValue},                 // frost factors: a share of the frost depth
    {12, 12, P::Area, kValue},                    // Pasternak G / k of the soil
    {13, 13, P::AxlesPerTruck, kValue},           // mean number of axles of a truck
    {14, 15, P::StressFatigueSlope, kValue},      // slab, cement-bound base
    {16, 18, P::Length, kValue},                  // axle positions from the joint
    {19, 19, P::Length, kLimit},                  // the slab's thickness: start
    {20, 20, P::ContactPressure, kValue},         // tyre pressure
    {21, 30, P::Length, kLimit},                  // the concrete form's thicknesses: bounds
    {31, 32, P::ReactionModulus, kLimit},         // the soil's k: bounds
    {33, 34, P::FoundationShear, kLimit},         // Pasternak G: start and minimum, maximum
    {35, 38, P::Factor, kLimit},                  // dynamic factor, wedging coefficient: bounds
    {41, 42, P::IsotropicPoisson, kLimit},        // back-calculation: bounds
    {43, 44, P::Factor, kLimit},                  // anisotropy Ev/Eh: bounds
    {45, 46, P::Fraction, kLimit},                // back-calculation adherence: bounds
    {59, 60, P::BearingRatio, kLimit, kWhole},    // the soil's CBR: bounds
    {61, 64, P::Length, kLimit, kWhole},          // surface layers: bounds
    {65, 65, P::Factor, kValue},                  // aggregate / binder density ratio
    {66, 67, P::Frequency, kValue},               // loading frequencies
    {68, 68, P::Modulus, kValue},                 // the bitumen's glassy modulus
    {69, 69, P::Length, kLimit},                  // sub-foundation of a rigid structure: start
    {70, 70, P::IsotropicPoisson, kValue},        // cracked bound foundation
    {71, 71, P::Fraction, kValue},                // adherence after cracking
    {72, 72, P::StrainFatigueSlope, kValue},      // asphalt
    {73, 74, P::IsotropicPoisson, kValue},        // sub-foundation, unbound foundation
    {75, 75, P::Strength, kValue},                // tensile strength of a bound foundation
    {76, 76, P::Modulus, kValue},                 // cracked modulus of a bound foundation
    {77, 77, P::Percentage, kValue},              // void content of an existing asphalt layer
    {78, 78, P::CrossAnisotropicPoisson, kValue}, // the soil
    // Sensor counts: the back-calculation lists the counts from the smallest to the largest, so none may
    // be missing.
    {79, 84, P::Count, kValue, kWhole},
    {85, 85, P::Factor, kLimit},                 // wedging coefficient: start
    {92, 95, P::Length, kLimit, kWhole},         // known-moduli layers: bounds
    {96, 96, P::IsotropicPoisson, kValue},       // known-moduli asphalt
    {97, 98, P::Microstrain, kValue},            // epsilon 6 of existing asphalt
    {99, 99, P::Percentage, kValue},             // failure probability: the one proposed
    {100, 101, P::Percentage, kLimit},           // failure probability: bounds
    {102, 102, P::LifeScatter, kValue},          // the soil
    {103, 103, P::Length, kValue},               // ground-water depth proposed
    {104, 104, P::Factor, kValue},               // weight of an articulated bus, in trucks
    {105, 106, P::Factor, kValue},               // special layout factors
    {107, 107, P::Fraction, kValue},             // the largest share of buses
    {108, 109, P::Length, kLimit},               // foundations of a rigid structure: start
    {110, 111, P::LifeScatter, kValue},          // bound surface layers, concrete slab
    {112, 112, P::Factor, kValue},               // the soil's anisotropy proposed
    {113, 113, P::LifeScatter, kValue},          // cement-bound base
    {114, 119, P::Length, kLimit},               // the concrete form's starts and steps
    {120, 131, P::Length, kLimit, kWhole},       // foundations of the asphalt form
    {132, 133, P::BearingRatio, kLimit, kWhole}, // the soil's CBR: start, step
    {134, 145, P::Length, kLimit, kWhole},       // concrete and surface layers of the asphalt form
    {146, 146, P::Length, kValue},               // ground-water depth beyond which it is deep
    {147, 147, P::Factor, kValue},               // frost depth per root of the frost index
};

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

TParameterKind ParameterKind(std::int32_t number)
{
    for (const TKindRange& range : kKindRanges)
        if (number >= range.First && number <= range.Last)
            return {range.Kind, range.MayBeUndefined, range.Whole};
    return {};
}

std::optional<std::string> ParameterValueRefusal(const TParametre& parameter, double value,
                                                 const TNumberWords& words, char separator)
{
    const TParameterKind kind = ParameterKind(parameter.Id - 1);
    if (value == kParameterNotDefined && (!kind.Kind || kind.MayBeUndefined))
        return std::nullopt;
    TNumberRule rule;
    rule.Name = std::string(Trimmed(parameter.Nom));
    if (kind.Kind)
    {
        rule.LimitDigits = PhysicalLimitDigits(*kind.Kind);
        rule.Bounds = {PhysicalBounds(*kind.Kind)};
    }
    if (kind.Whole)
    {
        rule.Kind = TNumberKind::Integer;
        rule.Bounds.push_back(TNumberBounds::Between(std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()));
    }
    // A parameter of no kind takes any number, but a number all the same.
    const TNumberCheck check = CheckNumberValue(value, rule, words, separator);
    if (!check.Taken())
        return check.Refusal;
    if (kind.Whole && value != std::trunc(value))
        return NamedSentence(rule.Name, words.NotAnInteger);
    return std::nullopt;
}

std::string ShowParameterValue(double value, char separator, const std::string& notDefined)
{
    if (value == kParameterNotDefined)
        return notDefined;
    return FormatScientific(value, 3, 3, separator);
}

TCellEdit EditParameterValue(TParametre& parameter, std::string_view text, const TParameterValueTexts& texts,
                             char separator)
{
    const std::string_view typed = Trimmed(text);
    if (typed.empty())
        return {false, texts.Missing};
    double value = kParameterNotDefined;
    if (typed != Trimmed(texts.NotDefined))
    {
        TRegionalSettings parser(separator);
        value = parser.StringToFloatLocal(typed);
        if (parser.ErrorCode() != TRegionalSettings::Code::Done || !std::isfinite(value))
            return {false, NamedSentence(std::string(Trimmed(parameter.Nom)), texts.NotANumber)};
    }
    if (const std::optional<std::string> refusal =
            ParameterValueRefusal(parameter, value, texts.Numbers, separator))
        return {false, *refusal};
    parameter.Valeur = value;
    return {};
}

std::vector<TParameterDefault> MatchParameterDefaults(const std::vector<TParametre>& rows,
                                                      const std::vector<TParametre>& defaults)
{
    std::map<std::int32_t, const TParametre*> byId;
    for (const TParametre& row : defaults)
        byId.emplace(row.Id, &row);
    std::vector<TParameterDefault> matched;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (const auto found = byId.find(rows[i].Id); found != byId.end())
            matched.push_back({static_cast<int>(i), *found->second});
    return matched;
}
