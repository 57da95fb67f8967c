#include "foundation/ApplicationCls.h"

#include "platform/NumberSyntax.h"
#include "platform/SqlDatabase.h"
#include "platform/StratovaError.h"
#include "platform/VersionInfo.h"

#include <array>
#include <map>
#include <system_error>

namespace
{

constexpr std::array<std::string_view, 11> kDriverTypes = {
    "Unknown Driver",    "Printer Driver", "Keyboard Driver",      "Language Driver",
    "Display Driver",    "Mouse Driver",   "Network Driver",       "System Driver",
    "InstallableDriver", "Sound Driver",   "Communications Driver"};
constexpr std::array<std::string_view, 4> kFontTypes = {"Unknown Font", "Raster Font", "Vector Font",
                                                        "Truetype Font"};

std::uint32_t RecordNumber(const std::map<std::string, std::string>& record, const std::string& key)
{
    const auto found = record.find(key);
    if (found == record.end())
        return 0;
    return static_cast<std::uint32_t>(platform::ParseInteger(found->second).value_or(0));
}

std::string RecordText(const std::map<std::string, std::string>& record, const std::string& key)
{
    const auto found = record.find(key);
    return found == record.end() ? std::string() : found->second;
}

} // namespace

std::filesystem::path RunningProgramFile()
{
    std::error_code ec;
    std::filesystem::path file = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec)
        throw platform::StratovaError("The program's own file cannot be found: " + ec.message());
    return file;
}

TApplicationCls::TApplicationCls()
    : TApplicationCls(RunningProgramFile())
{
}

TApplicationCls::TApplicationCls(const std::filesystem::path& programFile)
    : m_root(FindRootFolder(programFile))
{
}

std::filesystem::path TApplicationCls::FindRootFolder(const std::filesystem::path& programFile)
{
    // The folder segment "bin" is matched in any letter case, as the installation rule always did,
    // but the path keeps its own case: Linux paths are case-sensitive.
    std::string folder = std::filesystem::absolute(programFile).parent_path().string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    std::string lowered = folder;
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    const std::size_t found = lowered.find("/" + std::string(kBinFolder) + "/");
    if (found == std::string::npos)
        return folder;
    return folder.substr(0, found + 1);
}

std::filesystem::path TApplicationCls::FolderUnderRoot(std::string_view relative) const
{
    return m_root / relative / "";
}

std::string TApplicationCls::GetFileVersion()
{
    return std::to_string(STRATOVA_VERSION_MAJOR) + "." + std::to_string(STRATOVA_VERSION_MINOR) + "." +
           std::to_string(STRATOVA_VERSION_RELEASE) + "." + std::to_string(STRATOVA_VERSION_BUILD);
}

TFileVersionInfo TApplicationCls::GetFileVersionInfo(const std::filesystem::path& file)
{
    TFileVersionInfo info;
    info.TypeName = platform::ContentTypeName(file);
    const auto record = platform::ReadEmbeddedVersionRecord(file);
    if (!record)
        return info;
    info.CompanyName = RecordText(*record, "CompanyName");
    info.FileDescription = RecordText(*record, "FileDescription");
    info.FileVersion = RecordText(*record, "FileVersion");
    info.InternalName = RecordText(*record, "InternalName");
    info.LegalCopyright = RecordText(*record, "LegalCopyright");
    info.LegalTradeMarks = RecordText(*record, "LegalTradeMarks");
    info.OriginalFileName = RecordText(*record, "OriginalFileName");
    info.ProductName = RecordText(*record, "ProductName");
    info.ProductVersion = RecordText(*record, "ProductVersion");
    info.Comments = RecordText(*record, "Comments");
    info.SpecialBuild = RecordText(*record, "SpecialBuild");
    info.PrivateBuild = RecordText(*record, "PrivateBuild");
    const std::uint32_t flags = RecordNumber(*record, "FileFlags") & RecordNumber(*record, "FileFlagsMask");
    info.DebugBuild = (flags & 1) != 0;
    info.PreRelease = (flags & 2) != 0;
    info.SpecialBuildFlag = (flags & 32) != 0;
    info.PrivateBuildFlag = (flags & 8) != 0;
    info.Patched = (flags & 4) != 0;
    info.InfoInferred = (flags & 16) != 0;
    info.FileType = FileTypeText(RecordNumber(*record, "FileType"), RecordNumber(*record, "FileSubtype"));
    return info;
}

std::string TApplicationCls::GetADOVersion()
{
    try
    {
        if (!platform::CipherVersion().empty())
            return platform::SqliteVersion();
    }
    catch (const std::exception&)
    {
    }
    return "0.0";
}

bool DatabaseEngineVersionAccepted(const std::string& version)
{
    const std::size_t first = version.find('.');
    const std::size_t second = version.find('.', first == std::string::npos ? first : first + 1);
    const auto major = platform::ParseInteger(version.substr(0, first));
    const auto minor =
        first == std::string::npos
            ? std::optional<std::int32_t>(0)
            : platform::ParseInteger(version.substr(
                  first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
    if (!major || !minor)
        return false;
    return *major > 3 || (*major == 3 && *minor >= 15);
}

std::string FileTypeText(std::uint32_t fileType, std::uint32_t fileSubtype)
{
    switch (fileType)
    {
        case 0:
            return "Unknown";
        case 1:
            return "Application";
        case 2:
            return "DLL";
        case 3:
            return fileSubtype < kDriverTypes.size() ? std::string(kDriverTypes[fileSubtype]) : std::string();
        case 4:
            return fileSubtype < kFontTypes.size() ? std::string(kFontTypes[fileSubtype]) : std::string();
        case 5:
            return "Virtual Defice Identifier = " + platform::FormatHexUpper(fileSubtype, 8);
        case 7:
            return "Static-link Library";
        default:
            return {};
    }
}
