#pragma once
// The encryption behind libkestrun.so and the kestrun tool: AES-256-GCM with a key derived from the
// password by PBKDF2-HMAC-SHA256 over a random salt, and a random nonce per encryption. Salt and nonce
// travel with the data, so the password is the only secret. Nothing here throws for bad input: a wrong
// password, a truncated or altered input, an unreadable file all give an empty result or false.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestrun
{

// Codes returned by the C exports.
enum class TResult : int
{
    Done = 0,
    InvalidArgument = 1,
    Failed = 2,
    BufferTooSmall = 3
};

constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// Key stretching of the password. The program's passwords are long texts built at run time, not words a
// person chose, so stretching adds little against guessing them; 20000 rounds cost about 6 ms per
// derivation (60 ms in a sanitizer build), which keeps start-up and the test suites quick. Changing the
// count changes the format: encrypted files carry the format byte 0x01 for this count.
constexpr int kKeyDerivationRounds = 20000;

// Encrypted text: hex(salt) + separator + hex(nonce) + separator + hex(ciphertext + tag), lower case.
std::optional<std::string> EncryptText(std::string_view clearText, std::string_view separator,
                                       std::string_view password);
std::optional<std::string> DecryptText(std::string_view encryptedText, std::string_view separator,
                                       std::string_view password);

// Encrypted file: the 8-byte header "KESTRUN" 0x01, salt, nonce, ciphertext, tag; the header is
// authenticated with the content. The destination is replaced through a temporary file renamed into
// place, so a failure never leaves a partial or unauthenticated file behind.
bool EncryptFile(const std::filesystem::path& source, const std::filesystem::path& destination,
                 std::string_view password);
// The same in memory, for a caller that reads and writes the file itself: the bytes of the encrypted file
// made from the clear content, and the clear content of an encrypted file's bytes (nothing when they are
// not such a file or do not authenticate with the password). The clear content never touches a disk.
std::optional<std::string> EncryptToFileBytes(std::string_view clearContent, std::string_view password);
std::optional<std::string> DecryptFileBytes(std::string_view fileBytes, std::string_view password);
bool DecryptFile(const std::filesystem::path& source, const std::filesystem::path& destination,
                 std::string_view password);

// The MD5 digest of a regular file's content as 32 lower-case hexadecimal characters; nothing for a
// missing or unreadable file or a folder.
std::optional<std::string> FileDigestHex(const std::filesystem::path& path);

// Replaces the destination by the bytes through a temporary file renamed into place (mode 0644).
bool WriteFileThroughTemporary(const std::filesystem::path& destination, std::string_view bytes);

} // namespace kestrun
