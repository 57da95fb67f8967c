#include "platform/FileIO.h"
#include "platform/StratovaError.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace platform;
using testsupport::TempFolder;

TEST(FileIO, AtomicWriteReplacesTheFileAndLeavesNoTemporary)
{
    TempFolder folder;
    const auto path = folder.Write("case.dca", "old");
    WriteFileAtomically(path, std::string("new\0bytes", 9));
    EXPECT_EQ(ReadFileBytes(path), std::string("new\0bytes", 9));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST(FileIO, AFailedWriteKeepsThePreviousFile)
{
    TempFolder folder;
    const auto path = folder.Write("case.dca", "precious");
    EXPECT_THROW(WriteFileAtomically(folder / "missing-folder/case.dca", "x"), StratovaError);
    std::filesystem::create_directory(folder / "dir");
    EXPECT_THROW(WriteFileAtomically(folder / "dir", "x"), StratovaError) << "a folder is not replaced";
    EXPECT_EQ(ReadFileBytes(path), "precious");
}

TEST(FileIO, AReadOnlyFileIsRefusedAndLeftAsItWas)
{
    namespace fs = std::filesystem;
    TempFolder folder;
    const auto path = folder.Write("case.dca", "precious");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    try
    {
        WriteFileAtomically(path, "new");
        FAIL() << "written";
    }
    catch (const StratovaError& e)
    {
        EXPECT_NE(std::string(e.what()).find("case.dca"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFileBytes(path), "precious");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path()))
        ++files;
    EXPECT_EQ(files, 1) << "no temporary file left";

    // Its permissions otherwise stay what they were.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    WriteFileAtomically(path, "new");
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(FileIO, WritingThroughASymbolicLinkReplacesTheFileItPointsTo)
{
    namespace fs = std::filesystem;
    struct Case
    {
        const char* what;
        const char* link;   // the path written, a link
        const char* target; // what it points to, as written in the link
        const char* file;   // the file that receives the bytes
    };
    const Case cases[] = {
        {"relative link", "link.dca", "real/case.dca", "real/case.dca"},
        {"link to a link", "twice.dca", "link2.dca", "real/case.dca"},
        {"link to a file not there yet", "new.dca", "real/new.dca", "real/new.dca"},
    };
    TempFolder folder;
    folder.Write("real/case.dca", "old");
    fs::create_symlink("real/case.dca", folder / "link2.dca");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        fs::create_symlink(c.target, folder / c.link);
        WriteFileAtomically(folder / c.link, c.what);
        EXPECT_TRUE(fs::is_symlink(folder / c.link));
        EXPECT_EQ(fs::read_symlink(folder / c.link), c.target);
        EXPECT_EQ(ReadFileBytes(folder / c.file), c.what);
    }
    // An absolute link, and a loop that leads nowhere.
    fs::create_symlink(folder / "real/case.dca", folder / "absolute.dca");
    WriteFileAtomically(folder / "absolute.dca", "absolute");
    EXPECT_TRUE(fs::is_symlink(folder / "absolute.dca"));
    EXPECT_EQ(ReadFileBytes(folder / "real/case.dca"), "absolute");
    fs::create_symlink("loop.dca", folder / "loop.dca");
    EXPECT_THROW(WriteFileAtomically(folder / "loop.dca", "x"), StratovaError);
    EXPECT_TRUE(fs::is_symlink(folder / "loop.dca"));
}

TEST(FileIO, ReadingAMissingFileOrAFolderNamesIt)
{
    TempFolder folder;
    try
    {
        ReadFileBytes(folder / "nothing.txt");
        FAIL() << "no exception";
    }
    catch (const StratovaError& e)
    {
        EXPECT_NE(std::string(e.what()).find("nothing.txt"), std::string::npos);
    }
    EXPECT_THROW(ReadFileBytes(folder.Path()), StratovaError);
}

TEST(FileIO, AWriteRemovesWhatKilledWritesOfTheSameFileLeftAndNothingElse)
{
    namespace fs = std::filesystem;
    TempFolder folder;
    const auto path = folder.Write("case.dca", "old");
    const std::string mark(kTemporaryMark);
    struct Entry
    {
        std::string name;
        bool removed;
    };
    const Entry entries[] = {
        {".case.dca" + mark + "Ab12Cd", true}, // a save killed after its temporary file existed
        {".case.dca" + mark + "zzzzzz", true},
        {".case.dca" + mark + "Ab12C", false}, // not the system's six characters
        {".case.dca" + mark + "Ab12Cde", false},
        {".case.dca" + mark + "Ab_2Cd", false},
        {".case.dca" + mark + "Ab12Cd.bak", false}, // somebody's copy
        {".case.dca.backup", false},                // the user's own hidden copies: six letters or
        {".case.dca.old123", false},                // digits, but not the program's mark
        {".case.dca.Ab12Cd", false},
        {"case.dca" + mark + "Ab12Cd", false},   // not hidden
        {".case.dcb" + mark + "Ab12Cd", false},  // another file's
        {".other.dca" + mark + "Ab12Cd", false}, //
    };
    // A killed save leaves its partial content, however large.
    const std::string partial(2 * 1024 * 1024, 'x');
    for (const Entry& e : entries)
        folder.Write(e.name, partial);
    // A write in progress holds its temporary file locked; a folder and a link of that form are not ours.
    const auto live = folder.Write(".case.dca" + mark + "L1ve00", partial);
    const int liveFd = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(liveFd, 0);
    ASSERT_EQ(::flock(liveFd, LOCK_EX), 0);
    fs::create_directory(folder / (".case.dca" + mark + "F0lder"));
    fs::create_symlink(folder / (".case.dca" + mark + "Ab12Cd.bak"),
                       folder / (".case.dca" + mark + "L1nk00"));

    WriteFileAtomically(path, "new");

    EXPECT_EQ(ReadFileBytes(path), "new");
    for (const Entry& e : entries)
    {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(fs::exists(folder / e.name), !e.removed);
    }
    for (const char* kept : {"L1ve00", "F0lder", "L1nk00"})
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / (".case.dca" + mark + kept)))) << kept;
    ::close(liveFd);
}

TEST(FileIO, OnlyARegularFileIsReadOrReplaced)
{
    // A pipe nobody writes to, a device and a folder, each reached directly and through a link: a read
    // neither waits nor reads them, and a write leaves them in place, whoever runs it (as the superuser,
    // saving over /dev/null would put a file in its place for the whole system). The device is a null
    // device of the test's own, made where the system lets this user make one (the superuser).
    namespace fs = std::filesystem;
    TempFolder folder;
    const auto pipe = folder / "pipe.dca";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto device = folder / "null.dca";
    const bool withDevice = ::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    fs::create_directory(folder / "folder.dca");
    fs::create_symlink(pipe, folder / "to-pipe.dca");
    fs::create_symlink("null.dca", folder / "to-null.dca");
    struct Case
    {
        const char* what;
        fs::path path;
        fs::file_type type; // what stays there
    };
    const Case cases[] = {
        {"a pipe", pipe, fs::file_type::fifo},
        {"a link to a pipe", folder / "to-pipe.dca", fs::file_type::fifo},
        {"a device", device, fs::file_type::character},
        {"a link to a device", folder / "to-null.dca", fs::file_type::character},
        {"a folder", folder / "folder.dca", fs::file_type::directory},
    };
    for (const Case& c : cases)
    {
        if (c.type == fs::file_type::character && !withDevice)
            continue;
        SCOPED_TRACE(c.what);
        try
        {
            WriteFileAtomically(c.path, "replaced");
            FAIL() << "written";
        }
        catch (const FileError& e)
        {
            EXPECT_NE(std::string(e.what()).find(c.path.string()), std::string::npos) << e.what();
        }
        EXPECT_EQ(fs::status(c.path).type(), c.type);
        EXPECT_THROW(ReadFileBytes(c.path), FileError);
    }
    // Nothing was left beside the targets.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path()))
        ++entries;
    EXPECT_EQ(entries, withDevice ? 5 : 4);
}
