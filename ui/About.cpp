#include "ui/About.h"

#include "foundation/AboutTexts.h"
#include "foundation/ApplicationCls.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace
{

constexpr int kLogoHeight = 64;

TLanguageMessages DefaultTexts()
{
    const TAboutTexts& t = BuiltInAboutTexts();
    return {
        kWrongMessageTableText,
        "A propos ...",
        "Ce programme a été développé pour",
        std::string(t.Administration),
        std::string(t.Maker),
        std::string(t.Federation),
        std::string(t.Years),
        "&Fermer",
        "Pour plus de questions :",
        "Support technique Stratova",
        "support@stratova.example",
        "Propriété intellectuelle - limitations de responsabilité - règles d’utilisation-responsabilité de "
        "l’utilisateur:",
        "Le programme, sa documentation et ses bases de données sont la propriété intellectuelle du bureau "
        "d'études Stratova ; toute reproduction ou diffusion sans son accord écrit est interdite.",
        "L'utilisateur emploie le programme et ses résultats à ses propres risques ; il lui appartient de "
        "vérifier les hypothèses et les résultats de chaque étude avant de s'en servir.",
        "Le bureau d'études Stratova peut à tout moment modifier, suspendre ou arrêter la mise à disposition "
        "du programme et de ses mises à jour.",
        "Le bureau d'études Stratova ne peut être tenu pour responsable d'aucun dommage, direct ou indirect, "
        "résultant de l'utilisation du programme ou de l'impossibilité de l'utiliser."};
}

// The credits name roles, which read in the language the box is shown in. The built-in (French) lines
// are those the key sources are composed from; the English ones only ever show.
struct TCredits
{
    std::array<std::string_view, 3> administration;
    std::array<std::string_view, 7> maker;
    std::array<std::string_view, 2> federation;
};

TCredits CreditsIn(std::uint8_t language)
{
    if (language == 1)
        return {{"Programme manager", "New pavements expert", "Strengthening expert"},
                {"Software project manager", "Structural analysis engineer", "Bituminous materials engineer",
                 "Concrete engineer", "User interface developer", "Database developer", "Quality manager"},
                {"Technical delegate", "Test coordinator"}};
    const TAboutTexts& t = BuiltInAboutTexts();
    return {t.AdministrationCredits, t.MakerCredits, t.FederationCredits};
}

template <std::size_t N>
QString Lines(const std::array<std::string_view, N>& lines)
{
    QStringList texts;
    for (const std::string_view line : lines)
        texts.push_back(ToQString(std::string(line)));
    return texts.join(QLatin1Char('\n'));
}

} // namespace

QUrl ContactMailUrl(const std::string& address)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(ToQString(address).trimmed());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("[Stratova] My Subject"));
    query.addQueryItem(QStringLiteral("body"), QStringLiteral("my message text"));
    url.setQuery(query);
    return url;
}

TAboutForm::TAboutForm(QWidget* owner)
    : TLanguageForm(owner, DefaultTexts())
{
    setObjectName(QStringLiteral("AboutForm"));
    auto* layout = new QVBoxLayout(this);
    auto* logos = new QHBoxLayout;
    m_image1 = AddLabel("Image1");
    m_image2 = AddLabel("Image2");
    m_image3 = AddLabel("Image3");
    for (QLabel* image : {m_image1, m_image2, m_image3})
    {
        image->setAlignment(Qt::AlignCenter);
        logos->addWidget(image, 1);
    }
    layout->addLayout(logos);
    m_lblPresentation = AddLabel("lblPresentation");
    m_lblAdministration = AddLabel("lblAdministration");
    m_memAdministration = AddMemo("memAdministration");
    m_lblVelmor = AddLabel("lblVelmor");
    m_memTarvo = AddMemo("memTarvo");
    m_lblCendrix = AddLabel("lblCendrix");
    m_memCendrix = AddMemo("memCendrix");
    m_lblYears = AddLabel("lblYears");
    m_lblContactDesc = AddLabel("lblContactDesc");
    m_lblContact = AddLabel("lblContact");
    m_lblLegalPolicies = AddLabel("lblLegalPolicies");
    m_memLegalPolicies = AddMemo("memLegalPolicies");
    m_memLegalPolicies->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The terms of use scroll: three lines at least, and the room the screen leaves beyond that.
    m_memLegalPolicies->setMinimumHeight(m_memLegalPolicies->fontMetrics().lineSpacing() * 3 +
                                         2 * m_memLegalPolicies->frameWidth() + 8);
    m_bbtnClose = new QPushButton(this);
    m_bbtnClose->setObjectName(QStringLiteral("bbtnClose"));

    for (QWidget* w :
         std::initializer_list<QWidget*>{m_lblPresentation, m_lblAdministration, m_memAdministration,
                                         m_lblVelmor, m_memTarvo, m_lblCendrix, m_memCendrix, m_lblYears})
        layout->addWidget(w);
    auto* contact = new QHBoxLayout;
    contact->addWidget(m_lblContactDesc);
    contact->addWidget(m_lblContact, 1);
    layout->addLayout(contact);
    layout->addWidget(m_lblLegalPolicies);
    layout->addWidget(m_memLegalPolicies, 1);
    layout->addWidget(m_bbtnClose, 0, Qt::AlignRight);

    QFont bold = m_lblAdministration->font();
    bold.setBold(true);
    for (QLabel* l : {m_lblAdministration, m_lblVelmor, m_lblCendrix})
        l->setFont(bold);
    QFont link = m_lblContact->font();
    link.setUnderline(true);
    m_lblContact->setFont(link);
    m_lblContact->setStyleSheet(QStringLiteral("color: blue"));
    m_lblContact->setCursor(Qt::PointingHandCursor);
    m_lblContact->installEventFilter(this);
    m_lblLegalPolicies->setWordWrap(true);

    connect(m_bbtnClose, &QPushButton::clicked, this, &QDialog::accept);
    for (QPlainTextEdit* memo : {m_memAdministration, m_memTarvo, m_memCendrix})
    {
        // One credited person a line, every line in sight: the memo is as tall as its lines.
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    ApplyMessages();
    resize(600, sizeHint().height());
}

void TAboutForm::LoadPictures(const std::filesystem::path& folder)
{
    const std::array<std::pair<QLabel*, std::string_view>, 3> pictures = {
        {{m_image1, kOwnerLogo}, {m_image2, kStratovaLogo}, {m_image3, kPartnerLogo}}};
    for (const auto& [image, file] : pictures)
    {
        // The logos are drawn for the start form; the box shows them smaller, side by side.
        QPixmap picture(QString::fromStdString((folder / file).string()));
        if (!picture.isNull())
            picture = picture.scaledToHeight(kLogoHeight, Qt::SmoothTransformation);
        image->setPixmap(picture);
        image->setVisible(!picture.isNull());
    }
    resize(width(), std::max(height(), sizeHint().height()));
}

void TAboutForm::FitCreditMemos()
{
    for (QPlainTextEdit* memo : {m_memAdministration, m_memTarvo, m_memCendrix})
    {
        const QMargins margins = memo->contentsMargins();
        const double documentMargin = memo->document()->documentMargin();
        const int lines = std::max(1, memo->blockCount());
        memo->setFixedHeight(memo->fontMetrics().lineSpacing() * lines +
                             static_cast<int>(2 * documentMargin) + margins.top() + margins.bottom() + 2);
    }
}

QLabel* TAboutForm::AddLabel(const char* name)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPlainTextEdit* TAboutForm::AddMemo(const char* name)
{
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    return memo;
}

void TAboutForm::ApplyMessages()
{
    setWindowTitle(ToQString(Message(kCaption)));
    m_lblPresentation->setText(ToQString(Message(kPresentation)));
    m_lblAdministration->setText(ToQString(Message(kAdministration)));
    m_lblVelmor->setText(ToQString(Message(kMaker)));
    m_lblCendrix->setText(ToQString(Message(kFederation)));
    m_lblYears->setText(ToQString(Message(kYears)));
    m_bbtnClose->setText(ToQString(Message(kClose)));
    m_lblContactDesc->setText(ToQString(Message(kContactDescription)));
    m_lblContact->setText(ToQString(Message(kContact)));
    m_lblLegalPolicies->setText(ToQString(Message(kLegalPoliciesTitle)));
    std::string policies;
    for (std::size_t entry = kFirstLegalPolicy; entry <= kLastLegalPolicy; ++entry)
        policies += (entry == kFirstLegalPolicy ? "" : "\n\n") + Message(entry);
    m_memLegalPolicies->setPlainText(ToQString(policies));
    // The credits follow the box's language, which its creator sets together with its texts.
    const TCredits credits = CreditsIn(Language());
    m_memAdministration->setPlainText(Lines(credits.administration));
    m_memTarvo->setPlainText(Lines(credits.maker));
    m_memCendrix->setPlainText(Lines(credits.federation));
    FitCreditMemos();
}

std::string TAboutForm::BuildPrimaryKeySource() const
{
    return ::BuildPrimaryKeySource(BuiltInAboutTexts());
}

std::string TAboutForm::BuildSecondaryKeySource() const
{
    return ::BuildSecondaryKeySource(BuiltInAboutTexts());
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lblContact && event->type() == QEvent::MouseButtonRelease)
    {
        lblContactClick();
        return true;
    }
    return TLanguageForm::eventFilter(watched, event);
}

void TAboutForm::lblContactClick()
{
    // No message when no mail program takes the link.
    ui::Guarded(this, [this] { ui::UiServices().OpenUrl(ContactMailUrl(Message(kContactAddress))); });
}
