#include "foundation/ConfigAdminINIFileCls.h"

#include "platform/IniFile.h"

namespace
{
constexpr std::string_view kSoftware = "SOFTWARE";
constexpr std::string_view kSystem = "SYSTEM";
} // namespace

TConfigAdminINIFileCls::TConfigAdminINIFileCls()
{
    Clear();
}

void TConfigAdminINIFileCls::Clear()
{
    m_volumeSerialNumber.clear();
    m_computerName.clear();
    m_displayConcrete = false;
}

void TConfigAdminINIFileCls::LoadFromFile(const std::filesystem::path& path)
{
    Clear();
    RequireFile(path);
    ReadValues(platform::TIniFile(path));
}

void TConfigAdminINIFileCls::LoadFromText(std::string_view text, const std::filesystem::path& path)
{
    Clear();
    StorePath(path);
    ReadValues(platform::TIniFile::InMemory(text));
}

void TConfigAdminINIFileCls::ReadValues(const platform::TIniFile& ini)
{
    RequireSection(ini, kSoftware);
    RequireKey(ini, kSoftware, "Display_concrete");
    m_displayConcrete = ini.ReadBool(kSoftware, "Display_concrete", false);
    RequireSection(ini, kSystem);
    RequireKey(ini, kSystem, "VolumeSerialNumber");
    m_volumeSerialNumber = ini.ReadString(kSystem, "VolumeSerialNumber", "");
    RequireKey(ini, kSystem, "ComputerName");
    m_computerName = ini.ReadString(kSystem, "ComputerName", "");
}

void TConfigAdminINIFileCls::SaveToFile(const std::filesystem::path& path)
{
    StorePath(path);
    platform::TIniFile ini(path);
    WriteValues(ini);
}

std::string TConfigAdminINIFileCls::ToText() const
{
    platform::TIniFile ini = platform::TIniFile::InMemory("");
    WriteValues(ini);
    return ini.Content();
}

void TConfigAdminINIFileCls::WriteValues(platform::TIniFile& ini) const
{
    ini.WriteBool(kSoftware, "Display_concrete", m_displayConcrete);
    ini.WriteString(kSystem, "VolumeSerialNumber", m_volumeSerialNumber);
    ini.WriteString(kSystem, "ComputerName", m_computerName);
}
