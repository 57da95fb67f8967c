#include "foundation/qt/ScriptedUiServices.h"

#include "foundation/qt/AcquisitionDialog.h"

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

int TScriptedUiServices::AcquireText(QWidget*, const TLanguageMessages& texts, EntryMode, std::string& value)
{
    m_shown.push_back({Kind::Input, QString::fromStdString(texts.at(2))});
    if (m_inputs.empty())
        return TfrmAcquisitionDialog::kCancelled;
    const QString line = m_inputs.front();
    m_inputs.pop_front();
    if (line.isEmpty())
    {
        m_shown.push_back({Kind::Error, QString::fromStdString(texts.at(5))});
        return TfrmAcquisitionDialog::kCancelled;
    }
    value = line.toStdString();
    return TfrmAcquisitionDialog::kConfirmed;
}

QString TScriptedUiServices::OpenFile(QWidget*, const QString&, const QString&, const QString&)
{
    if (m_files.empty())
        return {};
    const QString file = m_files.front();
    m_files.pop_front();
    return file;
}

QStringList TScriptedUiServices::OpenFiles(QWidget*, const QString&, const QString&, const QString& filter)
{
    m_fileFilters.push_back(filter);
    if (m_fileLists.empty())
        return {};
    const QStringList files = m_fileLists.front();
    m_fileLists.pop_front();
    return files;
}

QString TScriptedUiServices::SaveFile(QWidget* parent, const QString& caption, const QString& proposed,
                                      const QString& filter, const QString&)
{
    m_proposed.push_back(proposed);
    return OpenFile(parent, caption, proposed, filter);
}

bool TScriptedUiServices::OpenUrl(const QUrl& url)
{
    m_urls.push_back(url);
    return m_openUrlResult;
}

bool TScriptedUiServices::StartDetached(const QString& program, const QStringList& arguments,
                                        const QByteArray& standardInput)
{
    m_started.push_back({program, arguments, standardInput});
    if (m_runPrograms)
        return TQtUiServices().StartDetached(program, arguments, standardInput);
    return m_startResult;
}

QString TScriptedUiServices::FindAssociatedProgram(const QString&)
{
    return m_associatedProgram;
}

bool TScriptedUiServices::CanShowDocument(const QString&)
{
    return m_documentViewer;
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
    m_fileLists.clear();
    m_fileFilters.clear();
    m_urls.clear();
    m_started.clear();
    m_proposed.clear();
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
