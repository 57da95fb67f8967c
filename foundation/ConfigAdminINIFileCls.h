#pragma once
// The administrator settings "config_admin.ini": the concrete-module switch and the two identifiers of
// the one machine on which administrator mode holds. Kept encrypted on disk; this class reads and
// writes the plain file only.
#include "foundation/ConfigFileBaseCls.h"

#include <string>

class TConfigAdminINIFileCls : public TConfigFileBaseCls
{
public:
    TConfigAdminINIFileCls();

    void Clear();
    // Throws a message naming the first missing file, section or key.
    void LoadFromFile(const std::filesystem::path& path);
    // Writes the three values, keeps everything else the file holds, and flushes it to disk.
    void SaveToFile(const std::filesystem::path& path);

    const std::string& VolumeSerialNumber() const { return m_volumeSerialNumber; }
    void SetVolumeSerialNumber(std::string serial) { m_volumeSerialNumber = std::move(serial); }
    const std::string& ComputerName() const { return m_computerName; }
    void SetComputerName(std::string name) { m_computerName = std::move(name); }
    bool DisplayConcrete() const { return m_displayConcrete; }
    void SetDisplayConcrete(bool shown) { m_displayConcrete = shown; }

private:
    std::string m_volumeSerialNumber;
    std::string m_computerName;
    bool m_displayConcrete = false;
};
