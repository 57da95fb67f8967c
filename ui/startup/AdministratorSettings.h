#pragma once
// The plain administrator settings exist on disk only for the moment between writing and encrypting them,
// or between decrypting and reading them; a plain file that this run did not make is never read or
// encrypted.
#include "ui/startup/StartupSession.h"

#include <filesystem>
#include <string>

// The plain path of the administrator settings under the configuration folder ("config_admin.ini").
std::filesystem::path AdministratorSettingsPlainPath(const std::filesystem::path& configFolder);

// Removes the plain settings file when there is one; throws "Can not delete the file [path]!" when it
// stays, or when something other than a file (a folder) has its name.
void RemovePlainAdministratorSettings(const std::filesystem::path& plain);

// Writes "config_admin.ini" with the concrete module shown and this machine's identifiers, encrypts it
// into "config_admin.ini.aes" with the password, and deletes the plain file. A plain file left from an
// earlier run is removed first. Throws the failure of any step, writing and encryption included, with the
// plain file removed; throws "Can not delete the file [path]!" when the plain file stays.
void WriteAdministratorSettings(platform::TCryptoLibrary& crypto, const std::filesystem::path& configFolder,
                                const std::string& password, const TMachineIdentity& machine);
