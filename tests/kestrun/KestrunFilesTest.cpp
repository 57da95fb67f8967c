// Encrypted files: what is encrypted comes back byte for byte, and nothing that fails authentication is
// ever written as clear text.
#include "platform/StratovaError.h"
#include "tests/kestrun/KestrunTestSupport.h"

#include <functional>
#include <random>

using namespace kestruntest;
using testsupport::ReadBytes;

namespace
{

std::string EveryByteValue()
{
    std::string bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    return std::string("\0\0head\0", 7) + bytes + bytes;
}

// Larger than the library's read block, so the file is read in several pieces.
std::string PseudoRandomBytes(std::size_t count)
{
    std::mt19937 generator(20261212);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// Header "KESTRUN" 0x01, 16 bytes of salt, 12 of nonce, the ciphertext, 16 of tag.
constexpr std::size_t kEnvelopeSize = 8 + 16 + 12 + 16;

std::string FlipByte(std::string bytes, std::size_t at)
{
    bytes.at(at) = static_cast<char>(bytes.at(at) ^ 0x01);
    return bytes;
}

std::size_t FilesIn(const std::filesystem::path& folder)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

} // namespace

using KestrunFiles = KestrunFixture;

TEST_F(KestrunFiles, EncryptedFilesDecryptToTheSameBytes)
{
    struct Case
    {
        const char* label;
        std::string clear;
    };
    const Case cases[] = {
        {"settings text", "[ADMIN]\r\nComputerName=pc-lab\r\nVolumeSerialNumber=0C0F-FEE0\r\n"},
        {"binary with NUL bytes", EveryByteValue()},
        {"empty file", ""},
        {"several read blocks", PseudoRandomBytes(200000)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const auto clear = m_folder.Write("clear.bin", c.clear);
        m_crypto.EncryptFile(clear, m_folder / "sealed.aes", kPassword);
        m_crypto.EncryptFile(clear, m_folder / "sealed-again.aes", kPassword);
        m_crypto.DecryptFile(m_folder / "sealed.aes", m_folder / "opened.bin", kPassword);

        const std::string sealed = ReadBytes(m_folder / "sealed.aes");
        EXPECT_EQ(sealed.size(), c.clear.size() + kEnvelopeSize);
        EXPECT_EQ(sealed.substr(0, 8), std::string("KESTRUN\x01", 8));
        if (c.clear.size() >= 16)
        {
            EXPECT_EQ(sealed.find(c.clear.substr(0, 16)), std::string::npos) << "clear text inside";
        }
        EXPECT_NE(sealed, ReadBytes(m_folder / "sealed-again.aes")) << "salt and nonce are fresh each time";
        EXPECT_EQ(ReadBytes(m_folder / "opened.bin"), c.clear);
    }
    EXPECT_TRUE(m_messages.Messages().empty());
}

TEST_F(KestrunFiles, AFileThatFailsAuthenticationIsNeverWritten)
{
    const std::string clear = "[ADMIN]\r\nDisplay_concrete=1\r\n";
    const auto clearPath = m_folder.Write("admin.ini", clear);
    m_crypto.EncryptFile(clearPath, m_folder / "admin.ini.aes", kPassword);
    const std::string sealed = ReadBytes(m_folder / "admin.ini.aes");
    std::filesystem::remove(clearPath);

    struct Case
    {
        const char* label;
        std::string file;
        std::string password;
    };
    const Case cases[] = {
        {"wrong password", sealed, kPassword + "x"},
        {"password differing in case", sealed, "A" + kPassword.substr(1)},
        {"header altered", FlipByte(sealed, 0), kPassword},
        {"format byte altered", FlipByte(sealed, 7), kPassword},
        {"salt altered", FlipByte(sealed, 8), kPassword},
        {"nonce altered", FlipByte(sealed, 24), kPassword},
        {"ciphertext altered", FlipByte(sealed, 36), kPassword},
        {"tag altered", FlipByte(sealed, sealed.size() - 1), kPassword},
        {"last byte cut", sealed.substr(0, sealed.size() - 1), kPassword},
        {"cut after the header", sealed.substr(0, 8), kPassword},
        {"one byte appended", sealed + "x", kPassword},
        {"empty file", "", kPassword},
        {"a clear file", clear, kPassword},
    };
    const auto decrypt = m_direct.DecryptFile();
    for (const Case& c : cases)
        for (const bool destinationExists : {false, true})
        {
            SCOPED_TRACE(std::string(c.label) + (destinationExists ? ", destination exists" : ""));
            const auto source = m_folder.Write("altered.aes", c.file);
            const auto destination = m_folder / "admin.ini";
            if (destinationExists)
                m_folder.Write("admin.ini", "previous content");

            EXPECT_NE(decrypt(source.c_str(), destination.c_str(), c.password.c_str()), 0);
            try
            {
                m_crypto.DecryptFile(source, destination, c.password);
                ADD_FAILURE() << "the program's wrapper went on as if the file had been decrypted";
            }
            catch (const platform::StratovaError& e)
            {
                EXPECT_EQ(e.what(), "The file [" + source.string() + "] could not be decrypted!");
            }

            EXPECT_EQ(std::filesystem::exists(destination), destinationExists);
            if (destinationExists)
            {
                EXPECT_EQ(ReadBytes(destination), "previous content");
            }
            EXPECT_EQ(FilesIn(m_folder.Path()), destinationExists ? 3u : 2u) << "a temporary file was left";
            std::filesystem::remove(destination);
        }
    EXPECT_TRUE(m_messages.Messages().empty()) << "the program's wrapper raises, for its caller to show";
}

TEST_F(KestrunFiles, MissingSourcesAndUnwritableDestinationsFail)
{
    const auto clear = m_folder.Write("config.ini", "[LANGUAGE]\r\nLanguage=0\r\n");
    std::filesystem::create_directory(m_folder / "folder");
    struct Case
    {
        const char* label;
        std::filesystem::path source;
        std::filesystem::path destination;
    };
    const Case cases[] = {
        {"missing source", m_folder / "none.ini", m_folder / "out.aes"},
        {"folder as source", m_folder / "folder", m_folder / "out.aes"},
        {"destination in a missing folder", clear, m_folder / "none/out.aes"},
        {"folder as destination", clear, m_folder / "folder"},
    };
    const auto encrypt = m_direct.EncryptFile();
    const auto decrypt = m_direct.DecryptFile();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_NE(encrypt(c.source.c_str(), c.destination.c_str(), kPassword.c_str()), 0);
        EXPECT_NE(decrypt(c.source.c_str(), c.destination.c_str(), kPassword.c_str()), 0);
        EXPECT_FALSE(std::filesystem::exists(m_folder / "out.aes"));
        EXPECT_TRUE(std::filesystem::is_directory(m_folder / "folder"));
        EXPECT_EQ(FilesIn(m_folder.Path()), 2u);
    }
}
