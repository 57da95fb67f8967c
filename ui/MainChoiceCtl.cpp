#include "ui/MainChoiceCtl.h"

#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtLanguage.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "foundation/qt/WaitCursor.h"
#include "platform/StratovaError.h"
#include "simplified/ui/PhotoManager.h"
#include "simplified/ui/SimplifiedMethod.h"
#include "ui/Main.h"
#include "ui/SolutionGelivite.h"
#include "ui/asphalt/MataspText.h"
#include "ui/startup/SentenceTexts.h"
#include "windowtexts/MainformSentences.h"
#include "windowtexts/StartupSentences.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

constexpr QSize kMinimumClientSize{800, 600};
constexpr QSize kAssumedFrame{16, 40};
constexpr int kTitleMargin = 24;

// Left position that centres a width in the client width; 0 when it barely fits.
int CentredLeft(int clientWidth, int width)
{
    const int room = clientWidth - width;
    return room > 2 ? room / 2 : 0;
}

QLabel* NewLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A picture from the pictures folder; a missing or unreadable file leaves the label empty and hidden.
void LoadPicture(QLabel& label, const std::filesystem::path& file)
{
    const QPixmap picture(QString::fromStdString(file.string()));
    if (picture.isNull())
    {
        label.clear();
        label.resize(0, 0);
        label.hide();
        return;
    }
    label.setPixmap(picture);
    label.resize(picture.size());
    label.show();
}

} // namespace

TMainChoiceFrm::TMainChoiceFrm(TStartupEnvironment environment, QWidget* parent)
    : QWidget(parent)
    , m_session(std::move(environment))
{
    CreateComponents();
    FormCreate();
}

TMainChoiceFrm::~TMainChoiceFrm()
{
    m_waitCursor.reset();
    m_session.Release();
}

void TMainChoiceFrm::CreateComponents()
{
    setObjectName(QStringLiteral("MainChoiceFrm"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setMinimumSize(kMinimumClientSize);
    resize(kMinimumClientSize);

    m_imgLogoDrovek = NewLabel(this, "imgLogoDrovek");
    m_imgStratova = NewLabel(this, "imgStratova");
    m_imgTarvo = NewLabel(this, "imgTarvo");
    m_lblTitre1 = NewLabel(this, "lblTitre1");
    m_lblTitre2 = NewLabel(this, "lblTitre2");
    m_lblTitre3 = NewLabel(this, "lblTitre3");
    QFont title = font();
    title.setPixelSize(24);
    title.setBold(true);
    for (QLabel* label : {m_lblTitre1, m_lblTitre2, m_lblTitre3})
    {
        label->setFont(title);
        label->setStyleSheet(QStringLiteral("color: grey"));
        // A title longer than the form is wide goes on as many lines as it needs.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    m_lblModeComments = NewLabel(this, "lblModeComments");
    m_lblModeComments->setStyleSheet(QStringLiteral("color: red"));
    m_lblModeComments->hide();
    m_lblVersion = NewLabel(this, "lblVersion");

    m_gbxModeChoice = new QGroupBox(this);
    m_gbxModeChoice->setObjectName(QStringLiteral("gbxModeChoice"));
    m_rbnMCClassic = new QRadioButton(m_gbxModeChoice);
    m_rbnMCClassic->setObjectName(QStringLiteral("rbnMCClassic"));
    m_rbnMCExpert = new QRadioButton(m_gbxModeChoice);
    m_rbnMCExpert->setObjectName(QStringLiteral("rbnMCExpert"));
    auto* choices = new QVBoxLayout(m_gbxModeChoice);
    choices->addWidget(m_rbnMCClassic);
    choices->addWidget(m_rbnMCExpert);

    m_bbtnOk = new QPushButton(this);
    m_bbtnOk->setObjectName(QStringLiteral("bbtnOk"));
    m_bbtnOk->setDefault(true);
    m_bbtnOk->resize(120, 32);
    m_bbtnQuit = new QPushButton(this);
    m_bbtnQuit->setObjectName(QStringLiteral("bbtnQuit"));
    m_bbtnQuit->resize(120, 32);

    connect(m_rbnMCClassic, &QRadioButton::clicked, this, &TMainChoiceFrm::rbnModeChoiceClick);
    connect(m_rbnMCExpert, &QRadioButton::clicked, this, &TMainChoiceFrm::rbnModeChoiceClick);
    connect(m_bbtnOk, &QPushButton::clicked, this, &TMainChoiceFrm::bbtnOkClick);
    connect(m_bbtnQuit, &QPushButton::clicked, this, &TMainChoiceFrm::bbtnQuitClick);
}

void TMainChoiceFrm::FormCreate()
{
    m_bbtnOk->setEnabled(false);
    TStartupSession::THooks hooks;
    hooks.ApplicationReady = [this] { LoadPictures(); };
    hooks.TextsReady = [this](const TStartFormTexts& texts) { ApplyLanguageTexts(texts); };
    // The form stays beneath the design window: it speaks the language the user switches to there.
    m_session.OnLanguageChanged = [this]
    {
        if (m_session.Sentences() != nullptr)
            ApplyLanguageTexts(StartFormTexts(*m_session.Sentences()));
    };
    hooks.BeforeDatabases = [this]
    {
        m_rbnMCExpert->setChecked(true);
        rbnModeChoiceClick();
        m_waitCursor.emplace();
    };
    try
    {
        m_session.Run(hooks);
    }
    catch (const std::exception& e)
    {
        m_waitCursor.reset();
        m_startupFailed = true;
        ui::UiServices().Error(nullptr, ToQString(e.what()));
        FormClose();
        return;
    }
    m_waitCursor.reset();
    ui::ApplyQtLanguage(m_session.Sentences()->Language());
    m_bbtnOk->setEnabled(true);
    FormResize();
}

void TMainChoiceFrm::LoadPictures()
{
    const std::filesystem::path folder = m_session.Application()->ImagesFolder();
    const QIcon icon(QString::fromStdString((folder / kStratovaIcon).string()));
    if (!icon.availableSizes().isEmpty())
    {
        setWindowIcon(icon);
        // Every later window of the program (design window, dialogs) shows the same icon.
        QApplication::setWindowIcon(icon);
    }
    LoadPicture(*m_imgLogoDrovek, folder / kOwnerLogo);
    LoadPicture(*m_imgStratova, folder / kStratovaLogo);
    LoadPicture(*m_imgTarvo, folder / kPartnerLogo);
}

void TMainChoiceFrm::ApplyLanguageTexts(const TStartFormTexts& texts)
{
    m_texts = texts;
    ui::SetApplicationTitle(ToQString(texts.ProgramTitle));
    setWindowTitle(ToQString(texts.Caption));
    m_gbxModeChoice->setTitle(ToQString(texts.ModeChoice));
    m_rbnMCClassic->setText(ToQString(texts.ClassicMode));
    m_rbnMCExpert->setText(ToQString(texts.ExpertMode));
    m_bbtnOk->setText(ToQString(texts.Ok));
    m_bbtnQuit->setText(ToQString(texts.Quit));
    m_lblTitre1->setText(ToQString(texts.Title1));
    m_lblTitre2->setText(ToQString(texts.Title2));
    m_lblTitre3->setText(ToQString(texts.Title3));
    m_lblVersion->setText(ToQString(texts.Version));
    m_lblVersion->adjustSize();
    // The group's buttons may be narrower than its title ("Choice of the computation mode"): as wide as
    // both need.
    m_gbxModeChoice->resize(m_gbxModeChoice->sizeHint().expandedTo(m_gbxModeChoice->minimumSizeHint()));
    ShowModeComments();
    // The titles take their size from the form's width when it is laid out.
    FormResize();
}

void TMainChoiceFrm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TMainChoiceFrm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FitToScreen();
    FormResize();
}

void TMainChoiceFrm::FitToScreen()
{
    const QScreen* screen = this->screen();
    if (screen == nullptr)
        return;
    // At least 800 x 600, unless the screen's free area is smaller: then the whole form, frame included,
    // stays on the screen. A window manager may frame the window only after it is first shown, so the
    // frame counts as at least a usual title bar and borders.
    const QRect available = screen->availableGeometry();
    const QSize frame = (frameGeometry().size() - size()).expandedTo(kAssumedFrame);
    const QSize room = available.size() - frame;
    setMinimumSize(kMinimumClientSize.boundedTo(room));
    resize(size().boundedTo(room));
    QRect outer = frameGeometry();
    outer.setSize(size() + frame);
    outer.moveCenter(available.center());
    move(outer.topLeft());
}

void TMainChoiceFrm::FormResize()
{
    const int clientWidth = width();
    const int clientHeight = height();
    const int outerHeight = frameGeometry().height();

    // Each title as wide as its text on one line, up to the form's width less a margin on each side; it
    // wraps to the lines it needs within that width.
    const int titleRoom = std::max(0, clientWidth - 2 * kTitleMargin);
    for (QLabel* title : {m_lblTitre1, m_lblTitre2, m_lblTitre3})
    {
        const int oneLine = title->fontMetrics().horizontalAdvance(title->text()) + 2;
        const int titleWidth = std::min(oneLine, titleRoom);
        title->resize(titleWidth, title->text().isEmpty() ? 0 : title->heightForWidth(titleWidth));
    }

    for (QWidget* w : std::initializer_list<QWidget*>{m_imgStratova, m_lblTitre1, m_lblTitre2, m_lblTitre3,
                                                      m_gbxModeChoice, m_lblModeComments})
        w->move(CentredLeft(clientWidth, w->width()), w->y());

    const int room = clientHeight - (m_imgStratova->height() + m_lblTitre1->height() + m_lblTitre2->height() +
                                     m_lblTitre3->height() + 22);
    m_imgStratova->move(m_imgStratova->x(), room > 2 ? room / 2 : 0);
    m_lblTitre1->move(m_lblTitre1->x(), m_imgStratova->y() + m_imgStratova->height() + 10);
    m_lblTitre2->move(m_lblTitre2->x(), m_lblTitre1->y() + m_lblTitre1->height() + 6);
    m_lblTitre3->move(m_lblTitre3->x(), m_lblTitre2->y() + m_lblTitre2->height() + 6);
    m_gbxModeChoice->move(m_gbxModeChoice->x(), m_lblTitre3->y() + m_lblTitre3->height() + 12);

    const int buttonsTop = outerHeight - 114;
    m_bbtnQuit->move(24, buttonsTop);
    m_bbtnOk->move(clientWidth - m_bbtnOk->width() - 24, buttonsTop);
    m_lblVersion->move(6, outerHeight - 70);
    m_lblModeComments->move(m_lblModeComments->x(), m_lblVersion->y());

    // On a short screen the centred picture, titles and mode choice are raised, as far as the picture's
    // room allows, so that the mode choice ends above the comment line instead of under it.
    const int overflow =
        std::min(m_gbxModeChoice->geometry().bottom() + 4 - m_lblModeComments->y(), m_imgStratova->y());
    if (overflow > 0)
    {
        for (QWidget* w : std::initializer_list<QWidget*>{m_imgStratova, m_lblTitre1, m_lblTitre2,
                                                          m_lblTitre3, m_gbxModeChoice})
            w->move(w->x(), w->y() - overflow);
    }

    const int ownerLeft = (m_imgStratova->x() - m_imgLogoDrovek->width()) / 2;
    m_imgLogoDrovek->move(ownerLeft > 2 ? ownerLeft : 0, 24);
    const int beside = clientWidth - (m_imgStratova->x() + m_imgStratova->width() + m_imgTarvo->width());
    m_imgTarvo->move(beside >= 3 ? clientWidth - m_imgTarvo->width() - beside / 2
                                 : clientWidth - m_imgTarvo->width(),
                     m_imgLogoDrovek->y());
}

void TMainChoiceFrm::rbnModeChoiceClick()
{
    m_lblModeComments->setVisible(true);
    ShowModeComments();
}

void TMainChoiceFrm::ShowModeComments()
{
    m_lblModeComments->setText(
        ToQString(m_rbnMCClassic->isChecked() ? m_texts.ClassicModeComments : m_texts.ModeComments));
    m_lblModeComments->adjustSize();
    FormResize();
}

void TMainChoiceFrm::bbtnOkClick()
{
    ui::Guarded(this,
                [this]
                {
                    if (m_rbnMCClassic->isChecked())
                        OpenClassicMode();
                    else
                        OpenDesignWindow();
                });
}

void TMainChoiceFrm::OpenDesignWindow()
{
    TMainform window(m_session, *m_session.Configuration(), this);
    window.Run();
}

void TMainChoiceFrm::OpenClassicMode()
{
    const auto text = [&s = *m_session.Sentences()](TStartupSentence sentence)
    { return s.GetSentence(SentenceNumber(sentence)); };
    const std::filesystem::path catalogue = m_session.Application()->DatabaseFolder() / kClassicCatalogueFile;
    if (!std::filesystem::exists(catalogue))
        throw platform::StratovaError(
            text(TStartupSentence::CatalogueMissing) + catalogue.filename().string() +
            text(TStartupSentence::CatalogueMissingEnd) + text(TStartupSentence::ReinstallAdvice));
    const TLanguagesMgrCls& sentences = *m_session.Sentences();
    const TSimplifiedWindowServices services{
        .application = *m_session.Application(),
        .db = *m_session.DimensionDB(),
        .parameters = *m_session.Parametres(),
        .showFrostSolutions =
            [](QWidget* owner, const TLanguageMessages& texts, const TFrostSolutions& solutions)
        {
            TSolutionGeliviteForm window(owner);
            window.SetMessages(texts);
            window.ApplyMessages();
            window.LoadFrom(solutions);
            window.exec();
        },
        .reportWriterTexts = ReportWriterTexts(SentenceTexts(sentences, "TMataspForm"))};
    TSimplifiedMethodArgs args;
    args.catalogue = catalogue;
    args.language = sentences.Language();
    args.languageFolder = sentences.LanguageFolder();
    args.catalogueTexts = SentenceTexts(sentences, "TSimplifiedComputationDBCls");
    args.confirmationTexts = SentenceTexts(sentences, "TSimplifiedComputationConfFrm");
    args.windowTexts = SentenceTexts(sentences, "TSimplifiedComputationFrm");
    args.photoManager = m_photoManager;
    if (!args.photoManager)
        args.photoManager =
            [texts = SentenceTexts(sentences, "TImageManagementFrm")](
                QWidget* owner, TPictureWithDataList& photos, const std::vector<std::string>& subjects)
        { ShowPhotoManager(owner, photos, subjects, texts); };
    args.unavailableText = sentences.GetSentence(SentenceNumber(TMainformSentence::CommandNotAvailableYet));
    RunSimplifiedMethod(this, services, args);
}

void TMainChoiceFrm::bbtnQuitClick()
{
    close();
}

void TMainChoiceFrm::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TMainChoiceFrm::FormClose()
{
    if (m_closed)
        return;
    m_closed = true;
    m_session.Release();
    QCoreApplication::quit();
}
