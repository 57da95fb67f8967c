// The state number an editor writes tells a user's record from a delivered one, and a delivered record
// changed since from one reset to its delivered values.
#include "editors/RecordState.h"

#include <gtest/gtest.h>

TEST(RecordState, SaysHowTheRecordCameToBeWritten)
{
    struct Case
    {
        const char* what;
        bool isNew;
        std::int32_t stored;
        bool defaultsRestored;
        std::int32_t written;
    };
    const Case cases[] = {
        {"a new record", true, 0, false, 0},
        {"a copy of a delivered record", true, 10, false, 0},
        {"a changed record of a user", false, 0, false, 1},
        {"a user's record changed again", false, 1, false, 1},
        {"a changed delivered record", false, 10, false, 11},
        {"a delivered record changed again", false, 11, false, 11},
        {"a delivered record reset with Default", false, 11, true, 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RecordStateToWrite(c.isNew, c.stored, c.defaultsRestored), c.written);
    }
}
