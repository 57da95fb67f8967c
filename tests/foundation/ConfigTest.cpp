#include "foundation/ConfigAdminINIFileCls.h"
#include "foundation/ConfigINIFileCls.h"
#include "platform/StratovaError.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using testsupport::TempFolder;

namespace
{

const char* const kCompleteConfig = "[SOFTWARE]\r\n"
                                    "Language=1\r\n"
                                    "Update_url=https://updates.example/stratova\r\n"
                                    "Update_local=\r\n"
                                    "Display_concrete=1\r\n"
                                    "[DEBUG]\r\n"
                                    "Display_language_codes=1\r\n";

std::string LoadError(const std::string& content)
{
    TempFolder folder;
    TConfigINIFileCls config;
    try
    {
        config.LoadFromFile(folder.Write("config.ini", content));
    }
    catch (const platform::StratovaError& e)
    {
        return e.what();
    }
    return "";
}

} // namespace

TEST(ConfigINIFile, ReadsEveryValue)
{
    TempFolder folder;
    TConfigINIFileCls config;
    config.LoadFromFile(folder.Write("config.ini", kCompleteConfig));
    EXPECT_EQ(config.Language(), 1);
    EXPECT_EQ(config.UpdateUrl(), "https://updates.example/stratova");
    EXPECT_EQ(config.UpdateLocal(), "");
    EXPECT_TRUE(config.DisplayConcrete());
    EXPECT_TRUE(config.DisplayLanguageCodes());
    EXPECT_FALSE(config.AdministratorMode());
    EXPECT_EQ(config.FileName(), "config.ini");
    EXPECT_EQ(config.Path(), folder / "config.ini");
}

TEST(ConfigINIFile, ValuesThatDoNotConvertTakeTheirDefaults)
{
    struct Case
    {
        const char* language;
        const char* concrete;
        int expectedLanguage;
        bool expectedConcrete;
    };
    const Case cases[] = {
        {"0", "0", 0, false},  {"2", "2", 0, true},   {"257", "yes", 1, false},
        {"abc", "", 0, false}, {"-1", "$1", 0, true}, {"$101", "-3", 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.language) + " / " + c.concrete);
        TempFolder folder;
        TConfigINIFileCls config(1);
        config.LoadFromFile(folder.Write(
            "config.ini", std::string("[SOFTWARE]\nLanguage=") + c.language +
                              "\nUpdate_url=\nUpdate_local=\nDisplay_concrete=" + c.concrete + "\n"));
        EXPECT_EQ(config.Language(), c.expectedLanguage);
        EXPECT_EQ(config.DisplayConcrete(), c.expectedConcrete);
        EXPECT_FALSE(config.DisplayLanguageCodes()) << "no DEBUG section";
    }
}

TEST(ConfigINIFile, NamesTheFirstMissingSectionOrKey)
{
    struct Case
    {
        const char* content;
        const char* message;
    };
    const Case cases[] = {
        {"", "La section \"SOFTWARE\" est manquante dans le fichier : config.ini"},
        {"[SOFTWARE]\n[DEBUG]\nDisplay_language_codes=1\n",
         "La section \"SOFTWARE\" est manquante dans le fichier : config.ini"},
        {"[SOFTWARE]\nUpdate_url=\n", "La clef \"Language\" est manquante dans le fichier : config.ini"},
        {"[SOFTWARE]\nLanguage=0\nUpdate_local=\n",
         "La clef \"Update_url\" est manquante dans le fichier : config.ini"},
        {"[SOFTWARE]\nLanguage=0\nUpdate_url=\n",
         "La clef \"Update_local\" est manquante dans le fichier : config.ini"},
        {"[SOFTWARE]\nLanguage=0\nUpdate_url=\nUpdate_local=\n",
         "La clef \"Display_concrete\" est manquante dans le fichier : config.ini"},
        {"[SOFTWARE]\nLanguage=0\nUpdate_url=\nUpdate_local=\nDisplay_concrete=0\n[DEBUG]\nOther=1\n",
         "La clef \"Display_language_codes\" est manquante dans le fichier : config.ini"},
        {"[software]\nlanguage=0\nUPDATE_URL=\nUpdate_Local=\nDISPLAY_CONCRETE=0\n[Debug]\n", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(LoadError(c.content), c.message);
    }
}

TEST(ConfigINIFile, AMissingFileIsNamedWithItsPath)
{
    TempFolder folder;
    TConfigINIFileCls config;
    const auto path = folder / "config" / "config.ini";
    try
    {
        config.LoadFromFile(path);
        FAIL() << "no exception";
    }
    catch (const platform::StratovaError& e)
    {
        EXPECT_EQ(std::string(e.what()), "Le fichier \"" + path.string() + "\" n'existe pas !");
    }
}

TEST(ConfigINIFile, MessagesFollowTheTranslation)
{
    TempFolder folder;
    TConfigINIFileCls config;
    config.SetMessages({"Wrong table", "The file \"", "\" does not exist!", "The section \"", "The key \"",
                        "\" is missing in the file: "});
    try
    {
        config.LoadFromFile(folder.Write("config.ini", "[SOFTWARE]\nLanguage=0\n"));
        FAIL() << "no exception";
    }
    catch (const platform::StratovaError& e)
    {
        EXPECT_STREQ(e.what(), "The key \"Update_url\" is missing in the file: config.ini");
    }
}

TEST(ConfigAdminINIFile, SavesAndReadsBackKeepingOtherContent)
{
    TempFolder folder;
    const auto path = folder.Write("config_admin.ini", "; written by an administrator\n[NOTES]\ntext=keep\n");
    TConfigAdminINIFileCls written;
    written.SetDisplayConcrete(true);
    written.SetVolumeSerialNumber("0C0F-FEE0");
    written.SetComputerName("bureau-etudes");
    written.SaveToFile(path);
    EXPECT_EQ(written.FileName(), "config_admin.ini");
    EXPECT_EQ(testsupport::ReadBytes(path),
              "; written by an administrator\n[NOTES]\ntext=keep\n"
              "[SOFTWARE]\nDisplay_concrete=1\n"
              "[SYSTEM]\nVolumeSerialNumber=0C0F-FEE0\nComputerName=bureau-etudes\n");

    TConfigAdminINIFileCls read;
    read.LoadFromFile(path);
    EXPECT_TRUE(read.DisplayConcrete());
    EXPECT_EQ(read.VolumeSerialNumber(), "0C0F-FEE0");
    EXPECT_EQ(read.ComputerName(), "bureau-etudes");

    // In memory, as the program keeps them: the three values alone, read back the same.
    EXPECT_EQ(written.ToText(), "[SOFTWARE]\nDisplay_concrete=1\n"
                                "[SYSTEM]\nVolumeSerialNumber=0C0F-FEE0\nComputerName=bureau-etudes\n");
    TConfigAdminINIFileCls fromText;
    fromText.LoadFromText(written.ToText(), folder / "config_admin.ini");
    EXPECT_TRUE(fromText.DisplayConcrete());
    EXPECT_EQ(fromText.VolumeSerialNumber(), "0C0F-FEE0");
    EXPECT_EQ(fromText.ComputerName(), "bureau-etudes");
    EXPECT_EQ(fromText.FileName(), "config_admin.ini");
}

TEST(ConfigAdminINIFile, NamesTheFirstMissingSectionOrKey)
{
    struct Case
    {
        const char* content;
        const char* message;
    };
    const Case cases[] = {
        {"[SYSTEM]\nVolumeSerialNumber=1\nComputerName=a\n",
         "La section \"SOFTWARE\" est manquante dans le fichier : config_admin.ini"},
        {"[SOFTWARE]\nDisplay_concrete=1\n",
         "La section \"SYSTEM\" est manquante dans le fichier : config_admin.ini"},
        {"[SOFTWARE]\nDisplay_concrete=1\n[SYSTEM]\nComputerName=a\n",
         "La clef \"VolumeSerialNumber\" est manquante dans le fichier : config_admin.ini"},
        {"[SOFTWARE]\nDisplay_concrete=1\n[SYSTEM]\nVolumeSerialNumber=1\n",
         "La clef \"ComputerName\" est manquante dans le fichier : config_admin.ini"},
    };
    for (const Case& c : cases)
        for (const bool inMemory : {false, true})
        {
            SCOPED_TRACE(std::string(c.content) + (inMemory ? " in memory" : " on disk"));
            TempFolder folder;
            TConfigAdminINIFileCls admin;
            try
            {
                if (inMemory)
                    admin.LoadFromText(c.content, folder / "config_admin.ini");
                else
                    admin.LoadFromFile(folder.Write("config_admin.ini", c.content));
                ADD_FAILURE() << "no exception";
            }
            catch (const platform::StratovaError& e)
            {
                EXPECT_STREQ(e.what(), c.message);
            }
        }
}
