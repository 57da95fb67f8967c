// The text tables the design window hands to the windows it opens.
#include "ui/startup/SentenceTexts.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/asphalt/MataspText.h"
#include "ui/concrete/MatbetText.h"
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
    // A window's table is as long as its built-in table, whose count the build checks: the sizes come from
    // there, so a new text changes no line here.
    const Case cases[] = {
        {"TMataspForm", windowtexts::kMataspFormTexts.size(), 164, "Sentence 534"},
        {"TMataspForm", windowtexts::kMataspFormTexts.size(), 765, "Sentence 382"},
        {"TMataspForm", windowtexts::kMataspFormTexts.size(), 775, "Sentence 1657"},
        {"TMataspForm", windowtexts::kMataspFormTexts.size(), 776, "Sentence 1994"},
        {"TMataspForm", windowtexts::kMataspFormTexts.size(), 777, "Sentence 2101"},
        {"TMataspForm", windowtexts::kMataspFormTexts.size(), 778, "Sentence 1962"},
        {"TMataspForm", windowtexts::kMataspFormTexts.size(), 780, "Sentence 1456"},
        {"TMataspForm", windowtexts::kMataspFormTexts.size(), 781, "Sentence 2136"},
        {"TfrmAdherence", windowtexts::kAdherenceTexts.size(), 39, "Sentence 1462"},
        {"TfrmAdherence", windowtexts::kAdherenceTexts.size(), 40, "Sentence 1650"},
        {"TMatbetForm", windowtexts::kMatbetFormTexts.size(), 390, "Sentence 97"},
        {"TMatbetForm", windowtexts::kMatbetFormTexts.size(), 620, "Sentence 382"},
        {"TMatbetForm", windowtexts::kMatbetFormTexts.size(), 2, "Sentence 427"},
        {"TMatbetForm", windowtexts::kMatbetFormTexts.size(), 621, "Sentence 1686"},
        {"TMatbetForm", windowtexts::kMatbetFormTexts.size(), 625, "Sentence 1904"},
        {"TMatbetForm", windowtexts::kMatbetFormTexts.size(), 633, "Sentence 1657"},
        {"TMatbetForm", windowtexts::kMatbetFormTexts.size(), 635, "Sentence 1994"},
        {"TMatbetForm", windowtexts::kMatbetFormTexts.size(), 636, "Sentence 2101"},
        {"TfrmTrafic", windowtexts::kTraficTexts.size(), 109, "Sentence 1426"},
        {"TfrmTrafic", windowtexts::kTraficTexts.size(), 117, "Sentence 1657"},
        {"TfrmTrafic", windowtexts::kTraficTexts.size(), 119, "Sentence 2137"},
        {"TAboutForm", windowtexts::kAboutFormTexts.size(), 10, "Sentence 1138"},
        {"TfrmWebBrowser", windowtexts::kWebBrowserTexts.size(), 0, "Sentence 136"},
        {"TfrmWebBrowser", windowtexts::kWebBrowserTexts.size(), 15, "Sentence 1019"},
        {"TfrmWebBrowser", windowtexts::kWebBrowserTexts.size(), 16, "Sentence 2101"},
        {"TSimplifiedComputationFrm", windowtexts::kSimplifiedComputationFrmTexts.size(), 481,
         "Sentence 1982"},
        {"TSimplifiedComputationFrm", windowtexts::kSimplifiedComputationFrmTexts.size(), 482,
         "Sentence 2101"},
        {"TSimplifiedComputationFrm", windowtexts::kSimplifiedComputationFrmTexts.size(), 483,
         "Sentence 2146"},
        {"TfrmAcquisitionDialog", windowtexts::kAcquisitionDialogTexts.size(), 5, "Sentence 149"},
        {"TBackCalculationFrm", windowtexts::kBackCalculationFrmTexts.size(), 74, "Sentence 263"},
        {"TBackCalculationFrm", windowtexts::kBackCalculationFrmTexts.size(), 88, "Sentence 1674"},
        {"TBackCalculationFrm", windowtexts::kBackCalculationFrmTexts.size(), 93, "Sentence 1990"},
        {"TBackCalculationFrm", windowtexts::kBackCalculationFrmTexts.size(), 99, "Sentence 2135"},
        // The caption the opening command chooses keeps the built-in text.
        {"TfrmAcquisitionDialog", windowtexts::kAcquisitionDialogTexts.size(), 1, "Fenêtre d'acquisition"},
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
