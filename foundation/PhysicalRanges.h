#pragma once
// The values that no material and no climate on Earth can have, by kind of value: the editors refuse them
// before they are saved, so that a typing slip (a minus sign, an exponent) never reaches a computation.
// Every value a real material or a real climate can take stays accepted, however unusual; the numbered
// design parameters, not these ranges, say what a design may use.
#include "foundation/NumberRules.h"

enum class TPhysicalKind : int
{
    Modulus,                 // an elastic modulus, N/mm²
    Strength,                // a compressive or tensile strength, N/mm²
    ReactionModulus,         // a modulus of subgrade reaction k, N/mm³
    Length,                  // a thickness, a width, a distance, a needle's penetration
    IsotropicPoisson,        // the Poisson ratio of a layer as stiff across as down
    CrossAnisotropicPoisson, // the Poisson ratio of a soil whose vertical and horizontal moduli differ
    Fraction,                // a coefficient from none (0) to full (1): adherence, load transfer
    Percentage,              // a share of a mix or of a year, %
    Microstrain,             // a strain in millionths (epsi6)
    Factor,                  // a multiplier of a load (a dynamic factor), a ratio of two moduli
    Frequency,               // a loading frequency, Hz
    ContactPressure,         // the pressure of a tyre on the road, N/mm²
    MaterialTemperature,     // the temperature of a material in a test (a softening point), °C
    AirTemperature,          // a monthly mean temperature of the air, °C
    MonthlyRadiation,        // the solar energy a month brings to a horizontal surface, kJ/cm²
    FrostIndex,              // the sum of the negative daily mean temperatures of a winter, °C·days
    Count,                   // a number of things (axles of a vehicle, sensors of a device), at least one
    StressFatigueSlope,      // the slope of a fatigue law in the stress ratio, N = 10^(slope (1 - ratio))
    StrainFatigueSlope,      // the slope of a fatigue law in the strain, eps = eps6 (N / 1e6)^slope
    LifeScatter,             // the standard deviation of log10 of a life
    BearingRatio,            // a California bearing ratio (CBR), % of the standard crushed stone's
    Area,                    // mm²: the ratio of a foundation's shear parameter G to its reaction modulus
    FoundationShear,         // the shear parameter G of a two-parameter (Pasternak) foundation, N/mm
    AxlesPerTruck,           // the mean number of axles of the trucks of a traffic
};

// The range of values the kind can physically take.
TNumberBounds PhysicalBounds(TPhysicalKind kind);
