#include "ui/startup/AdministratorSettings.h"

#include "foundation/ApplicationCls.h"
#include "foundation/ConfigAdminINIFileCls.h"
#include "platform/StratovaError.h"

#include <system_error>

namespace
{

// Removes the plain settings when it leaves its scope, however it is left.
class TPlainFileGuard
{
public:
    explicit TPlainFileGuard(std::filesystem::path path)
        : m_path(std::move(path))
    {
    }
    ~TPlainFileGuard()
    {
        try
        {
            RemovePlainAdministratorSettings(m_path);
        }
        catch (const std::exception&)
        {
            // Already leaving through a failure, which is what the user sees.
        }
    }
    TPlainFileGuard(const TPlainFileGuard&) = delete;
    TPlainFileGuard& operator=(const TPlainFileGuard&) = delete;

private:
    std::filesystem::path m_path;
};

} // namespace

std::filesystem::path AdministratorSettingsPlainPath(const std::filesystem::path& configFolder)
{
    return configFolder / kAdminSettingsFileName;
}

void RemovePlainAdministratorSettings(const std::filesystem::path& plain)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(plain, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return;
    // Only a file or a link is the settings' own; anything else is left as it is, and refused.
    if (status.type() == std::filesystem::file_type::regular ||
        status.type() == std::filesystem::file_type::symlink)
        std::filesystem::remove(plain, error);
    if (std::filesystem::symlink_status(plain, error).type() != std::filesystem::file_type::not_found)
        throw platform::StratovaError("Can not delete the file [" + plain.string() + "]!");
}

void WriteAdministratorSettings(platform::TCryptoLibrary& crypto, const std::filesystem::path& configFolder,
                                const std::string& password, const TMachineIdentity& machine)
{
    const std::filesystem::path plain = AdministratorSettingsPlainPath(configFolder);
    // The settings writer keeps what a file holds besides its keys: only this run's values are encrypted.
    RemovePlainAdministratorSettings(plain);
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
    RemovePlainAdministratorSettings(plain);
}
