#pragma once
// How the viewer speaks to its user: message boxes in place of the messages the dataset and the window
// raise, and the guard every handler runs in, so that a failure shows its text and the window stays usable.
#include "platform/UserMessages.h"

#include <functional>

// The message boxes, installed by the program at start-up (tests install a recorder instead).
class TViewerMessages : public platform::IUserMessages
{
public:
    void ShowMessage(platform::MessageKind kind, const std::string& text) override;
    platform::Answer AskYesNo(const std::string& text) override;
    platform::Answer AskYesNoCancel(const std::string& text) override;
    bool InputLine(const std::string& caption, const std::string& prompt, std::string& value) override;
};

// Runs the handler; a failure shows its text in an error box with one OK button. True when it succeeded.
bool Guarded(const std::function<void()>& handler) noexcept;
