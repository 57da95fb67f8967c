#include "foundation/LanguageTypesCls.h"
#include "foundation/LanguagesMgrCls.h"
#include "platform/StratovaError.h"
#include "platform/UserMessages.h"

#include <gtest/gtest.h>

namespace
{

class TThreeTexts : public TLanguageObject
{
public:
    TThreeTexts()
        : TLanguageObject({"Message zéro", "Titre", "Annuler"})
    {
    }
    void ApplyMessages() override {}
};

TLanguagesMgrCls ManagerWithRows()
{
    TLanguagesMgrCls manager(0);
    manager.SetSentences({{10, "Français", "French"}, {20, "Deux", "Two"}, {30, "Trois", ""}},
                         {"ID", "Francais", "English"});
    return manager;
}

} // namespace

TEST(LanguageObject, OnlyATableOfTheRightLengthReplacesTheTexts)
{
    for (std::size_t length : {2u, 4u})
    {
        SCOPED_TRACE(length);
        platform::TRecordingMessages recorder;
        platform::ScopedUserMessages installed(recorder);
        TThreeTexts object;
        object.SetMessages(TLanguageMessages(length, "x"));
        EXPECT_EQ(object.Messages(), (TLanguageMessages{"Message zéro", "Titre", "Annuler"}));
        ASSERT_EQ(recorder.Messages().size(), 1u);
        EXPECT_EQ(recorder.Messages()[0].kind, platform::MessageKind::Error);
        EXPECT_EQ(recorder.Messages()[0].text, "Message zéro");
    }
    platform::TRecordingMessages recorder;
    platform::ScopedUserMessages installed(recorder);
    TThreeTexts object;
    object.SetMessages({"Wrong table", "Title", "Cancel"});
    EXPECT_EQ(object.Messages(), (TLanguageMessages{"Wrong table", "Title", "Cancel"}));
    EXPECT_TRUE(recorder.Messages().empty());
}

TEST(LanguageObject, LanguageKeepsItsDecimalText)
{
    TThreeTexts object;
    EXPECT_EQ(object.LanguageText(), "0");
    object.SetLanguage(1);
    EXPECT_EQ(object.Language(), 1);
    EXPECT_EQ(object.LanguageText(), "1");
}

TEST(LanguagesMgr, SentenceNIsTheNthRowReadWhateverItsId)
{
    TLanguagesMgrCls manager = ManagerWithRows();
    EXPECT_EQ(manager.GetSentence(2), "Deux");
    EXPECT_EQ(manager.GetSentenceIn(2, 1), "Two");
    EXPECT_EQ(manager.GetSentenceIn(2, 2), "") << "a language other than 0 or 1 has no text";
    EXPECT_EQ(manager.GetSentenceIn(3, 1), "") << "a Null text reads as empty";
    manager.SetShowCodes(true);
    EXPECT_EQ(manager.GetSentence(2), "[20] Deux");
    manager.SetLanguage(1);
    EXPECT_EQ(manager.GetSentence(3), "[30] ");
}

TEST(LanguagesMgr, PositionsOutOfRangeAreInvalid)
{
    const TLanguagesMgrCls manager = ManagerWithRows();
    for (int n : {0, -1, 4})
    {
        SCOPED_TRACE(n);
        try
        {
            manager.GetSentence(n);
            FAIL() << "no exception";
        }
        catch (const platform::StratovaError& e)
        {
            EXPECT_STREQ(e.what(), "Array index is invalid!");
        }
    }
    EXPECT_THROW(TLanguagesMgrCls(0).GetSentence(1), platform::StratovaError);
}

TEST(LanguagesMgr, LanguageFoldersAndMenuFollowTheColumnNames)
{
    TLanguagesMgrCls manager = ManagerWithRows();
    EXPECT_EQ(manager.LanguageFolder(), "Francais");
    manager.SetLanguage(1);
    EXPECT_EQ(manager.LanguageFolder(), "English");
    const auto items = manager.LanguageMenuItems();
    EXPECT_EQ(items[0].Name, "mnuFrancais");
    EXPECT_EQ(items[0].Caption, "Français");
    EXPECT_EQ(items[0].Tag, 0);
    EXPECT_EQ(items[1].Name, "mnuEnglish");
    EXPECT_EQ(items[1].Caption, "French");
    EXPECT_EQ(items[1].Tag, 1);
    EXPECT_EQ(TLanguagesMgrCls(1).LanguageFolder(), "") << "no column names read";

    for (const auto& [tag, language] : {std::pair{1, 1}, {0, 0}, {2, 0}, {-1, 0}})
        EXPECT_EQ(TLanguagesMgrCls::LanguageFromTag(tag), language) << tag;
}
