#pragma once
// The HTML entities every writer of report HTML shares, so that one text escapes the same way wherever it
// goes into a report.
#include <string>
#include <string_view>

namespace platform
{

// The HTML 4 entity name (without "&" and ";") of a character U+00A1 to U+00FF, or an empty view for any
// other character and for U+00BA, which has none.
std::string_view Latin1EntityName(char32_t codePoint);

// The text with "&", the double quote, "<" and ">" written as entities and everything else as it is.
std::string EscapeMarkupCharacters(std::string_view text);

} // namespace platform
