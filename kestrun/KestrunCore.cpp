#include "kestrun/KestrunCore.h"

#include "platform/FileDescriptor.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrun
{
namespace
{

constexpr std::size_t kKeySize = 32;
constexpr std::string_view kFileHeader("KESTRUN\x01", 8);
// GCM and the OpenSSL calls count in int; larger contents are refused rather than truncated.
constexpr std::size_t kLargestContent = INT_MAX - 64;

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

int Count(std::string_view text)
{
    return static_cast<int>(text.size());
}

// A derived key, wiped from memory when it goes out of scope.
class TKey
{
public:
    TKey() = default;
    ~TKey() { OPENSSL_cleanse(m_bytes.data(), m_bytes.size()); }
    TKey(const TKey&) = delete;
    TKey& operator=(const TKey&) = delete;
    unsigned char* Data() { return m_bytes.data(); }

private:
    std::array<unsigned char, kKeySize> m_bytes{};
};

struct TCipherContextFree
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using TCipherContext = std::unique_ptr<EVP_CIPHER_CTX, TCipherContextFree>;

struct TDigestContextFree
{
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using TDigestContext = std::unique_ptr<EVP_MD_CTX, TDigestContextFree>;

// The parts of one encryption; every part is raw bytes.
struct TSealed
{
    std::string salt;
    std::string nonce;
    std::string ciphertext;
    std::string tag;
};

bool RandomBytes(std::string& bytes, std::size_t count)
{
    bytes.resize(count);
    return RAND_bytes(Bytes(bytes), static_cast<int>(count)) == 1;
}

bool DeriveKey(std::string_view password, std::string_view salt, TKey& key)
{
    return PKCS5_PBKDF2_HMAC(password.data(), Count(password), Bytes(salt), Count(salt), kKeyDerivationRounds,
                             EVP_sha256(), static_cast<int>(kKeySize), key.Data()) == 1;
}

// Starts an AES-256-GCM context for encryption (encrypt = 1) or decryption (0) and feeds the associated
// data, which is authenticated but not encrypted.
TCipherContext StartCipher(int encrypt, std::string_view password, const TSealed& sealed,
                           std::string_view associated)
{
    TKey key;
    if (!DeriveKey(password, sealed.salt, key))
        return nullptr;
    TCipherContext context(EVP_CIPHER_CTX_new());
    int unused = 0;
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, encrypt) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) !=
            1 ||
        EVP_CipherInit_ex(context.get(), nullptr, nullptr, key.Data(), Bytes(sealed.nonce), encrypt) != 1)
        return nullptr;
    if (!associated.empty() &&
        EVP_CipherUpdate(context.get(), nullptr, &unused, Bytes(associated), Count(associated)) != 1)
        return nullptr;
    return context;
}

// Runs the cipher over the whole input; GCM writes exactly as many bytes as it reads.
bool Transform(EVP_CIPHER_CTX* context, std::string_view input, std::string& output)
{
    output.resize(input.size());
    int written = 0;
    if (!input.empty() && EVP_CipherUpdate(context, Bytes(output), &written, Bytes(input), Count(input)) != 1)
        return false;
    return static_cast<std::size_t>(written) == input.size();
}

std::optional<TSealed> Seal(std::string_view clear, std::string_view password, std::string_view associated)
{
    TSealed sealed;
    if (clear.size() > kLargestContent || !RandomBytes(sealed.salt, kSaltSize) ||
        !RandomBytes(sealed.nonce, kNonceSize))
        return std::nullopt;
    const TCipherContext context = StartCipher(1, password, sealed, associated);
    if (!context || !Transform(context.get(), clear, sealed.ciphertext))
        return std::nullopt;
    std::array<unsigned char, 16> rest{};
    int finalLength = 0;
    sealed.tag.resize(kTagSize);
    if (EVP_CipherFinal_ex(context.get(), rest.data(), &finalLength) != 1 || finalLength != 0 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                            sealed.tag.data()) != 1)
        return std::nullopt;
    return sealed;
}

// The clear content, or nothing when the password is wrong or any part was altered.
std::optional<std::string> Open(TSealed sealed, std::string_view password, std::string_view associated)
{
    if (sealed.salt.size() != kSaltSize || sealed.nonce.size() != kNonceSize ||
        sealed.tag.size() != kTagSize || sealed.ciphertext.size() > kLargestContent)
        return std::nullopt;
    const TCipherContext context = StartCipher(0, password, sealed, associated);
    if (!context)
        return std::nullopt;
    // The clear content exists only in memory until the tag has been verified, and is wiped if it fails.
    std::string clear;
    std::array<unsigned char, 16> rest{};
    int finalLength = 0;
    if (!Transform(context.get(), sealed.ciphertext, clear) ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize),
                            sealed.tag.data()) != 1 ||
        EVP_CipherFinal_ex(context.get(), rest.data(), &finalLength) != 1 || finalLength != 0)
    {
        OPENSSL_cleanse(clear.data(), clear.size());
        return std::nullopt;
    }
    return clear;
}

std::string ToHex(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * bytes.size());
    for (const unsigned char byte : bytes)
    {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

int HexValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

std::optional<std::string> FromHex(std::string_view hex)
{
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2)
    {
        const int high = HexValue(hex[i]);
        const int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// Takes a field of the given length (0 = the rest) from the front of the text, then the separator that
// must follow it. Fields are read by position, so any separator works, even one made of hex digits.
std::optional<std::string> TakeField(std::string_view& text, std::size_t length, std::string_view separator)
{
    const std::size_t size = length == 0 ? text.size() : length;
    if (text.size() < size)
        return std::nullopt;
    const std::string_view field = text.substr(0, size);
    text.remove_prefix(size);
    if (length != 0)
    {
        if (text.substr(0, separator.size()) != separator)
            return std::nullopt;
        text.remove_prefix(separator.size());
    }
    return FromHex(field);
}

// Reads a regular file block by block and hands every block to the consumer; false for a missing or
// unreadable file, a folder, or when the consumer refuses a block.
template <typename Consumer>
bool ReadBlocks(const std::filesystem::path& path, Consumer&& consume)
{
    const platform::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info
    {
    };
    if (fd.Get() < 0 || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    std::array<char, 65536> block{};
    for (;;)
    {
        const ssize_t n = ::read(fd.Get(), block.data(), block.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!consume(std::string_view(block.data(), static_cast<std::size_t>(n))))
            return false;
    }
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path)
{
    std::string content;
    const bool read = ReadBlocks(path,
                                 [&content](std::string_view block)
                                 {
                                     content.append(block);
                                     return content.size() <= kLargestContent;
                                 });
    return read ? std::optional<std::string>(std::move(content)) : std::nullopt;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes a temporary file beside the destination and renames it over the destination once it is
// complete on disk; on any failure the temporary file is removed and the destination is untouched.
bool WriteThroughTemporary(const std::filesystem::path& destination, std::string_view bytes, mode_t mode)
{
    const std::filesystem::path folder = destination.has_parent_path() ? destination.parent_path() : ".";
    std::string hiddenName(".");
    hiddenName.append(destination.filename().string()).append(".XXXXXX");
    std::string temporary = (folder / hiddenName).string();
    platform::FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.Get() < 0)
        return false;
    const bool written = WriteAll(fd.Get(), bytes) && ::fchmod(fd.Get(), mode) == 0 &&
                         ::fsync(fd.Get()) == 0 && ::close(fd.Release()) == 0 &&
                         ::rename(temporary.c_str(), destination.c_str()) == 0;
    if (!written)
        ::unlink(temporary.c_str());
    return written;
}

} // namespace

std::optional<std::string> EncryptText(std::string_view clearText, std::string_view separator,
                                       std::string_view password)
{
    const std::optional<TSealed> sealed = Seal(clearText, password, {});
    if (!sealed)
        return std::nullopt;
    std::string text = ToHex(sealed->salt);
    text.append(separator).append(ToHex(sealed->nonce)).append(separator);
    return text.append(ToHex(sealed->ciphertext)).append(ToHex(sealed->tag));
}

std::optional<std::string> DecryptText(std::string_view encryptedText, std::string_view separator,
                                       std::string_view password)
{
    std::string_view rest = encryptedText;
    TSealed sealed;
    std::optional<std::string> salt = TakeField(rest, 2 * kSaltSize, separator);
    std::optional<std::string> nonce = salt ? TakeField(rest, 2 * kNonceSize, separator) : std::nullopt;
    std::optional<std::string> body = nonce ? TakeField(rest, 0, separator) : std::nullopt;
    if (!body || body->size() < kTagSize)
        return std::nullopt;
    sealed.salt = std::move(*salt);
    sealed.nonce = std::move(*nonce);
    sealed.tag = body->substr(body->size() - kTagSize);
    sealed.ciphertext = body->substr(0, body->size() - kTagSize);
    return Open(std::move(sealed), password, {});
}

std::optional<std::string> EncryptToFileBytes(std::string_view clearContent, std::string_view password)
{
    const std::optional<TSealed> sealed = Seal(clearContent, password, kFileHeader);
    if (!sealed)
        return std::nullopt;
    std::string file(kFileHeader);
    return file.append(sealed->salt).append(sealed->nonce).append(sealed->ciphertext).append(sealed->tag);
}

std::optional<std::string> DecryptFileBytes(std::string_view fileBytes, std::string_view password)
{
    constexpr std::size_t kFixedSize = kFileHeader.size() + kSaltSize + kNonceSize + kTagSize;
    if (fileBytes.size() < kFixedSize || fileBytes.substr(0, kFileHeader.size()) != kFileHeader)
        return std::nullopt;
    TSealed sealed;
    std::size_t at = kFileHeader.size();
    sealed.salt = fileBytes.substr(at, kSaltSize);
    at += kSaltSize;
    sealed.nonce = fileBytes.substr(at, kNonceSize);
    at += kNonceSize;
    sealed.ciphertext = fileBytes.substr(at, fileBytes.size() - at - kTagSize);
    sealed.tag = fileBytes.substr(fileBytes.size() - kTagSize);
    return Open(std::move(sealed), password, kFileHeader);
}

bool EncryptFile(const std::filesystem::path& source, const std::filesystem::path& destination,
                 std::string_view password)
{
    const std::optional<std::string> content = ReadRegularFile(source);
    const std::optional<std::string> file = content ? EncryptToFileBytes(*content, password) : std::nullopt;
    return file && WriteThroughTemporary(destination, *file, 0644);
}

bool DecryptFile(const std::filesystem::path& source, const std::filesystem::path& destination,
                 std::string_view password)
{
    const std::optional<std::string> file = ReadRegularFile(source);
    std::optional<std::string> clear = file ? DecryptFileBytes(*file, password) : std::nullopt;
    if (!clear)
        return false;
    // The clear content may be secret (administrator settings): readable by its owner only.
    const bool written = WriteThroughTemporary(destination, *clear, 0600);
    OPENSSL_cleanse(clear->data(), clear->size());
    return written;
}

bool WriteFileThroughTemporary(const std::filesystem::path& destination, std::string_view bytes)
{
    return WriteThroughTemporary(destination, bytes, 0644);
}

std::optional<std::string> FileDigestHex(const std::filesystem::path& path)
{
    const TDigestContext context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1)
        return std::nullopt;
    const bool read =
        ReadBlocks(path, [&context](std::string_view block)
                   { return EVP_DigestUpdate(context.get(), block.data(), block.size()) == 1; });
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (!read || EVP_DigestFinal_ex(context.get(), digest.data(), &size) != 1)
        return std::nullopt;
    return ToHex(std::string_view(reinterpret_cast<const char*>(digest.data()), size));
}

} // namespace kestrun
