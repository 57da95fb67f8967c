// Fuzzes the configuration files and their decryption. Whatever the bytes: "config.ini" and the
// administrator settings (from a file, and from their text in memory as the program reads them) read or
// are refused with a message naming what is missing; settings that read are written and read back the
// same; the bytes as encrypted settings either decrypt, in memory and to a file alike (and then read or
// are refused), or leave no file behind; the first line as the companion's encrypted digest decrypts or gives
// nothing; and now and then, the bytes encrypted decrypt to the same bytes.
#include "foundation/ConfigAdminINIFileCls.h"
#include "foundation/ConfigINIFileCls.h"
#include "fuzz/FuzzSupport.h"
#include "kestrun/KestrunCore.h"
#include "platform/FileIO.h"
#include "platform/StratovaError.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace
{

// The password of the seed corpus's encrypted files (tests/fixtures/config/).
constexpr std::string_view kPassword = "a password of the configuration fuzzer";
constexpr std::string_view kSeparator = "::";

void Require(bool holds, const std::string& what)
{
    if (!holds)
        fuzzing::Fail("configuration", what);
}

const fuzzing::TWorkFolder& Work()
{
    static const fuzzing::TWorkFolder folder("config");
    return folder;
}

// A reading that succeeds, or fails with the message the user sees; true when it succeeded.
bool Reads(const char* what, const std::function<void()>& read)
{
    try
    {
        read();
        return true;
    }
    catch (const platform::StratovaError&)
    {
        return false;
    }
    catch (const std::exception& e)
    {
        fuzzing::Fail("configuration",
                      std::string(what) + " failed without a message: " + typeid(e).name() + " " + e.what());
    }
}

void CheckSettings(const std::filesystem::path& plain)
{
    TConfigAdminINIFileCls settings;
    if (!Reads("reading the administrator settings", [&] { settings.LoadFromFile(plain); }))
        return;
    const auto copy = Work() / "copy.ini";
    std::filesystem::remove(copy);
    TConfigAdminINIFileCls again;
    Require(Reads("writing the administrator settings", [&] { settings.SaveToFile(copy); }) &&
                Reads("reading written settings", [&] { again.LoadFromFile(copy); }),
            "written administrator settings do not read");
    Require(again.DisplayConcrete() == settings.DisplayConcrete() &&
                again.VolumeSerialNumber() == settings.VolumeSerialNumber() &&
                again.ComputerName() == settings.ComputerName(),
            "written administrator settings read as other values");
}

// The settings from their plain text, as the program reads them: they read or are refused with a message,
// and what reads is written as text and reads back the same.
void CheckSettingsText(std::string_view text)
{
    TConfigAdminINIFileCls settings;
    if (!Reads("reading the administrator settings in memory",
               [&] { settings.LoadFromText(text, Work() / "config_admin.ini"); }))
        return;
    TConfigAdminINIFileCls again;
    Require(Reads("reading settings written as text",
                  [&] { again.LoadFromText(settings.ToText(), Work() / "config_admin.ini"); }),
            "administrator settings written as text do not read");
    Require(again.DisplayConcrete() == settings.DisplayConcrete() &&
                again.VolumeSerialNumber() == settings.VolumeSerialNumber() &&
                again.ComputerName() == settings.ComputerName(),
            "administrator settings written as text read as other values");
}

void CheckDecryption(const std::filesystem::path& input, std::string_view bytes)
{
    const auto plain = Work() / "config_admin.ini";
    std::filesystem::remove(plain);
    const std::optional<std::string> inMemory = kestrun::DecryptFileBytes(bytes, kPassword);
    if (kestrun::DecryptFile(input, plain, kPassword))
    {
        Require(inMemory && *inMemory == platform::ReadFileBytes(plain),
                "a decryption in memory gives other bytes than the file's");
        CheckSettings(plain);
        CheckSettingsText(*inMemory);
    }
    else
    {
        Require(!std::filesystem::exists(plain), "a decryption that failed wrote its file");
        Require(!inMemory, "a decryption in memory succeeds where the file's fails");
    }
}

void CheckEncryptionRoundTrip(const std::filesystem::path& input, std::string_view bytes)
{
    const auto sealed = Work() / "sealed.aes";
    const auto opened = Work() / "opened.ini";
    Require(kestrun::EncryptFile(input, sealed, kPassword) && kestrun::DecryptFile(sealed, opened, kPassword),
            "the bytes cannot be encrypted and decrypted");
    Require(platform::ReadFileBytes(opened) == bytes, "encrypted bytes decrypt to other bytes");
    const std::string line(bytes.substr(0, bytes.find_first_of("\r\n")));
    const auto text = kestrun::EncryptText(line, kSeparator, kPassword);
    Require(text && kestrun::DecryptText(*text, kSeparator, kPassword) == line,
            "an encrypted text decrypts to another text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto input = Work() / "input";
    platform::WriteFileAtomically(input, bytes);

    TConfigINIFileCls configuration(0);
    if (Reads("reading config.ini", [&] { configuration.LoadFromFile(input); }))
        Require(configuration.Language() <= 1, "a language other than 0 or 1 was kept");
    CheckSettings(input);
    CheckSettingsText(bytes);
    CheckDecryption(input, bytes);
    static_cast<void>(
        kestrun::DecryptText(bytes.substr(0, bytes.find_first_of("\r\n")), kSeparator, kPassword));
    // Encryption derives a key each time: one input in 32 keeps the runs fast.
    if (size > 0 && data[0] % 32 == 0)
        CheckEncryptionRoundTrip(input, bytes);
    return 0;
}
