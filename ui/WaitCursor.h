#pragma once
// Moved to foundation/qt/, where the windows of every folder find it; kept until the design window's
// sources include it from there.
#include "foundation/qt/WaitCursor.h"
