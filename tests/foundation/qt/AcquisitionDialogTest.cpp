// The one-field input dialog: only OK on a non-empty field confirms; every other way out leaves the
// caller's text as it was.
#include "tests/support/QtTestSupport.h"

#include "foundation/qt/AcquisitionDialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace uitest;

namespace
{

enum class Way
{
    TypeAndOk,
    EmptyAndOk,
    CancelButton,
    EscapeKey,
    CloseBox
};

void Leave(TfrmAcquisitionDialog& dialog, EntryMode mode, Way way)
{
    QLineEdit* field = dialog.findChild<QLineEdit*>(mode == EntryMode::Password ? "edtPassword" : "edtValue");
    switch (way)
    {
        case Way::TypeAndOk:
            field->setText(" typed text ");
            dialog.findChild<QPushButton*>("btnOk")->click();
            break;
        case Way::EmptyAndOk:
            field->clear();
            dialog.findChild<QPushButton*>("btnOk")->click();
            break;
        case Way::CancelButton:
            field->setText("typed but cancelled");
            dialog.findChild<QPushButton*>("btnCancel")->click();
            break;
        case Way::EscapeKey:
        {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &escape);
            break;
        }
        case Way::CloseBox:
            dialog.close();
            break;
    }
}

} // namespace

class AcquisitionDialog : public ::testing::Test
{
protected:
    AcquisitionDialog() { TestApplication(); }

    ui::TScriptedUiServices m_ui;
    ui::ScopedUiServices m_scope{m_ui};
};

TEST_F(AcquisitionDialog, OnlyOkOnATypedTextConfirms)
{
    const struct
    {
        Way way;
        int result;
        std::string value;
        bool fieldEmptyMessage;
    } cases[] = {
        {Way::TypeAndOk, 2, " typed text ", false}, {Way::EmptyAndOk, 1, "old name", true},
        {Way::CancelButton, 1, "old name", false},  {Way::EscapeKey, 1, "old name", false},
        {Way::CloseBox, 1, "old name", false},
    };
    for (const EntryMode mode : {EntryMode::PlainText, EntryMode::Password})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(static_cast<int>(mode) * 10 + static_cast<int>(c.way));
            m_ui.Clear();
            TfrmAcquisitionDialog dialog(nullptr, mode);
            std::string value = "old name";
            WhenModal([&dialog, mode, &c] { Leave(dialog, mode, c.way); });
            EXPECT_EQ(dialog.Run(value), c.result);
            EXPECT_EQ(value, c.value);
            EXPECT_EQ(m_ui.Errors(), c.fieldEmptyMessage
                                         ? QStringList{"Le champ est vide! Impossible de continuer."}
                                         : QStringList{});
        }
}

TEST_F(AcquisitionDialog, APasswordIsMaskedAndTheOtherFieldHidden)
{
    TfrmAcquisitionDialog dialog(nullptr, EntryMode::Password);
    std::string value;
    WhenModal(
        [&dialog]
        {
            EXPECT_EQ(dialog.findChild<QLineEdit*>("edtPassword")->echoMode(), QLineEdit::Password);
            EXPECT_TRUE(dialog.findChild<QLineEdit*>("edtPassword")->isVisible());
            EXPECT_FALSE(dialog.findChild<QLineEdit*>("edtValue")->isVisible());
            dialog.reject();
        });
    dialog.Run(value);
    EXPECT_EQ(dialog.size(), QSize(320, 112));
}
