// The worked examples of the engineer's manual (data/help/<language>/Expert_Help.html, chapter 6.6) are
// the program's own numbers: a change of a law that the manual does not follow fails here.
#include "compute/CalaspDamage.h"
#include "compute/CalaspLife.h"
#include "compute/Lognormal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

TEST(EngineersManual, WorkedExamplesAreWhatTheProgramComputes)
{
    // Mix with epsilon6 = 100e-6 and slope b = -0.2; the other parameters play no part here.
    const std::map<int, double> numbered = {{14, 1.0},  {15, 1.0},  {72, -0.2},
                                            {102, 0.3}, {110, 0.3}, {113, 0.3}};
    const TDamageParameters parameters =
        TDamageParameters::FromNumbered([&](int number) { return numbered.at(number); });
    TCriticalLayer asphalt;
    asphalt.epsi6 = 100;
    const TFatigueLaws laws(parameters, asphalt, TThermalGradient{}, 1.0);

    // The manual prints the repetitions rounded to the unit.
    const double asphaltRepetitions = laws.BoundLayer(80e-6, 1);
    EXPECT_EQ(std::lround(asphaltRepetitions), 3051758);
    EXPECT_EQ(std::lround(laws.Soil(400e-6)), 1824304);

    // 300 trucks a day, 250 working days a year, 2 % growth: 30.07, shown as 30 years.
    EXPECT_EQ(ServiceLifeYears(asphaltRepetitions, TYearlyTraffic{2.0, 300, 250}), 30.0);

    // Median 3 051 758 trucks, sigma 0.3, design traffic 2 000 000: about 27 %.
    const double p = LognormalProbability(TLife{2'000'000}, TMedianLife{asphaltRepetitions}, TLogSigma{0.3});
    EXPECT_NEAR(p, 0.27, 0.005);
}
