#include "simplified/SimplifiedTexts.h"

#include <stdexcept>

namespace
{

// Empty while the built-in table is in use.
std::vector<std::string>& TableInUse()
{
    static std::vector<std::string> table;
    return table;
}

} // namespace

std::string SimplifiedText(std::size_t number)
{
    const std::vector<std::string>& table = TableInUse();
    if (table.empty())
        return std::string(windowtexts::kSimplifiedComputationFrmTexts.at(number));
    return table.at(number);
}

std::string NetworkCategoryName(const TNetworkTrafficCls& category)
{
    constexpr std::size_t kLargeGaugeOrInterurban = 483;
    return category.LargeGaugeOrInterurban ? category.Name + SimplifiedText(kLargeGaugeOrInterurban)
                                           : category.Name;
}

TSimplifiedTextsInUse::TSimplifiedTextsInUse(std::vector<std::string> texts)
    : m_previous(TableInUse())
{
    if (texts.size() != windowtexts::kSimplifiedComputationFrmTexts.size())
        throw std::invalid_argument("the simplified method's text table has " + std::to_string(texts.size()) +
                                    " texts instead of " +
                                    std::to_string(windowtexts::kSimplifiedComputationFrmTexts.size()));
    TableInUse() = std::move(texts);
}

TSimplifiedTextsInUse::~TSimplifiedTextsInUse()
{
    TableInUse() = std::move(m_previous);
}
