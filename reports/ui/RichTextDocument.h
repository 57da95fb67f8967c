#pragma once
// The note editors' Qt document and the RTF model, both ways: what an editor shows is what its RTF holds.
// Only what RTF notes keep crosses: paragraphs with their alignment and bullet, and runs with their font,
// size, colour and style. Pictures, tables and other formatting are left behind.
#include "platform/rtf/RtfDocument.h"

#include <string>
#include <vector>

class QTextCharFormat;
class QTextDocument;

platform::rtf::Document DocumentFromQt(const QTextDocument& document);
// Replaces the document's content.
void DocumentToQt(const platform::rtf::Document& model, QTextDocument& document);

platform::rtf::CharFormat CharFormatFromQt(const QTextCharFormat& format, const QTextDocument& document);
QTextCharFormat CharFormatToQt(const platform::rtf::CharFormat& format);

// A note as the string lists of the callers hold it: a text that starts as RTF is shown formatted, any other
// plainly, each line a paragraph.
void LoadNote(const std::vector<std::string>& lines, QTextDocument& document);
// The document as RTF lines.
std::vector<std::string> NoteLines(const QTextDocument& document);

// The lines of a text, split at CR LF, LF or CR; a line end at the very end starts no further line.
std::vector<std::string> SplitLines(const std::string& text);
// The lines of a note as one text, separated by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);
