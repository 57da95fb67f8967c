#pragma once
// The small help picture of the traffic windows, whose hint explains the corrected daily truck number:
// "Help.ico" of the program's pictures when there is one, the desktop's question mark otherwise, so that
// the hint can always be reached.
#include "foundation/ApplicationCls.h"
#include "foundation/qt/LanguageForm.h"

// A picture named objectName whose hint is the entry of the window's table.
QLabel* NewHelpIcon(TLanguageForm* form, const char* objectName, const TApplicationCls* application,
                    std::size_t hint);
