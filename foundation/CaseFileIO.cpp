#include "foundation/CaseFileIO.h"

#include "foundation/NumberFormat.h"
#include "foundation/TextTools.h"
#include "platform/Encoding.h"
#include "platform/FileIO.h"
#include "platform/NumberSyntax.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace
{

// ---- escapes of element values ------------------------------------------------------------------------

struct TReference
{
    char32_t character;
    std::size_t length;
};

// Seven decimal digits reach past the last code point; a longer run is no reference.
constexpr std::size_t kMaxReferenceDigits = 7;

// The reference that starts at text[pos], if any: "&amp;", "&lt;" or "&#" + decimal digits + ";" naming a
// code point. The writer and the reader share it, so what one leaves as it stands the other reads so.
template <class Char>
std::optional<TReference> ReferenceAt(std::basic_string_view<Char> text, std::size_t pos)
{
    const auto startsWith = [&](std::string_view ascii)
    {
        if (text.size() - pos < ascii.size())
            return false;
        for (std::size_t i = 0; i < ascii.size(); ++i)
            if (text[pos + i] != static_cast<Char>(ascii[i]))
                return false;
        return true;
    };
    if (startsWith("&amp;"))
        return TReference{U'&', 5};
    if (startsWith("&lt;"))
        return TReference{U'<', 4};
    if (!startsWith("&#"))
        return std::nullopt;
    std::size_t at = pos + 2;
    char32_t codePoint = 0;
    while (at < text.size() && at - pos - 2 < kMaxReferenceDigits && text[at] >= '0' && text[at] <= '9')
        codePoint = codePoint * 10 + static_cast<char32_t>(text[at++] - '0');
    if (at == pos + 2 || at >= text.size() || text[at] != ';')
        return std::nullopt;
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    return TReference{codePoint, at + 1 - pos};
}

void AppendReference(std::string& out, char32_t codePoint)
{
    out += "&#" + std::to_string(static_cast<std::uint32_t>(codePoint)) + ";";
}

// The characters that trimming removes from either end of a value.
bool IsTrimmed(char32_t codePoint)
{
    return codePoint <= U' ';
}

std::string Indent(int indent)
{
    return std::string(static_cast<std::size_t>(indent < 0 ? 0 : indent), ' ');
}

std::string AsciiLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

} // namespace

std::string EscapeCaseFileText(std::string_view text)
{
    if (!platform::IsWellFormedUtf8(text))
        throw TCaseFileError("The text is not well-formed UTF-8.");
    const std::u32string codePoints = platform::DecodeUtf8(text);
    const std::u32string_view view(codePoints);
    std::size_t keptFrom = 0;
    while (keptFrom < view.size() && IsTrimmed(view[keptFrom]))
        ++keptFrom;
    if (keptFrom == view.size())
        return std::string(); // a blank text is no text: the empty element
    std::size_t keptTo = view.size();
    while (keptTo > keptFrom && IsTrimmed(view[keptTo - 1]))
        --keptTo;
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < view.size(); ++i)
    {
        const char32_t c = view[i];
        const bool atAnEnd = i < keptFrom || i >= keptTo;
        if (c == U'<')
            escaped += "&lt;";
        else if (c == U'&' && ReferenceAt(view, i))
            escaped += "&amp;";
        else if (c == U'\r' || c == U'\n' || (atAnEnd && IsTrimmed(c)) || !platform::HasWindows1252Code(c))
            AppendReference(escaped, c);
        else
            platform::AppendUtf8(escaped, c);
    }
    return escaped;
}

std::string UnescapeCaseFileText(std::string_view text)
{
    if (text.find('&') == std::string_view::npos)
        return std::string(text);
    std::string read;
    read.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size())
    {
        if (text[pos] == '&')
            if (const std::optional<TReference> reference = ReferenceAt(text, pos))
            {
                platform::AppendUtf8(read, reference->character);
                pos += reference->length;
                continue;
            }
        read += text[pos++];
    }
    return read;
}

// ---- writer ------------------------------------------------------------------------------------------

TCaseFileWriter::TCaseFileWriter(char decimalSeparator)
    : m_separator(decimalSeparator)
{
}

void TCaseFileWriter::Line(int indent, std::string_view text)
{
    m_lines.push_back(Indent(indent) + std::string(text));
}

void TCaseFileWriter::Open(int indent, std::string_view name)
{
    Line(indent, m_tags.MakeTag(name, TTagValue::Null()));
}

void TCaseFileWriter::Close(int indent, std::string_view name)
{
    Line(indent, m_tags.MakeTag(name, TTagValue()));
}

void TCaseFileWriter::EmptyElement(int indent, std::string_view name)
{
    Line(indent, m_tags.MakeTag(name, TTagValue(std::string())));
}

void TCaseFileWriter::Text(int indent, std::string_view name, std::string_view value)
{
    std::string escaped;
    try
    {
        escaped = EscapeCaseFileText(value);
    }
    catch (const TCaseFileError& e)
    {
        throw TCaseFileError("\"" + std::string(name) + "\": " + e.what());
    }
    Line(indent, m_tags.MakeTag(name, TTagValue(std::move(escaped))));
}

void TCaseFileWriter::Int(int indent, std::string_view name, std::int64_t value)
{
    Text(indent, name, std::to_string(value));
}

void TCaseFileWriter::Real(int indent, std::string_view name, double value)
{
    try
    {
        Text(indent, name, FormatGeneral15(value, m_separator));
    }
    catch (const std::domain_error& e)
    {
        throw TCaseFileError("\"" + std::string(name) + "\": " + e.what());
    }
}

void TCaseFileWriter::BoolWord(int indent, std::string_view name, bool value)
{
    Text(indent, name, value ? "True" : "False");
}

std::string TCaseFileWriter::Bytes() const
{
    std::string bytes;
    for (const std::string& line : m_lines)
        bytes += platform::Utf8ToWindows1252(line) + "\r\n";
    return bytes;
}

// ---- reader ------------------------------------------------------------------------------------------

TCaseFileReader TCaseFileReader::FromBytes(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size())
    {
        std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos)
            end = bytes.size();
        if (end > start && bytes[end - 1] == '\r')
            --end;
        lines.push_back(platform::Windows1252ToUtf8(bytes.substr(start, end - start)));
        start = next;
    }
    return TCaseFileReader(std::move(lines));
}

TCaseFileReader TCaseFileReader::FromFile(const std::filesystem::path& path)
{
    return FromBytes(platform::ReadFileBytes(path));
}

bool TCaseFileReader::ScanFor(std::string_view name)
{
    while (m_position < m_lines.size())
        if (m_tags.HasTag(m_lines[m_position++], name))
            return true;
    return false;
}

bool TCaseFileReader::RewindAndScan(std::string_view name)
{
    Rewind();
    return ScanFor(name);
}

bool TCaseFileReader::NextLine(std::string& line)
{
    if (m_position >= m_lines.size())
        return false;
    line = m_lines[m_position++];
    return true;
}

bool TCaseFileReader::NextLineIs(std::string_view tag) const
{
    return !AtEnd() && TrimControl(m_lines[m_position]) == tag;
}

const std::string& TCaseFileReader::TakeLine(std::string_view expected)
{
    if (m_position >= m_lines.size())
        throw TCaseFileError("The file ends where \"" + std::string(expected) + "\" was expected.");
    return m_lines[m_position++];
}

TTagValue TCaseFileReader::Value(std::string_view name)
{
    const std::string& line = TakeLine(name);
    TTagValue value;
    if (m_tags.GetTagValue(line, name, value) == 0)
        throw TCaseFileError("\"" + std::string(name) + "\" was expected on the line: " + line);
    if (value.IsText())
        value = TTagValue(UnescapeCaseFileText(value.Text()));
    return value;
}

void TCaseFileReader::Refuse(std::string_view name, std::string text, TValueRefusal refusal, double value,
                             TNumberBounds bounds)
{
    const std::string message = "\"" + std::string(name) + "\" cannot be read from \"" + text + "\".";
    m_refused =
        TRefusedValue{std::string(name), std::move(text), refusal, value, std::move(bounds), m_position - 1};
    throw TCaseFileError(message);
}

std::optional<TRefusedValue> TCaseFileReader::RefusedOnLastLine() const
{
    if (m_refused && m_refused->Line + 1 == m_position)
        return m_refused;
    return std::nullopt;
}

std::string TCaseFileReader::Text(std::string_view name)
{
    const TTagValue value = Value(name);
    if (value.IsNull())
        Refuse(name, {}, TValueRefusal::NoValue);
    return value.Text();
}

std::string TCaseFileReader::TextOrEmpty(std::string_view name)
{
    const TTagValue value = Value(name);
    return value.IsNull() ? std::string() : value.Text();
}

std::int32_t TCaseFileReader::Int(std::string_view name)
{
    return IntOf(name, Text(name));
}

std::int32_t TCaseFileReader::IntOf(std::string_view name, const std::string& text)
{
    if (const auto value = platform::ParseInteger(TrimControl(text)))
        return *value;
    // Why it is no integer: a whole number the program cannot count to, a number with decimals, or no
    // number at all.
    const auto real = ParsePortableReal(TrimControl(text));
    if (!real)
        Refuse(name, text, TValueRefusal::NotANumber);
    const double lowest = std::numeric_limits<std::int32_t>::min();
    const double highest = std::numeric_limits<std::int32_t>::max();
    if (*real == std::trunc(*real) && (*real < lowest || *real > highest))
        Refuse(name, text, TValueRefusal::OutsideLimits, *real, TNumberBounds::Between(lowest, highest));
    Refuse(name, text, TValueRefusal::NotWhole, *real);
}

std::int32_t TCaseFileReader::IntWithin(std::string_view name, std::int32_t lowest, std::int32_t highest,
                                        std::optional<std::int32_t> nullValue)
{
    const TTagValue read = Value(name);
    if (read.IsNull())
    {
        if (nullValue)
            return *nullValue;
        Refuse(name, {}, TValueRefusal::NoValue);
    }
    const std::int32_t value = IntOf(name, read.Text());
    if (value < lowest || value > highest)
        Refuse(name, read.Text(), TValueRefusal::OutsideLimits, value,
               TNumberBounds::Between(lowest, highest));
    return value;
}

double TCaseFileReader::Real(std::string_view name)
{
    const std::string text = Text(name);
    const auto value = ParsePortableReal(TrimControl(text));
    if (!value)
        Refuse(name, text, TValueRefusal::NotANumber);
    return *value;
}

bool TCaseFileReader::Bool(std::string_view name)
{
    const std::string text(TrimControl(Text(name)));
    const std::string lower = AsciiLower(text);
    if (lower == "true")
        return true;
    if (lower == "false")
        return false;
    const auto value = platform::ParseInteger(text);
    if (!value)
        throw TCaseFileError("\"" + std::string(name) + "\" is not a boolean: " + text);
    return *value != 0;
}

void TCaseFileReader::Expect(std::string_view tag)
{
    const std::string& line = TakeLine(tag);
    if (TrimControl(line) != tag)
        throw TCaseFileError("\"" + std::string(tag) + "\" was expected on the line: " + line);
}

bool TCaseFileReader::TakeEmptyElement(std::string_view name)
{
    if (m_position >= m_lines.size())
        return false;
    const std::string emptyForm = "<" + std::string(name) + " />";
    if (m_lines[m_position].find(emptyForm) == std::string::npos)
        return false;
    ++m_position;
    return true;
}

void SkipLockedAndState(TCaseFileReader& reader)
{
    reader.Value("locked");
    reader.Value("state");
}
