#include "reports/ui/TechnicalNoteEditor.h"

#include "foundation/qt/DocumentOpening.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "reports/ui/RichEditMgr.h"
#include "windowtexts/TechnicalNoteEditorTexts.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace
{

constexpr int kPromptHeight = 140;

} // namespace

TTechnicalNoteEditorFrm::TTechnicalNoteEditorFrm(const TNoteEditorArgs& args, std::vector<std::string>& note,
                                                 QWidget* owner)
    : TLanguageForm(owner, {windowtexts::kTechnicalNoteEditorTexts.begin(),
                            windowtexts::kTechnicalNoteEditorTexts.end()})
    , m_note(note)
    , m_pnlPrompt(new QWidget(this))
    , m_lblPrompt(new QLabel(m_pnlPrompt))
    , m_pnlValue(new QWidget(this))
    , m_fraRichEditMgr(new TRichEditMgrFra(m_pnlValue))
    , m_pnlButtons(new QWidget(this))
    , m_bbtnOk(NewButton("bbtnOk", kOk))
    , m_bbtnCancel(NewButton("bbtnCancel", kCancel))
    , m_imgBHelp(new QLabel(m_pnlButtons))
{
    setObjectName(QStringLiteral("TechnicalNoteEditorFrm"));
    m_pnlPrompt->setObjectName(QStringLiteral("pnlPrompt"));
    m_lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    m_pnlValue->setObjectName(QStringLiteral("pnlValue"));
    m_pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    m_imgBHelp->setObjectName(QStringLiteral("imgBHelp"));
    setWindowTitle(ToQString(args.caption));

    QFont promptFont = m_lblPrompt->font();
    promptFont.setBold(true);
    m_lblPrompt->setFont(promptFont);
    m_lblPrompt->setText(ToQString(args.prompt));
    m_lblPrompt->setWordWrap(true);
    m_lblPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The note's points may be many and long (a list of products has no blank to break at): they scroll in
    // their panel rather than widen the dialog past the screen.
    auto* promptArea = new QScrollArea(m_pnlPrompt);
    promptArea->setObjectName(QStringLiteral("sbxPrompt"));
    promptArea->setFrameShape(QFrame::NoFrame);
    promptArea->setWidgetResizable(true);
    promptArea->setWidget(m_lblPrompt);
    promptArea->setMaximumHeight(kPromptHeight);
    auto* prompt = new QVBoxLayout(m_pnlPrompt);
    prompt->setContentsMargins(4, 0, 4, 5);
    prompt->addWidget(promptArea);

    auto* value = new QVBoxLayout(m_pnlValue);
    value->setContentsMargins(0, 0, 0, 0);
    value->addWidget(m_fraRichEditMgr);

    m_imgBHelp->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    m_imgBHelp->setCursor(Qt::PointingHandCursor);
    m_imgBHelp->installEventFilter(this);
    std::error_code error;
    if (std::filesystem::exists(args.helpDocument, error))
        m_helpDocument = args.helpDocument;
    else
        m_imgBHelp->hide();
    auto* buttons = new QVBoxLayout(m_pnlButtons);
    buttons->addWidget(m_bbtnOk);
    buttons->addWidget(m_bbtnCancel);
    buttons->addStretch();
    buttons->addWidget(m_imgBHelp, 0, Qt::AlignHCenter);

    auto* body = new QHBoxLayout;
    body->addWidget(m_pnlValue, 1);
    body->addWidget(m_pnlButtons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pnlPrompt);
    layout->addLayout(body, 1);
    // The designed size, or the prompt's, within the screen.
    QSize designed = QSize(657, 340).expandedTo(QSize(m_lblPrompt->sizeHint().width() + 150, 340));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        designed = designed.boundedTo(screen->availableGeometry().size());
    resize(designed);
    setMinimumSize(minimumSizeHint());

    m_bbtnOk->setDefault(true);
    connect(m_bbtnOk, &QPushButton::clicked, this, &TTechnicalNoteEditorFrm::bbtnOkClick);
    // Cancel, Escape and the close box leave the list as it was.
    connect(m_bbtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    m_fraRichEditMgr->LoadNote(m_note);
    ApplyMessages();
}

int TTechnicalNoteEditorFrm::Run()
{
    return exec() == QDialog::Accepted ? kOkResult : kCancelResult;
}

std::vector<std::string> TTechnicalNoteEditorFrm::SavedNote() const
{
    return m_fraRichEditMgr->NoteLines();
}

void TTechnicalNoteEditorFrm::showEvent(QShowEvent* event)
{
    TLanguageForm::showEvent(event);
    m_fraRichEditMgr->Editor()->setFocus();
}

bool TTechnicalNoteEditorFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_imgBHelp && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    {
        imgBHelpClick();
        return true;
    }
    return TLanguageForm::eventFilter(watched, event);
}

void TTechnicalNoteEditorFrm::bbtnOkClick()
{
    // The list changes, and the dialog reports Ok, only once the whole note has been saved.
    ui::Guarded(this,
                [this]
                {
                    std::vector<std::string> saved = SavedNote();
                    m_note = std::move(saved);
                    accept();
                });
}

void TTechnicalNoteEditorFrm::imgBHelpClick()
{
    ui::Guarded(this,
                [this]
                {
                    const QString path = ToQString(m_helpDocument.string());
                    ui::OpenDocument(
                        this, m_helpDocument,
                        {ToQString(Message(kFileOpening)) + path + ToQString(Message(kFileMissing)),
                         ToQString(Message(kCannotOpen)) + path},
                        Language());
                });
}
