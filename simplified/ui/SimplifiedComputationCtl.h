#pragma once
// The window of the simplified strengthening method: three steps on one page control (the existing road
// with its layers, soil, traffic, visual inspection, adherence, climate and standing water; the milling of
// existing layers; the new layers with the Analyze command), the report menu and the method's documents.
// The layer rows of steps 1 and 3 are built at run time, each control named by its column's prefix and
// the row number. The window is thin: the rules it applies (bounds, step checks, the analysis) live in
// simplified/.
#include "casemodel/SimplifiedComputationCls.h"
#include "casemodel/SimplifiedComputationDBCls.h"
#include "casemodel/pictures/untImageTools.h"
#include "casemodel/untCas.h"
#include "compute/VariableGlobaleSouple.h"
#include "foundation/ApplicationCls.h"
#include "foundation/RegionalSettings.h"
#include "foundation/qt/LanguageForm.h"
#include "platform/StratovaError.h"
#include "simplified/DesignCaseBuilder.h"
#include "simplified/SimplifiedReport.h"
#include "simplified/SimplifiedTexts.h"
#include "simplified/ThicknessBounds.h"

#include <functional>
#include <memory>
#include <string>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLayout;
class QLineEdit;
class QMenu;
class QProgressBar;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class TDimensionDB;
class TParametresCls;
class TUpDown;
struct TFrostSolutions;
struct TNoteCheck;

// What the method's window uses of the program.
struct TSimplifiedWindowServices
{
    const TApplicationCls& application;
    TDimensionDB& db;
    const TParametresCls& parameters;
    // The frost solutions window of the program, shown when the engineer asks to redesign a structure
    // that does not resist frost; null leaves that question out.
    std::function<void(QWidget* owner, const TLanguageMessages& texts, const TFrostSolutions& solutions)>
        showFrostSolutions;
    // The report writer's 355 texts in the current language; the window replaces those it has itself.
    TLanguageMessages reportWriterTexts;
};

class TSimplifiedComputationFrm : public TLanguageForm
{
    Q_OBJECT
public:
    static constexpr std::size_t kMessageCount = 462;
    // Text 16 + a row control's name + text 17: the control is not on its page.
    static constexpr std::size_t kControlMissing = 16;
    static constexpr std::size_t kControlMissingEnd = 17;

    // Borrows the photos, the case and the catalogue; the catalogue's language is already set.
    TSimplifiedComputationFrm(QWidget* owner, TSimplifiedWindowServices services,
                              TPictureWithDataList& photos, TSimplifiedComputationCls& simplifiedCase,
                              TSimplifiedComputationDBCls& catalogue);
    ~TSimplifiedComputationFrm() override;

    void ApplyMessages() override;

    // The defaults applied when the window is first shown (the tests call it without showing).
    void FormActivate();
    bool IsActivated() const { return m_isActivated; }

    // The commands.
    void btnALAnalyzeClick();
    void mnuRSimplifiedClick();
    void mnuRDetailledClick();
    // Leaves the step on the page control; false when its check refused (the page stays).
    bool GoToStep(int page);

    TCasCls& DesignCase() { return *m_designCase; }
    const std::filesystem::path& LastReport() const { return m_lastReport; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    const std::string& T(std::size_t k) const { return Message(k); }
    void CreateControls();
    QWidget* CreateExistingPage();
    QWidget* CreateRemovalPage();
    QWidget* CreateAddingPage();
    void CreateMenu();
    void FormCreate();
    void WidenForRows();
    void ResetInputs();
    void LayoutGroups();

    // Rows.
    template <class TControl>
    TControl* RowControl(QWidget* page, const char* prefix, int row) const;
    void BuildExistingRows(int count);
    void BuildNewRows(int count);
    void FreeRows(QWidget* page, std::initializer_list<const char*> prefixes);
    void ApplyExistingLayerTypes(const TMaterialTypeArray& types);
    void ApplyNewLayerTypes(const TMaterialTypeArray& types);
    // The up-down's bounds and default; a step from a value typed outside the bounds is refused, naming them
    // and the row's product (none for the soil's CBR), as leaving the step would.
    void SetThicknessSpinBounds(TUpDown* upDown, TThicknessBoundKind kind, QComboBox* product = nullptr);
    int ExistingLayerCount() const;
    int RemovedLayerCount() const;
    int NewLayerCount() const;

    // Step-1 handlers.
    void cbxELLayerNrChange();
    void cbxELLayerMaterialTypeChange(int row);
    void ckxELLayerProductChooseClick(int row);
    void cbxELLayerProductTypeChange(int row);
    void edtELCurrentDailyTruckNrChange();
    void UpdateNetworkTraffic(const std::string& text);
    void SoilModeClick();
    void cbxELACStandingWaterChange();
    // Step-2 handlers.
    void cbxRLNrChange();
    void rgpRLLastLayerClick();
    void edtRLRemainingThicknessChange();
    void RefillNewLayerCount();
    // Step-3 handlers.
    void cbxALLayerNrChange();
    // A new layer's row as the engineer left it: its material, known-moduli box, product and thickness.
    struct TNewRowEntries
    {
        int material = -1;
        bool knownModuli = false;
        QString product;
        QString thickness;
    };
    std::vector<TNewRowEntries> NewRowEntries() const;
    // The rows of a new number of layers take back what the engineer entered in the rows of the same
    // material, in their order; the other rows keep their defaults.
    void KeepNewRowEntries(const std::vector<TNewRowEntries>& entries);
    void cbxALLayerMaterialTypeChange(int row);
    void ckxALLayerKnownModuliClick(int row);
    void cbxALLayerProductTypeChange(int row);
    void cbxALLayerThicknessChange(int row);
    void edtALLayerThicknessChange(int row);
    TMaterialLayerCls& NewLayer(int row);

    // Page changes.
    void pclStepsCurrentChanged(int page);
    bool pclStepsChanging(int leaving, int entering);
    void pclStepsChange(int page);
    void LeaveExistingStep();
    void LeaveRemovalStep();
    void DrawMilledStructure();
    int RemainingThicknessShown();
    void DrawResultStructure();
    void ShowDrawing(QLabel* picture, const QImage& drawing);

    // Analyze and its dialogs.
    void Analyze();
    TSiteInputs SiteInputs() const;
    void ShowDerivedSite(const TDesignCaseBuild& build);
    void AskJustification(const TNoteCheck& check);
    QScrollArea* ScrollingContent(QLayout* content, const char* name);
    // The formatting tool bar's texts of the note dialogs, from the window's table.
    std::vector<std::string> FormattingTexts() const;
    void OfferFrostSolutions(const TFrostSolutions& solutions);
    void ShowResult();
    void WriteReport(TSimplifiedReportKind kind);

    // Any input change: the reports wait for the next successful Analyze.
    void InputChanged();
    void mnuHelpClick(std::string_view document);

    TSimplifiedWindowServices m_services;
    TPictureWithDataList& m_photos;
    TSimplifiedComputationCls& m_case;
    TSimplifiedComputationDBCls& m_catalogue;
    TRegionalSettings m_numberParser;
    // The rules word their refusals in the window's language while it is open.
    std::unique_ptr<TSimplifiedTextsInUse> m_rulesTexts;
    std::unique_ptr<TCasCls> m_designCase;
    TSolverState m_solver;
    TSimplifiedKnownModuliSource m_knownModuli;
    bool m_isActivated = false;
    bool m_pavingNoticePending = true;
    bool m_shownOnce = false;
    int m_currentPage = 0;
    std::filesystem::path m_lastReport;

    TCtrlLinkList m_materialTypes;
    TCtrlLinkList m_visualAppearances;
    TCtrlLinkList m_ages;
    TLayerList m_wearingCourseProducts;
    TLayerList m_baseCourseProducts;
    TCtrlLinkList m_boundFoundations;
    TCtrlLinkList m_unboundFoundations;
    TCtrlLinkList m_subFoundations;
    TCtrlLinkList m_soils;
    TCtrlLinkList m_adherenceTerms;
    TCtrlLinkList m_crackTerms;
    TCtrlLinkList m_crazingTerms;
    TCtrlLinkList m_ruttingTerms;
    TCtrlLinkList m_standingWaterTerms;

    // menu
    QAction* m_mnuExit = nullptr;
    QMenu* m_mnuReport = nullptr;
    QAction* m_mnuRSimplified = nullptr;
    QAction* m_mnuRDetailled = nullptr;
    QMenu* m_mnuHelp = nullptr;
    QAction* m_mnuHBrelvanTechnicalNote = nullptr;
    QAction* m_mnuHBrelvanBituminousMixChoice = nullptr;
    QAction* m_mnuHHelp = nullptr;
    QTabWidget* m_pclSteps = nullptr;
    // step 1
    QWidget* m_tstExistingLayers = nullptr;
    QComboBox* m_cbxELLayerNr = nullptr;
    QLineEdit* m_edtELCurrentDailyTruckNr = nullptr;
    QLabel* m_imgELCurrentDailyTruckWarning = nullptr;
    QLabel* m_lblELNetworkTrafficComment = nullptr;
    QLabel* m_lblELCurrentDailyTruckNrDesc = nullptr;
    QGridLayout* m_existingRows = nullptr;
    QRadioButton* m_rdnELGType = nullptr;
    QComboBox* m_cbxELGType = nullptr;
    QRadioButton* m_rdnELGCBR = nullptr;
    QLineEdit* m_edtELGCBR = nullptr;
    TUpDown* m_udnELGCBR = nullptr;
    QComboBox* m_cbxELABitMixBaseVisualApp = nullptr;
    QComboBox* m_cbxELVIFailure = nullptr;
    QComboBox* m_cbxELVICrazing = nullptr;
    QComboBox* m_cbxELVIRutting = nullptr;
    QComboBox* m_cbxELCCities = nullptr;
    QButtonGroup* m_rgpELCGroundFrostSusceptibility = nullptr;
    QComboBox* m_cbxELACStandingWater = nullptr;
    // step 2
    QWidget* m_tstRemovingLayers = nullptr;
    QComboBox* m_cbxRLNr = nullptr;
    QButtonGroup* m_rgpRLLastLayer = nullptr;
    QLabel* m_lblRLRemainingThicknessDesc = nullptr;
    QLineEdit* m_edtRLRemainingThickness = nullptr;
    QLabel* m_imgRLExistingLayers = nullptr;
    QLabel* m_imgRLRemovingLayers = nullptr;
    // step 3
    QWidget* m_tstAddingLayers = nullptr;
    QComboBox* m_cbxALLayerNr = nullptr;
    QGridLayout* m_newRows = nullptr;
    QPushButton* m_btnALAnalyze = nullptr;
    QLabel* m_imgALRemovingLayers = nullptr;
    QLabel* m_imgALFinalStructure = nullptr;
    // below the pages
    QPushButton* m_btnExit = nullptr;
    QProgressBar* m_pbrProgression = nullptr;
};

template <class TControl>
TControl* TSimplifiedComputationFrm::RowControl(QWidget* page, const char* prefix, int row) const
{
    const QString name = QString::fromLatin1(prefix) + QString::number(row);
    auto* control = page->findChild<TControl*>(name);
    if (control == nullptr)
        throw platform::StratovaError(T(kControlMissing) + name.toStdString() + T(kControlMissingEnd));
    return control;
}
