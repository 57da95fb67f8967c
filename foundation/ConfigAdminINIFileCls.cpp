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
    const platform::TIniFile ini(path);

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
    ini.WriteBool(kSoftware, "Display_concrete", m_displayConcrete);
    ini.WriteString(kSystem, "VolumeSerialNumber", m_volumeSerialNumber);
    ini.WriteString(kSystem, "ComputerName", m_computerName);
}
