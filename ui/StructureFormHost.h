#pragma once
// What a structure form asks of the design window that opened it: the current case (File > Open may
// replace it while the form is open), the overview rows of the structure, and File > Save and File > Open.
#include "casemodel/DesignState.h"

#include <optional>

class TDimensionDB;

class IStructureFormHost
{
public:
    virtual ~IStructureFormHost() = default;
    virtual TCasCls& CurrentCase() = 0;
    // Rows 0 (when given) and 3 of the overview list.
    virtual void ShowStructureRows(std::optional<TDesignRowContent> row0, TDesignRowContent row3) = 0;
    // The check marks of the strengthening menu after the form switched between overlay and inlay.
    virtual void ShowReinforcementChoice(TDesignChoice choice) = 0;
    // File > Save of the design window.
    virtual void FileSave() = 0;
    // File > Open of the design window, taking only a case of the current structure kind.
    virtual void FileOpen() = 0;
    // The design database of the language the session is not in, where a form finds the names that a case
    // saved in that language keeps; nullptr when it cannot be opened.
    virtual TDimensionDB* OtherLanguageDesignDatabase() { return nullptr; }
};
