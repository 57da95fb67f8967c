#include "reports/rtf/RtfToHtml.h"

#include "platform/Encoding.h"
#include "platform/HtmlEntities.h"

#include <cstdio>

using platform::rtf::Alignment;
using platform::rtf::CharFormat;
using platform::rtf::Document;
using platform::rtf::Paragraph;

namespace
{

constexpr std::string_view kPlainTextFont = "<font style=\"font-size:12pt; font-family:courier\">";
constexpr std::string_view kEmptyNote = "&nbsp;";

std::string WithoutMarkers(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text)
        if (c != kMarkupMarker)
            kept += c;
    return kept;
}

// A value inside a marked attribute: the last pass does not escape it.
std::string AttributeValue(std::string_view text)
{
    return platform::EscapeHtmlText(WithoutMarkers(text));
}

void AppendTag(std::string& out, std::string_view tag)
{
    out += kMarkupMarker;
    out += '<';
    out += tag;
    out += '>';
    out += kMarkupMarker;
}

std::string PointSize(int halfPoints)
{
    const int shown = platform::rtf::PageSizedHalfPoints(halfPoints);
    return std::to_string(shown / 2) + (shown % 2 != 0 ? ".5" : "");
}

std::string SpanStyle(const CharFormat& format)
{
    std::string style = "font-family:" + AttributeValue(format.fontName) +
                        ";font-size:" + PointSize(format.halfPoints) + "pt;";
    // An explicit black (colour value 0) is written as no colour; the automatic colour is the window's text
    // colour, which is written.
    if (!format.color || *format.color != platform::rtf::Color{})
        style += "color:" + ColorToHtml(format.color) + ";";
    if (format.bold)
        style += "font-weight:bold;";
    if (format.italic)
        style += "font-style:italic;";
    if (format.underline && format.strike)
        style += "text-decoration:underline line-through;";
    else if (format.underline)
        style += "text-decoration:underline;";
    else if (format.strike)
        style += "text-decoration:line-through;";
    return style;
}

// The walk's state from one line to the next.
class RichTextWalk
{
public:
    std::string Run(const Document& document)
    {
        for (const Paragraph& paragraph : document.paragraphs)
        {
            LineStart(paragraph);
            for (const platform::rtf::Run& run : paragraph.runs)
                for (const char32_t c : platform::DecodeUtf8(run.text))
                {
                    if (c == static_cast<char32_t>(platform::rtf::kLineBreak))
                    {
                        LineStart(paragraph);
                        continue;
                    }
                    Character(c, run.format);
                }
        }
        // A list lies inside the div of its alignment, so it closes first.
        CloseSpan();
        if (m_list)
            AppendTag(m_out, "/ul");
        if (m_alignment != Alignment::Left)
            AppendTag(m_out, "/div");
        return std::move(m_out);
    }

private:
    void LineStart(const Paragraph& paragraph)
    {
        CloseSpan();
        if (paragraph.alignment != m_alignment)
        {
            // A list never straddles a div.
            if (m_list)
            {
                AppendTag(m_out, "/li");
                AppendTag(m_out, "/ul");
                m_list = false;
            }
            if (m_alignment != Alignment::Left)
                AppendTag(m_out, "/div");
            m_alignment = paragraph.alignment;
            if (m_alignment == Alignment::Right)
                AppendTag(m_out, "div align=\"right\"");
            else if (m_alignment == Alignment::Center)
                AppendTag(m_out, "div align=\"center\"");
        }
        else if (!m_list)
            AppendTag(m_out, "br /");
        if (m_list)
            AppendTag(m_out, "/li");
        if (paragraph.bullet && !m_list)
        {
            AppendTag(m_out, "ul");
            m_list = true;
        }
        else if (!paragraph.bullet && m_list)
        {
            AppendTag(m_out, "/ul");
            m_list = false;
        }
        if (m_list)
            AppendTag(m_out, "li");
    }

    void Character(char32_t c, const CharFormat& format)
    {
        if (c == static_cast<char32_t>(kMarkupMarker))
            return;
        const bool printable = c >= 0x20;
        if (!m_spanOpen || m_spanFormat != format)
        {
            CloseSpan();
            if (printable)
            {
                m_spanFormat = format;
                m_spanOpen = true;
                AppendTag(m_out, "span style=\"" + SpanStyle(format) + "\"");
            }
        }
        if (printable)
            platform::AppendUtf8(m_out, c);
    }

    void CloseSpan()
    {
        if (m_spanOpen)
            AppendTag(m_out, "/span");
        m_spanOpen = false;
    }

    std::string m_out;
    Alignment m_alignment = Alignment::Left;
    bool m_list = false;
    // A flag beside the format rather than std::optional: GCC 12 at -O3 wrongly reports the optional's string
    // as maybe uninitialized.
    bool m_spanOpen = false;
    CharFormat m_spanFormat; // the format of the open span
};

bool StartsAddress(std::string_view lower, std::size_t at)
{
    const std::string_view rest = lower.substr(at);
    return rest.starts_with("http://") || rest.starts_with("https://") || rest.starts_with("ftp://") ||
           rest.starts_with("www.");
}

bool EndsAddress(char c)
{
    return c == kMarkupMarker || c == '\r' || c == '\n' || c == ' ' || c == '\t' || c == '<' || c == '>' ||
           c == '"' || c == '\'';
}

} // namespace

bool IsRtf(std::string_view text)
{
    return platform::rtf::IsRtf(text);
}

std::string HtmlEscapeChar(char32_t character)
{
    switch (character)
    {
        case '\'':
            // A numeric reference: "&acute;" would show the note's apostrophe as an acute accent, and
            // "&apos;" is unknown to HTML 4 readers.
            return "&#39;";
        case '\r':
        case '\n':
            return {};
        default:
        {
            std::string html;
            platform::AppendHtmlCharacter(html, character);
            return html;
        }
    }
}

std::string ColorToHtml(const std::optional<platform::rtf::Color>& colour)
{
    const platform::rtf::Color rgb = colour.value_or(platform::rtf::Color{});
    char text[8];
    std::snprintf(text, sizeof text, "#%.2X%.2X%.2X", rgb.red, rgb.green, rgb.blue);
    return text;
}

std::string RichTextToHtml(const Document& document)
{
    return RichTextWalk().Run(document);
}

std::string LinkUrls(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    std::string out;
    bool inside = false;
    for (std::size_t i = 0; i < text.size();)
    {
        if (text[i] == kMarkupMarker)
            inside = !inside;
        if (inside || text[i] == kMarkupMarker || !StartsAddress(lower, i))
        {
            out += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !EndsAddress(lower[end]))
            ++end;
        const std::string_view address = text.substr(i, end - i);
        const std::string scheme = address.find("://") == std::string_view::npos ? "http://" : "";
        AppendTag(out, "a href=\"" + AttributeValue(scheme + std::string(address)) + "\"");
        out += address;
        AppendTag(out, "/a");
        i = end;
    }
    return out;
}

std::string RtfToHtml(std::string_view note)
{
    const std::string text = WithoutMarkers(note);
    std::string result;
    std::string marked;
    const bool rtf = IsRtf(text);
    if (rtf)
    {
        const Document document = platform::rtf::Read(text);
        if (document.IsEmpty())
            return std::string(kEmptyNote);
        marked = RichTextToHtml(document);
    }
    else
    {
        if (text.empty())
            return std::string(kEmptyNote);
        result = kPlainTextFont;
        marked = text;
    }
    bool inside = false;
    for (const char32_t c : platform::DecodeUtf8(LinkUrls(marked)))
    {
        if (c == static_cast<char32_t>(kMarkupMarker))
            inside = !inside;
        else if (inside)
            platform::AppendUtf8(result, c);
        else
            result += HtmlEscapeChar(c);
    }
    if (!rtf)
        result += "</font>";
    return result;
}
