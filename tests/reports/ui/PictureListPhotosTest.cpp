// The simplified method's photos as the slide show saves them: fitted into the box, as bitmaps beside the
// report, with their descriptions; a photo the list cannot give writes no file.
#include "reports/ui/PictureListPhotos.h"

#include "casemodel/pictures/untImageTools.h"
#include "platform/StratovaError.h"
#include "tests/support/TempFolder.h"

#include <QImage>
#include <gtest/gtest.h>

namespace
{

TPicture Photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return TPicture{image, TGraphicKind::Jpeg};
}

} // namespace

TEST(PictureListPhotos, SavesEachPhotoFittedIntoTheBoxAsABitmap)
{
    const struct
    {
        int width;
        int height;
        int savedWidth;
        int savedHeight;
    } cases[] = {
        {400, 300, 200, 150},  {300, 400, 112, 150}, {300, 300, 150, 150},
        {1000, 900, 200, 180}, {40, 30, 200, 150},
    };
    testsupport::TempFolder folder;
    TPictureWithDataList list;
    for (const auto& c : cases)
        list.Add(Photo(c.width, c.height));
    list.GetMetadata(1)->Description = "Carotte de la couche 2";
    TPictureListPhotos photos(list);
    ASSERT_EQ(photos.Count(), 5);
    for (int i = 0; i < photos.Count(); ++i)
    {
        const auto& c = cases[i];
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::filesystem::path file = folder / ("rapportCS_Image" + std::to_string(i) + ".bmp");
        const std::optional<TPhotoSize> size = photos.SaveFitted(i, 200, 150, file);
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, c.savedWidth);
        EXPECT_EQ(size->height, c.savedHeight);
        const QImage saved(QString::fromStdString(file.string()), "BMP");
        EXPECT_EQ(saved.width(), c.savedWidth);
        EXPECT_EQ(saved.height(), c.savedHeight);
    }
    EXPECT_EQ(photos.Description(1), "Carotte de la couche 2");
    EXPECT_EQ(photos.Description(0), "");
}

TEST(PictureListPhotos, APhotoThatCannotBeHadOrWrittenSavesNothing)
{
    testsupport::TempFolder folder;
    TPictureWithDataList list;
    list.Add(Photo(10, 2000)); // too thin to keep a pixel across once fitted
    list.Add(Photo(40, 30));
    TPictureListPhotos photos(list);
    EXPECT_FALSE(photos.SaveFitted(0, 200, 150, folder / "thin.bmp").has_value());
    EXPECT_FALSE(std::filesystem::exists(folder / "thin.bmp"));
    EXPECT_FALSE(photos.SaveFitted(2, 200, 150, folder / "none.bmp").has_value());
    EXPECT_FALSE(std::filesystem::exists(folder / "none.bmp"));
    EXPECT_THROW(photos.SaveFitted(1, 200, 150, folder / "missing" / "x.bmp"), platform::StratovaError);
}
