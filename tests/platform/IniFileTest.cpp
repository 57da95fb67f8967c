#include "platform/IniFile.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using platform::TIniFile;
using testsupport::ReadBytes;
using testsupport::TempFolder;

TEST(IniFile, ReadsWithProfileSemantics)
{
    TempFolder folder;
    const auto path = folder.Write("a.ini", "; comment\r\n"
                                            "[Software]\r\n"
                                            "  language = 1 \r\n"
                                            "Empty=\r\n"
                                            "Quoted=\"a b\"\r\n"
                                            "Hex=$10\r\n"
                                            "Word=yes\r\n"
                                            "no equals sign\r\n"
                                            "[EMPTY]\r\n"
                                            "[software]\r\n"
                                            "Language=0\r\n"
                                            "Late=1\r\n");
    const TIniFile ini(path);
    EXPECT_TRUE(ini.SectionExists("SOFTWARE"));
    EXPECT_FALSE(ini.SectionExists("empty")) << "a section counts only when it holds a key";
    EXPECT_FALSE(ini.SectionExists("missing"));
    EXPECT_EQ(ini.ReadString("SOFTWARE", "LANGUAGE", "x"), "1") << "first section of a name wins";
    EXPECT_FALSE(ini.ValueExists("SOFTWARE", "Late"));
    EXPECT_TRUE(ini.ValueExists("software", "empty"));
    EXPECT_EQ(ini.ReadString("software", "Empty", "fallback"), "");
    EXPECT_EQ(ini.ReadString("software", "Quoted", ""), "a b");
    EXPECT_EQ(ini.ReadString("software", "missing", "fallback"), "fallback");
    EXPECT_EQ(ini.ReadInteger("software", "Hex", 0), 16);
    EXPECT_EQ(ini.ReadInteger("software", "Word", 7), 7);
    EXPECT_FALSE(ini.ReadBool("software", "Word", false));
    EXPECT_TRUE(ini.ReadBool("software", "Hex", false));
    EXPECT_EQ(ini.ReadSection("Software"),
              (std::vector<std::string>{"language", "Empty", "Quoted", "Hex", "Word"}));
}

TEST(IniFile, WritingAKeyKeepsEveryOtherLineByteForByte)
{
    TempFolder folder;
    const std::string original = "; keep me\r\n"
                                 "[SOFTWARE]\r\n"
                                 "Display_concrete = 0\r\n"
                                 "\r\n"
                                 "[SYSTEM]\r\n"
                                 "ComputerName=old\r\n"
                                 "Other=  spaced  \r\n"
                                 "\r\n"
                                 "[TAIL]\r\n"
                                 "x=1";
    const auto path = folder.Write("admin.ini", original);
    TIniFile ini(path);
    ini.WriteBool("software", "Display_concrete", true);
    ini.WriteString("SYSTEM", "VolumeSerialNumber", "0C0F-FEE0");
    ini.WriteString("SYSTEM", "computername", "host");
    ini.WriteString("NEW", "key", "v");
    EXPECT_EQ(ReadBytes(path), "; keep me\r\n"
                               "[SOFTWARE]\r\n"
                               "Display_concrete=1\r\n"
                               "\r\n"
                               "[SYSTEM]\r\n"
                               "computername=host\r\n"
                               "Other=  spaced  \r\n"
                               "VolumeSerialNumber=0C0F-FEE0\r\n"
                               "\r\n"
                               "[TAIL]\r\n"
                               "x=1\r\n"
                               "[NEW]\r\n"
                               "key=v\r\n");
    const TIniFile reread(path);
    EXPECT_EQ(reread.ReadString("system", "VolumeSerialNumber", ""), "0C0F-FEE0");
}

TEST(IniFile, WritesANewFile)
{
    TempFolder folder;
    TIniFile ini(folder / "new.ini");
    EXPECT_FALSE(ini.SectionExists("SOFTWARE"));
    ini.WriteInteger("SOFTWARE", "Language", 1);
    EXPECT_EQ(ReadBytes(folder / "new.ini"), "[SOFTWARE]\nLanguage=1\n");
}
