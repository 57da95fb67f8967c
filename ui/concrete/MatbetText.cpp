#include "ui/concrete/MatbetText.h"

#include "windowtexts/SentenceSlices.h"

namespace matbet
{

namespace
{

struct TSlice
{
    std::size_t from; // the form's text
    std::size_t to;   // inclusive
};

// A table whose text 0 is the form's text 0 and whose next texts are the slices in order.
TLanguageMessages Slices(const TLanguageMessages& texts, std::initializer_list<TSlice> slices)
{
    TLanguageMessages table{At(texts, kWrongTable)};
    for (const TSlice& slice : slices)
        for (std::size_t k = slice.from; k <= slice.to; ++k)
            table.push_back(At(texts, k));
    return table;
}

} // namespace

TLanguageMessages ReportWriterTexts(const TLanguageMessages& texts)
{
    return Slices(texts,
                  {{144, 368}, {428, 471}, {473, 517}, {527, 529}, {531, 533}, {549, 552}, {591, 620}});
}

TLanguageMessages ReportViewerTexts(const TLanguageMessages& texts)
{
    return Slices(texts, {{369, 383}});
}

TLanguageMessages ReportOptionsTexts(const TLanguageMessages& texts)
{
    return Slices(texts, {{109, 117}});
}

TLanguageMessages ChooserTexts(const TLanguageMessages& texts)
{
    return Slices(texts, {{118, 143}, {534, 536}, {626, 633}});
}

TLanguageMessages AdherenceEditorTexts(const TLanguageMessages& texts)
{
    return Slices(texts, {{390, 427}, {553, 553}});
}

TLanguageMessages FrostWindowTexts(const TLanguageMessages& texts)
{
    return Slices(texts, {{79, 79}, {384, 389}});
}

int MatbetSentence(std::size_t entry)
{
    return windowtexts::SentenceOfEntry("TMatbetForm", static_cast<int>(entry));
}

} // namespace matbet
