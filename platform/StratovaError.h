#pragma once
// The one exception type that carries a text meant for the user: handlers show what() in an error box.
#include <stdexcept>
#include <string>

namespace platform
{

class StratovaError : public std::runtime_error
{
public:
    explicit StratovaError(const std::string& userText)
        : std::runtime_error(userText)
    {
    }
};

} // namespace platform
