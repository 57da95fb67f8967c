// The build-time checks of the sentence slices, run over small windows: every entry of a window with slices
// has a sentence unless it is listed, and the first one that has none is named with its window.
#include "windowtexts/SentenceSlices.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{

using windowtexts::TEntryWithoutSentence;
using windowtexts::TSentenceSlice;

constexpr std::array<std::string_view, 4> kFourTexts = {"0", "1", "2", "3"};
constexpr std::array<std::string_view, 2> kTwoTexts = {"0", "1"};

constexpr std::array kWhole = {TSentenceSlice{"TA", kFourTexts, 0, 1, 10},
                               TSentenceSlice{"TA", kFourTexts, 2, 3, 20},
                               TSentenceSlice{"TB", kTwoTexts, 0, 1, 30}};
// Entry 1 of TA has no slice.
constexpr std::array kGap = {TSentenceSlice{"TA", kFourTexts, 0, 0, 10},
                             TSentenceSlice{"TA", kFourTexts, 2, 3, 20},
                             TSentenceSlice{"TB", kTwoTexts, 0, 1, 30}};
// The last entry of the last window has none.
constexpr std::array kLastMissing = {TSentenceSlice{"TA", kFourTexts, 0, 3, 10},
                                     TSentenceSlice{"TB", kTwoTexts, 0, 0, 30}};
// TA's slices apart, its entry 3 without one.
constexpr std::array kApart = {TSentenceSlice{"TA", kFourTexts, 0, 1, 10},
                               TSentenceSlice{"TB", kTwoTexts, 0, 1, 30},
                               TSentenceSlice{"TA", kFourTexts, 2, 2, 20}};

constexpr std::array<TEntryWithoutSentence, 0> kNoneListed = {};
constexpr std::array kEntry1OfTA = {TEntryWithoutSentence{"TA", 1}};
constexpr std::array kEntry4OfTA = {TEntryWithoutSentence{"TA", 4}};
constexpr std::array kEntry0OfTC = {TEntryWithoutSentence{"TC", 0}};

struct TFound
{
    std::string window;
    int entry;
};

TFound Found(const windowtexts::TEntryMissingItsSentence& missing)
{
    return {missing.window, missing.entry};
}

} // namespace

TEST(SentenceSliceChecks, NameTheFirstEntryOfAWindowWithSlicesThatHasNoSentenceUnlessListed)
{
    using windowtexts::FirstEntryMissingItsSentence;
    struct Case
    {
        const char* what;
        TFound found;
        TFound expected;
    };
    const Case cases[] = {
        {"every entry given", Found(FirstEntryMissingItsSentence(kWhole, kNoneListed)), {"", -1}},
        {"an entry between two slices", Found(FirstEntryMissingItsSentence(kGap, kNoneListed)), {"TA", 1}},
        {"that entry listed", Found(FirstEntryMissingItsSentence(kGap, kEntry1OfTA)), {"", -1}},
        {"the last entry of the last window",
         Found(FirstEntryMissingItsSentence(kLastMissing, kNoneListed)),
         {"TB", 1}},
        {"a window whose slices stand apart",
         Found(FirstEntryMissingItsSentence(kApart, kNoneListed)),
         {"TA", 3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.found.window, c.expected.window);
        EXPECT_EQ(c.found.entry, c.expected.entry);
    }
}

TEST(SentenceSliceChecks, AListedEntryIsOneOfAWindowWithSlicesThatHasNoSentence)
{
    using windowtexts::EveryListedEntryLacksASentence;
    struct Case
    {
        const char* what;
        bool accepted;
        bool expected;
    };
    const Case cases[] = {
        {"an entry without a slice", EveryListedEntryLacksASentence(kGap, kEntry1OfTA), true},
        {"an entry that has a slice", EveryListedEntryLacksASentence(kWhole, kEntry1OfTA), false},
        {"an entry past its window's table", EveryListedEntryLacksASentence(kWhole, kEntry4OfTA), false},
        {"an entry of a window without slices", EveryListedEntryLacksASentence(kWhole, kEntry0OfTC), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.accepted, c.expected);
    }
}
