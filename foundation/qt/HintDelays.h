#pragma once
// The program's hints: they show a quarter of a second after the pointer stops over a control and hide
// after six seconds.
class QApplication;

namespace ui
{

inline constexpr int kHintShowDelayMs = 250;
inline constexpr int kHintHideDelayMs = 6000;

// Sets both delays for every window of the application.
void ApplyHintDelays(QApplication& application);

} // namespace ui
