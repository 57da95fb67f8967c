#include "ui/ScriptedUiServices.h"

namespace ui
{

void TScriptedUiServices::Error(QWidget*, const QString& text)
{
    m_shown.push_back({Kind::Error, text});
}

void TScriptedUiServices::Warning(QWidget*, const QString& text)
{
    m_shown.push_back({Kind::Warning, text});
}

void TScriptedUiServices::Info(QWidget*, const QString& text)
{
    m_shown.push_back({Kind::Info, text});
}

Answer TScriptedUiServices::AskYesNo(QWidget*, const QString& text)
{
    m_shown.push_back({Kind::Question, text});
    return NextAnswer(Answer::No);
}

Answer TScriptedUiServices::AskYesNoCancel(QWidget*, const QString& text)
{
    m_shown.push_back({Kind::Question, text});
    return NextAnswer(Answer::Cancel);
}

bool TScriptedUiServices::InputLine(QWidget*, const QString&, const QString& prompt, QString& value)
{
    m_shown.push_back({Kind::Input, prompt});
    if (m_inputs.empty())
        return false;
    value = m_inputs.front();
    m_inputs.pop_front();
    return true;
}

QString TScriptedUiServices::OpenFile(QWidget*, const QString&, const QString&, const QString&)
{
    if (m_files.empty())
        return {};
    const QString file = m_files.front();
    m_files.pop_front();
    return file;
}

QString TScriptedUiServices::SaveFile(QWidget* parent, const QString& caption, const QString& proposed,
                                      const QString& filter)
{
    return OpenFile(parent, caption, proposed, filter);
}

bool TScriptedUiServices::OpenUrl(const QUrl& url)
{
    m_urls.push_back(url);
    return m_openUrlResult;
}

bool TScriptedUiServices::StartDetached(const QString& program, const QStringList& arguments)
{
    m_started.push_back({program, arguments});
    return m_startResult;
}

QString TScriptedUiServices::FindAssociatedProgram(const QString&)
{
    return m_associatedProgram;
}

QStringList TScriptedUiServices::Texts(Kind kind) const
{
    QStringList texts;
    for (const Shown& shown : m_shown)
        if (shown.kind == kind)
            texts.push_back(shown.text);
    return texts;
}

void TScriptedUiServices::Clear()
{
    m_shown.clear();
    m_answers.clear();
    m_inputs.clear();
    m_files.clear();
    m_urls.clear();
    m_started.clear();
}

Answer TScriptedUiServices::NextAnswer(Answer fallback)
{
    if (m_answers.empty())
        return fallback;
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

} // namespace ui
