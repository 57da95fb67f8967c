#pragma once
// What business code calls instead of showing a message box itself. The Qt program installs the real
// boxes at start-up; tests install a TRecordingMessages that answers from a script and keeps every text.
#include <deque>
#include <string>
#include <vector>

namespace platform
{

enum class MessageKind : int
{
    Information = 0,
    Warning = 1,
    Error = 2
};
enum class Answer : int
{
    Yes = 0,
    No = 1,
    Cancel = 2
};

class IUserMessages
{
public:
    virtual ~IUserMessages() = default;
    virtual void ShowMessage(MessageKind kind, const std::string& text) = 0;
    virtual Answer AskYesNo(const std::string& text) = 0;
    virtual Answer AskYesNoCancel(const std::string& text) = 0;
    // True when the user confirmed; value holds the typed line then, and is unchanged otherwise.
    virtual bool InputLine(const std::string& caption, const std::string& prompt, std::string& value) = 0;
};

// The installed implementation; without one, texts go to standard error and questions are answered
// No (or Cancel), which never destroys anything.
IUserMessages& UserMessages();
void InstallUserMessages(IUserMessages* messages);

// Shorthand for the error box with one OK button that every handler shows.
void ShowError(const std::string& text);

// Installs an implementation for the lifetime of the object and restores the previous one afterwards.
class ScopedUserMessages
{
public:
    explicit ScopedUserMessages(IUserMessages& messages);
    ~ScopedUserMessages();
    ScopedUserMessages(const ScopedUserMessages&) = delete;
    ScopedUserMessages& operator=(const ScopedUserMessages&) = delete;

private:
    IUserMessages* m_previous;
};

// Records every message and answers questions from a queue (No, Cancel or "not confirmed" when empty).
class TRecordingMessages : public IUserMessages
{
public:
    struct Shown
    {
        MessageKind kind;
        std::string text;
    };

    void ShowMessage(MessageKind kind, const std::string& text) override;
    Answer AskYesNo(const std::string& text) override;
    Answer AskYesNoCancel(const std::string& text) override;
    bool InputLine(const std::string& caption, const std::string& prompt, std::string& value) override;

    void QueueAnswer(Answer answer) { m_answers.push_back(answer); }
    void QueueInput(const std::string& line) { m_inputs.push_back(line); }

    const std::vector<Shown>& Messages() const { return m_shown; }
    const std::vector<std::string>& Questions() const { return m_questions; }
    std::vector<std::string> Texts() const;
    void Clear();

private:
    Answer NextAnswer(Answer fallback);

    std::vector<Shown> m_shown;
    std::vector<std::string> m_questions;
    std::deque<Answer> m_answers;
    std::deque<std::string> m_inputs;
};

} // namespace platform
