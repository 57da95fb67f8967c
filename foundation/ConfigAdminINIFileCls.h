#pragma once
// The administrator settings "config_admin.ini": the concrete-module switch and the two identifiers of
// the one machine on which administrator mode holds. Kept encrypted on disk; this class reads and
// writes their plain text, which the program itself keeps in memory only.
#include "foundation/ConfigFileBaseCls.h"

#include <string>
#include <string_view>

class TConfigAdminINIFileCls : public TConfigFileBaseCls
{
public:
    TConfigAdminINIFileCls();

    void Clear();
    // Throws a message naming the first missing file, section or key.
    void LoadFromFile(const std::filesystem::path& path);
    // The same from the plain text of the file at path, which is not read (messages name its file).
    void LoadFromText(std::string_view text, const std::filesystem::path& path);
    // Writes the three values, keeps everything else the file holds, and flushes it to disk.
    void SaveToFile(const std::filesystem::path& path);
    // The plain text of a settings file holding the three values and nothing else.
    std::string ToText() const;

    const std::string& VolumeSerialNumber() const { return m_volumeSerialNumber; }
    void SetVolumeSerialNumber(std::string serial) { m_volumeSerialNumber = std::move(serial); }
    const std::string& ComputerName() const { return m_computerName; }
    void SetComputerName(std::string name) { m_computerName = std::move(name); }
    bool DisplayConcrete() const { return m_displayConcrete; }
    void SetDisplayConcrete(bool shown) { m_displayConcrete = shown; }

private:
    void ReadValues(const platform::TIniFile& ini);
    void WriteValues(platform::TIniFile& ini) const;

    std::string m_volumeSerialNumber;
    std::string m_computerName;
    bool m_displayConcrete = false;
};
