#pragma once
// What each version of the case file brings, and the one way its readers ask whether a file of a given
// version carries an element: its version is not older than the first version that writes it. A field is
// only ever added to the file, never moved, so that older programs still read what newer ones write.
#include <string_view>

// The case-file format this program writes.
inline constexpr std::string_view kCaseFileVersion = "1.4.5.0";
// Files older than this one were written in an earlier layout; one that fails to read is reported as such.
inline constexpr std::string_view kCaseFileLayoutVersion = "1.4.4.0";

// What was added to the file after its first version. Each addition has its first version in
// CaseFileVersions.cpp: one without it, or with one newer than kCaseFileVersion, does not build.
enum class TCaseFileAddition
{
    SurfaceLayerId,         // a surface layer's database Id
    SurfaceLayerEpsi6,      // a surface layer's strain at a million cycles
    AsphaltExtraParams,     // the flexible and semi-rigid structures' extra table
    RigidExtraParam,        // the rigid structure's extra table
    TypedTrafficCorrection, // the corrected-number inputs of a traffic typed in the traffic input
};

// True when a file of the version carries the addition; a version text that is no version throws
// TCaseFileError, the reader then failing at the section that asked.
bool FileVersionCarries(std::string_view fileVersion, TCaseFileAddition addition);
