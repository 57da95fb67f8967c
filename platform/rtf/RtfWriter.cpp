// The RTF writer: a font table and a colour table of what the runs use, then one "\pard" paragraph per
// paragraph, each run opened with its whole format after "\plain", so that a run reads the same whatever
// comes before it.
#include "platform/Encoding.h"
#include "platform/rtf/RtfDocument.h"

#include <algorithm>
#include <cstdio>

namespace platform::rtf
{
namespace
{

template <typename T>
std::size_t IndexOf(std::vector<T>& list, const T& value)
{
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end())
        return static_cast<std::size_t>(it - list.begin());
    list.push_back(value);
    return list.size() - 1;
}

std::string Hex(unsigned char byte)
{
    char text[5];
    std::snprintf(text, sizeof text, "\\'%02x", byte);
    return text;
}

void AppendUnicode(std::string& out, char32_t codePoint)
{
    const auto unit = [&](char32_t value)
    {
        const int signedValue = value > 0x7FFF ? static_cast<int>(value) - 65536 : static_cast<int>(value);
        out += "\\u" + std::to_string(signedValue) + '?';
    };
    if (codePoint > 0xFFFF)
    {
        codePoint -= 0x10000;
        unit(0xD800 + (codePoint >> 10));
        unit(0xDC00 + (codePoint & 0x3FF));
    }
    else
        unit(codePoint);
}

// Text of a run or a font name: ASCII as it is, the markup characters escaped, the rest of Windows-1252 as
// "\'hh", every other character as "\uN" followed by "?" for readers that do not know it.
std::string EscapedText(std::string_view utf8)
{
    std::string out;
    for (const char32_t c : DecodeUtf8(utf8))
    {
        if (c == '\\' || c == '{' || c == '}')
        {
            out += '\\';
            out += static_cast<char>(c);
        }
        else if (c == '\t')
            out += "\\tab ";
        else if (c == static_cast<char32_t>(kLineBreak) || c == '\n')
            out += "\\line ";
        else if (c < 0x20)
            continue;
        else if (c < 0x80)
            out += static_cast<char>(c);
        else
        {
            std::string one;
            AppendUtf8(one, c);
            const std::string encoded = Utf8ToWindows1252(one);
            if (encoded != "?")
                out += Hex(static_cast<unsigned char>(encoded[0]));
            else
                AppendUnicode(out, c);
        }
    }
    return out;
}

class Writer
{
public:
    explicit Writer(const Document& document)
        : m_document(document)
    {
        for (const Paragraph& paragraph : document.paragraphs)
            for (const Run& run : paragraph.runs)
            {
                IndexOf(m_fonts, run.format.fontName);
                if (run.format.color)
                    IndexOf(m_colors, *run.format.color);
            }
    }

    std::string Output()
    {
        std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
        for (std::size_t i = 0; i < m_fonts.size(); ++i)
            out += "{\\f" + std::to_string(i) + "\\fnil " + EscapedText(m_fonts[i]) + ";}";
        out += "}\r\n{\\colortbl ;";
        for (const Color& color : m_colors)
            out += "\\red" + std::to_string(color.red) + "\\green" + std::to_string(color.green) + "\\blue" +
                   std::to_string(color.blue) + ';';
        out += "}\r\n";
        for (const Paragraph& paragraph : m_document.paragraphs)
            WriteParagraph(paragraph, out);
        out += "}\r\n";
        return out;
    }

private:
    void WriteParagraph(const Paragraph& paragraph, std::string& out)
    {
        out += "\\pard";
        if (paragraph.alignment == Alignment::Right)
            out += "\\qr";
        else if (paragraph.alignment == Alignment::Center)
            out += "\\qc";
        if (paragraph.bullet)
            out += "{\\pntext\\'95\\tab}{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\'95}}\\fi-360\\li360";
        for (const Run& run : paragraph.runs)
            WriteRun(run, out);
        out += "\\par\r\n";
    }

    void WriteRun(const Run& run, std::string& out)
    {
        const CharFormat& format = run.format;
        out += "\\plain\\f" + std::to_string(IndexOf(m_fonts, format.fontName)) + "\\fs" +
               std::to_string(format.halfPoints > 0 ? format.halfPoints : 24);
        if (format.color)
            out += "\\cf" + std::to_string(IndexOf(m_colors, *format.color) + 1);
        if (format.bold)
            out += "\\b";
        if (format.italic)
            out += "\\i";
        if (format.underline)
            out += "\\ul";
        if (format.strike)
            out += "\\strike";
        out += ' ';
        out += EscapedText(run.text);
    }

    const Document& m_document;
    std::vector<std::string> m_fonts;
    std::vector<Color> m_colors;
};

} // namespace

std::string Write(const Document& document)
{
    return Writer(document).Output();
}

} // namespace platform::rtf
