#pragma once
// The photos that the simplified method's reports show in their slide show, as the report writer needs
// them: each saved beside the report scaled into a box, with its description. The writer stays free of
// any picture library; reports/ui/PictureListPhotos.h gives the photos of a picture list this shape.
#include <filesystem>
#include <optional>
#include <string>

struct TPhotoSize
{
    int width = 0;
    int height = 0;
};

class ISlideShowPhotos
{
public:
    virtual ~ISlideShowPhotos() = default;

    virtual int Count() const = 0;
    // Saves photo `index` as a bitmap file, fitted into the box (a larger side scaled to the box, the other
    // in proportion, integer divisions; a smaller photo is enlarged the same way), replacing a file of that
    // name. Returns the size saved; nothing, and no file written, when the photo holds no picture or a
    // picture without size. Throws platform::StratovaError naming the file when it cannot be written.
    virtual std::optional<TPhotoSize> SaveFitted(int index, int boxWidth, int boxHeight,
                                                 const std::filesystem::path& file) = 0;
    // The photo's description; empty when it has none.
    virtual std::string Description(int index) = 0;
};
