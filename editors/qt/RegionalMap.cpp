#include "editors/qt/RegionalMap.h"

#include "casemodel/untCas.h"
#include "casemodel/untParametres.h"
#include "editors/RegionalClimate.h"
#include "editors/qt/EditorTexts.h"
#include "editors/qt/GradientThermique.h"
#include "foundation/NumberFormat.h"
#include "foundation/qt/FormLayout.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/ScreenFit.h"
#include "foundation/qt/UiServices.h"
#include "windowtexts/RegionalMapFormTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{

// The default depth of the water table, mm, when the engineer does not know it.
constexpr int kDefaultDepthParameter = 103;
constexpr int kMarkerSize = 7;

// The mark of a click: a small red disc with a green rim.
class TMarker : public QWidget
{
public:
    explicit TMarker(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(kMarkerSize, kMarkerSize);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 160, 0), 1));
        p.setBrush(QColor(220, 0, 0));
        p.drawEllipse(QRectF(0.5, 0.5, kMarkerSize - 1, kMarkerSize - 1));
    }
};

QLineEdit* ReadOnlyField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return field;
}

QString Shown(double value, int decimals)
{
    return ToQString(FormatFixed(value, decimals, UserDecimalSeparator()));
}

} // namespace

TMapPicture::TMapPicture(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::CrossCursor);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
}

void TMapPicture::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // The picture is shown at its own size from the label's corner: the label's logical pixels are the
    // picture's, whatever the screen's scale.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked(event->position().toPoint());
}

std::filesystem::path TRegionalMapForm::MapPicture(const std::filesystem::path& programFolder,
                                                   const std::string& languageFolder)
{
    return programFolder / "templates" / "images" / languageFolder / "maps" / "region.png";
}

TRegionalMapForm::TRegionalMapForm(const std::filesystem::path& programFolder, QWidget* owner,
                                   bool administrator, TCasCls& cas, TDimensionDB& db,
                                   const TParametresCls& parameters)
    : TLanguageForm(owner, BuiltInTexts(windowtexts::kRegionalMapFormTexts))
    , m_programFolder(programFolder)
    , m_administrator(administrator)
    , m_case(cas)
    , m_db(db)
    , m_parameters(parameters)
    , m_image1(new TMapPicture(this))
    , m_cbxVilles(new QComboBox(this))
    , m_edtTempMoyenne(ReadOnlyField(this, "edtTempMoyenne"))
    , m_edtIndiceGel(ReadOnlyField(this, "edtIndiceGel"))
    , m_ckxGroundWaterDepth(new QCheckBox(this))
    , m_frostSusceptibility(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("RegionalMapForm"));
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_shape1 = new TMarker(m_image1);
    m_shape1->setObjectName(QStringLiteral("Shape1"));
    m_shape1->hide();
    m_cbxVilles->setObjectName(QStringLiteral("cbxVilles"));
    m_ckxGroundWaterDepth->setObjectName(QStringLiteral("ckxGroundWaterDepth"));
    BindCaption(kCaption);
    BindText(m_ckxGroundWaterDepth, kKnown);

    auto* menu = new QMenuBar(this);
    m_mnuThermalGradient = menu->addAction(QString());
    m_mnuThermalGradient->setObjectName(QStringLiteral("mnuThermalGradient"));
    OnApplyMessages([this] { m_mnuThermalGradient->setText(ToQString(Message(kThermalGradient))); });

    TFormLayout layout(this);
    layout.Layout()->setMenuBar(menu);
    // The map keeps its own size (a click's position is a position on the picture) and scrolls where the
    // screen is smaller than it; the fields and Accept below stay in sight.
    auto* mapArea = new QScrollArea(this);
    mapArea->setObjectName(QStringLiteral("sbxMap"));
    mapArea->setWidget(m_image1);
    mapArea->setWidgetResizable(false);
    mapArea->setFrameShape(QFrame::NoFrame);
    m_mapArea = mapArea;
    layout.Layout()->addWidget(mapArea, 1);
    auto* depth = new QWidget(this);
    auto* depthRow = new QHBoxLayout(depth);
    depthRow->setContentsMargins(0, 0, 0, 0);
    depthRow->addWidget(m_ckxGroundWaterDepth);
    depthRow->addWidget(m_depth.Field());
    depthRow->addStretch(1);
    layout.Rows()
        .Row(NewLabel("lblCity", kCity), m_cbxVilles)
        .Row(NewLabel("lblAverageTemp", kAverageTemp), m_edtTempMoyenne)
        .Row(NewLabel("lblFreezingIndex", kFreezingIndex), m_edtIndiceGel)
        .Row(m_depth.Label(), depth);

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("rgpGroundFrostSusceptibility"));
    BindText(group, kFrostSusceptibility);
    auto* choices = new QHBoxLayout(group);
    const std::size_t texts[] = {kNotSusceptible, kModeratelySusceptible, kStronglySusceptible};
    for (int choice = 0; choice < 3; ++choice)
    {
        auto* button = new QRadioButton(group);
        button->setObjectName(QStringLiteral("rbnGroundFrostSusceptibility%1").arg(choice));
        BindText(button, texts[choice]);
        m_frostSusceptibility->addButton(button, choice);
        choices->addWidget(button);
    }
    auto* bottom = new QWidget(this);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 0, 0, 0);
    bottomRow->addWidget(group, 1);
    bottomRow->addSpacing(20);
    bottomRow->addWidget(m_btnOk, 0, Qt::AlignBottom);
    layout.Add(bottom);
    m_btnOk->setDefault(true);

    connect(m_image1, &TMapPicture::Clicked, this, &TRegionalMapForm::Image1Click);
    connect(m_cbxVilles, &QComboBox::activated, this, &TRegionalMapForm::cbxVillesClick);
    connect(m_ckxGroundWaterDepth, &QCheckBox::clicked, this, &TRegionalMapForm::ckxGroundWaterDepthClick);
    connect(m_btnOk, &QPushButton::clicked, this, &TRegionalMapForm::btnOkClick);
    connect(m_mnuThermalGradient, &QAction::triggered, this, &TRegionalMapForm::mnuThermalGradientClick);
    // Offered only where a choice here can change a design: an asphalt structure without a concrete layer
    // takes no gradient into account, and its form clears the case's gradient when it opens a structure
    // never entered; once a concrete layer is entered, that form offers the chooser itself.
    m_mnuThermalGradient->setEnabled(UsesThermalGradient(m_case));
    ApplyMessages();
}

void TRegionalMapForm::showEvent(QShowEvent* event)
{
    TLanguageForm::showEvent(event);
    if (!m_created)
        ui::Guarded(this, [this] { FormCreate(); });
}

void TRegionalMapForm::FormCreate()
{
    if (m_created)
        return;
    m_created = true;
    LoadPicture();
    if (!FillCityAreas(m_cityAreas))
    {
        ui::UiServices().Error(this, ToQString(Message(kAreasUnavailable)));
        m_mapLoaded = false;
    }
    FillCities();
    ShowCase();
}

void TRegionalMapForm::LoadPicture()
{
    QPixmap picture;
    if (!picture.load(ToQString(MapPicture(m_programFolder, LanguageFolder()).string())))
    {
        ui::UiServices().Error(this, ToQString(Message(kMapUnavailable)));
        m_mapLoaded = false;
        return;
    }
    // Shown pixel for pixel: clicks are read in the picture's own pixels.
    picture.setDevicePixelRatio(1.0);
    m_image1->setPixmap(picture);
    m_image1->setFixedSize(picture.size());
    // The whole map where the screen has room for it, else as much as the room below the other fields.
    const QSize others = size() - m_mapArea->size();
    m_mapArea->setMinimumSize(picture.size().boundedTo(ui::ClientRoom(*this) - others));
    adjustSize();
    m_mapLoaded = true;
}

void TRegionalMapForm::FillCities()
{
    m_cbxVilles->clear();
    std::vector<TVille> villes;
    if (m_db.LoadVilles(0, TDBRequestKind::rkAll, villes) != 0)
        return ui::UiServices().Error(this, ToQString(Message(kCitiesUnreadable)));
    // Each entry keeps its locality's Id: a click selects by Id, whatever the order or gaps of the table.
    for (const TVille& ville : villes)
        m_cbxVilles->addItem(ToQString(ville.Nom), ville.VilleId);
}

void TRegionalMapForm::ShowCase()
{
    const TClimatCls& climat = m_case.Climat;
    m_shape1->hide();
    if (!climat.IsSet)
    {
        m_selectedCityId = 0;
        m_cbxVilles->setCurrentIndex(-1);
        m_ckxGroundWaterDepth->setChecked(false);
        m_depth.Field()->setVisible(false);
        m_frostSusceptibility->button(0)->setChecked(true);
        return;
    }
    m_selectedCityId = climat.CityId;
    m_cbxVilles->setCurrentIndex(
        m_cbxVilles->findText(ToQString(climat.Name), Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_edtIndiceGel->setText(Shown(climat.FrostIndex, 0));
    m_edtTempMoyenne->setText(Shown(MeanMonthlyTemperature(climat), 1));
    m_ckxGroundWaterDepth->setChecked(climat.KnownDepth);
    m_depth.Field()->setVisible(climat.KnownDepth);
    if (climat.KnownDepth)
        m_depth.Load(climat.WaterslickDepth);
    if (QAbstractButton* choice = m_frostSusceptibility->button(climat.GroundFreezing))
        choice->setChecked(true);
}

void TRegionalMapForm::Image1Click(QPoint at)
{
    ui::Guarded(this,
                [this, at]
                {
                    if (!m_mapLoaded)
                        return;
                    m_selectedCityId = CityIdAt(m_cityAreas, at.x(), at.y());
                    if (m_selectedCityId <= 0)
                    {
                        m_shape1->hide();
                        m_cbxVilles->setCurrentIndex(-1);
                        return ShowBlank(QStringLiteral(" "));
                    }
                    m_shape1->move(at);
                    m_shape1->show();
                    m_shape1->raise();
                    SelectCityInList(m_selectedCityId);
                    ShowCity(m_selectedCityId);
                });
}

void TRegionalMapForm::SelectCityInList(std::int32_t cityId)
{
    m_cbxVilles->setCurrentIndex(m_cbxVilles->findData(cityId));
}

void TRegionalMapForm::ShowCity(std::int32_t cityId)
{
    const TCityShown shown = ::ShowCity(m_db, cityId);
    if (shown.FrostIndex)
        m_edtIndiceGel->setText(Shown(*shown.FrostIndex, 0));
    m_edtTempMoyenne->setText(Shown(shown.MeanTemperature, 1));
}

void TRegionalMapForm::ShowBlank(const QString& text)
{
    m_edtIndiceGel->setText(text);
    m_edtTempMoyenne->setText(text);
}

void TRegionalMapForm::cbxVillesClick(int index)
{
    ui::Guarded(this,
                [this, index]
                {
                    m_selectedCityId = 0;
                    const std::int32_t id = m_cbxVilles->itemData(index).toInt();
                    // The locality must still be in the database; its entry carries its Id.
                    const TCityShown shown = ::ShowCity(m_db, id);
                    if (!shown.FrostIndex)
                        return ShowBlank(QString());
                    m_selectedCityId = id;
                    m_edtIndiceGel->setText(Shown(*shown.FrostIndex, 0));
                    m_edtTempMoyenne->setText(Shown(shown.MeanTemperature, 1));
                });
}

void TRegionalMapForm::ckxGroundWaterDepthClick()
{
    m_depth.Field()->setVisible(m_ckxGroundWaterDepth->isChecked());
}

void TRegionalMapForm::btnOkClick()
{
    ui::Guarded(this,
                [this]
                {
                    TClimatCls& climat = m_case.Climat;
                    if (m_selectedCityId < 1)
                    {
                        climat.IsSet = false;
                        return ui::UiServices().Error(this, ToQString(Message(kNoZoneSelected)));
                    }
                    // The locality's three rows are read before anything is written: a locality that
                    // lacks one leaves the case's climate as it was.
                    const std::optional<TCityClimate> city = ReadCityClimate(m_db, m_selectedCityId);
                    if (!city)
                        return ui::UiServices().Error(this, ToQString(Message(kCitiesUnreadable)));
                    TSiteChoice site;
                    site.KnownDepth = m_ckxGroundWaterDepth->isChecked();
                    site.Depth = m_parameters.GetValue(kDefaultDepthParameter);
                    if (site.KnownDepth && !m_depth.Read(site.Depth))
                        return;
                    site.GroundFreezing = m_frostSusceptibility->checkedId();
                    if (site.GroundFreezing < 0)
                        site.GroundFreezing =
                            ui::UiServices().AskYesNo(this, ToQString(Message(kFrostSafeDesign))) ==
                                    ui::Answer::Yes
                                ? 2
                                : climat.GroundFreezing;
                    ApplyCityClimate(climat, *city, site);
                    accept();
                });
}

void TRegionalMapForm::mnuThermalGradientClick()
{
    ui::Guarded(this,
                [this]
                {
                    TGradientThermiqueForm chooser(m_programFolder, this, m_case.GradientThermique,
                                                   m_administrator, m_db);
                    chooser.SetMessages(TextsFrom(*this, {{0, 0},
                                                          {kChooserTexts, kDepthRefused - 1},
                                                          {kChooserNumberWords, kMessageCount - 1}}));
                    chooser.SetLanguage(Language());
                    chooser.ApplyMessages();
                    chooser.exec();
                });
}
