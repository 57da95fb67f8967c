#include "ui/asphalt/MataspText.h"

#include "windowtexts/SentenceSlices.h"

#include <initializer_list>

namespace
{

struct TRange
{
    std::size_t first;
    std::size_t last;
};

// Text 0 of the form, then the ranges of its table in order.
TLanguageMessages Slice(const TLanguageMessages& form, std::initializer_list<TRange> ranges)
{
    TLanguageMessages texts{form.at(kMataspWrongLength)};
    for (const TRange& range : ranges)
        for (std::size_t k = range.first; k <= range.last; ++k)
            texts.push_back(form.at(k));
    return texts;
}

} // namespace

TLanguageMessages ReportWriterTexts(const TLanguageMessages& form)
{
    return Slice(
        form,
        {{219, 443}, {513, 555}, {558, 558}, {564, 589}, {605, 623}, {625, 630}, {634, 637}, {736, 765}});
}

TLanguageMessages ReportViewerTexts(const TLanguageMessages& form)
{
    return Slice(form, {{444, 458}});
}

TLanguageMessages SurfacingChoiceTexts(const TLanguageMessages& form)
{
    return Slice(form, {{151, 163}});
}

TLanguageMessages AdherenceEditorTexts(const TLanguageMessages& form)
{
    return Slice(form, {{kAdherenceEditorCaption, kAdherenceEditorCaption},
                        {465, 501},
                        {638, 638},
                        {kAdherenceNumberWords, kAdherenceNumberWords + 7}});
}

TLanguageMessages ReportOptionsTexts(const TLanguageMessages& form)
{
    return Slice(form, {{164, 172}});
}

TLanguageMessages FrostSolutionTexts(const TLanguageMessages& form)
{
    return Slice(form, {{kFrostSolutionsCaption, kFrostSolutionsCaption}, {459, 464}});
}

int MataspSentence(std::size_t entry)
{
    return windowtexts::SentenceOfEntry("TMataspForm", static_cast<int>(entry));
}
