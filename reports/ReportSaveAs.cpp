#include "reports/ReportSaveAs.h"

#include "foundation/untFileTools.h"
#include "platform/Encoding.h"
#include "platform/FileIO.h"
#include "platform/HtmlEntities.h"
#include "platform/StratovaError.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace
{

constexpr std::string_view kImageSource = "<img src=\"";

// Under the 255 bytes of a file name, with room for the extension and the "_Image12.bmp" of a photo.
constexpr std::size_t kLongestSuggestedName = 200;

// The text without what a file name cannot hold, and without surrounding blanks and dots (a leading dot
// hides the file, a trailing one is dropped by some file systems).
std::string FileNamePart(std::string_view text)
{
    constexpr std::string_view kForbidden = "\\/:*?\"<>|";
    std::string kept;
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F && kForbidden.find(c) == std::string_view::npos)
            kept += c;
    }
    const std::size_t first = kept.find_first_not_of(" .");
    if (first == std::string::npos)
        return {};
    return kept.substr(first, kept.find_last_not_of(" .") - first + 1);
}

// "Dimensionnement - Rapport détaillé" gives "Rapport_détaillé".
std::string ReportKindWord(std::string_view reportType)
{
    if (const std::size_t dash = reportType.rfind(" - "); dash != std::string_view::npos)
        reportType.remove_prefix(dash + 3);
    std::string word;
    for (const char c : FileNamePart(reportType))
        if (c != ' ')
            word += c;
        else if (!word.empty() && word.back() != '_')
            word += '_';
    return word;
}

// At most `bytes` bytes, never cutting a UTF-8 character.
std::string CutUtf8(std::string text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

// True when both paths name one existing file (through links too): copying one onto the other would
// truncate the source before reading it.
bool SameFile(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    const bool same = fs::equivalent(a, b, error);
    return !error && same;
}

void CopyUnlessSame(const fs::path& source, const fs::path& target)
{
    if (!SameFile(source, target))
        TFileToolsCls().CopyFile(source, target);
}

// A file that the target lacks is copied; one that it has stays. A failure is noted, never thrown.
void CopyWhenMissing(const fs::path& source, const fs::path& target, TSaveAsOutcome& outcome)
{
    std::error_code error;
    if (fs::exists(target, error) || SameFile(source, target))
        return;
    try
    {
        TFileToolsCls().CopyFile(source, target);
    }
    catch (const platform::StratovaError& e)
    {
        outcome.skipped.push_back(e.what());
    }
}

bool IsBareFileName(std::string_view source)
{
    return !source.empty() && source.find_first_of("/\\:?#") == std::string_view::npos && source != "." &&
           source != "..";
}

// A picture named after the report: its name, then "_" or "." (the chart, the photos).
bool NamedAfter(std::string_view picture, std::string_view reportName)
{
    return !reportName.empty() && picture.size() > reportName.size() && picture.starts_with(reportName) &&
           (picture[reportName.size()] == '_' || picture[reportName.size()] == '.');
}

// Text for an attribute of the report file: Windows-1252 bytes, markup characters escaped.
std::string AttributeBytes(std::string_view utf8)
{
    return platform::Utf8ToWindows1252Html(platform::EscapeHtmlText(utf8, platform::THtmlLetters::AsTheyAre));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The report without a chart: byte for byte, with the pictures named after the report renamed.
void CopyReport(const TReportLocation& report, const fs::path& chosen, const std::string& newBase,
                const std::vector<std::string>& pictures, TSaveAsOutcome& outcome)
{
    const fs::path targetFolder = chosen.parent_path();
    std::string bytes = platform::ReadFileBytes(report.ReportFile());
    const std::string oldBaseBytes = platform::Utf8ToWindows1252(report.name);
    std::vector<std::pair<std::string, std::string>> renamed;
    for (const std::string& picture : pictures)
        if (NamedAfter(picture, oldBaseBytes) && newBase != report.name)
        {
            const std::string rest = picture.substr(oldBaseBytes.size());
            const std::string newName = newBase + platform::Windows1252ToUtf8(rest);
            bytes = ReplaceAll(std::move(bytes), std::string(kImageSource) + picture + "\"",
                               std::string(kImageSource) + AttributeBytes(newName) + "\"");
            renamed.emplace_back(picture, newName);
        }
    if (!SameFile(report.ReportFile(), chosen))
        platform::WriteFileAtomically(chosen, bytes);
    for (const std::string& picture : pictures)
    {
        const fs::path source = report.folder / platform::Windows1252ToUtf8(picture);
        const auto it = std::find_if(renamed.begin(), renamed.end(),
                                     [&](const auto& entry) { return entry.first == picture; });
        if (it != renamed.end())
        {
            // A picture of this report replaces the one of that name: it belongs to the saved report.
            try
            {
                CopyUnlessSame(source, targetFolder / it->second);
            }
            catch (const platform::StratovaError& e)
            {
                outcome.skipped.push_back(e.what());
            }
        }
        else if (NamedAfter(picture, oldBaseBytes))
        {
            try
            {
                CopyUnlessSame(source, targetFolder / source.filename());
            }
            catch (const platform::StratovaError& e)
            {
                outcome.skipped.push_back(e.what());
            }
        }
        else
            CopyWhenMissing(source, targetFolder / source.filename(), outcome);
    }
}

// The rutting report: its chart's name rewritten in every line that holds it, and the chart copied.
void CopyReportWithChart(const TReportLocation& report, const fs::path& chosen, const std::string& newBase,
                         const std::vector<std::string>& pictures, TSaveAsOutcome& outcome)
{
    const fs::path targetFolder = chosen.parent_path();
    if (!SameFile(report.ReportFile(), chosen))
    {
        TFileToolsCls().CopyTextReplacing(
            report.ReportFile(), chosen, report.graphName,
            platform::EscapeHtmlText(newBase, platform::THtmlLetters::AsTheyAre));
    }
    CopyUnlessSame(report.folder / (report.graphName + ".jpg"), targetFolder / (newBase + ".jpg"));
    const std::string chart = platform::Utf8ToWindows1252(report.graphName + ".jpg");
    for (const std::string& picture : pictures)
        if (picture != chart)
        {
            const fs::path source = report.folder / platform::Windows1252ToUtf8(picture);
            CopyWhenMissing(source, targetFolder / source.filename(), outcome);
        }
}

void CopyTemplates(const TReportLocation& report, const fs::path& targetFolder, TSaveAsOutcome& outcome)
{
    for (const fs::path& file : ReportTemplateFiles())
    {
        const fs::path target = targetFolder / "templates" / file;
        std::error_code error;
        fs::create_directories(target.parent_path(), error);
        if (error)
        {
            outcome.skipped.push_back("Cannot create the folder \"" + target.parent_path().string() + "\". " +
                                      error.message());
            continue;
        }
        CopyWhenMissing(report.folder / "templates" / file, target, outcome);
    }
}

} // namespace

const std::vector<fs::path>& ReportTemplateFiles()
{
    // The concrete pavement's cross-section ships as a PNG picture of the same base name.
    static const std::vector<fs::path> files = {
        "images/gradientth.png", "images/simple.jpg",  "images/tandem1.jpg", "images/tandem2.jpg",
        "images/tridem1.jpg",    "images/tridem2.jpg", "images/tridem3.jpg", "stylesheets/report.css"};
    return files;
}

std::string SuggestedReportName(const fs::path& caseFile, std::string_view reportType)
{
    const std::string kind = CutUtf8(ReportKindWord(reportType), kLongestSuggestedName);
    const std::size_t used = kind.empty() ? 0 : kind.size() + 1;
    const std::size_t room = used < kLongestSuggestedName ? kLongestSuggestedName - used : 0;
    const std::string caseName = FileNamePart(CutUtf8(FileNamePart(caseFile.stem().string()), room));
    if (caseName.empty() || kind.empty())
        return caseName + kind;
    return caseName + "_" + kind;
}

std::string SavedReportBaseName(const fs::path& chosen)
{
    const std::string name = chosen.filename().string();
    const std::string extension = chosen.filename().extension().string();
    if (extension.empty())
        return name;
    return name.substr(0, name.find(extension));
}

std::vector<std::string> PicturesBesideReport(std::string_view reportBytes)
{
    std::vector<std::string> pictures;
    for (std::size_t at = reportBytes.find(kImageSource); at != std::string_view::npos;
         at = reportBytes.find(kImageSource, at + 1))
    {
        const std::size_t start = at + kImageSource.size();
        const std::size_t end = reportBytes.find('"', start);
        if (end == std::string_view::npos)
            break;
        const std::string source(reportBytes.substr(start, end - start));
        if (IsBareFileName(source) && std::find(pictures.begin(), pictures.end(), source) == pictures.end())
            pictures.push_back(source);
    }
    return pictures;
}

TSaveAsOutcome SaveReportAs(const TReportLocation& report, const fs::path& chosen)
{
    TSaveAsOutcome outcome;
    const std::string newBase = SavedReportBaseName(chosen);
    const std::vector<std::string> pictures =
        PicturesBesideReport(platform::ReadFileBytes(report.ReportFile()));
    if (report.graphName.empty())
        CopyReport(report, chosen, newBase, pictures, outcome);
    else
        CopyReportWithChart(report, chosen, newBase, pictures, outcome);
    CopyTemplates(report, chosen.parent_path(), outcome);
    return outcome;
}
