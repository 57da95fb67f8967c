#include "foundation/qt/ScreenFit.h"

#include <QAbstractScrollArea>
#include <QRect>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

namespace ui
{
namespace
{

QSize Frame(const QWidget& window)
{
    return (window.frameGeometry().size() - window.size()).expandedTo(kUsualFrame);
}

} // namespace

QSize ClientRoom(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return window.size();
    return screen->availableGeometry().size() - Frame(window);
}

QSize UnscrolledSizeHint(const QWidget& window, const QAbstractScrollArea& area, const QWidget& content)
{
    const QSize whole = content.sizeHint() + QSize(area.verticalScrollBar()->sizeHint().width(), 0);
    return window.sizeHint() + (whole - area.sizeHint()).expandedTo(QSize(0, 0));
}

void FitOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr || window.isMaximized() || window.isFullScreen())
        return;
    const QSize room = ClientRoom(window);
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize()));
    const QRect available = screen->availableGeometry();
    const QSize outer = window.size() + Frame(window);
    const QPoint at = window.frameGeometry().topLeft();
    const int x =
        std::max(available.left(), std::min(at.x(), available.left() + available.width() - outer.width()));
    const int y =
        std::max(available.top(), std::min(at.y(), available.top() + available.height() - outer.height()));
    if (QPoint(x, y) != at)
        window.move(x, y);
}

} // namespace ui
