#pragma once
// The desktop services of a test: every box and question is recorded, questions and dialogs are answered
// from queues, and nothing is shown, opened or started.
#include "foundation/qt/UiServices.h"

#include <QList>
#include <QUrl>
#include <deque>
#include <vector>

namespace ui
{

class TScriptedUiServices : public IUiServices
{
public:
    enum class Kind : int
    {
        Error = 0,
        Warning = 1,
        Info = 2,
        Question = 3,
        Input = 4
    };
    struct Shown
    {
        Kind kind;
        QString text;
    };
    struct Started
    {
        QString program;
        QStringList arguments;
        QByteArray standardInput;
    };

    void Error(QWidget* parent, const QString& text) override;
    void Warning(QWidget* parent, const QString& text) override;
    void Info(QWidget* parent, const QString& text) override;
    Answer AskYesNo(QWidget* parent, const QString& text) override;
    Answer AskYesNoCancel(QWidget* parent, const QString& text) override;
    bool InputLine(QWidget* parent, const QString& caption, const QString& prompt, QString& value) override;
    // Records the prompt (entry 2); an empty queued line is OK on an empty field: entry 5, then cancelled.
    int AcquireText(QWidget* parent, const TLanguageMessages& texts, EntryMode mode,
                    std::string& value) override;
    QString OpenFile(QWidget* parent, const QString& caption, const QString& folder,
                     const QString& filter) override;
    // Answers with the next queued choice of several files; records the filter.
    QStringList OpenFiles(QWidget* parent, const QString& caption, const QString& folder,
                          const QString& filter) override;
    QString SaveFile(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter,
                     const QString& defaultSuffix) override;
    bool OpenUrl(const QUrl& url) override;
    // Runs nothing unless SetRunPrograms(true), which really starts the program (for end-to-end tests).
    bool StartDetached(const QString& program, const QStringList& arguments,
                       const QByteArray& standardInput) override;
    QString FindAssociatedProgram(const QString& file) override;
    bool CanShowDocument(const QString& file) override;

    // Answers, used in order; an empty queue answers No, Cancel, "not confirmed" or "cancelled".
    void QueueAnswer(Answer answer) { m_answers.push_back(answer); }
    void QueueInput(const QString& line) { m_inputs.push_back(line); }
    void QueueFile(const QString& path) { m_files.push_back(path); }
    // An empty list stands for a cancelled dialog.
    void QueueFiles(const QStringList& paths) { m_fileLists.push_back(paths); }
    // The filters of the dialogs of several files shown, in order.
    const QStringList& FileFilters() const { return m_fileFilters; }
    void SetOpenUrlResult(bool accepted) { m_openUrlResult = accepted; }
    void SetStartResult(bool started) { m_startResult = started; }
    void SetRunPrograms(bool run) { m_runPrograms = run; }
    // The proposed names of the save dialogs shown, in order.
    const QStringList& ProposedNames() const { return m_proposed; }
    void SetAssociatedProgram(const QString& program) { m_associatedProgram = program; }
    // Whether the computer has a program to show documents (true until set otherwise).
    void SetDocumentViewer(bool present) { m_documentViewer = present; }

    const std::vector<Shown>& Boxes() const { return m_shown; }
    // The texts of the boxes of one kind, in order.
    QStringList Texts(Kind kind) const;
    QStringList Errors() const { return Texts(Kind::Error); }
    const QList<QUrl>& OpenedUrls() const { return m_urls; }
    const std::vector<Started>& StartedPrograms() const { return m_started; }
    void Clear();

private:
    Answer NextAnswer(Answer fallback);

    std::vector<Shown> m_shown;
    std::deque<Answer> m_answers;
    std::deque<QString> m_inputs;
    std::deque<QString> m_files;
    std::deque<QStringList> m_fileLists;
    QStringList m_fileFilters;
    QList<QUrl> m_urls;
    std::vector<Started> m_started;
    bool m_openUrlResult = true;
    bool m_startResult = true;
    bool m_runPrograms = false;
    QStringList m_proposed;
    QString m_associatedProgram;
    bool m_documentViewer = true;
};

} // namespace ui
