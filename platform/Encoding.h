#pragma once
// Text in memory is UTF-8; the files the program shares with engineers (case files, reports, written
// texts) are Windows-1252. These converters are the one place where the two meet.
#include <string>
#include <string_view>

namespace platform
{

// Every byte maps to one character; the five bytes that Windows-1252 leaves undefined map to the C1
// control of the same number, so a decode followed by an encode gives back the same bytes.
std::string Windows1252ToUtf8(std::string_view bytes);

// A character with no Windows-1252 code, or a malformed UTF-8 sequence, is written as "?".
std::string Utf8ToWindows1252(std::string_view text);

// The same for HTML: a character with no Windows-1252 code is written as its decimal numeric character
// reference ("&#337;" for U+0151), so a browser shows it; a malformed sequence gives "&#65533;".
std::string Utf8ToWindows1252Html(std::string_view text);

// True when the character has a Windows-1252 byte (the five undefined bytes count as their C1 controls).
bool HasWindows1252Code(char32_t codePoint);

// True when the text is well-formed UTF-8 (no stray, overlong or surrogate sequences).
bool IsWellFormedUtf8(std::string_view text);

// The code points of a UTF-8 text; a malformed sequence gives U+FFFD for each byte it spans.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace platform
