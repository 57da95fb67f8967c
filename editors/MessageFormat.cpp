#include "editors/MessageFormat.h"

std::string FormatMessage(const std::string& text, const std::vector<std::string>& values)
{
    std::string message;
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 's' || text[i + 1] == 'd') &&
            next < values.size())
        {
            message += values[next++];
            ++i;
            continue;
        }
        message += text[i];
    }
    return message;
}
