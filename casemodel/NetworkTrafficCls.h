#pragma once
// The road-network category of a road from its current trucks per day: its class and sub-class, and the
// admissible total thickness of each family of layers of a strengthened structure.
#include "foundation/LanguageTypesCls.h"
#include "foundation/MathToolsCls.h"

#include <array>
#include <cstdint>
#include <string>

// The code of a bound that does not exist; CompareInRange fails any test with it.
inline constexpr TComparisonCode kNoBoundCode = static_cast<TComparisonCode>(6);

// A thickness range, mm, tested as value <= Maximum (MaximumCode) and value >= Minimum (MinimumCode).
struct TFamilyBounds
{
    std::int32_t Maximum = 0;
    std::int32_t Minimum = 0;
};
struct TFamilyTests
{
    TComparisonCode MaximumCode = kNoBoundCode;
    TComparisonCode MinimumCode = kNoBoundCode;
};

// The families of layers whose total thickness a category bounds, in the order of its ranges.
enum class TLayerFamily : int
{
    Asphalt = 0,
    LeanConcrete = 1, // lean concrete and roller-compacted concrete bound foundations
    StabilisedMacadam = 2,
    Unbound = 3,
};

class TNetworkTrafficCls : public TLanguageObject
{
public:
    TNetworkTrafficCls();

    void ApplyMessages() override {}
    // Empty name, bounds 0, every code "no bound", class and sub-class not set.
    void Reset();

    const TFamilyBounds& Bounds(TLayerFamily family) const
    {
        return FamilyBounds.at(static_cast<int>(family));
    }
    const TFamilyTests& Tests(TLayerFamily family) const { return FamilyTests.at(static_cast<int>(family)); }

    std::string Name;                    // the category's code ("RIb"), alike in every language
    bool LargeGaugeOrInterurban = false; // the name goes on in words, in the interface's language
    std::int32_t UpperTruckBound = 0;    // trucks per day
    std::int32_t LowerTruckBound = 0;
    std::array<TFamilyBounds, 4> FamilyBounds{};
    TComparisonCode UpperTruckCode = kNoBoundCode;
    TComparisonCode LowerTruckCode = kNoBoundCode;
    std::array<TFamilyTests, 4> FamilyTests{};
    std::uint8_t Category = 3;    // 0 class I, 1 class II, 2 class III, 3 not set
    std::uint8_t SubCategory = 2; // 0 a, 1 b, 2 not set
};

// Resets the category, then fills it from the row of the category table that holds the number; numbers
// below 0 fall in the lowest category.
void ClassifyNetworkTraffic(std::int32_t trucksPerDay, TNetworkTrafficCls& category);
