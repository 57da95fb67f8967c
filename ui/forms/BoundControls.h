#pragma once
// A structure form's bound controls on the window's side: the values the case gives shown in them, and
// their change reactions, both found through the one binding table.
//
// The change reactions are wired from the table: each text
// field and each list the table holds calls the form's one reaction with its binding, which says what the
// control is. A text field reacts to its text (as the engineer edits it, or however it changes, as the
// form chooses), a list that takes typed text (a modulus) to that text, any other list to the item the
// engineer chooses. A read-only field, which only the form writes, reacts to nothing; buttons (check
// boxes and radio buttons) show or hide other controls, which the form wires itself.
#include "ui/forms/FormBinding.h"

#include <functional>
#include <span>

class QString;
class QWidget;

// Shows a value the case gives in the control the table binds it to: a text field's text, or the typed
// text of a list that takes one (a modulus).
void ShowBoundText(QWidget* control, const QString& text);

enum class TTextChange
{
    Edited,  // the engineer's typing only
    Changed, // any change, the form's own included
};

// Connects the control's change to `changed`, run on behalf of `form`; nothing for another kind of control.
void ConnectChange(QWidget& form, QWidget* control, TTextChange textChange, std::function<void()> changed);

template <class Entries, class Control>
void ConnectBoundChanges(QWidget& form, std::span<const TBinding<Entries, Control>> table,
                         const std::function<QWidget*(const char*)>& control, TTextChange textChange,
                         const std::function<void(const TBinding<Entries, Control>&)>& changed)
{
    for (const TBinding<Entries, Control>& binding : table)
        ConnectChange(form, control(binding.objectName), textChange,
                      [changed, &binding] { changed(binding); });
}
