#pragma once
// The one-field input dialog: a new case name, a case rename, the administrator password, an editor's
// name input.
#include "foundation/qt/LanguageForm.h"

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

enum class EntryMode : int
{
    PlainText = 1,
    Password = 2
};

class TfrmAcquisitionDialog : public TLanguageForm
{
    Q_OBJECT
public:
    // Entries of the text table.
    static constexpr std::size_t kCaption = 1;
    static constexpr std::size_t kTitle = 2;
    static constexpr std::size_t kCancel = 3;
    static constexpr std::size_t kOk = 4;
    static constexpr std::size_t kFieldEmpty = 5;
    // Results of Run.
    static constexpr int kCancelled = 1;
    static constexpr int kConfirmed = 2;

    TfrmAcquisitionDialog(QWidget* owner, EntryMode mode);

    // Shows the dialog with the value in its field; kConfirmed with the typed text stored into value, or
    // kCancelled with value unchanged (Cancel, Escape, the close box, or OK on an empty field).
    int Run(std::string& value);

    // Both fields show the value.
    void LoadFrom(const std::string& value);
    // The visible field's text as typed, blanks included; false on an empty text, after showing text 5.
    bool StoreInto(std::string& value);

private slots:
    void btnOkClick();

private:
    QLineEdit* VisibleField() const;

    EntryMode m_mode;
    std::string m_typed;
    QLabel* m_lblTitle;
    QLineEdit* m_edtPassword; // objectName "edtPassword"
    QLineEdit* m_edtValue;    // objectName "edtValue"
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
};
