#include "casemodel/CaseValueLimits.h"

#include <cmath>
#include <stdexcept>

namespace
{

// No axle of any vehicle on tyres carries more: the rear axle of the largest mining haul trucks, the
// heaviest there are, carries about 2000 kN.
constexpr double kHeaviestAxleLoad = 4000.0;
// A leap year.
constexpr double kDaysInAYear = 366.0;
// An annual growth of 100 % doubles the traffic every year; no design traffic grows faster for its life.
constexpr double kFastestGrowth = 100.0;
// A rate of -100 % or less leaves no traffic and no cumulative number.
constexpr double kSlowestGrowth = -100.0;
// The rut table holds one row per year of the service life.
constexpr double kLongestServiceLife = 200.0;

TNumberBounds Between(TNumberLimit minimum, TNumberLimit maximum)
{
    return {minimum, maximum, {}};
}

} // namespace

TNumberBounds TrafficBounds(TTrafficValue value)
{
    switch (value)
    {
        case TTrafficValue::AxleLoad:
            return TNumberBounds::Between(0.0, kHeaviestAxleLoad);
        case TTrafficValue::Frequency:
            return PhysicalBounds(TPhysicalKind::Percentage);
        case TTrafficValue::WorkDays:
            return TNumberBounds::Between(0.0, kDaysInAYear);
        case TTrafficValue::IncreaseRate:
            return Between({kSlowestGrowth, false}, {kFastestGrowth, true});
        case TTrafficValue::LifeExpectancy:
            return TNumberBounds::Between(0.0, kLongestServiceLife);
        case TTrafficValue::MeanAxles:
            return PhysicalBounds(TPhysicalKind::AxlesPerTruck);
        case TTrafficValue::AxleCount:
        case TTrafficValue::TrucksByDay:
        case TTrafficValue::CorrectedNumber:
        case TTrafficValue::TrucksObserved:
        case TTrafficValue::TruckTotal:
        case TTrafficValue::BusCount:
            return TNumberBounds::AtLeast(0.0);
    }
    return TNumberBounds::None();
}

TClimateValueRule ClimateValueRule(TClimateField field)
{
    switch (field)
    {
        case TClimateField::FrostIndex:
            return {TPhysicalKind::FrostIndex, 0};
        case TClimateField::Temperature:
            return {TPhysicalKind::AirTemperature, 1};
        case TClimateField::Radiation:
            return {TPhysicalKind::MonthlyRadiation, 0};
        case TClimateField::Record:
        case TClimateField::Name:
            break;
    }
    throw std::invalid_argument("This part of a locality holds no number.");
}

TNumberBounds GroundWaterDepthBounds()
{
    return PhysicalBounds(TPhysicalKind::Length);
}

bool IsWithin(double value, const TNumberBounds& bounds)
{
    if (!std::isfinite(value))
        return false;
    TNumberRule rule;
    rule.Bounds = {bounds};
    return CheckNumberValue(value, rule, TNumberWords{}, '.').Taken();
}
