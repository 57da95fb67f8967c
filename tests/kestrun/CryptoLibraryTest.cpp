// The program's wrapper of the encryption library: loading, and the checks it makes before each call,
// in their order, with the texts the user sees.
#include "platform/StratovaError.h"

#include "tests/kestrun/KestrunTestSupport.h"

#include <functional>
#include <vector>

using namespace kestruntest;
using platform::TCryptoLibrary;

namespace
{

constexpr const char* kNotLoaded = "This feature cannot be used!";
constexpr const char* kSeparatorEmpty = "The separator for decryption is empty!";
constexpr const char* kPasswordEmpty = "The password for decryption is empty!";
constexpr const char* kTextEmpty = "The string for decryption is empty!";
constexpr const char* kPathEmpty = "The string is empty!";

// What every call of the wrapper, run once with usable arguments, gave: the text calls' results, and the
// failures the file calls raised.
struct TCalls
{
    std::vector<std::string> results;
    std::vector<std::string> raised;
};

TCalls CallEverything(TCryptoLibrary& crypto, const testsupport::TempFolder& folder)
{
    const auto clear = folder.Write("config.ini", "[LANGUAGE]\r\n");
    TCalls calls;
    calls.results.push_back(crypto.DecryptText("00112233445566778899", "::", kPassword));
    calls.results.push_back(crypto.FileDigest(clear));
    const std::function<void()> fileCalls[] = {
        [&] { crypto.DecryptFile(folder / "config.ini.aes", folder / "config.out", kPassword); },
        [&] { crypto.EncryptFile(clear, folder / "config.ini.aes", kPassword); },
    };
    for (const auto& call : fileCalls)
        try
        {
            call();
        }
        catch (const platform::StratovaError& e)
        {
            calls.raised.emplace_back(e.what());
        }
    return calls;
}

} // namespace

class KestrunWrapper : public ::testing::Test
{
protected:
    testsupport::TempFolder m_folder;
    platform::TRecordingMessages m_messages;
    platform::ScopedUserMessages m_scope{m_messages};
    TCryptoLibrary m_crypto;
};

TEST_F(KestrunWrapper, ALibraryThatCannotBeLoadedStopsTheProgram)
{
    m_folder.Write("broken/libkestrun.so", "not a shared library");
    for (const std::filesystem::path& folder : {m_folder.Path(), m_folder / "broken", m_folder / "missing"})
    {
        SCOPED_TRACE(folder.string());
        try
        {
            m_crypto.LoadCryptoLibrary(folder);
            ADD_FAILURE() << "loaded";
        }
        catch (const platform::StratovaError& e)
        {
            EXPECT_STREQ(e.what(), "Could not load the [Kestrun] DLL: The application can not continued!");
        }
        EXPECT_FALSE(m_crypto.IsLoaded());
    }
}

TEST_F(KestrunWrapper, WithoutTheLibraryEveryCallSaysItCannotBeUsed)
{
    const std::vector<std::string> notLoaded(2, kNotLoaded);
    const TCalls calls = CallEverything(m_crypto, m_folder);
    EXPECT_EQ(calls.results, std::vector<std::string>(2, ""));
    EXPECT_EQ(calls.raised, notLoaded) << "the file calls raise, for their caller to show";
    EXPECT_EQ(m_crypto.DecryptText("", "", ""), "") << "checked before the arguments";
    EXPECT_EQ(m_crypto.FileDigest(""), "");
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>(4, kNotLoaded));

    m_messages.Clear();
    m_crypto.LoadCryptoLibrary(kLibraryFolder);
    m_crypto.ReleaseCryptoLibrary();
    EXPECT_EQ(CallEverything(m_crypto, m_folder).raised, notLoaded) << "after release";
    EXPECT_EQ(m_messages.Texts(), notLoaded) << "after release";
    EXPECT_FALSE(std::filesystem::exists(m_folder / "config.ini.aes"));
    for (const auto& shown : m_messages.Messages())
        EXPECT_EQ(shown.kind, platform::MessageKind::Error);
}

TEST_F(KestrunWrapper, ShortArgumentsAreReportedOneAtATimeInOrder)
{
    m_crypto.LoadCryptoLibrary(kLibraryFolder);
    struct Case
    {
        const char* text;
        const char* separator;
        const char* password;
        const char* message;
    };
    // Fewer than two characters count as empty; a character may take several bytes.
    const Case cases[] = {
        {"", "", "", kSeparatorEmpty},
        {"t", ":", "pw", kSeparatorEmpty},
        {"text", "\xC3\xA9", "pw", kSeparatorEmpty},
        {"", "::", "", kPasswordEmpty},
        {"text", "::", "p", kPasswordEmpty},
        {"", "::", "pw", kTextEmpty},
        {"t", "::", "pw", kTextEmpty},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + "|" + c.separator + "|" + c.password);
        m_messages.Clear();
        EXPECT_EQ(m_crypto.DecryptText(c.text, c.separator, c.password), "");
        EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{c.message});
    }
    for (const char* path : {"", "/"})
    {
        SCOPED_TRACE(path);
        m_messages.Clear();
        EXPECT_EQ(m_crypto.FileDigest(path), "");
        EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{kPathEmpty});
    }
}

TEST_F(KestrunWrapper, AMissingExportIsNamedAtEachCall)
{
    m_crypto.LoadCryptoLibrary(kRenamedExportsFolder);
    const TCalls calls = CallEverything(m_crypto, m_folder);
    EXPECT_EQ(calls.results, std::vector<std::string>(2, ""));
    EXPECT_EQ(m_messages.Texts(), (std::vector<std::string>{
                                      "Could not find the function [DECDecrypt] into the DLL",
                                      "Could not find the function [DECMD5FromFile] into the DLL",
                                  }));
    EXPECT_EQ(calls.raised, (std::vector<std::string>{
                                "Could not find the function [DECDecryptFromFile] into the DLL",
                                "Could not find the function [DECEncryptFromFile] into the DLL",
                            }));

    m_messages.Clear();
    EXPECT_EQ(m_crypto.DecryptText("text", "", kPassword), "");
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{kSeparatorEmpty}) << "arguments are checked first";

    m_messages.Clear();
    m_crypto.LoadCryptoLibrary(kLibraryFolder);
    EXPECT_EQ(m_crypto.FileDigest(m_folder.Write("abc.txt", "abc")), "900150983cd24fb0d6963f7d28e17f72")
        << "exports are looked up in the library loaded now";
    EXPECT_TRUE(m_messages.Messages().empty());
}
