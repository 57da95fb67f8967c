#include "foundation/qt/AcquisitionDialog.h"

#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

TLanguageMessages DefaultTexts()
{
    return {kWrongMessageTableText,
            "Fenêtre d'acquisition",
            "Titre",
            "Annuler",
            "Ok",
            "Le champ est vide! Impossible de continuer."};
}

} // namespace

TfrmAcquisitionDialog::TfrmAcquisitionDialog(QWidget* owner, EntryMode mode)
    : TLanguageForm(owner, DefaultTexts())
    , m_mode(mode)
    , m_lblTitle(new QLabel(this))
    , m_edtPassword(new QLineEdit(this))
    , m_edtValue(new QLineEdit(this))
    , m_btnOk(new QPushButton(this))
    , m_btnCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmAcquisitionDialog"));
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_edtPassword->setObjectName(QStringLiteral("edtPassword"));
    m_edtValue->setObjectName(QStringLiteral("edtValue"));
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));

    setFixedSize(320, 112);
    m_lblTitle->setGeometry(8, 12, 180, 21);
    m_edtPassword->setGeometry(191, 12, 121, 24);
    m_edtPassword->setEchoMode(QLineEdit::Password);
    m_edtValue->setGeometry(8, 40, 305, 24);
    m_btnCancel->setGeometry(8, 76, 90, 28);
    m_btnOk->setGeometry(222, 76, 90, 28);
    m_btnOk->setDefault(true);
    m_btnOk->setAutoDefault(true);
    m_btnCancel->setAutoDefault(false);

    m_edtPassword->setVisible(m_mode != EntryMode::PlainText);
    m_edtValue->setVisible(m_mode != EntryMode::Password);

    connect(m_btnOk, &QPushButton::clicked, this, &TfrmAcquisitionDialog::btnOkClick);
    // Cancel, Escape and the close box all reject: only a confirmed, non-empty text is ever taken.
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    ApplyMessages();
}

void TfrmAcquisitionDialog::ApplyMessages()
{
    setWindowTitle(ToQString(Message(kCaption)));
    m_lblTitle->setText(ToQString(Message(kTitle)));
    m_btnCancel->setText(ToQString(Message(kCancel)));
    m_btnOk->setText(ToQString(Message(kOk)));
}

int TfrmAcquisitionDialog::Run(std::string& value)
{
    m_edtPassword->setText(ToQString(value));
    m_edtValue->setText(ToQString(value));
    QLineEdit* field = VisibleField();
    if (field != nullptr)
        field->setFocus();
    if (exec() != QDialog::Accepted)
        return kCancelled;
    value = m_typed;
    return kConfirmed;
}

QLineEdit* TfrmAcquisitionDialog::VisibleField() const
{
    switch (m_mode)
    {
        case EntryMode::PlainText:
            return m_edtValue;
        case EntryMode::Password:
            return m_edtPassword;
    }
    return nullptr;
}

void TfrmAcquisitionDialog::btnOkClick()
{
    ui::Guarded(this,
                [this]
                {
                    const QLineEdit* field = VisibleField();
                    // The text is taken as typed, blanks included.
                    const QString typed = field != nullptr ? field->text() : QString();
                    if (typed.isEmpty())
                    {
                        ui::UiServices().Error(this, ToQString(Message(kFieldEmpty)));
                        reject();
                        return;
                    }
                    m_typed = ToStdString(typed);
                    accept();
                });
}
