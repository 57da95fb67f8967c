#pragma once
// The translatable windows and pictures: a dialog or a picture with the fixed-length text table of every
// translatable object (built-in French defaults that its creator replaces by sentences), and the language
// menu.
#include "foundation/LanguageTypesCls.h"
#include "foundation/LanguagesMgrCls.h"
#include "foundation/NumberRules.h"

#include <QDialog>
#include <QLabel>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QAction;
class QGroupBox;
class QMenu;
class QPushButton;

// A text of a window: an entry of its text table, followed through every language change, or a fixed
// text (a unit symbol). Entries are the window's named constants, so they convert implicitly.
class TFormText
{
public:
    TFormText() = default;
    TFormText(std::size_t entry)
        : m_entry(entry)
    {
    }
    static TFormText Fixed(std::string text);
    // Entry format with its "%s" filled by entry argument, both in the current table ("La température
    // de %s " and "Janvier").
    static TFormText Filled(std::size_t format, std::size_t argument);

    bool IsSet() const { return m_entry.has_value() || m_fixed.has_value(); }
    // The text in the window's current table; empty when not set.
    std::string In(const TLanguageObject& window) const;

private:
    std::optional<std::size_t> m_entry;
    std::optional<std::string> m_fixed;
    std::optional<std::size_t> m_argument;
};

// Every window but the start form and the design window. A descendant passes its defaults, declares its
// controls with their texts (BindText, the number fields), and lays them out; ApplyMessages copies the
// current table into all of them.
//
// Forms that edit part of a case follow one convention: LoadFrom(const T&) copies the case into the
// controls, StoreInto(T&) reads every control back and returns false as soon as one refuses its text
// (the refusal is shown and that control has the focus), having written nothing into the case.
class TLanguageForm : public QDialog, public TLanguageObject
{
    Q_OBJECT
public:
    // Copies the current texts into every bound control. A window that overrides it calls it first.
    void ApplyMessages() override;

    // The folder name of the current language, set by creators of windows that open per-language files.
    const std::string& LanguageFolder() const { return m_languageFolder; }
    void SetLanguageFolder(std::string folder) { m_languageFolder = std::move(folder); }

    // The words of number refusals: entries first to first + 7 of the table once UseNumberWords was
    // called, the French defaults before.
    TNumberWords NumberWords() const;

    // Shows the refusal in an error box over the window and gives the control the focus, its text
    // selected; returns false, so that a store can end with `return Refuse(...)`.
    bool Refuse(QWidget* control, const std::string& text);

    // The same with a warning box, for entries the window asks to correct rather than refuses as errors.
    void WarnAndFocus(QWidget* control, const std::string& text);

    // Runs at every ApplyMessages (the number fields register their captions this way).
    void OnApplyMessages(std::function<void()> apply);

    // The control shows the text from now on, in every language.
    void BindText(QLabel* label, TFormText text);
    void BindText(QAbstractButton* button, TFormText text);
    void BindText(QGroupBox* box, TFormText text);
    void BindCaption(TFormText text);
    // A label or button created with its object name and bound text.
    QLabel* NewLabel(const char* objectName, TFormText text = {});
    QPushButton* NewButton(const char* objectName, TFormText text = {});

protected:
    TLanguageForm(QWidget* owner, TLanguageMessages defaults);

    // A window opens on its screen's free area, no larger than that area (ScreenFit.h), and stays so when
    // its content makes it grow.
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void UseNumberWords(std::size_t firstEntry) { m_numberWords = firstEntry; }

private:
    std::string m_languageFolder;
    std::vector<std::function<void()>> m_textAppliers;
    std::optional<std::size_t> m_numberWords;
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
