#include "platform/rtf/RtfDocument.h"

namespace platform::rtf
{

void Paragraph::Append(std::string_view text, const CharFormat& format)
{
    if (text.empty())
        return;
    if (!runs.empty() && runs.back().format == format)
        runs.back().text += text;
    else
        runs.push_back(Run{std::string(text), format});
}

std::string Paragraph::Text() const
{
    std::string text;
    for (const Run& run : runs)
        text += run.text;
    return text;
}

bool Document::IsEmpty() const
{
    return paragraphs.size() == 1 && paragraphs.front().runs.empty();
}

std::string Document::PlainText() const
{
    std::string text;
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
    {
        if (i > 0)
            text += '\n';
        text += paragraphs[i].Text();
    }
    return text;
}

bool IsRtf(std::string_view text)
{
    return text.starts_with("{\\rtf");
}

} // namespace platform::rtf
