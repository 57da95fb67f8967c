#pragma once
// Where a computation shows a short status text (the adherence period it is working on): the window that
// starts it connects the sink to its status field, tests record the texts. The computation itself shows
// nothing.
#include <string>

class IStatusSink
{
public:
    virtual ~IStatusSink() = default;
    virtual void ShowStatus(const std::string& text) = 0;
};

// A sink that ignores every text, for callers without a status field.
class TNoStatus final : public IStatusSink
{
public:
    void ShowStatus(const std::string&) override {}
};
