#pragma once
// The failure of a numerical computation: an input outside the domain of a formula, or a result that
// would be infinite or not a number. The window that started the computation shows the text.
#include "platform/StratovaError.h"

#include <string>

class NumericError : public platform::StratovaError
{
public:
    explicit NumericError(const std::string& userText)
        : platform::StratovaError(userText)
    {
    }
};
