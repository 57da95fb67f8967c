// Fuzzes the configuration files and their decryption. Whatever the bytes: "config.ini" and the
// administrator settings read or are refused with a message naming what is missing; settings that read are
// written and read back the same; the bytes as encrypted settings either decrypt (and then read or are
// refused) or leave no file behind; the first line as the companion's encrypted digest decrypts or gives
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

void CheckDecryption(const std::filesystem::path& input)
{
    const auto plain = Work() / "config_admin.ini";
    std::filesystem::remove(plain);
    if (kestrun::DecryptFile(input, plain, kPassword))
        CheckSettings(plain);
    else
        Require(!std::filesystem::exists(plain), "a decryption that failed wrote its file");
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
    CheckDecryption(input);
    static_cast<void>(
        kestrun::DecryptText(bytes.substr(0, bytes.find_first_of("\r\n")), kSeparator, kPassword));
    // Encryption derives a key each time: one input in 32 keeps the runs fast.
    if (size > 0 && data[0] % 32 == 0)
        CheckEncryptionRoundTrip(input, bytes);
    return 0;
}
