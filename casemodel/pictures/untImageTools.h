#pragma once
// Photos of the simplified method held in memory: an owning list of pictures, its variant that keeps one
// metadata record per picture in step with them, and the picture helpers of the reports (fitting a
// picture into a box, naming its kind, turning a bitmap file into a JPEG file).
// Windows metafiles cannot be read on this system: a metafile is refused with a message saying so.
#include "casemodel/pictures/MetadataToolsCls.h"
#include "platform/StratovaError.h"

#include <QImage>
#include <QSize>

#include <cstdint>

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

// A photo file that cannot be read, with what a window needs to word the refusal in its own language;
// what() is a technical English text.
class TPictureReadError : public platform::StratovaError
{
public:
    enum class Cause
    {
        Metafile,   // a Windows metafile, which this system cannot read
        Unreadable, // not a picture of its kind, or damaged
        TooLarge,   // its pixels do not fit in the memory available
    };
    TPictureReadError(Cause cause, const std::filesystem::path& file, std::uintmax_t bytes, QSize pixels,
                      const std::string& reason);

    Cause Reason() const { return m_cause; }
    const std::filesystem::path& File() const { return m_file; }
    std::uintmax_t Bytes() const { return m_bytes; }
    QSize Pixels() const { return m_pixels; } // invalid when the file does not say

private:
    Cause m_cause;
    std::filesystem::path m_file;
    std::uintmax_t m_bytes;
    QSize m_pixels;
};

// The longest side, in pixels, of a photo as the list keeps it: more than the preview and the reports show.
inline constexpr int kLargestPhotoSide = 4096;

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
    // appends it, a larger photo scaled so that its longest side is kLargestPhotoSide (a JPEG already while
    // it is decoded, so that its size is limited by nothing but the file). -1 and nothing added for an
    // extension that names no picture kind; throws TPictureReadError, adding nothing, for a metafile, a file
    // that cannot be read or a picture too large for the memory available.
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
