#pragma once
// Photos of the simplified method held in memory: an owning list of pictures, its variant that keeps one
// metadata record per picture in step with them, and the picture helpers of the reports (fitting a
// picture into a box, naming its kind, turning a bitmap file into a JPEG file).
// Windows metafiles cannot be read on this system: a metafile is refused with a message saying so.
#include "casemodel/pictures/MetadataToolsCls.h"

#include <QImage>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The kind of file a picture was loaded from; a QImage does not remember it.
enum class TGraphicKind : int
{
    None = 0,
    Bitmap = 1,
    Jpeg = 2,
    Icon = 3,
    Metafile = 4,
};

struct TPicture
{
    QImage Image;
    TGraphicKind Kind = TGraphicKind::None;
};

class TCustomPictureList
{
public:
    virtual ~TCustomPictureList() = default;

    int Count() const { return static_cast<int>(m_pictures.size()); }
    // Appends a copy; -1 and nothing added when the picture holds no graphic.
    virtual int Add(const TPicture& picture);
    // Loads the file as the kind its extension names (".bmp", ".ico", ".jpg"/".jpeg", case ignored) and
    // appends it. -1 and nothing added for an extension that names no picture kind; throws
    // platform::StratovaError, adding nothing, for a metafile or a file that cannot be loaded.
    virtual int AddFromFile(const std::filesystem::path& fileName);
    // AddFromFile for each in order; a failure leaves the earlier ones added.
    void AddFiles(const std::vector<std::filesystem::path>& fileNames);
    // Throws std::out_of_range outside the list.
    virtual void Delete(int index);
    virtual void Clear();
    // A copy the caller owns; null outside the list.
    std::unique_ptr<TPicture> GetPictureCopy(int index) const;
    // Throws std::out_of_range outside the list.
    const TPicture& Picture(int index) const { return m_pictures.at(static_cast<std::size_t>(index)); }

private:
    std::vector<TPicture> m_pictures;
};

class TPictureWithDataList : public TCustomPictureList
{
public:
    int Add(const TPicture& picture) override;
    int AddFromFile(const std::filesystem::path& fileName) override;
    void Delete(int index) override;
    void Clear() override;

    // The record of picture index, still owned by the list; null past the end. A negative index throws
    // std::out_of_range.
    TMetadataCls* GetMetadata(int index);
    bool HasRoadSurfacePhoto() const { return HasObjectType(TPhotoObjType::potWearingCourse); }
    bool HasCorePhoto() const { return HasObjectType(TPhotoObjType::potRoadCore); }

private:
    bool HasObjectType(TPhotoObjType type) const;
    std::vector<TMetadataCls> m_metadata;
};

// Fits the source into a box of maxWidth x maxHeight keeping its proportions (integer divisions,
// truncated; a smaller source is scaled up); the target becomes a bitmap. A source without size or of no
// known kind gives an empty target.
void ResizeGraphic(const TPicture& source, TPicture& target, int maxWidth, int maxHeight);
// "Bitmap", "JPG - JPEG", "Ico", "WMF - EMF" or "Unknown".
std::string GraphicTypeName(const TPicture& picture);
// Saves the bitmap file as a JPEG file with the encoder's default quality, replacing it; true when
// done. Throws platform::StratovaError when the bitmap cannot be read or the JPEG file written.
bool BitmapFileToJpegFile(const std::filesystem::path& bitmapFile, const std::filesystem::path& jpegFile);
