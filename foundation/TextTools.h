#pragma once
// Small text helpers shared by the number parser, the digest passwords, the case-file tags and the
// window hints, and the marks of translated texts.
#include <initializer_list>
#include <string>
#include <string_view>

// Removes the leading and trailing characters with codes up to 32 (blanks and control characters).
// Works byte by byte, so the bytes of non-ASCII UTF-8 characters (0x80 and above) are never removed.
std::string_view TrimControl(std::string_view text);

// Breaks a long text into lines at blanks for a hint: walking from the end, a carriage return and line
// feed go in front of each blank that has at least n characters behind it since the last break. The
// first n - 1 characters are never broken. Positions count UTF-8 characters, not bytes. An empty text or
// n <= 0 returns the text unchanged.
std::string WrapTextAtBlanks(std::string_view text, int n);

// The text with its marks %1, %2, ... replaced by the values in order; a value whose mark a translation lost
// is added at the end in brackets, so that the text still names it.
std::string FillMarks(std::string text, std::initializer_list<std::string> values);
