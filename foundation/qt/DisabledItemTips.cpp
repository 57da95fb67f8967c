#include "foundation/qt/DisabledItemTips.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>

namespace ui
{

TDisabledItemTips::TDisabledItemTips(QStatusBar* bar, QObject* parent)
    : QObject(parent)
    , m_bar(bar)
{
}

bool TDisabledItemTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::Leave)
        return false;
    const QAction* action = nullptr;
    if (event->type() == QEvent::MouseMove)
    {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (auto* menu = qobject_cast<QMenu*>(watched))
            action = menu->actionAt(at);
        else if (auto* bar = qobject_cast<QMenuBar*>(watched))
            action = bar->actionAt(at);
    }
    if (action != nullptr && !action->isEnabled() && !action->statusTip().isEmpty())
    {
        m_bar->showMessage(action->statusTip());
        m_shown = true;
    }
    else if (m_shown && (action == nullptr || !action->isEnabled()))
    {
        m_bar->clearMessage();
        m_shown = false;
    }
    return false;
}

} // namespace ui
