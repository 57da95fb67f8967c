// The concrete structure form: its controls, their layout, the set-up from the numbered parameters and the
// design database, and the copy of the case into the controls.
#include "ui/Matbet.h"

#include "backcalc/ui/BackCalculatedModuli.h"
#include "casemodel/untCas.h"
#include "casemodel/untParametres.h"
#include "foundation/NumberFormat.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/ScreenFit.h"
#include "foundation/qt/UiServices.h"
#include "foundation/untDimDB.h"
#include "platform/StratovaError.h"
#include "ui/concrete/ConcreteFormResults.h"
#include "ui/concrete/MatbetText.h"
#include "windowtexts/MatbetFormTexts.h"

#include <QAbstractItemView>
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
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace matbet;

namespace
{

TLanguageMessages DefaultTexts()
{
    return {windowtexts::kMatbetFormTexts.begin(), windowtexts::kMatbetFormTexts.end()};
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Characters of a name a list of names shows at least.
constexpr int kListNameWidth = 24;

// Rows of controls in a grid; a null cell stays empty.
void Rows(QGroupBox* box, std::initializer_list<std::initializer_list<QWidget*>> rows)
{
    auto* grid = new QGridLayout(box);
    int r = 0;
    for (const auto& row : rows)
    {
        int c = 0;
        for (QWidget* w : row)
        {
            if (w != nullptr)
                grid->addWidget(w, r, c);
            ++c;
        }
        ++r;
    }
    grid->setColumnStretch(1, 1);
}

} // namespace

// ---- creation ----------------------------------------------------------------------------------------

TMatbetForm::TMatbetForm(QWidget* owner, IStructureFormHost& host, TMatbetServices services)
    : TLanguageForm(owner, DefaultTexts())
    , m_host(host)
    , m_services(std::move(services))
    , m_materials(std::make_unique<TDimDBConcreteMaterials>(m_services.db))
{
    setObjectName(QStringLiteral("MatbetForm"));
    CreateControls();
    CreateMenus();
    LayOut();
    Connect();
    ApplyMessages();
    try
    {
        FormCreate();
    }
    catch (const std::exception& error)
    {
        // A set-up check stops the set-up; the window opens with what was done.
        ui::UiServices().Error(this, Q(error.what()));
    }
}

TMatbetForm::~TMatbetForm() = default;

TStructureRigideCls& TMatbetForm::Structure() const
{
    TStructureRigideCls* structure = Case().Rigide();
    if (structure == nullptr)
        throw platform::StratovaError("The case has no concrete structure.");
    return *structure;
}

const std::string& TMatbetForm::Text(std::size_t n) const
{
    return At(Messages(), n);
}

QString TMatbetForm::QText(std::size_t n) const
{
    return Q(Text(n));
}

char TMatbetForm::Separator() const
{
    return UserDecimalSeparator();
}

void TMatbetForm::CreateControls()
{
    const auto name = [this](QWidget* w, const char* objectName)
    {
        w->setObjectName(QString::fromLatin1(objectName));
        m_named[objectName] = w;
    };
    const auto edit = [&](const char* n, bool readOnly = false)
    {
        auto* e = new QLineEdit(this);
        name(e, n);
        e->setReadOnly(readOnly);
        return e;
    };
    const auto combo = [&](const char* n, bool editable)
    {
        auto* c = new QComboBox(this);
        name(c, n);
        c->setEditable(editable);
        if (editable)
            c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        else
        {
            // A list of names (materials, models) widens with the room the form has, but asks no more
            // than a short name's width, so that the form fits a small screen; its drop-down list shows
            // whole names.
            c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            c->setMinimumContentsLength(kListNameWidth);
            connect(c->model(), &QAbstractItemModel::rowsInserted, c,
                    [c]
                    {
                        QAbstractItemView& list = *c->view();
                        list.setMinimumWidth(list.sizeHintForColumn(0) + 2 * list.frameWidth() +
                                             list.verticalScrollBar()->sizeHint().width());
                    });
        }
        return c;
    };
    const auto radio = [&](const char* n, std::size_t text)
    {
        auto* r = new QRadioButton(this);
        name(r, n);
        BindText(r, text);
        return r;
    };
    const auto check = [&](const char* n, std::size_t text)
    {
        auto* c = new QCheckBox(this);
        name(c, n);
        BindText(c, text);
        return c;
    };
    const auto label = [&](const char* n, std::size_t text)
    {
        QLabel* l = NewLabel(n, text);
        m_named[n] = l;
        return l;
    };
    const auto group = [&](const char* n, std::optional<std::size_t> text)
    {
        auto* g = new QGroupBox(this);
        name(g, n);
        if (text)
            BindText(g, *text);
        return g;
    };
    const auto button = [&](const char* n, std::size_t text)
    {
        QPushButton* b = NewButton(n, text);
        m_named[n] = b;
        return b;
    };
    const auto picture = [&](const char* n, QStyle::StandardPixmap icon)
    {
        auto* p = new QLabel(this);
        name(p, n);
        p->setPixmap(style()->standardIcon(icon).pixmap(16, 16));
        return p;
    };

    m_lblTypeStructure = label("lblTypeStructure", kCaption);
    QFont bold = m_lblTypeStructure->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    m_lblTypeStructure->setFont(bold);

    m_gbxBeton = group("gbxBeton", kGbxBeton);
    m_rdnClasseResistanceBeton = radio("rdnClasseResistanceBeton", kRdnClasse);
    m_cbxClResistanceBeton = combo("cbxClResistanceBeton", false);
    m_rdnModuleBeton = radio("rdnModuleBeton", kModulus);
    m_cbxModuleBeton = combo("cbxModuleBeton", true);
    m_lblHauteurBeton = label("lblHauteurBeton", kThickness);
    m_edtHauteurBeton = edit("edtHauteurBeton");
    m_udnBeton = new TUpDown(m_edtHauteurBeton, "udnBeton", this);
    m_lblTransfertJoint = label("lblTransfertJoint", kTransfertJoint);
    m_cbxTransfertJoint = combo("cbxTransfertJoint", false);

    // An optional layer's group is titled by the check box that switches the layer on.
    m_gbxEnrobe = group("gbxEnrobe", std::nullopt);
    m_chkEnrobe = check("chkEnrobe", kGbxEnrobe);
    m_chkModuleEnrobe = check("chkModuleEnrobe", kModulus);
    m_cbxModuleEnrobe = combo("cbxModuleEnrobe", true);
    m_btnModuleDefautEnrobe = button("btnModuleDefautEnrobe", kDefaultValue);
    m_lblHauteurEnrobe = label("lblHauteurEnrobe", kThickness);
    m_edtHauteurEnrobe = edit("edtHauteurEnrobe");
    m_udnEnrobe = new TUpDown(m_edtHauteurEnrobe, "udnEnrobe", this);

    m_gbxFondationLiee = group("gbxFondationLiee", std::nullopt);
    m_chkFondationLiee = check("chkFondationLiee", kGbxFondationLiee);
    m_rdnTypeFondationLiee = radio("rdnTypeFondationLiee", kType);
    m_cbxTypeBetonMaigre = combo("cbxTypeBetonMaigre", false);
    m_rdnModuleFondationLiee = radio("rdnModuleFondationLiee", kModulus);
    m_cbxModuleFondationLiee = combo("cbxModuleFondationLiee", true);
    m_lblHauteurFondationLiee = label("lblHauteurFondationLiee", kThickness);
    m_edtHauteurFondationLiee = edit("edtHauteurFondationLiee");
    m_udnFondationLiee = new TUpDown(m_edtHauteurFondationLiee, "udnFondationLiee", this);

    m_gbxFondationNonLiee = group("gbxFondationNonLiee", std::nullopt);
    m_chkFondationNonLiee = check("chkFondationNonLiee", kGbxFondationNonLiee);
    m_rdnTypeFondationNonLiee = radio("rdnTypeFondationNonLiee", kType);
    m_cbxTypeFondation = combo("cbxTypeFondation", false);
    m_rdnModuleFondationNonLiee = radio("rdnModuleFondationNonLiee", kModulus);
    m_cbxModuleFondationNonLiee = combo("cbxModuleFondationNonLiee", true);
    m_lblHauteurFondation = label("lblHauteurFondation", kThickness);
    m_edtHauteurFondation = edit("edtHauteurFondation");
    m_udnFondation = new TUpDown(m_edtHauteurFondation, "udnFondation", this);
    m_imgUFThicknessError = picture("imgUFThicknessError", QStyle::SP_MessageBoxCritical);

    m_gbxSousFondation = group("gbxSousFondation", std::nullopt);
    m_chkSousFondation = check("chkSousFondation", kGbxSousFondation);
    m_rdnTypeSousFondation = radio("rdnTypeSousFondation", kType);
    m_cbxTypeSsFondation = combo("cbxTypeSsFondation", false);
    m_rdnModuleSousFondation = radio("rdnModuleSousFondation", kModulus);
    m_cbxModuleSousFondation = combo("cbxModuleSousFondation", true);
    m_lblHauteurSsFondation = label("lblHauteurSsFondation", kThickness);
    m_edtHauteurSsFondation = edit("edtHauteurSsFondation");
    m_udnSsFondation = new TUpDown(m_edtHauteurSsFondation, "udnSsFondation", this);
    m_imgSFThicknessError = picture("imgSFThicknessError", QStyle::SP_MessageBoxCritical);

    m_gbxSol = group("gbxSol", kGbxSol);
    m_rdnTypeSol = radio("rdnTypeSol", kType);
    m_cbxTypeSol = combo("cbxTypeSol", false);
    m_rdnCBRSol = radio("rdnCBRSol", kCbr);
    m_edtCBRSol = edit("edtCBRSol");
    m_udnCBRSol = new TUpDown(m_edtCBRSol, "udnCBRSol", this);

    m_gbxAdh = group("gbxAdh", kGbxAdh);
    m_lblAdhModel = label("lblAdhModel", kAdhModel);
    m_cbxAdhModel = combo("cbxAdhModel", false);
    m_adherenceModels = std::make_unique<TAdherenceModelList>(m_cbxAdhModel);
    m_btnAdhDefault = button("btnAdhDefault", kEllipsis);

    m_gbxK_G = group("gbxK_G", std::nullopt);
    m_lblKWestergaard = label("lblKWestergaard", kKWestergaard);
    m_lblKWestergaard->setCursor(Qt::PointingHandCursor);
    m_lblKWestergaard->installEventFilter(this);
    m_edtKWestergaard = edit("edtKWestergaard", true);
    m_imgKWestergaardError = picture("imgKWestergaardError", QStyle::SP_MessageBoxCritical);
    m_edtGPasternak = edit("edtGPasternak");
    for (QLineEdit* support : {m_edtKWestergaard, m_edtGPasternak})
        support->setMinimumWidth(support->fontMetrics().horizontalAdvance(QStringLiteral("00000.000")));
    m_btnGPasternak = button("btnGPasternak", kGPasternak);

    m_gbxCoefficients = group("gbxCoefficients", std::nullopt);
    m_lblFacteurDyn = label("lblFacteurDyn", kFacteurDyn);
    m_edtFacteurDyn = edit("edtFacteurDyn");
    m_lblCoefCalage = label("lblCoefCalage", kCoefCalage);
    m_edtCoefCalage = edit("edtCoefCalage");

    m_ckxGTHUsed = check("ckxGTHUsed", kGTHUsed);
    m_gbxGTH = group("gbxGTH", kGbxGTH);
    m_cbxGTModels = combo("cbxGTModels", false);
    m_btnChooseGTType = button("btnChooseGTType", kEllipsis);
    // The model lists show the chosen model's whole name in their tooltip, as the material lists do in
    // their hints.
    for (QComboBox* models : {m_cbxAdhModel, m_cbxGTModels})
        connect(models, &QComboBox::currentTextChanged, models, &QWidget::setToolTip);
    m_lblGTHModified = label("lblGTHModified", kGTHModified);

    m_lblNbrPoidsLourds = label("lblNbrPoidsLourds", kNbrPoidsLourds);
    m_edtNbrPoidsLourds = edit("edtNbrPoidsLourds", true);
    m_lblPeriodeAdh = label("lblPeriodeAdh", kPeriodeAdh);
    m_edtNbrPeriode = edit("edtNbrPeriode", true);
    m_lblFailureProbability = label("lblFailureProbability", kFailureProbabilityLabel);
    m_edtFailureProbability = edit("edtFailureProbability");
    m_imgFailureProbability = picture("imgFailureProbability", QStyle::SP_MessageBoxQuestion);
    m_gbxPerformances = group("gbxPerformances", kPerformances);
    m_lblProbRupt = label("lblProbRupt", kProbRupt);
    m_lblNbrAnneeProbRupt = label("lblNbrAnneeProbRupt", kYears);
    m_edtProbRupt = edit("edtProbRupt", true);
    m_lblFinalFailProb = label("lblFinalFailProb", kFinalFailProb);
    m_lblFinalFailProbYearCount = label("lblFinalFailProbYearCount", kYearCount);
    m_edtFinalFailProbYearCount = edit("edtFinalFailProbYearCount", true);
    m_lblFinalFailProbHVCount = label("lblFinalFailProbHVCount", kHVCount);
    m_edtFinalFailProbHVCount = edit("edtFinalFailProbHVCount", true);
    // The result fields show a truck number whole ("2.60E+006") whichever language sets the column widths.
    for (QLineEdit* result : {m_edtProbRupt, m_edtFinalFailProbYearCount, m_edtFinalFailProbHVCount})
        result->setMinimumWidth(result->fontMetrics().horizontalAdvance(QStringLiteral("0.00E+0000")));
    m_lblSGFailureComment = new QLabel(this);
    name(m_lblSGFailureComment, "lblSGFailureComment");
    m_lblSGFailureComment->setWordWrap(true);
    m_gbxSurlargeur = group("gbxSurlargeur", kGbxSurlargeur);
    m_lblSurlargeur = label("lblSurlargeur", kSurlargeur);
    m_edtSurlargeur = edit("edtSurlargeur", true);
    m_lblFrostComment = new QLabel(this);
    name(m_lblFrostComment, "lblFrostComment");
    m_lblFrostComment->setWordWrap(true);

    m_btnCalcul = button("btnCalcul", kCalcul);
    m_bbtnSortir = button("bbtnSortir", kSortir);
    m_progressBar1 = new QProgressBar(this);
    name(m_progressBar1, "ProgressBar1");
    m_progressBar1->setTextVisible(false);
    m_progressBar1->setValue(0);

    for (QLineEdit* e : {m_edtHauteurBeton, m_edtHauteurEnrobe, m_edtHauteurFondationLiee,
                         m_edtHauteurFondation, m_edtHauteurSsFondation, m_edtGPasternak, m_edtFacteurDyn,
                         m_edtCoefCalage, m_edtFailureProbability, m_edtCBRSol, m_edtNbrPeriode})
        e->setMaximumWidth(90);
    m_edtHauteurEnrobe->setText(QStringLiteral("0"));
    m_edtHauteurFondationLiee->setText(QStringLiteral("0"));
    m_edtHauteurFondation->setText(QStringLiteral("0"));
    m_edtHauteurSsFondation->setText(QStringLiteral("0"));
    m_edtGPasternak->setText(QStringLiteral("0"));
    m_edtFacteurDyn->setText(QStringLiteral("1.0"));
    m_edtCoefCalage->setText(QStringLiteral("1.0"));
    m_edtCBRSol->setText(QStringLiteral("1"));
    m_edtNbrPeriode->setText(QStringLiteral("0"));
}

void TMatbetForm::CreateMenus()
{
    m_menuBar = new QMenuBar(this);
    m_mnuRapHTML = m_menuBar->addMenu(QString());
    m_mnuRapHTML->setObjectName(QStringLiteral("mnuRapHTML"));
    const auto item = [this](QMenu* menu, const char* objectName)
    {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QString::fromLatin1(objectName));
        return action;
    };
    // Saving and loading the structure are commands of the menu bar itself, beside the report menu.
    const auto command = [this](const char* objectName)
    {
        QAction* action = m_menuBar->addAction(QString());
        action->setObjectName(QString::fromLatin1(objectName));
        return action;
    };
    m_mnuSauverStructure = command("mnuSauverStructure");
    m_mnuChargerStructure = command("mnuChargerStructure");
    m_mnuConfigHTMLReport = item(m_mnuRapHTML, "mnuConfigHTMLReport");
    m_mnuRapEleHTML = item(m_mnuRapHTML, "mnuRapEleHTML");
    m_mnuRapHTML->addSeparator()->setObjectName(QStringLiteral("mnuLine1"));
    m_mnuRapDetHTML = item(m_mnuRapHTML, "mnuRapDetHTML");
}

void TMatbetForm::LayOut()
{
    auto* main = new QVBoxLayout(this);
    main->setMenuBar(m_menuBar);
    main->addWidget(m_lblTypeStructure);
    // On a small screen the layer groups and the design conditions beside them scroll; the results below
    // them and the command buttons stay in view.
    m_pnlInputs = new QWidget(this);
    m_pnlInputs->setObjectName(QStringLiteral("pnlInputs"));
    auto* panels = new QHBoxLayout(m_pnlInputs);
    panels->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    panels->addLayout(left, 1);
    panels->addLayout(right, 1);
    m_scbInputs = new QScrollArea(this);
    m_scbInputs->setObjectName(QStringLiteral("scbInputs"));
    m_scbInputs->setWidget(m_pnlInputs);
    m_scbInputs->setWidgetResizable(true);
    m_scbInputs->setFrameShape(QFrame::NoFrame);
    main->addWidget(m_scbInputs, 1);

    const auto thickness = [this](QLineEdit* edit, TUpDown* upDown)
    {
        auto* box = new QWidget(this);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(1);
        row->addWidget(edit);
        row->addWidget(upDown);
        row->addStretch();
        return box;
    };
    Rows(m_gbxBeton, {{m_rdnClasseResistanceBeton, m_cbxClResistanceBeton},
                      {m_rdnModuleBeton, m_cbxModuleBeton},
                      {m_lblHauteurBeton, thickness(m_edtHauteurBeton, m_udnBeton)},
                      {m_lblTransfertJoint, m_cbxTransfertJoint}});
    Rows(m_gbxEnrobe, {{m_chkEnrobe, nullptr},
                       {m_chkModuleEnrobe, m_cbxModuleEnrobe, m_btnModuleDefautEnrobe},
                       {m_lblHauteurEnrobe, thickness(m_edtHauteurEnrobe, m_udnEnrobe)}});
    Rows(m_gbxFondationLiee,
         {{m_chkFondationLiee, nullptr},
          {m_rdnTypeFondationLiee, m_cbxTypeBetonMaigre},
          {m_rdnModuleFondationLiee, m_cbxModuleFondationLiee},
          {m_lblHauteurFondationLiee, thickness(m_edtHauteurFondationLiee, m_udnFondationLiee)}});
    Rows(m_gbxFondationNonLiee,
         {{m_chkFondationNonLiee, nullptr},
          {m_rdnTypeFondationNonLiee, m_cbxTypeFondation},
          {m_rdnModuleFondationNonLiee, m_cbxModuleFondationNonLiee},
          {m_lblHauteurFondation, thickness(m_edtHauteurFondation, m_udnFondation), m_imgUFThicknessError}});
    Rows(m_gbxSousFondation, {{m_chkSousFondation, nullptr},
                              {m_rdnTypeSousFondation, m_cbxTypeSsFondation},
                              {m_rdnModuleSousFondation, m_cbxModuleSousFondation},
                              {m_lblHauteurSsFondation, thickness(m_edtHauteurSsFondation, m_udnSsFondation),
                               m_imgSFThicknessError}});
    Rows(m_gbxSol, {{m_rdnTypeSol, m_cbxTypeSol}, {m_rdnCBRSol, thickness(m_edtCBRSol, m_udnCBRSol)}});
    for (QGroupBox* g :
         {m_gbxBeton, m_gbxEnrobe, m_gbxFondationLiee, m_gbxFondationNonLiee, m_gbxSousFondation, m_gbxSol})
        left->addWidget(g);
    left->addStretch();

    Rows(m_gbxAdh, {{m_lblAdhModel, m_cbxAdhModel, m_btnAdhDefault}});
    Rows(m_gbxK_G, {{m_lblKWestergaard, m_edtKWestergaard, m_imgKWestergaardError},
                    {m_btnGPasternak, m_edtGPasternak}});
    Rows(m_gbxCoefficients, {{m_lblFacteurDyn, m_edtFacteurDyn}, {m_lblCoefCalage, m_edtCoefCalage}});
    Rows(m_gbxGTH, {{m_cbxGTModels, m_btnChooseGTType, m_lblGTHModified}});
    // Here the list, not the chooser's button, takes the room left.
    auto* gradientRow = static_cast<QGridLayout*>(m_gbxGTH->layout());
    gradientRow->setColumnStretch(0, 1);
    gradientRow->setColumnStretch(1, 0);
    Rows(m_gbxPerformances, {{m_lblProbRupt, m_lblNbrAnneeProbRupt, m_edtProbRupt},
                             {m_lblFinalFailProb, nullptr, nullptr},
                             {m_lblFinalFailProbYearCount, nullptr, m_edtFinalFailProbYearCount},
                             {m_lblFinalFailProbHVCount, nullptr, m_edtFinalFailProbHVCount}});
    static_cast<QGridLayout*>(m_gbxPerformances->layout())->addWidget(m_lblSGFailureComment, 4, 0, 1, 3);
    Rows(m_gbxSurlargeur, {{m_lblSurlargeur, m_edtSurlargeur}});

    auto* inputs = new QGridLayout;
    inputs->addWidget(m_lblNbrPoidsLourds, 0, 0);
    inputs->addWidget(m_edtNbrPoidsLourds, 0, 1);
    inputs->addWidget(m_lblPeriodeAdh, 1, 0);
    inputs->addWidget(m_edtNbrPeriode, 1, 1);
    inputs->addWidget(m_lblFailureProbability, 2, 0);
    inputs->addWidget(m_edtFailureProbability, 2, 1);
    inputs->addWidget(m_imgFailureProbability, 2, 2);
    right->addWidget(m_gbxAdh);
    right->addWidget(m_gbxK_G);
    right->addWidget(m_gbxCoefficients);
    right->addWidget(m_ckxGTHUsed);
    right->addWidget(m_gbxGTH);
    right->addLayout(inputs);
    right->addStretch();

    auto* results = new QHBoxLayout;
    auto* besideResults = new QVBoxLayout;
    besideResults->addWidget(m_gbxSurlargeur);
    besideResults->addWidget(m_lblFrostComment);
    besideResults->addStretch();
    results->addWidget(m_gbxPerformances, 1);
    results->addLayout(besideResults, 1);
    main->addLayout(results);

    auto* commands = new QHBoxLayout;
    commands->addWidget(m_btnCalcul);
    commands->addWidget(m_progressBar1, 1);
    commands->addWidget(m_bbtnSortir);
    main->addLayout(commands);
    // Enter in a field computes, never a button of the groups (the default modulus, the gradient chooser):
    // the space bar presses those.
    for (QPushButton* button : m_pnlInputs->findChildren<QPushButton*>())
        button->setAutoDefault(false);
    m_btnCalcul->setDefault(true);
}

void TMatbetForm::FitToScreen()
{
    // The whole form when the screen's free area holds it, the inputs scrolling otherwise.
    const QSize wanted = ui::UnscrolledSizeHint(*this, *m_scbInputs, *m_pnlInputs);
    resize(wanted.boundedTo(ui::ClientRoom(*this)).expandedTo(minimumSizeHint()));
    ui::FitOnScreen(*this);
}

void TMatbetForm::ApplyMessages()
{
    TLanguageForm::ApplyMessages();
    setWindowTitle(QText(kCaption));
    m_mnuRapHTML->setTitle(QText(kMnuRapHTML));
    m_mnuSauverStructure->setText(QText(kMnuSauverStructure));
    m_mnuChargerStructure->setText(QText(kMnuChargerStructure));
    m_mnuConfigHTMLReport->setText(QText(kMnuConfigHTMLReport));
    m_mnuRapEleHTML->setText(QText(kMnuRapEleHTML));
    m_mnuRapDetHTML->setText(QText(kMnuRapDetHTML));
    m_lblTypeStructure->setText(Q(StructureTypeLabel(Text(kCaption))));
    m_lblFinalFailProb->setText(QText(kFinalFailProb) + m_edtFailureProbability->text() + QText(kPercent));
    m_imgFailureProbability->setToolTip(QText(kFailureProbabilityHint));
    for (QComboBox* list :
         {m_cbxModuleEnrobe, m_cbxModuleFondationLiee, m_cbxModuleFondationNonLiee, m_cbxModuleSousFondation})
        WordBackCalculatedWarning(*list, QText(kUnsettledBackCalculation));
    if (m_activatedOnce)
        m_lblNbrAnneeProbRupt->setText(Q(ServiceLifeText(Case().Trafic, Messages())));
    for (QComboBox* list : {m_cbxClResistanceBeton, m_cbxTransfertJoint, m_cbxTypeBetonMaigre,
                            m_cbxTypeFondation, m_cbxTypeSsFondation, m_cbxTypeSol})
        MaterialHint(list);
}

void TMatbetForm::FormCreate()
{
    m_imgUFThicknessError->hide();
    m_imgSFThicknessError->hide();
    m_imgKWestergaardError->hide();
    m_mnuRapHTML->setEnabled(false);
    m_mnuRapHTML->menuAction()->setEnabled(false);
    m_gbxGTH->hide();
    m_lblGTHModified->hide();

    const std::pair<TConcreteUpDown, TUpDown*> upDowns[] = {
        {TConcreteUpDown::Concrete, m_udnBeton},
        {TConcreteUpDown::Asphalt, m_udnEnrobe},
        {TConcreteUpDown::LeanConcrete, m_udnFondationLiee},
        {TConcreteUpDown::Foundation, m_udnFondation},
        {TConcreteUpDown::Subfoundation, m_udnSsFondation}};
    for (const auto& [kind, upDown] : upDowns)
    {
        const TUpDownSetup setup = ThicknessUpDownSetup(kind, m_services.parameters, Messages());
        upDown->SetLimits(setup.minimum, setup.maximum);
        upDown->SetIncrement(setup.increment);
        upDown->SetPosition(setup.position);
    }
    FillLists();
    m_edtFailureProbability->setText(Q(FormatFixed(m_services.parameters.GetValue(99), 0, Separator())));
    m_lblCoefCalage->setVisible(m_services.administrator);
    m_edtCoefCalage->setVisible(m_services.administrator);
    SetEntryMode(Case().ReinforceType);
}
