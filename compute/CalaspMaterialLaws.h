#pragma once
// The material laws of the flexible and semi-rigid design computation: the elastic modulus of an asphalt
// mix from its binder and composition at a temperature and loading frequency, the temperature shift of a
// measured asphalt modulus, and the modulus and flexural strength of a concrete from its compressive
// strength. The design computation evaluates them for every surface layer and climatic period, the rut
// prediction for its temperature classes.
//
// The mix modulus comes in two stages: the stiffness of the bitumen, as J = log10(S_b / E_g) against the
// glassy stiffness E_g, then the modulus of the mix from J and the volumes. The bitumen stiffness has two
// routes: a closed-form viscoelastic approximation (the one in use) and the Van der Poel nomograph of
// Rheolib, switched on by UseVanderPoel (nothing switches it on).
//
// Units: MPa, degrees C, penetration in tenths of a millimetre, Hz, volumes in percent of the mix.
#include <functional>

// The value of a numbered design parameter: the laws read 68 (glassy stiffness of the bitumen, MPa) and
// 86 to 91 (the temperature polynomial, fifth power first) at every evaluation.
using TNumberedParameterReader = std::function<double(int number)>;

// One evaluation of the asphalt modulus, by name so that the seven numbers cannot be passed in another
// order.
struct TAsphaltModulusInputs
{
    double temperature = 0;         // degrees C
    double ringBallTemperature = 0; // softening point of the binder, degrees C
    double penetration = 0;         // at 25 degrees C, tenths of mm
    double frequency = 0;           // of the loading, Hz
    double aggregateVolume = 0;     // percent of the mix
    double binderVolume = 0;        // percent of the mix
    double voids = 0;               // percent of the mix
};

class TAsphaltMaterialLaws
{
public:
    explicit TAsphaltMaterialLaws(TNumberedParameterReader parameter);

    // False: the internal bitumen-stiffness route; true: the Van der Poel nomograph.
    bool UseVanderPoel = false;
    void Clear() { UseVanderPoel = false; }

    // The mix modulus by the route chosen. Each throws NumericError when the inputs have no modulus (a
    // penetration, frequency, volume or glassy stiffness that is not positive, a softening point of
    // 25 degrees C) or the arithmetic fails; the Van der Poel route also when the nomograph returns one of
    // its codes, which the text names.
    double AsphaltModulus(const TAsphaltModulusInputs& in) const;
    double AsphaltModulusInternal(const TAsphaltModulusInputs& in) const;
    double AsphaltModulusVanderPoel(const TAsphaltModulusInputs& in) const;

    // The first stage of each route: J = log10(S_b / E_g).
    double BitumenStiffnessIndexInternal(const TAsphaltModulusInputs& in) const;
    double BitumenStiffnessIndexVanderPoel(const TAsphaltModulusInputs& in) const;

    // The second stage: E_inf x 10^H on the internal route, E_inf / 10^|H| on the Van der Poel route.
    static double MixModulus(double bitumenStiffnessIndex, const TAsphaltModulusInputs& in,
                             bool vanderPoelRoute);

    // p86 x^5 + p87 x^4 + p88 x^3 + p89 x^2 + p90 x + p91; exact for negative x.
    double TemperaturePolynomial(double x) const;

    // A modulus measured at measurementTemperature brought to temperature:
    // E_m x P(measurementTemperature) / P(temperature). Throws NumericError when the polynomial is 0 at
    // either temperature or has opposite signs at the two (the modulus would be 0, infinite or negative).
    double ShiftModulus(double measuredModulus, double measurementTemperature, double temperature) const;

private:
    TNumberedParameterReader m_parameter;

    double GlassyStiffness() const;
};

// 23100 x (0.073 x 1.1645 x f_c)^0.3, MPa. Throws NumericError for a negative strength.
double ConcreteModulus(double compressiveStrength);

// 0.04250425 x f_c + 4, MPa: the strength that the concrete fatigue criterion divides the stress by.
double ConcreteFlexuralStrength(double compressiveStrength);

// The smaller of a and b; index 1 when it is a, 2 when it is b or the two are equal.
double MinOfTwo(int& index, double a, double b);
