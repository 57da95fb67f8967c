#include "casemodel/AdherenceMgrCls.h"

int TAdherenceInterfacesCls::Add(const TAdherenceInterfaceCls& item)
{
    m_items.push_back(item);
    return Count() - 1;
}

TAdherenceInterfaceCls& TAdherenceInterfacesCls::Items(int index)
{
    return m_items.at(static_cast<std::size_t>(index));
}

const TAdherenceInterfaceCls& TAdherenceInterfacesCls::Items(int index) const
{
    return m_items.at(static_cast<std::size_t>(index));
}

const TAdherenceInterfaceCls* TAdherenceInterfacesCls::FindByCategories(TMaterialType upper,
                                                                        TMaterialType lower) const
{
    const TAdherenceInterfaceCls* found = nullptr;
    for (const TAdherenceInterfaceCls& item : m_items)
        if (item.UpperCategory == upper && item.LowerCategory == lower)
            found = &item;
    return found;
}
