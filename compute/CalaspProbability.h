#pragma once
// The failure probability of a semi-rigid pavement at its design traffic, combining its two phases: the
// cement-bound base cracks first (the earliest of three lognormal lives at the same probability), then
// the bound layer or the soil spends what remains of its cracked life (Miner's remainder). The
// probability at which the combined life equals the design traffic has no closed form; a secant search
// on log10 of the life finds it to a relative error of 1 % in at most 10 steps.
//
// Failures (equal lives under the secant, a life that is not positive, a lognormal argument out of its
// domain) throw NumericError; the design computation then keeps its earlier probability.
#include <array>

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

struct TCombinedProbability
{
    double probability = 0.0; // 0..1
    bool capped = false;      // the search stopped at its cap of steps
    int steps = 0;            // secant steps made (0 when no search was needed)
};

// The combined life at probability p, and its relative error against the design traffic.
TSearchRow EvaluateAtProbability(const TProbabilityRecord& record, double p);

TCombinedProbability CombinedFailureProbability(const TProbabilityRecord& record);

// Secant steps from the two rows of table until the error is within tolerance, the rows leave
// [lower, upper] together (probability 0 or 1), a step would land on a row already held (probability
// that row's), or iterations reaches cap (probability the last interpolated one). Each interpolated
// probability is clamped to [lower, upper] first. Returns the relative error of the last step.
double SearchProbability(const TProbabilityRecord& record, int& iterations, int cap, double upper,
                         double lower, double& probability, double tolerance, TSearchTable& table);
