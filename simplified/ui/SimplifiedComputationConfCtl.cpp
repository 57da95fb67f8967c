#include "simplified/ui/SimplifiedComputationConfCtl.h"

#include "foundation/ApplicationCls.h"
#include "foundation/qt/DocumentOpening.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/UiServices.h"
#include "windowtexts/SimplifiedComputationConfFrmTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace
{

// A text's lines as the screen shows them: any pair or single of carriage return and line feed is one
// line break.
std::string PlainLines(const std::string& text)
{
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c != '\r' && c != '\n')
        {
            lines += c;
            continue;
        }
        lines += '\n';
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c)
            ++i;
    }
    return lines;
}

constexpr int kPreviewWidth = 200;
constexpr int kPreviewHeight = 150;
constexpr int kPhotoBoxSide = 337;

TLanguageMessages DefaultTexts()
{
    const auto& table = windowtexts::kSimplifiedComputationConfFrmTexts;
    return TLanguageMessages(table.begin(), table.end());
}

// Whether Next may be pressed, and the hint it shows while it may not: the first of the confirmation, the
// author and the project name that is missing; with all three given, the photos decide and the hint stays
// on the project name (the red photo comment already says what is missing).
struct TNextRule
{
    bool enabled = false;
    std::size_t hint = TSimplifiedComputationConfFrm::kConfirmationMissing;
};

TNextRule EvaluateNextRule(bool confirmed, const QString& author, const QString& projectName,
                           bool photosComplete)
{
    TNextRule rule;
    if (!confirmed)
        return rule;
    rule.hint = TSimplifiedComputationConfFrm::kAuthorMissing;
    if (author.trimmed().isEmpty())
        return rule;
    rule.hint = TSimplifiedComputationConfFrm::kNameMissing;
    if (projectName.trimmed().isEmpty())
        return rule;
    rule.enabled = photosComplete;
    return rule;
}

} // namespace

TSimplifiedComputationConfFrm::TSimplifiedComputationConfFrm(QWidget* owner,
                                                             const std::filesystem::path& helpFolder,
                                                             TPictureWithDataList& photos,
                                                             TSimplifiedComputationCls& simplifiedCase,
                                                             TSimplifiedComputationDBCls& catalogue,
                                                             TPhotoManagerOpener photoManager)
    : TLanguageForm(owner, DefaultTexts())
    , m_helpFolder(helpFolder)
    , m_photos(photos)
    , m_case(simplifiedCase)
    , m_catalogue(catalogue)
    , m_photoManager(std::move(photoManager))
{
    setObjectName(QStringLiteral("SimplifiedComputationConfFrm"));
    // The close box stays; there is nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    BindCaption(kCaption);

    m_lblComment1 = NewLabel("lblComment1", kComment1);
    m_lblComment1->setWordWrap(true);
    m_ckxConfirmation = new QCheckBox(this);
    m_ckxConfirmation->setObjectName(QStringLiteral("ckxConfirmation"));
    BindText(m_ckxConfirmation, kConfirmation);
    m_lblConfirmationMandatory = NewMark("lblConfirmationMandatory");
    m_lblComment2 = NewLabel("lblComment2");
    m_lblComment2->setWordWrap(true);
    // Its list's lines end with a line feed then a carriage return, which would open the next line with a
    // blank.
    OnApplyMessages([this] { m_lblComment2->setText(ToQString(PlainLines(Message(kComment2)))); });
    m_lblPhotoDesc = NewLabel("lblPhotoDesc", kPhotoDesc);
    m_lblPhotoDesc->setWordWrap(true);
    m_btnLoadPhoto = NewButton("btnLoadPhoto", kLoadPhoto);
    m_lblPhotoMandatory = NewMark("lblPhotoMandatory");

    m_gbxProject = new QGroupBox(this);
    m_gbxProject->setObjectName(QStringLiteral("gbxProject"));
    BindText(m_gbxProject, kProject);
    m_edtPName = new QLineEdit(m_gbxProject);
    m_edtPName->setObjectName(QStringLiteral("edtPName"));
    m_edtPAddress = new QLineEdit(m_gbxProject);
    m_edtPAddress->setObjectName(QStringLiteral("edtPAddress"));
    m_edtPDesigner = new QLineEdit(m_gbxProject);
    m_edtPDesigner->setObjectName(QStringLiteral("edtPDesigner"));
    m_lblPNameMandatory = NewMark("lblPNameMandatory");
    m_lblPDesignerMandatory = NewMark("lblPDesignerMandatory");
    auto* project = new QGridLayout(m_gbxProject);
    const struct
    {
        const char* label;
        std::size_t text;
        QLineEdit* edit;
        QLabel* mark;
    } fields[] = {{"lblPName", kPName, m_edtPName, m_lblPNameMandatory},
                  {"lblPAddress", kPAddress, m_edtPAddress, nullptr},
                  {"lblPDesigner", kPDesigner, m_edtPDesigner, m_lblPDesignerMandatory}};
    int row = 0;
    for (const auto& field : fields)
    {
        project->addWidget(NewLabel(field.label, field.text), row, 0);
        project->addWidget(field.edit, row, 1);
        if (field.mark != nullptr)
            project->addWidget(field.mark, row, 2);
        ++row;
    }
    project->setColumnStretch(1, 1);

    m_btnPrepaForm = NewButton("btnPrepaForm", kPrepaForm);
    m_btnDBAccess = NewButton("btnDBAccess", kDBAccess);
    // The catalogue browser is not offered.
    m_btnDBAccess->hide();
    m_lblMandatoryDesc = NewLabel("lblMandatoryDesc", kMandatoryDesc);
    m_lblMandatoryDesc->setStyleSheet(QStringLiteral("color: red"));
    m_btnNext = NewButton("btnNext", kNext);

    m_sbxPhotos = new QScrollArea(this);
    m_sbxPhotos->setObjectName(QStringLiteral("sbxPhotos"));
    m_sbxPhotos->setFixedSize(kPhotoBoxSide, kPhotoBoxSide);
    m_sbxPhotos->setWidgetResizable(true);
    m_photoPanel = new QWidget;
    m_photoPanel->setObjectName(QStringLiteral("pnlPhotos"));
    auto* previews = new QVBoxLayout(m_photoPanel);
    previews->setContentsMargins(0, 0, 0, 0);
    previews->setSpacing(0);
    previews->addStretch();
    m_sbxPhotos->setWidget(m_photoPanel);
    m_lblPhotoComments = NewLabel("lblPhotoComments");
    m_lblPhotoComments->setWordWrap(true);
    m_lblPhotoComments->setStyleSheet(QStringLiteral("color: red"));
    m_lblPhotoComments->setFixedWidth(kPhotoBoxSide);

    auto* left = new QVBoxLayout;
    left->addWidget(m_lblComment1);
    auto* confirmation = new QHBoxLayout;
    confirmation->addWidget(m_ckxConfirmation);
    confirmation->addWidget(m_lblConfirmationMandatory);
    confirmation->addStretch();
    left->addLayout(confirmation);
    left->addWidget(m_lblComment2);
    auto* photo = new QHBoxLayout;
    photo->addWidget(m_lblPhotoDesc, 1);
    photo->addWidget(m_btnLoadPhoto);
    photo->addWidget(m_lblPhotoMandatory);
    left->addLayout(photo);
    left->addWidget(m_gbxProject);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(m_sbxPhotos);
    right->addWidget(m_lblPhotoComments);
    right->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnPrepaForm);
    buttons->addWidget(m_btnDBAccess);
    buttons->addStretch();
    buttons->addWidget(m_lblMandatoryDesc);
    buttons->addStretch();
    buttons->addWidget(m_btnNext);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
    // The window's designed size, or more when the texts of a language need it.
    resize(QSize(862, 447).expandedTo(sizeHint()));

    connect(m_ckxConfirmation, &QCheckBox::clicked, this,
            &TSimplifiedComputationConfFrm::ckxConfirmationClick);
    connect(m_edtPName, &QLineEdit::textChanged, this,
            [this] { ui::Guarded(this, [this] { UpdateNextButton(); }); });
    connect(m_edtPDesigner, &QLineEdit::textChanged, this,
            [this] { ui::Guarded(this, [this] { UpdateNextButton(); }); });
    connect(m_btnLoadPhoto, &QPushButton::clicked, this, &TSimplifiedComputationConfFrm::btnLoadPhotoClick);
    connect(m_btnPrepaForm, &QPushButton::clicked, this, &TSimplifiedComputationConfFrm::btnPrepaFormClick);
    connect(m_btnNext, &QPushButton::clicked, this, &TSimplifiedComputationConfFrm::btnNextClick);
    m_btnLoadPhoto->setEnabled(static_cast<bool>(m_photoManager));
    ResetControls();
    ApplyMessages();
}

TSimplifiedComputationConfFrm::~TSimplifiedComputationConfFrm()
{
    ClearPhotoPreviews();
}

QLabel* TSimplifiedComputationConfFrm::NewMark(const char* objectName)
{
    QLabel* mark = NewLabel(objectName, kMandatoryMark);
    mark->setStyleSheet(QStringLiteral("color: red"));
    return mark;
}

void TSimplifiedComputationConfFrm::SetUnavailableText(const std::string& text)
{
    if (!m_photoManager)
        m_btnLoadPhoto->setStatusTip(ToQString(text));
}

void TSimplifiedComputationConfFrm::ApplyMessages()
{
    TLanguageForm::ApplyMessages();
    UpdatePhotoComment();
    UpdateNextButton();
}

void TSimplifiedComputationConfFrm::ResetControls()
{
    m_ckxConfirmation->setChecked(false);
    m_edtPName->clear();
    m_edtPAddress->clear();
    m_edtPDesigner->clear();
    ClearPhotoPreviews();
    UpdateNextButton();
}

void TSimplifiedComputationConfFrm::ckxConfirmationClick()
{
    ui::Guarded(this, [this] { UpdateNextButton(); });
}

void TSimplifiedComputationConfFrm::UpdateNextButton()
{
    const TNextRule rule = EvaluateNextRule(m_ckxConfirmation->isChecked(), m_edtPDesigner->text(),
                                            m_edtPName->text(), m_lblPhotoComments->isHidden());
    m_btnNext->setEnabled(rule.enabled);
    // The hint says what is missing, and only while Next cannot be pressed.
    m_btnNext->setToolTip(rule.enabled ? QString() : ToQString(Message(rule.hint)));
}

void TSimplifiedComputationConfFrm::UpdatePhotoComment()
{
    m_lblPhotoComments->setVisible(true);
    if (m_photos.Count() == 0)
        m_lblPhotoComments->setText(ToQString(Message(kNoPhoto)));
    else if (m_photos.HasRoadSurfacePhoto() && m_photos.HasCorePhoto())
        m_lblPhotoComments->setVisible(false);
    else if (!m_photos.HasRoadSurfacePhoto() && !m_photos.HasCorePhoto())
        m_lblPhotoComments->setText(ToQString(Message(kNeitherKind)));
    else if (m_photos.HasCorePhoto())
        m_lblPhotoComments->setText(ToQString(Message(kNoSurfacePhoto)));
    else
        m_lblPhotoComments->setText(ToQString(Message(kNoCorePhoto)));
}

std::vector<std::string> TSimplifiedComputationConfFrm::SubjectNames()
{
    TCtrlLinkList terms;
    m_catalogue.GetObjectRepresentedTerms(terms);
    std::vector<std::string> names;
    for (const TCtrlLinkItem& term : terms)
        names.push_back(term.Text);
    return names;
}

void TSimplifiedComputationConfFrm::btnLoadPhotoClick()
{
    ui::Guarded(this,
                [this]
                {
                    ClearPhotoPreviews();
                    const std::vector<std::string> subjects = SubjectNames();
                    if (m_photoManager)
                        m_photoManager(this, m_photos, subjects);
                    FillPhotoPreviews(subjects);
                    UpdatePhotoComment();
                    UpdateNextButton();
                });
}

void TSimplifiedComputationConfFrm::RefreshPhotos()
{
    ClearPhotoPreviews();
    FillPhotoPreviews(SubjectNames());
    UpdatePhotoComment();
    UpdateNextButton();
}

void TSimplifiedComputationConfFrm::ClearPhotoPreviews()
{
    const QList<QWidget*> previews =
        m_photoPanel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (auto it = previews.rbegin(); it != previews.rend(); ++it)
        delete *it;
}

void TSimplifiedComputationConfFrm::FillPhotoPreviews(const std::vector<std::string>& subjects)
{
    auto* previews = static_cast<QVBoxLayout*>(m_photoPanel->layout());
    for (int i = 0; i < m_photos.Count(); ++i)
    {
        const TMetadataCls* metadata = m_photos.GetMetadata(i);
        TPicture reduced;
        ResizeGraphic(m_photos.Picture(i), reduced, kPreviewWidth, kPreviewHeight);
        auto* row = new QWidget(m_photoPanel);
        row->setObjectName(QStringLiteral("pnlPhoto%1").arg(i));
        auto* picture = new QLabel(row);
        picture->setObjectName(QStringLiteral("imgPhoto%1").arg(i));
        picture->setPixmap(QPixmap::fromImage(reduced.Image));
        picture->setFixedSize(reduced.Image.size());
        auto* subject = new QLabel(row);
        subject->setObjectName(QStringLiteral("lblPhotoDesc%1").arg(i));
        const auto type = static_cast<std::size_t>(metadata->ObjectType);
        subject->setText(type < subjects.size() ? ToQString(subjects[type]) : QString());
        subject->setWordWrap(true);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 5, 0);
        line->addWidget(picture);
        line->addWidget(subject, 1, Qt::AlignVCenter);
        previews->insertWidget(previews->count() - 1, row);
        row->show();
    }
}

void TSimplifiedComputationConfFrm::btnPrepaFormClick()
{
    ui::Guarded(this,
                [this]
                {
                    const std::filesystem::path form = m_helpFolder / kClassicFormDocument;
                    ui::OpenDocument(
                        this, form,
                        {ToQString(Message(kFormMissing) + form.string() + Message(kFormMissingEnd)),
                         ToQString(Message(kFormNotOpened))},
                        Language());
                });
}

void TSimplifiedComputationConfFrm::btnNextClick()
{
    ui::Guarded(this,
                [this]
                {
                    // As typed: surrounding blanks stay part of the project's name.
                    m_case.ProjectName = ToStdString(m_edtPName->text());
                    m_case.ProjectAddress = ToStdString(m_edtPAddress->text());
                    m_case.ProjectAuthor = ToStdString(m_edtPDesigner->text());
                    m_case.InspectionConfirmed = m_ckxConfirmation->isChecked() ? 1 : 0;
                    accept();
                });
}
