#include "simplified/LayerSteps.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(LayerSteps, TheFinalStructureNeverExceedsSevenLayers)
{
    struct Case
    {
        std::int32_t existing, removed, mode, maximum;
    };
    const Case cases[] = {
        {5, 2, 0, 4},                             // two removed whole
        {5, 2, 1, 3},                             // the second removed partly stays
        {1, 0, 0, 6}, {1, 1, 0, 7}, {1, 0, 1, 6}, // "partly" of nothing removes nothing
        {5, 0, 0, 2}, {7, 0, 0, 0}, {9, 0, 0, 0}, // never negative
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.existing) + " existing, " + std::to_string(c.removed) +
                     " removed, mode " + std::to_string(c.mode));
        EXPECT_EQ(NewLayerCountMaximum(c.existing, c.removed, c.mode), c.maximum);
    }
    EXPECT_FALSE(PartialRemovalAllowed(0));
    EXPECT_TRUE(PartialRemovalAllowed(1));
}

TEST(LayerSteps, ANewLayerTakesItsPositionFromItsRowAndMaterial)
{
    struct Case
    {
        int row, material;
        std::uint8_t position;
    };
    for (const Case c : {Case{1, 0, 0}, Case{2, 0, 1}, Case{1, 2, 2}, Case{3, 3, 2}})
    {
        TMaterialLayerCls layer = EmptyNewLayer(c.row);
        SetNewLayerMaterial(layer, c.material, "m");
        EXPECT_EQ(layer.Position, c.position) << c.row << "/" << c.material;
        EXPECT_EQ(layer.Origin, 1);
        EXPECT_EQ(layer.Number, c.row);
        EXPECT_EQ(layer.MaterialTypeName, "m");
    }
}

TEST(LayerSteps, MaxOfGivesTheSecondOnATie)
{
    EXPECT_DOUBLE_EQ(MaxOf(1.0, 2.0), 2.0);
    EXPECT_DOUBLE_EQ(MaxOf(3.0, 2.0), 3.0);
    // On a tie the second is returned: -0.0 and 0.0 compare equal and tell which one came back.
    EXPECT_TRUE(std::signbit(MaxOf(0.0, -0.0)));
}
