#pragma once
// Why a menu command is greyed, where the engineer looks for it: the status tip of a disabled menu item
// under the mouse goes to the window's status bar, which the menus do only for enabled items.
#include <QObject>

class QStatusBar;

namespace ui
{

// Installed as event filter on a menu bar and on each of its menus.
class TDisabledItemTips : public QObject
{
public:
    TDisabledItemTips(QStatusBar* bar, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStatusBar* m_bar;
    bool m_shown = false;
};

} // namespace ui
