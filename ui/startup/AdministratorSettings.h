#pragma once
// The administrator settings are kept on disk only encrypted, "config_admin.ini.aes" in the configuration
// folder. Their plain text lives in memory only, from decryption to reading at start-up and from writing
// to encryption at log-in, so that a configuration folder the user cannot write is no obstacle, and no
// plain file is ever left behind or needs removing. A plain "config_admin.ini" found there is never read,
// written or removed.
#include "foundation/ConfigAdminINIFileCls.h"
#include "foundation/LanguagesMgrCls.h"

#include <filesystem>
#include <memory>
#include <string>

// The two identifiers that tie the administrator settings to one machine.
struct TMachineIdentity
{
    std::string VolumeSerial;
    std::string ComputerName;
};

// "config_admin.ini.aes" in the configuration folder.
std::filesystem::path AdministratorSettingsPath(const std::filesystem::path& configFolder);

// Why settings found at start-up were not taken.
enum class TAdminSettingsFault : int
{
    None = 0,
    // No file that can be read at the path (a folder, a pipe, no permission, a disk error): an obstacle to
    // the path, not a fault of the settings, which are kept for a later start.
    Unreadable = 1,
    // The settings' own faults, which make the file of no use anywhere: it is deleted.
    NotDecrypted = 2, // damaged, or encrypted with another password
    Incomplete = 3,   // a section or a key is missing
    OtherVolume = 4,
    OtherComputer = 5,
    NoMachineIdentity = 6, // this machine tells neither identifier
};

struct TAdminSettingsReading
{
    std::unique_ptr<TConfigAdminINIFileCls> Settings; // the settings taken; none otherwise
    TAdminSettingsFault Fault = TAdminSettingsFault::None;
    int ErrorNumber = 0; // Unreadable: the system's error number (0: not a regular file)
    std::string Detail;  // Incomplete: the configuration reader's message naming what is missing

    bool FileAtFault() const
    {
        return Fault != TAdminSettingsFault::None && Fault != TAdminSettingsFault::Unreadable;
    }
};

// Reads and checks the settings when something is at the path; nothing there is no fault. A missing section
// or key is named in the language of the sentences. Changes no file and never throws for what the path
// holds.
TAdminSettingsReading ReadAdministratorSettings(const std::filesystem::path& encrypted,
                                                const std::string& password, const TMachineIdentity& machine,
                                                const TLanguagesMgrCls& sentences);

// Why the settings are not used, in the language of the sentences; empty when there is no fault.
std::string AdminSettingsMessage(const TAdminSettingsReading& reading, const std::filesystem::path& encrypted,
                                 const TLanguagesMgrCls& sentences);

// Deletes the file; empty when it is gone, otherwise the message saying that it stays and why.
std::string DeleteFileSaying(const std::filesystem::path& file, const TLanguagesMgrCls& sentences);

// The reason behind a system error number in the language of the sentences: the common ones (permission,
// read-only file system, a folder, no regular file for 0, a full disk...) in their words, any other in
// the system's text.
std::string FileErrorCause(int errorNumber, const TLanguagesMgrCls& sentences);

// The log-in: settings showing the concrete module with this machine's identifiers, encrypted in memory
// and written in place of "config_admin.ini.aes". Throws platform::StratovaError carrying, in the language
// of the sentences, why the file could not be written; the previous file, if any, is then as it was.
void WriteAdministratorSettings(const std::filesystem::path& configFolder, const std::string& password,
                                const TMachineIdentity& machine, const TLanguagesMgrCls& sentences);
