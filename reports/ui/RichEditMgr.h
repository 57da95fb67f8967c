#pragma once
// The rich-text editor of the note dialogs: a text editor under a formatting tool bar (cut, copy, paste,
// undo, font name, font size, bold, italic, underline, three alignments, bullets). The tool bar follows the
// selection; its commands format the selection, or, without one, the text typed next.
//
// Its captions and hints are the built-in French texts (windowtexts/RichEditMgrTexts.h) until the dialog that
// holds it hands it the same texts in the current language.
#include <QTextEdit>
#include <QWidget>

#include <string>
#include <vector>

class QAction;
class QButtonGroup;
class QComboBox;
class QSpinBox;
class QToolBar;
class QToolButton;

// The editor keeps what an RTF note can hold: a paste brings its text with the supported formatting only.
class TRichTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit TRichTextEdit(QWidget* parent);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

class TRichEditMgrFra : public QWidget
{
    Q_OBJECT
public:
    explicit TRichEditMgrFra(QWidget* owner);

    QTextEdit* Editor() const { return m_retEditor; }
    QToolBar* ToolBar() const { return m_tbrTools; }

    // The captions and hints, in the order of the built-in table; a table of another length is refused
    // (std::invalid_argument) and changes nothing.
    void SetTexts(const std::vector<std::string>& texts);

    // Replaces the content: a text that starts as RTF shown formatted, any other plainly.
    void LoadNote(const std::vector<std::string>& lines);
    // The content as RTF lines.
    std::vector<std::string> NoteLines() const;

    // The selection's attributes when something is selected (an attribute held by every selected
    // character), otherwise those that typing will use.
    QTextCharFormat CurrentAttributes() const;
    // True while the tool bar is being brought in line with the selection; the commands change nothing then.
    bool Updating() const { return m_updating; }

    // Wide enough for the whole tool bar while it is shown.
    QSize minimumSizeHint() const override;

public slots:
    void retEditorSelectionChange();

private slots:
    void tbtnBoldClick(bool down);
    void tbtnItalicClick(bool down);
    void tbtnUnderlineClick(bool down);
    void tbtnAlignClick(int tag);
    void tbtnBulletsClick(bool down);
    void cbxFontNamesChange(const QString& name);
    void edtFontSizeChange(int size);
    void ActionListUpdate();

private:
    QAction* NewCommand(const char* objectName, QKeySequence shortcut);
    QToolButton* NewCheckButton(const char* objectName, const QIcon& icon);
    // Formats the selection, or the text typed next.
    void MergeAttributes(const QTextCharFormat& format);

    bool m_updating = false;
    TRichTextEdit* m_retEditor;
    QToolBar* m_tbrTools;
    QAction* m_editCutCmd;
    QAction* m_editCopyCmd;
    QAction* m_editPasteCmd;
    QAction* m_editUndoCmd;
    QComboBox* m_cbxFontNames;
    QSpinBox* m_edtFontSize;
    QToolButton* m_tbtnBold;
    QToolButton* m_tbtnItalic;
    QToolButton* m_tbtnUnderline;
    QToolButton* m_tbtnLeftAlign;
    QToolButton* m_tbtnCenterAlign;
    QToolButton* m_tbtnRightAlign;
    QToolButton* m_tbtnBullets;
    QButtonGroup* m_alignments;
};
