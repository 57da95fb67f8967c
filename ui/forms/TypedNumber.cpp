#include "ui/forms/TypedNumber.h"

#include "foundation/TextTools.h"
#include "platform/NumberSyntax.h"

namespace
{

// Readable when the text is a number of the kind or empty; the refusal otherwise.
TNumberCheck CheckTyped(std::string_view text, TTypedKind kind, const std::string& caption,
                        const TTypedNumberWords& words, char separator)
{
    if (kind == TTypedKind::WholeNumber)
    {
        const std::string_view trimmed = TrimControl(text);
        if (trimmed.empty() || platform::ParseInteger(trimmed))
            return {TNumberVerdict::Taken, 0, 0, {}};
        return {TNumberVerdict::NotANumber, 0, 0,
                NamedSentence(caption, words.formatError + words.mustBeInteger)};
    }
    TNumberRule rule;
    rule.Kind = kind == TTypedKind::Real ? TNumberKind::Real : TNumberKind::Integer;
    rule.Name = caption;
    TNumberWords refusals;
    refusals.NotAnInteger = words.formatError + words.mustBeInteger;
    refusals.NotAReal = words.formatError + words.mustBeReal;
    return CheckNumberText(text, rule, refusals, separator);
}

bool Reads(const TNumberCheck& check)
{
    return check.Verdict != TNumberVerdict::NotANumber;
}

} // namespace

std::string FieldCaption(const std::vector<std::string>& captions)
{
    std::string joined;
    for (const std::string& caption : captions)
    {
        std::string_view part = TrimControl(caption);
        while (!part.empty() && part.back() == ':')
            part = TrimControl(part.substr(0, part.size() - 1));
        if (part.empty())
            continue;
        if (!joined.empty())
            joined += " - ";
        joined += part;
    }
    return joined;
}

TTypedNumber::TTypedNumber(TTypedKind kind, std::string_view shown, char separator)
    : m_kind(kind)
{
    Accept(shown, separator);
}

std::optional<std::string> TTypedNumber::Change(std::string_view text, const std::string& caption,
                                                const TTypedNumberWords& words, char separator) const
{
    const TNumberCheck check = CheckTyped(text, m_kind, caption, words, separator);
    if (!Reads(check))
        return check.Refusal;
    return std::nullopt;
}

void TTypedNumber::Accept(std::string_view text, char separator)
{
    if (Reads(CheckTyped(text, m_kind, {}, {}, separator)))
        m_lastAccepted = text;
}
