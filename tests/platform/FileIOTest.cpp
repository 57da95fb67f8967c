#include "platform/FileIO.h"
#include "platform/StratovaError.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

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
