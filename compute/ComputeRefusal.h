#pragma once
// A refusal of a design computation that the engineer can meet from a form, with the shipped databases and
// numbers he typed: it names the sentence of the sentence table that words it and what fills its %1, %2...,
// so that the form shows it in the interface's language. what() keeps the English text for the logs and
// the callers that show no sentences.
#include "compute/NumericError.h"

#include <string>
#include <vector>

// The sentences of the refusals and of the words that fill them.
enum class TRefusalSentence : int
{
    None = 0,
    CurlingReachesStrength = 2138, // %1 the layer, %2 the season
    Winter = 2139,
    SpringAndAutumn = 2140,
    Summer = 2141,
    Slab = 2142,
    BoundBase = 2143,
    NoHistogramLoad = 2144,
    NoWeighInMotionLoad = 2145,
};

// What fills a placeholder: a word of the sentence table, or a text every language writes alike (a number).
struct TRefusalArgument
{
    TRefusalSentence word = TRefusalSentence::None;
    std::string text; // the English word, or the text itself
};

class TComputeRefusal : public NumericError
{
public:
    TComputeRefusal(TRefusalSentence sentence, std::vector<TRefusalArgument> arguments,
                    const std::string& englishText)
        : NumericError(englishText)
        , m_sentence(sentence)
        , m_arguments(std::move(arguments))
    {
    }

    TRefusalSentence Sentence() const { return m_sentence; }
    const std::vector<TRefusalArgument>& Arguments() const { return m_arguments; }

private:
    TRefusalSentence m_sentence;
    std::vector<TRefusalArgument> m_arguments;
};

// Every sentence above, for whoever reads them from the table.
inline constexpr TRefusalSentence kRefusalSentences[] = {
    TRefusalSentence::CurlingReachesStrength,
    TRefusalSentence::Winter,
    TRefusalSentence::SpringAndAutumn,
    TRefusalSentence::Summer,
    TRefusalSentence::Slab,
    TRefusalSentence::BoundBase,
    TRefusalSentence::NoHistogramLoad,
    TRefusalSentence::NoWeighInMotionLoad,
};

// `pattern` with %1, %2... replaced by the texts given, in order.
std::string FilledRefusal(std::string pattern, const std::vector<std::string>& texts);

// The refusal worded by `pattern`, its English text filled from the arguments' English words.
TComputeRefusal MakeRefusal(TRefusalSentence sentence, std::vector<TRefusalArgument> arguments,
                            const std::string& englishPattern);
