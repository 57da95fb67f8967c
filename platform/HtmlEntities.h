#pragma once
// The one escaping of texts into report HTML, which every writer of report HTML shares, so that one text
// escapes the same way wherever it goes into a report and every report stays well formed.
#include <string>
#include <string_view>

namespace platform
{

// The HTML 4 entity name (without "&" and ";") of a character U+00A1 to U+00FF, or an empty view for any
// other character and for U+00BA, which has none.
std::string_view Latin1EntityName(char32_t codePoint);

// What becomes of the Latin-1 letters and signs and of the euro sign.
enum class THtmlLetters
{
    AsEntities, // "&eacute;", "&euro;": text that any reader shows alike
    AsTheyAre,  // kept, for values that must stay byte for byte what a file name is (a picture's source)
};

// Appends one character as report HTML holds it: "&", the double quote, "<" and ">" as entities; the
// controls that an HTML document cannot hold (U+0000 to U+001F but tab, line feed and carriage return,
// and U+007F) as the replacement character U+FFFD; the Latin-1 letters and signs (U+00A1 to U+00FF but
// U+00BA) and the euro sign as the letters say; every other character as it is.
void AppendHtmlCharacter(std::string& html, char32_t character,
                         THtmlLetters letters = THtmlLetters::AsEntities);

// Every character of a UTF-8 text through AppendHtmlCharacter; a malformed sequence gives U+FFFD.
std::string EscapeHtmlText(std::string_view text, THtmlLetters letters = THtmlLetters::AsEntities);

} // namespace platform
