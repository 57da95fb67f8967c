// The desktop services the windows use when they run for real: file-dialog filters written the Windows
// way, and the save dialog that never replaces an existing case file without asking.
#include "tests/support/QtTestSupport.h"
#include "tests/support/TempFolder.h"

#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace uitest;

TEST(DesktopServices, WindowsFiltersBecomeQtFilters)
{
    const struct
    {
        const char* windows;
        const char* qt;
    } cases[] = {
        {"Cas de dimensionnement (*.dca)|*.dca", "Cas de dimensionnement (*.dca)"},
        {"Cases|*.dca;*.dcb|All files|*.*", "Cases (*.dca *.dcb);;All files (*.*)"},
        {"Climate files (*.dimc)|*.dimc|All files (*.*)|*.*", "Climate files (*.dimc);;All files (*.*)"},
        {"Tout (*.bmp;*.jpg)|*.BMP;*.JPG", "Tout (*.bmp *.jpg)"},
        {"Only a description", "Only a description"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.windows);
        EXPECT_EQ(WindowsFilterToQt(QString::fromUtf8(c.windows)), QString::fromUtf8(c.qt));
    }
}

TEST(DesktopServices, TheSaveDialogAsksBeforeReplacingAFileAndAddsTheExtension)
{
    TestApplication();
    testsupport::TempFolder folder;
    const auto existing = folder.Write("Route 1.dca", "case");
    const QString folderPath = QString::fromStdString(folder.Path().string());
    struct Case
    {
        const char* typed;
        QMessageBox::StandardButton answer; // NoButton: no question expected
        QString result;
    };
    const Case cases[] = {
        {"Route 1.dca", QMessageBox::No, ""},
        {"Route 1.dca", QMessageBox::Yes, QString::fromStdString(existing.string())},
        {"Route 2", QMessageBox::NoButton, folderPath + "/Route 2.dca"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.answer));
        QString question;
        WhenModal(
            [&]
            {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
                dialog->selectFile(folderPath + "/" + QString::fromUtf8(c.typed));
                if (c.answer != QMessageBox::NoButton)
                    WhenModal(
                        [&]
                        {
                            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                            ASSERT_NE(box, nullptr);
                            question = box->text();
                            box->button(c.answer)->click();
                        });
                static_cast<QDialog*>(dialog)->accept(); // the file dialog's own checks run
                // Refused: the dialog is still open and is cancelled.
                if (dialog->isVisible())
                    dialog->reject();
            });
        ui::TQtUiServices services;
        const QString chosen = services.SaveFile(nullptr, "Save the case as", folderPath + "/Dim1.dca",
                                                 "Design cases (*.dca)", "dca");
        EXPECT_EQ(chosen, c.result);
        // A question that never came leaves its answer pending: it runs now and fails, within this case.
        QApplication::processEvents();
        EXPECT_EQ(question.contains("Route 1.dca"), c.answer != QMessageBox::NoButton)
            << question.toStdString();
    }
}

TEST(DesktopServices, MessageBoxesCarryTheProgramsTitleAndWindowsKeepTheirOwnCaptions)
{
    TestApplication();
    const QString name = QCoreApplication::applicationName();
    ui::SetApplicationTitle("Dimensionnement des chaussées");
    QString caption;
    WhenModal(
        [&caption]
        {
            if (QWidget* box = QApplication::activeModalWidget())
            {
                caption = box->windowTitle();
                box->close();
            }
        });
    ui::TQtUiServices().Error(nullptr, "Une erreur");
    EXPECT_EQ(caption, "Dimensionnement des chaussées");
    // Qt's display name would be appended to every caption on X11; it stays unset.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), name);
    ui::SetApplicationTitle({});
    EXPECT_EQ(ui::ApplicationTitle(), name);
}
