#include "foundation/CaseFileIO.h"

#include "foundation/NumberFormat.h"
#include "foundation/TextTools.h"
#include "platform/Encoding.h"
#include "platform/FileIO.h"
#include "platform/NumberSyntax.h"

#include <stdexcept>

namespace
{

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
    Line(indent, m_tags.MakeTag(name, TTagValue(std::string(value))));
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

void TCaseFileWriter::SaveTo(const std::filesystem::path& path) const
{
    platform::WriteFileAtomically(path, Bytes());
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
    return value;
}

std::string TCaseFileReader::Text(std::string_view name)
{
    const TTagValue value = Value(name);
    if (value.IsNull())
        throw TCaseFileError("\"" + std::string(name) + "\" has no value.");
    return value.Text();
}

std::string TCaseFileReader::TextOrEmpty(std::string_view name)
{
    const TTagValue value = Value(name);
    return value.IsNull() ? std::string() : value.Text();
}

std::int32_t TCaseFileReader::Int(std::string_view name)
{
    const std::string text = Text(name);
    const auto value = platform::ParseInteger(TrimControl(text));
    if (!value)
        throw TCaseFileError("\"" + std::string(name) + "\" is not an integer: " + text);
    return *value;
}

double TCaseFileReader::Real(std::string_view name)
{
    const std::string text = Text(name);
    const auto value = ParsePortableReal(TrimControl(text));
    if (!value)
        throw TCaseFileError("\"" + std::string(name) + "\" is not a number: " + text);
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
