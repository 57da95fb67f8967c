#pragma once
// The life of a layered concrete pavement along its design timeline. The adherence between the layers
// changes from one decade to the next (four adherence periods: years 0-10, 10-20, 20-30 and after 30),
// and a bound base eventually cracks by fatigue, after which the slab rests on a weaker base. For each
// period the design computation gives the trucks that each state would allow from new; here the damage
// is carried from one state to the next and the trucks until the slab fails are found.
//
// The damage carried: after t of its N allowed trucks a state hands the next state, whose own allowed
// number is V, the equivalent allowed number
//     N' = exp(sigma - (sigma - ln V) x product over the earlier segments of
//                                      (sigma - ln(N_m - t_m)) / (sigma - ln N_m)),
// sigma being the fatigue slope of the layer (natural logarithm). e^sigma is the number a zero stress
// allows; a segment whose equivalent number is at or above it carries no damage into the next.
#include <array>

// The trucks of the first three decades; the fourth period is open-ended.
struct TDecadeTraffic
{
    std::array<double, 3> trucks{};
};

// With i = r / 100: ((1 + i)^10 - 1) Y / i and the next two decades likewise, or 10 Y each when the
// traffic does not grow (r <= 0). Y = trucks per day x working days.
TDecadeTraffic DecadeTraffic(double annualTrucks, double growthRatePercent);

// The equivalent allowed number of the next state (allowed V) after the earlier segments.
class TCarryOver
{
public:
    explicit TCarryOver(double slope)
        : m_slope(slope)
    {
    }
    // The equivalent number of a state allowing V after the segments recorded so far (V itself first).
    double Equivalent(double allowed) const;
    // Records a segment whose equivalent number N carried t trucks (t < N).
    void Pass(double equivalent, double trucks);

private:
    double m_slope;
    double m_factor = 1; // the product over the segments passed
};

// What the timeline gives.
struct TConcreteLife
{
    double lifeTrucks = 0;                  // trucks until the slab fails
    int crackSegment = 0;                   // 1..4, the period in which the bound base cracks; 0 without base
    std::array<double, 4> segmentTrucks{};  // trucks of each life segment (result vector 1)
    std::array<double, 5> slabEquivalent{}; // equivalent allowed trucks of the slab per segment (vector 2)
};

// The allowed trucks of each period.
using TPeriodTrucks = std::array<double, 4>;

// A slab on a bound base (with or without an asphalt interlayer): the base cracks first along the
// decades (allowed trucks `base`, slope baseSlope), then the slab runs through the states before the
// crack (`slab`) and after it (`crackedSlab`) with slabSlope.
TConcreteLife LifeWithBoundBase(const TPeriodTrucks& slab, const TPeriodTrucks& base,
                                const TPeriodTrucks& crackedSlab, const TDecadeTraffic& decades,
                                double baseSlope, double slabSlope);

// A slab on an asphalt interlayer without a bound base: the segments are the periods themselves.
TConcreteLife LifeWithInterlayer(const TPeriodTrucks& slab, const TDecadeTraffic& decades, double slabSlope);

// Years until the cumulative traffic reaches the trucks: ln(r/100 x L / Y + 1) / ln(1 + r/100), or L / Y
// without growth; +infinity when a shrinking traffic never adds up to L. Throws NumericError when Y is
// not positive or the rate is -100 % or less.
double LifeInYears(double trucks, double annualTrucks, double growthRatePercent);
