#pragma once
// The asphalt structure form: the engineer enters a flexible or semi-rigid structure layer by layer (the
// surface layers chosen as a surfacing picture, the foundations, the soil, the adherence model and the
// failure probability), computes it, reads the design traffic, failure probability, life, failure mode and
// frost verdict, and writes the elementary or detailed report. It works in place on the structure of the
// design window's current case; its rules live in ui/asphalt/.
#include "casemodel/DesignState.h"
#include "casemodel/KnownModuliSource.h"
#include "compute/Calasp.h"
#include "compute/ComputeTexts.h"
#include "compute/VariableGlobaleSouple.h"
#include "foundation/ApplicationCls.h"
#include "foundation/qt/LanguageForm.h"
#include "reports/AsphaltReportPlan.h"
#include "ui/AdherenceModelList.h"
#include "ui/StructureFormHost.h"
#include "ui/asphalt/AsphaltFormTables.h"
#include "ui/asphalt/FormToStructure.h"
#include "ui/asphalt/LayerTypes.h"
#include "ui/asphalt/MataspText.h"
#include "ui/forms/FormBinding.h"
#include "ui/forms/KeptStructure.h"
#include "ui/forms/StoredSelections.h"
#include "ui/forms/TypedNumberGuard.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TDimensionDB;
class TParametresCls;
class TUpDown;

// The program's objects the form reads.
struct TMataspServices
{
    TApplicationCls& application;
    TDimensionDB& db;
    const TParametresCls& parameters;
    bool administrator = false;
    bool displayConcrete = false;      // the concrete module
    TDimensionDB* defaultDb = nullptr; // the default-values database, read by the adherence editor
    TComputeTexts computeTexts;        // the computation's refusals and warnings in the user's language
};

class TMataspForm : public TLanguageForm
{
    Q_OBJECT
public:
    static constexpr std::size_t kMessageCount = kMataspTextCount;

    TMataspForm(QWidget* owner, IStructureFormHost& host, TMataspServices services);
    ~TMataspForm() override;

    void ApplyMessages() override;

    // The copy of the case into the controls; runs once per showing, and again after a case was opened.
    void FormActivate();
    // Clears the shown results; after the first activation also marks the structure neither complete nor
    // computed.
    void InvalidateResults(bool activationCopy = false);

    // The commands.
    void bbtnCalculClick();
    void mnuRapEleHTMLClick();
    void mnuRapDetHTMLClick();
    void mnuConfigHTMLReportClick();
    void mnuSauverStructureClick();
    void mnuChargerStructureClick();
    void btnSurfaceLayerChoiceClick();
    void btnFrictionModelsClick();
    // The thermal gradient of concrete surface layers: taken into account or not, the model, its chooser.
    void ckxGTHClick();
    void cbxGTModelsClick();
    void btnChooseGTTypeClick();
    // The rut prediction of the computed structure into the case's rut table, then the rutting chart.
    void bbtnOrnierageClick();

    const TLayerTypes& LayerTypes() const { return m_layerTypes; }
    bool IsActivated() const { return m_isActivated; }
    // The last report written, for the viewer and the tests.
    const std::filesystem::path& LastReport() const { return m_lastReport; }

    // Closing leaves the case's structure as the form found it or last entered it whole (KeptStructure.h).
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    // The pointer over the rutting button shows why it is disabled for a modified binder.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One row of the surface-layer block, from the top.
    struct TLayerRow
    {
        QLabel* label = nullptr;
        QComboBox* type = nullptr;
        QLineEdit* thickness = nullptr;
        TUpDown* upDown = nullptr;
        QCheckBox* knownModuli = nullptr;
    };
    // A foundation layer: its check box (the bound foundation's switches the structure kind), by type or
    // by modulus, and its thickness.
    struct TBaseControls
    {
        QGroupBox* group = nullptr;
        QCheckBox* present = nullptr;
        QRadioButton* byType = nullptr;
        QComboBox* type = nullptr;
        QRadioButton* byModulus = nullptr;
        QComboBox* modulus = nullptr;
        QLabel* thicknessLabel = nullptr;
        QLineEdit* thickness = nullptr;
        TUpDown* upDown = nullptr;
    };

    TCasCls& Case() { return m_host.CurrentCase(); }
    TAsphaltStructureCls* Structure();
    bool IsSemiRigid() { return Case().StructType() == TStructureKind::SemiRigid; }
    const std::string& T(std::size_t k) const { return Message(k); }
    QString Q(std::size_t k) const;

    void CreateControls();
    QWidget* CreateSurfaceBlock();
    QWidget* CreateBase(TBaseControls& base, const char* suffix, const char* checkName, std::size_t title);
    QWidget* CreateSoil();
    QWidget* CreateFriction();
    QWidget* CreateConcrete();
    QWidget* CreateResults();
    QWidget* CreateCommands();
    void FitToScreen();
    void CreateMenu();
    void ConnectHandlers();
    void FormCreate();

    // Lists.
    void FillNames(QComboBox* list, const std::vector<TListedRow>& rows);
    void FillModulusList(QComboBox* list);
    void FillGradientModels();

    // The layer block and its rows.
    void cbxNbrCouchesEnrobeChange();
    int ApplyLayerTypes();
    void ConfigureSurfaceLayer(TLayerRow& row, TSurfaceLayerMaterial material);
    void FillTypeList(QComboBox* list, TSurfaceLayerMaterial material);
    bool HasExistingLayer();
    void UpdateListHint(QComboBox* list);
    void KnownModuliClick(int row);
    void ApplyFoundationLimits();

    // Input handlers.
    // A typed number changed: the results go, and a text that does not read is refused.
    void NumberChanged(QLineEdit* field);
    // A control of the binding table changed (ConnectHandlers wires them all from the table).
    void BoundControlChanged(const TBinding<TAsphaltFormEntries, TAsphaltControl>& binding);
    void GuardTypedNumbers();
    TTypedNumberWords TypedNumberWords() const;
    void chkFondationLieeClick();
    void OptionalBaseClick(TBaseControls& base, int defaultParameter);
    void ShowBaseEntry(TBaseControls& base);
    void SoilModeClick();
    void ApplyAdministratorRights(bool administrator);
    void rdnOverlayClick();
    void rdnInlayClick();
    void SetReinforceCaption(std::size_t prefix, std::size_t kindText);
    void SetEntryMode(TReinforceKind kind);
    void UpdateFailureProbabilityLabel();

    // Case to form: each value shown in the control the binding table binds it to.
    void CopyStructure(TAsphaltStructureCls& structure);
    // A foundation layer's controls as the binding table names them.
    struct TBaseBinding
    {
        TAsphaltControl material;
        TAsphaltControl modulus;
        TAsphaltControl thickness;
    };
    void CopyBase(TBaseControls& base, TBaseBinding bound, const std::vector<TListedRow>& shown,
                  const TListedRows& rows, const std::string& name, double modulus, double thickness,
                  bool optional);
    void ShowBound(TAsphaltControl control, const std::string& text);
    bool SelectBound(TAsphaltControl control, const std::vector<TListedRow>& shown, const TListedRows& rows,
                     const std::string& name);
    void ShowResults(TFailureMode failureMode);
    // Selects the row standing for a name the case keeps (m_stored) and gives the material list its hint.
    // `shown` are the rows the list shows, `rows` reads the other language's.
    bool SelectStored(QComboBox* list, const std::vector<TListedRow>& shown, const TListedRows& rows,
                      const std::string& name);
    static TListedRows GradientModelRows();
    static TListedRows SurfaceLayerRows(TSurfaceLayerMaterial material);
    std::vector<TListedRow> ShownSurfaceLayerRows(TSurfaceLayerMaterial material) const;
    void TellTranslatedNames();

    // Compute and reports.
    TAsphaltFormEntries ReadEntries();
    bool CopyFormToStructure();
    void ShowCopyFailure(const TFormToStructureOutcome& outcome);
    // The control a refusal of the rules names; nullptr for none. Both come from the one binding table.
    QWidget* ControlOf(TAsphaltControl control);
    // The control of that object name; throws std::logic_error when the form has none.
    QWidget* BoundControl(const char* objectName) const;
    bool LoadSelectedAdherenceModel();
    void RunComputation();
    TAsphaltDesignCase DesignCase();
    void AfterComputation(const TDesignOutcome& outcome);
    void FrostCheck();
    bool ModifiedBinderShown();
    void ShowRuttingHint(QObject* watched, const QPoint& position);
    void WriteReport(TAsphaltReportKind kind);
    void SetComputing(bool computing);
    void SizeProgressForTraffic();
    TDesignRowContent StructureRow(TDesignRowState state);
    // The structure kept back into the case, its overview row following it; false when none was kept.
    bool PutBackStructure();
    // Row 3 of the overview as the case's structure stands.
    void ShowStructureState();
    std::optional<TDesignRowContent> StructureTypeRow();

    IStructureFormHost& m_host;
    TMataspServices m_services;
    TAsphaltFormTables m_tables; // read once when the form opens
    std::unique_ptr<TDimensionDBKnownModuliSource> m_mixes;
    std::unique_ptr<TComputeAsphalte> m_computation;
    TSolverState m_solver;
    TLayerTypes m_layerTypes;
    std::unique_ptr<TAdherenceModelList> m_adherenceModels; // over cbxFrictionModels
    TTypedNumberGuard m_typedNumbers{*this, [this] { return TypedNumberWords(); }};
    bool m_isActivated = false;
    bool m_soilByCbr = false;
    bool m_shownOnce = false;
    bool m_hasLayerSelection = false; // cbxNbrCouchesEnrobe holds a selection
    TKeptCaseStructure m_kept;        // the structure as found, or as last entered whole
    TStoredSelections m_stored{m_services.db, [this] { return m_host.OtherLanguageDesignDatabase(); }};
    std::filesystem::path m_lastReport;

    // header
    QLabel* m_lblTypeStructure = nullptr;
    QGroupBox* m_gbxReinforceTypes = nullptr;
    QRadioButton* m_rdnOverlay = nullptr;
    QRadioButton* m_rdnInlay = nullptr;
    // surface layers
    QGroupBox* m_gbxEnrobe = nullptr;
    QComboBox* m_cbxNbrCouchesEnrobe = nullptr;
    QPushButton* m_btnSurfaceLayerChoice = nullptr;
    QLabel* m_lblTitreTypeEnrobe = nullptr;
    QLabel* m_lblTitreHauteurEnrobe = nullptr;
    std::array<TLayerRow, 4> m_rows;
    QWidget* m_existingLayer = nullptr;
    QLabel* m_lblModuleEnr = nullptr;
    QComboBox* m_cbxModuleEnr = nullptr;
    QLabel* m_lblTempEnr = nullptr;
    QLineEdit* m_edtTempEnr = nullptr;
    QLabel* m_lblHMAsphaltCheckBoxes = nullptr;
    QLabel* m_lblHMAsphaltComment = nullptr;
    QLabel* m_lblRheoComment = nullptr;
    // foundations and soil
    TBaseControls m_bound;
    TBaseControls m_unbound;
    TBaseControls m_sub;
    QGroupBox* m_gbxSol = nullptr;
    QRadioButton* m_rdnTypeSol = nullptr;
    QComboBox* m_cbxTypeSol = nullptr;
    QRadioButton* m_rdnCBRSol = nullptr;
    QLineEdit* m_edtCBRSol = nullptr;
    TUpDown* m_udnCBRSol = nullptr;
    QRadioButton* m_rdnModuleSol = nullptr;
    QComboBox* m_cbxModuleSol = nullptr;
    // adherence and concrete layers
    QComboBox* m_cbxFrictionModels = nullptr;
    QPushButton* m_btnFrictionModels = nullptr;
    QLabel* m_lblTimesPeriod = nullptr;
    QComboBox* m_cbxTimesPeriod = nullptr;
    QGroupBox* m_gbxConcrete = nullptr;
    QComboBox* m_cbxJointTransfer = nullptr;
    QCheckBox* m_ckxGTH = nullptr;
    QComboBox* m_cbxGTModels = nullptr;
    QLabel* m_lblGTHModified = nullptr;
    QPushButton* m_btnChooseGTType = nullptr;
    // results
    QLineEdit* m_edtNbrPoidsLourds = nullptr;
    QLineEdit* m_edtFailureProbability = nullptr;
    QLabel* m_lblNbrAnneeProbRupt = nullptr;
    QLineEdit* m_edtProbRupt = nullptr;
    QLabel* m_lblFinalFailProb = nullptr;
    QLineEdit* m_edtFinalFailProbYearCount = nullptr;
    QLineEdit* m_edtFinalFailProbHVCount = nullptr;
    QLabel* m_lblSGFailureComment = nullptr;
    QLabel* m_lblDamageMsg = nullptr;
    QLabel* m_imgDamageMsg = nullptr;
    QLabel* m_lblFrostComment = nullptr;
    QWidget* m_pnlLeft = nullptr;
    QScrollArea* m_scbLayers = nullptr;
    QLabel* m_lblRheoComment1 = nullptr;
    QProgressBar* m_pbrProgression = nullptr;
    QPushButton* m_bbtnCalcul = nullptr;
    QPushButton* m_bbtnOrnierage = nullptr;
    QPushButton* m_bbtnSortie = nullptr;
    // menu
    QAction* m_mnuSauverStructure = nullptr;
    QAction* m_mnuChargerStructure = nullptr;
    QMenu* m_mnuRapHTML = nullptr;
    QAction* m_mnuConfigHTMLReport = nullptr;
    QAction* m_mnuRapEleHTML = nullptr;
    QAction* m_mnuRapDetHTML = nullptr;
};
