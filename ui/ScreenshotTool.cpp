// Pictures of the start form and of the design window over an installed tree, for looking at the windows
// on a virtual display: stratova-screenshots <root>/bin/Stratova <output folder>.
#include "ui/Main.h"
#include "ui/MainChoiceCtl.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <iostream>

namespace
{

void SaveScreen(const QString& file)
{
    QApplication::processEvents();
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(file))
        std::cerr << "cannot save " << file.toStdString() << '\n';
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
    ui::TUiUserMessages messages;
    platform::InstallUserMessages(&messages);
    TStartupEnvironment environment = TStartupEnvironment::ForRunningProgram();
    environment.ProgramFile = argv[1];
    TMainChoiceFrm form(std::move(environment));
    if (form.StartupFailed())
        return 1;
    form.show();
    QTimer::singleShot(1500, &form,
                       [&]
                       {
                           SaveScreen(folder + "/start-form.png");
                           QTimer::singleShot(1500, &form,
                                              [&]
                                              {
                                                  SaveScreen(folder + "/design-window.png");
                                                  if (QWidget* window = QApplication::activeModalWidget())
                                                      window->close();
                                                  QTimer::singleShot(200, &form, [&] { form.close(); });
                                              });
                           form.findChild<QPushButton*>(QStringLiteral("bbtnOk"))->click();
                       });
    return QApplication::exec();
}
