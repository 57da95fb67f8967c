#pragma once
// The translatable windows and pictures: a dialog or a picture with the fixed-length text table of every
// translatable object (built-in French defaults that its creator replaces by sentences), and the language
// menu.
#include "foundation/LanguageTypesCls.h"
#include "foundation/LanguagesMgrCls.h"

#include <QDialog>
#include <QLabel>
#include <array>

class QAction;
class QMenu;

// Every window but the start form and the design window. A descendant passes its defaults, builds its
// controls, and copies its texts into them in ApplyMessages.
class TLanguageForm : public QDialog, public TLanguageObject
{
    Q_OBJECT
public:
    // The folder name of the current language, set by creators of windows that open per-language files.
    const std::string& LanguageFolder() const { return m_languageFolder; }
    void SetLanguageFolder(std::string folder) { m_languageFolder = std::move(folder); }

protected:
    TLanguageForm(QWidget* owner, TLanguageMessages defaults);

private:
    std::string m_languageFolder;
};

// A picture with a text table of its own (its hints and captions come from its creator).
class TLanguageImage : public QLabel, public TLanguageObject
{
    Q_OBJECT
public:
    TLanguageImage(QWidget* parent, TLanguageMessages defaults);

private:
    // A picture copies no text anywhere by itself.
    void ApplyMessages() override {}
};

// Inserts the two language items at positions 0 and 1 of the menu, named "mnu" + the language's column
// name, captioned with sentence 1 in that language, with the language's tag as data. The creator
// connects their triggered signal. Throws what the sentence table throws, adding nothing to the menu.
std::array<QAction*, 2> FillLanguageMenu(QMenu& parent, const TLanguagesMgrCls& sentences);
