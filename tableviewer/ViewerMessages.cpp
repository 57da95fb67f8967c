#include "tableviewer/ViewerMessages.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace
{

QString Title()
{
    return QStringLiteral("Tablisk");
}

platform::Answer ToAnswer(QMessageBox::StandardButton button)
{
    switch (button)
    {
        case QMessageBox::Yes:
            return platform::Answer::Yes;
        case QMessageBox::No:
            return platform::Answer::No;
        default:
            return platform::Answer::Cancel;
    }
}

} // namespace

void TViewerMessages::ShowMessage(platform::MessageKind kind, const std::string& text)
{
    QWidget* parent = QApplication::activeWindow();
    const QString message = QString::fromStdString(text);
    switch (kind)
    {
        case platform::MessageKind::Information:
            QMessageBox::information(parent, Title(), message);
            break;
        case platform::MessageKind::Warning:
            QMessageBox::warning(parent, Title(), message);
            break;
        case platform::MessageKind::Error:
            QMessageBox::critical(parent, Title(), message);
            break;
    }
}

platform::Answer TViewerMessages::AskYesNo(const std::string& text)
{
    return ToAnswer(QMessageBox::question(QApplication::activeWindow(), Title(), QString::fromStdString(text),
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No));
}

platform::Answer TViewerMessages::AskYesNoCancel(const std::string& text)
{
    return ToAnswer(QMessageBox::question(QApplication::activeWindow(), Title(), QString::fromStdString(text),
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                          QMessageBox::Cancel));
}

bool TViewerMessages::InputLine(const std::string& caption, const std::string& prompt, std::string& value)
{
    bool confirmed = false;
    const QString line = QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(caption),
                                               QString::fromStdString(prompt), QLineEdit::Normal,
                                               QString::fromStdString(value), &confirmed);
    if (confirmed)
        value = line.toStdString();
    return confirmed;
}

bool Guarded(const std::function<void()>& handler) noexcept
{
    std::string failure;
    try
    {
        handler();
        return true;
    }
    catch (const std::exception& e)
    {
        failure = e.what();
    }
    catch (...)
    {
        failure = "An unexpected error occurred.";
    }
    try
    {
        platform::ShowError(failure);
    }
    catch (...)
    {
        // Nothing more can be shown; the window stays as it is.
    }
    return false;
}
