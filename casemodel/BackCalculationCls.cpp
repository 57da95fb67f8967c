#include "casemodel/BackCalculationCls.h"

#include <stdexcept>
#include <string>

namespace
{

template <class Item>
Item& ItemAt(const std::vector<std::unique_ptr<Item>>& items, int index, const char* what)
{
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        throw std::out_of_range(std::string(what) + " " + std::to_string(index) + " outside 0.." +
                                std::to_string(static_cast<long long>(items.size()) - 1));
    return *items[static_cast<std::size_t>(index)];
}

template <class Item>
int Append(std::vector<std::unique_ptr<Item>>& items, std::unique_ptr<Item> item)
{
    if (!item)
        throw std::invalid_argument("No item to append.");
    items.push_back(std::move(item));
    return static_cast<int>(items.size()) - 1;
}

} // namespace

int TBackCalculationCls::AddLayer(std::unique_ptr<TBCLayerCls> layer)
{
    return Append(m_layers, std::move(layer));
}

TBCLayerCls& TBackCalculationCls::GetLayer(int index)
{
    return ItemAt(m_layers, index, "Back-calculation layer");
}

const TBCLayerCls& TBackCalculationCls::GetLayer(int index) const
{
    return ItemAt(m_layers, index, "Back-calculation layer");
}

int TBCDeflexionsCls::AddDeflexion(std::unique_ptr<TBCDeflexionCls> sensor)
{
    if (Count() >= kMaxDeflexions)
        throw std::length_error("A back-calculation takes at most " + std::to_string(kMaxDeflexions) +
                                " deflection sensors.");
    return Append(m_sensors, std::move(sensor));
}

TBCDeflexionCls& TBCDeflexionsCls::GetDeflexion(int index)
{
    return ItemAt(m_sensors, index, "Deflection sensor");
}

const TBCDeflexionCls& TBCDeflexionsCls::GetDeflexion(int index) const
{
    return ItemAt(m_sensors, index, "Deflection sensor");
}

void TBCLoad_Deflexions::Clear()
{
    Deflexions.Clear();
    Radius = 0.0;
    Pressure = 0.0;
    LoadX = 0.0;
    LoadY = 0.0;
    AverageDifference = 0.0;
    MaxLoops = 0;
    LoopsDone = 0;
    Criterion = 0;
}
