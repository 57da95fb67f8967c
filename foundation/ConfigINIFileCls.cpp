#include "foundation/ConfigINIFileCls.h"

#include "platform/IniFile.h"

namespace
{
constexpr std::string_view kSoftware = "SOFTWARE";
constexpr std::string_view kDebug = "DEBUG";
} // namespace

TConfigINIFileCls::TConfigINIFileCls(std::uint8_t language)
{
    Clear();
    SetLanguage(language);
}

void TConfigINIFileCls::Clear()
{
    SetLanguage(0);
    ClearPath();
    m_updateUrl.clear();
    m_updateLocal.clear();
    m_displayLanguageCodes = false;
    m_displayConcrete = false;
    m_administratorMode = false;
}

void TConfigINIFileCls::LoadFromFile(const std::filesystem::path& path)
{
    Clear();
    RequireFile(path);
    const platform::TIniFile ini(path);

    RequireSection(ini, kSoftware);
    RequireKey(ini, kSoftware, "Language");
    // Only the low byte counts, and a language other than 0 or 1 falls back to 0.
    const auto language = static_cast<std::uint8_t>(ini.ReadInteger(kSoftware, "Language", 0) & 0xFF);
    SetLanguage(language <= 1 ? language : 0);
    RequireKey(ini, kSoftware, "Update_url");
    m_updateUrl = ini.ReadString(kSoftware, "Update_url", "");
    RequireKey(ini, kSoftware, "Update_local");
    m_updateLocal = ini.ReadString(kSoftware, "Update_local", "");
    RequireKey(ini, kSoftware, "Display_concrete");
    m_displayConcrete = ini.ReadBool(kSoftware, "Display_concrete", false);

    if (ini.SectionExists(kDebug))
    {
        RequireKey(ini, kDebug, "Display_language_codes");
        m_displayLanguageCodes = ini.ReadBool(kDebug, "Display_language_codes", false);
    }
}
