#include "editors/TrafficRefusal.h"

#include "foundation/TextTools.h"

#include <stdexcept>

namespace
{

// The lines that are not empty, one under the other.
std::string JoinedLines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
    {
        if (line.empty())
            continue;
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

} // namespace

TTrafficRefusalWords TTrafficRefusalWords::FromTexts(const std::vector<std::string>& texts, std::size_t first,
                                                     TNumberWords number)
{
    if (first + kCount > texts.size())
        throw std::out_of_range("The traffic refusal words lie outside the text table.");
    return {texts[first], texts[first + 1], texts[first + 2], texts[first + 3], std::move(number)};
}

std::string RefusedValue(std::string_view text, const TNumberCheck& check, const TNumberRule& rule,
                         const TTrafficRefusalWords& words, char separator)
{
    const std::string subject = FillMarks(words.ValueOf, {std::string(TrimControl(text)), rule.Name});
    switch (check.Verdict)
    {
        case TNumberVerdict::Taken:
        case TNumberVerdict::Empty:
            return {};
        case TNumberVerdict::NotANumber:
            return subject + (rule.Kind == TNumberKind::Real ? words.NotAReal : words.NotAnInteger);
        case TNumberVerdict::OutOfBounds:
            break;
    }
    // The limit the value passes, worded after the value rather than by a sentence of the field's own.
    TNumberRule limit = rule;
    limit.Name = subject;
    limit.Bounds = {check.Bounds < rule.Bounds.size() ? rule.Bounds[check.Bounds] : TNumberBounds::None()};
    limit.Bounds.front().Refusal.clear();
    const TNumberCheck worded = CheckNumberValue(check.Value, limit, words.Number, separator);
    return worded.Verdict == TNumberVerdict::OutOfBounds ? worded.Refusal : std::string(TrimControl(subject));
}

std::string FieldRefusal(const std::string& sentence, std::string_view text, const TNumberCheck& check,
                         const TNumberRule& rule, const TTrafficRefusalWords& words, char separator)
{
    return JoinedLines({sentence, RefusedValue(text, check, rule, words, separator)});
}

std::string CellRefusal(const std::string& sentence, int classNumber, std::string_view text,
                        const TNumberCheck& check, const TNumberRule& rule, const TTrafficRefusalWords& words,
                        char separator)
{
    return JoinedLines({sentence, FillMarks(words.InClass, {std::to_string(classNumber)}),
                        RefusedValue(text, check, rule, words, separator)});
}
