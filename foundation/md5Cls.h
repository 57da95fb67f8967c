#pragma once
// MD5 digests (RFC 1321) for the companion ".chk" file of a case, the administrator password check and
// the database passwords that the program derives at run time.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

using TMD5Digest = std::array<std::uint8_t, 16>;

// A file digest with the outcome of reading the file. A file that cannot be read gives the digest of
// empty input with succeeded false, so no caller can mistake it for the digest of an empty file.
struct TFileDigest
{
    TMD5Digest digest{};
    bool succeeded = false;
};

class Tmd5Cls
{
public:
    // The digest of the text's Windows-1252 bytes, one byte per character.
    TMD5Digest DigestString(std::string_view text) const;
    TMD5Digest DigestBytes(std::span<const std::uint8_t> bytes) const;
    // Streams the whole file in blocks; any size.
    [[nodiscard]] TFileDigest DigestFile(const std::filesystem::path& path) const;

    // 32 lowercase hexadecimal characters, two per byte in byte order.
    static std::string DigestToHex(const TMD5Digest& digest);
    static bool DigestsEqual(const TMD5Digest& a, const TMD5Digest& b);
    // Leading and trailing blanks and control characters removed, then cut to 20 characters.
    static std::string TrimAndCutTo20(std::string_view text);

    // The streaming steps, for input that arrives in pieces: Init, any number of Update calls, Final.
    struct Context
    {
        std::array<std::uint32_t, 4> state{};
        std::array<std::uint32_t, 2> bitCount{}; // low word first
        std::array<std::uint8_t, 64> buffer{};
    };
    static void Init(Context& context);
    static void Update(Context& context, std::span<const std::uint8_t> bytes);
    // Writes the digest and wipes the context to zero, so no trace of the input stays behind.
    static void Final(Context& context, TMD5Digest& digest);

private:
    static void Transform(std::array<std::uint32_t, 4>& state, const std::uint8_t* block);
};
