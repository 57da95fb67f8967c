// Tablisk: shows and edits the tables of one password-protected database.
#include "platform/UserMessages.h"
#include "platform/qt/WheelGuard.h"
#include "tableviewer/CommandLine.h"
#include "tableviewer/MainFrmCtl.h"
#include "tableviewer/ViewerMessages.h"

#include <QApplication>
#include <iostream>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tablisk"));
    platform::InstallWheelGuard(application);
    TViewerMessages messages;
    const platform::ScopedUserMessages installed(messages);

    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        arguments.push_back(argument.toStdString());
    QStringList fields;
    for (const std::string& argument : ResolvePasswordArgument(std::move(arguments), std::cin))
        fields.push_back(QString::fromStdString(argument));

    std::unique_ptr<TMainFrm> window;
    if (!Guarded([&] { window = std::make_unique<TMainFrm>(fields); }))
        return 1;
    window->show();
    return QApplication::exec();
}
