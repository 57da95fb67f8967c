#include "ui/startup/AdministratorSettings.h"

#include "foundation/ApplicationCls.h"
#include "foundation/ConfigAdminINIFileCls.h"
#include "platform/StratovaError.h"

#include <system_error>

namespace
{

// Deletes the plain settings when it leaves its scope, however it is left.
class TPlainFileGuard
{
public:
    explicit TPlainFileGuard(std::filesystem::path path)
        : m_path(std::move(path))
    {
    }
    ~TPlainFileGuard()
    {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    TPlainFileGuard(const TPlainFileGuard&) = delete;
    TPlainFileGuard& operator=(const TPlainFileGuard&) = delete;

    // Deletes now; false when the file is still there.
    bool Remove()
    {
        std::error_code error;
        std::filesystem::remove(m_path, error);
        return !std::filesystem::exists(m_path, error);
    }

private:
    std::filesystem::path m_path;
};

} // namespace

std::filesystem::path AdministratorSettingsPlainPath(const std::filesystem::path& configFolder)
{
    return configFolder / kAdminSettingsFileName;
}

void WriteAdministratorSettings(platform::TCryptoLibrary& crypto, const std::filesystem::path& configFolder,
                                const std::string& password, const TMachineIdentity& machine)
{
    const std::filesystem::path plain = AdministratorSettingsPlainPath(configFolder);
    TPlainFileGuard guard(plain);
    {
        TConfigAdminINIFileCls settings;
        settings.SetDisplayConcrete(true);
        settings.SetVolumeSerialNumber(machine.VolumeSerial);
        settings.SetComputerName(machine.ComputerName);
        settings.SaveToFile(plain);
    }
    std::filesystem::path encrypted = plain;
    encrypted += kAdminSettingsExtension;
    crypto.EncryptFile(plain, encrypted, password);
    if (!guard.Remove())
        throw platform::StratovaError("Can not delete the file [" + plain.string() + "]!");
}
