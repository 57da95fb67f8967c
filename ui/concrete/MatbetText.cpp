#include "ui/concrete/MatbetText.h"

#include "foundation/MessageSlices.h"
#include "windowtexts/SentenceSlices.h"

// The entries by name stay below the count, and the count is the built-in table's size: the two are raised
// together with a new text, or the program does not build.
static_assert(matbet::kTextCount == windowtexts::kMatbetFormTexts.size(),
              "raise matbet::kTextCount (ui/concrete/MatbetText.h) and the count of JoinTexts in "
              "windowtexts/MatbetFormTexts.h together, with the new text");

namespace matbet
{

TLanguageMessages ReportWriterTexts(const TLanguageMessages& texts)
{
    return MessageSlices(
        texts, {{144, 368}, {428, 471}, {473, 517}, {527, 529}, {531, 533}, {549, 552}, {591, 620}});
}

TLanguageMessages ReportViewerTexts(const TLanguageMessages& texts)
{
    return MessageSlices(texts, {{369, 383}, {kViewerNoPrinter, kViewerNoPrinter}});
}

TLanguageMessages ReportOptionsTexts(const TLanguageMessages& texts)
{
    return MessageSlices(texts, {{109, 117}});
}

TLanguageMessages ChooserTexts(const TLanguageMessages& texts)
{
    return MessageSlices(texts, {{118, 143}, {534, 536}, {kNumberWordsFirst, kNumberWordsFirst + 7}});
}

TLanguageMessages AdherenceEditorTexts(const TLanguageMessages& texts)
{
    return MessageSlices(texts, {{390, 427}, {553, 553}, {kNumberWordsFirst, kNumberWordsFirst + 7}});
}

TLanguageMessages FrostWindowTexts(const TLanguageMessages& texts)
{
    return MessageSlices(texts, {{79, 79}, {384, 389}});
}

int MatbetSentence(std::size_t entry)
{
    return windowtexts::SentenceOfEntry("TMatbetForm", static_cast<int>(entry));
}

} // namespace matbet
