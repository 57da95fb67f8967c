// The material laws of the flexible and semi-rigid design: asphalt mix moduli by both bitumen-stiffness
// routes, the temperature shift of a measured modulus, concrete modulus and strength.
#include "compute/CalaspMaterialLaws.h"
#include "compute/ComputeRefusal.h"

#include "compute/NumericError.h"
#include "stiffness/Rheolib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace
{

// Glassy stiffness 3000 MPa and a temperature polynomial 1e-5 x^5 ... + 3000 (parameters 86 to 91).
const std::map<int, double> kParameters = {{68, 3000}, {86, 1e-5}, {87, -2e-4}, {88, 0.01},
                                           {89, -0.5}, {90, -60},  {91, 3000}};

TAsphaltMaterialLaws Laws(const std::map<int, double>& parameters = kParameters)
{
    return TAsphaltMaterialLaws([parameters](int n) { return parameters.at(n); });
}

// A mix of 83 % aggregate, 12 % binder (pen 50, softening point 50 degrees C) and 5 % voids at 10 Hz.
TAsphaltModulusInputs Mix(double temperature)
{
    return {.temperature = temperature,
            .ringBallTemperature = 50,
            .penetration = 50,
            .frequency = 10,
            .aggregateVolume = 83,
            .binderVolume = 12,
            .voids = 5};
}

} // namespace

// Expected: the two stages evaluated with mpmath at 30 digits. 39 and 41 degrees C lie on either side of
// the switch of the temperature factor at T_RB - 10 = 40; the other form would move J there by about 0.006.
TEST(AsphaltModulus, InternalRouteFollowsTheViscoelasticApproximation)
{
    struct Case
    {
        TAsphaltModulusInputs in;
        double j;
        double modulus;
    };
    const Case cases[] = {
        {Mix(15), -1.4488612765739373, 10437.634613746977},
        {Mix(-10), -0.32459367921107071, 26200.162068873685}, // below 0 degrees C
        {Mix(39), -3.3556377735954618, 678.69535575627466},
        {Mix(40), -3.4425077265631588, 578.55791152412712}, // a_T = 1 by either form
        {Mix(41), -3.5230153669789826, 497.63341446756994},
        {{.temperature = 15,
          .ringBallTemperature = 46,
          .penetration = 80,
          .frequency = 10,
          .aggregateVolume = 80,
          .binderVolume = 13,
          .voids = 7},
         -1.7221362307033009,
         5360.8305478978817},
        {{.temperature = 15,
          .ringBallTemperature = 60,
          .penetration = 25,
          .frequency = 3,
          .aggregateVolume = 85,
          .binderVolume = 11,
          .voids = 4},
         -1.5594327423317035,
         12304.979942492293},
    };
    const TAsphaltMaterialLaws laws = Laws();
    for (const Case& c : cases)
    {
        SCOPED_TRACE("T = " + std::to_string(c.in.temperature) + ", pen " + std::to_string(c.in.penetration));
        EXPECT_NEAR(laws.BitumenStiffnessIndexInternal(c.in), c.j, 1e-12);
        EXPECT_NEAR(laws.AsphaltModulusInternal(c.in), c.modulus, 1e-10 * c.modulus);
        EXPECT_EQ(laws.AsphaltModulus(c.in), laws.AsphaltModulusInternal(c.in));
    }
}

// Both forms of the temperature factor give 1 at T = T_RB - 10, so the modulus runs on without a step.
TEST(AsphaltModulus, IsContinuousWhereTheTemperatureFactorSwitchesForm)
{
    const TAsphaltMaterialLaws laws = Laws();
    const double at = laws.AsphaltModulusInternal(Mix(40));
    EXPECT_NEAR(laws.AsphaltModulusInternal(Mix(40 - 1e-9)), at, 1e-8 * at);
    EXPECT_NEAR(laws.AsphaltModulusInternal(Mix(40 + 1e-9)), at, 1e-8 * at);
    double previous = laws.AsphaltModulusInternal(Mix(-30));
    for (int t = -29; t <= 60; ++t)
    {
        SCOPED_TRACE(t);
        const double e = laws.AsphaltModulusInternal(Mix(t));
        EXPECT_LT(e, previous); // a mix softens as it warms
        previous = e;
    }
}

// The second stage of both routes agrees for the same J wherever H <= 0; above, the nomograph route takes
// |H| and stays below the limiting modulus. E_inf = 14360 x R^0.55 x e^(-0.0584 Vv).
TEST(AsphaltModulus, BothRoutesGiveTheSameMixModulusForTheSameBitumenStiffness)
{
    const TAsphaltModulusInputs mix = Mix(15);
    const double limit = 14360 * std::pow(83.0 / 12, 0.55) * std::exp(-0.0584 * 5);
    for (double j : {0.0, -0.3, -1.4488612765739373, -4.0, -8.0})
    {
        SCOPED_TRACE(j);
        const double internal = TAsphaltMaterialLaws::MixModulus(j, mix, false);
        EXPECT_NEAR(TAsphaltMaterialLaws::MixModulus(j, mix, true), internal, 1e-12 * internal);
        EXPECT_LE(internal, limit * (1 + 1e-15));
    }
    EXPECT_NEAR(TAsphaltMaterialLaws::MixModulus(0, mix, false), limit, 1e-10 * limit);

    // R = 20 and J = -0.1: H = -0.1 (1 - 1.35 (1 - e^-2.6)(1 - 0.011)) = +0.02363 > 0.
    const TAsphaltModulusInputs rich = {.aggregateVolume = 80, .binderVolume = 4, .voids = 0};
    const double richLimit = 14360 * std::pow(20.0, 0.55);
    const double h = -0.1 * (1 - 1.35 * (1 - std::exp(-2.6)) * (1 - 0.011));
    EXPECT_NEAR(TAsphaltMaterialLaws::MixModulus(-0.1, rich, false), richLimit * std::pow(10, h), 1e-9);
    EXPECT_NEAR(TAsphaltMaterialLaws::MixModulus(-0.1, rich, true), richLimit / std::pow(10, h), 1e-9);
}

// The nomograph route reads log10 of the stiffness in Pa from Rheolib and measures it against E_g in MPa.
TEST(AsphaltModulus, VanderPoelRouteReadsTheNomographOfRheolib)
{
    TAsphaltMaterialLaws laws = Laws();
    for (double t : {-10.0, 5.0, 15.0, 30.0})
    {
        SCOPED_TRACE(t);
        const TAsphaltModulusInputs mix = Mix(t);
        const double v = VanderPoel(50, 50, 10, t);
        ASSERT_GT(v, -20);
        const double j = v - std::log10(3000e6);
        EXPECT_NEAR(laws.BitumenStiffnessIndexVanderPoel(mix), j, 1e-13);
        const double e = TAsphaltMaterialLaws::MixModulus(j, mix, true);
        EXPECT_NEAR(laws.AsphaltModulusVanderPoel(mix), e, 1e-12 * e);
    }
    EXPECT_FALSE(laws.UseVanderPoel);
    laws.UseVanderPoel = true;
    EXPECT_EQ(laws.AsphaltModulus(Mix(15)), laws.AsphaltModulusVanderPoel(Mix(15)));
    laws.Clear();
    EXPECT_EQ(laws.AsphaltModulus(Mix(15)), laws.AsphaltModulusInternal(Mix(15)));
}

// A code of the library is not a logarithm: the route refuses with the code in its text.
TEST(AsphaltModulus, VanderPoelCodesAreRefusedNotTakenAsLogarithms)
{
    const TAsphaltMaterialLaws laws = Laws();
    struct Case
    {
        TAsphaltModulusInputs in;
        const char* code;
    };
    TAsphaltModulusInputs noFrequency = Mix(15);
    noFrequency.frequency = 0;
    TAsphaltModulusInputs noPenetration = Mix(15);
    noPenetration.penetration = 0;
    const Case cases[] = {{noFrequency, "-23"}, {noPenetration, "-29"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        try
        {
            laws.AsphaltModulusVanderPoel(c.in);
            ADD_FAILURE() << "no refusal";
        }
        catch (const NumericError& e)
        {
            EXPECT_NE(std::string(e.what()).find(c.code), std::string::npos) << e.what();
        }
    }
}

TEST(AsphaltModulus, RefusesInputsWithoutModulus)
{
    struct Case
    {
        const char* what;
        TAsphaltModulusInputs in;
    };
    auto with = [](auto change)
    {
        TAsphaltModulusInputs in = Mix(15);
        change(in);
        return in;
    };
    const Case cases[] = {
        {"zero penetration", with([](auto& in) { in.penetration = 0; })},
        {"negative penetration", with([](auto& in) { in.penetration = -5; })},
        {"softening point 25", with([](auto& in) { in.ringBallTemperature = 25; })},
        {"zero frequency", with([](auto& in) { in.frequency = 0; })},
        {"no binder", with([](auto& in) { in.binderVolume = 0; })},
        {"no aggregate", with([](auto& in) { in.aggregateVolume = 0; })},
        // A susceptibility of -1/50 makes the penetration index infinite.
        {"infinite penetration index",
         with([](auto& in) { in.ringBallTemperature = 25 - 50 * (std::log10(800.0) - std::log10(50.0)); })},
    };
    const TAsphaltMaterialLaws laws = Laws();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(laws.AsphaltModulusInternal(c.in), NumericError);
    }
    std::map<int, double> noGlass = kParameters;
    noGlass[68] = 0;
    EXPECT_THROW(Laws(noGlass).AsphaltModulusInternal(Mix(15)), NumericError);
    EXPECT_THROW(Laws(noGlass).AsphaltModulusVanderPoel(Mix(15)), NumericError);
}

// P(x) = 1e-5 x^5 - 2e-4 x^4 + 0.01 x^3 - 0.5 x^2 - 60 x + 3000, by hand; exact at winter temperatures
// below 0 degrees C, where a power through exp(n ln x) would fail.
TEST(ShiftModulus, ScalesByTheTemperaturePolynomial)
{
    const TAsphaltMaterialLaws laws = Laws();
    const auto p = [](double x) {
        return 1e-5 * x * x * x * x * x - 2e-4 * x * x * x * x + 0.01 * x * x * x - 0.5 * x * x - 60 * x +
               3000;
    };
    for (double x : {-20.0, -2.0, 0.0, 15.0, 40.0})
    {
        SCOPED_TRACE(x);
        EXPECT_NEAR(laws.TemperaturePolynomial(x), p(x), 1e-10);
    }
    EXPECT_EQ(laws.TemperaturePolynomial(-2), 1e-5 * -32 - 2e-4 * 16 + 0.01 * -8 - 0.5 * 4 + 120 + 3000);
    EXPECT_EQ(laws.ShiftModulus(6000, 20, 20), 6000);
    // The measurement temperature's value is the numerator.
    EXPECT_NEAR(laws.ShiftModulus(6000, 20, -5), 6000 * p(20) / p(-5), 1e-9);
    EXPECT_NEAR(laws.ShiftModulus(6000, -5, 20), 6000 * p(-5) / p(20), 1e-9);
}

// A fit that is 0 at, or crosses 0 between, the two temperatures would give a modulus that is 0, infinite
// or negative.
TEST(ShiftModulus, RefusesAPolynomialThatChangesSign)
{
    const std::map<int, double> line = {{86, 0}, {87, 0},    {88, 0},
                                        {89, 0}, {90, -100}, {91, 3000}}; // root at 30
    const TAsphaltMaterialLaws laws = Laws(line);
    EXPECT_NEAR(laws.ShiftModulus(6000, 20, 10), 6000.0 * 1000 / 2000, 1e-9);
    EXPECT_THROW(laws.ShiftModulus(6000, 20, 30), NumericError);
    EXPECT_THROW(laws.ShiftModulus(6000, 20, 35), NumericError);
    EXPECT_THROW(laws.ShiftModulus(6000, 35, 20), NumericError);
    EXPECT_THROW(laws.ShiftModulus(6000, 30, 20), NumericError);
    EXPECT_NEAR(laws.ShiftModulus(6000, 35, 40), 6000.0 * 500 / 1000, 1e-9); // both values negative
    // The refusal names the polynomial's parameters by the Ids the parameter editor shows.
    try
    {
        laws.ShiftModulus(6000, 20, 35);
        ADD_FAILURE() << "no refusal";
    }
    catch (const TComputeRefusal& refusal)
    {
        EXPECT_EQ(std::string(refusal.what()),
                  "The measured asphalt modulus cannot be shifted from 20.0 °C to 35.0 °C: the temperature "
                  "polynomial (parameters 87 to 92) is 0 at or changes sign between these temperatures. "
                  "Correct its coefficients in the “Database - Parameters” window.");
    }
}

// A polynomial that makes the shifted modulus overflow names its parameters too.
TEST(ShiftModulus, RefusesAShiftTooLargeToCompute)
{
    const std::map<int, double> steep = {{86, 1e300}, {87, 0}, {88, 0}, {89, 0}, {90, 0}, {91, 1}};
    try
    {
        Laws(steep).ShiftModulus(6000, 20, 0);
        ADD_FAILURE() << "no refusal";
    }
    catch (const TComputeRefusal& refusal)
    {
        EXPECT_EQ(refusal.Sentence(), TRefusalSentence::PolynomialTooSteep);
        EXPECT_NE(std::string(refusal.what()).find("(parameters 87 to 92) gives too large a ratio"),
                  std::string::npos)
            << refusal.what();
    }
}

// 23100 (0.073 x 1.1645 x 35)^0.3 = 32038.420644011113 (mpmath); 0.04250425 x 35 + 4 = 5.48764875.
TEST(ConcreteLaws, ModulusAndFlexuralStrengthFromCompressiveStrength)
{
    EXPECT_NEAR(ConcreteModulus(35), 32038.420644011113, 1e-9);
    EXPECT_EQ(ConcreteModulus(0), 0);
    EXPECT_DOUBLE_EQ(ConcreteFlexuralStrength(35), 5.48764875);
    EXPECT_EQ(ConcreteFlexuralStrength(0), 4);
    EXPECT_THROW(ConcreteModulus(-1), NumericError);
}

TEST(MinOfTwo, TakesTheSecondUnlessTheFirstIsStrictlySmaller)
{
    struct Case
    {
        double a, b, min;
        int index;
    };
    const Case cases[] = {{1, 2, 1, 1}, {2, 1, 1, 2}, {3, 3, 3, 2}, {-1, 0, -1, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.a) + " and " + std::to_string(c.b));
        int index = 0;
        EXPECT_EQ(MinOfTwo(index, c.a, c.b), c.min);
        EXPECT_EQ(index, c.index);
    }
}
