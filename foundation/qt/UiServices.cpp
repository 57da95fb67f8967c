#include "foundation/qt/UiServices.h"

#include "foundation/qt/AcquisitionDialog.h"
#include "foundation/qt/QtText.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryFile>

namespace ui
{
namespace
{

TQtUiServices g_qtServices;
IUiServices* g_installed = &g_qtServices;
QString g_applicationTitle;

Answer ToAnswer(QMessageBox::StandardButton button)
{
    switch (button)
    {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;
    }
}

// The standard output of a short query program, trimmed; empty when it fails or does not answer.
QString QueryOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(3000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

IUiServices& UiServices()
{
    return *g_installed;
}

void InstallUiServices(IUiServices* services)
{
    g_installed = services != nullptr ? services : &g_qtServices;
}

void SetApplicationTitle(const QString& title)
{
    g_applicationTitle = title;
}

QString ApplicationTitle()
{
    return g_applicationTitle.isEmpty() ? QCoreApplication::applicationName() : g_applicationTitle;
}

void TQtUiServices::Error(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, ApplicationTitle(), text);
}

void TQtUiServices::Warning(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, ApplicationTitle(), text);
}

void TQtUiServices::Info(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, ApplicationTitle(), text);
}

Answer TQtUiServices::AskYesNo(QWidget* parent, const QString& text)
{
    return ToAnswer(QMessageBox::question(parent, ApplicationTitle(), text,
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No));
}

Answer TQtUiServices::AskYesNoCancel(QWidget* parent, const QString& text)
{
    return ToAnswer(QMessageBox::warning(parent, ApplicationTitle(), text,
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                         QMessageBox::Cancel));
}

bool TQtUiServices::InputLine(QWidget* parent, const QString& caption, const QString& prompt, QString& value)
{
    TfrmAcquisitionDialog dialog(parent, EntryMode::PlainText);
    TLanguageMessages texts = dialog.Messages();
    texts[TfrmAcquisitionDialog::kCaption] = ToStdString(caption);
    texts[TfrmAcquisitionDialog::kTitle] = ToStdString(prompt);
    dialog.SetMessages(texts);
    dialog.ApplyMessages();
    std::string line = ToStdString(value);
    if (dialog.Run(line) != TfrmAcquisitionDialog::kConfirmed)
        return false;
    value = ToQString(line);
    return true;
}

int TQtUiServices::AcquireText(QWidget* parent, const TLanguageMessages& texts, EntryMode mode,
                               std::string& value)
{
    TfrmAcquisitionDialog dialog(parent, mode);
    dialog.SetMessages(texts);
    dialog.ApplyMessages();
    return dialog.Run(value);
}

QString TQtUiServices::OpenFile(QWidget* parent, const QString& caption, const QString& folder,
                                const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QStringList TQtUiServices::OpenFiles(QWidget* parent, const QString& caption, const QString& folder,
                                     const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
}

QString TQtUiServices::SaveFile(QWidget* parent, const QString& caption, const QString& proposed,
                                const QString& filter, const QString& defaultSuffix)
{
    QFileDialog dialog(parent, caption, proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    // Replacing an existing file is confirmed first (the dialog's default, kept explicitly).
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool TQtUiServices::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool TQtUiServices::StartDetached(const QString& program, const QStringList& arguments,
                                  const QByteArray& standardInput)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // A secret goes through a file that only this user can read and that is gone once the program has
    // opened it, never on the command line that every local user can read.
    QTemporaryFile input;
    if (!standardInput.isEmpty())
    {
        if (!input.open() || input.write(standardInput) != standardInput.size() || !input.flush())
            return false;
        process.setStandardInputFile(input.fileName());
    }
    return process.startDetached();
}

QString TQtUiServices::FindAssociatedProgram(const QString& file)
{
    const QString type =
        QueryOutput(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), file});
    if (type.isEmpty())
        return {};
    return QueryOutput(QStringLiteral("xdg-mime"),
                       {QStringLiteral("query"), QStringLiteral("default"), type});
}

bool TQtUiServices::CanShowDocument(const QString& file)
{
    return !FindAssociatedProgram(file).isEmpty();
}

void TUiUserMessages::ShowMessage(platform::MessageKind kind, const std::string& text)
{
    QWidget* parent = QApplication::activeWindow();
    switch (kind)
    {
        case platform::MessageKind::Information:
            UiServices().Info(parent, ToQString(text));
            break;
        case platform::MessageKind::Warning:
            UiServices().Warning(parent, ToQString(text));
            break;
        case platform::MessageKind::Error:
            UiServices().Error(parent, ToQString(text));
            break;
    }
}

Answer TUiUserMessages::AskYesNo(const std::string& text)
{
    return UiServices().AskYesNo(QApplication::activeWindow(), ToQString(text));
}

Answer TUiUserMessages::AskYesNoCancel(const std::string& text)
{
    return UiServices().AskYesNoCancel(QApplication::activeWindow(), ToQString(text));
}

bool TUiUserMessages::InputLine(const std::string& caption, const std::string& prompt, std::string& value)
{
    QString line = ToQString(value);
    if (!UiServices().InputLine(QApplication::activeWindow(), ToQString(caption), ToQString(prompt), line))
        return false;
    value = ToStdString(line);
    return true;
}

ScopedUiServices::ScopedUiServices(IUiServices& services)
    : m_previous(&UiServices())
    , m_scope(m_messages)
{
    InstallUiServices(&services);
}

ScopedUiServices::~ScopedUiServices()
{
    InstallUiServices(m_previous);
}

} // namespace ui
