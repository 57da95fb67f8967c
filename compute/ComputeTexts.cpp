#include "compute/ComputeTexts.h"

#include "foundation/NumberFormat.h"
#include "foundation/untDimDB.h"

#include <algorithm>
#include <charconv>

namespace
{

std::string WithSeparator(double value, std::chars_format format, int precision)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, format, precision).ptr;
    std::string number(text, end);
    std::replace(number.begin(), number.end(), '.', UserDecimalSeparator());
    return number;
}

std::string Sentence(const TLanguagesMgrCls& sentences, TComputeSentence sentence)
{
    return sentences.GetSentence(static_cast<int>(sentence));
}

} // namespace

TComputeTexts ComputeTextsIn(const TLanguagesMgrCls& sentences)
{
    TComputeTexts texts;
    texts.HistogramSum = Sentence(sentences, TComputeSentence::HistogramSum);
    texts.TrucksNotComputed = Sentence(sentences, TComputeSentence::TrucksNotComputed);
    texts.SeveralCrossings = Sentence(sentences, TComputeSentence::SeveralCrossings);
    texts.ShortLife = Sentence(sentences, TComputeSentence::ShortLife);
    for (const TRefusalSentence refusal : kRefusalSentences)
        texts.refusals[refusal] = sentences.GetSentence(static_cast<int>(refusal));
    return texts;
}

TComputeTexts ComputeTextsIn(const TLanguagesMgrCls& sentences, TDimensionDB& db)
{
    TComputeTexts texts = ComputeTextsIn(sentences);
    std::vector<TParametre> rows;
    if (db.LoadParametres(0, TDBRequestKind::rkAll, rows) != 0)
        return texts;
    for (const TParametre& row : rows)
    {
        const std::size_t first = row.Nom.find_first_not_of(' ');
        if (first != std::string::npos)
            texts.parameterNames[row.Id] = row.Nom.substr(first, row.Nom.find_last_not_of(' ') - first + 1);
    }
    return texts;
}

std::string RefusalText(const TComputeRefusal& refusal, const TComputeTexts& texts)
{
    const auto wording = [&texts](TRefusalSentence sentence) -> const std::string*
    {
        const auto found = texts.refusals.find(sentence);
        return found == texts.refusals.end() || found->second.empty() ? nullptr : &found->second;
    };
    // A parameter by its Id and designation, as the parameter editor shows them; by its Id alone without
    // a designation.
    const auto parameter = [&](const TRefusalArgument& argument) -> std::string
    {
        const auto name = texts.parameterNames.find(argument.parameter);
        const std::string* named = wording(TRefusalSentence::ParameterNamed);
        if (name == texts.parameterNames.end() || named == nullptr)
            return argument.text;
        return FilledRefusal(*named, {std::to_string(argument.parameter), name->second});
    };
    const std::string* pattern = wording(refusal.Sentence());
    if (pattern == nullptr)
        return refusal.what();
    std::vector<std::string> words;
    for (const TRefusalArgument& argument : refusal.Arguments())
    {
        if (argument.parameter != 0)
        {
            words.push_back(parameter(argument) + argument.after);
            continue;
        }
        const std::string* word = argument.word == TRefusalSentence::None ? nullptr : wording(argument.word);
        words.push_back((word != nullptr ? *word : argument.text) + argument.after);
    }
    return FilledRefusal(*pattern, words);
}

std::string WithNumber(std::string_view text, std::string_view number)
{
    std::string filled(text);
    if (const auto at = filled.find("%s"); at != std::string::npos)
        filled.replace(at, 2, number);
    return filled;
}

std::string FixedTextNumber(double value, int decimals)
{
    return WithSeparator(value, std::chars_format::fixed, decimals);
}

std::string GeneralTextNumber(double value, int significant)
{
    return WithSeparator(value, std::chars_format::general, significant);
}
