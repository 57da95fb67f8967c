#include "reports/ui/PictureListPhotos.h"

#include "casemodel/pictures/untImageTools.h"
#include "platform/StratovaError.h"

#include <QString>

int TPictureListPhotos::Count() const
{
    return m_photos.Count();
}

std::optional<TPhotoSize> TPictureListPhotos::SaveFitted(int index, int boxWidth, int boxHeight,
                                                         const std::filesystem::path& file)
{
    // A photo that cannot be copied, or has no size, would divide by zero when fitted: it gets no file.
    const std::unique_ptr<TPicture> copy = m_photos.GetPictureCopy(index);
    if (!copy || copy->Image.isNull() || copy->Image.width() <= 0 || copy->Image.height() <= 0)
        return std::nullopt;
    TPicture fitted;
    ResizeGraphic(*copy, fitted, boxWidth, boxHeight);
    if (fitted.Image.isNull())
        return std::nullopt;
    if (!fitted.Image.save(QString::fromStdString(file.string()), "BMP"))
        throw platform::StratovaError("Cannot write the picture file \"" + file.string() + "\".");
    return TPhotoSize{fitted.Image.width(), fitted.Image.height()};
}

std::string TPictureListPhotos::Description(int index)
{
    const TMetadataCls* metadata = m_photos.GetMetadata(index);
    return metadata != nullptr ? metadata->Description : std::string();
}
