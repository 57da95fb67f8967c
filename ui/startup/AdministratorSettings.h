#pragma once
// Writing the administrator settings of this machine: the plain settings exist on disk only between
// writing and encrypting, and are deleted whatever happens.
#include "ui/startup/StartupSession.h"

#include <filesystem>
#include <string>

// The plain path of the administrator settings under the configuration folder ("config_admin.ini").
std::filesystem::path AdministratorSettingsPlainPath(const std::filesystem::path& configFolder);

// Writes "config_admin.ini" with the concrete module shown and this machine's identifiers, encrypts it
// into "config_admin.ini.aes" with the password, and deletes the plain file. Throws "Can not delete the
// file [path]!" when the plain file stays; the encryption shows its own failures.
void WriteAdministratorSettings(platform::TCryptoLibrary& crypto, const std::filesystem::path& configFolder,
                                const std::string& password, const TMachineIdentity& machine);
