#include "platform/VersionInfo.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace platform;
using testsupport::TempFolder;

TEST(VersionInfo, TypeNameComesFromTheContent)
{
    TempFolder folder;
    struct Case
    {
        const char* name;
        std::string bytes;
        const char* type;
    };
    const Case cases[] = {
        {"a.pdf", "%PDF-1.4\n...", "application/pdf"},
        {"a.txt", "Hello\r\nWorld\r\n", "text/plain"},
        {"a.png", "\x89PNG\r\n\x1a\n....", "image/png"},
        {"a.db", std::string("SQLite format 3\0....", 20), "application/vnd.sqlite3"},
        {"a.bin", std::string("\x01\x02\0\x03", 4), "application/octet-stream"},
        {"empty", "", "inode/x-empty"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ContentTypeName(folder.Write(c.name, c.bytes)), c.type);
    }
    EXPECT_EQ(ContentTypeName(folder / "missing"), "");
    EXPECT_EQ(ContentTypeName(folder.Path()), "");
}

TEST(VersionInfo, FilesWithoutARecordHaveNone)
{
    TempFolder folder;
    EXPECT_EQ(ReadEmbeddedVersionRecord(folder.Write("a.txt", "text")), std::nullopt);
    EXPECT_EQ(ReadEmbeddedVersionRecord(folder / "missing"), std::nullopt);
    EXPECT_EQ(ReadEmbeddedVersionRecord("/proc/self/exe"), std::nullopt) << "this test program embeds none";
    EXPECT_EQ(ContentTypeName("/proc/self/exe"), "application/x-executable");
}
