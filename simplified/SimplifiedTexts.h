#pragma once
// The words of the simplified method's rules: its window's built-in French texts, which the window always
// shows whatever the language (the catalogue's terms are the only translated words of the method).
#include "windowtexts/SimplifiedComputationFrmTexts.h"

#include <cstddef>
#include <string>

// Text number of the method window's table; a number outside the table throws std::out_of_range.
inline std::string SimplifiedText(std::size_t number)
{
    return std::string(windowtexts::kSimplifiedComputationFrmTexts.at(number));
}
