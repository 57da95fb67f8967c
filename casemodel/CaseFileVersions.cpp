#include "casemodel/CaseFileVersions.h"

#include "foundation/CaseFileIO.h"
#include "foundation/VersionTools.h"

#include <string>

namespace
{

using A = TCaseFileAddition;

// A version written in the code, "a.b.c.d": digits and dots only, a missing part 0.
consteval TVersion VersionLiteral(std::string_view text)
{
    TVersion version;
    std::int32_t* const parts[] = {&version.major, &version.minor, &version.release, &version.build};
    std::size_t part = 0;
    for (const char c : text)
    {
        if (c == '.')
        {
            if (++part == 4)
                throw "a version has four parts at most";
        }
        else if (c >= '0' && c <= '9')
            *parts[part] = *parts[part] * 10 + (c - '0');
        else
            throw "a version is written with digits and dots";
    }
    return version;
}

// The first version of an addition, which the files this program writes must declare: one newer than
// kCaseFileVersion does not build, since saved files would lack it and it would never be read back.
consteval TVersion WrittenFrom(std::string_view first)
{
    if (VersionLiteral(first) > VersionLiteral(kCaseFileVersion))
        throw "raise kCaseFileVersion to the first version of the new addition";
    return VersionLiteral(first);
}

// The first version that writes each addition. Files of 1.0.0.0 lack the surface layer's Id and files of
// 1.1.0.0 its epsi6; every later version carries them. The switch has no default: an addition without its
// first version is a warning, which the build makes an error, rather than a field never read back.
TVersion FirstVersion(A addition)
{
    switch (addition)
    {
        case A::SurfaceLayerId:
            return WrittenFrom("1.0.0.1");
        case A::SurfaceLayerEpsi6:
            return WrittenFrom("1.1.0.1");
        case A::AsphaltExtraParams:
            return WrittenFrom("1.3.0.0");
        case A::RigidExtraParam:
            return WrittenFrom("1.4.1.0");
        case A::TypedTrafficCorrection:
            return WrittenFrom("1.4.5.0");
    }
    throw TCaseFileError("The case-file addition " + std::to_string(static_cast<int>(addition)) +
                         " has no first version.");
}

} // namespace

bool FileVersionCarries(std::string_view fileVersion, TCaseFileAddition addition)
{
    const TVersion first = FirstVersion(addition);
    try
    {
        return ParseVersion(fileVersion) >= first;
    }
    catch (const std::exception&)
    {
        throw TCaseFileError("The file version \"" + std::string(fileVersion) + "\" cannot be compared.");
    }
}
