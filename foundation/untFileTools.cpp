#include "foundation/untFileTools.h"

#include "platform/Encoding.h"
#include "platform/FileIO.h"

namespace
{

// Upper case of a Windows-1252 byte for the ASCII and the Latin letters of the code page.
unsigned char FoldCase(unsigned char byte)
{
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
        return static_cast<unsigned char>(byte - 0x20);
    switch (byte)
    {
        case 0x9A: // s caron
        case 0x9C: // oe ligature
        case 0x9E: // z caron
            return static_cast<unsigned char>(byte - 0x10);
        case 0xFF: // y diaeresis
            return 0x9F;
        default:
            return byte;
    }
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Every occurrence of pattern in any letter case replaced, scanning left to right without overlaps.
std::string ReplaceIgnoringCase(std::string_view line, std::string_view pattern, std::string_view replacement)
{
    std::string replaced;
    std::size_t i = 0;
    while (i < line.size())
    {
        if (EqualIgnoringCase(line.substr(i, pattern.size()), pattern))
        {
            replaced += replacement;
            i += pattern.size();
        }
        else
            replaced += line[i++];
    }
    return replaced;
}

std::string ReplacedLine(std::string_view line, std::string_view pattern, std::string_view replacement)
{
    if (pattern.empty() || line.find(pattern) == std::string_view::npos)
        return std::string(line);
    return ReplaceIgnoringCase(line, pattern, replacement);
}

} // namespace

void TFileToolsCls::CopyFile(const std::filesystem::path& source, const std::filesystem::path& target) const
{
    platform::WriteFileAtomically(target, platform::ReadFileBytes(source));
}

void TFileToolsCls::CopyTextReplacing(const std::filesystem::path& source,
                                      const std::filesystem::path& target, std::string_view oldPattern,
                                      std::string_view newPattern) const
{
    const std::string bytes = platform::ReadFileBytes(source);
    const std::string pattern = platform::Utf8ToWindows1252(oldPattern);
    const std::string replacement = platform::Utf8ToWindows1252(newPattern);
    std::string copied;
    copied.reserve(bytes.size());
    std::size_t lineStart = 0;
    while (lineStart < bytes.size())
    {
        std::size_t lineEnd = bytes.find('\n', lineStart);
        const std::size_t next = lineEnd == std::string::npos ? bytes.size() : lineEnd + 1;
        if (lineEnd == std::string::npos)
            lineEnd = bytes.size();
        std::string_view line(bytes.data() + lineStart, lineEnd - lineStart);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        copied += ReplacedLine(line, pattern, replacement);
        copied += "\r\n";
        lineStart = next;
    }
    platform::WriteFileAtomically(target, copied);
}

std::string TFileToolsCls::RemoveExtension(std::string_view fileName) const
{
    const std::size_t separator = fileName.find_last_of("/\\");
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || (separator != std::string_view::npos && dot < separator))
        return std::string(fileName);
    return std::string(fileName.substr(0, dot));
}
