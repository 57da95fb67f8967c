// The rich-text note editors: the tool bar formats the selection or the text typed next and follows the
// selection without changing anything; what the editor shows survives its RTF; the caller's list changes
// only when Ok has saved the whole note.
#include "tests/support/QtTestSupport.h"
#include "tests/support/TempFolder.h"

#include "reports/ui/MsgInputRich.h"
#include "reports/ui/RichEditMgr.h"
#include "reports/ui/RichTextDocument.h"
#include "reports/ui/TechnicalNoteEditor.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace uitest;
namespace rtf = platform::rtf;

namespace
{

const std::vector<std::string> kRtfNote = {
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}{\\colortbl ;\\red255\\green0\\blue0;}",
    "\\fs20 plain {\\b bold} \\cf1 red\\par", "\\qc centred}"};

void Type(QWidget* editor, const QString& text)
{
    for (const QChar c : text)
    {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &press);
    }
}

void Select(QTextEdit* editor, int from, int to)
{
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

// The fragments of the first block: text and whether it is bold.
std::vector<std::pair<QString, bool>> BoldRuns(const QTextDocument& document)
{
    std::vector<std::pair<QString, bool>> runs;
    for (auto it = document.begin().begin(); !it.atEnd(); ++it)
        runs.emplace_back(it.fragment().text(), it.fragment().charFormat().fontWeight() == QFont::Bold);
    return runs;
}

template <typename T>
T* Child(QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

class NoteEditor : public ::testing::Test
{
protected:
    NoteEditor() { TestApplication(); }

    ui::TScriptedUiServices m_ui;
    ui::ScopedUiServices m_scope{m_ui};
};

class FailingNoteEditor : public TTechnicalNoteEditorFrm
{
public:
    using TTechnicalNoteEditorFrm::TTechnicalNoteEditorFrm;

protected:
    std::vector<std::string> SavedNote() const override
    {
        throw std::runtime_error("The note cannot be saved.");
    }
};

} // namespace

TEST_F(NoteEditor, BoldWithoutSelectionFormatsOnlyTheTextTypedNext)
{
    TRichEditMgrFra frame(nullptr);
    frame.LoadNote({"abc"});
    QTextEdit* editor = frame.Editor();
    editor->moveCursor(QTextCursor::End);
    const QString before = editor->toHtml();
    Child<QToolButton>(frame, "tbtnBold")->click();
    EXPECT_EQ(editor->toHtml(), before);
    EXPECT_TRUE(Child<QToolButton>(frame, "tbtnBold")->isChecked());
    Type(editor, "XY");
    EXPECT_EQ(BoldRuns(*editor->document()),
              (std::vector<std::pair<QString, bool>>{{"abc", false}, {"XY", true}}));
}

TEST_F(NoteEditor, BoldWithASelectionFormatsTheSelection)
{
    TRichEditMgrFra frame(nullptr);
    frame.LoadNote({"abcdef"});
    Select(frame.Editor(), 1, 3);
    Child<QToolButton>(frame, "tbtnBold")->click();
    EXPECT_EQ(BoldRuns(*frame.Editor()->document()),
              (std::vector<std::pair<QString, bool>>{{"a", false}, {"bc", true}, {"def", false}}));
}

TEST_F(NoteEditor, TheToolBarFollowsTheSelectionWithoutChangingTheText)
{
    TRichEditMgrFra frame(nullptr);
    frame.LoadNote(kRtfNote);
    QTextEdit* editor = frame.Editor();
    const QString before = editor->toHtml();
    const struct
    {
        int from;
        int to;
        bool bold;
        bool center;
        int size;
    } cases[] = {
        {7, 9, true, false, 10},   // inside "bold"
        {1, 3, false, false, 10},  // inside "plain"
        {5, 10, false, false, 10}, // across plain and bold: not every character is bold
        {17, 19, false, true, 10}, // in the centred paragraph
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.from);
        Select(editor, c.from, c.to);
        EXPECT_EQ(Child<QToolButton>(frame, "tbtnBold")->isChecked(), c.bold);
        EXPECT_EQ(Child<QToolButton>(frame, "tbtnCenterAlign")->isChecked(), c.center);
        EXPECT_EQ(Child<QToolButton>(frame, "tbtnLeftAlign")->isChecked(), !c.center);
        EXPECT_EQ(Child<QSpinBox>(frame, "edtFontSize")->value(), c.size);
        EXPECT_EQ(Child<QComboBox>(frame, "cbxFontNames")->currentText().isEmpty(), false);
    }
    EXPECT_EQ(editor->toHtml(), before);
}

TEST_F(NoteEditor, UndoNeverTakesTheLoadedNoteAway)
{
    TRichEditMgrFra frame(nullptr);
    frame.LoadNote(kRtfNote);
    QAction* undo = frame.findChild<QAction*>("EditUndoCmd");
    EXPECT_FALSE(undo->isEnabled());
    frame.Editor()->moveCursor(QTextCursor::End);
    Type(frame.Editor(), "!");
    EXPECT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(frame.Editor()->toPlainText(), "plain bold red\ncentred");
    EXPECT_FALSE(undo->isEnabled());
}

TEST_F(NoteEditor, CutAndCopyNeedASelectionAndPasteFollowsTheClipboard)
{
    TRichEditMgrFra frame(nullptr);
    frame.LoadNote({"some text"});
    QApplication::clipboard()->clear();
    QAction* cut = frame.findChild<QAction*>("EditCutCmd");
    QAction* copy = frame.findChild<QAction*>("EditCopyCmd");
    QAction* paste = frame.findChild<QAction*>("EditPasteCmd");
    frame.Editor()->moveCursor(QTextCursor::End);
    EXPECT_FALSE(cut->isEnabled());
    EXPECT_FALSE(copy->isEnabled());
    Select(frame.Editor(), 0, 4);
    EXPECT_TRUE(cut->isEnabled());
    EXPECT_TRUE(copy->isEnabled());

    QApplication::clipboard()->setText(QStringLiteral(" pasted"));
    EXPECT_TRUE(paste->isEnabled());
    frame.Editor()->moveCursor(QTextCursor::End);
    paste->trigger();
    EXPECT_EQ(frame.Editor()->toPlainText(), "some text pasted");
    QApplication::clipboard()->clear();
    EXPECT_FALSE(paste->isEnabled());
}

TEST_F(NoteEditor, APasteKeepsOnlyWhatTheNoteCanHold)
{
    TRichEditMgrFra frame(nullptr);
    auto* data = new QMimeData;
    data->setHtml(QStringLiteral("<p><b>bold</b> <img src=\"data:image/png;base64,iVBORw0KGgo=\"> "
                                 "<span style=\"background-color:yellow; letter-spacing:4px\">text</span></p>"
                                 "<table><tr><td>cell</td></tr></table>"));
    QApplication::clipboard()->setMimeData(data);
    frame.findChild<QAction*>("EditPasteCmd")->trigger();
    const rtf::Document pasted = DocumentFromQt(*frame.Editor()->document());
    const QTextDocument& document = *frame.Editor()->document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            EXPECT_FALSE(it.fragment().charFormat().isImageFormat());
            EXPECT_FALSE(it.fragment().charFormat().hasProperty(QTextFormat::BackgroundBrush));
        }
    QTextCursor cursor(frame.Editor()->document());
    EXPECT_EQ(cursor.currentTable(), nullptr);
    EXPECT_TRUE(QString::fromStdString(pasted.PlainText()).contains("bold"));
    EXPECT_TRUE(QString::fromStdString(pasted.PlainText()).contains("cell"));
    EXPECT_TRUE(pasted.paragraphs.front().runs.front().format.bold);
    QApplication::clipboard()->clear();
}

TEST_F(NoteEditor, FormattingSurvivesTheNotesRtf)
{
    rtf::CharFormat arial;
    arial.fontName = "DejaVu Sans";
    arial.halfPoints = 20;
    rtf::CharFormat serif;
    serif.fontName = "DejaVu Serif";
    serif.halfPoints = 28;
    serif.color = rtf::Color{0, 128, 255};
    serif.italic = serif.underline = serif.strike = true;
    rtf::CharFormat bold = arial;
    bold.bold = true;
    rtf::Document note;
    note.paragraphs.clear();
    const auto add = [&](rtf::Alignment alignment, bool bullet, std::vector<rtf::Run> runs)
    {
        rtf::Paragraph p{alignment, bullet, {}};
        for (const rtf::Run& run : runs)
            p.Append(run.text, run.format);
        note.paragraphs.push_back(p);
    };
    add(rtf::Alignment::Center, false, {{"centred ", arial}, {"bold", bold}});
    add(rtf::Alignment::Right, false, {{"right, serif, blue", serif}});
    add(rtf::Alignment::Left, true, {{"first item", arial}});
    add(rtf::Alignment::Left, true, {{"second\vitem", arial}});
    add(rtf::Alignment::Left, false, {});
    add(rtf::Alignment::Left, false, {{"after the list", arial}});

    TRichEditMgrFra frame(nullptr);
    frame.LoadNote(SplitLines(rtf::Write(note)));
    EXPECT_EQ(DocumentFromQt(*frame.Editor()->document()), note);
    TRichEditMgrFra again(nullptr);
    again.LoadNote(frame.NoteLines());
    EXPECT_EQ(DocumentFromQt(*again.Editor()->document()), note);
}

TEST_F(NoteEditor, TheToolBarsCommandsReachTheRtf)
{
    TRichEditMgrFra frame(nullptr);
    frame.LoadNote({"one", "two"});
    QTextEdit* editor = frame.Editor();
    Select(editor, 0, 7);
    Child<QToolButton>(frame, "tbtnBullets")->click();
    Child<QToolButton>(frame, "tbtnRightAlign")->click();
    Child<QSpinBox>(frame, "edtFontSize")->setValue(17);
    Child<QToolButton>(frame, "tbtnItalic")->click();
    rtf::Document saved = rtf::Read(
        [&]
        {
            std::string text;
            for (const std::string& line : frame.NoteLines())
                text += line + "\r\n";
            return text;
        }());
    ASSERT_EQ(saved.paragraphs.size(), 2U);
    for (const rtf::Paragraph& p : saved.paragraphs)
    {
        EXPECT_TRUE(p.bullet);
        EXPECT_EQ(p.alignment, rtf::Alignment::Right);
        EXPECT_EQ(p.runs.front().format.halfPoints, 34);
        EXPECT_TRUE(p.runs.front().format.italic);
    }
    // Out of the list, the paragraphs go back to the margin.
    Select(editor, 0, 7);
    Child<QToolButton>(frame, "tbtnBullets")->click();
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
    {
        EXPECT_EQ(block.textList(), nullptr);
        EXPECT_EQ(block.blockFormat().indent(), 0);
    }
    EXPECT_FALSE(Child<QToolButton>(frame, "tbtnBullets")->isChecked());
}

TEST_F(NoteEditor, OkReplacesTheListWithTheNotesRtfAndOtherWaysOutLeaveIt)
{
    enum class Way
    {
        Ok,
        Cancel,
        Escape,
        CloseBox
    };
    const std::vector<std::string> original = {"first line, plain", "  second line  "};
    for (const Way way : {Way::Ok, Way::Cancel, Way::Escape, Way::CloseBox})
    {
        SCOPED_TRACE(static_cast<int>(way));
        std::vector<std::string> note = original;
        TTechnicalNoteEditorFrm editor({"Commentaire", "Votre commentaire :", ""}, note, nullptr);
        WhenModal(
            [&]
            {
                Type(editor.Frame()->Editor(), "typed ");
                switch (way)
                {
                    case Way::Ok:
                        Child<QPushButton>(editor, "bbtnOk")->click();
                        break;
                    case Way::Cancel:
                        Child<QPushButton>(editor, "bbtnCancel")->click();
                        break;
                    case Way::Escape:
                    {
                        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                        QApplication::sendEvent(&editor, &escape);
                        break;
                    }
                    case Way::CloseBox:
                        editor.close();
                        break;
                }
            });
        const int result = editor.Run();
        if (way == Way::Ok)
        {
            EXPECT_EQ(result, 1);
            ASSERT_FALSE(note.empty());
            EXPECT_TRUE(note.front().starts_with("{\\rtf1"));
            std::string text;
            for (const std::string& line : note)
                text += line + "\r\n";
            EXPECT_EQ(rtf::Read(text).PlainText(), "typed first line, plain\n  second line  ");
        }
        else
        {
            EXPECT_EQ(result, 2);
            EXPECT_EQ(note, original);
        }
    }
}

TEST_F(NoteEditor, ANoteThatCannotBeSavedKeepsTheDialogOpen)
{
    std::vector<std::string> note = {"kept"};
    FailingNoteEditor editor({"Commentaire", "Votre commentaire :", ""}, note, nullptr);
    bool openAfterOk = false;
    WhenModal(
        [&]
        {
            Type(editor.Frame()->Editor(), "lost? ");
            Child<QPushButton>(editor, "bbtnOk")->click();
            openAfterOk = editor.isVisible();
            Child<QPushButton>(editor, "bbtnCancel")->click();
        });
    EXPECT_EQ(editor.Run(), 2);
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(m_ui.Errors(), QStringList{"The note cannot be saved."});
    EXPECT_EQ(note, std::vector<std::string>{"kept"});
}

TEST_F(NoteEditor, TheNoteEditorShowsItsWholeToolBar)
{
    std::vector<std::string> note;
    TTechnicalNoteEditorFrm editor({"Commentaire", "Votre commentaire :", ""}, note, nullptr);
    editor.show();
    for (const char* name : {"tbtnCut", "tbtnUndo", "cbxFontNames", "edtFontSize", "tbtnBold",
                             "tbtnUnderline", "tbtnLeftAlign", "tbtnRightAlign", "tbtnBullets"})
        EXPECT_TRUE(Child<QWidget>(editor, name)->isVisible()) << name;
}

TEST_F(NoteEditor, TheHelpPictureOpensTheDocumentOrSaysWhyNot)
{
    testsupport::TempFolder folder;
    const std::filesystem::path help = folder.Write("help/Francais/note.pdf", "%PDF");
    std::vector<std::string> note;
    {
        TTechnicalNoteEditorFrm missing({"C", "P", folder / "absent.pdf"}, note, nullptr);
        missing.show();
        EXPECT_FALSE(Child<QLabel>(missing, "imgBHelp")->isVisible());
    }
    TTechnicalNoteEditorFrm editor({"C", "P", help}, note, nullptr);
    editor.show();
    QLabel* picture = Child<QLabel>(editor, "imgBHelp");
    EXPECT_TRUE(picture->isVisible());
    const auto click = [&]
    {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &release);
    };
    click();
    ASSERT_EQ(m_ui.OpenedUrls().size(), 1);
    EXPECT_EQ(m_ui.OpenedUrls()[0].toLocalFile().toStdString(), help.string());

    // A document the desktop cannot show: its path and how to open it by hand follow the refusal.
    m_ui.SetOpenUrlResult(false);
    click();
    const QStringList refusals = m_ui.Texts(ui::TScriptedUiServices::Kind::Info);
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_TRUE(refusals[0].startsWith(
        QString::fromStdString("Impossible d'ouvrir l'application pour le fichier: " + help.string() + "\n")))
        << refusals[0].toStdString();
    EXPECT_TRUE(refusals[0].contains("sudo apt install")) << refusals[0].toStdString();

    std::filesystem::remove(help);
    m_ui.Clear();
    click();
    EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Info),
              QStringList{QString::fromStdString("Le fichier \"" + help.string() + "\" n'existe pas!")});
    EXPECT_TRUE(editor.isVisible());
}

TEST_F(NoteEditor, TheResultDialogShowsRtfFormattedAndPlainTextPlainlyAndWritesNothing)
{
    const struct
    {
        std::vector<std::string> lines;
        QString shown;
        bool formatted;
    } cases[] = {
        {kRtfNote, "plain bold red\ncentred", true},
        {{"{\\RTF not rtf", "second line"}, "{\\RTF not rtf\nsecond line", false},
    };
    for (const auto& c : cases)
    {
        TMsgInputRichFrm dialog(&c.lines, nullptr);
        dialog.show();
        QTextEdit* editor = dialog.Frame()->Editor();
        EXPECT_FALSE(dialog.Frame()->ToolBar()->isVisible());
        EXPECT_TRUE(editor->isReadOnly());
        EXPECT_EQ(editor->toPlainText(), c.shown);
        EXPECT_EQ(BoldRuns(*editor->document()).size() > 1, c.formatted);
        WhenModal([&] { Child<QPushButton>(dialog, "bbtnOk")->click(); });
        EXPECT_EQ(dialog.Run(), 1);
    }
    TMsgInputRichFrm empty(nullptr, nullptr);
    EXPECT_EQ(empty.Frame()->Editor()->toPlainText(), "");
}
