#include "foundation/PhysicalRanges.h"

namespace
{

// The stiffest solid known, diamond, has a Young's modulus of about 1.05e6 N/mm² (1050 GPa).
constexpr double kStiffestModulus = 1.2e6;
// No solid is stronger than its ideal strength, about a tenth of its modulus.
constexpr double kIdealStrength = kStiffestModulus / 10.0;
// The lowest and highest air temperatures ever measured on Earth (-89.2 °C on the East Antarctic plateau
// in 1983, 56.7 °C in a North American desert basin in 1913): no monthly mean lies outside them.
constexpr double kColdestAir = -89.2;
constexpr double kHottestAir = 56.7;
// The most solar energy a horizontal surface can receive in a month is what reaches the top of the
// atmosphere at a pole around the solstice: about 48 MJ/m² a day (solar constant 1361 W/m², the sun
// 23.44° above the horizon all day, the Earth at its nearest), 1500 MJ/m² in 31 days, 150 kJ/cm².
constexpr double kMostMonthlyRadiation = 150.0;
// A winter as cold as the coldest air ever measured, every day of a leap year long.
constexpr double kGreatestFrostIndex = -kColdestAir * 366.0;
// Absolute zero, °C.
constexpr double kAbsoluteZero = -273.15;
// A strain of one (a layer stretched to twice its length), in millionths.
constexpr double kUnitStrain = 1e6;
// The program counts in 32-bit whole numbers.
constexpr double kMostCounted = 2147483647.0;
// A truck stands on one axle at the least. The longest road trains allowed on public roads carry about
// forty axles; a mean of a hundred is no traffic of trucks.
constexpr double kFewestAxlesPerTruck = 1.0;
constexpr double kMostAxlesPerTruck = 100.0;

TNumberBounds Within(std::optional<TNumberLimit> minimum, std::optional<TNumberLimit> maximum)
{
    return {minimum, maximum, {}};
}

TNumberLimit Inclusive(double value)
{
    return {value, true};
}

TNumberLimit Exclusive(double value)
{
    return {value, false};
}

} // namespace

TNumberBounds PhysicalBounds(TPhysicalKind kind)
{
    switch (kind)
    {
        case TPhysicalKind::Modulus:
            return Within(Exclusive(0.0), Inclusive(kStiffestModulus));
        // No pressure a tyre puts on a road can exceed what the strongest solid withstands.
        case TPhysicalKind::Strength:
        case TPhysicalKind::ContactPressure:
            return Within(Exclusive(0.0), Inclusive(kIdealStrength));
        // A fatigue life falls as the load grows: a stress law's slope is above 0, a strain law's below.
        case TPhysicalKind::ReactionModulus:
        case TPhysicalKind::Factor:
        case TPhysicalKind::Frequency:
        case TPhysicalKind::StressFatigueSlope:
        // A life law without scatter gives no failure probability: the lognormal law divides by it.
        case TPhysicalKind::LifeScatter:
        // A soil that bears nothing has no CBR to design with.
        case TPhysicalKind::BearingRatio:
            return Within(Exclusive(0.0), std::nullopt);
        case TPhysicalKind::StrainFatigueSlope:
            return Within(std::nullopt, Exclusive(0.0));
        case TPhysicalKind::Count:
            return Within(Inclusive(1.0), Inclusive(kMostCounted));
        // G = 0 is the one-parameter (Winkler) foundation.
        case TPhysicalKind::Length:
        case TPhysicalKind::Area:
        case TPhysicalKind::FoundationShear:
            return Within(Inclusive(0.0), std::nullopt);
        // An isotropic material is stable for -1 < ν ≤ 0.5 (0.5: incompressible).
        case TPhysicalKind::IsotropicPoisson:
            return Within(Exclusive(-1.0), Inclusive(0.5));
        // A soil stiffer down than across (Ev/Eh = a) takes ν = 1.5·a / (a + 2) in the structure forms:
        // 0.75 at a = 2, 0.9 at a = 3, approaching 1.5 as a grows; a soil row may hold any of them.
        case TPhysicalKind::CrossAnisotropicPoisson:
            return Within(Exclusive(-1.0), Exclusive(1.5));
        case TPhysicalKind::Fraction:
            return Within(Inclusive(0.0), Inclusive(1.0));
        case TPhysicalKind::Percentage:
            return Within(Inclusive(0.0), Inclusive(100.0));
        case TPhysicalKind::Microstrain:
            return Within(Exclusive(0.0), Inclusive(kUnitStrain));
        case TPhysicalKind::MaterialTemperature:
            return Within(Exclusive(kAbsoluteZero), std::nullopt);
        case TPhysicalKind::AirTemperature:
            return Within(Inclusive(kColdestAir), Inclusive(kHottestAir));
        case TPhysicalKind::MonthlyRadiation:
            return Within(Inclusive(0.0), Inclusive(kMostMonthlyRadiation));
        case TPhysicalKind::FrostIndex:
            return Within(Inclusive(0.0), Inclusive(kGreatestFrostIndex));
        // Fewer would give each truck less than an axle, and the design more allowed trucks than it carries.
        case TPhysicalKind::AxlesPerTruck:
            return Within(Inclusive(kFewestAxlesPerTruck), Inclusive(kMostAxlesPerTruck));
    }
    return TNumberBounds::None();
}
