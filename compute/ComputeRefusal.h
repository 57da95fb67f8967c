#pragma once
// A refusal of a design computation that the engineer can meet from a form, with the shipped databases and
// numbers he typed: it names the sentence of the sentence table that words it and what fills its %1, %2...,
// so that the form shows it in the interface's language. what() keeps the English text for the logs and
// the callers that show no sentences.
#include "compute/NumericError.h"

#include <cstdint>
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
    // A numbered parameter the design cannot use: %1 the parameter, %2 its value, %3 what is wrong with it.
    ParameterUnusable = 2183,
    ParameterNamed = 2184, // %1 the Id the parameter editor shows, %2 the designation
    NotFiniteValue = 2185,
    NotWholeValue = 2186,
    // The temperature polynomial of a measured modulus: %1 and %2 the temperatures, %3 and %4 its first
    // and last parameters.
    PolynomialVanishes = 2187,
    PolynomialTooSteep = 2188,
    // The words of the parameter editor and of the number fields that the refusals of a parameter take.
    NotDefined = 1463,
    BelowMinimum = 1653,
    AboveMaximum = 1654,
    NotAbove = 1655,
    NotBelow = 1656,
};

// What fills a placeholder: a word of the sentence table, or a text every language writes alike (a number),
// or a numbered parameter, which the refusal names by the Id and the designation the parameter editor shows.
struct TRefusalArgument
{
    TRefusalSentence word = TRefusalSentence::None;
    std::string text;           // the English word, or the text itself (the Id of a parameter)
    std::string after;          // follows the word or the text in every language (a limit after its words)
    std::int32_t parameter = 0; // the Id of the parameter named, when the argument names one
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
    TRefusalSentence::ParameterUnusable,
    TRefusalSentence::ParameterNamed,
    TRefusalSentence::NotFiniteValue,
    TRefusalSentence::NotWholeValue,
    TRefusalSentence::PolynomialVanishes,
    TRefusalSentence::PolynomialTooSteep,
    TRefusalSentence::NotDefined,
    TRefusalSentence::BelowMinimum,
    TRefusalSentence::AboveMaximum,
    TRefusalSentence::NotAbove,
    TRefusalSentence::NotBelow,
};

// A text every language writes alike.
TRefusalArgument TextArgument(std::string text);
// A word of the sentence table, its English, and what follows it in every language.
TRefusalArgument WordArgument(TRefusalSentence word, std::string english, std::string after = {});
// The argument that names the parameter of this Id.
TRefusalArgument ParameterArgument(std::int32_t id);

// `pattern` with %1, %2... replaced by the texts given, in order.
std::string FilledRefusal(std::string pattern, const std::vector<std::string>& texts);

// The refusal worded by `pattern`, its English text filled from the arguments' English words.
TComputeRefusal MakeRefusal(TRefusalSentence sentence, std::vector<TRefusalArgument> arguments,
                            const std::string& englishPattern);
