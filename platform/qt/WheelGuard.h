#pragma once
// The mouse wheel never changes a value by itself. Turning the wheel over a list, a spin box or a tab bar
// scrolls the window under it, as it does over anything else, unless that control has the keyboard focus:
// an engineer scrolling a long form must not change a layer's material on the way. One guard for the
// whole application, installed before any window exists.
class QApplication;

namespace platform
{

void InstallWheelGuard(QApplication& application);

} // namespace platform
