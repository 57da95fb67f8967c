#include "ui/ChoiceSurfaceCtl.h"

#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/UiServices.h"
#include "foundation/qt/WaitCursor.h"
#include "platform/StratovaError.h"
#include "windowtexts/ChoiceSurfaceFrmTexts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

namespace
{

enum Text : std::size_t
{
    kCaption = 1,
    kExistingLayer = 2,
    kAsphalt = 3,
    kConcrete = 4,
    kNone = 5,
    kChoose = 6,
    kOk = 7,
    kBack = 8,
    kSelectOne = 9,
    kNoPicture = 10,
    kRowMissing = 11,
    kRowMissingEnd = 12,
    kVariantMissing = 13,
};

constexpr int kPictureSize = 100;

QString Path(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

} // namespace

TImageSurface::TImageSurface(TChoiceSurfaceFrm& window, QWidget* parent, std::filesystem::path rowFolder,
                             const std::string& fileName)
    : TLanguageImage(parent, {window.Message(0)})
    , m_window(window)
    , m_rowFolder(std::move(rowFolder))
    , m_fileName(fileName)
{
    setObjectName(QString::fromStdString(std::filesystem::path(fileName).stem().string()));
    setScaledContents(true);
    setFixedSize(kPictureSize, kPictureSize);
    setCursor(Qt::PointingHandCursor);
    QPixmap picture;
    if (!picture.load(Path(m_rowFolder / m_fileName)))
        throw platform::StratovaError("1");
    setPixmap(picture);
}

void TImageSurface::SetSelected(bool selected)
{
    m_isSelected = selected;
    QPixmap picture;
    const std::string name = selected ? SelectedVariantName(m_fileName) : m_fileName;
    if (picture.load(Path(m_rowFolder / name)))
        setPixmap(picture);
    else if (selected)
        ui::UiServices().Error(&m_window, QString::fromStdString(m_window.Message(kVariantMissing)));
    setFrameStyle(selected ? QFrame::Box : QFrame::NoFrame);
    setLineWidth(selected ? 3 : 0);
}

void TImageSurface::Click()
{
    m_window.PictureClicked(*this);
}

void TImageSurface::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ui::Guarded(&m_window, [this] { Click(); });
}

TChoiceSurfaceFrm::TChoiceSurfaceFrm(QWidget* owner, std::filesystem::path imagesFolder, bool concreteModule,
                                     TLayerTypes& layerTypes, TReinforceKind& reinforceKind, int rowCount)
    : TLanguageForm(owner,
                    {windowtexts::kChoiceSurfaceFrmTexts.begin(), windowtexts::kChoiceSurfaceFrmTexts.end()})
    , m_imagesFolder(std::move(imagesFolder))
    , m_concreteModule(concreteModule)
    , m_layerTypes(layerTypes)
    , m_reinforceKind(reinforceKind)
    , m_rowCount(rowCount)
{
    setObjectName(QStringLiteral("ChoiceSurfaceFrm"));
    auto* layout = new QVBoxLayout(this);
    m_gbxExistingLayer = new QGroupBox(this);
    m_gbxExistingLayer->setObjectName(QStringLiteral("gbxExistingLayer"));
    auto* radios = new QHBoxLayout(m_gbxExistingLayer);
    m_rdnELAsphalt = new QRadioButton(m_gbxExistingLayer);
    m_rdnELAsphalt->setObjectName(QStringLiteral("rdnELAsphalt"));
    m_rdnELConcrete = new QRadioButton(m_gbxExistingLayer);
    m_rdnELConcrete->setObjectName(QStringLiteral("rdnELConcrete"));
    m_rdnNoEL = new QRadioButton(m_gbxExistingLayer);
    m_rdnNoEL->setObjectName(QStringLiteral("rdnNoEL"));
    for (QRadioButton* radio : {m_rdnELAsphalt, m_rdnELConcrete, m_rdnNoEL})
        radios->addWidget(radio);
    layout->addWidget(m_gbxExistingLayer);
    layout->addWidget(NewLabel("lblChoiceSurface", kChoose));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sbxSurfaceImgBox"));
    m_pictureBox = new QWidget(scroll);
    m_pictureBox->setObjectName(QStringLiteral("pnlSurfaceImages"));
    scroll->setWidget(m_pictureBox);
    scroll->setWidgetResizable(false);
    scroll->setMinimumSize(6 * (kPictureSize + 6) + 30, 4 * (kPictureSize + 5) + 30);
    layout->addWidget(scroll, 1);
    m_btnOk = NewButton("btnOk", kOk);
    m_btnBack = NewButton("btnBack", kBack);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(m_btnOk);
    buttons->addWidget(m_btnBack);
    layout->addLayout(buttons);
    BindCaption(kCaption);
    BindText(m_gbxExistingLayer, kExistingLayer);
    BindText(m_rdnELAsphalt, kAsphalt);
    BindText(m_rdnELConcrete, kConcrete);
    BindText(m_rdnNoEL, kNone);
    connect(m_btnOk, &QPushButton::clicked, this, [this] { ui::Guarded(this, [this] { btnOkClick(); }); });
    connect(m_btnBack, &QPushButton::clicked, this, [this] { done(kReturned); });
    connect(m_rdnELAsphalt, &QRadioButton::clicked, this,
            [this] { ui::Guarded(this, [this] { ExistingLayerClick(TExistingLayerChoice::Asphalt); }); });
    connect(m_rdnELConcrete, &QRadioButton::clicked, this,
            [this] { ui::Guarded(this, [this] { ExistingLayerClick(TExistingLayerChoice::Concrete); }); });
    connect(m_rdnNoEL, &QRadioButton::clicked, this,
            [this] { ui::Guarded(this, [this] { ExistingLayerClick(TExistingLayerChoice::None); }); });
    ApplyMessages();
    ui::Guarded(this, [this] { FormCreate(); });
}

TChoiceSurfaceFrm::~TChoiceSurfaceFrm() = default;

void TChoiceSurfaceFrm::FormCreate()
{
    m_btnOk->setEnabled(false);
    using K = TReinforceKind;
    const K kind = m_reinforceKind;
    if (kind == K::OverlayOnConcrete || kind == K::OverlayOnAsphalt)
    {
        m_rdnNoEL->setEnabled(false);
        m_rdnELConcrete->setEnabled(m_concreteModule);
    }
    if (kind == K::InlayOnConcrete || kind == K::InlayOnAsphalt || kind == K::InlayWithoutExistingLayer)
    {
        m_rdnNoEL->setEnabled(true);
        m_rdnELConcrete->setEnabled(false);
    }
    switch (kind)
    {
        case K::NewPavement:
            m_gbxExistingLayer->hide();
            LoadPictures(kind);
            break;
        case K::OverlayOnConcrete:
            m_rdnELConcrete->setChecked(true);
            ExistingLayerClick(TExistingLayerChoice::Concrete);
            break;
        case K::OverlayOnAsphalt:
        case K::InlayOnAsphalt:
            m_rdnELAsphalt->setChecked(true);
            ExistingLayerClick(TExistingLayerChoice::Asphalt);
            break;
        case K::InlayWithoutExistingLayer:
            m_rdnNoEL->setChecked(true);
            ExistingLayerClick(TExistingLayerChoice::None);
            break;
        default:
            break; // kind 4: no picture until the engineer says what the existing layer is
    }
}

void TChoiceSurfaceFrm::ExistingLayerClick(TExistingLayerChoice choice)
{
    m_reinforceKind = KindAfterExistingLayerChoice(m_reinforceKind, choice);
    m_btnOk->setEnabled(false);
    LoadPictures(m_reinforceKind);
}

void TChoiceSurfaceFrm::ClearPictures()
{
    for (TImageSurface* picture : m_pictures)
        delete picture;
    m_pictures.clear();
}

void TChoiceSurfaceFrm::LoadPictures(TReinforceKind kind)
{
    ui::WaitCursor wait;
    ClearPictures();
    const std::optional<std::filesystem::path> sub = SurfacingFolder(kind);
    int widest = 0;
    for (int r = 1; r <= m_rowCount; ++r)
    {
        const std::filesystem::path rowFolder =
            sub ? m_imagesFolder / *sub / std::to_string(r) : m_imagesFolder / "none" / std::to_string(r);
        if (!std::filesystem::is_directory(rowFolder))
        {
            ui::UiServices().Error(this, QString::fromStdString(Message(kRowMissing) + std::to_string(r) +
                                                                Message(kRowMissingEnd)));
            continue;
        }
        if (SurfacingPictures(rowFolder, true).empty())
        {
            ui::UiServices().Error(this, QString::fromStdString(Message(kNoPicture)));
            continue;
        }
        int c = 0;
        for (const std::string& name : SurfacingPictures(rowFolder, m_concreteModule))
        {
            auto* picture = new TImageSurface(*this, m_pictureBox, rowFolder, name);
            picture->move(106 * c + 6, 105 * r - 100);
            picture->show();
            m_pictures.push_back(picture);
            widest = std::max(widest, 106 * c + 6 + kPictureSize);
            ++c;
        }
    }
    m_pictureBox->resize(std::max(widest + 6, 106), 105 * m_rowCount + 5);
}

void TChoiceSurfaceFrm::PictureClicked(TImageSurface& picture)
{
    for (TImageSurface* other : m_pictures)
        if (other != &picture && other->IsSelected())
            other->SetSelected(false);
    picture.SetSelected(true);
    m_btnOk->setEnabled(true);
}

bool TChoiceSurfaceFrm::ApplySelection()
{
    for (TImageSurface* picture : m_pictures)
        if (picture->IsSelected())
            return m_layerTypes.ParseCode(picture->objectName().toStdString());
    return false;
}

void TChoiceSurfaceFrm::SelectCurrent()
{
    for (TImageSurface* picture : m_pictures)
        if (picture->objectName().toStdString() == m_layerTypes.Code())
        {
            picture->Click();
            return;
        }
}

void TChoiceSurfaceFrm::showEvent(QShowEvent* event)
{
    TLanguageForm::showEvent(event);
    if (m_activated || event->spontaneous())
        return;
    m_activated = true;
    ui::Guarded(this, [this] { SelectCurrent(); });
}

void TChoiceSurfaceFrm::btnOkClick()
{
    // A picture whose name does not parse would leave the structure without surface layers: it counts
    // as no choice.
    if (ApplySelection())
        done(kAccepted);
    else
        ui::UiServices().Error(this, QString::fromStdString(Message(kSelectOne)));
}
