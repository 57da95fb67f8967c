#include "foundation/untWebTools.h"

#include "foundation/TextTools.h"
#include "platform/HtmlEntities.h"

namespace
{

constexpr std::string_view kLineBreakMarkup = "<br />";

// The UTF-8 form of the euro sign U+20AC.
constexpr std::string_view kEuroSign = "\xE2\x82\xAC";

std::string OpeningTag(std::string_view name)
{
    return "<" + std::string(name) + ">";
}

std::string ClosingTag(std::string_view name)
{
    return "</" + std::string(name) + ">";
}

std::string EmptyElementTag(std::string_view name)
{
    return "<" + std::string(name) + " />";
}

// Each line break (CR LF, a lone CR or a lone LF) becomes one blank.
std::string JoinLines(std::string_view text)
{
    std::string joined;
    joined.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        joined += (text[i] == '\r' || text[i] == '\n') ? ' ' : text[i];
    }
    return joined;
}

// The entity of a UTF-8 two-byte sequence for U+00A1..U+00FF, or an empty view.
std::string_view Latin1Entity(unsigned char lead, unsigned char trail)
{
    if ((lead != 0xC2 && lead != 0xC3) || (trail & 0xC0) != 0x80)
        return {};
    const unsigned codePoint = ((lead & 0x1Fu) << 6) | (trail & 0x3Fu);
    return platform::Latin1EntityName(codePoint);
}

} // namespace

std::string TWebToolsCls::MakeTag(std::string_view name, const TTagValue& value) const
{
    if (value.IsEmpty())
        return ClosingTag(name);
    if (value.IsNull())
        return OpeningTag(name);
    const std::string oneLine = JoinLines(value.Text());
    const std::string_view text = TrimControl(oneLine);
    if (text.empty())
        return EmptyElementTag(name);
    return OpeningTag(name) + std::string(text) + ClosingTag(name);
}

bool TWebToolsCls::HasTag(std::string_view line, std::string_view name) const
{
    return line.find(EmptyElementTag(name)) != std::string_view::npos ||
           line.find(OpeningTag(name)) != std::string_view::npos;
}

int TWebToolsCls::GetTagValue(std::string_view line, std::string_view name, TTagValue& value) const
{
    value = TTagValue::Null();
    if (line.find(EmptyElementTag(name)) != std::string_view::npos)
        return 1;
    const std::string opening = OpeningTag(name);
    const std::size_t openingAt = line.find(opening);
    if (openingAt == std::string_view::npos)
        return 0;
    const std::size_t valueStart = openingAt + opening.size();
    const std::size_t closingAt = line.find(ClosingTag(name));
    if (closingAt == std::string_view::npos || closingAt < valueStart)
        value = TTagValue(std::string());
    else
        value = TTagValue(std::string(line.substr(valueStart, closingAt - valueStart)));
    return 1;
}

std::string TWebToolsCls::EncodeHTML(std::string_view text) const
{
    const std::string_view trimmed = TrimControl(text);
    if (trimmed.empty())
        return "&nbsp;";
    std::string html;
    html.reserve(trimmed.size() + trimmed.size() / 4);
    for (std::size_t i = 0; i < trimmed.size(); ++i)
    {
        const char c = trimmed[i];
        switch (c)
        {
            case '&':
                html += "&amp;";
                continue;
            case '"':
                html += "&quot;";
                continue;
            case '<':
                html += "&lt;";
                continue;
            case '>':
                html += "&gt;";
                continue;
            case '\r':
                html += kLineBreakMarkup;
                continue;
            default:
                break;
        }
        if (i + 1 < trimmed.size())
        {
            const std::string_view entity =
                Latin1Entity(static_cast<unsigned char>(c), static_cast<unsigned char>(trimmed[i + 1]));
            if (!entity.empty())
            {
                html += '&';
                html += entity;
                html += ';';
                ++i;
                continue;
            }
        }
        if (trimmed.substr(i, kEuroSign.size()) == kEuroSign)
        {
            html += "&euro;";
            i += kEuroSign.size() - 1;
            continue;
        }
        html += c;
    }
    return html;
}
