#pragma once
// The line-per-element text of case files: a writer that builds the lines (each element on one line,
// indented by steps of two blanks) and a reader that finds a section by scanning and then takes the
// following lines by position. Files are Windows-1252 with CR LF line ends; text in memory is UTF-8.
#include "foundation/NumberRules.h"
#include "foundation/untWebTools.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A section that cannot be read or written as expected; section readers and writers turn it into their
// failure result.
class TCaseFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Why the reader refused the value of an element.
enum class TValueRefusal : int
{
    OutsideLimits = 0, // a number outside the limits of what the element holds
    NoValue = 1,       // the empty element where a value is needed
    NotANumber = 2,    // a text that is no finite number: letters, "NaN", "inf", "1e309"
    NotWhole = 3,      // a number with decimals, or in a real's form, where a whole number is needed
};

// A value the reader refused: its element, the text it read and why; for a whole number beyond the 32-bit
// range the program counts in, that number and the range.
struct TRefusedValue
{
    std::string Element;
    std::string Text;
    TValueRefusal Refusal = TValueRefusal::NotANumber;
    double Value = 0.0;
    TNumberBounds Bounds;
    std::size_t Line = 0; // of the file, from 0
};

// Element values are escaped so that every text reads back as it was: "<" as "&lt;", an "&" that would
// otherwise read as a reference as "&amp;", and as decimal character references ("&#10;", "&#321;") the
// line breaks, the blanks and controls that trimming would remove at either end, and the characters that
// have no Windows-1252 code. Every other character stands as it is, so a text that needs none of this
// keeps the bytes that earlier versions wrote. A text made only of blanks and controls is no text and
// gives the empty text (the empty element). Throws TCaseFileError for a text that is not well-formed
// UTF-8, which no file could hold.
std::string EscapeCaseFileText(std::string_view text);
// The reverse: "&lt;", "&amp;" and decimal character references are read back; any other "&" stays as
// it stands, as earlier versions wrote it.
std::string UnescapeCaseFileText(std::string_view text);

class TCaseFileWriter
{
public:
    // Reals are written with this decimal separator (the user's, at the time of saving).
    explicit TCaseFileWriter(char decimalSeparator);

    void Line(int indent, std::string_view text);
    void Open(int indent, std::string_view name);         // "<name>"
    void Close(int indent, std::string_view name);        // "</name>"
    void EmptyElement(int indent, std::string_view name); // "<name />"
    // A leaf element: the value escaped (EscapeCaseFileText); an empty or blank value is written as the
    // empty element. A value that cannot be written throws TCaseFileError naming the element.
    void Text(int indent, std::string_view name, std::string_view value);
    void Int(int indent, std::string_view name, std::int64_t value);
    // Up to 15 significant digits; a value that is not finite throws TCaseFileError.
    void Real(int indent, std::string_view name, double value);
    // "True" / "False".
    void BoolWord(int indent, std::string_view name, bool value);

    char DecimalSeparator() const { return m_separator; }
    const std::vector<std::string>& Lines() const { return m_lines; }
    // The file's bytes: Windows-1252, every line ended by CR LF.
    std::string Bytes() const;

private:
    TWebToolsCls m_tags;
    char m_separator;
    std::vector<std::string> m_lines;
};

class TCaseFileReader
{
public:
    // Lines end with CR LF or LF alone.
    static TCaseFileReader FromBytes(std::string_view windows1252Bytes);
    // Throws platform::StratovaError when the file cannot be read.
    static TCaseFileReader FromFile(const std::filesystem::path& path);

    void Rewind() { m_position = 0; }
    // From the current line on, finds the first line holding the element (its opening tag or its empty
    // form) and stands after it. False when the file ends first.
    bool ScanFor(std::string_view name);
    bool RewindAndScan(std::string_view name);
    // The next line; false at the end of the file.
    bool NextLine(std::string& line);
    bool AtEnd() const { return m_position >= m_lines.size(); }
    // True when the next line holds this opening or closing tag alone; the line is not taken.
    bool NextLineIs(std::string_view tag) const;

    // Takes the next line and reads the element there: Null for the empty form, the text otherwise with
    // its escapes read back (an opening tag alone gives an empty text). Throws TCaseFileError when the file
    // ends or the line does not hold that element.
    TTagValue Value(std::string_view name);
    // Typed reads of the next line; a Null value or a text that is not of the type throws TCaseFileError,
    // and the value is kept as refused (RefusedOnLastLine).
    std::string Text(std::string_view name);
    std::string TextOrEmpty(std::string_view name); // a Null value reads as the empty text
    std::int32_t Int(std::string_view name);
    // An integer within the limits, both taken; one outside them is refused (OutsideLimits). A Null value
    // gives nullValue when there is one.
    std::int32_t IntWithin(std::string_view name, std::int32_t lowest, std::int32_t highest,
                           std::optional<std::int32_t> nullValue = std::nullopt);
    double Real(std::string_view name); // "," or "." and exponents
    // "True" in any letter case, or a non-zero integer, is true.
    bool Bool(std::string_view name);
    // The next line must hold this opening or closing tag alone (throws otherwise).
    void Expect(std::string_view tag);
    // True when the next line holds the empty form of the element (the line is then taken).
    bool TakeEmptyElement(std::string_view name);

    const std::vector<std::string>& Lines() const { return m_lines; }
    std::size_t Position() const { return m_position; }
    // Stands the reader where Position() said it stood, or at the end.
    void ReturnTo(std::size_t position)
    {
        m_position = position < m_lines.size() ? position : m_lines.size();
    }
    // The value a typed read refused on the line last taken: the one that stopped the reading, whoever
    // caught its exception. None when the last line taken held no refused value.
    std::optional<TRefusedValue> RefusedOnLastLine() const;

private:
    explicit TCaseFileReader(std::vector<std::string> lines)
        : m_lines(std::move(lines))
    {
    }
    const std::string& TakeLine(std::string_view expected);
    // The integer the text reads as; a text that is none is refused.
    std::int32_t IntOf(std::string_view name, const std::string& text);
    // Keeps the value as refused and throws TCaseFileError naming the element and the text.
    [[noreturn]] void Refuse(std::string_view name, std::string text, TValueRefusal refusal,
                             double value = 0.0, TNumberBounds bounds = {});

    TWebToolsCls m_tags;
    std::vector<std::string> m_lines;
    std::size_t m_position = 0;
    std::optional<TRefusedValue> m_refused;
};

// Reads past the "locked" and "state" lines that end a record, whatever they hold: a record taken from a case
// file is neither locked nor delivered. Throws TCaseFileError, as the reads do, when the next two lines are
// not those two elements.
void SkipLockedAndState(TCaseFileReader& reader);
