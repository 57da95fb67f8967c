// Encrypted texts, file digests and the result buffer convention of the two text exports: at most the
// given length is written, the length says how much, and a failure writes nothing.
#include "kestrun/KestrunCore.h"

#include "tests/kestrun/KestrunTestSupport.h"

#include <memory>

using namespace kestruntest;

namespace
{

std::string Encrypt(const std::string& clear, const std::string& separator,
                    const std::string& password = kPassword)
{
    const std::optional<std::string> encrypted = kestrun::EncryptText(clear, separator, password);
    if (!encrypted)
        throw std::runtime_error("encryption failed");
    return *encrypted;
}

// Changes one hexadecimal digit of the text.
std::string AlterDigit(std::string text, std::size_t at)
{
    text.at(at) = text.at(at) == '0' ? '1' : '0';
    return text;
}

constexpr const char* kDigestOfAbc = "900150983cd24fb0d6963f7d28e17f72"; // RFC 1321, appendix A.5

// A buffer of exactly the given capacity on the heap, so that AddressSanitizer stops any write past it;
// filled with '#' to see what the call wrote inside it.
struct TGuardedBuffer
{
    explicit TGuardedBuffer(std::size_t capacity)
        : bytes(std::make_unique<char[]>(capacity))
        , capacity(capacity)
    {
        std::fill_n(bytes.get(), capacity, '#');
    }
    std::string Written(std::uint16_t length) const { return std::string(bytes.get(), length); }
    std::string Untouched(std::uint16_t length) const
    {
        return std::string(bytes.get() + length, capacity - length);
    }

    std::unique_ptr<char[]> bytes;
    std::size_t capacity;
};

} // namespace

using KestrunTexts = KestrunFixture;

TEST_F(KestrunTexts, EncryptedTextsDecryptToTheSameText)
{
    struct Case
    {
        const char* label;
        std::string clear;
        std::string separator;
    };
    const Case cases[] = {
        {"a file digest, as in the configuration companion", kDigestOfAbc, "::"},
        {"blanks and 8-bit characters", "  l'enrob\xE9 \xE0 chaud  ", "::"},
        {"separator made of hexadecimal digits", kDigestOfAbc, "ab"},
        {"long separator", kDigestOfAbc, " -- "},
        {"the largest text the result buffer holds", std::string(255, 'z'), "::"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const std::string encrypted = Encrypt(c.clear, c.separator);
        EXPECT_EQ(encrypted.substr(32, c.separator.size()), c.separator) << "fields: salt, nonce, ciphertext";
        EXPECT_EQ(m_crypto.DecryptText(encrypted, c.separator, kPassword), c.clear);
    }
    EXPECT_TRUE(m_messages.Messages().empty());
}

TEST_F(KestrunTexts, AWrongPasswordOrAnAlteredTextGivesNothing)
{
    const std::string encrypted = Encrypt(kDigestOfAbc, "::");
    struct Case
    {
        const char* label;
        std::string text;
        std::string separator;
        std::string password;
    };
    const Case cases[] = {
        {"wrong password", encrypted, "::", kPassword + "x"},
        {"other separator", encrypted, "||", kPassword},
        {"salt digit altered", AlterDigit(encrypted, 0), "::", kPassword},
        {"nonce digit altered", AlterDigit(encrypted, 34), "::", kPassword},
        {"ciphertext digit altered", AlterDigit(encrypted, 60), "::", kPassword},
        {"tag digit altered", AlterDigit(encrypted, encrypted.size() - 1), "::", kPassword},
        {"last byte cut", encrypted.substr(0, encrypted.size() - 2), "::", kPassword},
        {"half a byte cut", encrypted.substr(0, encrypted.size() - 1), "::", kPassword},
        {"separator missing", encrypted.substr(0, 32) + encrypted.substr(34), "::", kPassword},
        {"not hexadecimal", "zz" + encrypted.substr(2), "::", kPassword},
        {"line end kept", encrypted + "\r", "::", kPassword},
        {"no ciphertext", encrypted.substr(0, 32 + 2 + 24 + 2), "::", kPassword},
    };
    const auto decrypt = m_direct.Decrypt();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        TGuardedBuffer buffer(255);
        std::uint16_t length = 255;
        EXPECT_NE(
            decrypt(c.text.c_str(), c.separator.c_str(), c.password.c_str(), buffer.bytes.get(), &length), 0);
        EXPECT_EQ(length, 0);
        EXPECT_EQ(buffer.Untouched(0), std::string(255, '#')) << "no partial clear text";
        EXPECT_EQ(m_crypto.DecryptText(c.text, c.separator, c.password), "");
    }
    EXPECT_TRUE(m_messages.Messages().empty()) << "the program's wrapper shows no message of its own";
}

TEST_F(KestrunTexts, NothingIsWrittenPastTheGivenLength)
{
    const std::string clear = "0123456789abcdef0123456789abcdef";
    const std::string encrypted = Encrypt(clear, "::");
    const auto digestFile = m_folder.Write("abc.txt", "abc");
    struct Case
    {
        std::uint16_t capacity;
        bool fits;
    };
    const Case cases[] = {{0, false}, {1, false}, {31, false}, {32, true}, {33, true}, {255, true}};
    const auto decrypt = m_direct.Decrypt();
    const auto digest = m_direct.Digest();
    for (const Case& c : cases)
    {
        SCOPED_TRACE("capacity " + std::to_string(c.capacity));
        TGuardedBuffer decrypted(c.capacity);
        std::uint16_t decryptedLength = c.capacity;
        const int decryptResult =
            decrypt(encrypted.c_str(), "::", kPassword.c_str(), decrypted.bytes.get(), &decryptedLength);
        TGuardedBuffer digested(c.capacity);
        std::uint16_t digestLength = c.capacity;
        const int digestResult = digest(digestFile.c_str(), digested.bytes.get(), &digestLength);

        EXPECT_EQ(decryptResult == 0, c.fits);
        EXPECT_EQ(digestResult == 0, c.fits);
        EXPECT_EQ(decryptedLength, c.fits ? 32 : 0);
        EXPECT_EQ(digestLength, c.fits ? 32 : 0);
        EXPECT_EQ(decrypted.Written(decryptedLength), c.fits ? clear : "");
        EXPECT_EQ(digested.Written(digestLength), c.fits ? kDigestOfAbc : "");
        EXPECT_EQ(decrypted.Untouched(decryptedLength), std::string(c.capacity - decryptedLength, '#'))
            << "nothing but the result, no terminating zero";
        EXPECT_EQ(digested.Untouched(digestLength), std::string(c.capacity - digestLength, '#'));
    }
}

TEST_F(KestrunTexts, AMissingBufferOrLengthIsRefused)
{
    const std::string encrypted = Encrypt("clear", "::");
    const auto decrypt = m_direct.Decrypt();
    const auto digest = m_direct.Digest();
    char buffer[255];
    std::uint16_t length = 255;
    EXPECT_NE(decrypt(encrypted.c_str(), "::", kPassword.c_str(), buffer, nullptr), 0);
    EXPECT_NE(decrypt(encrypted.c_str(), "::", kPassword.c_str(), nullptr, &length), 0);
    EXPECT_EQ(length, 0);
    length = 255;
    EXPECT_NE(decrypt(nullptr, "::", kPassword.c_str(), buffer, &length), 0);
    EXPECT_EQ(length, 0);
    EXPECT_NE(digest(nullptr, buffer, &length), 0);
    EXPECT_NE(digest("/", buffer, nullptr), 0);
}

using KestrunDigest = KestrunFixture;

TEST_F(KestrunDigest, FileDigestsMatchTheReferenceValues)
{
    struct Case
    {
        const char* label;
        std::string content;
        const char* digest;
    };
    const Case cases[] = {
        // RFC 1321, appendix A.5.
        {"empty file", "", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "abc", kDigestOfAbc},
        {"message digest", "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        // One million "a": the value GNU md5sum gives; spans several of the library's read blocks.
        {"one million a", std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(m_crypto.FileDigest(m_folder.Write("file.txt", c.content)), c.digest);
    }
    EXPECT_TRUE(m_messages.Messages().empty());
}

TEST_F(KestrunDigest, AMissingFileOrAFolderHasNoDigest)
{
    std::filesystem::create_directory(m_folder / "folder");
    const auto digest = m_direct.Digest();
    for (const std::filesystem::path& path : {m_folder / "missing.ini", m_folder / "folder"})
    {
        SCOPED_TRACE(path.string());
        char buffer[255];
        std::uint16_t length = 255;
        EXPECT_NE(digest(path.c_str(), buffer, &length), 0);
        EXPECT_EQ(length, 0);
        EXPECT_EQ(m_crypto.FileDigest(path), "");
    }
    EXPECT_TRUE(m_messages.Messages().empty());
}
