#pragma once
// What the editors' window tests share: a design database with the scripted desktop services, clicks in
// a widget, and typing into a field as a user does.
#include "tests/foundation/DesignDatabaseFixture.h"
#include "tests/support/QtTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

namespace editortest
{

// A left click at the point, in the widget's own coordinates.
inline void Click(QWidget* widget, QPoint at)
{
    const QPointF local(at);
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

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
