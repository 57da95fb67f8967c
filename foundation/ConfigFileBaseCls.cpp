#include "foundation/ConfigFileBaseCls.h"

#include "platform/IniFile.h"
#include "platform/StratovaError.h"

#include <system_error>

namespace
{

enum Message : std::size_t
{
    FileBefore = 1,
    FileAfter = 2,
    SectionBefore = 3,
    KeyBefore = 4,
    MissingAfter = 5,
};

} // namespace

TConfigFileBaseCls::TConfigFileBaseCls()
    : TLanguageObject({kWrongMessageTableText, "Le fichier \"", "\" n'existe pas !", "La section \"",
                       "La clef \"", "\" est manquante dans le fichier : "})
{
}

void TConfigFileBaseCls::RequireFile(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw platform::StratovaError(Message(FileBefore) + path.string() + Message(FileAfter));
    StorePath(path);
}

void TConfigFileBaseCls::StorePath(const std::filesystem::path& path)
{
    m_path = path;
    m_fileName = path.filename().string();
}

void TConfigFileBaseCls::RequireSection(const platform::TIniFile& ini, std::string_view section) const
{
    if (!ini.SectionExists(section))
        throw platform::StratovaError(Message(SectionBefore) + std::string(section) + Message(MissingAfter) +
                                      m_fileName);
}

void TConfigFileBaseCls::RequireKey(const platform::TIniFile& ini, std::string_view section,
                                    std::string_view key) const
{
    if (!ini.ValueExists(section, key))
        throw platform::StratovaError(Message(KeyBefore) + std::string(key) + Message(MissingAfter) +
                                      m_fileName);
}

void TConfigFileBaseCls::ClearPath()
{
    m_path.clear();
    m_fileName.clear();
}
