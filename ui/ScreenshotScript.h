#pragma once
// The script the developer screenshot tools play on a virtual display: each step waits until the window
// in front is the one it names, then acts on it.
#include "ui/Main.h"
#include "ui/MainChoiceCtl.h"

#include <QApplication>
#include <QTimer>
#include <deque>
#include <functional>

struct TScreenshotStep
{
    std::function<bool(QWidget*)> ready;
    std::function<void(QWidget*)> act;
};

template <class TWindow>
TScreenshotStep When(std::function<void(TWindow&)> action)
{
    return {[](QWidget* w) { return qobject_cast<TWindow*>(w) != nullptr; },
            [action](QWidget* w) { action(*qobject_cast<TWindow*>(w)); }};
}

// The window in front: a modal one, else the design window, else the start form.
inline QWidget* FrontWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<TMainform*>(window) != nullptr)
            return window;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<TMainChoiceFrm*>(window) != nullptr)
            return window;
    return nullptr;
}

// Plays the steps in the event loop and returns when they are all played (steps is then empty) or the
// application quits; closes the start form at the end.
inline void PlayScreenshotSteps(std::deque<TScreenshotStep>& steps, QWidget& start)
{
    QTimer timer;
    timer.setInterval(200);
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         if (steps.empty())
                         {
                             timer.stop();
                             start.close();
                             QApplication::quit();
                             return;
                         }
                         QWidget* front = FrontWindow();
                         if (front == nullptr || !steps.front().ready(front))
                             return;
                         const TScreenshotStep step = steps.front();
                         steps.pop_front();
                         // A timer does not fire again while its slot runs: registered anew, it drives the
                         // next steps in the windows this step opens.
                         timer.stop();
                         timer.start();
                         step.act(front);
                     });
    timer.start();
    QApplication::exec();
}
