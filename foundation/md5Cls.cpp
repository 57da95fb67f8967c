#include "foundation/md5Cls.h"

#include "foundation/TextTools.h"
#include "platform/Encoding.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The per-step shift amounts and the sine table of RFC 1321, step by step.
constexpr std::array<std::uint32_t, 64> kShifts = {
    7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
    14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
    4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

constexpr std::array<std::uint32_t, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr std::uint32_t RotateLeft(std::uint32_t x, std::uint32_t n)
{
    return (x << n) | (x >> (32 - n));
}

std::uint32_t LoadLittleEndian(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

void StoreLittleEndian(std::uint32_t word, std::uint8_t* bytes)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
}

// Zeroes memory in a way the optimiser may not drop, so no digest input lingers in a dead context.
template <typename T>
void Wipe(T& object)
{
    volatile auto* bytes = reinterpret_cast<volatile unsigned char*>(&object);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = 0;
}

class ReadOnlyFile
{
public:
    // Only a regular file opens: a pipe would wait for a writer (hence O_NONBLOCK until it is known) and a
    // device would give the digest of whatever it streams.
    explicit ReadOnlyFile(const std::filesystem::path& path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
        struct stat info
        {
        };
        if (m_fd >= 0 && (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)))
        {
            ::close(m_fd);
            m_fd = -1;
        }
        if (m_fd < 0)
            return;
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
        ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    ~ReadOnlyFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // Bytes read into block, 0 at the end, -1 on an error (a folder reports EISDIR here).
    ssize_t Read(std::span<std::uint8_t> block) const
    {
        for (;;)
        {
            const ssize_t n = ::read(m_fd, block.data(), block.size());
            if (n >= 0 || errno != EINTR)
                return n;
        }
    }

private:
    int m_fd;
};

} // namespace

void Tmd5Cls::Init(Context& context)
{
    context = Context{};
    context.state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
}

void Tmd5Cls::Transform(std::array<std::uint32_t, 4>& state, const std::uint8_t* block)
{
    std::array<std::uint32_t, 16> words{};
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = LoadLittleEndian(block + 4 * i);
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (std::uint32_t step = 0; step < 64; ++step)
    {
        std::uint32_t mixed = 0;
        std::uint32_t wordIndex = 0;
        switch (step / 16)
        {
            case 0:
                mixed = (b & c) | (~b & d); // F
                wordIndex = step;
                break;
            case 1:
                mixed = (b & d) | (c & ~d); // G
                wordIndex = (5 * step + 1) % 16;
                break;
            case 2:
                mixed = b ^ c ^ d; // H
                wordIndex = (3 * step + 5) % 16;
                break;
            default:
                mixed = c ^ (b | ~d); // I
                wordIndex = (7 * step) % 16;
                break;
        }
        const std::uint32_t rotated = RotateLeft(a + mixed + kSines[step] + words[wordIndex], kShifts[step]);
        a = d;
        d = c;
        c = b;
        b += rotated;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    Wipe(words);
}

void Tmd5Cls::Update(Context& context, std::span<const std::uint8_t> bytes)
{
    std::size_t buffered = (context.bitCount[0] >> 3) & 0x3F;
    const std::uint64_t bits = (static_cast<std::uint64_t>(context.bitCount[1]) << 32 | context.bitCount[0]) +
                               (static_cast<std::uint64_t>(bytes.size()) << 3);
    context.bitCount[0] = static_cast<std::uint32_t>(bits);
    context.bitCount[1] = static_cast<std::uint32_t>(bits >> 32);

    std::size_t used = 0;
    if (buffered > 0)
    {
        const std::size_t take = std::min(bytes.size(), context.buffer.size() - buffered);
        std::copy_n(bytes.begin(), take, context.buffer.begin() + static_cast<std::ptrdiff_t>(buffered));
        used = take;
        buffered += take;
        if (buffered < context.buffer.size())
            return;
        Transform(context.state, context.buffer.data());
    }
    for (; used + 64 <= bytes.size(); used += 64)
        Transform(context.state, bytes.data() + used);
    std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(used), bytes.end(), context.buffer.begin());
}

void Tmd5Cls::Final(Context& context, TMD5Digest& digest)
{
    std::array<std::uint8_t, 8> length{};
    StoreLittleEndian(context.bitCount[0], length.data());
    StoreLittleEndian(context.bitCount[1], length.data() + 4);
    // A 1 bit, then zeros up to 56 bytes modulo 64, then the bit count.
    const std::size_t buffered = (context.bitCount[0] >> 3) & 0x3F;
    const std::size_t padding = buffered < 56 ? 56 - buffered : 120 - buffered;
    std::array<std::uint8_t, 64> pad{};
    pad[0] = 0x80;
    Update(context, std::span(pad.data(), padding));
    Update(context, length);
    for (std::size_t i = 0; i < context.state.size(); ++i)
        StoreLittleEndian(context.state[i], digest.data() + 4 * i);
    Wipe(context);
}

TMD5Digest Tmd5Cls::DigestBytes(std::span<const std::uint8_t> bytes) const
{
    Context context;
    Init(context);
    Update(context, bytes);
    TMD5Digest digest{};
    Final(context, digest);
    return digest;
}

TMD5Digest Tmd5Cls::DigestString(std::string_view text) const
{
    const std::string bytes = platform::Utf8ToWindows1252(text);
    return DigestBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

TFileDigest Tmd5Cls::DigestFile(const std::filesystem::path& path) const
{
    TFileDigest result{DigestBytes({}), false};
    const ReadOnlyFile file(path);
    if (!file.IsOpen())
        return result;
    Context context;
    Init(context);
    std::array<std::uint8_t, 65536> block{};
    for (;;)
    {
        const ssize_t n = file.Read(block);
        if (n < 0)
        {
            Wipe(context);
            return result;
        }
        if (n == 0)
            break;
        Update(context, std::span(block.data(), static_cast<std::size_t>(n)));
    }
    Final(context, result.digest);
    result.succeeded = true;
    return result;
}

std::string Tmd5Cls::DigestToHex(const TMD5Digest& digest)
{
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * digest.size());
    for (const std::uint8_t byte : digest)
    {
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 0x0F];
    }
    return hex;
}

bool Tmd5Cls::DigestsEqual(const TMD5Digest& a, const TMD5Digest& b)
{
    return a == b;
}

std::string Tmd5Cls::TrimAndCutTo20(std::string_view text)
{
    const std::string_view trimmed = TrimControl(text);
    // Cut in front of the 21st UTF-8 character, never inside one.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < trimmed.size(); ++i)
    {
        const bool startsCharacter = (static_cast<unsigned char>(trimmed[i]) & 0xC0) != 0x80;
        if (startsCharacter && ++characters > 20)
            return std::string(trimmed.substr(0, i));
    }
    return std::string(trimmed);
}
