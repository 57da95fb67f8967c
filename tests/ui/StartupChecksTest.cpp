// The checks of the start-up that need no installed tree: the configuration's integrity when the
// encryption library cannot answer, the database engine's version, and the size of the administrator
// settings.
#include "tests/ui/UiTestSupport.h"

#include "kestrun/KestrunCore.h"
#include "platform/FileIO.h"
#include "platform/StratovaError.h"
#include "ui/startup/AdministratorSettings.h"
#include "windowtexts/SentenceSlices.h"

#include <gtest/gtest.h>

using namespace uitest;

namespace
{

template <typename Call>
std::string FailureOf(Call&& call)
{
    try
    {
        call();
    }
    catch (const platform::StratovaError& e)
    {
        return e.what();
    }
    return "";
}

} // namespace

TEST(StartupChecks, AnIntegrityCheckThatCouldNotDigestAnythingFails)
{
    // A library whose exports carry other names: both the decryption and the digest fail, and the two
    // empty results must not pass for a match.
    testsupport::TempFolder folder;
    const auto config = folder.Write("config.ini", "[SOFTWARE]\r\n");
    folder.Write("config.ini.aec", "00112233::44556677::8899aabb\r\n");
    platform::TRecordingMessages messages;
    platform::ScopedUserMessages scope(messages);
    platform::TCryptoLibrary crypto;
    crypto.LoadCryptoLibrary(KESTRUN_RENAMED_EXPORTS_FOLDER);

    EXPECT_EQ(
        FailureOf([&] { CheckConfigIntegrity(crypto, config, "::", ".aec", "a long enough password"); }),
        "The [config.ini] file has been modified!");
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"Could not find the function [DECDecrypt] into the DLL",
                                        "Could not find the function [DECMD5FromFile] into the DLL"}));
}

TEST(StartupChecks, IntegrityArgumentsAreCheckedBeforeTheCompanion)
{
    testsupport::TempFolder folder;
    const auto config = folder.Write("config.ini", "[SOFTWARE]\r\n");
    platform::TCryptoLibrary crypto;
    struct Case
    {
        std::filesystem::path path;
        const char* separator;
        const char* password;
        std::string failure;
    };
    const Case cases[] = {
        {"", "::", "password", "The INI file string is empty!"},
        {config, ":", "password", "The separator for encryption is empty!"},
        {config, "::", "p", "The password for encryption is empty!"},
        {config, "::", "password", "The [config.ini.aec] file is not present!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.failure);
        EXPECT_EQ(FailureOf([&] { CheckConfigIntegrity(crypto, c.path, c.separator, ".aec", c.password); }),
                  c.failure);
    }
}

TEST(StartupChecks, TheDatabaseEngineMustAnswerAndBeRecentEnough)
{
    TLanguagesMgrCls sentences(0);
    std::vector<TSentenceDB> rows;
    for (int id = 1; id <= 60; ++id)
        rows.push_back({id, FrenchSentence(id), ""});
    sentences.SetSentences(rows, {"ID", "Francais", "English"});
    const struct
    {
        const char* version;
        std::string failure;
    } cases[] = {
        {"0.0", FrenchSentence(52)},
        {"", FrenchSentence(52)},
        {"2.8", FrenchSentence(55)},
        {"3.14.9", FrenchSentence(55)},
        {"3.15.0", ""},
        {"3.46.1", ""},
        {"4.0", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(FailureOf([&] { CheckDatabaseEngine(c.version, sentences); }), c.failure);
    }
}

TEST(StartupChecks, AdministratorSettingsLargerThanAnySettingsFileAreNotEvenDecrypted)
{
    // Valid settings for this machine, made as large as the size cap allows and one byte larger with a key
    // of their own: the larger file is refused before it is read, whatever it holds.
    const std::string password = "a long enough password";
    const TMachineIdentity machine{"1A2B-3C4D", "this-host"};
    const std::string settings =
        "[SOFTWARE]\r\nDisplay_concrete=0\r\n[SYSTEM]\r\nVolumeSerialNumber=" + machine.VolumeSerial +
        "\r\nComputerName=" + machine.ComputerName + "\r\n[PADDING]\r\nFill=";
    const std::size_t bare = kestrun::EncryptToFileBytes(settings + "\r\n", password)->size();
    constexpr std::size_t kCap = 64 * 1024;
    ASSERT_LT(bare, kCap);
    testsupport::TempFolder folder;
    // The reader's messages come from the sentence table.
    TLanguagesMgrCls sentences(0);
    std::vector<TSentenceDB> rows;
    for (int id = 1; id <= windowtexts::kHighestSentence; ++id)
        rows.push_back({id, FrenchSentence(id), ""});
    sentences.SetSentences(rows, {"ID", "Francais", "English"});
    for (const std::size_t size : {kCap, kCap + 1})
    {
        SCOPED_TRACE(size);
        const std::optional<std::string> bytes =
            kestrun::EncryptToFileBytes(settings + std::string(size - bare, 'x') + "\r\n", password);
        ASSERT_EQ(bytes->size(), size);
        const auto file = folder / "config_admin.ini.aes";
        platform::WriteFileAtomically(file, *bytes);
        const TAdminSettingsReading reading = ReadAdministratorSettings(file, password, machine, sentences);
        if (size <= kCap)
        {
            EXPECT_EQ(reading.Fault, TAdminSettingsFault::None);
            EXPECT_NE(reading.Settings, nullptr);
        }
        else
        {
            EXPECT_EQ(reading.Fault, TAdminSettingsFault::NotDecrypted);
            EXPECT_EQ(reading.Settings, nullptr);
        }
    }
}
