#include "casemodel/NetworkTrafficCls.h"

namespace
{

struct TCategoryRow
{
    std::int32_t lowerTrucks; // the row holds lowerTrucks <= n < upperTrucks (no upper bound when 0)
    std::int32_t upperTrucks;
    const char* name;            // the category's code, which every language writes alike
    bool largeGaugeOrInterurban; // a road of the category's upper class, which its name says in words
    std::uint8_t category;
    std::uint8_t subCategory;
    std::array<TFamilyBounds, 4> bounds; // {maximum, minimum}: asphalt, lean concrete, macadam, unbound
};

// Admissible thicknesses of the road-network categories, highest traffic first.
constexpr TCategoryRow kCategories[] = {
    {6000, 0, "RIa", false, 0, 0, {{{340, 200}, {300, 200}, {450, 250}, {500, 300}}}},
    {2000, 6000, "RIb", true, 0, 1, {{{320, 180}, {300, 200}, {350, 200}, {400, 250}}}},
    {1000, 2000, "RIIa", true, 1, 0, {{{280, 160}, {250, 200}, {350, 200}, {400, 250}}}},
    {250, 1000, "RIIb", false, 1, 1, {{{240, 140}, {250, 200}, {250, 200}, {300, 200}}}},
    {0, 250, "RIIIa", false, 2, 0, {{{200, 40}, {200, 150}, {200, 150}, {300, 150}}}},
};

const TCategoryRow& RowOf(std::int32_t trucksPerDay)
{
    for (const TCategoryRow& row : kCategories)
        if (trucksPerDay >= row.lowerTrucks)
            return row;
    return kCategories[std::size(kCategories) - 1];
}

} // namespace

TNetworkTrafficCls::TNetworkTrafficCls()
    : TLanguageObject({kWrongMessageTableText})
{
    ApplyMessages();
    Reset();
}

void TNetworkTrafficCls::Reset()
{
    Name.clear();
    LargeGaugeOrInterurban = false;
    UpperTruckBound = 0;
    LowerTruckBound = 0;
    FamilyBounds = {};
    UpperTruckCode = kNoBoundCode;
    LowerTruckCode = kNoBoundCode;
    FamilyTests = {};
    Category = 3;
    SubCategory = 2;
}

void ClassifyNetworkTraffic(std::int32_t trucksPerDay, TNetworkTrafficCls& category)
{
    category.Reset();
    const TCategoryRow& row = RowOf(trucksPerDay);
    category.Name = row.name;
    category.LargeGaugeOrInterurban = row.largeGaugeOrInterurban;
    category.Category = row.category;
    category.SubCategory = row.subCategory;
    category.UpperTruckBound = row.upperTrucks;
    category.LowerTruckBound = row.lowerTrucks;
    category.UpperTruckCode = row.upperTrucks == 0 ? kNoBoundCode : TComparisonCode::Less;
    category.LowerTruckCode = TComparisonCode::GreaterOrEqual;
    category.FamilyBounds = row.bounds;
    for (TFamilyTests& tests : category.FamilyTests)
        tests = {TComparisonCode::LessOrEqual, TComparisonCode::GreaterOrEqual};
}
