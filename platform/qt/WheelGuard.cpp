#include "platform/qt/WheelGuard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QWidget>

namespace platform
{
namespace
{

// The controls whose value a turn of the wheel would change; a scroll bar only scrolls.
bool ChangesUnderTheWheel(const QObject* object)
{
    if (qobject_cast<const QScrollBar*>(object) != nullptr)
        return false;
    return qobject_cast<const QComboBox*>(object) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(object) != nullptr ||
           qobject_cast<const QAbstractSlider*>(object) != nullptr ||
           qobject_cast<const QTabBar*>(object) != nullptr;
}

class TWheelGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            TakeNoFocusFromTheWheel(watched);
        else if (event->type() == QEvent::Wheel && ChangesUnderTheWheel(watched) &&
                 !static_cast<QWidget*>(watched)->hasFocus())
        {
            // Ignored, the turn goes on to the control's parents: the scroll area around it scrolls.
            event->ignore();
            return true;
        }
        return false;
    }

private:
    // A control that took the focus from the wheel would have it by the time the turn reaches it.
    static void TakeNoFocusFromTheWheel(QObject* watched)
    {
        if (!ChangesUnderTheWheel(watched))
            return;
        auto* widget = static_cast<QWidget*>(watched);
        if ((widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
    }
};

} // namespace

void InstallWheelGuard(QApplication& application)
{
    application.installEventFilter(new TWheelGuard(&application));
}

} // namespace platform
