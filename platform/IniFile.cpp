#include "platform/IniFile.h"

#include "platform/FileIO.h"
#include "platform/NumberSyntax.h"

#include <system_error>

namespace platform
{
namespace
{

std::string_view Trim(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        const auto lower = [](char c)
        { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// A value written between a pair of quotes reads without them, as profile files do.
std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

TIniFile::TIniFile(std::filesystem::path path)
    : m_path(std::move(path))
{
    std::error_code ec;
    if (std::filesystem::exists(m_path, ec))
        Parse(ReadFileBytes(m_path));
}

TIniFile TIniFile::InMemory(std::string_view content)
{
    TIniFile ini;
    ini.Parse(content);
    return ini;
}

void TIniFile::Parse(std::string_view bytes)
{
    std::size_t start = 0;
    while (start < bytes.size())
    {
        const std::size_t lf = bytes.find('\n', start);
        if (lf == std::string_view::npos)
        {
            m_lines.push_back({std::string(bytes.substr(start)), ""});
            break;
        }
        const bool crlf = lf > start && bytes[lf - 1] == '\r';
        const std::size_t textEnd = crlf ? lf - 1 : lf;
        m_lines.push_back({std::string(bytes.substr(start, textEnd - start)), crlf ? "\r\n" : "\n"});
        start = lf + 1;
    }
}

std::vector<TIniFile::Section> TIniFile::ParseSections() const
{
    std::vector<Section> sections;
    for (std::size_t i = 0; i < m_lines.size(); ++i)
    {
        const std::string_view text = Trim(m_lines[i].text);
        if (text.empty() || text.front() == ';')
            continue;
        if (text.front() == '[')
        {
            const std::size_t close = text.find(']');
            const std::string_view name =
                Trim(text.substr(1, close == std::string_view::npos ? text.npos : close - 1));
            sections.push_back({std::string(name), i, i, {}});
            continue;
        }
        const std::size_t equals = text.find('=');
        if (sections.empty() || equals == std::string_view::npos)
            continue;
        const std::string_view key = Trim(text.substr(0, equals));
        if (key.empty())
            continue;
        Section& section = sections.back();
        section.entries.push_back({std::string(key), std::string(Unquote(Trim(text.substr(equals + 1)))), i});
        section.lastLine = i;
    }
    return sections;
}

std::optional<TIniFile::Section> TIniFile::FindSection(std::string_view name) const
{
    // Profile files use the first section of a name; keys of later duplicates are not seen.
    for (Section& section : ParseSections())
        if (SameName(section.name, name))
            return section;
    return std::nullopt;
}

bool TIniFile::SectionExists(std::string_view section) const
{
    const auto found = FindSection(section);
    return found && !found->entries.empty();
}

std::vector<std::string> TIniFile::ReadSection(std::string_view section) const
{
    std::vector<std::string> keys;
    if (const auto found = FindSection(section))
        for (const Entry& entry : found->entries)
            keys.push_back(entry.key);
    return keys;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const
{
    for (const std::string& name : ReadSection(section))
        if (SameName(name, key))
            return true;
    return false;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const
{
    if (const auto found = FindSection(section))
        for (const Entry& entry : found->entries)
            if (SameName(entry.key, key))
                return entry.value;
    return std::string(fallback);
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                                   std::int32_t fallback) const
{
    return ParseInteger(ReadString(section, key, "")).value_or(fallback);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const
{
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

std::string TIniFile::LineEnd() const
{
    for (const Line& line : m_lines)
        if (!line.end.empty())
            return line.end;
    return "\n";
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string text = std::string(key) + "=" + std::string(value);
    const std::string end = LineEnd();
    const auto found = FindSection(section);
    bool replaced = false;
    if (found)
        for (const Entry& entry : found->entries)
            if (SameName(entry.key, key))
            {
                m_lines[entry.line].text = text;
                replaced = true;
                break;
            }
    if (!replaced)
    {
        if (!m_lines.empty() && m_lines.back().end.empty())
            m_lines.back().end = end;
        if (found)
            m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(found->lastLine + 1),
                           Line{text, end});
        else
        {
            m_lines.push_back({"[" + std::string(section) + "]", end});
            m_lines.push_back({text, end});
        }
    }
    Save();
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

std::string TIniFile::Content() const
{
    std::string bytes;
    for (const Line& line : m_lines)
        bytes += line.text + line.end;
    return bytes;
}

void TIniFile::Save() const
{
    if (!m_path.empty())
        WriteFileAtomically(m_path, Content());
}

} // namespace platform
