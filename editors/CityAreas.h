#pragma once
// The localities of the regional map: the rectangles of the map picture, in its pixels, that stand for
// the localities of the climate tables, and the locality a click in the picture picks.
#include <cstddef>
#include <cstdint>
#include <vector>

// A rectangle of the map picture in pixels, origin top left, y downwards.
struct TCityRect
{
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    // Strictly inside: a point on an edge belongs to no rectangle, so a shared edge picks nothing.
    bool HoldsStrictly(int x, int y) const { return Left < x && x < Right && Top < y && y < Bottom; }
};

// One rectangle and the VilleId of its locality; 0 marks a rectangle that belongs to no locality.
struct TCityAreaCls
{
    TCityRect Area;
    std::int32_t CityId = 0;
};

class TCityAreasCls
{
public:
    void Add(const TCityAreaCls& area) { m_areas.push_back(area); }
    void Clear() { m_areas.clear(); }
    std::size_t Count() const { return m_areas.size(); }
    // 0-based.
    const TCityAreaCls& Items(std::size_t index) const { return m_areas.at(index); }
    const std::vector<TCityAreaCls>& All() const { return m_areas; }

private:
    std::vector<TCityAreaCls> m_areas;
};

// The size of the map picture the rectangles tile.
inline constexpr int kRegionalMapWidth = 575;
inline constexpr int kRegionalMapHeight = 336;

// Replaces the list by the 55 rectangles of the map, in the order that decides ties; true when done.
bool FillCityAreas(TCityAreasCls& areas);

// The VilleId of the locality at the point: every rectangle holding it strictly sets the answer in list
// order, so the last one wins, a rectangle of id 0 included; 0 when none holds it.
std::int32_t CityIdAt(const TCityAreasCls& areas, int x, int y);
