#pragma once
// Numeric helpers over arrays of reals for the design computation, and the two-sided range test of the
// simplified method's thickness and traffic checks.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The comparison codes stored with each range bound.
enum class TComparisonCode : std::uint8_t
{
    Equal = 0,
    NotEqual = 1,
    Less = 2,
    LessOrEqual = 3,
    GreaterOrEqual = 4,
    Greater = 5,
};

// True when value passes code1 against bound1 and code2 against bound2, as exact real comparisons.
// A code outside 0..5 fails its test; a value that is not finite (NaN, an infinity) passes no range.
bool CompareInRange(TComparisonCode code1, TComparisonCode code2, double value, double bound1, double bound2);

// The smallest (largest) value and the index of its first occurrence. values must not be empty.
double MinWithIndex(std::span<const double> values, std::size_t& index);
double MaxWithIndex(std::span<const double> values, std::size_t& index);

// For each sorted position, the index of the input value placed there. The order is that of an exchange
// sort, which is not stable: ascending 2, 2, 1 gives 2, 1, 0. The values themselves are left unchanged.
std::vector<std::size_t> SortWithIndex(std::span<const double> values, bool descending);
