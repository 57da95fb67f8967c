#pragma once
// What the editors' window tests share: a design database with the scripted desktop services, and
// typing into a field as a user does.
#include "tests/foundation/DesignDatabaseFixture.h"
#include "tests/support/QtTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

namespace editortest
{

using uitest::Click;

// The text replaced as typed: the field's edit signal follows, as after a key.
inline void Type(QLineEdit* field, const QString& text)
{
    field->setText(text);
    emit field->textEdited(text);
}

template <class Control>
Control* Find(const QWidget& window, const char* name)
{
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr)
        throw std::runtime_error(std::string("no control ") + name);
    return control;
}

class EditorWindowTest : public DesignDatabaseTest
{
protected:
    EditorWindowTest() { uitest::TestApplication(); }

    ui::TScriptedUiServices m_ui;
    ui::ScopedUiServices m_scope{m_ui};
};

} // namespace editortest
