// What the program gets from libRheolib.so through its one export.
#include "stiffness/Rheolib.h"

#include "platform/VersionInfo.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <dlfcn.h>
#include <filesystem>
#include <limits>
#include <string>

namespace
{

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

double Code(TVanderPoelCode code)
{
    return static_cast<double>(static_cast<int>(code));
}

std::string Arguments(double SP, double Pen, double Freq, double T)
{
    return "SP " + std::to_string(SP) + ", Pen " + std::to_string(Pen) + ", Freq " + std::to_string(Freq) +
           ", T " + std::to_string(T);
}

} // namespace

// Expected values worked through the nomograph's steps with a calculator, from the tables and formulas
// alone (log10 x taken as ln x / ln 10, truncations as written). Intermediate values per case:
//   PI penetration index, n = Trunc(PI + 4), Xt time position, Xs temperature position, u0/u1 where the
//   construction line meets curves n and n + 1, e the mark above it, t the fraction between marks.
TEST(VanderPoel, ReadsTheStiffnessOffTheNomograph)
{
    struct Case
    {
        const char* what;
        double SP, Pen, Freq, T;
        double logStiffness;
    };
    const Case cases[] = {
        // PI = 0 exactly, n = 4, single curve. t = 1.591596e-2 s, Xt = 3.648132; d = 152.6, Xs = 1.1208;
        // Y0 = 5.45, u0 = -0.131378 between marks 10 (-0.08) and 11 (-0.53), t = 0.885826:
        // L(11) + (L(10) - L(11)) t = 6.301030 + 0.397940 x 0.885826.
        {"integer penetration index reads one curve", 47.6, 100, 10, 25, 6.653535680967116},
        // PI = -0.775959, n = 3. Xt = 3.648132; d = 165, Xs = 1.88.
        // Curve 3: u0 = 1.091574 between marks 6 (1.29) and 7 (0.80), t = 0.595049, L0 = 7.878097.
        // Curve 4: u1 = 1.003971 between marks 7 (1.40) and 8 (0.72), t = 0.417604, L1 = 7.467211.
        // Weight ((PI + 10) 0.545 - Y0) / (Y1 - Y0) = 0.224041.
        {"interpolates between the two bracketing curves", 50, 60, 10, 15, 7.786041987779579},
        // PI = -0.967805, n = 3, Freq 1 Hz: Xt = 5.341132; d = 186, Xs = 3.318.
        // Curve 3: u0 = 2.415867 between marks 4 and 5, L0 = 8.647811; curve 4: u1 = 2.315630 between
        // marks 5 and 6, L1 = 8.124329; weight 0.032195.
        {"cold binder near the top of the scale", 46, 85, 1, -10, 8.630957410436062},
        // PI = -0.537109, n = 3, Freq 25 Hz: Xt = 2.974420; d = 145, Xs = 0.705.
        // Curve 3: u0 = -0.306955, marks 10/11, L0 = 6.691062; curve 4: u1 = -0.419394, marks 10/11,
        // L1 = 6.398840; weight 0.462891.
        {"hot binder", 55, 40, 25, 40, 6.555795162739109},
        // PI = 7 exactly reads curve 11 only (there is no curve 12). Xt = 3.648132; d = 254, Xs = 9.174;
        // Y0 = 9.265, u0 = 13.828288 between marks 6 (14.72) and 7 (13.08), t = 0.456273.
        {"penetration index 7 reads the last curve only", 84, 100, 10, -40, 7.836321872631876},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.what) + ": " + Arguments(c.SP, c.Pen, c.Freq, c.T));
        EXPECT_NEAR(VanderPoel(c.SP, c.Pen, c.Freq, c.T), c.logStiffness, 1e-9);
    }
}

TEST(VanderPoel, ReturnsTheCodeOfTheFirstLimitPassed)
{
    struct Case
    {
        const char* what;
        double SP, Pen, Freq, T;
        TVanderPoelCode code;
    };
    const Case cases[] = {
        // PI = (952 - 1800) / (100 - 90 - 120) = 7.709
        {"penetration index above 7", 90, 100, 10, 25, TVanderPoelCode::PenetrationIndexAbove7},
        // PI = (952 - 600) / (100 - 30 - 120) = -7.04
        {"penetration index below -3", 30, 100, 10, 25, TVanderPoelCode::PenetrationIndexBelowMinus3},
        {"loading time above 1e10 s", 50, 60, 1e-12, 15, TVanderPoelCode::LoadingTimeAbove1e10Seconds},
        {"zero frequency: infinite loading time", 50, 60, 0, 15,
         TVanderPoelCode::LoadingTimeAbove1e10Seconds},
        {"loading time below 1e-6 s", 50, 60, 1e6, 15, TVanderPoelCode::LoadingTimeBelow1eMinus6Seconds},
        {"negative frequency", 50, 60, -10, 15, TVanderPoelCode::LoadingTimeBelow1eMinus6Seconds},
        {"loading-time code replaces the index code", 90, 100, 1e-12, 25,
         TVanderPoelCode::LoadingTimeAbove1e10Seconds},
        {"loading-time code replaces the index code", 30, 100, 1e6, 25,
         TVanderPoelCode::LoadingTimeBelow1eMinus6Seconds},
        {"SP - T = -130: d = 0", 50, 60, 10, 180, TVanderPoelCode::TemperatureScaleExceeded},
        {"SP - T above 200", 50, 60, 10, -150.5, TVanderPoelCode::TemperatureScaleExceeded},
        // PI = 0, n = 4. Xt = -3.123868 (t = 1.59e-6 s), Xs = 11.3116 (d = 277.6):
        // u0 = 18.463718, beyond the first mark 8.19.
        {"construction line above the first mark", 47.6, 100, 1e5, -100, TVanderPoelCode::AboveFirstMark},
        // PI = 0, n = 4. Xt = 20.578132 (t = 1.59e8 s), Xs = -2.2864 (d = 17.6):
        // u0 = -13.614736, beyond the last mark -10.70.
        {"construction line below the last mark", 47.6, 100, 1e-9, 160, TVanderPoelCode::BelowLastMark},
        // PI = -1.833636, n = 2: curve 2 is met at -9.314616 (L0 = -6.28), but curve 3 at -10.315193,
        // below its last mark -10.30.
        {"second curve below its last mark", 33, 300, 1e-8, 78, TVanderPoelCode::BelowLastMark},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.what) + ": " + Arguments(c.SP, c.Pen, c.Freq, c.T));
        EXPECT_EQ(VanderPoel(c.SP, c.Pen, c.Freq, c.T), Code(c.code));
    }
}

// Arguments on which the formulas would take the logarithm of a non-positive number or turn a
// non-number into a table index answer with a code of their own, before any other test.
TEST(VanderPoel, RefusesArgumentsOutsideTheFormulasDomain)
{
    struct Case
    {
        const char* what;
        double SP, Pen, Freq, T;
    };
    const Case cases[] = {
        {"zero penetration", 50, 0, 10, 15},
        {"negative penetration", 50, -60, 10, 15},
        {"softening point not a number", kNaN, 60, 10, 15},
        {"penetration not a number", 50, kNaN, 10, 15},
        {"frequency not a number", 50, 60, kNaN, 15},
        {"temperature not a number", 50, 60, 10, kNaN},
        {"infinite softening point", kInfinity, 60, 10, 15},
        {"infinite penetration", 50, kInfinity, 10, 15},
        {"infinite frequency", 50, 60, kInfinity, 15},
        {"infinite temperature", 50, 60, 10, -kInfinity},
        // 50 log10 100 - SP - 120 = 0: the penetration index divides by zero.
        {"penetration index with a zero denominator", -20, 100, 10, 15},
        // 20 SP overflows: the penetration index is infinity over a huge number.
        {"softening point that overflows the index", 1e308, 100, 10, 15},
        {"zero penetration also with a zero frequency", 50, 0, 0, 15},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.what) + ": " + Arguments(c.SP, c.Pen, c.Freq, c.T));
        EXPECT_EQ(VanderPoel(c.SP, c.Pen, c.Freq, c.T), Code(TVanderPoelCode::InvalidArgument));
    }
}

// The program tests the floating-point flags around its computations; a code from the library must not
// look like a fault of the program, and a flag the program already had must survive the call.
TEST(VanderPoel, LeavesTheCallersFloatingPointFlagsAsTheyWere)
{
    constexpr int kFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(VanderPoel(50, 60, 0, 15), Code(TVanderPoelCode::LoadingTimeAbove1e10Seconds));
    EXPECT_EQ(VanderPoel(-20, 100, 10, 15), Code(TVanderPoelCode::InvalidArgument));
    EXPECT_EQ(VanderPoel(1e308, 100, 10, 15), Code(TVanderPoelCode::InvalidArgument));
    EXPECT_EQ(std::fetestexcept(kFaults), 0);

    std::feraiseexcept(FE_OVERFLOW);
    VanderPoel(50, 60, 0, 15);
    EXPECT_EQ(std::fetestexcept(kFaults), FE_OVERFLOW);
    std::feclearexcept(FE_ALL_EXCEPT);
}

// The export resolves from the shared library itself (not from a copy linked into the program), and
// that file carries its version information record.
TEST(VanderPoel, ComesFromTheSharedLibraryWithItsVersionRecord)
{
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&VanderPoel), &info), 0);
    const std::filesystem::path library = info.dli_fname;
    EXPECT_EQ(library.filename(), "libRheolib.so");

    const auto record = platform::ReadEmbeddedVersionRecord(library);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->at("FileType"), "2");
    EXPECT_EQ(record->at("FileDescription"), "Van der Poel nomograph");
}
