#include "platform/Encoding.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Encoding, Windows1252AndUtf8MeetLosslessly)
{
    struct Case
    {
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"\xe9t\xe9", "\xc3\xa9t\xc3\xa9"}, // été
        {"\x80", "\xe2\x82\xac"},           // euro sign
        {"l\x92"
         "enrob\xe9",
         "l\xe2\x80\x99"
         "enrob\xc3\xa9"},        // right single quote
        {"\x85", "\xe2\x80\xa6"}, // ellipsis
        {"\x81\x8d\x8f\x90\x9d", "\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8);
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes);
    }
}

TEST(Encoding, CharactersWithoutAWindows1252CodeBecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToWindows1252("\xe2\x88\x9e mm"), "? mm");     // infinity sign
    EXPECT_EQ(Utf8ToWindows1252("a\xf0\x9f\x98\x80z"), "a?z");   // emoji, four bytes
    EXPECT_EQ(Utf8ToWindows1252("bad \xc3 tail"), "bad ? tail"); // truncated sequence
    EXPECT_EQ(Utf8ToWindows1252("\xed\xa0\x80"), "???");         // encoded surrogate
}

TEST(Encoding, HtmlTextKeepsCharactersWithoutAWindows1252CodeAsReferences)
{
    struct Case
    {
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {"Pr\xc3\xa9vu \xe2\x80\xa6", "Pr\xe9vu \x85"}, // both in Windows-1252
        {"\xc5\x91r", "&#337;r"},                       // o with double acute
        {"\xe2\x88\x9e mm", "&#8734; mm"},              // infinity sign
        {"a\xf0\x9f\x98\x80z", "a&#128512;z"},          // four-byte sequence
        {"bad \xc3 tail", "bad &#65533; tail"},         // truncated sequence
        {"<b>&amp;</b>", "<b>&amp;</b>"},               // markup passes unchanged
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToWindows1252Html(c.utf8), c.bytes);
    }
}

TEST(Encoding, DecodesCodePoints)
{
    EXPECT_EQ(DecodeUtf8("a\xc3\xa9\xe2\x82\xac"), (std::u32string{U'a', 0xE9, 0x20AC}));
    std::string out;
    AppendUtf8(out, 0x1F600);
    EXPECT_EQ(out, "\xf0\x9f\x98\x80");
}

TEST(Encoding, TellsWhichTextsAFileCanHold)
{
    struct Case
    {
        std::string text;
        bool wellFormed;
        bool everyCharacterHasACode; // of the well-formed ones
    };
    const Case cases[] = {
        {"Vall\xc3\xa9"
         "e \xe2\x82\xac \xe2\x80\x99",
         true, true},
        {"\xc2\x81\xc2\x9d", true, true},  // the undefined bytes, as their C1 controls
        {"\xc2\x80", true, false},         // U+0080: 0x80 is the euro sign
        {"\xc5\x81uk", true, false},       // Łuk
        {"\xef\xbf\xbd", true, false},     // a real replacement character
        {"\xf0\x9f\x98\x80", true, false}, // emoji
        {"bad \xc3", false, false},        // truncated sequence
        {"\xc0\xaf", false, false},        // overlong "/"
        {"\xed\xa0\x80", false, false},    // encoded surrogate
        {"\xff", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsWellFormedUtf8(c.text), c.wellFormed);
        if (!c.wellFormed)
            continue;
        bool allHaveCodes = true;
        for (char32_t cp : DecodeUtf8(c.text))
            allHaveCodes = allHaveCodes && HasWindows1252Code(cp);
        EXPECT_EQ(allHaveCodes, c.everyCharacterHasACode);
    }
}
