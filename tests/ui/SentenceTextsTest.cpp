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
        {"TMataspForm", 777, 164, "Sentence 534"},
        {"TMataspForm", 777, 765, "Sentence 382"},
        {"TMataspForm", 777, 775, "Sentence 1657"},
        {"TMataspForm", 777, 776, "Sentence 1994"},
        {"TfrmAdherence", 48, 39, "Sentence 1462"},
        {"TfrmAdherence", 48, 40, "Sentence 1650"},
        {"TMatbetForm", 636, 390, "Sentence 97"},
        {"TMatbetForm", 636, 620, "Sentence 382"},
        {"TMatbetForm", 636, 2, "Sentence 427"},
        {"TMatbetForm", 636, 621, "Sentence 1686"},
        {"TMatbetForm", 636, 625, "Sentence 1904"},
        {"TMatbetForm", 636, 633, "Sentence 1657"},
        {"TMatbetForm", 636, 635, "Sentence 1994"},
        {"TfrmTrafic", 119, 109, "Sentence 1426"},
        {"TfrmTrafic", 119, 117, "Sentence 1657"},
        {"TAboutForm", 16, 10, "Sentence 1138"},
        {"TfrmAcquisitionDialog", 6, 5, "Sentence 149"},
        {"TBackCalculationFrm", 94, 74, "Sentence 263"},
        {"TBackCalculationFrm", 94, 88, "Sentence 1674"},
        {"TBackCalculationFrm", 94, 93, "Sentence 1990"},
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
