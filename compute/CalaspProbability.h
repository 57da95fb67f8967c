#pragma once
// The failure probability of a semi-rigid pavement at its design traffic, combining its two phases: the
// cement-bound base cracks first (the earliest of three lognormal lives at the same probability), then
// the bound layer or the soil spends what remains of its cracked life (Miner's remainder). The
// probability at which the combined life equals the design traffic has no closed form, and the combined
// life need not grow with the probability: the least of the three lives switches between the base, the
// bound layer and the soil, so the life can cross the design traffic more than once. The search therefore
// scans [0.005, 0.995] for every sign change of L(p) - T, then closes in on the highest crossing inside its
// bracket (regula falsi, Illinois variant, on log10 of the life) until the life is within 1 % of the
// traffic. Several crossings are reported: the highest is the conservative reading for a design.
//
// Failures (a life that is not positive, a lognormal argument out of its domain) throw NumericError; the
// design computation then keeps its earlier probability.
#include <array>
#include <vector>

// The median lives and scatters that the combined probability reads.
struct TProbabilityRecord
{
    double baseLife = 0.0;              // N_base: median allowed trucks of the base
    double boundLayerLife = 0.0;        // N_B1: bound layer over the sound base
    double crackedBoundLayerLife = 0.0; // N_B2: bound layer over the cracked base, a full life
    double soilLife = 0.0;              // N_S1: soil over the sound base
    double crackedSoilLife = 0.0;       // N_S2: soil over the cracked base, a full life
    double soilScatter = 0.0;           // parameter 102
    double boundLayerScatter = 0.0;     // parameter 110
    double baseScatter = 0.0;           // parameter 113
    double designTraffic = 0.0;         // T: the traffic's cumulative trucks
    // False over a concrete bound layer: the soil's permanent deformation is reported but does not end the
    // life (a dowelled or reinforced slab carries it), so the combined life and its probability leave the
    // soil out, as the lives at the user's probability do.
    bool soilCounts = true;
};

// One point of the search: a probability, the combined life at it, and its relative error against the
// design traffic.
struct TSearchRow
{
    double probability = 0.0;
    double life = 0.0;
    double error = 0.0;
};

using TSearchTable = std::array<TSearchRow, 2>;

inline constexpr double kProbabilityTolerance = 0.01;
inline constexpr double kLowerProbability = 0.005;
inline constexpr double kUpperProbability = 1 - 0.005;
inline constexpr int kProbabilitySearchCap = 10;
// Steps the bracketed search may take: far more than a continuous life needs (each step at least halves
// the bracket every second step), so the cap means a life that jumps across the traffic.
inline constexpr int kBracketedSearchCap = 100;
// Intervals of the scan for sign changes, evenly spaced in the normal quantile z of the probability
// (z from -2.576 to 2.576, steps of 0.04): a life is nearly linear in z over each of them.
inline constexpr int kProbabilityScanIntervals = 128;

// What the engineer is told when the combined life crosses the design traffic more than once.
inline constexpr const char* kSeveralCrossingsWarning =
    "The combined life of the semi-rigid structure does not grow steadily with the failure probability: it "
    "reaches the design traffic at several probabilities. The highest of them is reported.";

struct TCombinedProbability
{
    double probability = 0.0;      // 0..1
    bool capped = false;           // the search stopped at its cap of steps (a life that jumps across T)
    int steps = 0;                 // search steps made inside the bracket (0 when no search was needed)
    double error = 0.0;            // |L(p) - T| / T of the reported probability; 0 where none was evaluated
    bool severalCrossings = false; // L(p) - T changes sign more than once: p is the highest crossing
};

// The combined life at probability p, and its relative error against the design traffic.
TSearchRow EvaluateAtProbability(const TProbabilityRecord& record, double p);

TCombinedProbability CombinedFailureProbability(const TProbabilityRecord& record);

// The places where L(p) - T changes sign over [lower, upper], scanned at kProbabilityScanIntervals
// intervals, each as the bracket of two neighbouring rows (row 0 the lower probability) whose lives lie on
// both sides of the traffic (a life equal to the traffic counts as beyond it). Ascending.
std::vector<TSearchTable> CrossingBrackets(const TProbabilityRecord& record, double lower, double upper);

// Regula falsi steps (Illinois variant, on log10 of the life) inside bracket, whose rows lie on both sides
// of the design traffic, until a row is within tolerance or iterations reaches cap. Returns that row, or
// at the cap the row of least error; the bracket keeps the rows that still enclose the crossing. Throws
// NumericError when the rows do not enclose the traffic.
TSearchRow SearchProbability(const TProbabilityRecord& record, TSearchTable& bracket, int cap,
                             double tolerance, int& iterations);
