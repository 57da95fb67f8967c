#pragma once
// Everything a window asks of the desktop: message boxes, questions, file dialogs, opening a document or
// a link, starting a program. Windows call these instead of Qt's static dialogs, so that tests install a
// scripted stand-in and no modal box ever blocks them.
#include "foundation/LanguageTypesCls.h"
#include "platform/UserMessages.h"

#include <QByteArray>

#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;
enum class EntryMode : int;

namespace ui
{

using platform::Answer;

class IUiServices
{
public:
    virtual ~IUiServices() = default;

    virtual void Error(QWidget* parent, const QString& text) = 0;
    virtual void Warning(QWidget* parent, const QString& text) = 0;
    virtual void Info(QWidget* parent, const QString& text) = 0;
    virtual Answer AskYesNo(QWidget* parent, const QString& text) = 0;
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& text) = 0;
    // True when confirmed; value holds the typed line then and is unchanged otherwise.
    virtual bool InputLine(QWidget* parent, const QString& caption, const QString& prompt,
                           QString& value) = 0;
    // The one-field input dialog with its six texts: 2 confirmed with the typed text in value, 1 cancelled
    // with value unchanged.
    virtual int AcquireText(QWidget* parent, const TLanguageMessages& texts, EntryMode mode,
                            std::string& value) = 0;
    // The chosen file, or an empty text when the user cancelled. SaveFile asks before replacing a file and
    // adds the default suffix to a name typed without one.
    virtual QString OpenFile(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter) = 0;
    // The existing files chosen at once, in the dialog's order; empty when the user cancelled.
    virtual QStringList OpenFiles(QWidget* parent, const QString& caption, const QString& folder,
                                  const QString& filter) = 0;
    virtual QString SaveFile(QWidget* parent, const QString& caption, const QString& proposed,
                             const QString& filter, const QString& defaultSuffix) = 0;
    // True when the desktop accepted the link or document.
    virtual bool OpenUrl(const QUrl& url) = 0;
    // True when the program started; the arguments go to it as they are, without a shell, and the
    // standard input, when given, is what the program reads on its standard input.
    virtual bool StartDetached(const QString& program, const QStringList& arguments,
                               const QByteArray& standardInput) = 0;
    // The desktop file of the program associated with the file's type; empty when there is none.
    virtual QString FindAssociatedProgram(const QString& file) = 0;
    // Whether a program of this computer is set to show the document: without one, the desktop's opener
    // accepts the document and then shows nothing.
    virtual bool CanShowDocument(const QString& file) = 0;
};

// The installed services: the Qt ones unless a test installed others.
IUiServices& UiServices();
void InstallUiServices(IUiServices* services);

// The program's title, the caption of its message boxes (the application's name until it is set). It is
// not Qt's display name, which X11 would append to every window caption, in one language whatever the
// language of the window.
inline constexpr char kProgramTitle[] = "Dimensionnement des chaussées";
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// The Qt implementation.
class TQtUiServices : public IUiServices
{
public:
    void Error(QWidget* parent, const QString& text) override;
    void Warning(QWidget* parent, const QString& text) override;
    void Info(QWidget* parent, const QString& text) override;
    Answer AskYesNo(QWidget* parent, const QString& text) override;
    Answer AskYesNoCancel(QWidget* parent, const QString& text) override;
    bool InputLine(QWidget* parent, const QString& caption, const QString& prompt, QString& value) override;
    int AcquireText(QWidget* parent, const TLanguageMessages& texts, EntryMode mode,
                    std::string& value) override;
    QString OpenFile(QWidget* parent, const QString& caption, const QString& folder,
                     const QString& filter) override;
    QStringList OpenFiles(QWidget* parent, const QString& caption, const QString& folder,
                          const QString& filter) override;
    QString SaveFile(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter,
                     const QString& defaultSuffix) override;
    bool OpenUrl(const QUrl& url) override;
    bool StartDetached(const QString& program, const QStringList& arguments,
                       const QByteArray& standardInput) override;
    QString FindAssociatedProgram(const QString& file) override;
    bool CanShowDocument(const QString& file) override;
};

// The messages of the business layer, shown through the installed services over the active window.
class TUiUserMessages : public platform::IUserMessages
{
public:
    void ShowMessage(platform::MessageKind kind, const std::string& text) override;
    Answer AskYesNo(const std::string& text) override;
    Answer AskYesNoCancel(const std::string& text) override;
    bool InputLine(const std::string& caption, const std::string& prompt, std::string& value) override;
};

// Installs services and routes the business layer's messages to them for the lifetime of the object.
class ScopedUiServices
{
public:
    explicit ScopedUiServices(IUiServices& services);
    ~ScopedUiServices();
    ScopedUiServices(const ScopedUiServices&) = delete;
    ScopedUiServices& operator=(const ScopedUiServices&) = delete;

private:
    IUiServices* m_previous;
    TUiUserMessages m_messages;
    platform::ScopedUserMessages m_scope;
};

} // namespace ui
