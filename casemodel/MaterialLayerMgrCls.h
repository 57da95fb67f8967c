#pragma once
// The layers of a structure of the simplified strengthening method, top first: the structure as the
// engineer inspected it, the layers laid on top of it, and the structure that results.
#include "casemodel/MaterialMgrCls.h"

#include <cstdint>
#include <string>
#include <vector>

class TMaterialLayerCls
{
public:
    std::int32_t Number = 0; // position in its list, from 1 at the top
    TMaterialType MaterialType = TMaterialType::matUnknown;
    std::int32_t Thickness = 0;   // mm
    std::int32_t ProductId = 0;   // in the catalogue (Origin 0) or the design database (Origin 1)
    std::int32_t AgeTermId = 0;   // estimated age of an existing layer
    std::string MaterialTypeName; // drawn and quoted in messages
    std::string ProductName;
    std::uint8_t Position = 3;           // asphalt: 0 wearing course, 1 base course; 2 not asphalt; 3 not set
    std::uint8_t KnownModuli = 0;        // 1 for an asphalt mix with known moduli
    std::uint8_t VisualAppearanceId = 0; // 0, 1 good, 2 medium, 3 bad
    std::uint8_t Origin = 2; // 0 catalogue (existing layer), 1 design database (new layer), 2 not set
    std::uint8_t UsesWearingCourseList = 0; // the engineer picked a product for an existing layer
};

class TMaterialLayersCls
{
public:
    // Appends a copy and returns its index.
    int Add(const TMaterialLayerCls& layer);
    // Index from 0; throws std::out_of_range outside the list.
    TMaterialLayerCls& GetItem(int index);
    const TMaterialLayerCls& GetItem(int index) const;
    void Delete(int index);
    int Count() const { return static_cast<int>(m_layers.size()); }
    void Clear() { m_layers.clear(); }

    std::vector<TMaterialLayerCls>::iterator begin() { return m_layers.begin(); }
    std::vector<TMaterialLayerCls>::iterator end() { return m_layers.end(); }
    std::vector<TMaterialLayerCls>::const_iterator begin() const { return m_layers.begin(); }
    std::vector<TMaterialLayerCls>::const_iterator end() const { return m_layers.end(); }

private:
    std::vector<TMaterialLayerCls> m_layers;
};
