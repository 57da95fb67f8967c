#pragma once
// Messages of the sentence table that carry place holders: "%s" for a text and "%d" for a whole number,
// filled in the order they come.
#include <string>
#include <vector>

// Each "%s" or "%d" of the text, from the left, takes the next value; a mark without a value stays.
std::string FormatMessage(const std::string& text, const std::vector<std::string>& values);
