#pragma once
// The photos of the simplified method's picture list as the report's slide show takes them.
#include "reports/SlideShowPhotos.h"

class TPictureWithDataList;

class TPictureListPhotos : public ISlideShowPhotos
{
public:
    explicit TPictureListPhotos(TPictureWithDataList& photos)
        : m_photos(photos)
    {
    }

    int Count() const override;
    std::optional<TPhotoSize> SaveFitted(int index, int boxWidth, int boxHeight,
                                         const std::filesystem::path& file) override;
    std::string Description(int index) override;

private:
    TPictureWithDataList& m_photos;
};
