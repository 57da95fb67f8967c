#include "foundation/untWebTools.h"

#include "foundation/TextTools.h"
#include "platform/Encoding.h"
#include "platform/HtmlEntities.h"

namespace
{

constexpr std::string_view kLineBreakMarkup = "<br />";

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
    for (const char32_t c : platform::DecodeUtf8(trimmed))
    {
        if (c == '\r')
            html += kLineBreakMarkup;
        else
            platform::AppendHtmlCharacter(html, c);
    }
    return html;
}
