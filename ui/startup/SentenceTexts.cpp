#include "ui/startup/SentenceTexts.h"

#include "windowtexts/SentenceSlices.h"

#include <stdexcept>
#include <string>

TLanguageMessages SentenceTexts(const TLanguagesMgrCls& sentences, std::string_view window)
{
    TLanguageMessages texts;
    for (const windowtexts::TSentenceSlice& slice : windowtexts::kSentenceSlices)
    {
        if (slice.window != window)
            continue;
        if (texts.empty())
            texts.assign(slice.texts.begin(), slice.texts.end());
        for (int entry = slice.firstEntry; entry <= slice.lastEntry; ++entry)
            texts.at(static_cast<std::size_t>(entry)) =
                sentences.GetSentence(slice.firstSentence + entry - slice.firstEntry);
    }
    if (texts.empty())
        throw std::invalid_argument("No sentences are known for the window " + std::string(window));
    return texts;
}
