#pragma once
// The text tables that windows receive from their opener, built from the sentences of the current
// language by the slices each window is known to take.
#include "foundation/LanguageTypesCls.h"
#include "foundation/LanguagesMgrCls.h"

#include <string_view>

// The whole table of the window (its built-in length): each entry a slice covers takes its sentence; an
// entry that no slice covers (a caption the opening command chooses) keeps the window's built-in text
// until the caller sets it. Throws std::invalid_argument for a window that takes no sentences.
TLanguageMessages SentenceTexts(const TLanguagesMgrCls& sentences, std::string_view window);
