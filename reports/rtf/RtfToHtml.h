#pragma once
// Turns an operator's note (RTF from the note editor, or plain text) into an HTML fragment that a report cell
// can hold: paragraphs, alignment, bullet lists, font, size, colour and style kept, web addresses made links,
// every other character escaped. Texts are UTF-8; the report file encodes them.
//
// The passes mark the markup they generate with the marker character (code 1) on both sides, so that later
// passes copy it unchanged and escape only the note's own text. Marker characters that the note itself holds
// are removed first: a note can never pass markup of its own into a report.
#include "platform/rtf/RtfDocument.h"

#include <string>
#include <string_view>

inline constexpr char kMarkupMarker = '\x01';

// The whole conversion. A note without any character gives "&nbsp;".
std::string RtfToHtml(std::string_view text);

// True when the text starts with exactly "{\rtf".
bool IsRtf(std::string_view text);

// The walk over a rich-text note: its text with marked tags. Every line of a paragraph starts with the
// paragraph's tags (a line break, the alignment's div, the list's items); a span holds the format of its
// characters and never crosses a line.
std::string RichTextToHtml(const platform::rtf::Document& document);

// Links for web addresses outside the marked markup, the markers kept. An address runs from "http://",
// "https://", "ftp://" or "www." (any letter case) up to a blank, a tab, a line end, "<", ">", a quote or a
// marker; the link's href gets "http://" when the address has no scheme, and is escaped.
std::string LinkUrls(std::string_view text);

// One character of a note as report HTML holds it: the apostrophe as "&#39;", CR and LF removed, any
// other character through the reports' one escaper (platform::AppendHtmlCharacter: the markup characters,
// the Latin-1 letters and signs and the euro sign as entities, the controls HTML cannot hold replaced,
// the typographic quotes unchanged).
std::string HtmlEscapeChar(char32_t character);

// "#RRGGBB" with upper-case hexadecimal digits; the automatic colour is the window's text colour, black.
std::string ColorToHtml(const std::optional<platform::rtf::Color>& colour);
