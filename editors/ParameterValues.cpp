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
    if (typed == Trimmed(texts.NotDefined))
    {
        parameter.Valeur = kParameterNotDefined;
        return {};
    }
    TRegionalSettings parser(separator);
    const double value = parser.StringToFloatLocal(typed);
    if (parser.ErrorCode() != TRegionalSettings::Code::Done || !std::isfinite(value))
    {
        const std::string name(Trimmed(parameter.Nom));
        return {false, name.empty() ? texts.NotANumber : name + "\n" + texts.NotANumber};
    }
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
