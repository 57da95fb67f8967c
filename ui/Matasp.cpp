// The asphalt structure form: its controls, texts and layout, and the copy of the case into the controls.
#include "ui/Matasp.h"

#include "backcalc/ui/BackCalculatedModuli.h"
#include "casemodel/untParametres.h"
#include "foundation/KnownModuliAsphaltCls.h"
#include "foundation/NumberFormat.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/ScreenFit.h"
#include "foundation/qt/UiServices.h"
#include "foundation/qt/UpDown.h"
#include "foundation/untDimDB.h"
#include "ui/asphalt/AsphaltFormLimits.h"
#include "ui/asphalt/AsphaltFormResults.h"
#include "ui/forms/BoundControls.h"
#include "ui/forms/StoredMaterial.h"
#include "windowtexts/MataspFormTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace
{

TLanguageMessages DefaultTexts()
{
    return {windowtexts::kMataspFormTexts.begin(), windowtexts::kMataspFormTexts.end()};
}

template <class TWidget>
TWidget* Named(TWidget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLineEdit* ReadOnlyField(QWidget* parent, const char* name)
{
    auto* field = Named(new QLineEdit(parent), name);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    field->setMinimumWidth(90);
    return field;
}

QLineEdit* ThicknessField(QWidget* parent, const char* name)
{
    auto* field = Named(new QLineEdit(parent), name);
    field->setFixedWidth(60);
    field->setAlignment(Qt::AlignRight);
    return field;
}

QComboBox* PickList(QWidget* parent, const char* name)
{
    auto* list = Named(new QComboBox(parent), name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->setMinimumWidth(220);
    return list;
}

QString S(const std::string& text)
{
    return QString::fromStdString(text);
}

// The mixes with known moduli of the wearing course or of the lower layers.
TListedRows KnownModuliRows(bool wearingCourse)
{
    return [wearingCourse](TDimensionDB& db)
    {
        std::vector<TKnownModuliAsphaltCls> mixes;
        std::vector<TListedRow> listed;
        if (db.LoadKnownModuliAsphaltList(wearingCourse, mixes) == 0)
            for (const TKnownModuliAsphaltCls& mix : mixes)
                listed.push_back({mix.Id, mix.Name});
        return listed;
    };
}

} // namespace

TMataspForm::TMataspForm(QWidget* owner, IStructureFormHost& host, TMataspServices services)
    : TLanguageForm(owner, DefaultTexts())
    , m_host(host)
    , m_services(services)
    , m_tables(TAsphaltFormTables::Read(services.db))
    , m_mixes(std::make_unique<TDimensionDBKnownModuliSource>(services.db))
    , m_computation(std::make_unique<TComputeAsphalte>(services.parameters, *m_mixes))
{
    setObjectName(QStringLiteral("MataspForm"));
    m_computation->SetTexts(m_services.computeTexts);
    CreateControls();
    ConnectHandlers();
    ApplyMessages();
    ui::Guarded(this, [this] { FormCreate(); });
}

TMataspForm::~TMataspForm() = default;

QString TMataspForm::Q(std::size_t k) const
{
    return S(T(k));
}

TAsphaltStructureCls* TMataspForm::Structure()
{
    if (IsSemiRigid())
        return Case().SemiRigide();
    return Case().Souple();
}

// ---- controls and layout ---------------------------------------------------------------------------------

void TMataspForm::CreateControls()
{
    auto* outer = new QVBoxLayout(this);
    CreateMenu();
    auto* columns = new QHBoxLayout();
    outer->addLayout(columns, 1);

    auto* left = Named(new QWidget(this), "pnlLeft");
    m_pnlLeft = left;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* header = Named(new QWidget(left), "pnlHeader");
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    m_lblTypeStructure = Named(new QLabel(header), "lblTypeStructure");
    QFont bold = m_lblTypeStructure->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_lblTypeStructure->setFont(bold);
    m_gbxReinforceTypes = Named(new QGroupBox(header), "gbxReinforceTypes");
    auto* reinforceLayout = new QHBoxLayout(m_gbxReinforceTypes);
    m_rdnOverlay = Named(new QRadioButton(m_gbxReinforceTypes), "rdnOverlay");
    m_rdnInlay = Named(new QRadioButton(m_gbxReinforceTypes), "rdnInlay");
    reinforceLayout->addWidget(m_rdnOverlay);
    reinforceLayout->addWidget(m_rdnInlay);
    headerLayout->addWidget(m_lblTypeStructure, 1);
    headerLayout->addWidget(m_gbxReinforceTypes);
    leftLayout->addWidget(header);
    leftLayout->addWidget(CreateSurfaceBlock());
    leftLayout->addWidget(CreateBase(m_bound, "FondationLiee", "chkFondationLiee", kGbxFondationLiee));
    leftLayout->addWidget(
        CreateBase(m_unbound, "FondationNonLiee", "chkFondationNonLiee", kGbxFondationLiee + 1));
    leftLayout->addWidget(CreateBase(m_sub, "SousFondation", "chkSousFondation", kGbxFondationLiee + 2));
    leftLayout->addWidget(CreateSoil());
    leftLayout->addWidget(CreateFriction());
    leftLayout->addWidget(CreateConcrete());
    leftLayout->addStretch(1);
    // On a small screen the layer groups scroll; the results beside them and the command buttons below
    // stay in view.
    m_scbLayers = Named(new QScrollArea(this), "scbLayers");
    m_scbLayers->setWidget(left);
    m_scbLayers->setWidgetResizable(true);
    m_scbLayers->setFrameShape(QFrame::NoFrame);
    columns->addWidget(m_scbLayers, 1);
    columns->addWidget(CreateResults());
    outer->addWidget(CreateCommands());
    // The groups' buttons (surfacing choice, adherence editor, gradient chooser) never take Enter from
    // Compute, not even when the focus rests on one of them: the space bar presses them.
    for (QPushButton* button : left->findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

QWidget* TMataspForm::CreateCommands()
{
    auto* panel = Named(new QWidget(this), "pnlButtons");
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    m_lblRheoComment1 = Named(new QLabel(panel), "lblRheoComment1");
    m_lblRheoComment1->setWordWrap(true);
    m_lblRheoComment1->hide();
    column->addWidget(m_lblRheoComment1);
    m_pbrProgression = Named(new QProgressBar(panel), "pbrProgression");
    m_pbrProgression->setMaximum(51);
    m_pbrProgression->setTextVisible(false);
    column->addWidget(m_pbrProgression);
    auto* buttons = new QHBoxLayout();
    m_bbtnCalcul = NewButton("bbtnCalcul", kBbtnCalcul);
    // Enter in a field computes, never a button of the groups (the surfacing choice, the adherence editor).
    m_bbtnCalcul->setDefault(true);
    m_bbtnOrnierage = NewButton("bbtnOrnierage", kBbtnOrnierage);
    // The rut prediction needs a structure computed in this window; a computation enables it when allowed.
    m_bbtnOrnierage->setEnabled(false);
    m_bbtnSortie = NewButton("bbtnSortie", kBbtnSortie);
    // The pointer's moves over the rutting button (disabled ones pass them to their parent) show its hint.
    panel->setMouseTracking(true);
    m_bbtnOrnierage->setMouseTracking(true);
    panel->installEventFilter(this);
    m_bbtnOrnierage->installEventFilter(this);
    buttons->addWidget(m_bbtnCalcul);
    buttons->addWidget(m_bbtnOrnierage);
    buttons->addStretch(1);
    buttons->addWidget(m_bbtnSortie);
    column->addLayout(buttons);
    return panel;
}

void TMataspForm::CreateMenu()
{
    auto* bar = Named(new QMenuBar(this), "MainMenu1");
    layout()->setMenuBar(bar);
    m_mnuSauverStructure = Named(bar->addAction(QString()), "mnuSauverStructure");
    m_mnuChargerStructure = Named(bar->addAction(QString()), "mnuChargerStructure");
    m_mnuRapHTML = Named(bar->addMenu(QString()), "mnuRapHTML");
    m_mnuConfigHTMLReport = Named(m_mnuRapHTML->addAction(QString()), "mnuConfigHTMLReport");
    m_mnuRapEleHTML = Named(m_mnuRapHTML->addAction(QString()), "mnuRapEleHTML");
    Named(m_mnuRapHTML->addSeparator(), "mnuLine1");
    m_mnuRapDetHTML = Named(m_mnuRapHTML->addAction(QString()), "mnuRapDetHTML");
}

QWidget* TMataspForm::CreateSurfaceBlock()
{
    m_gbxEnrobe = Named(new QGroupBox(this), "gbxEnrobe");
    auto* grid = new QGridLayout(m_gbxEnrobe);
    auto* countLabel = Named(new QLabel(m_gbxEnrobe), "lblNbrCouchesEnrobe");
    countLabel->hide();
    m_cbxNbrCouchesEnrobe = Named(new QComboBox(m_gbxEnrobe), "cbxNbrCouchesEnrobe");
    m_cbxNbrCouchesEnrobe->hide();
    m_btnSurfaceLayerChoice = Named(new QPushButton(m_gbxEnrobe), "btnSurfaceLayerChoice");
    m_lblTitreTypeEnrobe = Named(new QLabel(m_gbxEnrobe), "lblTitreTypeEnrobe");
    m_lblTitreHauteurEnrobe = Named(new QLabel(m_gbxEnrobe), "lblTitreHauteurEnrobe");
    grid->addWidget(m_btnSurfaceLayerChoice, 0, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(m_lblTitreTypeEnrobe, 1, 1);
    grid->addWidget(m_lblTitreHauteurEnrobe, 1, 2, 1, 2);
    static constexpr const char* kRowNames[4][5] = {
        {"lblCoucheUsure", "cbxCoucheUsure", "edtCoucheUsure", "udnCoucheUsure", "chkHMAsphaltWearingLayer"},
        {"lblSousCouche1", "cbxSousCouche1", "edtSousCouche1", "udnSousCouche1", "chkHMAsphaltSubLayer1"},
        {"lblSousCouche2", "cbxSousCouche2", "edtSousCouche2", "udnSousCouche2", "chkHMAsphaltSubLayer2"},
        {"lblSousCouche3", "cbxSousCouche3", "edtSousCouche3", "udnSousCouche3", "chkHMAsphaltSubLayer3"},
    };
    for (int r = 0; r < 4; ++r)
    {
        TLayerRow& row = m_rows.at(static_cast<std::size_t>(r));
        row.label = Named(new QLabel(m_gbxEnrobe), kRowNames[r][0]);
        row.type = PickList(m_gbxEnrobe, kRowNames[r][1]);
        row.thickness = ThicknessField(m_gbxEnrobe, kRowNames[r][2]);
        row.upDown = new TUpDown(row.thickness, kRowNames[r][3], m_gbxEnrobe);
        row.knownModuli = Named(new QCheckBox(m_gbxEnrobe), kRowNames[r][4]);
        grid->addWidget(row.label, r + 2, 0);
        grid->addWidget(row.type, r + 2, 1);
        grid->addWidget(row.thickness, r + 2, 2);
        grid->addWidget(row.upDown, r + 2, 3);
        grid->addWidget(row.knownModuli, r + 2, 4);
    }
    // The existing layer of a reinforcement: its measured modulus and temperature take the place of the
    // deepest row's type list.
    m_existingLayer = Named(new QWidget(m_gbxEnrobe), "pnlExistingLayer");
    auto* existing = new QHBoxLayout(m_existingLayer);
    existing->setContentsMargins(0, 0, 0, 0);
    m_lblModuleEnr = Named(new QLabel(m_existingLayer), "lblModuleEnr");
    m_cbxModuleEnr = Named(new QComboBox(m_existingLayer), "cbxModuleEnr");
    m_cbxModuleEnr->setEditable(true);
    m_lblTempEnr = Named(new QLabel(m_existingLayer), "lblTempEnr");
    m_edtTempEnr = ThicknessField(m_existingLayer, "edtTempEnr");
    existing->addWidget(m_lblModuleEnr);
    existing->addWidget(m_cbxModuleEnr, 1);
    existing->addWidget(m_lblTempEnr);
    existing->addWidget(m_edtTempEnr);
    m_existingLayer->hide();
    m_lblHMAsphaltCheckBoxes = Named(new QLabel(m_gbxEnrobe), "lblHMAsphaltCheckBoxes");
    m_lblHMAsphaltComment = Named(new QLabel(m_gbxEnrobe), "lblHMAsphaltComment");
    m_lblRheoComment = Named(new QLabel(m_gbxEnrobe), "lblRheoComment");
    for (QLabel* note : {m_lblHMAsphaltCheckBoxes, m_lblHMAsphaltComment, m_lblRheoComment})
    {
        note->setWordWrap(true);
        QFont small = note->font();
        small.setPointSizeF(small.pointSizeF() * 0.9);
        note->setFont(small);
    }
    grid->addWidget(m_lblRheoComment, 6, 0, 1, 5);
    grid->addWidget(m_lblHMAsphaltCheckBoxes, 7, 0, 1, 5);
    grid->addWidget(m_lblHMAsphaltComment, 8, 0, 1, 5);
    grid->setColumnStretch(1, 1);
    return m_gbxEnrobe;
}

QWidget* TMataspForm::CreateBase(TBaseControls& base, const char* suffix, const char* checkName,
                                 std::size_t title)
{
    const auto name = [suffix](const char* prefix) { return std::string(prefix) + suffix; };
    base.group = new QGroupBox(this);
    base.group->setObjectName(QString::fromStdString(name("gbx")));
    auto* grid = new QGridLayout(base.group);
    base.present = Named(new QCheckBox(base.group), checkName);
    base.byType = new QRadioButton(base.group);
    base.byType->setObjectName(QString::fromStdString(name("rdnType")));
    base.type = new QComboBox(base.group);
    base.type->setObjectName(QString::fromStdString(name("cbx")));
    base.type->setMinimumWidth(220);
    base.byModulus = new QRadioButton(base.group);
    base.byModulus->setObjectName(QString::fromStdString(name("rdnModule")));
    base.modulus = new QComboBox(base.group);
    base.modulus->setObjectName(QString::fromStdString(name("cbxModule")));
    // Takes any typed modulus; its reaction follows the typed text from the start.
    base.modulus->setEditable(true);
    base.thicknessLabel = new QLabel(base.group);
    base.thicknessLabel->setObjectName(QString::fromStdString(name("lblHauteur")));
    base.thickness = ThicknessField(base.group, name("edt").c_str());
    base.upDown = new TUpDown(base.thickness, name("udn").c_str(), base.group);
    grid->addWidget(base.present, 0, 0);
    grid->addWidget(base.byType, 0, 1);
    grid->addWidget(base.type, 0, 2);
    grid->addWidget(base.thicknessLabel, 0, 3);
    grid->addWidget(base.thickness, 0, 4);
    grid->addWidget(base.upDown, 0, 5);
    grid->addWidget(base.byModulus, 1, 1);
    grid->addWidget(base.modulus, 1, 2);
    grid->setColumnStretch(2, 1);
    BindText(base.group, title);
    BindText(base.byType, kTypeTitle);
    BindText(base.byModulus, kModulusTitle);
    BindText(base.thicknessLabel, kThicknessTitle);
    return base.group;
}

QWidget* TMataspForm::CreateSoil()
{
    m_gbxSol = Named(new QGroupBox(this), "gbxSol");
    auto* grid = new QGridLayout(m_gbxSol);
    m_rdnTypeSol = Named(new QRadioButton(m_gbxSol), "rdnTypeSol");
    m_cbxTypeSol = PickList(m_gbxSol, "cbxTypeSol");
    m_rdnCBRSol = Named(new QRadioButton(m_gbxSol), "rdnCBRSol");
    m_edtCBRSol = ThicknessField(m_gbxSol, "edtCBRSol");
    m_udnCBRSol = new TUpDown(m_edtCBRSol, "udnCBRSol", m_gbxSol);
    m_rdnModuleSol = Named(new QRadioButton(m_gbxSol), "rdnModuleSol");
    m_cbxModuleSol = Named(new QComboBox(m_gbxSol), "cbxModuleSol");
    m_cbxModuleSol->setEditable(true);
    auto* anisotropyLabel = NewLabel("lblAnisotropie", kLblAnisotropie);
    auto* anisotropy = ThicknessField(m_gbxSol, "edtAnisotropie");
    grid->addWidget(m_rdnTypeSol, 0, 0);
    grid->addWidget(m_cbxTypeSol, 0, 1);
    grid->addWidget(m_rdnModuleSol, 1, 0);
    grid->addWidget(m_cbxModuleSol, 1, 1);
    grid->addWidget(m_rdnCBRSol, 2, 0);
    grid->addWidget(m_edtCBRSol, 2, 1, Qt::AlignLeft);
    grid->addWidget(m_udnCBRSol, 2, 2);
    grid->addWidget(anisotropyLabel, 0, 3);
    grid->addWidget(anisotropy, 0, 4);
    grid->setColumnStretch(1, 1);
    BindText(m_gbxSol, kGbxFondationLiee + 3);
    BindText(m_rdnTypeSol, kTypeTitle);
    BindText(m_rdnModuleSol, kModulusTitle);
    BindText(m_rdnCBRSol, kRdnCBRSol);
    return m_gbxSol;
}

QWidget* TMataspForm::CreateFriction()
{
    auto* group = Named(new QGroupBox(this), "gbxFriction");
    auto* grid = new QGridLayout(group);
    m_cbxFrictionModels = PickList(group, "cbxFrictionModels");
    m_adherenceModels = std::make_unique<TAdherenceModelList>(m_cbxFrictionModels);
    m_btnFrictionModels = NewButton("btnFrictionModels", kGbxFriction + 3);
    m_lblTimesPeriod = NewLabel("lblTimesPeriod", kGbxFriction + 2);
    m_cbxTimesPeriod = Named(new QComboBox(group), "cbxTimesPeriod");
    grid->addWidget(NewLabel("lblFrictionModel", kGbxFriction + 1), 0, 0);
    grid->addWidget(m_cbxFrictionModels, 0, 1);
    grid->addWidget(m_btnFrictionModels, 0, 2);
    grid->addWidget(m_lblTimesPeriod, 1, 0);
    grid->addWidget(m_cbxTimesPeriod, 1, 1);
    grid->setColumnStretch(1, 1);
    BindText(group, kGbxFriction);
    return group;
}

QWidget* TMataspForm::CreateConcrete()
{
    // Joint transfer and thermal gradient of concrete surface layers: shown while the surfacing holds a
    // layer of existing or new concrete; hidden, it keeps its values and the design takes no gradient.
    m_gbxConcrete = Named(new QGroupBox(this), "gbxConcrete");
    auto* grid = new QGridLayout(m_gbxConcrete);
    m_cbxJointTransfer = PickList(m_gbxConcrete, "cbxJointTransfer");
    m_ckxGTH = Named(new QCheckBox(m_gbxConcrete), "ckxGTH");
    auto* gradient = Named(new QGroupBox(m_gbxConcrete), "gbxGTH");
    auto* gradientLayout = new QHBoxLayout(gradient);
    m_cbxGTModels = PickList(gradient, "cbxGTModels");
    m_lblGTHModified = Named(new QLabel(gradient), "lblGTHModified");
    m_lblGTHModified->hide();
    m_btnChooseGTType = NewButton("btnChooseGTType", kGbxFriction + 3);
    gradientLayout->addWidget(m_lblGTHModified);
    gradientLayout->addWidget(m_cbxGTModels);
    gradientLayout->addWidget(m_btnChooseGTType);
    grid->addWidget(NewLabel("lblJointTransfer", kGbxConcrete + 1), 0, 0);
    grid->addWidget(m_cbxJointTransfer, 0, 1);
    grid->addWidget(m_ckxGTH, 1, 0, 1, 2);
    grid->addWidget(gradient, 2, 0, 1, 2);
    BindText(m_gbxConcrete, kGbxConcrete);
    BindText(m_ckxGTH, kGbxConcrete + 2);
    BindText(gradient, kGbxConcrete + 3);
    m_gbxConcrete->hide();
    return m_gbxConcrete;
}

QWidget* TMataspForm::CreateResults()
{
    auto* right = Named(new QWidget(this), "pnlRight");
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    auto* traffic = new QGridLayout();
    m_edtNbrPoidsLourds = ReadOnlyField(right, "edtNbrPoidsLourds");
    m_edtFailureProbability = ThicknessField(right, "edtFailureProbability");
    auto* lblNbrPoidsLourds = NewLabel("lblNbrPoidsLourds", kLblNbrPoidsLourds);
    auto* lblFailureProbability = NewLabel("lblFailureProbability", kLblFailureProbability);
    for (QLabel* label : {lblNbrPoidsLourds, lblFailureProbability})
        label->setWordWrap(true);
    auto* help = Named(new QLabel(QStringLiteral("?"), right), "imgFailureProbability");
    traffic->addWidget(lblNbrPoidsLourds, 0, 0);
    traffic->addWidget(m_edtNbrPoidsLourds, 0, 1);
    traffic->addWidget(lblFailureProbability, 1, 0);
    traffic->addWidget(m_edtFailureProbability, 1, 1);
    traffic->addWidget(help, 1, 2);
    traffic->setColumnStretch(0, 1);
    column->addLayout(traffic);

    auto* results = Named(new QGroupBox(right), "gbxStructureGlobale");
    auto* grid = new QGridLayout(results);
    auto* lblProbRupt = NewLabel("lblProbRupt", kLblProbRupt);
    m_lblNbrAnneeProbRupt = Named(new QLabel(results), "lblNbrAnneeProbRupt");
    m_edtProbRupt = ReadOnlyField(results, "edtProbRupt");
    m_lblFinalFailProb = Named(new QLabel(results), "lblFinalFailProb");
    auto* lblYears = NewLabel("lblFinalFailProbYearCount", kLblFinalFailProbYearCount);
    m_edtFinalFailProbYearCount = ReadOnlyField(results, "edtFinalFailProbYearCount");
    auto* lblVehicles = NewLabel("lblFinalFailProbHVCount", kLblFinalFailProbHVCount);
    m_edtFinalFailProbHVCount = ReadOnlyField(results, "edtFinalFailProbHVCount");
    m_lblSGFailureComment = Named(new QLabel(results), "lblSGFailureComment");
    m_lblDamageMsg = Named(new QLabel(results), "lblDamageMsg");
    m_imgDamageMsg = Named(new QLabel(QStringLiteral("?"), results), "imgDamageMsg");
    for (QLabel* label :
         {lblProbRupt, m_lblNbrAnneeProbRupt, m_lblFinalFailProb, m_lblSGFailureComment, m_lblDamageMsg})
        label->setWordWrap(true);
    grid->addWidget(lblProbRupt, 0, 0);
    grid->addWidget(m_lblNbrAnneeProbRupt, 1, 0);
    grid->addWidget(m_edtProbRupt, 1, 1);
    grid->addWidget(m_lblFinalFailProb, 2, 0, 1, 2);
    grid->addWidget(lblYears, 3, 0);
    grid->addWidget(m_edtFinalFailProbYearCount, 3, 1);
    grid->addWidget(lblVehicles, 4, 0);
    grid->addWidget(m_edtFinalFailProbHVCount, 4, 1);
    grid->addWidget(m_lblDamageMsg, 5, 0);
    grid->addWidget(m_imgDamageMsg, 5, 1);
    grid->addWidget(m_lblSGFailureComment, 6, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    BindText(results, kGbxStructureGlobale);
    column->addWidget(results);
    // A fixed width, so that no result text widens the window once it is shown.
    right->setFixedWidth(330);
    QFont strong = m_lblSGFailureComment->font();
    strong.setBold(true);
    m_lblSGFailureComment->setFont(strong);

    m_lblFrostComment = Named(new QLabel(right), "lblFrostComment");
    m_lblFrostComment->setWordWrap(true);
    column->addWidget(m_lblFrostComment);
    column->addStretch(1);
    return right;
}

void TMataspForm::ApplyMessages()
{
    TLanguageForm::ApplyMessages();
    setWindowTitle(
        Q(Case().ReinforceType == TReinforceKind::NewPavement ? kNewDesignCaption : kMataspCaption));
    m_mnuSauverStructure->setText(Q(kMnuSauverStructure));
    m_mnuChargerStructure->setText(Q(kMnuSauverStructure + 1));
    m_mnuRapHTML->setTitle(Q(kMnuRapHTML));
    m_mnuConfigHTMLReport->setText(Q(kMnuRapHTML + 1));
    m_mnuRapEleHTML->setText(Q(kMnuRapHTML + 2));
    m_mnuRapDetHTML->setText(Q(kMnuRapHTML + 4));
    m_gbxReinforceTypes->setTitle(Q(kGbxReinforceTypes));
    m_rdnOverlay->setText(Q(kGbxReinforceTypes + 1));
    m_rdnInlay->setText(Q(kGbxReinforceTypes + 2));
    m_gbxEnrobe->setTitle(Q(kGbxEnrobe));
    m_btnSurfaceLayerChoice->setText(Q(kBtnSurfaceLayerChoice));
    m_lblTitreTypeEnrobe->setText(Q(kTypeTitle));
    m_lblTitreHauteurEnrobe->setText(Q(kThicknessTitle));
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        m_rows[r].label->setText(Q(kWearingCourseRow + r));
    m_lblModuleEnr->setText(Q(kModulusTitle));
    m_lblTempEnr->setText(Q(kTemperatureTitle));
    m_lblRheoComment->setText(Q(kRheoComment));
    m_lblHMAsphaltCheckBoxes->setText(Q(kKnownModuliChecks));
    m_lblHMAsphaltComment->setText(Q(kKnownModuliComment));
    m_cbxTimesPeriod->clear();
    for (std::size_t k = 0; k < 4; ++k)
        m_cbxTimesPeriod->addItem(Q(kAgeClasses + k));
    m_lblDamageMsg->setText(Q(kDamageMessage));
    m_imgDamageMsg->setToolTip(Q(kDamageHint));
    findChild<QLabel*>(QStringLiteral("imgFailureProbability"))->setToolTip(Q(kFailureProbabilityHint));
    for (QComboBox* list :
         {m_cbxModuleEnr, m_bound.modulus, m_unbound.modulus, m_sub.modulus, m_cbxModuleSol})
        WordBackCalculatedWarning(*list, Q(kUnsettledBackCalculation));
    UpdateFailureProbabilityLabel();
}

void TMataspForm::UpdateFailureProbabilityLabel()
{
    m_lblFinalFailProb->setText(Q(kLblFinalFailProb) + m_edtFailureProbability->text() + Q(kPercent));
}

// ---- creation ------------------------------------------------------------------------------------------

void TMataspForm::FormCreate()
{
    m_edtTempEnr->clear();
    const bool semiRigid = IsSemiRigid();
    m_bound.present->setChecked(semiRigid);
    chkFondationLieeClick();
    m_pbrProgression->setValue(0);
    SizeProgressForTraffic();
    m_cbxNbrCouchesEnrobe->clear();
    const int n =
        Structure() != nullptr ? Structure()->MaxSurfaceLayerCount : TAsphaltStructureCls::kMaxSurfaceLayers;
    for (int k = 1; k <= n; ++k)
        m_cbxNbrCouchesEnrobe->addItem(QString::number(k));
    m_hasLayerSelection = false;
    cbxNbrCouchesEnrobeChange();
    FillModulusList(m_cbxModuleEnr);

    FillNames(m_bound.type, Listed(m_tables.boundFoundations));
    FillNames(m_unbound.type, Listed(m_tables.unboundFoundations));
    FillNames(m_sub.type, Listed(m_tables.subfoundations));
    FillNames(m_cbxTypeSol, Listed(m_tables.soils));
    for (QComboBox* list : {m_bound.modulus, m_unbound.modulus, m_sub.modulus, m_cbxModuleSol})
        FillModulusList(list);
    for (QComboBox* list : {m_bound.type, m_unbound.type, m_sub.type, m_cbxTypeSol, m_bound.modulus,
                            m_unbound.modulus, m_sub.modulus})
        UpdateListHint(list);
    m_adherenceModels->Fill(m_services.db);
    FillNames(m_cbxJointTransfer, Listed(m_tables.jointTypes));
    UpdateListHint(m_cbxJointTransfer);
    FillGradientModels();
    ShowBound(TAsphaltControl::FailureProbability,
              FormatFixed(m_services.parameters.GetValue(99), 0, UserDecimalSeparator()));
    UpdateFailureProbabilityLabel();
    SetEntryMode(Case().ReinforceType);
}

void TMataspForm::FillNames(QComboBox* list, const std::vector<TListedRow>& rows)
{
    list->clear();
    for (const TListedRow& row : rows)
        list->addItem(S(row.Nom));
    if (list->count() > 0)
        list->setCurrentIndex(0);
}

void TMataspForm::FillModulusList(QComboBox* list)
{
    // Every modulus list takes any typed modulus and offers the moduli of the last back-calculation.
    list->clear();
    list->setEditable(true);
    OfferBackCalculatedModuli(*list, Case().BackCalculations, S(T(kUnsettledBackCalculation)));
    list->setEditText(QString());
}

void TMataspForm::FillGradientModels()
{
    m_cbxGTModels->clear();
    std::vector<TGTModel> models;
    if (m_services.db.LoadGrThModels(0, TDBRequestKind::rkAll, models) != 0)
        return;
    for (const TGTModel& model : models)
        m_cbxGTModels->addItem(S(model.Nom));
}

void TMataspForm::SetEntryMode(TReinforceKind kind)
{
    const bool byModulus = kind != TReinforceKind::NewPavement;
    for (TBaseControls* base : {&m_bound, &m_unbound, &m_sub})
    {
        base->byType->setChecked(!byModulus);
        base->byModulus->setChecked(byModulus);
        ShowBaseEntry(*base);
    }
    m_rdnTypeSol->setChecked(!byModulus);
    m_rdnModuleSol->setChecked(byModulus);
    m_rdnCBRSol->setChecked(false);
    m_rdnCBRSol->hide();
    m_edtCBRSol->hide();
    m_udnCBRSol->hide();
    SoilModeClick();
    for (QWidget* control : {static_cast<QWidget*>(m_gbxReinforceTypes),
                             static_cast<QWidget*>(m_lblTimesPeriod), static_cast<QWidget*>(m_cbxTimesPeriod),
                             static_cast<QWidget*>(m_lblDamageMsg), static_cast<QWidget*>(m_imgDamageMsg)})
        control->setVisible(byModulus);
}

// ---- activation: the case into the controls ---------------------------------------------------------------

void TMataspForm::showEvent(QShowEvent* event)
{
    TLanguageForm::showEvent(event);
    if (event->spontaneous() || m_shownOnce)
        return;
    m_shownOnce = true;
    FitToScreen();
    m_lblNbrAnneeProbRupt->setText(S(LifeLabel(Case().Trafic, Messages())));
    ui::Guarded(this, [this] { FormActivate(); });
    // Again with the layers the activation showed.
    FitToScreen();
}

void TMataspForm::FitToScreen()
{
    const QScreen* screen = this->screen();
    if (screen == nullptr)
        return;
    // The whole form when the screen's free area holds it, the layer groups scrolling otherwise; a window
    // manager may frame the window only once it is shown, so the frame counts as at least a usual one.
    const QRect available = screen->availableGeometry();
    const QSize room = ui::ClientRoom(*this);
    const QSize frame = available.size() - room;
    resize(ui::UnscrolledSizeHint(*this, *m_scbLayers, *m_pnlLeft).boundedTo(room));
    QRect outer = frameGeometry();
    outer.setSize(size() + frame);
    outer.moveTopLeft(available.topLeft() + QPoint(std::max(0, (available.width() - outer.width()) / 2),
                                                   std::max(0, (available.height() - outer.height()) / 2)));
    move(outer.topLeft());
}

void TMataspForm::ApplyFoundationLimits()
{
    const std::pair<TUpDown*, TFoundationUpDown> upDowns[] = {
        {m_bound.upDown, TFoundationUpDown::BoundFoundation},
        {m_unbound.upDown, TFoundationUpDown::UnboundFoundation},
        {m_sub.upDown, TFoundationUpDown::Subfoundation},
        {m_udnCBRSol, TFoundationUpDown::SoilCbr},
    };
    for (const auto& [upDown, which] : upDowns)
    {
        const TUpDownLimits limits =
            ReadUpDownLimits(m_services.parameters, FoundationLimitParameters(which), Messages());
        upDown->SetLimits(limits.minimum, limits.maximum);
        upDown->SetPosition(limits.position);
        upDown->SetIncrement(limits.increment);
    }
}

void TMataspForm::FormActivate()
{
    // The copy changes controls only: a structure opened from a file keeps its completeness. An activation
    // that fails leaves the flag as it was.
    const bool wasActivated = m_isActivated;
    m_isActivated = false;
    struct TRestore
    {
        bool& flag;
        bool value;
        bool done = false;
        ~TRestore()
        {
            if (!done)
                flag = value;
        }
    } restore{m_isActivated, wasActivated};
    m_stored.Clear();
    m_kept.Keep(Case());
    ApplyFoundationLimits();
    if (m_cbxGTModels->count() == 0)
        ui::UiServices().Warning(this, Q(kNoGradientModels));
    TCasCls& cas = Case();
    switch (cas.ReinforceType)
    {
        case TReinforceKind::NewPavement:
            m_lblTypeStructure->setText(S(StructureLabel(windowTitle().toStdString())));
            break;
        case TReinforceKind::OverlayOnConcrete:
        case TReinforceKind::OverlayOnAsphalt:
        case TReinforceKind::OverlayOnKnownModuliAsphalt:
            if (!m_rdnOverlay->isChecked())
            {
                m_rdnOverlay->setChecked(true);
                rdnOverlayClick();
            }
            break;
        case TReinforceKind::InlayOnConcrete:
        case TReinforceKind::InlayOnAsphalt:
        case TReinforceKind::InlayWithoutExistingLayer:
        case TReinforceKind::InlayOnKnownModuliAsphalt:
            if (!m_rdnInlay->isChecked())
            {
                m_rdnInlay->setChecked(true);
                rdnInlayClick();
            }
            break;
        default:
            break;
    }
    // A new structure's starting values; a complete one's are copied over them below.
    const double anisotropy = m_services.parameters.GetValue(112);
    ShowBound(TAsphaltControl::Anisotropy,
              anisotropy >= 0 ? FormatGeneral15(anisotropy, UserDecimalSeparator()) : std::string("1"));
    m_unbound.present->setChecked(false);
    OptionalBaseClick(m_unbound, 126);
    m_sub.present->setChecked(true);
    OptionalBaseClick(m_sub, 130);
    InvalidateResults(true);
    TAsphaltStructureCls* structure = Structure();
    std::string jointName;
    bool computed = false;
    // Only a structure that never held a surfacing is a new one: one read from a file or entered before
    // keeps its layers, whatever a refused Compute or a change left of its completeness.
    if (structure != nullptr && !structure->IsComplete && !HoldsSurfacing(*structure))
    {
        btnSurfaceLayerChoiceClick();
        cas.GradientThermique.Clear();
        // A new concrete surface layer takes the thermal gradient into account from the list's first model,
        // so that the box the engineer sees checked is what the design computes.
        m_ckxGTH->setChecked(true);
        if (!m_gbxConcrete->isHidden())
            ckxGTHClick();
    }
    else if (structure != nullptr)
    {
        computed = structure->IsComputed;
        for (int k = structure->SurfaceLayerCount; k >= 1; --k)
        {
            if (IsConcreteMaterial(structure->GetLayerMaterial(k)))
                jointName = structure->GetLayerJointTransferName(k);
        }
        CopyStructure(*structure);
    }
    OptionalBaseClick(m_unbound, 126);
    OptionalBaseClick(m_sub, 130);
    if (!cas.Adherence.Name().empty())
        m_stored.Select(m_cbxFrictionModels, AdherenceModelRows(), cas.Adherence.Name());
    if (!jointName.empty())
        SelectStored(m_cbxJointTransfer, Listed(m_tables.jointTypes),
                     ListedRows<TTypeTransfertJoint>(&TDimensionDB::LoadTypeTransfertJoint), jointName);
    if (cas.Adherence.TimesPeriod >= 0 && cas.Adherence.TimesPeriod < m_cbxTimesPeriod->count())
        m_cbxTimesPeriod->setCurrentIndex(cas.Adherence.TimesPeriod);
    ApplyAdministratorRights(m_services.administrator);
    // The results of a computed structure, once no handler of the copy can clear them any more.
    if (computed)
        ShowResults(structure->Results().FailureMode);
    TellTranslatedNames();
    restore.done = true;
    m_isActivated = true;
}

bool TMataspForm::SelectStored(QComboBox* list, const std::vector<TListedRow>& shown, const TListedRows& rows,
                               const std::string& name)
{
    if (!m_stored.Select(list, shown, rows, name))
        return false;
    UpdateListHint(list);
    return true;
}

TListedRows TMataspForm::GradientModelRows()
{
    return ListedRows<TGTModel>(&TDimensionDB::LoadGrThModels);
}

TListedRows TMataspForm::SurfaceLayerRows(TSurfaceLayerMaterial material)
{
    using M = TSurfaceLayerMaterial;
    switch (material)
    {
        case M::CatalogueWearingCourse:
            return ListedRows<TCouchesREnrobe>(&TDimensionDB::LoadCouchesRoulEnrobe);
        case M::CatalogueLowerLayer:
            return ListedRows<TSousCouchesEnrobe>(&TDimensionDB::LoadSousCouchesEnrobe);
        case M::NewConcrete:
            return ListedRows<TBeton>(&TDimensionDB::LoadBeton);
        case M::KnownModuliWearingCourse:
        case M::KnownModuliLowerLayer:
            return KnownModuliRows(material == M::KnownModuliWearingCourse);
        default:
            return [](TDimensionDB&) { return std::vector<TListedRow>(); };
    }
}

std::vector<TListedRow> TMataspForm::ShownSurfaceLayerRows(TSurfaceLayerMaterial material) const
{
    using M = TSurfaceLayerMaterial;
    switch (material)
    {
        case M::CatalogueWearingCourse:
            return Listed(m_tables.wearingCourses);
        case M::CatalogueLowerLayer:
            return Listed(m_tables.lowerLayers);
        case M::NewConcrete:
            return Listed(m_tables.concretes);
        case M::KnownModuliWearingCourse:
            return Listed(m_tables.knownModuliWearingCourses);
        case M::KnownModuliLowerLayer:
            return Listed(m_tables.knownModuliLowerLayers);
        default:
            return {};
    }
}

void TMataspForm::TellTranslatedNames()
{
    if (!m_stored.TakeTranslated())
        return;
    ui::UiServices().Info(this, Q(kNamesTranslated));
}

void TMataspForm::ShowBound(TAsphaltControl control, const std::string& text)
{
    ShowBoundText(ControlOf(control), S(text));
}

bool TMataspForm::SelectBound(TAsphaltControl control, const std::vector<TListedRow>& shown,
                              const TListedRows& rows, const std::string& name)
{
    auto* list = qobject_cast<QComboBox*>(ControlOf(control));
    if (list == nullptr)
        throw std::logic_error("A stored name is selected in a control that is no list.");
    return SelectStored(list, shown, rows, name);
}

void TMataspForm::CopyBase(TBaseControls& base, TBaseBinding bound, const std::vector<TListedRow>& shown,
                           const TListedRows& rows, const std::string& name, double modulus, double thickness,
                           bool optional)
{
    const char sep = UserDecimalSeparator();
    if (optional)
        base.present->setChecked(thickness > 0);
    if (!optional || thickness > 0)
    {
        const bool byModulus = name.empty();
        base.byModulus->setChecked(byModulus);
        base.byType->setChecked(!byModulus);
        if (byModulus)
            ShowBound(bound.modulus, FormatFixed(modulus, 0, sep));
        else
            SelectBound(bound.material, shown, rows, name);
        ShowBaseEntry(base);
    }
    ShowBound(bound.thickness, FormatFixed(thickness, 0, sep));
}

void TMataspForm::CopyStructure(TAsphaltStructureCls& s)
{
    const char sep = UserDecimalSeparator();
    const int n = s.SurfaceLayerCount;
    m_layerTypes.Clear();
    for (int k = 1; k <= n; ++k)
        m_layerTypes.Add({k, static_cast<int>(s.GetLayerMaterial(n - k + 1))});
    m_cbxNbrCouchesEnrobe->setCurrentIndex(n - 1);
    m_hasLayerSelection = n >= 1;
    cbxNbrCouchesEnrobeChange();
    using C = TAsphaltControl;
    // Layer i's control from the wearing course's.
    const auto ofLayer = [](C wearingCourse, int i)
    { return static_cast<C>(static_cast<int>(wearingCourse) + i - 1); };
    for (int i = 1; i <= n && i <= 4; ++i)
    {
        if (i == s.ReinforceLayer)
        {
            ShowBound(C::ReinforceModulus, FormatFixed(s.ReinforceModulus, 0, sep));
            ShowBound(C::ReinforceTemperature, FormatFixed(s.ReinforceMeasureTemp, 0, sep));
        }
        else
        {
            const TSurfaceLayerMaterial material = s.GetLayerMaterial(i);
            SelectBound(ofLayer(C::Material1, i), ShownSurfaceLayerRows(material), SurfaceLayerRows(material),
                        s.GetLayerName(i));
        }
        ShowBound(ofLayer(C::Thickness1, i), FormatFixed(s.GetLayerThickness(i), 0, sep));
    }
    if (auto* semi = dynamic_cast<TStructureSemiRigideCls*>(&s))
        CopyBase(m_bound,
                 {C::BoundFoundationMaterial, C::BoundFoundationModulus, C::BoundFoundationThickness},
                 Listed(m_tables.boundFoundations), ListedRows<TFondationL>(&TDimensionDB::LoadFondationLiee),
                 semi->LeafConcreteName, semi->LeafConcreteModulus, semi->LeafConcreteThickness, false);
    CopyBase(
        m_unbound, {C::UnboundFoundationMaterial, C::UnboundFoundationModulus, C::UnboundFoundationThickness},
        Listed(m_tables.unboundFoundations), ListedRows<TFondationNL>(&TDimensionDB::LoadFondationNonLiee),
        s.FoundationName, s.FoundationModulus, s.FoundationThickness, true);
    CopyBase(m_sub, {C::SubfoundationMaterial, C::SubfoundationModulus, C::SubfoundationThickness},
             Listed(m_tables.subfoundations), ListedRows<TSousFondation>(&TDimensionDB::LoadSousFondation),
             s.SubfoundationName, s.SubfoundationModulus, s.SubfoundationThickness, true);
    if (s.GroundName.empty() && s.GroundUsesCbr)
    {
        m_rdnTypeSol->setChecked(true);
        SoilModeClick();
        if (m_cbxTypeSol->count() > 0)
            m_cbxTypeSol->setCurrentIndex(0);
        ui::UiServices().Error(this, Q(kCbrWithdrawn));
    }
    else if (s.GroundName.empty())
    {
        m_rdnModuleSol->setChecked(true);
        SoilModeClick();
    }
    else
    {
        m_rdnTypeSol->setChecked(true);
        SoilModeClick();
        SelectBound(C::SoilMaterial, Listed(m_tables.soils), ListedRows<TSol>(&TDimensionDB::LoadSol),
                    s.GroundName);
    }
    ShowBound(C::SoilCbr, std::to_string(s.GroundCbr));
    ShowBound(C::SoilModulus, FormatFixed(s.GroundModulus, 0, sep));
    ShowBound(C::Anisotropy, FormatFixed(s.GroundAnisotropy, 2, sep));
    ShowBound(C::FailureProbability,
              FormatFixed(ShownUserProbability(m_services.parameters, s.UserFailureProbability), 0, sep));
    UpdateFailureProbabilityLabel();
    m_ckxGTH->setChecked(Case().GradientThermique.IsUsed);
}

void TMataspForm::ShowResults(TFailureMode failureMode)
{
    TCasCls& cas = Case();
    const TAsphaltResultTexts texts =
        ResultTexts(*Structure(), failureMode, cas.Trafic, cas.Climat, Messages(), UserDecimalSeparator());
    m_lblNbrAnneeProbRupt->setText(S(texts.lifeLabel));
    m_edtNbrPoidsLourds->setText(S(texts.totalTrucks));
    m_edtProbRupt->setText(S(texts.finalProbability));
    m_edtFinalFailProbYearCount->setText(S(texts.years));
    m_edtFinalFailProbHVCount->setText(S(texts.vehicles));
    m_lblSGFailureComment->setText(S(texts.failureComment));
    m_lblFrostComment->setText(S(texts.frostComment));
    m_mnuRapHTML->setEnabled(true);
}
