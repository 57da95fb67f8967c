// Program entry: the start form's creation runs the start-up; when it fails the user has seen why and
// the program ends, otherwise the program runs until the start form closes.
#include "ui/MainChoiceCtl.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QProxyStyle>

namespace
{

// Hints show a quarter of a second after the pointer stops over a control.
class THintDelays : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay)
            return 250;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stratova"));
    ui::SetApplicationTitle(QString::fromUtf8(ui::kProgramTitle));
    QApplication::setStyle(new THintDelays);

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
