#pragma once
// The tables a window hands to the windows it opens are runs of its own table: each opened window gets the
// opener's entry 0 (the wrong-length text) and then its texts, in the opener's language.
#include "foundation/LanguageTypesCls.h"

#include <initializer_list>

// A run of entries of a window's table, both ends included.
struct TMessageRange
{
    std::size_t first;
    std::size_t last;
};

// Entry 0 of `messages`, then the runs in order. Throws std::out_of_range for a run past the table's end.
TLanguageMessages MessageSlices(const TLanguageMessages& messages, std::initializer_list<TMessageRange> runs);
