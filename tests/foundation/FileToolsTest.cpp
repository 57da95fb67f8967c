#include "foundation/untFileTools.h"

#include "platform/StratovaError.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Runs the action and returns the text of the StratovaError it throws (empty when none).
template <typename Action>
std::string ErrorTextOf(Action action)
{
    try
    {
        action();
    }
    catch (const platform::StratovaError& error)
    {
        return error.what();
    }
    return {};
}

} // namespace

TEST(FileTools, CopyFileCopiesEveryByteAndReplacesTheTarget)
{
    const testsupport::TempFolder folder;
    const std::string bytes("report\r\n\0\xE9\xFF end", 15);
    const auto source = folder.Write("report.html", bytes);
    const auto target = folder.Write("copy.html", "an older and longer copy of the report");
    TFileToolsCls().CopyFile(source, target);
    EXPECT_EQ(testsupport::ReadBytes(target), bytes);
    EXPECT_EQ(testsupport::ReadBytes(source), bytes);
}

TEST(FileTools, CopyFileFailuresNameTheFile)
{
    const testsupport::TempFolder folder;
    const auto source = folder.Write("report.html", "x");
    const TFileToolsCls files;
    const auto missing = folder / "missing.html";
    const auto unreachable = folder / "no such folder" / "copy.html";
    EXPECT_NE(ErrorTextOf([&] { files.CopyFile(missing, folder / "copy.html"); }).find(missing.string()),
              std::string::npos);
    EXPECT_NE(ErrorTextOf([&] { files.CopyFile(source, unreachable); }).find(unreachable.string()),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / "copy.html"));
}

TEST(FileTools, CopyTextReplacesOnlyInLinesHoldingThePatternInItsExactCase)
{
    const testsupport::TempFolder folder;
    // Windows-1252 bytes: E8 is "è", C8 is "È".
    const auto source = folder.Write("report.html", "<link href=\"template/style.css\">\n"
                                                    "Template only in another case\r\n"
                                                    "template, TEMPLATE and TeMpLaTe\r\n"
                                                    "mod\xE8le et MOD\xC8LE\r\n"
                                                    "MOD\xC8LE seul\r\n"
                                                    "lone\rCR\r\n"
                                                    "\r\n"
                                                    "last line without end");
    const auto target = folder / "copy.html";
    const TFileToolsCls files;
    files.CopyTextReplacing(source, target, "template", "new");
    EXPECT_EQ(testsupport::ReadBytes(target), "<link href=\"new/style.css\">\r\n"
                                              "Template only in another case\r\n"
                                              "new, new and new\r\n"
                                              "mod\xE8le et MOD\xC8LE\r\n"
                                              "MOD\xC8LE seul\r\n"
                                              "lone\rCR\r\n"
                                              "\r\n"
                                              "last line without end\r\n");
    // The patterns are UTF-8 and meet the file as Windows-1252; Latin-1 letters fold too.
    files.CopyTextReplacing(source, target, "mod\xC3\xA8le", "gabarit \xC3\xA9tendu");
    const std::string copied = testsupport::ReadBytes(target);
    EXPECT_NE(copied.find("gabarit \xE9tendu et gabarit \xE9tendu\r\n"), std::string::npos);
    EXPECT_NE(copied.find("\r\nMOD\xC8LE seul\r\n"), std::string::npos);
}

TEST(FileTools, CopyTextOfAnEmptyFileIsEmptyAndAMissingSourceIsNamed)
{
    const testsupport::TempFolder folder;
    const TFileToolsCls files;
    files.CopyTextReplacing(folder.Write("empty.html", ""), folder / "copy.html", "a", "b");
    EXPECT_EQ(testsupport::ReadBytes(folder / "copy.html"), "");
    const auto missing = folder / "missing.html";
    EXPECT_NE(ErrorTextOf([&] { files.CopyTextReplacing(missing, folder / "copy2.html", "a", "b"); })
                  .find(missing.string()),
              std::string::npos);
}

TEST(FileTools, RemoveExtensionStripsOnlyTheLastExtensionOfTheName)
{
    struct Case
    {
        const char* name;
        const char* stripped;
    };
    const Case cases[] = {
        {"report.final.html", "report.final"},
        {"c:\\dir.old\\file", "c:\\dir.old\\file"},
        {"/home/eng/dir.old/file", "/home/eng/dir.old/file"},
        {"templates/images/surface.png", "templates/images/surface"},
        {"noextension", "noextension"},
        {"file.", "file"},
        {"", ""},
    };
    const TFileToolsCls files;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files.RemoveExtension(c.name), c.stripped);
    }
}
