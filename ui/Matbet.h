#pragma once
// The concrete structure form: the engineer describes the rigid pavement of the current case (slab and
// joints, asphalt interlayer, bound and unbound foundations, soil, adherence, k and G, coefficients,
// thermal gradients), computes it with the progress shown, reads the failure probability, lives,
// over-width and frost verdict, and writes the elementary and detailed reports into the viewer. It is
// thin over ui/concrete/: the rules of reading, showing and reporting live there.
#include "compute/ComputeTexts.h"
#include "foundation/qt/LanguageForm.h"
#include "foundation/qt/UpDown.h"
#include "foundation/untTypesDB.h"
#include "reports/RapportHTML.h"
#include "reports/RigidReportPlan.h"
#include "ui/AdherenceModelList.h"
#include "ui/StructureFormHost.h"
#include "ui/concrete/ConcreteFormRules.h"
#include "ui/forms/FormBinding.h"
#include "ui/forms/KeptStructure.h"
#include "ui/forms/StoredSelections.h"
#include "ui/forms/TypedNumberGuard.h"

#include <QDialog>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QRadioButton;
class QScrollArea;
class QToolButton;
class TApplicationCls;
class TCasCls;
class TDimensionDB;
class TParametresCls;
struct TReportCls;

// What the form uses of the program besides the design window that opens it.
struct TMatbetServices
{
    TApplicationCls& application; // installation root, report options, program version
    TDimensionDB& db;
    const TParametresCls& parameters;
    bool administrator = false;
    TDimensionDB* defaultDb = nullptr; // the default-values database, read by the adherence editor
    TComputeTexts computeTexts;        // the computation's refusals and warnings in the user's language
};

class TMatbetForm : public TLanguageForm
{
    Q_OBJECT
public:
    TMatbetForm(QWidget* owner, IStructureFormHost& host, TMatbetServices services);
    ~TMatbetForm() override;

    void ApplyMessages() override;

    // The commands, callable as the menus and buttons call them (each guarded).
    void btnCalculClick();
    void mnuRapEleHTMLClick();
    void mnuRapDetHTMLClick();
    void mnuSauverStructureClick();
    void mnuChargerStructureClick();
    void lblKWestergaardClick();
    void btnGPasternakClick();
    void btnChooseGTTypeClick();
    void btnAdhDefaultClick();

    // The path of the last report written (empty before any).
    const std::filesystem::path& LastReport() const { return m_lastReport; }

    // Closing leaves the case's structure as the form found it or last entered it whole (KeptStructure.h).
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TCasCls& Case() const { return m_host.CurrentCase(); }
    TStructureRigideCls& Structure() const;
    const std::string& Text(std::size_t n) const;
    QString QText(std::size_t n) const;
    char Separator() const;

    void CreateControls();
    void CreateMenus();
    void LayOut();
    void FitToScreen();
    void Connect();
    void FormCreate();
    void FillLists();
    void FormActivate();
    void SetEntryMode(TReinforceKind kind);
    void ResetResults();
    void EmptyResults();
    void ShowResults(bool overWidthFound);
    void RunFrostCheck();
    // The structure kept back into the case, its overview row following it; false when none was kept.
    bool PutBackStructure();
    void ShowStructureState();
    void WriteReport(TRigidReportKind kind);

    TConcreteFormEntries Entries() const;
    TConcreteFormContext Context();
    // Shows a reading's outcome on the controls; true when the reading passed.
    bool Apply(const TConcreteReadOutcome& outcome);
    // Apply, then the general text of the command when the reading showed no box of its own.
    bool ApplyOrSay(const TConcreteReadOutcome& outcome, std::size_t general);
    bool ReadAll(bool withK);
    QWidget* ControlOf(TConcreteControl control) const;
    // The case into the controls: each value shown in the control the binding table binds it to, a
    // material selected by its name with its hint.
    void ShowBound(TConcreteControl control, const std::string& text);
    QComboBox* BoundList(TConcreteControl control) const;
    void SelectBound(TConcreteControl control, const std::string& name);

    // Input reactions.
    // A typed number changed: the results go, and a text that does not read is refused.
    void NumberChanged(QLineEdit* field, bool thenK);
    // Guards the typed numbers and wires the change reactions of the controls of the binding table.
    void ConnectBoundControls();
    void BoundControlChanged(const TBinding<TConcreteFormEntries, TConcreteControl>& binding);
    TTypedNumberWords TypedNumberWords() const;
    void LayerSwitched(QCheckBox* box);
    void RadioSwitched();
    // What a rebuilt thermal-gradient list does with the case's model: keeps it with the values and the
    // "modified" mark it has (the form opens on the case, the chooser accepted it), or replaces it by the
    // stored values of the model the list selects (the engineer chose another joint type).
    enum class TGradientListing
    {
        KeepCaseModel,
        LoadSelected,
    };
    void JointTypeChanged(int wantedModel, TGradientListing listing);
    void GradientUsedClicked();
    void RebuildGradientModels(int wantedModel, TGradientListing listing);
    void GradientModelChosen();
    std::vector<TLTAJ_ThGrModelCls> AcceptedModelLinks();
    void MaterialHint(QComboBox* list);
    // Selects the row standing for a material the case keeps by its name (in either language); false,
    // leaving the list without a selection, when neither design database names it.
    bool SelectStored(QComboBox* list, const std::string& name);
    void KIfActivated();

    IStructureFormHost& m_host;
    TMatbetServices m_services;
    std::unique_ptr<TDimDBConcreteMaterials> m_materials;
    std::unique_ptr<TAdherenceModelList> m_adherenceModels; // over cbxAdhModel
    TTypedNumberGuard m_typedNumbers{*this, [this] { return TypedNumberWords(); }};
    std::vector<std::int32_t> m_gradientModelIds;
    std::int32_t m_jointTypeId = 0;
    bool m_isActivated = false;
    bool m_activatedOnce = false;
    bool m_silent = false;     // the set-up fills controls: no reactions
    TKeptCaseStructure m_kept; // the structure as found, or as last entered whole
    TStoredSelections m_stored{m_services.db, [this] { return m_host.OtherLanguageDesignDatabase(); }};
    std::filesystem::path m_lastReport;

    std::map<std::string, QWidget*> m_named;
    QMenuBar* m_menuBar = nullptr;
    QMenu* m_mnuRapHTML = nullptr;
    QAction* m_mnuSauverStructure = nullptr;
    QAction* m_mnuChargerStructure = nullptr;
    QAction* m_mnuConfigHTMLReport = nullptr;
    QAction* m_mnuRapEleHTML = nullptr;
    QAction* m_mnuRapDetHTML = nullptr;

    QLabel* m_lblTypeStructure = nullptr;
    QWidget* m_pnlInputs = nullptr;
    QScrollArea* m_scbInputs = nullptr;
    QGroupBox *m_gbxBeton, *m_gbxEnrobe, *m_gbxFondationLiee, *m_gbxFondationNonLiee, *m_gbxSousFondation,
        *m_gbxSol, *m_gbxAdh, *m_gbxK_G, *m_gbxCoefficients, *m_gbxGTH, *m_gbxPerformances, *m_gbxSurlargeur;
    QRadioButton *m_rdnClasseResistanceBeton, *m_rdnModuleBeton, *m_rdnTypeFondationLiee,
        *m_rdnModuleFondationLiee, *m_rdnTypeFondationNonLiee, *m_rdnModuleFondationNonLiee,
        *m_rdnTypeSousFondation, *m_rdnModuleSousFondation, *m_rdnTypeSol, *m_rdnCBRSol;
    QComboBox *m_cbxClResistanceBeton, *m_cbxModuleBeton, *m_cbxTransfertJoint, *m_cbxModuleEnrobe,
        *m_cbxTypeBetonMaigre, *m_cbxModuleFondationLiee, *m_cbxTypeFondation, *m_cbxModuleFondationNonLiee,
        *m_cbxTypeSsFondation, *m_cbxModuleSousFondation, *m_cbxTypeSol, *m_cbxAdhModel, *m_cbxGTModels;
    QLineEdit *m_edtHauteurBeton, *m_edtHauteurEnrobe, *m_edtHauteurFondationLiee, *m_edtHauteurFondation,
        *m_edtHauteurSsFondation, *m_edtCBRSol, *m_edtKWestergaard, *m_edtGPasternak, *m_edtFacteurDyn,
        *m_edtCoefCalage, *m_edtNbrPoidsLourds, *m_edtNbrPeriode, *m_edtFailureProbability, *m_edtProbRupt,
        *m_edtFinalFailProbYearCount, *m_edtFinalFailProbHVCount, *m_edtSurlargeur;
    TUpDown *m_udnBeton, *m_udnEnrobe, *m_udnFondationLiee, *m_udnFondation, *m_udnSsFondation, *m_udnCBRSol;
    QCheckBox *m_chkEnrobe, *m_chkModuleEnrobe, *m_chkFondationLiee, *m_chkFondationNonLiee,
        *m_chkSousFondation, *m_ckxGTHUsed;
    QLabel *m_lblHauteurBeton, *m_lblTransfertJoint, *m_lblHauteurEnrobe, *m_lblHauteurFondationLiee,
        *m_lblHauteurFondation, *m_lblHauteurSsFondation, *m_lblAdhModel, *m_lblKWestergaard,
        *m_lblFacteurDyn, *m_lblCoefCalage, *m_lblGTHModified, *m_lblNbrPoidsLourds, *m_lblPeriodeAdh,
        *m_lblFailureProbability, *m_lblProbRupt, *m_lblNbrAnneeProbRupt, *m_lblFinalFailProb,
        *m_lblFinalFailProbYearCount, *m_lblFinalFailProbHVCount, *m_lblSGFailureComment, *m_lblSurlargeur,
        *m_lblFrostComment;
    QLabel *m_imgFailureProbability, *m_imgUFThicknessError, *m_imgSFThicknessError, *m_imgKWestergaardError;
    QPushButton *m_btnModuleDefautEnrobe, *m_btnAdhDefault, *m_btnGPasternak, *m_btnChooseGTType,
        *m_btnCalcul, *m_bbtnSortir;
    QProgressBar* m_progressBar1 = nullptr;
};
