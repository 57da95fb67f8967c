#include "compute/CalaspMaterialLaws.h"

#include "casemodel/untParametres.h"
#include "compute/ArithmeticWatch.h"
#include "compute/ComputeRefusal.h"
#include "foundation/NumberFormat.h"
#include "stiffness/Rheolib.h"

#include <cfenv>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace
{

constexpr int kGlassyStiffnessParameter = 68;
constexpr int kFirstPolynomialParameter = 86; // the fifth-power coefficient; 91 is the constant term
// Rheolib's codes lie from -21 down; its logarithms of a stiffness in Pa never go below -10.
constexpr double kHighestVanderPoelCode = -20;

const char* const kAsphaltWhat = "The asphalt modulus";
const char* const kAsphaltHint =
    "check the penetration, softening point and volumes of the mix, the loading frequency and the glassy "
    "stiffness of the bitumen.";

void RequirePositive(double value, const char* what)
{
    if (!(value > 0) || !std::isfinite(value))
    {
        throw NumericError(std::string(kAsphaltWhat) + " cannot be computed: the " + what +
                           " must be positive.");
    }
}

void RequireBinder(const TAsphaltModulusInputs& in)
{
    RequirePositive(in.penetration, "penetration of the binder");
    RequirePositive(in.frequency, "loading frequency");
    RequirePositive(in.binderVolume, "binder volume");
    RequirePositive(in.aggregateVolume, "aggregate volume");
}

// The temperature factor of the viscosity; the cold form holds up to and including T = T_RB - 10, where
// both forms give 1.
double TemperatureFactor(double t, double tRingBall, double pi)
{
    if (t + 10 <= tRingBall)
    {
        return std::exp(11720 * 3 * (pi + 30) / (5 * (pi + 10)) * (1 / (t + 273) - 1 / (tRingBall + 263)));
    }
    return std::exp(-2.303 * (t - tRingBall + 10) / ((0.11 + 0.0077 * pi) * (114.5 + t - tRingBall)));
}

std::string Celsius(double t)
{
    return FormatFixed(t, 1, UserDecimalSeparator());
}

} // namespace

TAsphaltMaterialLaws::TAsphaltMaterialLaws(TNumberedParameterReader parameter)
    : m_parameter(std::move(parameter))
{
}

double TAsphaltMaterialLaws::GlassyStiffness() const
{
    const double eg = m_parameter(kGlassyStiffnessParameter);
    RequirePositive(eg, "glassy stiffness of the bitumen");
    return eg;
}

double TAsphaltMaterialLaws::AsphaltModulus(const TAsphaltModulusInputs& in) const
{
    return UseVanderPoel ? AsphaltModulusVanderPoel(in) : AsphaltModulusInternal(in);
}

double TAsphaltMaterialLaws::AsphaltModulusInternal(const TAsphaltModulusInputs& in) const
{
    return MixModulus(BitumenStiffnessIndexInternal(in), in, false);
}

double TAsphaltMaterialLaws::AsphaltModulusVanderPoel(const TAsphaltModulusInputs& in) const
{
    return MixModulus(BitumenStiffnessIndexVanderPoel(in), in, true);
}

double TAsphaltMaterialLaws::BitumenStiffnessIndexInternal(const TAsphaltModulusInputs& in) const
{
    RequireBinder(in);
    if (in.ringBallTemperature == 25)
    {
        throw NumericError(std::string(kAsphaltWhat) +
                           " cannot be computed: a softening point of 25 degrees C gives the binder no "
                           "temperature susceptibility.");
    }
    const double eg = GlassyStiffness();
    const TArithmeticWatch watch;
    // Temperature susceptibility, taking the penetration at the softening point as 800.
    const double a = (std::log10(800.0) - std::log10(in.penetration)) / (in.ringBallTemperature - 25);
    const double pi = (20 - 500 * a) / (1 + 50 * a);
    const double m = 0.1794 / (1 + 0.2084 * pi - 0.00524 * pi * pi);
    const double eta0 = 0.00124 * (1 + 71 * std::exp(-12 * (20 - pi) / (5 * (10 + pi)))) *
                        std::exp(0.2011 / (0.11 + 0.0077 * pi));
    const double eta = eta0 * TemperatureFactor(in.temperature, in.ringBallTemperature, pi);
    const double loadingTime = 1 / (2 * std::numbers::pi * in.frequency);
    const double x = eg * loadingTime / (3 * eta);
    const double sb =
        watch.Checked(eg * std::pow(1 + std::pow(x, m), -1 / m), "The bitumen stiffness", kAsphaltHint);
    return watch.Checked(std::log10(sb / eg), "The bitumen stiffness", kAsphaltHint);
}

double TAsphaltMaterialLaws::BitumenStiffnessIndexVanderPoel(const TAsphaltModulusInputs& in) const
{
    const double eg = GlassyStiffness();
    const double v = VanderPoel(in.ringBallTemperature, in.penetration, in.frequency, in.temperature);
    if (!std::isfinite(v) || v < kHighestVanderPoelCode)
    {
        const std::string code = std::isfinite(v) ? std::to_string(static_cast<int>(v)) : "not a number";
        throw NumericError("The Van der Poel nomograph gives no bitumen stiffness for these inputs (code " +
                           code + ").");
    }
    const TArithmeticWatch watch;
    return watch.Checked(v - (std::log(eg) + std::log(1e6)) / std::log(10.0), "The bitumen stiffness",
                         kAsphaltHint);
}

double TAsphaltMaterialLaws::MixModulus(double bitumenStiffnessIndex, const TAsphaltModulusInputs& in,
                                        bool vanderPoelRoute)
{
    RequirePositive(in.binderVolume, "binder volume");
    RequirePositive(in.aggregateVolume, "aggregate volume");
    const TArithmeticWatch watch;
    const double j = bitumenStiffnessIndex;
    const double r = in.aggregateVolume / in.binderVolume;
    const double limit =
        watch.Checked(14360 * std::pow(r, 0.55) * std::exp(-0.0584 * in.voids), kAsphaltWhat, kAsphaltHint);
    const double h = j * (1 - 1.35 * (1 - std::exp(-0.13 * r)) * (1 + 0.11 * j));
    const double modulus = vanderPoelRoute ? limit / std::pow(10.0, std::abs(h)) : limit * std::pow(10.0, h);
    return watch.Checked(modulus, kAsphaltWhat, kAsphaltHint);
}

double TAsphaltMaterialLaws::TemperaturePolynomial(double x) const
{
    double sum = 0;
    for (int power = 5; power >= 0; --power)
    {
        sum += m_parameter(kFirstPolynomialParameter + 5 - power) * std::pow(x, power);
    }
    return sum;
}

double TAsphaltMaterialLaws::ShiftModulus(double measuredModulus, double measurementTemperature,
                                          double temperature) const
{
    const TArithmeticWatch watch;
    const double atMeasurement = TemperaturePolynomial(measurementTemperature);
    const double atTemperature = TemperaturePolynomial(temperature);
    // The polynomial's coefficients are parameters: the refusal names the first and the last, so that the
    // engineer finds them in the parameter editor.
    const auto refused = [&](TRefusalSentence sentence, const char* why)
    {
        return MakeRefusal(
            sentence,
            {TextArgument(Celsius(measurementTemperature)), TextArgument(Celsius(temperature)),
             ParameterArgument(ParameterId(kFirstPolynomialParameter)),
             ParameterArgument(ParameterId(kFirstPolynomialParameter + 5))},
            std::string("The measured asphalt modulus cannot be shifted from %1 °C to %2 °C: the "
                        "temperature polynomial (parameters %3 to %4) ") +
                why);
    };
    // A polynomial that is 0 at either temperature or changes sign between them would give a zero, infinite
    // or negative modulus.
    if (atTemperature == 0 || atMeasurement == 0 || (atMeasurement < 0) != (atTemperature < 0))
        throw refused(TRefusalSentence::PolynomialVanishes,
                      "is 0 at or changes sign between these temperatures. Correct its coefficients in the "
                      "“Database - Parameters” window.");
    const double shifted = measuredModulus * atMeasurement / atTemperature;
    if (std::fetestexcept(TArithmeticWatch::kFaults) != 0 || !std::isfinite(shifted))
        throw refused(TRefusalSentence::PolynomialTooSteep,
                      "gives too large a ratio between them. Check its coefficients in the “Database - "
                      "Parameters” window and the measured modulus.");
    return shifted;
}

double ConcreteModulus(double compressiveStrength)
{
    if (!(compressiveStrength >= 0))
    {
        throw NumericError("The concrete modulus cannot be computed: the compressive strength must not be "
                           "negative.");
    }
    const TArithmeticWatch watch;
    return watch.Checked(23100 * std::pow(0.073 * 1.1645 * compressiveStrength, 0.3), "The concrete modulus",
                         "check the compressive strength of the concrete.");
}

double ConcreteFlexuralStrength(double compressiveStrength)
{
    return 0.04250425 * compressiveStrength + 4;
}

double MinOfTwo(int& index, double a, double b)
{
    if (a < b)
    {
        index = 1;
        return a;
    }
    index = 2;
    return b;
}
