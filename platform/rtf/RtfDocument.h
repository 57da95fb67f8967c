#pragma once
// Rich text as the note editors write it and the reports convert it: paragraphs (alignment, bullet) made of
// runs of characters that share one format (font name, size, colour, bold, italic, underline, strike-out),
// with a reader and a writer for the subset of RTF that such notes need. Plain C++; the editors' Qt
// document is converted to and from this model elsewhere.
//
// The reader takes what word processors write best-effort: it reads the font and colour tables, the
// paragraph and character properties of the subset, "\'hh" and "\uN" characters, the bullet forms of
// older and newer writers ("\pntext", "{\*\pn...}", "\ls", "\listtext"), and skips every other destination.
// It never fails: unbalanced braces, truncated escapes, any nesting depth and any length are read in one
// pass, in time linear in the size of the text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::rtf
{

// The numbers of the rich edit control: left 0, right 1, centre 2. Justified text is read as left.
enum class Alignment : int
{
    Left = 0,
    Right = 1,
    Center = 2,
};

struct Color
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Color&, const Color&) = default;
};

// Font sizes, in half points, that a page can show: from 1 pt up to 720 pt (ten inches, the height of the
// text of a printed page); anything else is brought to the nearest of the two.
inline constexpr int kSmallestHalfPoints = 2;
inline constexpr int kLargestHalfPoints = 1440;
constexpr int PageSizedHalfPoints(int halfPoints)
{
    return halfPoints < kSmallestHalfPoints  ? kSmallestHalfPoints
           : halfPoints > kLargestHalfPoints ? kLargestHalfPoints
                                             : halfPoints;
}

struct CharFormat
{
    std::string fontName;       // empty: the reader's default
    int halfPoints = 24;        // the size in half points, as RTF counts it (24 = 12 pt)
    std::optional<Color> color; // none: the automatic colour (the window's text colour)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;

    friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

// A line break inside a paragraph ("\line") is this character in a run's text; a tab is '\t'.
inline constexpr char kLineBreak = '\v';

struct Run
{
    std::string text; // UTF-8
    CharFormat format;

    friend bool operator==(const Run&, const Run&) = default;
};

struct Paragraph
{
    Alignment alignment = Alignment::Left;
    bool bullet = false;
    std::vector<Run> runs; // never an empty run, never two neighbours of one format

    // Appends the text, joining it to the last run when the format is the same.
    void Append(std::string_view text, const CharFormat& format);
    std::string Text() const;

    friend bool operator==(const Paragraph&, const Paragraph&) = default;
};

// At least one paragraph; a document with one empty paragraph holds no text.
struct Document
{
    std::vector<Paragraph> paragraphs{Paragraph{}};

    bool IsEmpty() const;
    // The paragraphs' texts joined by "\n".
    std::string PlainText() const;

    friend bool operator==(const Document&, const Document&) = default;
};

// True when the text starts with exactly "{\rtf".
bool IsRtf(std::string_view text);

// Reads RTF. Characters outside ASCII written raw in the text are read as UTF-8 when they form UTF-8, else
// as Windows-1252 bytes.
Document Read(std::string_view rtf);

// Writes RTF that Read gives back equal: ASCII only ("\'hh" for the rest of Windows-1252, "\uN" with a "?"
// for anyone else), a font table of the fonts used, a colour table of the colours used, and each bullet both
// ways ("\pntext" and "\pn") so that other programs show it too.
std::string Write(const Document& document);

} // namespace platform::rtf
