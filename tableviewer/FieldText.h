#pragma once
// How a stored value reads in the grid, and how a typed text becomes the value written back: numbers keep
// their type and every digit, and a column meant for numbers refuses a text that is not one.
#include "platform/SqlDatabase.h"

#include <string>
#include <string_view>

// The engine's column affinity, from the declared type of the column.
enum class TAffinity : int
{
    Integer = 0,
    Text = 1,
    Blob = 2,
    Real = 3,
    Numeric = 4
};

TAffinity AffinityOf(std::string_view declaredType);

// Null reads as an empty text; a real number with the fewest digits that read back as the same number,
// written out in full (1000000.0 as "1000000") unless it is astronomically large or small.
std::string DisplayText(const platform::SqlValue& value);

// The value to store for a typed text in a field of that affinity; previous is the field's value before
// the edit. A number column takes a number ("," or "." as decimal separator) or nothing (Null); a text
// that is not a number there throws platform::StratovaError naming the field.
platform::SqlValue ValueFromText(std::string_view text, TAffinity affinity,
                                 const platform::SqlValue& previous, std::string_view fieldName);
