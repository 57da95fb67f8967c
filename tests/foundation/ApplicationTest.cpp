#include "foundation/ApplicationCls.h"
#include "foundation/HardwareToolsFct.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

TEST(Application, RootIsTheFolderAboveTheFirstBinFolder)
{
    struct Case
    {
        const char* program;
        const char* root;
    };
    const Case cases[] = {
        {"/apps/design/bin/prog", "/apps/design/"},
        {"/d/bin/tools/bin/prog", "/d/"},
        {"/Apps/BIN/p", "/Apps/"}, // the segment matches in any case; the root keeps the path's case
        {"/Apps/Design/bin/p", "/Apps/Design/"},
        {"/apps/bin.old/prog", "/apps/bin.old/"},
        {"/apps/binaries/prog", "/apps/binaries/"}, // no "bin" folder: the program's own folder
        {"/bin/prog", "/"},
        {"/prog", "/"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(TApplicationCls::FindRootFolder(c.program).string(), c.root);
    }
}

TEST(Application, FoldersAreBuiltUnderTheRoot)
{
    TApplicationCls application("/apps/design/bin/prog");
    EXPECT_EQ(application.Root().string(), "/apps/design/");
    EXPECT_EQ(application.ImagesFolder().string(), "/apps/design/templates/images/");
    EXPECT_EQ(application.DatabaseFolder().string(), "/apps/design/database/");
    EXPECT_EQ(application.FolderUnderRoot(kCasesFolder).string(), "/apps/design/files/cases/");
    EXPECT_FALSE(application.Report().TrafficDetailled);
    EXPECT_FALSE(application.Report().GTHDetailled);
}

TEST(Application, RunningProgramRootIsAbsolute)
{
    const TApplicationCls application;
    EXPECT_TRUE(application.Root().is_absolute());
    EXPECT_EQ(application.Root().string().back(), '/');
}

TEST(Application, FileVersionIsFourNumbers)
{
    const std::string version = TApplicationCls::GetFileVersion();
    EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 3) << version;
}

TEST(Application, VersionInformationOfOurOwnProgram)
{
    const TFileVersionInfo info = TApplicationCls::GetFileVersionInfo(RunningProgramFile());
    EXPECT_EQ(info.TypeName, "application/x-executable");
    EXPECT_EQ(info.ProductName, "Stratova");
    EXPECT_EQ(info.FileDescription, "Foundation tests");
    EXPECT_EQ(info.FileVersion, TApplicationCls::GetFileVersion());
    EXPECT_EQ(info.FileType, "Application");
    EXPECT_FALSE(info.Patched);
}

TEST(Application, VersionInformationOfAnotherFileStopsAfterItsType)
{
    testsupport::TempFolder folder;
    const TFileVersionInfo info =
        TApplicationCls::GetFileVersionInfo(folder.Write("note.txt", "plain text\n"));
    EXPECT_EQ(info.TypeName, "text/plain");
    EXPECT_EQ(info.CompanyName, "");
    EXPECT_EQ(info.FileType, "");
}

TEST(Application, FileTypeTexts)
{
    struct Case
    {
        std::uint32_t type;
        std::uint32_t subtype;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "Unknown"},
        {1, 0, "Application"},
        {2, 0, "DLL"},
        {3, 1, "Printer Driver"},
        {3, 8, "InstallableDriver"},
        {3, 10, "Communications Driver"},
        {3, 11, ""},
        {4, 3, "Truetype Font"},
        {4, 4, ""},
        {5, 0xBEEF, "Virtual Defice Identifier = 0000BEEF"},
        {6, 0, ""},
        {7, 0, "Static-link Library"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FileTypeText(c.type, c.subtype), c.text);
    }
}

TEST(HardwareTools, SerialIsTwoGroupsOfFourUpperCaseDigits)
{
    EXPECT_EQ(FormatVolumeSerial(0x0C0FFEE0u), "0C0F-FEE0");
    EXPECT_EQ(FormatVolumeSerial(0), "0000-0000");
    EXPECT_EQ(FormatVolumeSerial(0xFFFFFFFFu), "FFFF-FFFF");
    const std::string serial = GetVolumeSerial();
    ASSERT_EQ(serial.size(), 9u);
    EXPECT_EQ(serial[4], '-');
    EXPECT_EQ(GetComputerNameText(), GetComputerNameText());
    EXPECT_FALSE(GetComputerNameText().empty());
}

TEST(Application, DatabaseEngineMustBeAtLeast315)
{
    EXPECT_TRUE(DatabaseEngineVersionAccepted(TApplicationCls::GetADOVersion()));
    struct Case
    {
        const char* version;
        bool accepted;
    };
    const Case cases[] = {{"3.15.2", true}, {"3.15", true},    {"3.40.1", true},
                          {"4.0", true},    {"3.14.9", false}, {"2.8", false},
                          {"0.0", false},   {"", false},       {"x.y", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(DatabaseEngineVersionAccepted(c.version), c.accepted);
    }
}
