#include "editors/RecordState.h"

std::int32_t RecordStateToWrite(bool isNew, std::int32_t storedState, bool defaultsRestored)
{
    if (isNew)
        return 0;
    if (defaultsRestored)
        return 10;
    return storedState >= 10 ? 11 : 1;
}
