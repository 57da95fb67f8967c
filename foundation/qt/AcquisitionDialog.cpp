#include "foundation/qt/AcquisitionDialog.h"

#include "foundation/qt/FormLayout.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"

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

QLineEdit* NewField(QWidget* owner, const char* objectName)
{
    auto* field = new QLineEdit(owner);
    field->setObjectName(QString::fromLatin1(objectName));
    return field;
}

} // namespace

TfrmAcquisitionDialog::TfrmAcquisitionDialog(QWidget* owner, EntryMode mode)
    : TLanguageForm(owner, DefaultTexts())
    , m_mode(mode)
    , m_lblTitle(NewLabel("lblTitle", kTitle))
    , m_edtPassword(NewField(this, "edtPassword"))
    , m_edtValue(NewField(this, "edtValue"))
    , m_btnOk(NewButton("btnOk", kOk))
    , m_btnCancel(NewButton("btnCancel", kCancel))
{
    setObjectName(QStringLiteral("frmAcquisitionDialog"));
    BindCaption(kCaption);
    TFormLayout layout(this);
    layout.Rows().Row(m_lblTitle, m_edtPassword).Wide(m_edtValue);
    layout.Buttons({m_btnCancel, nullptr, m_btnOk});
    layout.KeepSize(QSize(320, 112));

    m_edtPassword->setEchoMode(QLineEdit::Password);
    m_edtPassword->setFixedWidth(121);
    m_edtPassword->setVisible(m_mode != EntryMode::PlainText);
    m_edtValue->setVisible(m_mode != EntryMode::Password);
    m_btnOk->setDefault(true);
    m_btnCancel->setAutoDefault(false);

    connect(m_btnOk, &QPushButton::clicked, this, &TfrmAcquisitionDialog::btnOkClick);
    // Cancel, Escape and the close box all reject: only a confirmed, non-empty text is ever taken.
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    ApplyMessages();
}

int TfrmAcquisitionDialog::Run(std::string& value)
{
    LoadFrom(value);
    if (QLineEdit* field = VisibleField())
        field->setFocus();
    if (exec() != QDialog::Accepted)
        return kCancelled;
    value = m_typed;
    return kConfirmed;
}

void TfrmAcquisitionDialog::LoadFrom(const std::string& value)
{
    m_edtPassword->setText(ToQString(value));
    m_edtValue->setText(ToQString(value));
}

bool TfrmAcquisitionDialog::StoreInto(std::string& value)
{
    QLineEdit* field = VisibleField();
    const QString typed = field != nullptr ? field->text() : QString();
    if (typed.isEmpty())
        return Refuse(field, Message(kFieldEmpty));
    value = ToStdString(typed);
    return true;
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
                    // An empty text closes the dialog as cancelled once its message has been seen.
                    if (!StoreInto(m_typed))
                        reject();
                    else
                        accept();
                });
}
