#pragma once
// The database row behind an item of a drop-down list: the list shows the row's wording, and the item
// carries the row's Id with its lock flag and state, so that a choice can be traced back to its row.
#include <cstdint>
#include <string>
#include <vector>

class TDBCtrlLinkCls
{
public:
    // State 12 until the list loader sets the row's state.
    explicit TDBCtrlLinkCls(std::int32_t id)
        : Id(id)
    {
    }

    std::int32_t Id;
    std::uint8_t State = 12;
    bool Locked = false;
};

// One item of a list filled from a database table: the text shown and the row it stands for.
struct TDBListItem
{
    std::string Text;
    TDBCtrlLinkCls Link;
};
