#include "platform/UserMessages.h"

#include <iostream>

namespace platform
{
namespace
{

class TConsoleMessages : public IUserMessages
{
public:
    void ShowMessage(MessageKind, const std::string& text) override { std::cerr << text << '\n'; }
    Answer AskYesNo(const std::string& text) override
    {
        std::cerr << text << " -> No\n";
        return Answer::No;
    }
    Answer AskYesNoCancel(const std::string& text) override
    {
        std::cerr << text << " -> Cancel\n";
        return Answer::Cancel;
    }
    bool InputLine(const std::string&, const std::string&, std::string&) override { return false; }
};

TConsoleMessages g_consoleMessages;
IUserMessages* g_installed = &g_consoleMessages;

} // namespace

IUserMessages& UserMessages()
{
    return *g_installed;
}

void InstallUserMessages(IUserMessages* messages)
{
    g_installed = messages != nullptr ? messages : &g_consoleMessages;
}

void ShowError(const std::string& text)
{
    UserMessages().ShowMessage(MessageKind::Error, text);
}

ScopedUserMessages::ScopedUserMessages(IUserMessages& messages)
    : m_previous(g_installed)
{
    InstallUserMessages(&messages);
}

ScopedUserMessages::~ScopedUserMessages()
{
    InstallUserMessages(m_previous);
}

void TRecordingMessages::ShowMessage(MessageKind kind, const std::string& text)
{
    m_shown.push_back({kind, text});
}

Answer TRecordingMessages::AskYesNo(const std::string& text)
{
    m_questions.push_back(text);
    return NextAnswer(Answer::No);
}

Answer TRecordingMessages::AskYesNoCancel(const std::string& text)
{
    m_questions.push_back(text);
    return NextAnswer(Answer::Cancel);
}

bool TRecordingMessages::InputLine(const std::string&, const std::string& prompt, std::string& value)
{
    m_questions.push_back(prompt);
    if (m_inputs.empty())
        return false;
    value = m_inputs.front();
    m_inputs.pop_front();
    return true;
}

std::vector<std::string> TRecordingMessages::Texts() const
{
    std::vector<std::string> texts;
    for (const Shown& s : m_shown)
        texts.push_back(s.text);
    return texts;
}

void TRecordingMessages::Clear()
{
    m_shown.clear();
    m_questions.clear();
    m_answers.clear();
    m_inputs.clear();
}

Answer TRecordingMessages::NextAnswer(Answer fallback)
{
    if (m_answers.empty())
        return fallback;
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

} // namespace platform
