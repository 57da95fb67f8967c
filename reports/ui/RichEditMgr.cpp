#include "reports/ui/RichEditMgr.h"

#include "foundation/qt/GuardedSlot.h"
#include "reports/ui/RichTextDocument.h"
#include "windowtexts/RichEditMgrTexts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QMimeData>
#include <QPainter>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

namespace
{

// Left 0, right 1, centre 2: the rich edit control's numbers, which the buttons carry as their tags.
constexpr int kLeftTag = 0;
constexpr int kRightTag = 1;
constexpr int kCenterTag = 2;

int AlignmentTag(Qt::Alignment alignment)
{
    if (alignment.testFlag(Qt::AlignHCenter))
        return kCenterTag;
    if (alignment.testFlag(Qt::AlignRight) && !alignment.testFlag(Qt::AlignLeft))
        return kRightTag;
    return kLeftTag;
}

// A small picture of text lines: aligned left, right or centred, or as a bulleted list.
QIcon LinesIcon(int tag, bool bullets = false)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(QApplication::palette().color(QPalette::WindowText), 1));
    const int lengths[] = {12, 8, 12, 6};
    for (int i = 0; i < 4; ++i)
    {
        const int y = 2 + i * 4;
        if (bullets)
        {
            painter.drawRect(1, y - 1, 1, 1);
            painter.drawLine(5, y, 14, y);
            continue;
        }
        const int length = lengths[i];
        const int x = tag == kLeftTag ? 2 : tag == kRightTag ? 14 - length : 8 - length / 2;
        painter.drawLine(x, y, x + length, y);
    }
    return QIcon(picture);
}

QIcon LetterIcon(const QString& letter, const QFont& font)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QApplication::palette().color(QPalette::WindowText));
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, letter);
    return QIcon(picture);
}

QFont StyledFont(bool bold, bool italic, bool underline)
{
    QFont font = QApplication::font();
    font.setPixelSize(13);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

} // namespace

TRichTextEdit::TRichTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
    // The editor margin: 6 pixels on the left and on the right.
    setViewportMargins(6, 0, 6, 0);
}

bool TRichTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasHtml() || source->hasText();
}

void TRichTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasHtml())
    {
        if (source->hasText())
            textCursor().insertText(source->text());
        return;
    }
    // Through the RTF model: what the note's RTF cannot hold (pictures, tables, other formatting) is left
    // out.
    QTextDocument pasted;
    pasted.setDefaultFont(document()->defaultFont());
    pasted.setHtml(source->html());
    QTextDocument kept;
    kept.setDefaultFont(document()->defaultFont());
    DocumentToQt(DocumentFromQt(pasted), kept);
    textCursor().insertFragment(QTextDocumentFragment(&kept));
    ensureCursorVisible();
}

TRichEditMgrFra::TRichEditMgrFra(QWidget* owner)
    : QWidget(owner)
    , m_retEditor(new TRichTextEdit(this))
    , m_tbrTools(new QToolBar(this))
    , m_cbxFontNames(new QComboBox(this))
    , m_edtFontSize(new QSpinBox(this))
    , m_alignments(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("fraRichEditMgr"));
    m_retEditor->setObjectName(QStringLiteral("retEditor"));
    m_tbrTools->setObjectName(QStringLiteral("tbrTools"));
    m_cbxFontNames->setObjectName(QStringLiteral("cbxFontNames"));
    m_edtFontSize->setObjectName(QStringLiteral("edtFontSize"));
    m_retEditor->setAcceptRichText(true);

    m_editCutCmd = NewCommand("EditCutCmd", QKeySequence::Cut);
    m_editCopyCmd = NewCommand("EditCopyCmd", QKeySequence::Copy);
    m_editPasteCmd = NewCommand("EditPasteCmd", QKeySequence::Paste);
    m_editUndoCmd = NewCommand("EditUndoCmd", QKeySequence::Undo);
    const std::pair<QAction*, const char*> buttons[] = {{m_editCutCmd, "tbtnCut"},
                                                        {m_editCopyCmd, "tbtnCopy"},
                                                        {m_editPasteCmd, "tbtnPaste"},
                                                        {m_editUndoCmd, "tbtnUndo"}};
    for (const auto& [action, name] : buttons)
    {
        m_tbrTools->addAction(action);
        m_tbrTools->widgetForAction(action)->setObjectName(QString::fromLatin1(name));
    }
    connect(m_editCutCmd, &QAction::triggered, m_retEditor, &QTextEdit::cut);
    connect(m_editCopyCmd, &QAction::triggered, m_retEditor, &QTextEdit::copy);
    connect(m_editPasteCmd, &QAction::triggered, m_retEditor, &QTextEdit::paste);
    connect(m_editUndoCmd, &QAction::triggered, m_retEditor, &QTextEdit::undo);

    m_tbrTools->addSeparator();
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    m_cbxFontNames->addItems(families);
    // As wide as a usual family name, not as the longest one installed.
    m_cbxFontNames->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cbxFontNames->setMinimumContentsLength(14);
    m_tbrTools->addWidget(m_cbxFontNames);
    m_edtFontSize->setRange(1, 1638);
    m_tbrTools->addWidget(m_edtFontSize);
    m_tbrTools->addSeparator();

    m_tbtnBold = NewCheckButton("tbtnBold", LetterIcon(QStringLiteral("B"), StyledFont(true, false, false)));
    m_tbtnItalic =
        NewCheckButton("tbtnItalic", LetterIcon(QStringLiteral("I"), StyledFont(false, true, false)));
    m_tbtnUnderline =
        NewCheckButton("tbtnUnderline", LetterIcon(QStringLiteral("U"), StyledFont(false, false, true)));
    m_tbrTools->addSeparator();
    m_tbtnLeftAlign = NewCheckButton("tbtnLeftAlign", LinesIcon(kLeftTag));
    m_tbtnCenterAlign = NewCheckButton("tbtnCenterAlign", LinesIcon(kCenterTag));
    m_tbtnRightAlign = NewCheckButton("tbtnRightAlign", LinesIcon(kRightTag));
    m_alignments->addButton(m_tbtnLeftAlign, kLeftTag);
    m_alignments->addButton(m_tbtnCenterAlign, kCenterTag);
    m_alignments->addButton(m_tbtnRightAlign, kRightTag);
    m_tbrTools->addSeparator();
    m_tbtnBullets = NewCheckButton("tbtnBullets", LinesIcon(kLeftTag, true));
    SetTexts({windowtexts::kRichEditMgrTexts.begin(), windowtexts::kRichEditMgrTexts.end()});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tbrTools);
    layout->addWidget(m_retEditor);

    connect(m_tbtnBold, &QToolButton::clicked, this, &TRichEditMgrFra::tbtnBoldClick);
    connect(m_tbtnItalic, &QToolButton::clicked, this, &TRichEditMgrFra::tbtnItalicClick);
    connect(m_tbtnUnderline, &QToolButton::clicked, this, &TRichEditMgrFra::tbtnUnderlineClick);
    connect(m_alignments, &QButtonGroup::idClicked, this, &TRichEditMgrFra::tbtnAlignClick);
    connect(m_tbtnBullets, &QToolButton::clicked, this, &TRichEditMgrFra::tbtnBulletsClick);
    connect(m_cbxFontNames, &QComboBox::textActivated, this, &TRichEditMgrFra::cbxFontNamesChange);
    connect(m_edtFontSize, &QSpinBox::valueChanged, this, &TRichEditMgrFra::edtFontSizeChange);

    connect(m_retEditor, &QTextEdit::cursorPositionChanged, this, &TRichEditMgrFra::retEditorSelectionChange);
    connect(m_retEditor, &QTextEdit::selectionChanged, this, &TRichEditMgrFra::retEditorSelectionChange);
    connect(m_retEditor, &QTextEdit::currentCharFormatChanged, this,
            &TRichEditMgrFra::retEditorSelectionChange);
    connect(m_retEditor, &QTextEdit::copyAvailable, this, &TRichEditMgrFra::ActionListUpdate);
    connect(m_retEditor, &QTextEdit::undoAvailable, this, &TRichEditMgrFra::ActionListUpdate);
    connect(m_retEditor, &QTextEdit::selectionChanged, this, &TRichEditMgrFra::ActionListUpdate);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TRichEditMgrFra::ActionListUpdate);

    // Typing starts in the user interface's font.
    m_retEditor->document()->setDefaultFont(QApplication::font());
    retEditorSelectionChange();
    ActionListUpdate();
}

QAction* TRichEditMgrFra::NewCommand(const char* objectName, QKeySequence shortcut)
{
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return action;
}

QToolButton* TRichEditMgrFra::NewCheckButton(const char* objectName, const QIcon& icon)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setIcon(icon);
    button->setCheckable(true);
    button->setAutoRaise(true);
    m_tbrTools->addWidget(button);
    return button;
}

void TRichEditMgrFra::SetTexts(const std::vector<std::string>& texts)
{
    if (texts.size() != windowtexts::kRichEditMgrTexts.size())
        throw std::invalid_argument("the formatting tool bar has " +
                                    std::to_string(windowtexts::kRichEditMgrTexts.size()) + " texts, not " +
                                    std::to_string(texts.size()));
    const auto text = [&texts](std::size_t k) { return QString::fromStdString(texts[k]); };
    QAction* const commands[] = {m_editCutCmd, m_editCopyCmd, m_editPasteCmd, m_editUndoCmd};
    for (std::size_t i = 0; i < std::size(commands); ++i)
    {
        QAction* command = commands[i];
        command->setText(text(2 * i));
        command->setToolTip(text(2 * i + 1));
        command->setStatusTip(text(2 * i + 1));
    }
    m_cbxFontNames->setToolTip(text(8));
    m_cbxFontNames->setStatusTip(text(9));
    QToolButton* const buttons[] = {m_tbtnBold,        m_tbtnItalic,     m_tbtnUnderline, m_tbtnLeftAlign,
                                    m_tbtnCenterAlign, m_tbtnRightAlign, m_tbtnBullets};
    for (std::size_t i = 0; i < std::size(buttons); ++i)
        buttons[i]->setToolTip(text(10 + i));
}

void TRichEditMgrFra::LoadNote(const std::vector<std::string>& lines)
{
    ::LoadNote(lines, *m_retEditor->document());
    // Undo goes back through the user's edits, never to before the note was there.
    m_retEditor->document()->clearUndoRedoStacks();
    m_retEditor->moveCursor(QTextCursor::Start);
    retEditorSelectionChange();
    ActionListUpdate();
}

QSize TRichEditMgrFra::minimumSizeHint() const
{
    QSize hint = QWidget::minimumSizeHint();
    if (!m_tbrTools->isHidden())
        hint.setWidth(std::max(hint.width(), m_tbrTools->sizeHint().width()));
    return hint;
}

std::vector<std::string> TRichEditMgrFra::NoteLines() const
{
    return ::NoteLines(*m_retEditor->document());
}

QTextCharFormat TRichEditMgrFra::CurrentAttributes() const
{
    const QTextCursor cursor = m_retEditor->textCursor();
    if (!cursor.hasSelection())
        return m_retEditor->currentCharFormat();
    // The first selected character gives the font; a style holds when every selected character has it.
    QTextCursor first(m_retEditor->document());
    first.setPosition(cursor.selectionStart() + 1);
    QTextCharFormat attributes = first.charFormat();
    bool bold = true;
    bool italic = true;
    bool underline = true;
    for (QTextBlock block = m_retEditor->document()->findBlock(cursor.selectionStart());
         block.isValid() && block.position() < cursor.selectionEnd(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() >= cursor.selectionEnd() ||
                fragment.position() + fragment.length() <= cursor.selectionStart())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            bold = bold && format.fontWeight() > QFont::Medium;
            italic = italic && format.fontItalic();
            underline = underline && format.fontUnderline();
        }
    attributes.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    attributes.setFontItalic(italic);
    attributes.setFontUnderline(underline);
    return attributes;
}

void TRichEditMgrFra::retEditorSelectionChange()
{
    if (m_updating)
        return;
    m_updating = true;
    ui::Guarded(this,
                [this]
                {
                    const QTextCharFormat attributes = CurrentAttributes();
                    m_tbtnBold->setChecked(attributes.fontWeight() > QFont::Medium);
                    m_tbtnItalic->setChecked(attributes.fontItalic());
                    m_tbtnUnderline->setChecked(attributes.fontUnderline());
                    const QTextCursor cursor = m_retEditor->textCursor();
                    m_tbtnBullets->setChecked(cursor.currentList() != nullptr);
                    const QFont defaultFont = m_retEditor->document()->defaultFont();
                    const double points = attributes.fontPointSize() > 0 ? attributes.fontPointSize()
                                                                         : defaultFont.pointSizeF();
                    m_edtFontSize->setValue(static_cast<int>(std::lround(points)));
                    const QStringList families = attributes.fontFamilies().toStringList();
                    m_cbxFontNames->setCurrentIndex(m_cbxFontNames->findText(
                        families.isEmpty() ? defaultFont.family() : families.first()));
                    m_alignments->button(AlignmentTag(cursor.blockFormat().alignment()))->setChecked(true);
                });
    m_updating = false;
}

void TRichEditMgrFra::MergeAttributes(const QTextCharFormat& format)
{
    if (m_updating)
        return;
    m_retEditor->mergeCurrentCharFormat(format);
    m_retEditor->setFocus();
}

void TRichEditMgrFra::tbtnBoldClick(bool down)
{
    QTextCharFormat format;
    format.setFontWeight(down ? QFont::Bold : QFont::Normal);
    MergeAttributes(format);
}

void TRichEditMgrFra::tbtnItalicClick(bool down)
{
    QTextCharFormat format;
    format.setFontItalic(down);
    MergeAttributes(format);
}

void TRichEditMgrFra::tbtnUnderlineClick(bool down)
{
    QTextCharFormat format;
    format.setFontUnderline(down);
    MergeAttributes(format);
}

void TRichEditMgrFra::cbxFontNamesChange(const QString& name)
{
    QTextCharFormat format;
    format.setFontFamilies({name});
    MergeAttributes(format);
}

void TRichEditMgrFra::edtFontSizeChange(int size)
{
    QTextCharFormat format;
    format.setFontPointSize(size);
    MergeAttributes(format);
}

void TRichEditMgrFra::tbtnAlignClick(int tag)
{
    if (m_updating)
        return;
    QTextBlockFormat format;
    format.setAlignment(tag == kCenterTag  ? Qt::AlignHCenter
                        : tag == kRightTag ? (Qt::AlignRight | Qt::AlignAbsolute)
                                           : (Qt::AlignLeft | Qt::AlignAbsolute));
    m_retEditor->textCursor().mergeBlockFormat(format);
    m_retEditor->setFocus();
}

void TRichEditMgrFra::tbtnBulletsClick(bool down)
{
    if (m_updating)
        return;
    QTextCursor cursor = m_retEditor->textCursor();
    QTextDocument* document = m_retEditor->document();
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    cursor.beginEditBlock();
    QTextList* list = nullptr;
    for (QTextBlock block = document->findBlock(cursor.selectionStart()); block.isValid();
         block = block.next())
    {
        QTextCursor at(block);
        if (down && block.textList() == nullptr)
        {
            if (list == nullptr)
                list = at.createList(QTextListFormat::ListDisc);
            else
                list->add(block);
        }
        else if (!down && block.textList() != nullptr)
        {
            // Out of the list, the paragraph goes back to the margin.
            block.textList()->remove(block);
            QTextBlockFormat format = block.blockFormat();
            format.setIndent(0);
            format.clearProperty(QTextFormat::ObjectIndex);
            at.setBlockFormat(format);
        }
        if (block == last)
            break;
    }
    cursor.endEditBlock();
    m_retEditor->setFocus();
}

void TRichEditMgrFra::ActionListUpdate()
{
    const bool selected = m_retEditor->textCursor().hasSelection();
    m_editCutCmd->setEnabled(selected && !m_retEditor->isReadOnly());
    m_editCopyCmd->setEnabled(selected);
    m_editPasteCmd->setEnabled(!m_retEditor->isReadOnly() && m_retEditor->canPaste());
    m_editUndoCmd->setEnabled(!m_retEditor->isReadOnly() && m_retEditor->document()->isUndoAvailable());
}
