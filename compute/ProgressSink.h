#pragma once
// Where a long computation reports how far it got: the window that starts it connects the sink to its
// progress bar, tests record the calls. The computation itself shows nothing.
class IProgressSink
{
public:
    virtual ~IProgressSink() = default;
    // The number of steps of a whole run; the computations that know it set it, the others leave the
    // caller's value.
    virtual void SetMaximum(int maximum) = 0;
    // Back to 0 steps.
    virtual void Reset() = 0;
    // One step more.
    virtual void Advance() = 0;
    // At the maximum, whatever the steps made.
    virtual void Complete() = 0;
};

// A sink that ignores every report, for callers without a progress bar.
class TNoProgress final : public IProgressSink
{
public:
    void SetMaximum(int) override {}
    void Reset() override {}
    void Advance() override {}
    void Complete() override {}
};
