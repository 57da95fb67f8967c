#pragma once
// The editor of the operator's comment on a failed technical-note check: a prompt, the rich-text editor
// with its tool bar, Ok and Cancel, and a help picture that opens the note's help document. Ok writes the
// edited text into the caller's string list as RTF lines; nothing else ever changes the list.
#include "foundation/qt/LanguageForm.h"

#include <filesystem>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class TRichEditMgrFra;

// What the caller shows: three texts that must not be confused, so they are named.
struct TNoteEditorArgs
{
    std::string caption;
    std::string prompt;
    std::filesystem::path helpDocument;
};

class TTechnicalNoteEditorFrm : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kOk = 1,
        kCancel = 2,
        kFileOpening = 3,
        kFileMissing = 4,
        kCannotOpen = 5,
    };
    static constexpr int kOkResult = 1;
    static constexpr int kCancelResult = 2;

    // Shows the note's lines; the help picture is shown, and the document kept, only when the document
    // exists now.
    TTechnicalNoteEditorFrm(const TNoteEditorArgs& args, std::vector<std::string>& note, QWidget* owner);

    // 1 once Ok has replaced the list; 2 after Cancel, Escape or the close box, with the list untouched.
    int Run();

    TRichEditMgrFra* Frame() const { return m_fraRichEditMgr; }

protected:
    // The editor's content as RTF lines; a failure leaves the dialog open with the list untouched.
    virtual std::vector<std::string> SavedNote() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void bbtnOkClick();
    void imgBHelpClick();

private:
    std::vector<std::string>& m_note;
    std::filesystem::path m_helpDocument;
    QWidget* m_pnlPrompt;
    QLabel* m_lblPrompt;
    QWidget* m_pnlValue;
    TRichEditMgrFra* m_fraRichEditMgr;
    QWidget* m_pnlButtons;
    QPushButton* m_bbtnOk;
    QPushButton* m_bbtnCancel;
    QLabel* m_imgBHelp;
};
