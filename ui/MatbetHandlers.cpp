// The concrete structure form's lists, the copy of the case into the controls, and the reactions of its
// input controls.
#include "backcalc/ui/BackCalculatedModuli.h"
#include "casemodel/untCas.h"
#include "casemodel/untGradientThermique.h"
#include "casemodel/untParametres.h"
#include "foundation/ApplicationCls.h"
#include "foundation/NumberFormat.h"
#include "foundation/TextTools.h"
#include "foundation/qt/GuardedSlot.h"
#include "foundation/qt/UiServices.h"
#include "foundation/untDimDB.h"
#include "platform/StratovaError.h"
#include "ui/ConfigRapHTMLCtl.h"
#include "ui/GradientChooser.h"
#include "ui/Matbet.h"
#include "ui/concrete/ConcreteFormResults.h"
#include "ui/concrete/GradientJointType.h"
#include "ui/concrete/MatbetText.h"
#include "ui/forms/StoredMaterial.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <optional>

using namespace matbet;

namespace
{

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string S(const QString& text)
{
    return text.toStdString();
}

template <class Row>
void FillNames(QComboBox* list, int code, const std::vector<Row>& rows)
{
    list->clear();
    if (code < 0)
        return;
    for (const Row& row : rows)
        list->addItem(Q(row.Nom));
    if (list->count() > 0)
        list->setCurrentIndex(0);
}

// Selects the first item equal to the text. No equal item (a case saved in the other language, or a
// material deleted since) leaves the list without a selection, so that the computation refuses the
// material as not found instead of designing on whatever item the list showed.
bool SelectEqual(QComboBox* list, const std::string& text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i) == Q(text))
        {
            list->setCurrentIndex(i);
            return true;
        }
    list->setCurrentIndex(-1);
    return false;
}

} // namespace

bool TMatbetForm::SelectStored(QComboBox* list, const std::string& name)
{
    TListedRows rows;
    if (list == m_cbxClResistanceBeton)
        rows = ListedRows<TBeton>(&TDimensionDB::LoadBeton);
    else if (list == m_cbxTransfertJoint)
        rows = ListedRows<TTypeTransfertJoint>(&TDimensionDB::LoadTypeTransfertJoint);
    else if (list == m_cbxTypeBetonMaigre)
        rows = ListedRows<TFondationL>(&TDimensionDB::LoadFondationLiee);
    else if (list == m_cbxTypeFondation)
        rows = ListedRows<TFondationNL>(&TDimensionDB::LoadFondationNonLiee);
    else if (list == m_cbxTypeSsFondation)
        rows = ListedRows<TSousFondation>(&TDimensionDB::LoadSousFondation);
    else if (list == m_cbxTypeSol)
        rows = ListedRows<TSol>(&TDimensionDB::LoadSol);
    else
        rows = [](TDimensionDB&) { return std::vector<TListedRow>(); };
    return m_stored.Select(list, rows, name);
}

void TMatbetForm::Connect()
{
    const auto guarded = [this](auto handler) { return [this, handler] { ui::Guarded(this, handler); }; };
    connect(m_btnCalcul, &QPushButton::clicked, this, [this] { btnCalculClick(); });
    connect(m_bbtnSortir, &QPushButton::clicked, this, [this] { close(); });
    connect(m_btnGPasternak, &QPushButton::clicked, this, [this] { btnGPasternakClick(); });
    connect(m_btnChooseGTType, &QPushButton::clicked, this, [this] { btnChooseGTTypeClick(); });
    connect(m_btnAdhDefault, &QPushButton::clicked, this, [this] { btnAdhDefaultClick(); });
    connect(m_btnModuleDefautEnrobe, &QPushButton::clicked, this,
            guarded(
                [this] {
                    m_cbxModuleEnrobe->setEditText(
                        Q(FormatFixed(m_services.parameters.GetValue(0), 0, Separator())));
                }));
    connect(m_mnuRapEleHTML, &QAction::triggered, this, [this] { mnuRapEleHTMLClick(); });
    connect(m_mnuRapDetHTML, &QAction::triggered, this, [this] { mnuRapDetHTMLClick(); });
    connect(m_mnuSauverStructure, &QAction::triggered, this, [this] { mnuSauverStructureClick(); });
    connect(m_mnuChargerStructure, &QAction::triggered, this, [this] { mnuChargerStructureClick(); });
    connect(m_mnuConfigHTMLReport, &QAction::triggered, this,
            guarded(
                [this]
                {
                    TConfigRapHTML window(m_services.application.Report(), this, Case().StructType());
                    window.SetMessages(ReportOptionsTexts(Messages()));
                    window.ApplyMessages();
                    window.exec();
                }));

    ConnectBoundControls();
    connect(m_edtNbrPeriode, &QLineEdit::textChanged, this, [this] { m_edtNbrPeriode->repaint(); });
    connect(m_cbxAdhModel, &QComboBox::activated, this,
            guarded(
                [this]
                {
                    m_stored.Forget(m_cbxAdhModel);
                    ResetResults();
                }));
    connect(m_cbxGTModels, &QComboBox::activated, this,
            guarded(
                [this]
                {
                    ResetResults();
                    GradientModelChosen();
                }));
    connect(m_ckxGTHUsed, &QCheckBox::clicked, this, guarded([this] { GradientUsedClicked(); }));
    for (QCheckBox* box : {m_chkEnrobe, m_chkFondationLiee, m_chkFondationNonLiee, m_chkSousFondation})
        connect(box, &QCheckBox::toggled, this, guarded([this, box] { LayerSwitched(box); }));
    connect(m_chkModuleEnrobe, &QCheckBox::toggled, this,
            [this](bool on) { m_cbxModuleEnrobe->setEnabled(on && m_chkEnrobe->isChecked()); });
    for (QRadioButton* radio :
         {m_rdnClasseResistanceBeton, m_rdnModuleBeton, m_rdnTypeFondationLiee, m_rdnModuleFondationLiee,
          m_rdnTypeFondationNonLiee, m_rdnModuleFondationNonLiee, m_rdnTypeSousFondation,
          m_rdnModuleSousFondation, m_rdnTypeSol, m_rdnCBRSol})
        connect(radio, &QRadioButton::toggled, this, guarded([this] { RadioSwitched(); }));
}

bool TMatbetForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lblKWestergaard && event->type() == QEvent::MouseButtonRelease)
    {
        lblKWestergaardClick();
        return true;
    }
    return TLanguageForm::eventFilter(watched, event);
}

// ---- lists ---------------------------------------------------------------------------------------------

void TMatbetForm::FillLists()
{
    TDimensionDB& db = m_services.db;
    m_stored.Clear();
    m_cbxModuleBeton->clear();
    std::vector<TBeton> beton;
    FillNames(m_cbxClResistanceBeton, db.LoadBeton(0, TDBRequestKind::rkAll, beton), beton);
    MaterialHint(m_cbxClResistanceBeton);
    std::vector<TTypeTransfertJoint> joints;
    FillNames(m_cbxTransfertJoint, db.LoadTypeTransfertJoint(0, TDBRequestKind::rkAll, joints), joints);
    JointTypeChanged(0, TGradientListing::KeepCaseModel);

    // The back-calculated moduli of the case, offered in each layer's modulus list.
    for (QComboBox* list :
         {m_cbxModuleEnrobe, m_cbxModuleFondationLiee, m_cbxModuleFondationNonLiee, m_cbxModuleSousFondation})
    {
        list->clear();
        OfferBackCalculatedModuli(*list, Case().BackCalculations, QText(kUnsettledBackCalculation));
        list->setEditText(QString());
    }
    std::vector<TFondationL> lean;
    FillNames(m_cbxTypeBetonMaigre, db.LoadFondationLiee(0, TDBRequestKind::rkAll, lean), lean);
    std::vector<TFondationNL> foundations;
    FillNames(m_cbxTypeFondation, db.LoadFondationNonLiee(0, TDBRequestKind::rkAll, foundations),
              foundations);
    std::vector<TSousFondation> subfoundations;
    FillNames(m_cbxTypeSsFondation, db.LoadSousFondation(0, TDBRequestKind::rkAll, subfoundations),
              subfoundations);
    std::vector<TSol> soils;
    FillNames(m_cbxTypeSol, db.LoadSol(0, TDBRequestKind::rkAll, soils), soils);
    for (QComboBox* list : {m_cbxTypeBetonMaigre, m_cbxTypeFondation, m_cbxTypeSsFondation, m_cbxTypeSol})
        MaterialHint(list);

    m_adherenceModels->Fill(db);
}

void TMatbetForm::MaterialHint(QComboBox* list)
{
    TDimensionDB& db = m_services.db;
    const std::string name = S(list->currentText());
    const char sep = Separator();
    std::string hint;
    if (list == m_cbxClResistanceBeton)
    {
        std::vector<TBeton> rows;
        if (db.LoadBeton(0, TDBRequestKind::rkAll, rows) == 0)
            if (const TBeton* row = LastNamed(rows, name))
                hint = ConcreteHint(*row, MaterialHintWords(Messages()), sep);
    }
    else if (list == m_cbxTransfertJoint)
    {
        std::vector<TTypeTransfertJoint> rows;
        if (db.LoadTypeTransfertJoint(0, TDBRequestKind::rkAll, rows) == 0)
            if (const TTypeTransfertJoint* row = LastNamed(rows, name))
                hint = JointTypeHint(*row, MaterialHintWords(Messages()), sep);
    }
    else if (list == m_cbxTypeBetonMaigre)
    {
        std::vector<TFondationL> rows;
        if (db.LoadFondationLiee(0, TDBRequestKind::rkAll, rows) == 0)
            if (const TFondationL* row = LastNamed(rows, name))
                hint = BoundFoundationHint(*row, m_services.parameters.GetValue(3),
                                           MaterialHintWords(Messages()), sep);
    }
    else if (list == m_cbxTypeFondation)
    {
        std::vector<TFondationNL> rows;
        if (db.LoadFondationNonLiee(0, TDBRequestKind::rkAll, rows) == 0)
            if (const TFondationNL* row = LastNamed(rows, name))
                hint = UnboundHint(Text(kHintFoundation), row->Nom, row->Modulus, row->PoissonCoefficient,
                                   MaterialHintWords(Messages()), sep);
    }
    else if (list == m_cbxTypeSsFondation)
    {
        std::vector<TSousFondation> rows;
        if (db.LoadSousFondation(0, TDBRequestKind::rkAll, rows) == 0)
            if (const TSousFondation* row = LastNamed(rows, name))
                hint = UnboundHint(Text(kHintSubfoundation), row->Nom, row->Modulus, row->PoissonCoefficient,
                                   MaterialHintWords(Messages()), sep);
    }
    else if (list == m_cbxTypeSol)
    {
        std::vector<TSol> rows;
        if (db.LoadSol(0, TDBRequestKind::rkAll, rows) == 0)
            if (const TSol* row = LastNamed(rows, name))
            {
                hint = SoilHint(*row, MaterialHintWords(Messages()), sep);
                m_edtCBRSol->setText(Q(FormatFixed(row->Modulus / 10.0, 0, sep)));
            }
    }
    list->setToolTip(Q(hint).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

// ---- entry mode and activation -------------------------------------------------------------------------

// A new pavement is described by its materials, a reinforcement by the moduli of its layers.
void TMatbetForm::SetEntryMode(TReinforceKind kind)
{
    const bool byType = kind == TReinforceKind::NewPavement;
    for (QRadioButton* type : {m_rdnClasseResistanceBeton, m_rdnTypeFondationLiee, m_rdnTypeFondationNonLiee,
                               m_rdnTypeSousFondation})
        type->setChecked(byType);
    for (QRadioButton* modulus :
         {m_rdnModuleBeton, m_rdnModuleFondationLiee, m_rdnModuleFondationNonLiee, m_rdnModuleSousFondation})
        modulus->setChecked(!byType);
    m_chkModuleEnrobe->setChecked(!byType);
    m_rdnTypeSol->setChecked(true);
    m_rdnCBRSol->setChecked(false);
    m_rdnCBRSol->hide();
    m_edtCBRSol->hide();
    m_udnCBRSol->hide();
    RadioSwitched();
    m_cbxModuleEnrobe->setEnabled(m_chkModuleEnrobe->isChecked() && m_chkEnrobe->isChecked());
}

void TMatbetForm::showEvent(QShowEvent* event)
{
    TLanguageForm::showEvent(event);
    if (!m_activatedOnce)
    {
        m_activatedOnce = true;
        ui::Guarded(this, [this] { FormActivate(); });
        m_lblNbrAnneeProbRupt->setText(Q(ServiceLifeText(Case().Trafic, Messages())));
        // With the groups the activation showed.
        FitToScreen();
    }
}

void TMatbetForm::FormActivate()
{
    const TParametresCls& p = m_services.parameters;
    const char sep = Separator();
    m_stored.Clear();
    m_kept.Keep(Case());
    EmptyResults();
    m_lblTypeStructure->setText(Q(StructureTypeLabel(Text(kCaption))));
    using C = TConcreteControl;
    ShowBound(C::ConcreteThickness, FormatFixed(p.GetValue(19), 0, sep));
    ShowBound(C::AsphaltModulus, FormatFixed(p.GetValue(0), 0, sep));
    m_chkEnrobe->setChecked(true);
    m_chkFondationLiee->setChecked(true);
    m_chkSousFondation->setChecked(true);
    m_chkFondationNonLiee->setChecked(false);
    m_edtKWestergaard->clear();
    ShowBound(C::PasternakG, p.GetValue(33) < 0 ? "0" : FormatFixed(p.GetValue(33), 0, sep));
    ShowBound(C::Calibration, p.GetValue(85) < 0 ? "1.1" : FormatFixed(p.GetValue(85), 1, sep));

    TStructureRigideCls& s = Structure();
    // A slab read from a file or entered before is shown, whatever a refused Compute or a change of the
    // strengthening left of its completeness; only a structure that never held one starts from defaults.
    if (s.IsComplete != 0 || HoldsSlab(s))
    {
        // A layer below the slab: switched on by its box, by its material or by its modulus.
        struct TLayer
        {
            QCheckBox* box;
            QRadioButton* byType;
            QRadioButton* byModulus;
            C material;
            C modulus;
            C thickness;
        };
        const auto layer =
            [&](const TLayer& controls, double thickness, const std::string& materialName, double modulus)
        {
            if (!(thickness > 0))
            {
                controls.box->setChecked(false);
                return;
            }
            controls.box->setChecked(true);
            if (!materialName.empty())
            {
                controls.byType->setChecked(true);
                SelectBound(controls.material, materialName);
            }
            else
            {
                controls.byModulus->setChecked(true);
                ShowBound(controls.modulus, FormatFixed(modulus, 0, sep));
            }
            ShowBound(controls.thickness, FormatFixed(thickness, 0, sep));
        };
        if (!s.ConcreteName.empty())
        {
            m_rdnClasseResistanceBeton->setChecked(true);
            SelectBound(C::ConcreteClass, s.ConcreteName);
        }
        else
        {
            m_rdnModuleBeton->setChecked(true);
            ShowBound(C::ConcreteModulus, FormatFixed(s.ConcreteModulus, 0, sep));
        }
        ShowBound(C::ConcreteThickness, FormatFixed(s.ConcreteThickness, 0, sep));
        if (SelectStored(BoundList(C::JointType), s.JointName))
            JointTypeChanged(0, TGradientListing::KeepCaseModel);
        if (s.AsphaltThickness > 0)
        {
            m_chkEnrobe->setChecked(true);
            ShowBound(C::AsphaltModulus, FormatFixed(s.AsphaltModulus, 0, sep));
            ShowBound(C::AsphaltThickness, FormatFixed(s.AsphaltThickness, 0, sep));
        }
        else
            m_chkEnrobe->setChecked(false);
        layer({m_chkFondationLiee, m_rdnTypeFondationLiee, m_rdnModuleFondationLiee, C::LeanType,
               C::LeanModulus, C::LeanThickness},
              s.LeafConcreteThickness, s.LeafConcreteName, s.LeafConcreteModulus);
        layer({m_chkFondationNonLiee, m_rdnTypeFondationNonLiee, m_rdnModuleFondationNonLiee,
               C::FoundationType, C::FoundationModulus, C::FoundationThickness},
              s.FoundationThickness, s.FoundationName, s.FoundationModulus);
        layer({m_chkSousFondation, m_rdnTypeSousFondation, m_rdnModuleSousFondation, C::SubfoundationType,
               C::SubfoundationModulus, C::SubfoundationThickness},
              s.SubfoundationThickness, s.SubfoundationName, s.SubfoundationModulus);
        m_rdnTypeSol->setChecked(true);
        if (!s.GroundName.empty())
            SelectStored(BoundList(C::SoilType), s.GroundName);
        else if (m_cbxTypeSol->count() > 0)
        {
            m_cbxTypeSol->setCurrentIndex(0);
            MaterialHint(m_cbxTypeSol);
            ui::UiServices().Error(this, QText(kCbrNoLongerAvailable));
        }
        MaterialHint(m_cbxTypeSol);
        m_edtKWestergaard->clear();
        ShowBound(C::PasternakG, FormatFixed(s.PasternakG, 1, sep));
        ShowBound(C::DynamicFactor, FormatFixed(s.DynamicFactor, 1, sep));
        ShowBound(C::Calibration, FormatFixed(s.PseudoCoefficient, 1, sep));
        // The stored probability is the engineer's: shown unless a given minimum refuses it.
        const double minimum = p.GetValue(100);
        if (minimum < 0 || s.UserFailureProbability >= minimum)
            ShowBound(C::FailureProbability, FormatFixed(s.UserFailureProbability, 0, sep));
        m_ckxGTHUsed->setChecked(Case().GradientThermique.IsUsed);
    }
    else
        m_ckxGTHUsed->setChecked(true);

    // The model the case was designed with, not the list's first: a design computed again must give the
    // same figures.
    if (!Case().Adherence.Name().empty())
        m_stored.Select(m_cbxAdhModel, AdherenceModelRows(), Case().Adherence.Name());
    for (QCheckBox* box : {m_chkEnrobe, m_chkFondationLiee, m_chkFondationNonLiee, m_chkSousFondation})
        LayerSwitched(box);
    GradientUsedClicked();
    if (m_stored.TakeTranslated())
        ui::UiServices().Info(this, QText(kNamesTranslated));
    if (s.IsComplete != 0 && s.IsComputed != 0)
    {
        ShowBound(C::KWestergaard, FormatFixed(s.WestergaardK, 3, sep));
        ShowResults(!OverWidthAtCap(s));
    }
    m_isActivated = true;
}

// ---- results -------------------------------------------------------------------------------------------

void TMatbetForm::EmptyResults()
{
    for (QLineEdit* field : {m_edtNbrPoidsLourds, m_edtProbRupt, m_edtFinalFailProbYearCount,
                             m_edtFinalFailProbHVCount, m_edtSurlargeur})
        field->clear();
    m_lblSGFailureComment->clear();
    m_lblFrostComment->clear();
}

void TMatbetForm::ResetResults()
{
    if (m_isActivated)
    {
        TStructureRigideCls& s = Structure();
        s.IsComplete = 0;
        s.IsComputed = 0;
        m_host.ShowStructureRows(std::nullopt, {.valueSentence = MatbetSentence(kRigideRow),
                                                .state = TDesignRowState::Incomplete});
        // A report must never mix the new inputs with the former results.
        m_mnuRapHTML->setEnabled(false);
        m_mnuRapHTML->menuAction()->setEnabled(false);
    }
    EmptyResults();
}

void TMatbetForm::ShowResults(bool overWidthFound)
{
    const TStructureRigideCls& s = Structure();
    const TConcreteResultTexts t = ConcreteResultTexts(s, Case().Trafic, ConcreteFiguresDetermined(s),
                                                       overWidthFound, Messages(), Separator());
    m_edtNbrPoidsLourds->setText(Q(t.trucks));
    m_lblNbrAnneeProbRupt->setText(Q(t.serviceLife));
    m_edtProbRupt->setText(Q(t.failureProbability));
    m_edtFinalFailProbYearCount->setText(Q(t.yearCount));
    m_edtFinalFailProbHVCount->setText(Q(t.vehicleCount));
    m_lblSGFailureComment->setText(Q(t.failureComment));
    m_edtSurlargeur->setText(Q(t.overWidth));
    m_lblFrostComment->setText(Q(FrostComment(s, Case().Climat, Messages(), Separator())));
    const bool reportable = s.IsComputed != 0;
    m_mnuRapHTML->setEnabled(reportable);
    m_mnuRapHTML->menuAction()->setEnabled(reportable);
}

// ---- input reactions -----------------------------------------------------------------------------------

void TMatbetForm::KIfActivated()
{
    if (m_isActivated)
        lblKWestergaardClick();
}

TTypedNumberWords TMatbetForm::TypedNumberWords() const
{
    return {Text(kFormatError), Text(kMustBeInteger), Text(kMustBeReal)};
}

void TMatbetForm::NumberChanged(QLineEdit* field, bool thenK)
{
    ResetResults();
    if (m_typedNumbers.Check(field) && thenK)
        KIfActivated();
}

void TMatbetForm::LayerSwitched(QCheckBox* box)
{
    const bool on = box->isChecked();
    const auto thickness = [&](QLineEdit* field, int parameter)
    {
        if (!on)
            field->setText(QStringLiteral("0"));
        else if (field->text().trimmed() == QStringLiteral("0"))
            field->setText(Q(FormatFixed(m_services.parameters.GetValue(parameter), 0, Separator())));
    };
    const auto enable = [on](std::initializer_list<QWidget*> controls)
    {
        for (QWidget* control : controls)
            control->setEnabled(on);
    };
    if (box == m_chkEnrobe)
    {
        enable({m_chkModuleEnrobe, m_btnModuleDefautEnrobe, m_lblHauteurEnrobe, m_edtHauteurEnrobe,
                m_udnEnrobe});
        m_cbxModuleEnrobe->setEnabled(on && m_chkModuleEnrobe->isChecked());
        thickness(m_edtHauteurEnrobe, 115);
    }
    else if (box == m_chkFondationLiee)
    {
        enable({m_rdnTypeFondationLiee, m_cbxTypeBetonMaigre, m_rdnModuleFondationLiee,
                m_cbxModuleFondationLiee, m_lblHauteurFondationLiee, m_edtHauteurFondationLiee,
                m_udnFondationLiee});
        thickness(m_edtHauteurFondationLiee, 108);
    }
    else if (box == m_chkFondationNonLiee)
    {
        enable({m_rdnTypeFondationNonLiee, m_cbxTypeFondation, m_rdnModuleFondationNonLiee,
                m_cbxModuleFondationNonLiee, m_lblHauteurFondation, m_edtHauteurFondation, m_udnFondation});
        thickness(m_edtHauteurFondation, 109);
    }
    else if (box == m_chkSousFondation)
    {
        enable({m_rdnTypeSousFondation, m_cbxTypeSsFondation, m_rdnModuleSousFondation,
                m_cbxModuleSousFondation, m_lblHauteurSsFondation, m_edtHauteurSsFondation,
                m_udnSsFondation});
        thickness(m_edtHauteurSsFondation, 69);
    }
}

void TMatbetForm::RadioSwitched()
{
    ResetResults();
    const std::pair<QRadioButton*, std::pair<QWidget*, QWidget*>> pairs[] = {
        {m_rdnClasseResistanceBeton, {m_cbxClResistanceBeton, m_cbxModuleBeton}},
        {m_rdnTypeFondationLiee, {m_cbxTypeBetonMaigre, m_cbxModuleFondationLiee}},
        {m_rdnTypeFondationNonLiee, {m_cbxTypeFondation, m_cbxModuleFondationNonLiee}},
        {m_rdnTypeSousFondation, {m_cbxTypeSsFondation, m_cbxModuleSousFondation}},
    };
    for (const auto& [byType, controls] : pairs)
    {
        controls.first->setVisible(byType->isChecked());
        controls.second->setVisible(!byType->isChecked());
    }
    m_cbxTypeSol->setVisible(m_rdnTypeSol->isChecked());
}

// ---- joints and thermal gradients ----------------------------------------------------------------------

void TMatbetForm::JointTypeChanged(int wantedModel, TGradientListing listing)
{
    ResetResults();
    m_jointTypeId = 0;
    std::vector<TTypeTransfertJoint> rows;
    std::string hint;
    if (m_services.db.LoadTypeTransfertJoint(0, TDBRequestKind::rkAll, rows) == 0)
        for (const TTypeTransfertJoint& row : rows)
            if (Q(row.Nom) == m_cbxTransfertJoint->currentText())
            {
                m_jointTypeId = row.Id;
                hint = JointTypeHint(row, MaterialHintWords(Messages()), Separator());
                m_edtFacteurDyn->setText(Q(FormatFixed(row.DynamicFactor, 1, Separator())));
                break;
            }
    m_cbxTransfertJoint->setToolTip(Q(hint).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    if (m_ckxGTHUsed->isChecked())
        RebuildGradientModels(wantedModel, listing);
}

void TMatbetForm::GradientUsedClicked()
{
    ResetResults();
    QPalette palette = m_ckxGTHUsed->palette();
    if (!m_ckxGTHUsed->isChecked())
    {
        Case().GradientThermique.Clear();
        m_gbxGTH->hide();
        palette.setColor(QPalette::WindowText, Qt::black);
        m_ckxGTHUsed->setPalette(palette);
        return;
    }
    m_gbxGTH->show();
    RebuildGradientModels(0, TGradientListing::KeepCaseModel);
    palette.setColor(QPalette::WindowText, Qt::red);
    m_ckxGTHUsed->setPalette(palette);
}

// The models linked to the joint type, or all models when it links none or when the case uses a model it
// does not link (a model the regional map or the chooser set), so that the list can show it. The case's
// model in use stays as it is, the values adjusted for the case and their "modified" mark included;
// otherwise the wanted model, else the joint type's default, else the first is selected and its stored
// values loaded into the case.
void TMatbetForm::RebuildGradientModels(int wantedModel, TGradientListing listing)
{
    m_cbxGTModels->clear();
    m_gradientModelIds.clear();
    const TGradientThermiqueCls& gradient = Case().GradientThermique;
    const bool keep = listing == TGradientListing::KeepCaseModel && gradient.IsUsed;
    TDimensionDB& db = m_services.db;
    const std::int32_t jointType = m_jointTypeId;
    std::vector<TThGrModelFromLTAJCls> linked;
    const bool linksModels =
        jointType > 0 && db.LoadGrThModelsOfJointType(jointType, linked) == 0 && !linked.empty();
    std::optional<int> kept;
    if (linksModels && keep)
        kept = m_stored.Find(
            [jointType](TDimensionDB& database)
            {
                std::vector<TThGrModelFromLTAJCls> models;
                std::vector<TListedRow> listed;
                if (database.LoadGrThModelsOfJointType(jointType, models) == 0)
                    for (const TThGrModelFromLTAJCls& model : models)
                        listed.push_back({model.Id, model.Nom});
                return listed;
            },
            gradient.Name);
    std::vector<TListedRow> rows;
    int selected = 0;
    if (linksModels && (!keep || kept))
        for (std::size_t i = 0; i < linked.size(); ++i)
        {
            rows.push_back({linked[i].Id, linked[i].Nom});
            if (linked[i].IsDefault)
                selected = static_cast<int>(i);
        }
    else
    {
        std::vector<TGTModel> models;
        if (db.LoadGrThModels(0, TDBRequestKind::rkAll, models) != 0)
        {
            ui::UiServices().Warning(this, QText(kModelsUnreadable));
            return;
        }
        for (const TGTModel& model : models)
            rows.push_back({model.Id, model.Nom});
        if (keep)
            kept = m_stored.Find(ListedRows<TGTModel>(&TDimensionDB::LoadGrThModels), gradient.Name);
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        m_gradientModelIds.push_back(rows[i].Id);
        m_cbxGTModels->addItem(Q(rows[i].Nom));
        if (wantedModel > 0 && rows[i].Id == wantedModel)
            selected = static_cast<int>(i);
    }
    if (keep)
    {
        // A model no database names any more is still the case's: nothing is selected.
        m_cbxGTModels->setCurrentIndex(kept && *kept < m_cbxGTModels->count() ? *kept : -1);
        m_lblGTHModified->setVisible(gradient.IsModified);
        return;
    }
    if (m_cbxGTModels->count() == 0)
        return;
    m_cbxGTModels->setCurrentIndex(selected);
    GradientModelChosen();
}

void TMatbetForm::GradientModelChosen()
{
    m_lblGTHModified->hide();
    if (m_cbxGTModels->currentIndex() < 0)
        return;
    std::optional<TGradientThermiqueCls> model;
    try
    {
        model = LoadStoredGradientModel(m_services.db, S(m_cbxGTModels->currentText()));
    }
    catch (const std::exception&)
    {
        ui::UiServices().Warning(this, QText(kModelValuesUnreadable));
        return;
    }
    if (!model)
    {
        ui::UiServices().Warning(this, QText(kModelUnreadable));
        return;
    }
    Case().GradientThermique = std::move(*model);
    Case().GradientThermique.IsModified = false;
    Case().GradientThermique.IsUsed = true;
}

// The thermal-gradient chooser on the current case's model (a case opened from this form brings its own).
// An accepted model is the case's as the engineer left it, adjusted values included, and the list shows it
// without reading its stored values again. The joint type, and the dynamic factor with it, stay as the
// engineer chose them while the model serves that joint type; otherwise the form moves to a joint type the
// model serves.
void TMatbetForm::btnChooseGTTypeClick()
{
    ui::Guarded(
        this,
        [this]
        {
            if (!ChooseGradientModel(this,
                                     {m_services.application.Root(), m_services.db, m_services.administrator},
                                     Case().GradientThermique, ChooserTexts(Messages()), Language()))
                return;
            const std::int32_t jointType = JointTypeForAcceptedModel(m_jointTypeId, AcceptedModelLinks());
            std::vector<TTypeTransfertJoint> joints;
            const QString formerJoint = m_cbxTransfertJoint->currentText();
            const QString formerFactor = m_edtFacteurDyn->text();
            if (jointType > 0 && jointType != m_jointTypeId &&
                m_services.db.LoadTypeTransfertJoint(jointType, TDBRequestKind::rkTypeTransfertJoint,
                                                     joints) == 0 &&
                !joints.empty() && SelectEqual(m_cbxTransfertJoint, joints.front().Nom))
            {
                m_stored.Forget(m_cbxTransfertJoint);
                JointTypeChanged(0, TGradientListing::KeepCaseModel);
                // The slab the engineer described changed: said in one line.
                return ui::UiServices().Info(
                    this, Q(FillMarks(Text(kJointTypeMoved),
                                      {Case().GradientThermique.Name, S(formerJoint), S(formerFactor),
                                       S(m_cbxTransfertJoint->currentText()), S(m_edtFacteurDyn->text())})));
            }
            ResetResults();
            RebuildGradientModels(0, TGradientListing::KeepCaseModel);
        });
}

// The links to joint types of the model the chooser accepted; none when the model is not stored.
std::vector<TLTAJ_ThGrModelCls> TMatbetForm::AcceptedModelLinks()
{
    TDimensionDB& db = m_services.db;
    std::vector<TGTModel> models;
    if (db.LoadGrThModels(0, TDBRequestKind::rkAll, models) != 0)
    {
        ui::UiServices().Warning(this, QText(kModelsUnreadable));
        return {};
    }
    const auto model = std::find_if(models.begin(), models.end(),
                                    [this](const TGTModel& candidate)
                                    { return candidate.Nom == Case().GradientThermique.Name; });
    std::vector<TLTAJ_ThGrModelCls> links;
    if (model != models.end() && db.LoadLTAJ_ThGrModel(model->Id, TDBRequestKind::rkGrThModels, links) != 0)
        throw platform::StratovaError(Text(kJointLinksUnreadable));
    return links;
}

// ---- adherence models ------------------------------------------------------------------------------------

// The adherence model editor; afterwards the list shows the models as the editor left them, and a design
// made with a model changed or deleted there no longer stands.
void TMatbetForm::btnAdhDefaultClick()
{
    ui::Guarded(
        this,
        [this]
        {
            if (m_adherenceModels->Edit(this, {m_services.db, m_services.defaultDb, m_services.administrator},
                                        AdherenceEditorTexts(Messages())))
                ResetResults();
        });
}
