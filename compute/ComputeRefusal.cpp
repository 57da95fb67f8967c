#include "compute/ComputeRefusal.h"

std::string FilledRefusal(std::string pattern, const std::vector<std::string>& texts)
{
    // One pass from the left, so that neither a filled text nor %12 is taken for a placeholder.
    std::string filled;
    for (std::size_t at = 0; at < pattern.size(); ++at)
    {
        const char c = pattern[at];
        const bool placeholder = c == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' &&
                                 pattern[at + 1] <= '9' &&
                                 static_cast<std::size_t>(pattern[at + 1] - '0') <= texts.size();
        if (!placeholder)
        {
            filled += c;
            continue;
        }
        filled += texts[static_cast<std::size_t>(pattern[at + 1] - '1')];
        ++at;
    }
    return filled;
}

TComputeRefusal MakeRefusal(TRefusalSentence sentence, std::vector<TRefusalArgument> arguments,
                            const std::string& englishPattern)
{
    std::vector<std::string> english;
    english.reserve(arguments.size());
    for (const TRefusalArgument& argument : arguments)
        english.push_back(argument.text + argument.after);
    const std::string text = FilledRefusal(englishPattern, english);
    return {sentence, std::move(arguments), text};
}

TRefusalArgument TextArgument(std::string text)
{
    return {TRefusalSentence::None, std::move(text), {}, 0};
}

TRefusalArgument WordArgument(TRefusalSentence word, std::string english, std::string after)
{
    return {word, std::move(english), std::move(after), 0};
}

TRefusalArgument ParameterArgument(std::int32_t id)
{
    return {TRefusalSentence::None, std::to_string(id), {}, id};
}
