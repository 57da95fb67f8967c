#pragma once
// The one application object: the installation root found from the program's own location, the folders
// under it, the program's version and the version information of any file.
#include "foundation/ReportCls.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Folders and file names of the installation; paths are built under the root.
inline constexpr std::string_view kBinFolder = "bin";
inline constexpr std::string_view kImagesFolder = "templates/images";
inline constexpr std::string_view kDatabaseFolder = "database";
inline constexpr std::string_view kConfigFolder = "config";
inline constexpr std::string_view kHelpFolder = "help";
inline constexpr std::string_view kReportsFolder = "reports";
inline constexpr std::string_view kReportExtension = ".html";
inline constexpr std::string_view kClassicFormDocument = "Classic_Form.pdf";
inline constexpr std::string_view kTechnicalNoteDocument = "Technical_Note.pdf";
inline constexpr std::string_view kSurfacingChoiceDocument = "Surfacing_Choice.pdf";
inline constexpr std::string_view kClassicHelpDocument = "Classic_Help.pdf";
inline constexpr std::string_view kExpertHelpDocument = "Expert_Help.pdf";
inline constexpr std::string_view kCasesFolder = "files/cases";
inline constexpr std::string_view kCaseExtension = "dca";
inline constexpr std::string_view kHelpIndexPage = "index.html";
inline constexpr std::string_view kReportTemplatesFolder = "reports/templates";
inline constexpr std::string_view kShowResultsPrefix = "Show_Results_";
inline constexpr std::string_view kRtfExtension = ".rtf";
inline constexpr std::string_view kStratovaIcon = "logo_Stratova.ico";
inline constexpr std::string_view kOwnerLogo = "logo_owner.jpg";
inline constexpr std::string_view kStratovaLogo = "logo_Stratova.jpg";
inline constexpr std::string_view kPartnerLogo = "logo_partner.jpg";
inline constexpr std::string_view kWorkAreaIcon = "WorkArea.ico";
inline constexpr std::string_view kHelpIcon = "Help.ico";
inline constexpr std::string_view kErrorIcon = "Error.ico";
inline constexpr std::string_view kConfigCompanionExtension = ".aec";
inline constexpr std::string_view kConfigCompanionSeparator = "::";
inline constexpr std::string_view kAdminSettingsExtension = ".aes";
inline constexpr std::string_view kAdminSettingsFileName = "config_admin.ini";
inline constexpr std::string_view kCaseDigestExtension = ".chk";

// The version information of a file, in the order the About box lists it.
struct TFileVersionInfo
{
    std::string TypeName;
    std::string CompanyName;
    std::string FileDescription;
    std::string FileVersion;
    std::string InternalName;
    std::string LegalCopyright;
    std::string LegalTradeMarks;
    std::string OriginalFileName;
    std::string ProductName;
    std::string ProductVersion;
    std::string Comments;
    std::string SpecialBuild;
    std::string PrivateBuild;
    std::string FileType;
    bool DebugBuild = false;
    bool PreRelease = false;
    bool SpecialBuildFlag = false;
    bool PrivateBuildFlag = false;
    bool Patched = false;
    bool InfoInferred = false;
};

class TApplicationCls
{
public:
    // The root comes from the real path of the running program.
    TApplicationCls();
    // The root comes from the given program file (tests, and tools that act for an installed tree).
    explicit TApplicationCls(const std::filesystem::path& programFile);

    // The folder above the first folder named exactly "bin" on the program's path; a program outside any
    // "bin" folder takes its own folder, so that no path ever depends on the current folder.
    // Always absolute, with a trailing separator.
    static std::filesystem::path FindRootFolder(const std::filesystem::path& programFile);

    const std::filesystem::path& Root() const { return m_root; }
    // root + relative folder, with a trailing separator.
    std::filesystem::path FolderUnderRoot(std::string_view relative) const;
    std::filesystem::path ImagesFolder() const { return FolderUnderRoot(kImagesFolder); }
    std::filesystem::path DatabaseFolder() const { return FolderUnderRoot(kDatabaseFolder); }

    // The pictures folder of the current language, set at start-up and on a language change.
    const std::filesystem::path& LanguageImagesFolder() const { return m_languageImagesFolder; }
    void SetLanguageImagesFolder(std::filesystem::path folder) { m_languageImagesFolder = std::move(folder); }
    const std::string& ReleaseDate() const { return m_releaseDate; }
    void SetReleaseDate(std::string date) { m_releaseDate = std::move(date); }

    TReportCls& Report() { return m_report; }
    const TReportCls& Report() const { return m_report; }

    // The program's version, "major.minor.release.build".
    static std::string GetFileVersion();
    static TFileVersionInfo GetFileVersionInfo(const std::filesystem::path& file);
    // The version of the database engine ("3.15.2"), or "0.0" when the encrypted engine does not answer.
    static std::string GetADOVersion();

private:
    TReportCls m_report;
    std::filesystem::path m_root;
    std::filesystem::path m_languageImagesFolder;
    std::string m_releaseDate;
};

// The file type of a version record as words; empty for a type or subtype without a name.
std::string FileTypeText(std::uint32_t fileType, std::uint32_t fileSubtype);

// Whether the database engine is recent enough: version 3.15 or later.
bool DatabaseEngineVersionAccepted(const std::string& version);

// The real path of the running program.
std::filesystem::path RunningProgramFile();
