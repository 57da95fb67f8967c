#pragma once
// The About box: credits, years, a contact whose click prepares an e-mail, the terms of use; and the two
// key sources from which the program derives its passwords.
#include "foundation/qt/LanguageForm.h"

#include <QUrl>
#include <filesystem>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The e-mail link to the contact: scheme "mailto", the address as path, subject and body encoded.
QUrl ContactMailUrl(const std::string& address);

class TAboutForm : public TLanguageForm
{
    Q_OBJECT
public:
    static constexpr std::size_t kMessageCount = 16;
    // The entries of the box's text table.
    enum Text : std::size_t
    {
        kCaption = 1,
        kPresentation = 2,
        kAdministration = 3,
        kMaker = 4,
        kFederation = 5,
        kYears = 6,
        kClose = 7,
        kContactDescription = 8,
        kContact = 9,
        kContactAddress = 10,
        kLegalPoliciesTitle = 11,
        kFirstLegalPolicy = 12, // to 15, one paragraph each
        kLastLegalPolicy = 15,
    };

    explicit TAboutForm(QWidget* owner);

    void ApplyMessages() override;

    // The three logos (administration, maker, partner) from the pictures folder; a picture that does not
    // load leaves its place empty, without a message.
    void LoadPictures(const std::filesystem::path& folder);

    // Both come from the box's built-in texts, whatever texts it shows.
    std::string BuildPrimaryKeySource() const;
    std::string BuildSecondaryKeySource() const;

private slots:
    void lblContactClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* AddLabel(const char* name);
    QPlainTextEdit* AddMemo(const char* name);
    void FitCreditMemos();

    QLabel* m_image1;
    QLabel* m_image2;
    QLabel* m_image3;
    QLabel* m_lblPresentation;
    QLabel* m_lblAdministration;
    QLabel* m_lblVelmor;
    QLabel* m_lblCendrix;
    QPlainTextEdit* m_memAdministration;
    QPlainTextEdit* m_memTarvo;
    QPlainTextEdit* m_memCendrix;
    QLabel* m_lblYears;
    QLabel* m_lblContactDesc;
    QLabel* m_lblContact;
    QLabel* m_lblLegalPolicies;
    QPlainTextEdit* m_memLegalPolicies;
    QPushButton* m_bbtnClose;
};
