#include "foundation/qt/GuardedSlot.h"

#include "foundation/qt/UiServices.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>

namespace ui
{
namespace
{

void ShowFailure(QWidget* window, const QString& text) noexcept
{
    try
    {
        UiServices().Error(window, text);
    }
    catch (...)
    {
        // Nothing more can be shown; the window stays as it is.
    }
}

} // namespace

bool Guarded(QWidget* window, const std::function<void()>& handler) noexcept
{
    QPointer<QWidget> guardedWindow(window);
    const bool wasEnabled = window == nullptr || window->isEnabled();
    const int cursorsBefore = QApplication::overrideCursor() != nullptr ? 1 : 0;
    QString failure;
    try
    {
        handler();
        return true;
    }
    catch (const std::exception& e)
    {
        failure = QString::fromStdString(e.what());
    }
    catch (...)
    {
        failure = QStringLiteral("An unexpected error occurred.");
    }
    // Wait cursors of the handler are normally undone by their guards; a cursor set by hand is not.
    if (cursorsBefore == 0)
        while (QApplication::overrideCursor() != nullptr)
            QApplication::restoreOverrideCursor();
    if (guardedWindow != nullptr)
        guardedWindow->setEnabled(wasEnabled);
    ShowFailure(guardedWindow.data(), failure);
    return false;
}

} // namespace ui
