#include "tableviewer/CommandLine.h"

std::vector<std::string> ResolvePasswordArgument(std::vector<std::string> arguments, std::istream& input)
{
    if (arguments.size() != 2 || arguments[1] != kPasswordFromInput)
        return arguments;
    std::string password;
    std::getline(input, password);
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    arguments[1] = password;
    return arguments;
}
