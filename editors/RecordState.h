#pragma once
// The state number a reference record is written with, which tells a delivered record (state 10 or more)
// from one the users made, and a delivered record changed since from one reset to its delivered values.
#include <cstdint>

// 0 for a new record or a copy; 10 for a record reset to its delivered values with a Default button and
// saved with no key typed since; 11 for a changed record whose state was 10 or more; 1 for any other
// changed record.
std::int32_t RecordStateToWrite(bool isNew, std::int32_t storedState, bool defaultsRestored);
