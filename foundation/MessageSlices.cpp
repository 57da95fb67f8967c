#include "foundation/MessageSlices.h"

TLanguageMessages MessageSlices(const TLanguageMessages& messages, std::initializer_list<TMessageRange> runs)
{
    TLanguageMessages table{messages.at(0)};
    for (const TMessageRange& run : runs)
        for (std::size_t k = run.first; k <= run.last; ++k)
            table.push_back(messages.at(k));
    return table;
}
