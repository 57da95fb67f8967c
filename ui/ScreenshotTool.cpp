// Pictures of the first windows over an installed tree, for looking at them on a virtual display:
// stratova-screenshots <root>/bin/Stratova <output folder>. It shows the start form, the design window
// with its File menu, the same window in English, the About box and the case-name dialog in both
// languages, the administrator's password dialog, the open dialog and the PDF help's message, saving one
// picture of the screen for each.
#include "ui/Main.h"
#include "ui/MainChoiceCtl.h"
#include "ui/UiServices.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <iostream>
#include <vector>

namespace
{

constexpr int kStepDelayMs = 1200;

// Saves the screen and prints the caption of the window in front, which a display without a window
// manager does not draw.
void SaveScreen(const QString& file)
{
    QApplication::processEvents();
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(file))
        std::cerr << "cannot save " << file.toStdString() << '\n';
    QWidget* front = QApplication::activeModalWidget();
    if (front == nullptr)
        front = QApplication::activeWindow();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (front == nullptr && window->isVisible())
            front = window;
    std::cout << file.toStdString() << ": " << (front != nullptr ? front->windowTitle().toStdString() : "")
              << std::endl;
}

void CloseModalWindow()
{
    if (QWidget* window = QApplication::activeModalWidget())
        window->close();
}

// Runs the steps one after the other; the next step is planned before a step runs, because a step that
// opens a modal window returns only once that window closes.
void RunSteps(QObject* context, std::shared_ptr<std::vector<std::function<void()>>> steps, std::size_t next)
{
    if (next >= steps->size())
        return;
    QTimer::singleShot(kStepDelayMs, context,
                       [context, steps, next]
                       {
                           RunSteps(context, steps, next + 1);
                           (*steps)[next]();
                       });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 3)
    {
        std::cerr << "usage: stratova-screenshots <root>/bin/Stratova <output folder>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    ui::SetApplicationTitle(QString::fromUtf8(ui::kProgramTitle));
    ui::TUiUserMessages messages;
    platform::InstallUserMessages(&messages);
    TStartupEnvironment environment = TStartupEnvironment::ForRunningProgram();
    environment.ProgramFile = argv[1];
    TMainChoiceFrm form(std::move(environment));
    if (form.StartupFailed())
        return 1;
    form.show();

    const auto window = [&form] { return form.findChild<TMainform*>(); };
    const auto trigger = [window](const char* item)
    {
        if (TMainform* w = window())
            w->Action(item)->trigger();
    };
    const auto shot = [&folder](const char* name) { return [&folder, name] { SaveScreen(folder + name); }; };
    auto steps = std::make_shared<std::vector<std::function<void()>>>(std::vector<std::function<void()>>{
        shot("/start-form.png"),
        [&form] { form.findChild<QPushButton*>(QStringLiteral("bbtnOk"))->click(); },
        shot("/design-window.png"),
        [window]
        {
            if (TMainform* w = window())
                if (auto* file = qobject_cast<QMenu*>(w->Action("mnuFichier")->parent()))
                    file->popup(w->mapToGlobal(QPoint(0, 22)));
        },
        shot("/file-menu.png"),
        [window]
        {
            if (TMainform* w = window())
                if (auto* file = qobject_cast<QMenu*>(w->Action("mnuFichier")->parent()))
                    file->hide();
        },
        [trigger] { trigger("mnuEnglish"); },
        shot("/design-window-english.png"),
        [trigger] { trigger("mnuAbout"); },
        shot("/about-english.png"),
        CloseModalWindow,
        [trigger] { trigger("mnuNouveau"); },
        shot("/new-case-english.png"),
        CloseModalWindow,
        [trigger] { trigger("mnuFrancais"); },
        [trigger] { trigger("mnuAbout"); },
        shot("/about-french.png"),
        CloseModalWindow,
        [trigger] { trigger("mnuModifier"); },
        shot("/rename-case-french.png"),
        CloseModalWindow,
        [trigger] { trigger("mnuDBConnection"); },
        shot("/administrator-log-in.png"),
        CloseModalWindow,
        [trigger] { trigger("mnuOuvrir"); },
        shot("/open-case.png"),
        CloseModalWindow,
        [trigger] { trigger("mnuAidePDF"); },
        shot("/pdf-help.png"),
        CloseModalWindow,
        CloseModalWindow,
        [&form] { form.close(); },
    });
    RunSteps(&form, steps, 0);
    return QApplication::exec();
}
