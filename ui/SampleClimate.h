#pragma once
// A temperate site with light frost (index 150, ground water at 2 m, frost-susceptible ground) and its
// monthly temperatures and radiations: a climate a design can run on without the climate windows. The
// developer screenshot tools and the window tests start their designs from it.
#include "casemodel/untClimat.h"

#include <array>

inline void SetSampleClimate(TClimatCls& climate)
{
    constexpr std::array<double, 12> temperatures = {1, 2, 5, 9, 13, 16, 18, 18, 15, 10, 5, 2};
    constexpr std::array<double, 12> radiations = {8, 14, 25, 36, 46, 50, 51, 44, 32, 20, 10, 6};
    for (int month = 1; month <= 12; ++month)
    {
        climate.SetMonthlyTemperature(month, temperatures[static_cast<std::size_t>(month - 1)]);
        climate.SetMonthlyRadiation(month, radiations[static_cast<std::size_t>(month - 1)]);
    }
    climate.Name = "Val";
    climate.FrostIndex = 150;
    climate.WaterslickDepth = 2000;
    climate.GroundFreezing = 1;
    climate.IsSet = true;
}
