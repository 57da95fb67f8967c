#include "editors/ParameterValues.h"

#include "foundation/NumberFormat.h"
#include "foundation/RegionalSettings.h"

#include <cmath>
#include <map>

namespace
{

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::optional<std::string> ParameterValueRefusal(const TParametre& parameter, double value,
                                                 const TNumberWords& words, char separator)
{
    using F = TParameterBreach::Fault;
    const std::optional<TParameterBreach> breach = ParameterBreach(parameter.Id, value);
    if (!breach)
        return std::nullopt;
    const std::string name(Trimmed(parameter.Nom));
    const bool whole = ParameterKind(parameter.Id).Whole;
    // The designation is the subject of the sentence that words the limit.
    const std::string subject = name.empty() ? name : name + ' ';
    const auto limit = [&](const std::string& word)
    { return subject + word + FormatFixed(breach->Limit, breach->LimitDigits, separator) + words.End; };
    switch (breach->What)
    {
        case F::NotFinite:
            return NamedSentence(name, whole ? words.NotAnInteger : words.NotAReal);
        case F::NotWhole:
            return NamedSentence(name, words.NotAnInteger);
        case F::BelowMinimum:
            return limit(words.BelowMinimum);
        case F::NotAbove:
            return limit(words.NotAbove);
        case F::AboveMaximum:
            return limit(words.AboveMaximum);
        case F::NotBelow:
            return limit(words.NotBelow);
    }
    return NamedSentence(name, words.NotAReal);
}

std::string ShowParameterValue(double value, char separator, const std::string& notDefined)
{
    if (value == kParameterNotDefined)
        return notDefined;
    return FormatScientific(value, 3, 3, separator);
}

TCellEdit EditParameterValue(TParametre& parameter, std::string_view text, const TParameterValueTexts& texts,
                             char separator)
{
    const std::string_view typed = Trimmed(text);
    if (typed.empty())
        return {false, texts.Missing};
    double value = kParameterNotDefined;
    if (typed != Trimmed(texts.NotDefined))
    {
        TRegionalSettings parser(separator);
        value = parser.StringToFloatLocal(typed);
        if (parser.ErrorCode() != TRegionalSettings::Code::Done || !std::isfinite(value))
            return {false, NamedSentence(std::string(Trimmed(parameter.Nom)), texts.NotANumber)};
    }
    if (const std::optional<std::string> refusal =
            ParameterValueRefusal(parameter, value, texts.Numbers, separator))
        return {false, *refusal};
    parameter.Valeur = value;
    return {};
}

std::vector<TParameterDefault> MatchParameterDefaults(const std::vector<TParametre>& rows,
                                                      const std::vector<TParametre>& defaults)
{
    std::map<std::int32_t, const TParametre*> byId;
    for (const TParametre& row : defaults)
        byId.emplace(row.Id, &row);
    std::vector<TParameterDefault> matched;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (const auto found = byId.find(rows[i].Id); found != byId.end())
            matched.push_back({static_cast<int>(i), *found->second});
    return matched;
}
