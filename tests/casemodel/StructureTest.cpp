#include "casemodel/StructureSoupleCls.h"

#include <gtest/gtest.h>

TEST(Structure, NewStructuresHaveTheReferenceTemperatureAndNoComputedMode)
{
    const TStructureSoupleCls souple(2.6);
    const TBituminousStructureCls& structure = souple;
    EXPECT_EQ(structure.ReferenceTemperature, 15.0);
    EXPECT_EQ(structure.Results().FailureMode, TFailureMode::NotComputed);
    EXPECT_EQ(structure.Results().FailureModeAtUser, TFailureMode::NotComputed);
    EXPECT_EQ(structure.Results().AllowedTrucks, 0.0);
    EXPECT_EQ(structure.Results().BoundLayerProbability, 0.0);
}

TEST(ResultArrays, ResizingKeepsValuesAndSizingZeroesThem)
{
    TMultiArray3 periods;
    periods.Resize(2, 2, 3);
    periods.At(1, 1, 2) = 7.0;
    periods.Resize(2, 3, 3);
    EXPECT_EQ(periods.At(1, 1, 2), 7.0) << "existing periods keep their values";
    EXPECT_EQ(periods.At(1, 2, 2), 0.0) << "new periods hold zeros";
    periods.SizeZeroed(2, 3, 3);
    EXPECT_EQ(periods.At(1, 1, 2), 0.0) << "a sizing before a computation leaves no stale result";
    EXPECT_THROW(periods.At(2, 0, 0), std::out_of_range);

    TMultiArray2 table;
    table.Resize(3, 2);
    table.At(2, 1) = 5.0;
    table.Resize(2, 4);
    EXPECT_EQ(table.Rows(), 2u);
    EXPECT_EQ(table.At(1, 3), 0.0);
    EXPECT_THROW(table.At(2, 1), std::out_of_range);
    table.SizeZeroed(0, 4);
    EXPECT_EQ(table.Rows(), 0u);
    EXPECT_THROW(table.At(0, 0), std::out_of_range);
}
