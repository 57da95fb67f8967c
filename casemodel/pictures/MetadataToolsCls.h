#pragma once
// What the engineer records about one photo of the simplified method: where it came from, its
// description and what it shows, for the photo manager and the report's slide show.
#include <cstdint>
#include <string>

enum class TPhotoObjType : std::uint8_t
{
    potWearingCourse = 0, // the road surface
    potRoadCore = 1,      // a core taken from the road
    potUnknown = 2,
};

class TMetadataCls
{
public:
    void Clear() { *this = TMetadataCls(); }
    // Path and name both become the file name.
    void SetFileName(const std::string& fileName);

    std::string SourcePath;
    std::string Name;
    std::string Description;
    TPhotoObjType ObjectType = TPhotoObjType::potUnknown;
};
