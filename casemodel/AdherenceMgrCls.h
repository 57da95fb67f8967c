#pragma once
// The bond coefficients that a visual adherence answer of the simplified method stands for: one per
// interface between an upper and a lower layer category, from 0 (full slip) to 1 (full bond).
#include "casemodel/MaterialMgrCls.h"

#include <vector>

class TAdherenceInterfaceCls
{
public:
    TMaterialType UpperCategory = TMaterialType::matUnknown;
    TMaterialType LowerCategory = TMaterialType::matUnknown;
    double BondCoefficient = 1.0;
};

// The interfaces of one adherence definition, in the order they were added.
class TAdherenceInterfacesCls
{
public:
    // Appends a copy and returns its index.
    int Add(const TAdherenceInterfaceCls& item);
    // Index from 0; throws std::out_of_range outside the list.
    TAdherenceInterfaceCls& Items(int index);
    const TAdherenceInterfaceCls& Items(int index) const;
    int Count() const { return static_cast<int>(m_items.size()); }
    void Clear() { m_items.clear(); }

    // The last interface added for that pair of categories, or none.
    const TAdherenceInterfaceCls* FindByCategories(TMaterialType upper, TMaterialType lower) const;

private:
    std::vector<TAdherenceInterfaceCls> m_items;
};
