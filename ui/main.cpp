// Program entry: the start form's creation runs the start-up; when it fails the user has seen why and
// the program ends, otherwise the program runs until the start form closes.
#include "foundation/qt/HintDelays.h"
#include "foundation/qt/UiServices.h"
#include "platform/qt/WheelGuard.h"
#include "ui/MainChoiceCtl.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stratova"));
    ui::SetApplicationTitle(QString::fromUtf8(ui::kProgramTitle));
    ui::ApplyHintDelays(application);
    platform::InstallWheelGuard(application);

    // Messages of the business layer appear as the program's message boxes.
    ui::TUiUserMessages messages;
    platform::InstallUserMessages(&messages);

    int result = 1;
    {
        TMainChoiceFrm startForm(TStartupEnvironment::ForRunningProgram());
        if (!startForm.StartupFailed())
        {
            startForm.show();
            result = QApplication::exec();
        }
    }
    platform::InstallUserMessages(nullptr);
    return result;
}
