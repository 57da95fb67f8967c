#pragma once
// A window's progress bar as a computation's progress sink. Each step repaints the bar at once, without
// running the event loop, so the window shows how far the computation got while none of its handlers can
// run again.
#include "compute/ProgressSink.h"

#include <QProgressBar>

#include <algorithm>

class TProgressBarSink final : public IProgressSink
{
public:
    explicit TProgressBarSink(QProgressBar* bar)
        : m_bar(bar)
    {
    }
    void SetMaximum(int maximum) override { m_bar->setMaximum(maximum); }
    void Reset() override { Show(0); }
    void Advance() override { Show(m_bar->value() + 1); }
    void Complete() override { Show(m_bar->maximum()); }

private:
    void Show(int value)
    {
        m_bar->setValue(std::min(value, m_bar->maximum()));
        m_bar->repaint();
    }
    QProgressBar* m_bar;
};
