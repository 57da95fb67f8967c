#include "casemodel/pictures/SimplifiedStructureDrawing.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

// Four existing layers under one new layer.
TSimplifiedComputationCls FourLayerCase()
{
    TSimplifiedComputationCls simplifiedCase;
    const std::pair<const char*, std::int32_t> layers[] = {
        {"Enrobé", 80}, {"Grave traitée", 200}, {"Grave non traitée", 250}, {"Sous-fondation", 300}};
    for (const auto& [name, thickness] : layers)
    {
        TMaterialLayerCls layer;
        layer.MaterialTypeName = name;
        layer.Thickness = thickness;
        simplifiedCase.ExistingLayers.Add(layer);
    }
    TMaterialLayerCls overlay;
    overlay.MaterialTypeName = "Enrobé";
    overlay.Thickness = 60;
    simplifiedCase.NewLayers.Add(overlay);
    return simplifiedCase;
}

bool IsDark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// The dark rows of a column far right of every caption, where only the frames are drawn.
std::set<int> FrameRows(const QImage& image)
{
    std::set<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (IsDark(image, 310, y))
            rows.insert(y);
    return rows;
}

// The rows a 2-pixel pen centred on each band's top and bottom edge darkens: the edge's row and the one
// above it.
std::set<int> EdgeRows(const std::vector<int>& bands, int height)
{
    std::set<int> rows;
    for (int band : bands)
        for (int edge : {StructureBandTop(band), StructureBandBottom(band)})
            for (int y : {edge - 1, edge})
                if (y >= 0 && y < height)
                    rows.insert(y);
    return rows;
}

bool HasDarkPixel(const QImage& image, int top, int bottom, int left, int right)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (IsDark(image, x, y))
                return true;
    return false;
}

} // namespace

TEST(SimplifiedStructureDrawing, FramesOneBandOf27RowsPerLayerAtTheEdgesItsLayerGives)
{
    EXPECT_EQ(StructureBandTop(1), 1);
    EXPECT_EQ(StructureBandTop(2), 26);
    EXPECT_EQ(StructureBandTop(4), 80);
    EXPECT_EQ(StructureBandBottom(4), 108);

    const TSimplifiedComputationCls simplifiedCase = FourLayerCase();
    QImage bitmap(10, 10, QImage::Format_RGB32);
    DrawExistingStructure(simplifiedCase, bitmap, QFont());
    ASSERT_EQ(bitmap.size(), QSize(320, 108));
    EXPECT_EQ(FrameRows(bitmap), EdgeRows({1, 2, 3, 4}, 108));
    EXPECT_EQ(FrameRows(bitmap), (std::set<int>{0, 1, 25, 26, 27, 52, 53, 54, 79, 80, 81, 107}));
    for (int band = 1; band <= 4; ++band)
    {
        SCOPED_TRACE(band);
        const int middle = 27 * band - 13;
        EXPECT_TRUE(IsDark(bitmap, 0, middle) && IsDark(bitmap, 1, middle)); // left edge at x = 1
        EXPECT_TRUE(IsDark(bitmap, 319, middle));                            // right edge at the width
        EXPECT_FALSE(IsDark(bitmap, 2, middle));
        // Some caption is written from x = 5 inside the band (its glyphs depend on the font).
        EXPECT_TRUE(HasDarkPixel(bitmap, 27 * (band - 1) + 4, 27 * band - 3, 5, 300));
    }
}

TEST(SimplifiedStructureDrawing, LeavesTheBandsOfLayersMilledWholeBlank)
{
    TSimplifiedComputationCls simplifiedCase = FourLayerCase();
    struct Case
    {
        const char* what;
        std::int32_t removed, mode;
        std::vector<int> framed;
    };
    const Case cases[] = {
        {"nothing milled", 0, 0, {1, 2, 3, 4}},
        {"two layers milled whole", 2, 0, {3, 4}},
        {"the second milled partly", 2, 1, {2, 3, 4}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        QImage bitmap;
        DrawMilledStructure(simplifiedCase, c.removed, c.mode, 40, bitmap, QFont());
        ASSERT_EQ(bitmap.size(), QSize(320, 108)); // one band per existing layer, blank or not
        EXPECT_EQ(FrameRows(bitmap), EdgeRows(c.framed, 108));
        const int blankRows = StructureBandTop(c.framed.front()) - 2;
        EXPECT_FALSE(blankRows >= 0 && HasDarkPixel(bitmap, 0, blankRows, 0, 319));

        simplifiedCase.RemovedLayerCount = c.removed;
        simplifiedCase.LastLayerRemoval = c.mode;
        simplifiedCase.RemainingThickness = 40;
        QImage caseBitmap;
        DrawCaseMilledStructure(simplifiedCase, caseBitmap, QFont());
        EXPECT_EQ(caseBitmap, bitmap);
    }
}

TEST(SimplifiedStructureDrawing, DrawsTheResultingStructureAndNothingForNoLayers)
{
    TSimplifiedComputationCls simplifiedCase = FourLayerCase();
    simplifiedCase.RemovedLayerCount = 2;
    simplifiedCase.LastLayerRemoval = 1;
    QImage bitmap;
    DrawResultStructure(simplifiedCase, bitmap, QFont());
    ASSERT_EQ(bitmap.size(), QSize(320, 27 * 4)); // the new layer and existing layers 2 to 4
    EXPECT_EQ(FrameRows(bitmap), EdgeRows({1, 2, 3, 4}, 108));

    const TSimplifiedComputationCls empty;
    DrawExistingStructure(empty, bitmap, QFont());
    EXPECT_EQ(bitmap.height(), 0); // no band, nothing to draw (an image without rows has no width either)
}
