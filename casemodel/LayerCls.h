#pragma once
// The product behind an entry of an asphalt material list: the list shows the product's name, the entry
// carries its id, its material code and what the structure forms must know about the mix.
#include <cstdint>
#include <string>

class TLayerCls
{
public:
    void Clear() { *this = TLayerCls(); }

    std::int32_t Id = 0;
    std::int32_t MaterialCode = 0; // 0 from the catalogue; the structure forms store a surface-layer code
    std::uint8_t HasRheoData = 0;  // the mix holds a modified binder
    std::uint8_t IsKnownModuli = 0;
    std::uint8_t Status = 2; // the product's default-status term id
};

struct TLayerListItem
{
    std::string Text;
    TLayerCls Layer;
};
