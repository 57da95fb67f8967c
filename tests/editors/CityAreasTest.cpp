// A click in the map picture picks the locality whose rectangle holds it strictly; edges and the zones
// outside the region pick none.
#include "editors/CityAreas.h"

#include <gtest/gtest.h>

#include <set>

TEST(CityAreas, AClickPicksTheLocalityWhoseRectangleHoldsIt)
{
    TCityAreasCls areas;
    ASSERT_TRUE(FillCityAreas(areas));
    struct Case
    {
        int x;
        int y;
        std::int32_t id;
    };
    const Case cases[] = {
        {450, 30, 4},   // the top band's split column, left part
        {480, 30, 28},  // and its right part
        {470, 30, 0},   // on the left part's edge
        {471, 30, 0},   // on the right part's edge
        {71, 30, 0},    // a shared column edge
        {100, 66, 0},   // a shared row edge
        {100, 30, 1},   //
        {30, 90, 0},    // a rectangle of no locality
        {400, 320, 37}, // the bottom band
        {574, 335, 0},  // the last pixel of the picture, in a zone outside the region
        {575, 30, 0},   // beyond the picture
        {-1, 30, 0},    //
    };
    for (const Case& c : cases)
        EXPECT_EQ(CityIdAt(areas, c.x, c.y), c.id) << c.x << ", " << c.y;
}

TEST(CityAreas, EveryLocalityButTwoHasOneRectangle)
{
    TCityAreasCls areas;
    ASSERT_TRUE(FillCityAreas(areas));
    ASSERT_EQ(areas.Count(), 55u);
    std::multiset<std::int32_t> ids;
    long area = 0;
    for (const TCityAreaCls& a : areas.All())
    {
        if (a.CityId > 0)
            ids.insert(a.CityId);
        area += static_cast<long>(a.Area.Right - a.Area.Left) * (a.Area.Bottom - a.Area.Top);
    }
    for (std::int32_t id = 1; id <= 37; ++id)
        EXPECT_EQ(ids.count(id), id == 17 || id == 20 ? 0u : 1u) << id;
    // The rectangles tile the picture but for the one-pixel column splitting the top band.
    EXPECT_EQ(area, static_cast<long>(kRegionalMapWidth) * kRegionalMapHeight - 66);
}
