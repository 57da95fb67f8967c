#pragma once
// Shared pieces of every window test: the one offscreen application of the test program, modal dialogs
// driven from inside their event loop, a mouse click, and QString shown as text in failures.
#include "foundation/qt/ScriptedUiServices.h"

#include <QApplication>
#include <QPoint>
#include <functional>
#include <ostream>

// Test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace uitest
{

// The one application object of the test program, on the offscreen platform.
QApplication& TestApplication();

// Runs the action once the next modal event loop has started (a dialog's exec()).
void WhenModal(std::function<void()> action);

// A left click at the point, in the widget's own coordinates.
void Click(QWidget* widget, QPoint at);

// One notch of the mouse wheel (down when `steps` is negative) turned with the pointer at the widget's
// middle, delivered as the window system delivers it: the widget's parents get the turn it leaves.
void TurnWheel(QWidget* widget, int steps = -1);

} // namespace uitest
