#include "foundation/DatabaseBuilder.h"
#include "foundation/LanguagesDBCls.h"
#include "foundation/LanguagesMgrCls.h"
#include "platform/FileIO.h"
#include "platform/StratovaError.h"

#include "DesignDatabaseFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{

constexpr const char* kKey = "sentence-key";

std::filesystem::path BuildSentences(const testsupport::TempFolder& folder, const std::string& rows)
{
    const auto file = folder / "stratova_languages.sqlite";
    BuildDatabase(file, kKey,
                  {platform::ReadFileBytes(DataFolder() / "database" / "sentences_schema.sql"), rows});
    return file;
}

std::string OpenError(TLanguagesDBCls& db, const std::filesystem::path& path, const std::string& key)
{
    try
    {
        db.Open(path, key);
    }
    catch (const platform::StratovaError& e)
    {
        return e.what();
    }
    return "";
}

} // namespace

TEST(LanguagesDB, SentencesComeInReadingOrderIntoTheManager)
{
    testsupport::TempFolder folder;
    const auto file = BuildSentences(folder, "INSERT INTO Sentences VALUES (30, 'Trois', NULL);"
                                             "INSERT INTO Sentences VALUES (10, 'Dix', 'Ten');"
                                             "INSERT INTO Sentences VALUES (20, 'Vingt', 'Twenty');");
    TLanguagesDBCls db;
    db.Open(file, kKey);
    EXPECT_TRUE(db.Connected());
    std::vector<TSentenceDB> sentences{{1, "stale", ""}};
    std::vector<std::string> columns{"stale"};
    ASSERT_EQ(db.LoadSentences(0, TLanguagesDBCls::kAllSentences, sentences, columns), 0);
    db.Close();
    EXPECT_TRUE(db.Connected()) << "closing keeps the flag";
    EXPECT_EQ(columns, (std::vector<std::string>{"ID", "Francais", "English"}));
    ASSERT_EQ(sentences.size(), 3u);

    TLanguagesMgrCls manager(1);
    manager.SetSentences(sentences, columns);
    EXPECT_EQ(manager.GetSentence(2), "Twenty");
    EXPECT_EQ(manager.GetSentence(3), "") << "a Null text reads as empty";
    EXPECT_EQ(manager.GetSentenceIn(3, 0), "Trois");
    manager.SetShowCodes(true);
    EXPECT_EQ(manager.GetSentence(2), "[20] Twenty");
    EXPECT_EQ(manager.LanguageFolder(), "English");
}

TEST(LanguagesDB, OneSentenceByIdAndTheFailureCodes)
{
    testsupport::TempFolder folder;
    const auto file = BuildSentences(folder, "INSERT INTO Sentences VALUES (10, 'Dix', 'Ten');"
                                             "INSERT INTO Sentences VALUES (20, 'Vingt', 'Twenty');");
    TLanguagesDBCls db;
    db.Open(file, kKey);
    std::vector<TSentenceDB> sentences{{1, "kept", ""}};
    std::vector<std::string> columns;
    EXPECT_EQ(db.LoadSentences(0, TLanguagesDBCls::kOneSentence, sentences, columns), -1);
    EXPECT_EQ(sentences.size(), 1u) << "nothing done on -1";
    ASSERT_EQ(db.LoadSentences(20, TLanguagesDBCls::kOneSentence, sentences, columns), 0);
    ASSERT_EQ(sentences.size(), 1u);
    EXPECT_EQ(sentences[0].Text1, "Twenty");
    EXPECT_EQ(db.LoadSentences(20, 5, sentences, columns), -2);
    EXPECT_TRUE(sentences.empty());
}

TEST(LanguagesDB, OpenFailuresCarryTheReason)
{
    testsupport::TempFolder folder;
    const auto file = BuildSentences(folder, "");
    TLanguagesDBCls db;
    EXPECT_EQ(OpenError(db, "  ", kKey), "Error opening of the database!\rThe database name is empty!");
    EXPECT_EQ(OpenError(db, file, "wrong").rfind("Error opening of the database!\r", 0), 0u);
    EXPECT_FALSE(db.Connected());
    EXPECT_NE(OpenError(db, folder / "missing.sqlite", kKey), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "missing.sqlite"));
    std::vector<TSentenceDB> sentences;
    std::vector<std::string> columns;
    EXPECT_EQ(db.LoadSentences(0, TLanguagesDBCls::kAllSentences, sentences, columns), -2);
}
