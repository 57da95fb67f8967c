// A picture of Tablisk on a database, for looking at the window as a user sees it:
// tablisk-screenshot <database> <table> <picture.png> [<width> <height>], the password on standard input.
// It fills the window as the command line does, presses Open, chooses the table, puts the first row in
// edit on its second cell (so the navigator's edit buttons show) and saves the window's picture. It fails
// when the database or the table does not open, so that no picture shows something else.
#include "platform/UserMessages.h"
#include "tableviewer/DBGrid.h"
#include "tableviewer/MainFrmCtl.h"
#include "tableviewer/SV_DMCtl.h"

#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QPushButton>
#include <iostream>
#include <string>

namespace
{

// Records what the window would show in a box, instead of waiting for a click nobody makes.
class TFailures : public platform::IUserMessages
{
public:
    void ShowMessage(platform::MessageKind, const std::string& text) override { failures += text + "\n"; }
    platform::Answer AskYesNo(const std::string&) override { return platform::Answer::No; }
    platform::Answer AskYesNoCancel(const std::string&) override { return platform::Answer::No; }
    bool InputLine(const std::string&, const std::string&, std::string&) override { return false; }

    std::string failures;
};

int Fail(const std::string& text)
{
    std::cerr << "tablisk-screenshot: " << text << '\n';
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4 && arguments.size() != 6)
        return Fail("usage: tablisk-screenshot <database> <table> <picture.png> [<width> <height>], the "
                    "password on standard input");
    std::string password;
    std::getline(std::cin, password);

    TFailures failures;
    const platform::ScopedUserMessages installed(failures);
    TMainFrm window({arguments[1], QString::fromStdString(password)});
    if (arguments.size() == 6)
        window.resize(arguments[4].toInt(), arguments[5].toInt());
    window.show();
    QCoreApplication::processEvents();
    window.findChild<QPushButton*>(QStringLiteral("m_btnDBOpen"))->click();
    auto* list = window.findChild<QComboBox*>(QStringLiteral("m_cbxDBTblNames"));
    const int table = list->findText(arguments[2]);
    if (!failures.failures.empty() || table < 0)
        return Fail(failures.failures + "no table " + arguments[2].toStdString() + " was opened");
    list->setCurrentIndex(table);
    if (!failures.failures.empty() || window.DataModule().Table().RowCount() == 0)
        return Fail(failures.failures + "the table " + arguments[2].toStdString() + " shows no row");
    TDBGrid* grid = window.Grid();
    grid->setCurrentIndex(grid->model()->index(0, std::min(1, grid->model()->columnCount() - 1)));
    if (!window.DataModule().Table().ReadOnly())
        window.DataModule().Table().Edit();
    grid->setFocus();
    QCoreApplication::processEvents();
    if (!window.grab().save(arguments[3]))
        return Fail("the picture cannot be written to " + arguments[3].toStdString());
    // The row in edit is dropped, never written.
    window.DataModule().Table().Cancel();
    return 0;
}
