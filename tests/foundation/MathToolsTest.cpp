#include "foundation/MathToolsCls.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

TEST(MathTools, RangeTestHoldsOnlyWhenBothComparisonsHold)
{
    using C = TComparisonCode;
    struct Case
    {
        C code1;
        C code2;
        double value;
        double bound1;
        double bound2;
        bool holds;
    };
    const Case cases[] = {
        {C::GreaterOrEqual, C::LessOrEqual, 10, 10, 20, true}, // closed range, value on the lower bound
        {C::GreaterOrEqual, C::LessOrEqual, 20, 10, 20, true},
        {C::GreaterOrEqual, C::LessOrEqual, 20.000001, 10, 20, false},
        {C::Greater, C::LessOrEqual, 10, 10, 20, false}, // open at the lower bound
        {C::Greater, C::Less, 15, 10, 20, true},
        {C::Greater, C::Less, 20, 10, 20, false},
        {C::LessOrEqual, C::GreaterOrEqual, 15, 20, 10,
         true}, // upper bound first, as the traffic data has it
        {C::Equal, C::NotEqual, 10, 10, 11, true},
        {C::Equal, C::NotEqual, 10, 10, 10, false},
        {C::Equal, C::Equal, 10, 10.000000001, 10, false}, // no tolerance
        {static_cast<C>(6), C::Equal, 10, 10, 10, false},
        // A value that is no finite number lies in no range, even where its comparisons would hold.
        {C::NotEqual, C::NotEqual, std::numeric_limits<double>::quiet_NaN(), 10, 20, false},
        {C::GreaterOrEqual, C::NotEqual, std::numeric_limits<double>::infinity(), 10, 20, false},
        {C::LessOrEqual, C::Less, -std::numeric_limits<double>::infinity(), 20, 10, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.code1)) + "," +
                     std::to_string(static_cast<int>(c.code2)) + " value " + std::to_string(c.value));
        EXPECT_EQ(CompareInRange(c.code1, c.code2, c.value, c.bound1, c.bound2), c.holds);
    }
}

TEST(MathTools, ExtremesReportTheirFirstOccurrence)
{
    struct Case
    {
        std::vector<double> values;
        double minimum;
        std::size_t minimumIndex;
        double maximum;
        std::size_t maximumIndex;
    };
    const Case cases[] = {
        {{3, 1, 1, 2}, 1, 1, 3, 0},
        {{3, 5, 5}, 3, 0, 5, 1},
        {{4}, 4, 0, 4, 0},
        {{-1, -7, 8, -7, 8}, -7, 1, 8, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.values));
        std::size_t index = 99;
        EXPECT_EQ(MinWithIndex(c.values, index), c.minimum);
        EXPECT_EQ(index, c.minimumIndex);
        EXPECT_EQ(MaxWithIndex(c.values, index), c.maximum);
        EXPECT_EQ(index, c.maximumIndex);
    }
}

// Orders traced by hand through the exchange sort (every pair i < j, exchanged when out of order).
TEST(MathTools, SortOrderFollowsTheExchangeSortForEqualValues)
{
    struct Case
    {
        std::vector<double> values;
        bool descending;
        std::vector<std::size_t> order;
    };
    const Case cases[] = {
        {{30, 10, 20}, false, {1, 2, 0}},
        {{30, 10, 20}, true, {0, 2, 1}},
        {{2, 2, 1}, false, {2, 1, 0}}, // a stable sort would give 2, 0, 1
        {{1, 2, 2}, true, {1, 2, 0}},
        {{5, 3, 5, 1, 3}, false, {3, 1, 4, 0, 2}},
        {{7}, false, {0}},
        {{}, true, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.values) + (c.descending ? " descending" : " ascending"));
        EXPECT_EQ(SortWithIndex(c.values, c.descending), c.order);
    }
}
