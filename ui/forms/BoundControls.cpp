#include "ui/forms/BoundControls.h"

#include <QComboBox>
#include <QLineEdit>

#include <stdexcept>

void ShowBoundText(QWidget* control, const QString& text)
{
    if (auto* field = qobject_cast<QLineEdit*>(control))
        field->setText(text);
    else if (auto* list = qobject_cast<QComboBox*>(control); list != nullptr && list->isEditable())
        list->setEditText(text);
    else
        throw std::logic_error("A value of the case is shown in a control that takes no text.");
}

void ConnectChange(QWidget& form, QWidget* control, TTextChange textChange, std::function<void()> changed)
{
    if (auto* field = qobject_cast<QLineEdit*>(control))
    {
        if (field->isReadOnly())
            return;
        if (textChange == TTextChange::Edited)
            QObject::connect(field, &QLineEdit::textEdited, &form, changed);
        else
            QObject::connect(field, &QLineEdit::textChanged, &form, changed);
    }
    else if (auto* list = qobject_cast<QComboBox*>(control))
    {
        if (list->isEditable())
            QObject::connect(list, &QComboBox::editTextChanged, &form, changed);
        else
            QObject::connect(list, qOverload<int>(&QComboBox::activated), &form, changed);
    }
}
