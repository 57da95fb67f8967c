#pragma once
// What the two configuration readers share: their messages (a missing file, section or key), the path
// they read and the checks that stop a reading with a message naming what is missing.
#include "foundation/LanguageTypesCls.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform
{
class TIniFile;
}

class TConfigFileBaseCls : public TLanguageObject
{
public:
    void ApplyMessages() override {}

    const std::filesystem::path& Path() const { return m_path; }
    const std::string& FileName() const { return m_fileName; }

protected:
    TConfigFileBaseCls();

    // Stores the path and its file name; throws when no file exists there.
    void RequireFile(const std::filesystem::path& path);
    void StorePath(const std::filesystem::path& path);
    void RequireSection(const platform::TIniFile& ini, std::string_view section) const;
    void RequireKey(const platform::TIniFile& ini, std::string_view section, std::string_view key) const;
    void ClearPath();

private:
    std::filesystem::path m_path;
    std::string m_fileName;
};
