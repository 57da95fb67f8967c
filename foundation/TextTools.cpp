#include "foundation/TextTools.h"

#include <cstddef>
#include <vector>

namespace
{

bool IsControlOrBlank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte offsets where each UTF-8 character of the text starts.
std::vector<std::size_t> CharacterStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i == 0 || !IsUtf8Continuation(text[i]))
            starts.push_back(i);
    return starts;
}

} // namespace

std::string_view TrimControl(std::string_view text)
{
    while (!text.empty() && IsControlOrBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsControlOrBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string WrapTextAtBlanks(std::string_view text, int n)
{
    if (text.empty() || n <= 0)
        return std::string(text);
    const std::vector<std::size_t> starts = CharacterStarts(text);
    const auto limit = static_cast<std::size_t>(n);
    // The walk goes over the 1-based character positions from the last down to n; position p is the
    // character starting at starts[p - 1].
    std::vector<bool> breakBefore(starts.size(), false);
    std::size_t passed = 0;
    for (std::size_t position = starts.size(); position >= limit; --position)
    {
        const std::size_t index = position - 1;
        if (passed < limit || text[starts[index]] != ' ')
            ++passed;
        else
        {
            breakBefore[index] = true;
            passed = 0;
        }
    }
    std::string wrapped;
    wrapped.reserve(text.size() + 8);
    for (std::size_t index = 0; index < starts.size(); ++index)
    {
        const std::size_t end = index + 1 < starts.size() ? starts[index + 1] : text.size();
        if (breakBefore[index])
            wrapped += "\r\n";
        wrapped.append(text.substr(starts[index], end - starts[index]));
    }
    return wrapped;
}

std::string FillMarks(std::string text, std::initializer_list<std::string> values)
{
    int number = 0;
    for (const std::string& value : values)
    {
        const std::string mark = "%" + std::to_string(++number);
        if (const std::size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), value);
        else
            text += " (" + value + ")";
    }
    return text;
}
