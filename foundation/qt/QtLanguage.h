#pragma once
// Qt's own texts (the standard buttons of message boxes, the file dialogs) in the program's language.
#include <cstdint>

namespace ui
{

// Puts Qt's own texts in the language (0 French, 1 English). True when they are in that language
// afterwards: English is Qt's own; French needs Qt's translations installed beside Qt, and without them
// Qt's texts stay in English.
bool ApplyQtLanguage(std::uint8_t language);

} // namespace ui
