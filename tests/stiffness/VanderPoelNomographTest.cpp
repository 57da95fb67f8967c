// The nomograph's tables and its readings one by one, below the library's export.
#include "stiffness/VanderPoelNomograph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace rheolib;

TEST(VanderPoelNomograph, CurveTablesAreConsistent)
{
    const int expectedCounts[kCurveCount] = {46, 44, 42, 41, 40, 27, 21, 15, 12, 12, 9};
    for (int n = 1; n <= kCurveCount; ++n)
    {
        SCOPED_TRACE("curve " + std::to_string(n));
        const int count = CurveMarkCount(n);
        EXPECT_EQ(count, expectedCounts[n - 1]);
        for (int i = 1; i < count; ++i)
        {
            EXPECT_GT(CurveMark(n, i), CurveMark(n, i + 1)) << "mark " << i;
        }
        for (int i = count + 1; i <= kMaxCurveMarks; ++i)
        {
            EXPECT_EQ(CurveMark(n, i), 0.0) << "unused mark " << i;
        }
        EXPECT_DOUBLE_EQ(CurveEndLog(n), MarkLogStiffness(count));
        if (n > 1)
        {
            // A higher penetration index bends the curve further right: its first mark lies further out.
            EXPECT_GT(CurveMark(n, 1), CurveMark(n - 1, 1));
        }
    }
    // End values: log10 of the stiffness at each curve's last mark.
    const double expectedEnds[kCurveCount] = {-10, -8, -6, -5, -4, 1, 3, 5, 6, 6, 7};
    for (int n = 1; n <= kCurveCount; ++n)
    {
        EXPECT_EQ(CurveEndLog(n), expectedEnds[n - 1]) << "curve " << n;
    }
}

TEST(VanderPoelNomograph, TemperatureAxisRisesFromMinus130To200)
{
    EXPECT_EQ(TemperatureAxis.front(), -2.47);
    EXPECT_EQ(TemperatureAxis[13], 0.0); // softening point equal to the temperature
    EXPECT_EQ(TemperatureAxis.back(), 16.06);
    for (int k = 1; k < kTemperatureAxisCount; ++k)
    {
        EXPECT_GT(TemperatureAxis[k], TemperatureAxis[k - 1]) << "entry " << k;
    }
}

// The graduation runs 2.5e9, 2e9, 1e9, 5e8, 2e8, 1e8, ... 1e-3 (mark 39), then decades to 1e-10 (mark 46).
TEST(VanderPoelNomograph, MarksCarryTheStiffnessGraduation)
{
    struct Case
    {
        int mark;
        double stiffness; // Pa
    };
    const Case cases[] = {{1, 2.5e9}, {2, 2e9},  {3, 1e9},   {4, 5e8},   {5, 2e8},   {6, 1e8},   {7, 5e7},
                          {25, 5e1},  {26, 2e1}, {38, 2e-3}, {39, 1e-3}, {40, 1e-4}, {46, 1e-10}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("mark " + std::to_string(c.mark));
        EXPECT_NEAR(MarkLogStiffness(c.mark), std::log10(c.stiffness), 1e-14);
    }
    for (int m = 2; m <= kMaxCurveMarks; ++m)
    {
        EXPECT_LT(MarkLogStiffness(m), MarkLogStiffness(m - 1)) << "mark " << m;
    }
}

// A construction line through a mark reads that mark's graduation; the first and last marks give their
// values exactly, one step beyond them is reported as leaving the curve.
TEST(VanderPoelNomograph, CurveReadingAtAndBeyondTheMarks)
{
    for (int n = 1; n <= kCurveCount; ++n)
    {
        SCOPED_TRACE("curve " + std::to_string(n));
        const int count = CurveMarkCount(n);
        const double first = CurveMark(n, 1);
        const double last = CurveMark(n, count);
        EXPECT_EQ(CurveStiffnessLog(n, first), 9 + Log10(2.5));
        EXPECT_EQ(CurveStiffnessLog(n, last), CurveEndLog(n));
        for (int i = 2; i < count; ++i)
        {
            EXPECT_NEAR(CurveStiffnessLog(n, CurveMark(n, i)), MarkLogStiffness(i), 1e-12) << "mark " << i;
        }
        EXPECT_EQ(CurveStiffnessLog(n, std::nextafter(first, 100.0)), kAboveCurve);
        EXPECT_EQ(CurveStiffnessLog(n, std::nextafter(last, -100.0)), kBelowCurve);
    }
    // A position that is not a number never becomes a mark index.
    EXPECT_EQ(CurveStiffnessLog(4, std::numeric_limits<double>::quiet_NaN()), kAboveCurve);
}

TEST(VanderPoelNomograph, CurveReadingInterpolatesBetweenMarks)
{
    // Curve 4 (index 0), halfway between mark 10 (-0.08, 5e6 Pa) and mark 11 (-0.53, 2e6 Pa):
    // log10 2e6 + (log10 5e6 - log10 2e6) / 2.
    EXPECT_NEAR(CurveStiffnessLog(4, (-0.08 - 0.53) / 2), (std::log10(5e6) + std::log10(2e6)) / 2, 1e-12);
    // Curve 6 has a mark at exactly 0.00 (mark 11, 2e6 Pa): a quarter of the way down to mark 12 (-0.58,
    // 1e6).
    EXPECT_NEAR(CurveStiffnessLog(6, -0.145), std::log10(1e6) + (std::log10(2e6) - 6) * 0.75, 1e-12);
}

TEST(VanderPoelNomograph, TemperatureAxisPositionAlongTheScale)
{
    struct Case
    {
        const char* what;
        double SP, T;
        double position;
    };
    const Case cases[] = {
        {"d = 330, the scale's end", 50, -150, 16.06},
        {"d = 0 lies outside", 50, 180, kTemperatureScaleExceeded},
        {"d just above 330", 50, -150.001, kTemperatureScaleExceeded},
        {"d = 0.001, just inside", 50, 179.999, -2.47 + 0.1 * 0.001 / 10},
        {"SP = T, entry 13", 50, 50, 0.0},
        {"d = 10, entry 1", 50, 170, -2.37},
        {"d = 155, halfway between entries 15 and 16", 50, 25, (0.97 + 1.55) / 2},
        {"d = 329, near the end", 50, -149, 15.15 + 0.91 * 0.9},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(TemperatureAxisPosition(c.SP, c.T), c.position, 1e-12);
    }
    EXPECT_EQ(TemperatureAxisPosition(std::numeric_limits<double>::quiet_NaN(), 20),
              kTemperatureScaleExceeded);
}
