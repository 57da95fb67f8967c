#include "casemodel/pictures/untImageTools.h"

#include "platform/StratovaError.h"
#include "tests/support/TempFolder.h"

#include <QImageReader>

#include <gtest/gtest.h>

#include <functional>

namespace
{

std::string FailureOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const platform::StratovaError& error)
    {
        return error.what();
    }
    return "";
}

QImage Plain(int width, int height, QColor colour = Qt::darkGreen)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A picture file written by the test in the given format.
std::filesystem::path PictureFile(const testsupport::TempFolder& folder, const std::string& name,
                                  const char* format, int width = 24, int height = 16)
{
    const std::filesystem::path path = folder / name;
    if (!Plain(width, height).save(QString::fromStdString(path.string()), format))
        throw std::runtime_error("the test could not write " + path.string());
    return path;
}

std::string MetafileRefusal(const std::filesystem::path& path)
{
    return "Cannot read the picture \"" + path.string() + "\" (" +
           std::to_string(std::filesystem::file_size(path)) +
           " bytes): a Windows metafile (WMF or EMF), which this program cannot read";
}

// Pictures and records are in step when every picture has its record and no record is left over.
void ExpectInStep(TPictureWithDataList& list, int count)
{
    EXPECT_EQ(list.Count(), count);
    EXPECT_EQ(list.GetMetadata(count), nullptr);
    if (count > 0)
    {
        EXPECT_NE(list.GetMetadata(count - 1), nullptr);
    }
}

} // namespace

// ---- the photo list ----------------------------------------------------------------------------------

TEST(PictureWithDataList, AddsAFileAsThePictureKindItsExtensionNames)
{
    testsupport::TempFolder folder;
    struct Case
    {
        std::string file;
        const char* writtenAs; // null: not a picture at all
        std::string kindName;  // empty: nothing added
        std::string failure;
    };
    const std::filesystem::path wmf = folder.Write("drawing.wmf", "not read");
    const std::filesystem::path emf = folder.Write("drawing.EMF", "not read");
    const Case cases[] = {
        {"road surface.JPG", "JPEG", "JPG - JPEG", ""},
        {"core.jpeg", "JPEG", "JPG - JPEG", ""},
        {"plan.bmp", "BMP", "Bitmap", ""},
        {"plan.bm", "BMP", "Bitmap", ""}, // a shortened extension still names its kind
        {"logo.ico", "ICO", "Ico", ""},
        {"notes.txt", "BMP", "", ""},
        {"no extension", "BMP", "", ""},
        {"drawing.wmf", nullptr, "", MetafileRefusal(wmf)},
        {"drawing.EMF", nullptr, "", MetafileRefusal(emf)},
    };
    TPictureWithDataList list;
    int count = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        const std::filesystem::path path =
            c.writtenAs ? PictureFile(folder, c.file, c.writtenAs) : folder / c.file;
        int index = -2;
        EXPECT_EQ(FailureOf([&] { index = list.AddFromFile(path); }), c.failure);
        if (c.kindName.empty())
        {
            EXPECT_EQ(index, c.failure.empty() ? -1 : -2);
            ExpectInStep(list, count);
            continue;
        }
        ASSERT_EQ(index, count);
        ExpectInStep(list, ++count);
        EXPECT_EQ(GraphicTypeName(list.Picture(index)), c.kindName);
        EXPECT_EQ(list.Picture(index).Image.size(), QSize(24, 16));
        const TMetadataCls& record = *list.GetMetadata(index);
        EXPECT_EQ(record.SourcePath, path.string());
        EXPECT_EQ(record.Name, path.string());
        EXPECT_EQ(record.Description, "");
        EXPECT_EQ(record.ObjectType, TPhotoObjType::potUnknown);
    }
}

TEST(PictureWithDataList, RefusesAFileItCannotLoadAndAddsNothing)
{
    testsupport::TempFolder folder;
    TPictureWithDataList list;
    list.AddFromFile(PictureFile(folder, "first.jpg", "JPEG"));
    for (const std::filesystem::path& path :
         {folder.Write("broken.jpg", "not a picture"), folder / "missing.bmp", folder.Write("empty.ico", "")})
    {
        SCOPED_TRACE(path.string());
        const std::string failure = FailureOf([&] { list.AddFromFile(path); });
        EXPECT_TRUE(failure.starts_with("Cannot read the picture \"" + path.string() + "\" (")) << failure;
        ExpectInStep(list, 1);
    }

    // A list of files stops at the first that fails, keeping those added before it.
    const std::vector<std::filesystem::path> files = {
        PictureFile(folder, "a.bmp", "BMP"), folder.Write("b.emf", ""), PictureFile(folder, "c.bmp", "BMP")};
    EXPECT_EQ(FailureOf([&] { list.AddFiles(files); }), MetafileRefusal(files[1]));
    ExpectInStep(list, 2);
    EXPECT_EQ(list.GetMetadata(1)->SourcePath, files[0].string());

    // A picture without a graphic is not added, and neither is its record.
    EXPECT_EQ(list.Add({}), -1);
    ExpectInStep(list, 2);
}

// The image reader refuses by default any picture whose pixels need more than its allocation limit (a
// 48-megapixel photo among them); here a limit of 1 MB stands for it, so that small files show it.
TEST(PictureWithDataList, ReadsPhotosBeyondTheImageReadersLimitAndKeepsThemAtAWorkingSize)
{
    testsupport::TempFolder folder;
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    struct Case
    {
        const char* file;
        const char* format;
        QSize written;
        QSize kept;
    };
    const Case cases[] = {
        {"photo.jpg", "JPEG", {1200, 900}, {1200, 900}},    // 4 MB decoded
        {"panorama.jpg", "JPEG", {6000, 300}, {4096, 204}}, // decoded straight at the size kept
        {"plan.bmp", "BMP", {1200, 900}, {1200, 900}},
        {"tall.bmp", "BMP", {300, 5000}, {245, 4096}}, // decoded whole, then scaled
    };
    TPictureWithDataList list;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        const std::filesystem::path path =
            PictureFile(folder, c.file, c.format, c.written.width(), c.written.height());
        int index = -1;
        EXPECT_EQ(FailureOf([&] { index = list.AddFromFile(path); }), "");
        ASSERT_GE(index, 0);
        EXPECT_EQ(list.Picture(index).Image.size(), c.kept);
    }
    EXPECT_EQ(QImageReader::allocationLimit(), 1) << "the reader's limit is given back";
    QImageReader::setAllocationLimit(limit);
}

TEST(PictureWithDataList, NamesTheFileItsSizeAndTheCauseOfARefusal)
{
    testsupport::TempFolder folder;
    struct Case
    {
        std::filesystem::path file;
        TPictureReadError::Cause cause;
        std::uintmax_t bytes;
    };
    const Case cases[] = {
        {folder.Write("broken.jpg", "not a picture"), TPictureReadError::Cause::Unreadable, 13},
        {folder.Write("drawing.wmf", "metafile"), TPictureReadError::Cause::Metafile, 8},
        {folder / "missing.bmp", TPictureReadError::Cause::Unreadable, 0},
    };
    TPictureWithDataList list;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file.string());
        try
        {
            list.AddFromFile(c.file);
            ADD_FAILURE() << "read";
        }
        catch (const TPictureReadError& e)
        {
            EXPECT_EQ(e.Reason(), c.cause);
            EXPECT_EQ(e.File(), c.file);
            EXPECT_EQ(e.Bytes(), c.bytes);
        }
    }
}

TEST(PictureWithDataList, KeepsEachRecordWithItsPictureWhenOneIsDeleted)
{
    TPictureWithDataList list;
    for (int width : {10, 20, 30})
    {
        const int index = list.Add({Plain(width, 5), TGraphicKind::Bitmap});
        list.GetMetadata(index)->Description = "photo " + std::to_string(width);
    }
    list.GetMetadata(1)->ObjectType = TPhotoObjType::potRoadCore;

    list.Delete(0);
    ExpectInStep(list, 2);
    EXPECT_EQ(list.Picture(0).Image.width(), 20);
    EXPECT_EQ(list.GetMetadata(0)->Description, "photo 20");
    EXPECT_EQ(list.GetMetadata(0)->ObjectType, TPhotoObjType::potRoadCore);
    EXPECT_EQ(list.Picture(1).Image.width(), 30);
    EXPECT_EQ(list.GetMetadata(1)->Description, "photo 30");

    EXPECT_THROW(list.Delete(2), std::out_of_range);
    EXPECT_THROW(list.Delete(-1), std::out_of_range);
    EXPECT_THROW(list.GetMetadata(-1), std::out_of_range);
    ExpectInStep(list, 2);

    list.Clear();
    ExpectInStep(list, 0);
}

TEST(PictureWithDataList, HandsOutCopiesOfPicturesThatExist)
{
    TPictureWithDataList list;
    for (int i = 0; i < 5; ++i)
        list.Add({Plain(8 + i, 8), TGraphicKind::Jpeg});
    for (int index : {5, 6, -1})
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(list.GetPictureCopy(index), nullptr);
    }
    std::unique_ptr<TPicture> copy = list.GetPictureCopy(4);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Image, list.Picture(4).Image);
    EXPECT_EQ(GraphicTypeName(*copy), "JPG - JPEG");
    copy->Image.fill(Qt::red);
    EXPECT_EQ(list.Picture(4).Image.pixelColor(0, 0), QColor(Qt::darkGreen));
}

TEST(PictureWithDataList, TellsWhetherARoadSurfaceAndACorePhotoAreThere)
{
    using enum TPhotoObjType;
    struct Case
    {
        std::vector<TPhotoObjType> subjects;
        bool roadSurface, core;
    };
    const Case cases[] = {
        {{}, false, false},
        {{potUnknown, potUnknown}, false, false},
        {{potUnknown, potWearingCourse}, true, false},
        {{potRoadCore}, false, true},
        {{potRoadCore, potUnknown, potWearingCourse}, true, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(i);
        TPictureWithDataList list;
        for (TPhotoObjType subject : cases[i].subjects)
            list.GetMetadata(list.Add({Plain(4, 4), TGraphicKind::Jpeg}))->ObjectType = subject;
        EXPECT_EQ(list.HasRoadSurfacePhoto(), cases[i].roadSurface);
        EXPECT_EQ(list.HasCorePhoto(), cases[i].core);
    }
}

// ---- picture helpers ---------------------------------------------------------------------------------

TEST(PictureTools, FitsAPictureIntoABoxKeepingItsProportions)
{
    struct Case
    {
        int width, height;
        TGraphicKind kind;
        QSize fitted; // empty: no picture
    };
    const Case cases[] = {
        {1600, 1200, TGraphicKind::Jpeg, {200, 150}},
        {1200, 1600, TGraphicKind::Jpeg, {112, 150}}, // 150 x 1200 / 1600 = 112.5, truncated
        {500, 500, TGraphicKind::Bitmap, {150, 150}},
        {1000, 333, TGraphicKind::Bitmap, {200, 66}}, // 200 x 333 / 1000 = 66.6, truncated
        {100, 75, TGraphicKind::Bitmap, {200, 150}},  // scaled up
        {32, 32, TGraphicKind::Icon, {150, 150}},
        {1, 1000, TGraphicKind::Bitmap, {}}, // 150 x 1 / 1000 truncates to no column at all
        {0, 50, TGraphicKind::Bitmap, {}},
        {50, 0, TGraphicKind::Jpeg, {}},
        {40, 30, TGraphicKind::None, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.width << " x " << c.height << " kind " << static_cast<int>(c.kind));
        const TPicture source = {c.width > 0 && c.height > 0 ? Plain(c.width, c.height) : QImage(), c.kind};
        TPicture target = {Plain(3, 3), TGraphicKind::Icon};
        ResizeGraphic(source, target, 200, 150);
        EXPECT_EQ(target.Image.size(), c.fitted.isEmpty() ? QSize(0, 0) : c.fitted);
        EXPECT_EQ(GraphicTypeName(target), "Bitmap");
        EXPECT_EQ(source.Image.width(), c.width > 0 && c.height > 0 ? c.width : 0); // the source is unchanged
    }
}

TEST(PictureTools, PutsAnIconOnAWhiteBitmapAndNamesEveryKind)
{
    QImage transparent(16, 16, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    TPicture fitted;
    ResizeGraphic({transparent, TGraphicKind::Icon}, fitted, 200, 150);
    ASSERT_EQ(fitted.Image.size(), QSize(150, 150));
    EXPECT_EQ(fitted.Image.pixelColor(75, 75), QColor(Qt::white));

    const std::pair<TGraphicKind, const char*> names[] = {
        {TGraphicKind::Bitmap, "Bitmap"}, {TGraphicKind::Jpeg, "JPG - JPEG"},
        {TGraphicKind::Icon, "Ico"},      {TGraphicKind::Metafile, "WMF - EMF"},
        {TGraphicKind::None, "Unknown"},
    };
    for (const auto& [kind, name] : names)
        EXPECT_EQ(GraphicTypeName({Plain(2, 2), kind}), name);
}

TEST(PictureTools, TurnsABitmapFileIntoAJpegFile)
{
    testsupport::TempFolder folder;
    const std::filesystem::path bitmap = PictureFile(folder, "chart.bmp", "BMP", 64, 48);
    const std::filesystem::path jpeg = folder.Write("chart.jpg", "an older file");
    EXPECT_TRUE(BitmapFileToJpegFile(bitmap, jpeg));
    const QString jpegName = QString::fromStdString(jpeg.string());
    EXPECT_EQ(QImageReader::imageFormat(jpegName), QByteArray("jpeg"));
    EXPECT_EQ(QImage(jpegName).size(), QSize(64, 48));

    EXPECT_NE(FailureOf([&] { BitmapFileToJpegFile(folder / "missing.bmp", folder / "out.jpg"); }), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "out.jpg"));
    EXPECT_NE(FailureOf([&] { BitmapFileToJpegFile(bitmap, folder / "no folder" / "out.jpg"); }), "");
}
