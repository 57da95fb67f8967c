#pragma once
// One run of the simplified strengthening method, as the start form opens it: the catalogue read in the
// current language, a new simplified case and its photos, the confirmation window, then, unless the
// engineer closed it, the method's window on the same case.
#include "simplified/ui/SimplifiedComputationConfCtl.h"
#include "simplified/ui/SimplifiedComputationCtl.h"

#include <filesystem>

struct TSimplifiedMethodArgs
{
    std::filesystem::path catalogue; // the catalogue file, which exists
    std::uint8_t language = 0;
    std::string languageFolder;
    TLanguageMessages catalogueTexts; // the catalogue reader's 112 texts, so its faults read in that language
    TLanguageMessages confirmationTexts; // the confirmation window's 39 texts in the current language
    TLanguageMessages windowTexts;       // the method window's 462 texts
    TPhotoManagerOpener photoManager;    // null: the photo button stays disabled
    std::string unavailableText;         // the status tip of a command the program does not offer yet
};

// Returns when the method's last window closed; what it raises before a window is shown (a catalogue that
// does not read) reaches the caller.
void RunSimplifiedMethod(QWidget* owner, const TSimplifiedWindowServices& services,
                         const TSimplifiedMethodArgs& args);
