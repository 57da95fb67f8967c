#include "foundation/RecordTable.h"

TRecordRights RecordRights(bool locked, std::int32_t state, bool administrator)
{
    if (locked)
        return {false, false};
    if (state > 9)
        return {administrator, false};
    return {true, true};
}
