#pragma once
// Row records of the program's databases.
#include <cstdint>
#include <string>

// One row of the table "Sentences": an identifier and the text in each of the two languages.
struct TSentenceDB
{
    std::int32_t ID = 0;
    std::string Text0;
    std::string Text1;
};
