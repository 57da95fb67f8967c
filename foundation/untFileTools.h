#pragma once
// File helpers of the report viewer's "save as" (a report and the template files it refers to) and of
// the picture chooser. Failures throw platform::StratovaError naming the file.
#include <filesystem>
#include <string>
#include <string_view>

class TFileToolsCls
{
public:
    // Copies the whole file. The target is replaced only once the copy is complete.
    void CopyFile(const std::filesystem::path& source, const std::filesystem::path& target) const;

    // Copies a Windows-1252 text file line by line, each line ending in CR LF. In a line that holds
    // oldPattern in exactly that case, every occurrence in any letter case is replaced by newPattern;
    // a line that holds it only in another case is copied unchanged. The patterns are UTF-8.
    void CopyTextReplacing(const std::filesystem::path& source, const std::filesystem::path& target,
                           std::string_view oldPattern, std::string_view newPattern) const;

    // The name without the text from the last "." behind the last "/" or "\"; unchanged without one.
    std::string RemoveExtension(std::string_view fileName) const;
};
