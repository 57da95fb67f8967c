#include "tests/support/QtTestSupport.h"

#include "platform/qt/WheelGuard.h"

#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>
#include <cstdlib>
#include <string_view>

namespace uitest
{

QApplication& TestApplication()
{
    static QApplication* application = []
    {
        // Offscreen, keeping the options of an offscreen platform that a test run names (a screen size).
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        if (platform == nullptr || std::string_view(platform).substr(0, 9) != "offscreen")
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "window_tests";
        static char* argv[] = {name, nullptr};
        // The windows under test take the wheel as the programs' windows do.
        auto* created = new QApplication(argc, argv);
        platform::InstallWheelGuard(*created);
        return created;
    }();
    return *application;
}

void WhenModal(std::function<void()> action)
{
    QTimer::singleShot(0, &TestApplication(), std::move(action));
}

void Click(QWidget* widget, QPoint at)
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

void TurnWheel(QWidget* widget, int steps)
{
    const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent turn(local, widget->mapToGlobal(local), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent as the window system's: a test's event would reach the widget alone, never its parents.
    QSpontaneKeyEvent::setSpontaneous(&turn);
    TestApplication().notify(widget, &turn);
}

} // namespace uitest

// The font configuration library keeps a cache for the whole process that it never frees; Qt loads it
// as soon as a window measures text. Qt Charts (6.4) loses the title and background items of every chart
// that was shown, however the chart is freed. Neither is a leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libQt6Charts.so\n";
}

// The address sanitizer follows the thread-local blocks of the libraries loaded at run time (the JPEG
// library that Qt's image plugin loads). A block that happens to start 16 bytes into a page is taken by its
// runtime for an old C library's header, and the leak check at exit then scans a range that is not memory
// and crashes, whatever the test did. Not following them only leaves those blocks out of the leak check's
// roots: no leak is hidden that way, one could at most be reported that is none.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
