#include "ui/asphalt/MataspText.h"

#include "foundation/MessageSlices.h"
#include "windowtexts/SentenceSlices.h"

// The entries by name stay below the count, and the count is the built-in table's size: the two are raised
// together with a new text, or the program does not build.
static_assert(kMataspTextCount == windowtexts::kMataspFormTexts.size(),
              "raise kMataspTextCount (ui/asphalt/MataspText.h) and the count of JoinTexts in "
              "windowtexts/MataspFormTexts.h together, with the new text");

TLanguageMessages ReportWriterTexts(const TLanguageMessages& form)
{
    return MessageSlices(
        form,
        {{219, 443}, {513, 555}, {558, 558}, {564, 589}, {605, 623}, {625, 630}, {634, 637}, {736, 765}});
}

TLanguageMessages ReportViewerTexts(const TLanguageMessages& form)
{
    return MessageSlices(form, {{444, 458}, {kViewerNoPrinter, kViewerNoPrinter}});
}

TLanguageMessages SurfacingChoiceTexts(const TLanguageMessages& form)
{
    return MessageSlices(form, {{151, 163}});
}

TLanguageMessages AdherenceEditorTexts(const TLanguageMessages& form)
{
    return MessageSlices(form, {{kAdherenceEditorCaption, kAdherenceEditorCaption},
                                {465, 501},
                                {638, 638},
                                {kNumberWords, kNumberWords + 7}});
}

TLanguageMessages GradientChooserTexts(const TLanguageMessages& form)
{
    return MessageSlices(form, {{173, 198}, {631, 633}, {kNumberWords, kNumberWords + 7}});
}

TLanguageMessages ReportOptionsTexts(const TLanguageMessages& form)
{
    return MessageSlices(form, {{164, 172}});
}

TLanguageMessages FrostSolutionTexts(const TLanguageMessages& form)
{
    return MessageSlices(form, {{kFrostSolutionsCaption, kFrostSolutionsCaption}, {459, 464}});
}

int MataspSentence(std::size_t entry)
{
    return windowtexts::SentenceOfEntry("TMataspForm", static_cast<int>(entry));
}
