#pragma once
// The back-calculation window: the engineer describes the measured pavement (3 or 4 layers with starting
// or fixed moduli), the loading device and the measured basin, runs the back-calculation or only the
// surface moduli, and sees the moduli found, how the iteration ended and the two basins on a chart. It
// writes the layers into the current case and the measurement into the design window's set, and shows a
// stored back-calculation again when it is reopened. The rules live in backcalc/; this window moves
// texts between its controls and them.
#include "backcalc/BackCalculationCommands.h"
#include "backcalc/BackCalculationInput.h"
#include "foundation/RegionalSettings.h"
#include "foundation/qt/LanguageForm.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QShowEvent;
class QTableWidget;
class TBasinChart;
class TParametresCls;
struct TLoadByDevice;

// Reads every row of the measuring devices' table; 0 when read.
using TDeviceRowsReader = std::function<int(std::vector<TLoadByDevice>& rows)>;

class TBackCalculationFrm : public TLanguageForm
{
    Q_OBJECT
public:
    // Entries of the text table (the captions between them are bound where the controls are made).
    enum Text : std::size_t
    {
        kCaption = 1,
        kCriterionLines = 41, // to 44
        kNotAnInteger = 49,
        kRemarkThreeLayers = 50,
        kRemarkFourLayers = 51,
        kNotAReal = 52,
        kInitialisationError = 53,
        kFixedModulusHeading = 54, // 54 + 2 (i - 1) fixed, 55 + 2 (i - 1) free
        kAxleLoadHint = 62,
        kPressureHint = 63,
        kLoadXHint = 64,
        kLoadYHint = 65,
        kPlateLoadHint = 66,
        kRadiusHint = 67,
        kSensorCountError = 68,
        kStructureRefused = 69,
        kLoadRefused = 70,
        kSurfaceModuliFailed = 71,
        kRunFailed = 72,
        kLoadRefusedAlone = 73,
        kSurfaceModuliFailedAlone = 74,
        kMeasuredBasin = 75,
        kComputedBasin = 76,
        kDistanceAxis = 77,
        kDeflectionAxis = 78,
        kNotConverged = 79,
        kFailureReasons = 80, // 80 + failure code - 1, codes 1 to 13
        kIterationLimitKept = 93,
        kNoDescentKept = 94,
        kReadingReasons = 95, // 95 + failure code - 14, codes 14 to 16
        kReferenceSensors = 98,
        kUnreadableSensorValue = 99,
        kLoadFieldUnreadable = 100, // 100 + fault - 1: unreadable, not above 0, negative
        kTwoEqualModuliKept = 103,
        kStiffModulusKept = 104,
    };
    static constexpr int kFailureReasonCount = 13;
    static constexpr int kReadingReasonCount = 3;
    static constexpr std::size_t kMessageCount = 105;

    // Keeps the three objects (it owns none); shows the stored back-calculation when the case's list
    // holds one, the defaults otherwise.
    TBackCalculationFrm(TBackCalculationCls& backCalculations, QWidget* owner,
                        const TParametresCls& parametres, TBCLoad_Deflexions& measurement,
                        TDeviceRowsReader deviceRows);
    ~TBackCalculationFrm() override;

    void ApplyMessages() override;

    // The commands, as their buttons run them.
    void bbtnComputationClick();
    void btnAreaModuliComputationClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static constexpr int kLayers = 4;
    // The chart's smallest size, and the width it takes beside the computed deflections, where its axis
    // titles and legend show whole.
    static constexpr int kChartWidth = 280;
    static constexpr int kChartHeight = 300;
    static constexpr int kBesideWidth = 460;

    void CreateControls();
    void LayOut();
    void Connect();
    void FormCreate();
    void ShowStoredBackCalculation();

    // Handlers (each one guarded).
    void cbxLayersNumberChange();
    void ckxModulusKnownClick(int box);
    void rdnCurviameterClick();
    void rdnFWDClick();
    void cbxLoadByDeviceTypeChange();
    void cbxCaptorsNrChange();
    void FieldChange(QLineEdit* field);

    void ClearResults();
    void FillDeviceList(int kind);
    void FillSensorCounts(bool curviameter);
    void SelectSensorCount(int count);
    void ShowKnownModuli();
    void ShowEstimatedHeadings();
    void FitEstimatedModuli();
    void PlaceChart(bool beside);
    bool ChartFitsBeside() const;
    QString UnsettledWarning(const TBCComputationResult& result) const;
    void ShowResults(const TBCComputationResult& result);
    void ShowSurfaceModuli();
    void ShowDeviceHint();
    TBCStructureFields StructureFields() const;
    TBCLoadFields LoadFields() const;
    QString FailureReason(const TBCComputationResult& result) const;
    QString UnreadableSensorReason(int code) const;
    QString LoadFieldReason(TBCLoadInputField field, TBCLoadInputFault fault) const;
    QString LoadReason(int code) const;
    QString WithReason(std::size_t entry, const QString& reason) const;
    QString Text(std::size_t entry) const;
    bool HoldsStoredBackCalculation() const;

    TBackCalculationCls& m_backCalculations;
    const TParametresCls& m_parametres;
    TBCLoad_Deflexions& m_measurement;
    TDeviceRowsReader m_deviceRows;
    TRegionalSettings m_numbers;
    TBCKnownModuli m_known;
    // The device row shown in the hint, kept so that the hint follows the language.
    std::unique_ptr<TLoadByDevice> m_device;
    // The reset text of each checked field.
    std::vector<std::pair<QLineEdit*, QString>> m_resets;

    QComboBox* m_cbxLayersNumber = nullptr;
    QLineEdit* m_edtLoopsNumber = nullptr;
    std::array<QLineEdit*, kLayers> m_edtModulus{};
    std::array<QCheckBox*, kLayers> m_ckxModulusKnown{};
    std::array<QLineEdit*, kLayers> m_edtEvEh{};
    std::array<QLineEdit*, kLayers> m_edtPoissonCoef{};
    std::array<QLineEdit*, kLayers - 1> m_edtThickness{};
    std::array<QLineEdit*, kLayers - 1> m_edtFriction{};
    std::array<QLabel*, kLayers> m_lblLayer{};
    QLabel* m_lblStructureComments = nullptr;
    QRadioButton* m_rdnCurviameter = nullptr;
    QRadioButton* m_rdnFWD = nullptr;
    QComboBox* m_cbxLoadByDeviceType = nullptr;
    QLineEdit* m_edtRadius = nullptr;
    QLineEdit* m_edtPressure = nullptr;
    QLineEdit* m_edtLoadDistanceX = nullptr;
    QLineEdit* m_edtLoadDistanceY = nullptr;
    QComboBox* m_cbxCaptorsNr = nullptr;
    QTableWidget* m_sgdDeflectionPositions = nullptr;
    QTableWidget* m_sgdAreaModuli = nullptr;
    QPushButton* m_btnAreaModuliComputation = nullptr;
    QTableWidget* m_sgdEstimatedModuli = nullptr;
    QLineEdit* m_edtCriterion = nullptr;
    QLineEdit* m_edtDiffAverage = nullptr;
    QLineEdit* m_edtLoopsNr = nullptr;
    QPlainTextEdit* m_memCriterions = nullptr;
    QTableWidget* m_sgdDeflResults = nullptr;
    TBasinChart* m_chart = nullptr;
    // The inputs and results, scrolled on a small screen; the window is sized to them when first shown.
    QWidget* m_body = nullptr;
    QScrollArea* m_scroll = nullptr;
    bool m_sized = false;
    QGridLayout* m_results = nullptr;
    bool m_chartBeside = false;
    QPushButton* m_bbtnComputation = nullptr;
    QPushButton* m_bbtnSortie = nullptr;
};
