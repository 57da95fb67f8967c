#include "foundation/md5Cls.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <sys/stat.h>

namespace
{

constexpr const char* kEmptyInputDigest = "d41d8cd98f00b204e9800998ecf8427e";

std::span<const std::uint8_t> BytesOf(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string Repeat(std::string_view text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

} // namespace

TEST(Md5, MatchesTheRfc1321TestSuite)
{
    struct Case
    {
        std::string text;
        const char* hex;
    };
    const Case cases[] = {
        {"", kEmptyInputDigest},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {Repeat("1234567890", 8), "57edf4a22be3c955ac49da2e2107b67a"},
    };
    const Tmd5Cls md5;
    for (const Case& c : cases)
    {
        SCOPED_TRACE("[" + c.text + "]");
        EXPECT_EQ(Tmd5Cls::DigestToHex(md5.DigestString(c.text)), c.hex);
    }
}

// Lengths around the 56-byte padding limit and the 64-byte block; digests from GNU md5sum.
TEST(Md5, PadsInputsAroundTheBlockBoundary)
{
    struct Case
    {
        std::size_t length;
        const char* hex;
    };
    const Case cases[] = {
        {55, "6e7a4fc92eb1c3f6e652425bcc8d44b5"},  {56, "8af270b2847610e742b0791b53648c09"},
        {63, "c5e256437e758092dbfe06283e489019"},  {64, "7f7bfd348709deeaace19e3f535f8c54"},
        {65, "beb9f48bc802ca5ca043bcc15e219a5a"},  {119, "42eec8502cb0ed8f0d05aa5a24463b6a"},
        {120, "71877a6051c58e0e9246babc177ca5f2"}, {128, "1f7d0dad0e987e87a084268b8aaaf77b"},
    };
    const std::string digits = Repeat("0123456789", 20);
    const Tmd5Cls md5;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(
            Tmd5Cls::DigestToHex(md5.DigestBytes(BytesOf(std::string_view(digits).substr(0, c.length)))),
            c.hex);
    }
}

TEST(Md5, DigestsTheWindows1252BytesOfAText)
{
    const Tmd5Cls md5;
    // "é" is E9 and "€" is 80 in Windows-1252.
    EXPECT_EQ(md5.DigestString("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"), md5.DigestBytes(BytesOf("\xE9t\xE9 \x80")));
}

TEST(Md5, FileDigestSaysWhetherTheFileWasRead)
{
    const testsupport::TempFolder folder;
    const auto emptyFile = folder.Write("empty.dimc", "");
    const auto abcFile = folder.Write("abc.dimc", "abc");
    std::filesystem::create_directory(folder / "cases.dimc");
    // A pipe nobody writes to: neither waited on nor taken for an empty file.
    ASSERT_EQ(::mkfifo((folder / "pipe.dimc").c_str(), 0600), 0);
    struct Case
    {
        std::filesystem::path path;
        const char* hex;
        bool succeeded;
    };
    const Case cases[] = {
        {folder / "missing.dimc", kEmptyInputDigest, false},
        {folder / "cases.dimc", kEmptyInputDigest, false},
        {folder / "pipe.dimc", kEmptyInputDigest, false},
        {emptyFile, kEmptyInputDigest, true},
        {abcFile, "900150983cd24fb0d6963f7d28e17f72", true},
    };
    const Tmd5Cls md5;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path.filename().string());
        const TFileDigest result = md5.DigestFile(c.path);
        EXPECT_EQ(Tmd5Cls::DigestToHex(result.digest), c.hex);
        EXPECT_EQ(result.succeeded, c.succeeded);
    }
}

// One million "a": the published MD5 test value, spanning many read blocks and a partial last one.
TEST(Md5, FileDigestStreamsLargeFiles)
{
    const testsupport::TempFolder folder;
    const std::string bytes(1000000, 'a');
    const auto path = folder.Write("large.dimc", bytes);
    const Tmd5Cls md5;
    const TFileDigest result = md5.DigestFile(path);
    EXPECT_TRUE(result.succeeded);
    EXPECT_EQ(Tmd5Cls::DigestToHex(result.digest), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_TRUE(Tmd5Cls::DigestsEqual(result.digest, md5.DigestBytes(BytesOf(bytes))));
}

// The same million "a" fed in uneven pieces, so partial blocks are completed by later, larger pieces.
TEST(Md5, StreamingInPiecesGivesTheWholeInputDigestAndWipesTheContext)
{
    const std::string bytes(1000000, 'a');
    const std::size_t pieceSizes[] = {1, 63, 65, 1000, 7, 64, 4099, 130};
    Tmd5Cls::Context context;
    Tmd5Cls::Init(context);
    std::size_t fed = 0;
    for (std::size_t i = 0; fed < bytes.size(); ++i)
    {
        const std::size_t size = std::min(pieceSizes[i % std::size(pieceSizes)], bytes.size() - fed);
        Tmd5Cls::Update(context, BytesOf(std::string_view(bytes).substr(fed, size)));
        fed += size;
    }
    TMD5Digest digest{};
    Tmd5Cls::Final(context, digest);
    EXPECT_EQ(Tmd5Cls::DigestToHex(digest), "7707d6ae4e027c70eea2a935c2296f21");

    const Tmd5Cls::Context wiped{};
    EXPECT_EQ(context.state, wiped.state);
    EXPECT_EQ(context.bitCount, wiped.bitCount);
    EXPECT_EQ(context.buffer, wiped.buffer);
}

TEST(Md5, DigestsAreEqualOnlyWhenEveryByteIs)
{
    const Tmd5Cls md5;
    const TMD5Digest digest = md5.DigestString("abc");
    TMD5Digest lastByteChanged = digest;
    lastByteChanged[15] ^= 0x01;
    EXPECT_TRUE(Tmd5Cls::DigestsEqual(digest, md5.DigestString("abc")));
    EXPECT_FALSE(Tmd5Cls::DigestsEqual(digest, lastByteChanged));
}

TEST(Md5, PasswordTextIsTrimmedAndCutTo20Characters)
{
    struct Case
    {
        std::string text;
        std::string result;
    };
    const Case cases[] = {
        {"900150983cd24fb0d6963f7d28e17f72", "900150983cd24fb0d696"},
        {std::string(10, ' ') + "abcdefghijklmno", "abcdefghijklmno"},
        {"0123456789", "0123456789"},
        {"\t\r\n0123456789abcdefghijXYZ\x01", "0123456789abcdefghij"},
        {"", ""},
        // 21 characters "é": cut after the 20th, never inside one.
        {Repeat("\xC3\xA9", 21), Repeat("\xC3\xA9", 20)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("[" + c.text + "]");
        EXPECT_EQ(Tmd5Cls::TrimAndCutTo20(c.text), c.result);
    }
}
