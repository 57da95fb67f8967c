#include "casemodel/untRutting.h"

#include <gtest/gtest.h>

TEST(RutTable, GrowingKeepsTheYearsAlreadyPredictedAndAddsZeroRows)
{
    TRuttingCls ruts;
    EXPECT_EQ(ruts.RowCount(), 0);
    ruts.SetSize(10, 6);
    for (int row = 0; row < 10; ++row)
    {
        ruts.SetRutDepth(row, 0, row + 1.0);
        ruts.SetRutDepth(row, 5, 0.5 * row);
    }
    ruts.SetSize(20, 6);
    EXPECT_EQ(ruts.RowCount(), 20);
    EXPECT_EQ(ruts.ColumnCount(), 6);
    EXPECT_EQ(ruts.GetRutDepth(9, 0), 10.0);
    EXPECT_EQ(ruts.GetRutDepth(9, 5), 4.5);
    EXPECT_EQ(ruts.GetRutDepth(10, 0), 0.0);
    EXPECT_EQ(ruts.GetRutDepth(19, 5), 0.0);
}

TEST(RutTable, RejectsCellsOutsideItsSize)
{
    TRuttingCls ruts;
    ruts.SetSize(2, 6);
    EXPECT_THROW(ruts.GetRutDepth(2, 0), std::out_of_range);
    EXPECT_THROW(ruts.GetRutDepth(0, 6), std::out_of_range);
    EXPECT_THROW(ruts.SetRutDepth(-1, 0, 1.0), std::out_of_range);
    EXPECT_THROW(ruts.SetSize(-1, 6), std::invalid_argument);
    EXPECT_EQ(ruts.RowCount(), 2) << "a refused size changes nothing";
}
