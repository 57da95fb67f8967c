#pragma once
// Reads the sentences of the program from the sentence database, once at start-up.
#include "foundation/ADODBCls.h"
#include "foundation/untTypesDB.h"

#include <cstdint>
#include <string>
#include <vector>

class TLanguagesDBCls : public TADODBCls
{
public:
    static constexpr std::uint8_t kAllSentences = 0;
    static constexpr std::uint8_t kOneSentence = 2;

    // Kind kAllSentences reads every row in key order; kOneSentence the row whose ID is id. Both lists
    // are emptied first; the column names come in column order. A Null text reads as empty; a Null or
    // non-numeric ID fails the read. 0 done, -1 for kOneSentence with ID 0 (nothing done), -2 any
    // failure (the sentences read before it stay in the list).
    int LoadSentences(std::int32_t id, std::uint8_t kind, std::vector<TSentenceDB>& sentences,
                      std::vector<std::string>& columnNames);
};
