#pragma once
// The fatigue rules of concrete pavements: how a tensile stress at the bottom of the slab or of a bound
// base becomes a number of allowed load repetitions, how the thermal curling of the slab enters season by
// season, and how a tandem or a tridem crossing a transverse joint makes its stress cycles.
//
// Without curling a stress x allows N(x) = exp(S (1 - K1 K2 x / ft)) repetitions. With curling, in a
// season whose curling stress at the bottom of the layer is theta,
// N(x) = exp(S (1 - (K1 x + theta) K2 / ft) / (1 - 0.75 theta K2 / ft)), and the seasons weigh by their
// share of the year: 1 / N = sum of w / N over the seasons.
//
// Units: stresses in MPa; S is the fatigue slope already multiplied by ln 10.
#include <array>
#include <string>
#include <vector>

// The law of one layer.
struct TConcreteFatigueLaw
{
    std::string layer;        // "slab" or "bound base", for the messages
    double slope = 0;         // S, natural-logarithm slope
    double strength = 0;      // ft, tensile strength
    double dynamicFactor = 1; // K1, on the traffic stress only
    double calibration = 1;   // K2, on the traffic and the thermal stress
};

// The curling stress at the bottom of the layer and the share of the year (0..1) of each season
// (1 winter, 2 spring-autumn, 3 summer, stored from 0).
struct TSeasonCurling
{
    std::array<double, 3> stress{};
    std::array<double, 3> share{};
};

// The damage that one cycle of stress x does: 1 / N(x), with the seasons of curling when it is given.
// Throws NumericError for a strength that is not positive, for a season whose curling stress alone
// reaches 4/3 of the strength (the law has no meaning there), and when the arithmetic fails.
double CycleDamage(const TConcreteFatigueLaw& law, double stress, const TSeasonCurling* curling);

// N(x) = 1 / CycleDamage.
double AllowedRepetitions(const TConcreteFatigueLaw& law, double stress, const TSeasonCurling* curling);

// The allowed repetitions of one axle-load class of a histogram: N of the stress, except that a slab
// stress that is not tensile allows what a zero stress allows. The base law is used whatever the sign.
double SlabAllowedRepetitions(const TConcreteFatigueLaw& law, double stress, const TSeasonCurling* curling);

// The axle groups of a weigh-in-motion class.
struct TAxleGroupCounts
{
    double single = 0;
    double tandem = 0;
    double tridem = 0;

    double Axles() const { return single + 2 * tandem + 3 * tridem; }
};

// The stresses of the six wheel cases (clipped to >= 0 by the caller): 0 single axle at the first
// position, 1 and 2 tandem axle at the first and second, 3 to 5 tridem axle at the first to third.
using TJointStresses = std::array<double, 6>;

// One stress cycle made by the groups of a class crossing a joint: `count` cycles of stress `stress`.
struct TStressCycle
{
    double count = 0;
    double stress = 0;
};

// The six cycles of the groups for the joint factor J = lambda / (2 - lambda): single s1; tandem
// s2 + s3 and (s2 - s3)(1 - J); tridem (1 + J) s5 + s4, (1 - J) s4 and (1 - J) s4 - s5 + J s6. The
// combined cycles are not clipped.
std::array<TStressCycle, 6> JointCycles(const TJointStresses& s, const TAxleGroupCounts& counts,
                                        double lambda);

// The allowed passages of the class's axle mix: 1 / D with D the damage of all its cycles per axle.
// Throws NumericError for a class without any axle.
double AxleMixAllowedPassages(const TConcreteFatigueLaw& law, const TJointStresses& s,
                              const TAxleGroupCounts& counts, double lambda, const TSeasonCurling* curling);

// The damage per axle of a traffic: the sum over the classes of share / N, the share of the axles in 0..1.
// Classes that were not computed have N = 0 and are left out. Allowed trucks = 1 / D / mean axles per
// truck; throws NumericError when no class was computed or the mean is not positive.
struct TClassDamage
{
    double share = 0;
    double allowed = 0;
};
double AllowedTrucks(const std::vector<TClassDamage>& classes, double axlesPerTruck,
                     const std::string& layer);
