// The text tables the design window hands to the windows it opens.
#include "ui/startup/SentenceTexts.h"
#include "tests/ui/UiTestSupport.h"
#include "windowtexts/SentenceSlices.h"

#include <gtest/gtest.h>

using namespace uitest;

namespace
{

TLanguagesMgrCls NumberedSentences()
{
    std::vector<TSentenceDB> rows;
    for (int n = 1; n <= windowtexts::kHighestSentence; ++n)
        rows.push_back({n, "Phrase " + std::to_string(n), "Sentence " + std::to_string(n)});
    TLanguagesMgrCls sentences(1);
    sentences.SetSentences(std::move(rows), {"Francais", "English"});
    return sentences;
}

} // namespace

TEST(SentenceTexts, EachWindowGetsItsSlicesInTheCurrentLanguage)
{
    const TLanguagesMgrCls sentences = NumberedSentences();
    struct Case
    {
        const char* window;
        std::size_t size;
        std::size_t entry;
        std::string text;
    };
    const Case cases[] = {
        {"TMataspForm", 782, 164, "Sentence 534"},
        {"TMataspForm", 782, 765, "Sentence 382"},
        {"TMataspForm", 782, 775, "Sentence 1657"},
        {"TMataspForm", 782, 776, "Sentence 1994"},
        {"TMataspForm", 782, 777, "Sentence 2101"},
        {"TMataspForm", 782, 778, "Sentence 1962"},
        {"TMataspForm", 782, 780, "Sentence 1456"},
        {"TMataspForm", 782, 781, "Sentence 2136"},
        {"TfrmAdherence", 48, 39, "Sentence 1462"},
        {"TfrmAdherence", 48, 40, "Sentence 1650"},
        {"TMatbetForm", 637, 390, "Sentence 97"},
        {"TMatbetForm", 637, 620, "Sentence 382"},
        {"TMatbetForm", 637, 2, "Sentence 427"},
        {"TMatbetForm", 637, 621, "Sentence 1686"},
        {"TMatbetForm", 637, 625, "Sentence 1904"},
        {"TMatbetForm", 637, 633, "Sentence 1657"},
        {"TMatbetForm", 637, 635, "Sentence 1994"},
        {"TMatbetForm", 637, 636, "Sentence 2101"},
        {"TfrmTrafic", 120, 109, "Sentence 1426"},
        {"TfrmTrafic", 120, 117, "Sentence 1657"},
        {"TfrmTrafic", 120, 119, "Sentence 2137"},
        {"TAboutForm", 16, 10, "Sentence 1138"},
        {"TfrmWebBrowser", 17, 0, "Sentence 136"},
        {"TfrmWebBrowser", 17, 15, "Sentence 1019"},
        {"TfrmWebBrowser", 17, 16, "Sentence 2101"},
        {"TSimplifiedComputationFrm", 484, 481, "Sentence 1982"},
        {"TSimplifiedComputationFrm", 484, 482, "Sentence 2101"},
        {"TSimplifiedComputationFrm", 484, 483, "Sentence 2146"},
        {"TfrmAcquisitionDialog", 6, 5, "Sentence 149"},
        {"TBackCalculationFrm", 100, 74, "Sentence 263"},
        {"TBackCalculationFrm", 100, 88, "Sentence 1674"},
        {"TBackCalculationFrm", 100, 93, "Sentence 1990"},
        {"TBackCalculationFrm", 100, 99, "Sentence 2135"},
        // The caption the opening command chooses keeps the built-in text.
        {"TfrmAcquisitionDialog", 6, 1, "Fenêtre d'acquisition"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.window) + " entry " + std::to_string(c.entry));
        const TLanguageMessages texts = SentenceTexts(sentences, c.window);
        EXPECT_EQ(texts.size(), c.size);
        EXPECT_EQ(texts.at(c.entry), c.text);
    }
    EXPECT_THROW(SentenceTexts(sentences, "TNoSuchForm"), std::invalid_argument);
}
