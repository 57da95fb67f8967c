#pragma once
// A window on a small screen: never larger than the screen's free area once the window manager has framed
// it, and wholly on that area.
#include <QSize>

class QAbstractScrollArea;
class QWidget;

namespace ui
{

// What a window manager adds around a window, at least: a title bar and borders. A window is measured
// before the manager frames it, and the offscreen platform frames nothing.
inline constexpr QSize kUsualFrame{16, 40};

// The room the window's client area has on its screen's free area, its frame taken off.
QSize ClientRoom(const QWidget& window);

// The size the window asks for when its scroll area shows the whole content, room for a vertical scroll
// bar included, so that nothing scrolls where the screen holds it all.
QSize UnscrolledSizeHint(const QWidget& window, const QAbstractScrollArea& area, const QWidget& content);

// Shrinks the window to that room where it is larger (never below its minimum size) and moves it, frame
// included, onto the free area. A maximised or full-screen window is left to the window manager.
void FitOnScreen(QWidget& window);

} // namespace ui
