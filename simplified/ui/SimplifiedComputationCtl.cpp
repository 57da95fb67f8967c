#include "simplified/ui/SimplifiedComputationCtl.h"

#include "casemodel/untParametres.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/QtText.h"
#include "foundation/qt/ScreenFit.h"
#include "foundation/qt/UiServices.h"
#include "foundation/qt/UpDown.h"
#include "foundation/untDimDB.h"
#include "platform/StratovaError.h"
#include "simplified/HelpDocuments.h"
#include "simplified/ui/ChoiceLists.h"
#include "simplified/ui/HelpDocumentOpener.h"
#include "simplified/ui/SimplifiedComputationText.h"
#include "windowtexts/SimplifiedComputationFrmTexts.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

// The inputs the computation does not use, and the product-choice column.
const QString kNotInvolvedStyle = QStringLiteral("color: rgb(0, 128, 0)");
const QString kProductChooseStyle = QStringLiteral("color: rgb(128, 0, 0)");

// Prefixes of the step-1 row controls.
constexpr const char* kELLayerDesc = "lblELLayerDesc";
constexpr const char* kELMaterialTypes = "cbxELLayerMaterialTypes";
constexpr const char* kELProductChoose = "ckxELLayerProductChoose";
constexpr const char* kELProductTypes = "cbxELLayerProductTypes";
constexpr const char* kELVisualAppearances = "cbxELLayerVisualAppearances";
constexpr const char* kELThickness = "edtELLayerThickness";
constexpr const char* kELThicknessUpDown = "udnELLayerThickness";
constexpr const char* kELEstimatedAges = "cbxELLayerEstimatedAges";

constexpr int kMaterialAsphalt = 0;
constexpr int kMaterialUnbound = 2;
constexpr int kMaterialSubBase = 3;

TLanguageMessages DefaultTexts()
{
    const auto& table = windowtexts::kSimplifiedComputationFrmTexts;
    return TLanguageMessages(table.begin(), table.end());
}

} // namespace

using namespace simplifiedui;

TSimplifiedComputationFrm::TSimplifiedComputationFrm(QWidget* owner, TSimplifiedWindowServices services,
                                                     TPictureWithDataList& photos,
                                                     TSimplifiedComputationCls& simplifiedCase,
                                                     TSimplifiedComputationDBCls& catalogue)
    : TLanguageForm(owner, DefaultTexts())
    , m_services(std::move(services))
    , m_photos(photos)
    , m_case(simplifiedCase)
    , m_catalogue(catalogue)
    , m_designCase(std::make_unique<TCasCls>("", "", "", 0, false, m_services.parameters.GetValue(65)))
    , m_knownModuli(m_services.db)
{
    setObjectName(QStringLiteral("SimplifiedComputationFrm"));
    CreateControls();
    FormCreate();
}

TSimplifiedComputationFrm::~TSimplifiedComputationFrm() = default;

void TSimplifiedComputationFrm::CreateControls()
{
    BindCaption(kSCCaption);
    CreateMenu();
    m_pclSteps = new QTabWidget(this);
    m_pclSteps->setObjectName(QStringLiteral("pclSteps"));
    m_pclSteps->addTab(CreateExistingPage(), QString());
    m_pclSteps->addTab(CreateRemovalPage(), QString());
    m_pclSteps->addTab(CreateAddingPage(), QString());
    OnApplyMessages(
        [this]
        {
            m_pclSteps->setTabText(0, ToQString(T(kSCExistingPage)));
            m_pclSteps->setTabText(1, ToQString(T(kSCRemovalPage)));
            m_pclSteps->setTabText(2, ToQString(T(kSCAddingPage)));
        });
    connect(m_pclSteps, &QTabWidget::currentChanged, this,
            &TSimplifiedComputationFrm::pclStepsCurrentChanged);

    m_btnExit = NewButton("btnExit", kSCExit);
    m_pbrProgression = new QProgressBar(this);
    m_pbrProgression->setObjectName(QStringLiteral("pbrProgression"));
    m_pbrProgression->setRange(0, 51);
    m_pbrProgression->setValue(0);
    m_pbrProgression->setTextVisible(false);
    m_pbrProgression->hide();
    connect(m_btnExit, &QPushButton::clicked, this, [this] { ui::Guarded(this, [this] { close(); }); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_btnExit);
    bottom->addWidget(m_pbrProgression, 1);
    bottom->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(findChild<QMenuBar*>(QStringLiteral("mmnuMain")));
    layout->addWidget(m_pclSteps, 1);
    layout->addLayout(bottom);
    // The designed client area, or more when the texts of a language need it, within the screen.
    resize(QSize(942, 600).expandedTo(sizeHint()).boundedTo(ui::ClientRoom(*this)));
}

void TSimplifiedComputationFrm::CreateMenu()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mmnuMain"));
    const auto item = [this](QMenu* menu, const char* name, std::size_t text)
    {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        OnApplyMessages([this, action, text] { action->setText(ToQString(T(text))); });
        return action;
    };
    m_mnuExit = bar->addAction(QString());
    m_mnuExit->setObjectName(QStringLiteral("mnuExit"));
    OnApplyMessages([this] { m_mnuExit->setText(ToQString(T(kSCExit))); });
    m_mnuReport = bar->addMenu(QString());
    m_mnuReport->setObjectName(QStringLiteral("mnuReport"));
    OnApplyMessages([this] { m_mnuReport->setTitle(ToQString(T(kSCReport))); });
    m_mnuRSimplified = item(m_mnuReport, "mnuRSimplified", kSCSimplifiedReport);
    m_mnuRDetailled = item(m_mnuReport, "mnuRDetailled", kSCDetailedReport);
    m_mnuHelp = bar->addMenu(QString());
    m_mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    OnApplyMessages([this] { m_mnuHelp->setTitle(ToQString(T(kSCHelp))); });
    m_mnuHBrelvanTechnicalNote = item(m_mnuHelp, "mnuHBrelvanTechnicalNote", kSCTechnicalNote);
    m_mnuHBrelvanBituminousMixChoice = item(m_mnuHelp, "mnuHBrelvanBituminousMixChoice", kSCSurfacingChoice);
    m_mnuHHelp = item(m_mnuHelp, "mnuHHelp", kSCHelpDocument);

    connect(m_mnuExit, &QAction::triggered, this, [this] { ui::Guarded(this, [this] { close(); }); });
    connect(m_mnuRSimplified, &QAction::triggered, this, &TSimplifiedComputationFrm::mnuRSimplifiedClick);
    connect(m_mnuRDetailled, &QAction::triggered, this, &TSimplifiedComputationFrm::mnuRDetailledClick);
    connect(m_mnuHBrelvanTechnicalNote, &QAction::triggered, this,
            [this] { mnuHelpClick(kTechnicalNoteDocument); });
    connect(m_mnuHBrelvanBituminousMixChoice, &QAction::triggered, this,
            [this] { mnuHelpClick(kSurfacingChoiceDocument); });
    connect(m_mnuHHelp, &QAction::triggered, this, [this] { mnuHelpClick(kClassicHelpDocument); });
}

QWidget* TSimplifiedComputationFrm::CreateExistingPage()
{
    m_tstExistingLayers = new QWidget;
    m_tstExistingLayers->setObjectName(QStringLiteral("tstExistingLayers"));
    QWidget* page = m_tstExistingLayers;
    const auto label = [this, page](const char* name, std::size_t text)
    {
        auto* l = new QLabel(page);
        l->setObjectName(QString::fromLatin1(name));
        BindText(l, text);
        return l;
    };

    m_cbxELLayerNr = NewChoice(page, QStringLiteral("cbxELLayerNr"), 50);
    m_edtELCurrentDailyTruckNr = new QLineEdit(page);
    m_edtELCurrentDailyTruckNr->setObjectName(QStringLiteral("edtELCurrentDailyTruckNr"));
    m_edtELCurrentDailyTruckNr->setFixedWidth(70);
    m_imgELCurrentDailyTruckWarning = new QLabel(page);
    m_imgELCurrentDailyTruckWarning->setObjectName(QStringLiteral("imgELCurrentDailyTruckWarning"));
    m_imgELCurrentDailyTruckWarning->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    m_imgELCurrentDailyTruckWarning->hide();
    m_lblELNetworkTrafficComment = new QLabel(page);
    m_lblELNetworkTrafficComment->setObjectName(QStringLiteral("lblELNetworkTrafficComment"));
    m_lblELNetworkTrafficComment->setStyleSheet(QStringLiteral("color: blue"));
    m_lblELCurrentDailyTruckNrDesc = label("lblELCurrentDailyTruckNrDesc", kSCCurrentTrucks);
    auto* top = new QHBoxLayout;
    top->addWidget(label("lblELLayerNrDesc", kSCLayerCount));
    top->addWidget(m_cbxELLayerNr);
    top->addSpacing(20);
    top->addWidget(m_lblELCurrentDailyTruckNrDesc);
    top->addWidget(m_edtELCurrentDailyTruckNr);
    top->addWidget(m_imgELCurrentDailyTruckWarning);
    top->addWidget(m_lblELNetworkTrafficComment);
    top->addStretch();

    m_existingRows = new QGridLayout;
    m_existingRows->setHorizontalSpacing(10);
    m_existingRows->addWidget(label("lblELLayerMaterialTypeDesc", kSCMaterialHeader), 0, 1);
    QLabel* choose = label("lblELLayerProductChooseDesc", kSCProductChooseMark);
    choose->setStyleSheet(kProductChooseStyle);
    m_existingRows->addWidget(choose, 0, 2);
    m_existingRows->addWidget(label("lblELLayerProductTypeDesc", kSCProductHeader), 0, 3);
    m_existingRows->addWidget(label("lblELLayerVisualAppearanceDesc", kSCAppearanceHeader), 0, 4);
    m_existingRows->addWidget(label("lblELLayerThicknessDesc", kSCThicknessHeader), 0, 5, 1, 2);
    QLabel* age = label("lblELLayerEstimatedAgeDesc", kSCAgeHeader);
    age->setStyleSheet(kNotInvolvedStyle);
    m_existingRows->addWidget(age, 0, 7);
    m_existingRows->setColumnStretch(8, 1);

    // Soil.
    auto* ground = new QGroupBox(page);
    ground->setObjectName(QStringLiteral("gbxELGround"));
    BindText(ground, kSCSoil);
    m_rdnELGType = new QRadioButton(ground);
    m_rdnELGType->setObjectName(QStringLiteral("rdnELGType"));
    BindText(m_rdnELGType, kSCSoilType);
    m_cbxELGType = NewChoice(ground, QStringLiteral("cbxELGType"), 160);
    m_rdnELGCBR = new QRadioButton(ground);
    m_rdnELGCBR->setObjectName(QStringLiteral("rdnELGCBR"));
    BindText(m_rdnELGCBR, kSCCbr);
    m_edtELGCBR = new QLineEdit(QStringLiteral("4"), ground);
    m_edtELGCBR->setObjectName(QStringLiteral("edtELGCBR"));
    m_edtELGCBR->setFixedWidth(45);
    m_udnELGCBR = new TUpDown(m_edtELGCBR, "udnELGCBR", ground);
    m_udnELGCBR->SetLimits(1, 100);
    m_udnELGCBR->SetPosition(4);
    auto* soil = new QGridLayout(ground);
    soil->addWidget(m_rdnELGType, 0, 0);
    soil->addWidget(m_cbxELGType, 0, 1, 1, 3);
    soil->addWidget(m_rdnELGCBR, 1, 0);
    soil->addWidget(m_edtELGCBR, 1, 1);
    soil->addWidget(m_udnELGCBR, 1, 2);
    soil->setColumnStretch(3, 1);

    // Adherence between the asphalt base course and the foundation.
    auto* adherence = new QGroupBox(page);
    adherence->setObjectName(QStringLiteral("gbxELAdherence"));
    BindText(adherence, kSCAdherence);
    m_cbxELABitMixBaseVisualApp = NewChoice(adherence, QStringLiteral("cbxELABitMixBaseVisualApp"), 120);
    auto* adherenceRow = new QHBoxLayout(adherence);
    QLabel* adherenceLabel = label("lblELABitMixBaseDesc", kSCAdherenceBase);
    adherenceLabel->setWordWrap(true);
    adherenceRow->addWidget(adherenceLabel, 1);
    adherenceRow->addWidget(m_cbxELABitMixBaseVisualApp);

    // Visual inspection of the wearing course.
    auto* inspection = new QGroupBox(page);
    inspection->setObjectName(QStringLiteral("gbxELVisualInspection"));
    inspection->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(0, 128, 0) }"));
    BindText(inspection, kSCVisualInspection);
    m_cbxELVIFailure = NewChoice(inspection, QStringLiteral("cbxELVIFailure"), 120);
    m_cbxELVICrazing = NewChoice(inspection, QStringLiteral("cbxELVICrazing"), 120);
    m_cbxELVIRutting = NewChoice(inspection, QStringLiteral("cbxELVIRutting"), 120);
    auto* visual = new QGridLayout(inspection);
    visual->addWidget(label("lblELVIFailureDesc", kSCCracks), 0, 0);
    visual->addWidget(m_cbxELVIFailure, 0, 1);
    visual->addWidget(label("lblELVICrazingDesc", kSCCrazing), 1, 0);
    visual->addWidget(m_cbxELVICrazing, 1, 1);
    visual->addWidget(label("lblELVIRuttingDesc", kSCRutting), 2, 0);
    visual->addWidget(m_cbxELVIRutting, 2, 1);
    for (QComboBox* choice : {m_cbxELVIFailure, m_cbxELVICrazing, m_cbxELVIRutting})
        OnApplyMessages([this, choice] { choice->setToolTip(ToQString(T(kSCMissing))); });

    // Climate.
    auto* climate = new QGroupBox(page);
    climate->setObjectName(QStringLiteral("gbxELClimate"));
    BindText(climate, kSCClimate);
    m_cbxELCCities = NewChoice(climate, QStringLiteral("cbxELCCities"), 160);
    auto* frost = new QGroupBox(climate);
    frost->setObjectName(QStringLiteral("rgpELCGroundFrostSusceptibility"));
    BindText(frost, kSCFrostSusceptibility);
    m_rgpELCGroundFrostSusceptibility = new QButtonGroup(frost);
    auto* frostItems = new QHBoxLayout(frost);
    for (int i = 0; i < 3; ++i)
    {
        auto* item = new QRadioButton(frost);
        item->setObjectName(QStringLiteral("rgpELCGroundFrostSusceptibility%1").arg(i));
        BindText(item, kSCNotFrostSusceptible + static_cast<std::size_t>(i));
        m_rgpELCGroundFrostSusceptibility->addButton(item, i);
        frostItems->addWidget(item);
    }
    auto* climateRows = new QGridLayout(climate);
    climateRows->addWidget(label("lblELCCityDesc", kSCCity), 0, 0);
    climateRows->addWidget(m_cbxELCCities, 0, 1);
    climateRows->addWidget(frost, 1, 0, 1, 3);
    climateRows->setColumnStretch(2, 1);

    // Additional observations.
    auto* comments = new QGroupBox(page);
    comments->setObjectName(QStringLiteral("gbxELAdditionalComments"));
    comments->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(0, 128, 0) }"));
    BindText(comments, kSCAdditionalComments);
    m_cbxELACStandingWater = NewChoice(comments, QStringLiteral("cbxELACStandingWater"), 120);
    auto* water = new QHBoxLayout(comments);
    water->addWidget(label("lblELACStandingWaterDesc", kSCStandingWater));
    water->addWidget(m_cbxELACStandingWater);
    water->addStretch();

    QLabel* notInvolved = label("lblELDataNotInvolvedDesc", kSCNotInvolved);
    notInvolved->setStyleSheet(kNotInvolvedStyle);
    QLabel* chooseComment = label("lblELLayerProductChooseComments", kSCProductChooseComment);
    chooseComment->setStyleSheet(kProductChooseStyle);

    auto* groups = new QGridLayout;
    groups->addWidget(ground, 0, 0);
    groups->addWidget(adherence, 0, 1);
    groups->addWidget(inspection, 1, 0);
    groups->addWidget(climate, 1, 1);
    groups->addWidget(comments, 2, 0, 1, 2);
    groups->setColumnStretch(1, 1);

    auto* content = new QVBoxLayout;
    content->addLayout(m_existingRows);
    content->addLayout(groups);
    content->addWidget(notInvolved);
    content->addWidget(chooseComment);
    content->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(ScrollingContent(content, "sbxELContent"), 1);

    connect(m_cbxELLayerNr, &QComboBox::activated, this,
            [this] { ui::Guarded(this, [this] { cbxELLayerNrChange(); }); });
    connect(m_edtELCurrentDailyTruckNr, &QLineEdit::textChanged, this,
            &TSimplifiedComputationFrm::edtELCurrentDailyTruckNrChange);
    for (QRadioButton* mode : {m_rdnELGType, m_rdnELGCBR})
        connect(mode, &QRadioButton::clicked, this,
                [this]
                {
                    ui::Guarded(this,
                                [this]
                                {
                                    SoilModeClick();
                                    InputChanged();
                                });
                });
    for (QComboBox* choice : {m_cbxELGType, m_cbxELCCities, m_cbxELABitMixBaseVisualApp, m_cbxELVIFailure,
                              m_cbxELVICrazing, m_cbxELVIRutting})
        connect(choice, &QComboBox::activated, this,
                [this] { ui::Guarded(this, [this] { InputChanged(); }); });
    connect(m_edtELGCBR, &QLineEdit::textChanged, this,
            [this] { ui::Guarded(this, [this] { InputChanged(); }); });
    connect(m_rgpELCGroundFrostSusceptibility, &QButtonGroup::idClicked, this,
            [this] { ui::Guarded(this, [this] { InputChanged(); }); });
    connect(m_cbxELACStandingWater, &QComboBox::activated, this,
            [this] { ui::Guarded(this, [this] { cbxELACStandingWaterChange(); }); });
    return page;
}

QScrollArea* TSimplifiedComputationFrm::ScrollingContent(QLayout* content, const char* name)
{
    // The rows and pictures of a page scroll on a small screen; what the page keeps outside stays in view.
    auto* area = new QScrollArea;
    area->setObjectName(QString::fromLatin1(name));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* panel = new QWidget;
    panel->setLayout(content);
    content->setContentsMargins(0, 0, 0, 0);
    area->setWidget(panel);
    return area;
}

void TSimplifiedComputationFrm::FormCreate()
{
    // The detailed report is reachable through no control.
    m_mnuRDetailled->setVisible(false);
    FillNumbers(m_cbxELLayerNr, m_case.MinLayerCount, m_case.MaxExistingLayerCount);

    m_catalogue.GetMaterials(m_materialTypes);
    // The soil is not a layer: it has its own group.
    if (m_materialTypes.size() > 4)
        m_materialTypes.erase(m_materialTypes.begin() + 4);
    m_catalogue.GetVisualAppearanceTerms(m_visualAppearances);
    // "Not applicable" belongs to soils only.
    if (!m_visualAppearances.empty())
        m_visualAppearances.erase(m_visualAppearances.begin());
    m_catalogue.GetAgeTerms(m_ages);
    m_catalogue.GetAsphaltProducts(0, 2, 2, m_wearingCourseProducts);
    m_catalogue.GetAsphaltProducts(1, 2, 2, m_baseCourseProducts);
    m_catalogue.GetBoundFoundationNames(m_boundFoundations);
    m_catalogue.GetUnboundFoundationNames(m_unboundFoundations);
    m_catalogue.GetSubFoundationNames(m_subFoundations);
    m_catalogue.GetSoilNames(m_soils);
    FillChoice(m_cbxELGType, m_soils);
    SetThicknessSpinBounds(m_udnELGCBR, TThicknessBoundKind::tbkSoilCBR);
    m_catalogue.GetVisualAdherenceTerms(m_adherenceTerms);
    FillChoice(m_cbxELABitMixBaseVisualApp, m_adherenceTerms);
    m_catalogue.GetVisualFailureTerms(m_crackTerms);
    FillChoice(m_cbxELVIFailure, m_crackTerms);
    m_catalogue.GetVisualCrazingTerms(m_crazingTerms);
    FillChoice(m_cbxELVICrazing, m_crazingTerms);
    m_catalogue.GetVisualRuttingTerms(m_ruttingTerms);
    FillChoice(m_cbxELVIRutting, m_ruttingTerms);

    m_cbxELCCities->clear();
    std::vector<TVille> cities;
    if (m_services.db.LoadVilles(0, TDBRequestKind::rkAll, cities) != 0)
        ui::UiServices().Error(this, ToQString(T(kSCCitiesUnreadable)));
    else
        for (const TVille& city : cities)
            m_cbxELCCities->addItem(ToQString(city.Nom), city.VilleId);

    m_catalogue.GetStandingWaterTerms(m_standingWaterTerms);
    FillChoice(m_cbxELACStandingWater, m_standingWaterTerms);
    FillNumbers(m_cbxRLNr, 0, 1);
    FillNumbers(m_cbxALLayerNr, 0, m_case.MaxLayerCount - 1);
    ResetInputs();
}

void TSimplifiedComputationFrm::ResetInputs()
{
    m_edtELCurrentDailyTruckNr->clear();
    m_edtRLRemainingThickness->setText(QStringLiteral("0"));
}

void TSimplifiedComputationFrm::ApplyMessages()
{
    TLanguageForm::ApplyMessages();
    m_rulesTexts.reset();
    m_rulesTexts = std::make_unique<TSimplifiedTextsInUse>(Messages());
    // The case words its drawings and its layer-order refusals with the window's texts of the same words.
    m_case.SetMessages(TSimplifiedComputationCls::MessagesFromWindowTexts(Messages()));
    m_case.ApplyMessages();
    m_lblELNetworkTrafficComment->setText(
        ToQString(T(kSCNetwork) + NetworkCategoryName(m_case.NetworkTraffic)));
}

void TSimplifiedComputationFrm::showEvent(QShowEvent* event)
{
    TLanguageForm::showEvent(event);
    // The defaults are applied once, when the window is first shown: the boxes it opens later give the
    // focus back without a new activation.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    resize(size().expandedTo(sizeHint()).boundedTo(ui::ClientRoom(*this)));
    ui::Guarded(this, [this] { FormActivate(); });
    WidenForRows();
}

void TSimplifiedComputationFrm::WidenForRows()
{
    // The rows the activation filled (product names, terms of the language) may be wider than the designed
    // client area: the window widens, within the screen, so that no page scrolls sideways.
    int width = this->width();
    for (const QScrollArea* area : findChildren<QScrollArea*>())
        if (area->widget() != nullptr)
            width = std::max(width, ui::UnscrolledSizeHint(*this, *area, *area->widget()).width());
    resize(std::min(width, std::max(this->width(), ui::ClientRoom(*this).width())), height());
}

void TSimplifiedComputationFrm::SetThicknessSpinBounds(TUpDown* upDown, TThicknessBoundKind kind,
                                                       QComboBox* product)
{
    const TThicknessBounds bounds = GetThicknessBounds(kind, m_services.parameters);
    upDown->SetLimits(bounds.Minimum, bounds.Maximum);
    // Writes the default into the edit it is bound to.
    upDown->SetPosition(bounds.Default);
    upDown->SetIncrement(bounds.Increment);
    upDown->RefuseOutOfRange(
        [this, kind, product = QPointer<QComboBox>(product)]
        {
            const std::string productName = product ? ToStdString(product->currentText()) : std::string();
            return OutOfBoundsText(kind, productName, m_services.parameters);
        });
}

int TSimplifiedComputationFrm::ExistingLayerCount() const
{
    return m_cbxELLayerNr->currentText().toInt();
}

int TSimplifiedComputationFrm::RemovedLayerCount() const
{
    return m_cbxRLNr->currentText().toInt();
}

int TSimplifiedComputationFrm::NewLayerCount() const
{
    return m_cbxALLayerNr->currentText().toInt();
}

void TSimplifiedComputationFrm::FreeRows(QWidget* page, std::initializer_list<const char*> prefixes)
{
    const QList<QWidget*> controls = page->findChildren<QWidget*>();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
    {
        QWidget* control = *it;
        for (const char* prefix : prefixes)
            if (IsRowName(control->objectName(), prefix))
            {
                // Out of the page at once, so that no search finds it; freed once its signals are delivered.
                control->hide();
                control->setParent(nullptr);
                control->deleteLater();
                break;
            }
    }
}

void TSimplifiedComputationFrm::BuildExistingRows(int count)
{
    QWidget* page = m_tstExistingLayers;
    for (int row = 1; row <= count; ++row)
    {
        auto* label = new QLabel(ToQString(T(kSCLayer)) + ' ' + QString::number(row), page);
        label->setObjectName(RowName(kELLayerDesc, row));
        QComboBox* material = NewChoice(page, RowName(kELMaterialTypes, row), 160);
        FillChoice(material, m_materialTypes);
        Select(material, 0);
        auto* choose = new QCheckBox(page);
        choose->setObjectName(RowName(kELProductChoose, row));
        choose->hide();
        QComboBox* product = NewChoice(page, RowName(kELProductTypes, row), 210);
        QComboBox* appearance = NewChoice(page, RowName(kELVisualAppearances, row), 90);
        auto* thickness = new QLineEdit(page);
        thickness->setObjectName(RowName(kELThickness, row));
        thickness->setFixedWidth(45);
        auto* upDown = new TUpDown(thickness, ToStdString(RowName(kELThicknessUpDown, row)).c_str(), page);
        QComboBox* age = NewChoice(page, RowName(kELEstimatedAges, row), 70);
        age->setStyleSheet(kNotInvolvedStyle);
        for (QWidget* control : std::initializer_list<QWidget*>{label, material, choose, product, appearance,
                                                                thickness, upDown, age})
            control->setProperty("tag", row);
        int column = 0;
        for (QWidget* control : std::initializer_list<QWidget*>{label, material, choose, product, appearance,
                                                                thickness, upDown, age})
        {
            m_existingRows->addWidget(control, row, column++);
            // Rows built while the window is shown appear at once, not after the next event.
            if (control != choose)
                control->show();
        }

        connect(material, &QComboBox::activated, this,
                [this, row] { ui::Guarded(this, [this, row] { cbxELLayerMaterialTypeChange(row); }); });
        connect(choose, &QCheckBox::clicked, this,
                [this, row] { ui::Guarded(this, [this, row] { ckxELLayerProductChooseClick(row); }); });
        connect(product, &QComboBox::activated, this,
                [this, row] { ui::Guarded(this, [this, row] { cbxELLayerProductTypeChange(row); }); });
        for (QComboBox* choice : {appearance, age})
            connect(choice, &QComboBox::activated, this,
                    [this] { ui::Guarded(this, [this] { InputChanged(); }); });
        connect(thickness, &QLineEdit::textChanged, this,
                [this] { ui::Guarded(this, [this] { InputChanged(); }); });
    }
}

void TSimplifiedComputationFrm::ApplyExistingLayerTypes(const TMaterialTypeArray& types)
{
    if (types.empty() || types.size() > 7)
        throw platform::StratovaError(T(kSCLayerCountWrong));
    for (std::size_t i = 0; i < types.size(); ++i)
    {
        const int row = static_cast<int>(i) + 1;
        auto* material = RowControl<QComboBox>(m_tstExistingLayers, kELMaterialTypes, row);
        Select(material, static_cast<int>(types[i]));
        cbxELLayerMaterialTypeChange(row);
    }
}

void TSimplifiedComputationFrm::FormActivate()
{
    m_lblELNetworkTrafficComment->show();
    InputChanged();
    // No step of this window completes the design case's structure, so the defaults always apply.
    std::vector<TTrafic> traffic;
    if (m_services.db.LoadTrafics(m_case.TrafficModelId, TDBRequestKind::rkTrafics, traffic) == 0)
    {
        // A model table without the method's model leaves the field empty, as a failed read does.
        const auto model = std::find_if(traffic.begin(), traffic.end(),
                                        [this](const TTrafic& t) { return t.Id == m_case.TrafficModelId; });
        if (model != traffic.end())
        {
            m_edtELCurrentDailyTruckNr->setText(QString::number(model->TrucksByDay));
            UpdateNetworkTraffic(ToStdString(m_edtELCurrentDailyTruckNr->text()));
        }
    }
    Select(m_cbxELLayerNr, 0);
    cbxELLayerNrChange();
    TMaterialTypeArray types;
    m_case.DefaultMaterialTypes(ExistingLayerCount(), types);
    ApplyExistingLayerTypes(types);

    m_rdnELGType->setChecked(true);
    SoilModeClick();
    for (QComboBox* choice : {m_cbxELGType, m_cbxELABitMixBaseVisualApp, m_cbxELVIFailure, m_cbxELVICrazing,
                              m_cbxELVIRutting, m_cbxELACStandingWater, m_cbxELCCities})
        Select(choice, 0);
    m_rgpELCGroundFrostSusceptibility->button(2)->setChecked(true);
    cbxELACStandingWaterChange();

    Select(m_cbxRLNr, 0);
    m_rgpRLLastLayer->button(0)->setChecked(true);
    rgpRLLastLayerClick();
    cbxRLNrChange();
    Select(m_cbxALLayerNr, 0);
    cbxALLayerNrChange();
    m_case.DefaultMaterialTypes(NewLayerCount(), types);
    ApplyNewLayerTypes(types);
    m_isActivated = true;
}

void TSimplifiedComputationFrm::cbxELLayerNrChange()
{
    const int count = ExistingLayerCount();
    if (count < m_case.MinLayerCount)
        return;
    InputChanged();
    FreeRows(m_tstExistingLayers, {kELLayerDesc, kELMaterialTypes, kELProductChoose, kELProductTypes,
                                   kELVisualAppearances, kELThickness, kELThicknessUpDown, kELEstimatedAges});
    BuildExistingRows(count);
    if (!m_isActivated)
        return;
    TMaterialTypeArray types;
    m_case.DefaultMaterialTypes(count, types);
    ApplyExistingLayerTypes(types);
    // Every removal and new layer entered for the former structure goes.
    m_case.RemovedLayerCount = 0;
    m_case.LastLayerRemoval = 0;
    m_case.RemainingThickness = 0;
    FillNumbers(m_cbxRLNr, m_case.MinLayerCount - 1, count);
    Select(m_cbxRLNr, 0);
    if (m_rgpRLLastLayer->checkedId() != 0)
    {
        m_rgpRLLastLayer->button(0)->setChecked(true);
        rgpRLLastLayerClick();
    }
    cbxRLNrChange();
}

void TSimplifiedComputationFrm::cbxELLayerMaterialTypeChange(int row)
{
    InputChanged();
    auto* material = RowControl<QComboBox>(m_tstExistingLayers, kELMaterialTypes, row);
    auto* label = RowControl<QLabel>(m_tstExistingLayers, kELLayerDesc, row);
    auto* choose = RowControl<QCheckBox>(m_tstExistingLayers, kELProductChoose, row);
    const bool asphalt = material->currentIndex() == kMaterialAsphalt;
    if (!asphalt)
        label->setText(ToQString(T(kSCLayer)) + ' ' + QString::number(row));
    else
        label->setText(ToQString(T(row == 1 ? kSCWearingCourseRow : kSCSubLayerRow)));
    // A lower asphalt layer may take a wearing-course product.
    choose->setVisible(asphalt && row > 1);
    choose->setChecked(false);
    ckxELLayerProductChooseClick(row);
}

void TSimplifiedComputationFrm::ckxELLayerProductChooseClick(int row)
{
    InputChanged();
    const int material = RowControl<QComboBox>(m_tstExistingLayers, kELMaterialTypes, row)->currentIndex();
    const bool wearingCourseList =
        RowControl<QCheckBox>(m_tstExistingLayers, kELProductChoose, row)->isChecked();
    auto* product = RowControl<QComboBox>(m_tstExistingLayers, kELProductTypes, row);
    product->clear();
    switch (material)
    {
        case kMaterialAsphalt:
            FillChoice(product,
                       row == 1 || wearingCourseList ? m_wearingCourseProducts : m_baseCourseProducts);
            break;
        case 1:
            FillChoice(product, m_boundFoundations);
            break;
        case kMaterialUnbound:
            FillChoice(product, m_unboundFoundations);
            break;
        case kMaterialSubBase:
            FillChoice(product, m_subFoundations);
            break;
        default:
            break;
    }
    if (product->count() == 0)
        return;
    product->setCurrentIndex(0);
    cbxELLayerProductTypeChange(row);
}

void TSimplifiedComputationFrm::cbxELLayerProductTypeChange(int row)
{
    InputChanged();
    auto* product = RowControl<QComboBox>(m_tstExistingLayers, kELProductTypes, row);
    if (product->currentIndex() < 0)
        return;
    const int material = RowControl<QComboBox>(m_tstExistingLayers, kELMaterialTypes, row)->currentIndex();
    const std::int32_t productId = product->currentData(kIdRole).toInt();
    auto* appearance = RowControl<QComboBox>(m_tstExistingLayers, kELVisualAppearances, row);
    FillChoice(appearance, m_visualAppearances);
    if (appearance->count() > 0)
    {
        // Unbound layers are "good" or "bad", never "medium"; paving stones only "good".
        if (material == kMaterialUnbound || material == kMaterialSubBase)
            appearance->removeItem(1);
        if (material == kMaterialUnbound && productId == kPavingStonesProductId)
            appearance->removeItem(1);
        Select(appearance, 0);
    }
    // While a row is edited, its asphalt takes the classic kinds; known-moduli mixes are bounded when the
    // step is left.
    SetThicknessSpinBounds(RowControl<TUpDown>(m_tstExistingLayers, kELThicknessUpDown, row),
                           ExistingRowBoundKind(material, row, productId, false), product);
    if (material == kMaterialUnbound && productId == kPavingStonesProductId && m_pavingNoticePending)
    {
        m_pavingNoticePending = false;
        ui::UiServices().Info(this, ToQString(T(kSCPavingStones)));
    }
    auto* age = RowControl<QComboBox>(m_tstExistingLayers, kELEstimatedAges, row);
    FillChoice(age, m_ages);
    Select(age, 0);
}

void TSimplifiedComputationFrm::edtELCurrentDailyTruckNrChange()
{
    InputChanged();
    m_imgELCurrentDailyTruckWarning->hide();
    if (!m_isActivated)
        return;
    try
    {
        UpdateNetworkTraffic(ToStdString(m_edtELCurrentDailyTruckNr->text()));
    }
    catch (const std::exception& e)
    {
        // A number still being typed is not worth a box: the warning picture says what is wrong.
        m_imgELCurrentDailyTruckWarning->setToolTip(ToQString(e.what()));
        m_imgELCurrentDailyTruckWarning->show();
    }
}

void TSimplifiedComputationFrm::SoilModeClick()
{
    const bool byType = m_rdnELGType->isChecked();
    m_cbxELGType->setEnabled(byType);
    m_edtELGCBR->setEnabled(!byType);
    m_udnELGCBR->setEnabled(!byType);
}

void TSimplifiedComputationFrm::cbxELACStandingWaterChange()
{
    InputChanged();
    if (m_isActivated && m_cbxELACStandingWater->currentIndex() >= 0 &&
        m_cbxELACStandingWater->currentData(kIdRole).toInt() == 1)
        ui::UiServices().Warning(this, ToQString(T(kSCDrainageAdvice)));
}

void TSimplifiedComputationFrm::InputChanged()
{
    // A report shows the design of the last successful Analyze; an input changed since would make it
    // describe another road.
    m_mnuRDetailled->setEnabled(false);
    m_mnuRSimplified->setEnabled(false);
}

void TSimplifiedComputationFrm::mnuHelpClick(std::string_view document)
{
    ui::Guarded(this,
                [this, document]
                {
                    OpenSimplifiedHelpDocument(
                        this, HelpDocumentPath(m_services.application.Root(), LanguageFolder(), document),
                        Language());
                });
}
