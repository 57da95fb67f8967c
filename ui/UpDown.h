#pragma once
// The up-down buttons now live with the shared form conventions.
#include "foundation/qt/UpDown.h"
