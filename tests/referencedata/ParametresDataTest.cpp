// The numbered design parameters of the shipped databases, read as the program reads them: every number
// the program uses is there, every form opens with its limits, and the design laws get sane values.
#include "ShippedDatabases.h"

#include "casemodel/untParametres.h"
#include "compute/CalaspMaterialLaws.h"
#include "editors/ParameterValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

namespace
{

std::unique_ptr<TParametresCls> LoadParameters(const referencedata::TShippedDatabase& database)
{
    auto db = referencedata::Open(database);
    std::unique_ptr<TParametresCls> parameters;
    EXPECT_EQ(LoadDesignParameters(*db, parameters), 0) << database.Label;
    return parameters;
}

const TParametresCls& Shipped()
{
    static const std::unique_ptr<TParametresCls> parameters =
        LoadParameters(referencedata::DesignDatabase("Francais"));
    return *parameters;
}

double P(int number)
{
    return Shipped().GetValue(number);
}

TEST(ShippedParameters, EveryDatabaseServesParametersZeroTo147)
{
    for (const auto& database : referencedata::AllDesignDatabases())
    {
        const auto parameters = LoadParameters(database);
        ASSERT_NE(parameters, nullptr) << database.Label;
        EXPECT_EQ(parameters->Count(), kHighestParameterNumber + 1) << database.Label;
    }
}

TEST(ShippedParameters, EveryValueSuitsItsParametersKind)
{
    // What the parameter editor holds a typed value to, every delivered value passes: its default values
    // can always be saved again.
    for (const auto& database : referencedata::AllDesignDatabases())
    {
        auto db = referencedata::Open(database);
        std::vector<TParametre> rows;
        ASSERT_EQ(db->LoadParametres(0, TDBRequestKind::rkAll, rows), 0) << database.Label;
        for (const TParametre& row : rows)
        {
            SCOPED_TRACE(database.Label + ": parameter " + std::to_string(row.Id) + " " + row.Nom);
            EXPECT_EQ(ParameterValueRefusal(row, row.Valeur, TNumberWords{}, ','), std::nullopt);
        }
    }
}

TEST(ShippedParameters, ParameterNumberIsRowIdMinusOne)
{
    // The designations name their parameter: spot checks across the table, in the program's read order.
    auto db = referencedata::OpenDesignDatabase("English");
    std::vector<TParametre> rows;
    ASSERT_EQ(db->LoadParametres(0, TDBRequestKind::rkAll, rows), 0);
    ASSERT_EQ(rows.size(), 148U);
    for (std::size_t n = 0; n < rows.size(); ++n)
        EXPECT_EQ(rows[n].Id, static_cast<std::int32_t>(n + 1));
    const std::pair<int, const char*> named[] = {
        {0, "asphalt under the slab"},
        {14, "slab concrete"},
        {20, "contact pressure"},
        {65, "density ratio"},
        {66, "Loading frequency"},
        {68, "Glassy modulus"},
        {72, "asphalt"},
        {86, "T^5"},
        {91, "constant term"},
        {99, "Default failure probability"},
        {113, "bound base"},
        {147, "frost depth coefficient"},
    };
    for (const auto& [number, text] : named)
        EXPECT_NE(rows[number].Nom.find(text), std::string::npos) << number << ": " << rows[number].Nom;
}

struct TRangeCase
{
    int Number;
    double Low;
    double High;
    const char* Role;
};

TEST(ShippedParameters, DesignLawValuesLieInTheirPhysicalRanges)
{
    const TRangeCase cases[] = {
        {0, 2000, 15000, "asphalt modulus under a slab, MPa"},
        {12, 1e3, 1e6, "Pasternak G / k, mm2"},
        {13, 2, 6, "axles per truck"},
        {16, 1, 500, "first axle clear of the joint (0 triggers the edge correction), mm"},
        {17, 1000, 2000, "second axle, mm"},
        {18, 2000, 4000, "third axle, mm"},
        {20, 0.4, 1.2, "contact pressure, MPa"},
        {65, 2.3, 2.8, "aggregate / binder density ratio"},
        {66, 1, 30, "loading frequency, Hz"},
        {67, 0.5, 30, "rutting frequency, Hz"},
        {68, 2000, 4000, "glassy bitumen stiffness, MPa"},
        {71, 0, 1, "adherence after cracking"},
        {72, -0.5, -0.1, "asphalt fatigue slope"},
        {75, 0.2, 2, "tensile strength of a bound base, MPa"},
        {76, 500, 10000, "cracked modulus of a bound base, MPa"},
        {77, 1, 12, "voids of a measured layer, %"},
        {97, 50, 200, "epsi6 of an existing asphalt"},
        {98, 50, 200, "epsi6 of an existing known-moduli asphalt"},
        {102, 0.2, 0.6, "scatter of log10 N, soil"},
        {110, 0.2, 0.6, "scatter of log10 N, bound layer"},
        // Strength-ratio fatigue laws of concrete and cement-bound layers scatter more than an overall
        // pavement performance error: the material and the thickness as laid.
        {111, 0.8, 1.2, "scatter of log10 N, slab"},
        {113, 0.8, 1.2, "scatter of log10 N, cement-bound base"},
        {103, 100, 5000, "default ground-water depth, mm"},
        {104, 1, 4, "articulated bus in trucks"},
        {105, 1, 2, "special-item factor, none"},
        {106, 1, 2, "special-item factor, present"},
        {107, 0.05, 1, "largest bus share"},
        {112, 0.5, 5, "default anisotropy"},
        {146, 500, 3000, "frost water-table threshold, mm"},
        {147, 30, 60, "frost depth per root of degree-days, mm"},
    };
    for (const auto& c : cases)
    {
        EXPECT_GE(P(c.Number), c.Low) << c.Number << " " << c.Role;
        EXPECT_LE(P(c.Number), c.High) << c.Number << " " << c.Role;
    }
    for (const int poisson : {1, 2, 3, 70, 73, 74, 78, 96})
    {
        EXPECT_GT(P(poisson), 0.1) << poisson;
        EXPECT_LT(P(poisson), 0.5) << poisson;
    }
}

TEST(ShippedParameters, FatigueSlopesAreStoredInBaseTen)
{
    // Plain-concrete and cement-bound fatigue: 1 - S = log10 N / slope with a slope of 10 to 16.
    for (const int number : {14, 15})
    {
        EXPECT_GT(P(number) / std::numbers::ln10, 10) << number;
        EXPECT_LT(P(number) / std::numbers::ln10, 16) << number;
    }
    // The slab concrete lasts longer than the cement-bound base at the same stress ratio.
    EXPECT_GT(P(14), P(15));
}

TEST(ShippedParameters, FailureProbabilityDefaultLiesStrictlyInsideItsBounds)
{
    EXPECT_GT(P(100), 0);
    EXPECT_LE(P(100), P(99));
    EXPECT_LE(P(99), P(101));
    EXPECT_LT(P(101), 100);
}

TEST(ShippedParameters, FrostFactorsGrowWithSusceptibilityAndShallowWater)
{
    // Factors 1..4: moderately susceptible deep / shallow, highly susceptible deep / shallow.
    for (const int first : {4, 8})
    {
        EXPECT_GT(P(first), 0) << first;
        EXPECT_LE(P(first), P(first + 1)) << first;
        EXPECT_LE(P(first), P(first + 2)) << first;
        EXPECT_LE(P(first + 2), P(first + 3)) << first;
        EXPECT_LE(P(first + 1), P(first + 3)) << first;
        EXPECT_LE(P(first + 3), 1.0) << first;
    }
    // Unknown ground water is taken on the shallow side.
    EXPECT_LT(P(103), P(146));
}

struct TLimitsCase
{
    const char* Control;
    int Minimum;
    int Maximum;
    int Default;   // -1: the control has no default parameter
    int Increment; // -1: the control has no increment parameter
};

// The up-downs of the asphalt form, its surface-layer rows by material code, and the concrete form.
const TLimitsCase kFormLimits[] = {
    {"bound foundation (asphalt form)", 120, 121, 122, 123},
    {"unbound foundation (asphalt form)", 124, 125, 126, 127},
    {"sub-foundation (asphalt form)", 128, 129, 130, 131},
    {"soil CBR (asphalt form)", 59, 60, 132, 133},
    {"concrete layer, codes 1 and 5", 134, 135, 136, 137},
    {"existing asphalt, code 2", 61, 64, 138, 139},
    {"wearing course, code 3", 61, 62, 138, 139},
    {"sub-layer, code 4", 63, 64, 140, 141},
    {"known-moduli wearing course, code 6", 92, 93, 142, 143},
    {"known-moduli sub-layer, code 7", 94, 95, 144, 145},
    {"existing known-moduli asphalt, code 8", 92, 95, 144, 145},
    {"slab (concrete form)", 21, 22, 19, 114},
    {"asphalt under the slab (concrete form)", 23, 24, 115, 116},
    {"bound foundation (concrete form)", 25, 26, 108, 117},
    {"unbound foundation (concrete form)", 27, 28, 109, 118},
    {"sub-foundation (concrete form)", 29, 30, 69, 119},
    {"Westergaard k", 31, 32, -1, -1},
    {"Pasternak G (default = minimum)", 33, 34, 33, -1},
    {"dynamic factor (default = minimum)", 35, 36, 35, -1},
    {"calibration coefficient", 37, 38, 85, -1},
    {"back-calculation Poisson ratio", 41, 42, 78, -1},
    {"anisotropy", 43, 44, 112, -1},
    {"back-calculation adherence (default = maximum)", 45, 46, 46, -1},
    {"curviameter sensors", 79, 80, 83, -1},
    {"deflectometer sensors", 81, 82, 84, -1},
};

// The forms truncate (asphalt form) or round (concrete form) each limit; both must pass their checks.
TEST(ShippedParameters, EveryFormOpensWithConsistentLimits)
{
    for (const auto& c : kFormLimits)
    {
        SCOPED_TRACE(c.Control);
        ASSERT_GE(P(c.Minimum), 0);
        ASSERT_GE(P(c.Maximum), 0);
        EXPECT_LE(P(c.Minimum), P(c.Maximum));
        EXPECT_LE(std::round(P(c.Minimum)), std::round(P(c.Maximum)));
        EXPECT_LE(std::trunc(P(c.Minimum)), std::trunc(P(c.Maximum)));
        if (c.Default >= 0)
        {
            EXPECT_GE(P(c.Default), P(c.Minimum));
            EXPECT_LE(P(c.Default), P(c.Maximum));
        }
        if (c.Increment >= 0)
        {
            EXPECT_GE(std::trunc(P(c.Increment)), 1);
            EXPECT_LE(P(c.Increment), P(c.Maximum));
        }
    }
    // A cement-bound base is laid at least as thick under a slab (concrete form) as under asphalt.
    EXPECT_EQ(P(25), P(120));
    // The back-calculation lists sensor counts from 4 and handles at most 10.
    EXPECT_EQ(P(79), 4);
    EXPECT_EQ(P(81), 4);
    EXPECT_LE(P(80), 10);
    EXPECT_LE(P(82), 10);
}

// The simplified method's built-in defaults must fall inside the limits the parameters give it.
TEST(ShippedParameters, SimplifiedMethodDefaultsFallInsideTheirLimits)
{
    const std::tuple<int, int, double> limits[] = {
        {61, 62, 50},  {63, 64, 100}, {92, 93, 50},  {94, 95, 100},
        {25, 26, 150}, {27, 28, 200}, {29, 30, 400}, {59, 60, 4},
    };
    for (const auto& [minimum, maximum, builtInDefault] : limits)
    {
        EXPECT_LE(std::trunc(P(minimum)), builtInDefault) << minimum;
        EXPECT_GE(std::trunc(P(maximum)), builtInDefault) << maximum;
    }
}

// The temperature polynomial moves a modulus measured at one temperature to another. Applied to the
// catalogue base mix it was fitted to, it must follow the program's own mix law and make the modulus fall
// as the temperature rises, with no zero or sign change over the temperatures a pavement sees.
TEST(ShippedParameters, TemperaturePolynomialShiftsAModulusLikeTheMixLaw)
{
    auto db = referencedata::OpenDesignDatabase("Francais");
    std::vector<TSousCouchesEnrobe> mixes;
    ASSERT_EQ(db->LoadSousCouchesEnrobe(2, TDBRequestKind::rkSousCouchesEnrobe, mixes), 0);
    ASSERT_EQ(mixes.size(), 1U);
    const TSousCouchesEnrobe& mix = mixes.front();
    ASSERT_NE(mix.Nom.find("AC 20 base 35/50"), std::string::npos);

    const TAsphaltMaterialLaws laws([](int number) { return P(number); });
    const double ratio = mix.BinderInMass / (100 - mix.BinderInMass) * P(65);
    TAsphaltModulusInputs in;
    in.ringBallTemperature = mix.RandBTemp;
    in.penetration = mix.Penetration;
    in.frequency = P(66);
    in.voids = mix.VoidsInVol;
    in.aggregateVolume = (100 - mix.VoidsInVol) / (ratio + 1);
    in.binderVolume = in.aggregateVolume * ratio;
    const auto lawAt = [&](double temperature)
    {
        in.temperature = temperature;
        return laws.AsphaltModulusInternal(in);
    };

    const double measuredAt = 20;
    const double measured = lawAt(measuredAt);
    double previous = std::numeric_limits<double>::infinity();
    for (double t = -10; t <= 50; t += 2.5)
    {
        EXPECT_GT(laws.TemperaturePolynomial(t), 0) << t;
        const double shifted = laws.ShiftModulus(measured, measuredAt, t);
        EXPECT_LT(shifted, previous) << t;
        EXPECT_NEAR(shifted / lawAt(t), 1.0, 0.15) << t;
        previous = shifted;
    }
}

// The parameter editor rewrites every value it saves from its "%.3e" text, three significant digits. The
// temperature polynomial must survive that rounding, or saving the table unchanged would move every
// shifted modulus.
TEST(ShippedParameters, TemperaturePolynomialSurvivesTheEditorsRounding)
{
    const auto polynomial = [](double t, bool rounded)
    {
        double sum = 0;
        for (int power = 5; power >= 0; --power)
        {
            double c = P(91 - power);
            if (rounded && c != 0)
            {
                const double unit = std::pow(10.0, std::floor(std::log10(std::abs(c))) - 2);
                c = std::round(c / unit) * unit;
            }
            sum += c * std::pow(t, power);
        }
        return sum;
    };
    for (double t = -10; t <= 50; t += 2.5)
        EXPECT_NEAR(polynomial(t, true) / polynomial(t, false), 1.0, 0.01) << t;
}

} // namespace
