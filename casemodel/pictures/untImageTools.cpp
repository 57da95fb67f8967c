#include "casemodel/pictures/untImageTools.h"

#include "platform/FileIO.h"
#include "platform/StratovaError.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QString>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace
{

using platform::StratovaError;

struct TKindPattern
{
    TGraphicKind kind;
    std::string_view pattern;
};

// Registered patterns in the order they are tried; a shortened extension such as ".bm" still selects
// its kind.
constexpr TKindPattern kPatterns[] = {
    {TGraphicKind::Bitmap, "*.bmp"},
    {TGraphicKind::Icon, "*.ico"},
    {TGraphicKind::Metafile, "*.emf"},
    {TGraphicKind::Metafile, "*.wmf"},
};

std::string LowerExtension(const std::filesystem::path& fileName)
{
    std::string extension = fileName.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

TGraphicKind KindOfExtension(const std::string& extension)
{
    if (extension.empty())
        return TGraphicKind::None;
    for (const TKindPattern& entry : kPatterns)
        if (entry.pattern.find(extension) != std::string_view::npos)
            return entry.kind;
    if (extension == ".jpg" || extension == ".jpeg")
        return TGraphicKind::Jpeg;
    return TGraphicKind::None;
}

const char* QtFormat(TGraphicKind kind)
{
    switch (kind)
    {
        case TGraphicKind::Bitmap:
            return "bmp";
        case TGraphicKind::Icon:
            return "ico";
        default:
            return "jpeg";
    }
}

QString ToQString(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

std::uintmax_t FileBytes(const std::filesystem::path& fileName)
{
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(fileName, error);
    return error ? 0 : bytes;
}

// The memory the system can still give, in bytes; 0 when it does not say.
std::uintmax_t AvailableMemory()
{
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0
               ? static_cast<std::uintmax_t>(pages) * static_cast<std::uintmax_t>(pageSize)
               : 0;
}

QSize WithinLargestSide(QSize size)
{
    if (std::max(size.width(), size.height()) <= kLargestPhotoSide)
        return size;
    return size.scaled(kLargestPhotoSide, kLargestPhotoSide, Qt::KeepAspectRatio);
}

// Lets the reader allocate a decoded picture of that many bytes (the image reader's own limit is set for
// pictures of unknown origin, far below what a phone photo needs), for as long as it lives.
class TAllocationAllowance
{
public:
    explicit TAllocationAllowance(std::uintmax_t bytes)
        : m_previous(QImageReader::allocationLimit())
    {
        const std::uintmax_t megabytes = bytes / (1024 * 1024) + 1;
        if (m_previous != 0 && megabytes > static_cast<std::uintmax_t>(m_previous))
            QImageReader::setAllocationLimit(
                static_cast<int>(std::min<std::uintmax_t>(megabytes, INT32_MAX)));
    }
    ~TAllocationAllowance() { QImageReader::setAllocationLimit(m_previous); }
    TAllocationAllowance(const TAllocationAllowance&) = delete;
    TAllocationAllowance& operator=(const TAllocationAllowance&) = delete;

private:
    int m_previous;
};

[[noreturn]] void RefuseRead(TPictureReadError::Cause cause, const std::filesystem::path& fileName,
                             QSize pixels, const std::string& reason)
{
    throw TPictureReadError(cause, fileName, FileBytes(fileName), pixels, reason);
}

QImage ReadImage(const std::filesystem::path& fileName, TGraphicKind kind)
{
    QImageReader reader(ToQString(fileName), QtFormat(kind));
    const QSize pixels = reader.size();
    // A JPEG is decoded straight at the size kept; other kinds are decoded whole, then scaled.
    const bool scaledWhileRead = pixels.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize);
    const QSize decoded = scaledWhileRead ? WithinLargestSide(pixels) : pixels;
    if (scaledWhileRead && decoded != pixels)
        reader.setScaledSize(decoded);
    const std::uintmax_t bytes =
        decoded.isValid() ? static_cast<std::uintmax_t>(decoded.width()) * decoded.height() * 4 : 0;
    const std::uintmax_t available = AvailableMemory();
    if (available != 0 && bytes > available / 2)
        RefuseRead(TPictureReadError::Cause::TooLarge, fileName, pixels, "not enough memory");
    QImage image;
    {
        const TAllocationAllowance allowance(bytes);
        image = reader.read();
    }
    if (image.isNull())
        RefuseRead(TPictureReadError::Cause::Unreadable, fileName, pixels,
                   reader.errorString().toStdString());
    const QSize kept = WithinLargestSide(image.size());
    return kept == image.size() ? image : image.scaled(kept, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A bitmap copy of the picture at its own size; icons are drawn onto a bitmap, as their transparent
// parts would otherwise stay transparent in the reports.
QImage WorkingBitmap(const TPicture& source)
{
    switch (source.Kind)
    {
        case TGraphicKind::Bitmap:
        case TGraphicKind::Jpeg:
            return source.Image;
        case TGraphicKind::Icon:
        case TGraphicKind::Metafile:
        {
            QImage bitmap(source.Image.size(), QImage::Format_RGB32);
            bitmap.fill(Qt::white);
            QPainter painter(&bitmap);
            painter.drawImage(0, 0, source.Image);
            return bitmap;
        }
        default:
            return {};
    }
}

} // namespace

// ---- picture list ------------------------------------------------------------------------------------

TPictureReadError::TPictureReadError(Cause cause, const std::filesystem::path& file, std::uintmax_t bytes,
                                     QSize pixels, const std::string& reason)
    : StratovaError("Cannot read the picture \"" + file.string() + "\" (" + std::to_string(bytes) +
                    " bytes): " + reason)
    , m_cause(cause)
    , m_file(file)
    , m_bytes(bytes)
    , m_pixels(pixels)
{
}

int TCustomPictureList::Add(const TPicture& picture)
{
    if (picture.Image.isNull())
        return -1;
    m_pictures.push_back(picture);
    return Count() - 1;
}

int TCustomPictureList::AddFromFile(const std::filesystem::path& fileName)
{
    const TGraphicKind kind = KindOfExtension(LowerExtension(fileName));
    if (kind == TGraphicKind::None)
        return -1;
    if (kind == TGraphicKind::Metafile)
        RefuseRead(TPictureReadError::Cause::Metafile, fileName, QSize(),
                   "a Windows metafile (WMF or EMF), which this program cannot read");
    return Add({ReadImage(fileName, kind), kind});
}

void TCustomPictureList::AddFiles(const std::vector<std::filesystem::path>& fileNames)
{
    for (const std::filesystem::path& fileName : fileNames)
        AddFromFile(fileName);
}

void TCustomPictureList::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("picture index out of range");
    m_pictures.erase(m_pictures.begin() + index);
}

void TCustomPictureList::Clear()
{
    for (int index = Count() - 1; index >= 0; --index)
        Delete(index);
}

std::unique_ptr<TPicture> TCustomPictureList::GetPictureCopy(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return std::make_unique<TPicture>(m_pictures[static_cast<std::size_t>(index)]);
}

int TPictureWithDataList::Add(const TPicture& picture)
{
    m_metadata.emplace_back();
    const int index = TCustomPictureList::Add(picture);
    if (index < 0)
        m_metadata.pop_back();
    return index;
}

int TPictureWithDataList::AddFromFile(const std::filesystem::path& fileName)
{
    const int index = TCustomPictureList::AddFromFile(fileName);
    if (index >= 0)
        m_metadata[static_cast<std::size_t>(index)].SetFileName(fileName.string());
    return index;
}

void TPictureWithDataList::Delete(int index)
{
    if (index < 0 || index >= static_cast<int>(m_metadata.size()))
        throw std::out_of_range("picture index out of range");
    TCustomPictureList::Delete(index);
    m_metadata.erase(m_metadata.begin() + index);
}

void TPictureWithDataList::Clear()
{
    for (int index = static_cast<int>(m_metadata.size()) - 1; index >= 0; --index)
        Delete(index);
}

TMetadataCls* TPictureWithDataList::GetMetadata(int index)
{
    if (index < 0)
        throw std::out_of_range("picture index out of range");
    return index < static_cast<int>(m_metadata.size()) ? &m_metadata[static_cast<std::size_t>(index)]
                                                       : nullptr;
}

bool TPictureWithDataList::HasObjectType(TPhotoObjType type) const
{
    return std::any_of(m_metadata.begin(), m_metadata.end(),
                       [type](const TMetadataCls& record) { return record.ObjectType == type; });
}

// ---- picture helpers ---------------------------------------------------------------------------------

void ResizeGraphic(const TPicture& source, TPicture& target, int maxWidth, int maxHeight)
{
    target = {QImage(), TGraphicKind::Bitmap};
    const int width = source.Image.width();
    const int height = source.Image.height();
    if (width <= 0 || height <= 0)
        return;
    const bool wider = height < width;
    const int newWidth = wider ? maxWidth : maxHeight * width / height;
    const int newHeight = wider ? maxWidth * height / width : maxHeight;
    const QImage working = WorkingBitmap(source);
    if (working.isNull() || newWidth <= 0 || newHeight <= 0)
        return;
    target.Image = working.scaled(newWidth, newHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::string GraphicTypeName(const TPicture& picture)
{
    switch (picture.Kind)
    {
        case TGraphicKind::Bitmap:
            return "Bitmap";
        case TGraphicKind::Jpeg:
            return "JPG - JPEG";
        case TGraphicKind::Icon:
            return "Ico";
        case TGraphicKind::Metafile:
            return "WMF - EMF";
        default:
            return "Unknown";
    }
}

bool BitmapFileToJpegFile(const std::filesystem::path& bitmapFile, const std::filesystem::path& jpegFile)
{
    const QImage bitmap = ReadImage(bitmapFile, TGraphicKind::Bitmap);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    if (!writer.write(bitmap))
        throw StratovaError("Cannot convert the picture \"" + bitmapFile.string() +
                            "\" to JPEG: " + writer.errorString().toStdString());
    platform::WriteFileAtomically(
        jpegFile, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return true;
}
