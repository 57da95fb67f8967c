#include "casemodel/MaterialLayerMgrCls.h"

#include <stdexcept>

int TMaterialLayersCls::Add(const TMaterialLayerCls& layer)
{
    m_layers.push_back(layer);
    return Count() - 1;
}

TMaterialLayerCls& TMaterialLayersCls::GetItem(int index)
{
    return m_layers.at(static_cast<std::size_t>(index));
}

const TMaterialLayerCls& TMaterialLayersCls::GetItem(int index) const
{
    return m_layers.at(static_cast<std::size_t>(index));
}

void TMaterialLayersCls::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("layer index out of range");
    m_layers.erase(m_layers.begin() + index);
}
