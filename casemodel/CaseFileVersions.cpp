#include "casemodel/CaseFileVersions.h"

#include "foundation/CaseFileIO.h"
#include "foundation/VersionTools.h"

#include <array>
#include <string>
#include <utility>

namespace
{

using A = TCaseFileAddition;

// The first version that writes each addition. Files of 1.0.0.0 lack the surface layer's Id and files of
// 1.1.0.0 its epsi6; every later version carries them.
constexpr std::array<std::pair<A, std::string_view>, 5> kFirstVersions = {{
    {A::SurfaceLayerId, "1.0.0.1"},
    {A::SurfaceLayerEpsi6, "1.1.0.1"},
    {A::AsphaltExtraParams, "1.3.0.0"},
    {A::RigidExtraParam, "1.4.1.0"},
    {A::TypedTrafficCorrection, "1.4.5.0"},
}};

} // namespace

bool FileVersionCarries(std::string_view fileVersion, TCaseFileAddition addition)
{
    for (const auto& [added, first] : kFirstVersions)
        if (added == addition)
            try
            {
                return CompareVersions(fileVersion, first) >= 0;
            }
            catch (const std::exception&)
            {
                throw TCaseFileError("The file version \"" + std::string(fileVersion) +
                                     "\" cannot be compared.");
            }
    return false;
}
