#include "ui/startup/AdministratorSettings.h"

#include "casemodel/CaseFaultTexts.h"
#include "foundation/ApplicationCls.h"
#include "foundation/TextTools.h"
#include "kestrun/KestrunCore.h"
#include "platform/FileIO.h"
#include "platform/StratovaError.h"
#include "windowtexts/StartupSentences.h"

#include <cerrno>
#include <optional>
#include <system_error>

namespace
{

using S = TStartupSentence;

// Settings are a few lines; anything much larger at their path cannot be them.
constexpr std::uintmax_t kLargestSettingsFile = 64 * 1024;

std::string Sentence(const TLanguagesMgrCls& sentences, TStartupSentence sentence)
{
    return sentences.GetSentence(SentenceNumber(sentence));
}

// The plain settings are wiped from memory once read or encrypted.
void Wipe(std::string& text)
{
    volatile char* bytes = text.data();
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes[i] = 0;
}

// The reader's messages (a missing file, section or key) in the language of the sentences.
TLanguageMessages SettingsReaderMessages(const TLanguagesMgrCls& sentences)
{
    TLanguageMessages messages{kWrongMessageTableText};
    for (int n = SentenceNumber(S::SettingsReaderFirst); n <= SentenceNumber(S::SettingsReaderLast); ++n)
        messages.push_back(sentences.GetSentence(n));
    return messages;
}

TAdminSettingsReading Fault(TAdminSettingsFault fault)
{
    TAdminSettingsReading reading;
    reading.Fault = fault;
    return reading;
}

TAdminSettingsReading Unreadable(int errorNumber)
{
    TAdminSettingsReading reading = Fault(TAdminSettingsFault::Unreadable);
    reading.ErrorNumber = errorNumber;
    return reading;
}

std::optional<TAdminSettingsFault> MachineFault(const TConfigAdminINIFileCls& settings,
                                                const TMachineIdentity& machine)
{
    if (!machine.VolumeSerial.empty() && machine.VolumeSerial != settings.VolumeSerialNumber())
        return TAdminSettingsFault::OtherVolume;
    if (!machine.ComputerName.empty() && machine.ComputerName != settings.ComputerName())
        return TAdminSettingsFault::OtherComputer;
    if (machine.VolumeSerial.empty() && machine.ComputerName.empty())
        return TAdminSettingsFault::NoMachineIdentity;
    return std::nullopt;
}

} // namespace

std::filesystem::path AdministratorSettingsPath(const std::filesystem::path& configFolder)
{
    std::filesystem::path encrypted = configFolder / kAdminSettingsFileName;
    encrypted += kAdminSettingsExtension;
    return encrypted;
}

TAdminSettingsReading ReadAdministratorSettings(const std::filesystem::path& encrypted,
                                                const std::string& password, const TMachineIdentity& machine,
                                                const TLanguagesMgrCls& sentences)
{
    std::error_code error;
    const std::filesystem::file_status entry = std::filesystem::symlink_status(encrypted, error);
    if (entry.type() == std::filesystem::file_type::not_found)
        return {};
    if (error)
        return Unreadable(error.value());
    std::string bytes;
    try
    {
        if (const std::uintmax_t size = std::filesystem::file_size(encrypted, error);
            !error && size > kLargestSettingsFile)
            return Fault(TAdminSettingsFault::NotDecrypted);
        bytes = platform::ReadFileBytes(encrypted);
    }
    catch (const platform::FileError& e)
    {
        return Unreadable(e.ErrorNumber());
    }
    std::optional<std::string> text = kestrun::DecryptFileBytes(bytes, password);
    if (!text)
        return Fault(TAdminSettingsFault::NotDecrypted);
    auto settings = std::make_unique<TConfigAdminINIFileCls>();
    settings->SetMessages(SettingsReaderMessages(sentences));
    try
    {
        settings->LoadFromText(*text, encrypted.parent_path() / kAdminSettingsFileName);
    }
    catch (const std::exception& e)
    {
        Wipe(*text);
        TAdminSettingsReading reading = Fault(TAdminSettingsFault::Incomplete);
        reading.Detail = e.what();
        return reading;
    }
    Wipe(*text);
    if (const std::optional<TAdminSettingsFault> fault = MachineFault(*settings, machine))
        return Fault(*fault);
    TAdminSettingsReading reading;
    reading.Settings = std::move(settings);
    return reading;
}

std::string AdminSettingsMessage(const TAdminSettingsReading& reading, const std::filesystem::path& encrypted,
                                 const TLanguagesMgrCls& sentences)
{
    const auto s = [&sentences](TStartupSentence sentence) { return Sentence(sentences, sentence); };
    std::string reason;
    switch (reading.Fault)
    {
        case TAdminSettingsFault::None:
            return {};
        case TAdminSettingsFault::Unreadable:
            return FillMarks(s(S::AdminSettingsUnreadable),
                             {encrypted.string(), FileErrorCause(reading.ErrorNumber, sentences)});
        case TAdminSettingsFault::NotDecrypted:
            reason = s(S::AdminSettingsNotDecrypted);
            break;
        case TAdminSettingsFault::Incomplete:
            reason = reading.Detail;
            break;
        case TAdminSettingsFault::OtherVolume:
            reason = s(S::AdminSettingsOtherVolume);
            break;
        case TAdminSettingsFault::OtherComputer:
            reason = s(S::AdminSettingsOtherComputer);
            break;
        case TAdminSettingsFault::NoMachineIdentity:
            reason = s(S::AdminSettingsNoMachineIdentity);
            break;
    }
    return FillMarks(s(S::AdminSettingsNotUsed), {encrypted.filename().string(), reason});
}

std::string DeleteFileSaying(const std::filesystem::path& file, const TLanguagesMgrCls& sentences)
{
    std::error_code error;
    if (std::filesystem::remove(file, error) || !error)
        return {};
    return FillMarks(Sentence(sentences, S::FileNotDeleted),
                     {file.string(), FileErrorCause(error.value(), sentences)});
}

std::string FileErrorCause(int errorNumber, const TLanguagesMgrCls& sentences)
{
    return FileErrorCause(errorNumber, [&sentences](int n) { return sentences.GetSentence(n); });
}

void WriteAdministratorSettings(const std::filesystem::path& configFolder, const std::string& password,
                                const TMachineIdentity& machine, const TLanguagesMgrCls& sentences)
{
    TConfigAdminINIFileCls settings;
    settings.SetDisplayConcrete(true);
    settings.SetVolumeSerialNumber(machine.VolumeSerial);
    settings.SetComputerName(machine.ComputerName);
    std::string text = settings.ToText();
    const std::optional<std::string> encrypted = kestrun::EncryptToFileBytes(text, password);
    Wipe(text);
    const std::filesystem::path file = AdministratorSettingsPath(configFolder);
    if (!encrypted)
        throw platform::StratovaError("The file [" + file.string() + "] could not be encrypted!");
    try
    {
        platform::WriteFileAtomically(file, *encrypted);
    }
    catch (const platform::FileError& e)
    {
        throw platform::StratovaError(FillMarks(Sentence(sentences, S::AdminSettingsNotSaved),
                                                {file.string(), FileErrorCause(e.ErrorNumber(), sentences)}));
    }
}
