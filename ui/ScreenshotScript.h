#pragma once
// The script the developer screenshot tools play on a virtual display: each step waits until the window
// in front is the one it names, then acts on it.
#include "foundation/qt/ScriptedUiServices.h"
#include "foundation/qt/UiServices.h"
#include "reports/ui/ShowHTML.h"
#include "ui/Main.h"
#include "ui/MainChoiceCtl.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <optional>

struct TScreenshotStep
{
    std::function<bool(QWidget*)> ready;
    std::function<void(QWidget*)> act;
};

template <class TWindow>
TScreenshotStep When(std::function<void(TWindow&)> action)
{
    return {[](QWidget* w) { return qobject_cast<TWindow*>(w) != nullptr; },
            [action](QWidget* w) { action(*qobject_cast<TWindow*>(w)); }};
}

// The window in front: a modal one, else the design window, else the start form.
inline QWidget* FrontWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<TMainform*>(window) != nullptr)
            return window;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<TMainChoiceFrm*>(window) != nullptr)
            return window;
    return nullptr;
}

// A list whose stored name the database does not hold (a case saved in the other language) shows nothing:
// its first item is chosen, as a click in the list would.
inline void ChooseFirstWhereEmpty(QWidget& window, std::initializer_list<const char*> lists)
{
    for (const char* list : lists)
        if (auto* combo = window.findChild<QComboBox*>(QString::fromLatin1(list));
            combo != nullptr && combo->currentIndex() < 0 && combo->count() > 0)
        {
            combo->setCurrentIndex(0);
            emit combo->activated(0);
        }
}

// Types the text into the line edit of that name, as the engineer would.
inline void Type(QWidget& window, const char* name, const char* text)
{
    auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(name));
    edit->setText(QString::fromLatin1(text));
    emit edit->textEdited(edit->text());
}

// The window as its contents size it (the design window as it stands), once its events are handled.
inline void SaveWindowPicture(QWidget& window, const std::filesystem::path& file)
{
    QApplication::processEvents();
    if (qobject_cast<TMainform*>(&window) == nullptr)
        window.adjustSize();
    QApplication::processEvents();
    window.grab().save(QString::fromStdString(file.string()));
}

// The report viewer at a size that shows a page, then closed.
inline void SaveViewerPicture(TfrmWebBrowser& viewer, const std::filesystem::path& file)
{
    viewer.resize(1000, 800);
    QApplication::processEvents();
    viewer.grab().save(QString::fromStdString(file.string()));
    viewer.close();
}

// The program's own boxes; only the choice of a file is given, the one the tool set.
class TShotServices : public ui::TQtUiServices
{
public:
    QString file;
    QString OpenFile(QWidget*, const QString&, const QString&, const QString&) override { return file; }
};

// The whole screen, boxes over their windows included, once its events are handled.
inline void SaveScreenPicture(const std::filesystem::path& file)
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(file.string()));
}

// The whole screen with the control's hint shown under it, as a user resting the pointer there sees it.
inline void SaveHintPicture(QWidget& control, const std::filesystem::path& file)
{
    QApplication::processEvents();
    QToolTip::showText(control.mapToGlobal(QPoint(10, control.height())), control.toolTip(), &control);
    SaveScreenPicture(file);
    QToolTip::hideText();
}

// Plays the steps in the event loop and returns when they are all played (steps is then empty) or the
// application quits; closes the start form at the end.
inline void PlayScreenshotSteps(std::deque<TScreenshotStep>& steps, QWidget& start)
{
    QTimer timer;
    timer.setInterval(200);
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         if (steps.empty())
                         {
                             timer.stop();
                             start.close();
                             QApplication::quit();
                             return;
                         }
                         QWidget* front = FrontWindow();
                         if (front == nullptr || !steps.front().ready(front))
                             return;
                         const TScreenshotStep step = steps.front();
                         steps.pop_front();
                         // A timer does not fire again while its slot runs: registered anew, it drives the
                         // next steps in the windows this step opens.
                         timer.stop();
                         timer.start();
                         step.act(front);
                     });
    timer.start();
    QApplication::exec();
}

// The output folder of a form screenshot tool's command line, `<tool> <root>/bin/Stratova <output folder>`,
// made if missing; empty, with the usage written on the error output, when the line is not that.
inline std::optional<std::filesystem::path> ScreenshotOutput(int argc, char** argv, const char* tool)
{
    if (argc != 3)
    {
        std::cerr << "usage: " << tool << " <root>/bin/Stratova <output folder>\n";
        return std::nullopt;
    }
    const std::filesystem::path output = std::filesystem::absolute(argv[2]);
    std::filesystem::create_directories(output);
    return output;
}

// The message boxes the scripted services answered, on the standard output.
inline void ListAnsweredBoxes(const ui::TScriptedUiServices& services)
{
    for (const auto& box : services.Boxes())
        std::cout << "box: " << box.text.toStdString() << '\n';
}

// The program as the form screenshot tools run it: on a copy of the installed tree without its
// administrator file (so no window asks for a log in), every box answered by the scripted services, the start
// form shown.
class TScreenshotProgram
{
public:
    // installedProgram: <root>/bin/Stratova of the installed tree.
    explicit TScreenshotProgram(const std::filesystem::path& installedProgram)
        : m_root(std::filesystem::path(m_copy.path().toStdString()) / "tree")
    {
        std::filesystem::copy(installedProgram.parent_path().parent_path(), m_root,
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove(m_root / "config" / "config_admin.ini.aes");
        ui::SetApplicationTitle(QString::fromUtf8(ui::kProgramTitle));
        TStartupEnvironment environment = TStartupEnvironment::ForRunningProgram();
        environment.ProgramFile = m_root / "bin" / installedProgram.filename();
        m_start = std::make_unique<TMainChoiceFrm>(std::move(environment));
        if (!m_start->StartupFailed())
            m_start->show();
    }

    bool StartupFailed() const { return m_start->StartupFailed(); }
    TMainChoiceFrm& Start() { return *m_start; }
    ui::TScriptedUiServices& Services() { return m_services; }
    // The root of the copy.
    const std::filesystem::path& Root() const { return m_root; }

private:
    QTemporaryDir m_copy;
    std::filesystem::path m_root;
    ui::TScriptedUiServices m_services;
    ui::ScopedUiServices m_scope{m_services};
    std::unique_ptr<TMainChoiceFrm> m_start;
};
