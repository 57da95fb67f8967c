#pragma once
// Every handler of a window runs inside Guarded: no exception ever leaves a Qt slot. A failure shows its
// text in an error box over the window; the window's enabled state is what it was before the handler,
// and the wait cursors the handler set are gone, so the window stays usable.
#include <functional>

class QWidget;

namespace ui
{

// Runs the handler; true when it finished without a failure.
bool Guarded(QWidget* window, const std::function<void()>& handler) noexcept;

} // namespace ui
