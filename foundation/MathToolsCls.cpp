#include "foundation/MathToolsCls.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace
{

bool Passes(TComparisonCode code, double value, double bound)
{
    switch (code)
    {
        case TComparisonCode::Equal:
            return value == bound;
        case TComparisonCode::NotEqual:
            return value != bound;
        case TComparisonCode::Less:
            return value < bound;
        case TComparisonCode::LessOrEqual:
            return value <= bound;
        case TComparisonCode::GreaterOrEqual:
            return value >= bound;
        case TComparisonCode::Greater:
            return value > bound;
    }
    return false;
}

// The first extreme of values under `better` (strictly better replaces the current one).
template <typename Better>
double ExtremeWithIndex(std::span<const double> values, std::size_t& index, Better better)
{
    if (values.empty())
        throw std::invalid_argument("an extreme of no values");
    index = 0;
    for (std::size_t i = 1; i < values.size(); ++i)
        if (better(values[i], values[index]))
            index = i;
    return values[index];
}

} // namespace

bool CompareInRange(TComparisonCode code1, TComparisonCode code2, double value, double bound1, double bound2)
{
    // NaN passes "<>" and an infinity every one-sided test: neither lies within a range.
    if (!std::isfinite(value))
        return false;
    return Passes(code1, value, bound1) && Passes(code2, value, bound2);
}

double MinWithIndex(std::span<const double> values, std::size_t& index)
{
    return ExtremeWithIndex(values, index, [](double a, double b) { return a < b; });
}

double MaxWithIndex(std::span<const double> values, std::size_t& index)
{
    return ExtremeWithIndex(values, index, [](double a, double b) { return a > b; });
}

std::vector<std::size_t> SortWithIndex(std::span<const double> values, bool descending)
{
    std::vector<double> sorted(values.begin(), values.end());
    std::vector<std::size_t> order(values.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i)
        for (std::size_t j = i + 1; j < sorted.size(); ++j)
        {
            const bool outOfOrder = descending ? sorted[i] < sorted[j] : sorted[i] > sorted[j];
            if (outOfOrder)
            {
                std::swap(sorted[i], sorted[j]);
                std::swap(order[i], order[j]);
            }
        }
    return order;
}
