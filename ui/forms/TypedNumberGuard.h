#pragma once
// The typed-number check of a structure form's fields on the window's side (the rule lives in
// TypedNumber.h, plain C++): the form's binding table declares each guarded field once with its kind and
// the controls whose texts caption it (FormBinding.h), the guard walks it, and the form calls Check from
// the field's change reaction. A text that does not read is
// refused in an error box naming the field, and the field shows again the number it was last accepted
// with: one the form set, or one the engineer left the field with (Enter or the focus moving on).
#include "ui/forms/FormBinding.h"
#include "ui/forms/TypedNumber.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

class QLineEdit;
class QWidget;

class TTypedNumberGuard
{
public:
    // `form` owns the error box; `words` gives the form's words in its current language.
    TTypedNumberGuard(QWidget& form, std::function<TTypedNumberWords()> words);

    // Guards the field from now on. `captions`, the widest first: a group box (its title), a label, a
    // check box or a button (their text), read when a refusal is worded so that it follows the language.
    // `place`, when given, comes first: the form's words, in its current language, for which of several
    // alike rows the field is on (two layers may both be captioned "Enr. Bit."). Every text that reads and
    // that the form sets from then on, or that the engineer leaves the field with, is the one to go back to.
    void Guard(QLineEdit* field, TTypedKind kind, std::vector<const QWidget*> captions,
               std::function<std::string()> place = {});

    // Guards every field of a binding table that says how its text is checked. `control` finds a control
    // of the form by its object name; `words` gives a text entry of the form in its current language (the
    // place of a row).
    template <class Entries, class Control>
    void GuardBound(std::span<const TBinding<Entries, Control>> table,
                    const std::function<QWidget*(const char*)>& control,
                    const std::function<std::string(std::size_t)>& words)
    {
        for (const TBinding<Entries, Control>& binding : table)
            if (binding.typed.kind)
                GuardBound(binding.objectName, binding.typed, control, words);
    }

    // From the field's change reaction (on textChanged or textEdited): true when its text reads. Otherwise
    // the refusal is shown and the field set back to its last accepted text (its change reaction runs again
    // for it) and false returned.
    bool Check(QLineEdit* field);

private:
    void GuardBound(const char* objectName, const TTypedCheck& check,
                    const std::function<QWidget*(const char*)>& control,
                    const std::function<std::string(std::size_t)>& words);

    struct TGuarded
    {
        TTypedNumber number;
        std::vector<const QWidget*> captions;
        std::function<std::string()> place;
    };
    static std::string Caption(const TGuarded& entry);

    QWidget& m_form;
    std::function<TTypedNumberWords()> m_words;
    std::map<const QLineEdit*, TGuarded> m_fields;
};
