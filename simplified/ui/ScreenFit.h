#pragma once
// The simplified method's windows on a small screen: a size is kept within the free area of the screen,
// so that no window opens larger than what the engineer can see.
#include <QSize>

// The size, bounded by the available area of the primary screen (unchanged without a screen).
QSize WithinScreen(QSize size);
