#pragma once
// The traffic input of a case: the engineer chooses a traffic model of the design database, or edits its
// values into an entry of his own (which can be stored as a new model), and accepts it as the design
// traffic of the case. The new traffic is built apart and replaces the case's only once it is complete:
// a refused Accept leaves the case's traffic as it was. A number is checked whole once the engineer leaves
// its field or cell; a refused text stays as typed, and Accept refuses it again: nothing typed is replaced.
#include "casemodel/CaseValueLimits.h"
#include "casemodel/StructureCls.h"
#include "casemodel/untParametres.h"
#include "casemodel/untTrafic.h"
#include "editors/TrafficHistogram.h"
#include "editors/TrafficInput.h"
#include "editors/TrafficRefusal.h"
#include "foundation/ApplicationCls.h"
#include "foundation/qt/LanguageForm.h"
#include "foundation/qt/NumberField.h"
#include "foundation/untDimDB.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class THistogramGrid;

class TfrmTrafic : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kCaption = 1,
        kKnown = 2,
        kModels = 3,
        kTrucksByDay = 4,
        kWorkDays = 5,
        kIncreaseRate = 6,
        kLifeExpectancy = 7,
        kMeanAxles = 8,
        kExit = 9,
        kTrucksObserved = 10,
        kDefaultValue = 11,
        kCompute = 12,
        kStore = 13,
        kAccept = 14,
        kSimpleHistogram = 15,
        kWimHistogram = 16,
        kClassTitle = 17,
        kAxleLoadTitle = 18,
        kFrequencyTitle = 19,
        kSingleTitle = 20,
        kTandemTitle = 21,
        kTridemTitle = 22,
        kUnknownFailure = 23,
        kTrucksMissing = 24,
        kTrucksInvalid = 25,
        kTrucksObservedMissing = 35,
        kTrucksObservedInvalid = 36,
        kHistogramMissing = 37,
        kHistogramInvalid = 38,
        kHistogramFrequencySum = 39,
        kWrongMode = 41,
        kFormatError = 42,
        kMustBeInteger = 43,
        kMustBeReal = 45,
        kEmptyField = 46,
        kMeanAxlesIncorrect = 47,
        kNameCaption = 49,
        kNamePrompt = 50,
        kNameTaken = 51,
        kModelNotStored = 52,
        kHistogramNotStored = 53,
        kModelStored = 54,
        kCancel = 55,
        kNameEmpty = 57,
        kCorrected = 58,
        kManual = 59,
        kCorrectedCompute = 60,
        kManualHint = 61,
        kHelpHint = 62,
        kCorrectedNotAnInteger = 64,
        kParamsUnreadable = 65,
        kCalculatorTexts = 68, // texts 1 to 28 of the calculator window
        kParamsNotStored = 98,
        kCalculatorRigidNumber = 109,
        kNumberWords = 110, // to 117
        kCalculatorNegativeBuses = 118,
        kEditedModel = 119,  // after the name of the model an entry was edited from
        kRefusalWords = 120, // to 123: the words that name a refused value after the sentence
    };
    static constexpr std::size_t kMessageCount = 124;
    enum Result : int
    {
        kAccepted = 1,
        kClosed = 2,
    };

    // mode: 1 default simple histogram, 2 detailed simple histogram, 3 weigh-in-motion histogram. The
    // traffic is the case's, replaced by Accept; the parameters give the default mean axles per truck
    // (parameter 13) and those of the corrected daily truck number.
    TfrmTrafic(const TApplicationCls* application, int mode, TStructureKind structureType,
               TTraficCls& traffic, TDimensionDB& db, const TParametresCls& parameters, QWidget* owner);

    void reject() override { done(kClosed); }

protected:
    // The window is laid out for its mode and filled from the case or its model when it is first shown,
    // in the texts its opener gave it.
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void ArrangeForMode();
    void ListModels();
    void cbxTraficModelesClick();
    void FillFromTraffic();
    void ShowCorrected(std::int32_t rigid, std::int32_t flexible);
    void FieldChanged(TNumberField& field);
    void FieldLeft(TNumberField& field);
    void sgdHistogrammeSetEditText(int row, int valueColumn);
    void EntryChanged();
    void cbxNPLOConnuClick();
    void cbxCDTNManualClick();
    void btnNbrMoyEssPLDefaultValueClick();
    void btnNbrMoyEssPLComputeClick();
    void btnCDTNComputeClick();
    void btnSauverDansBDClick();
    void btnAccepterClick();
    bool CheckRequiredFields();
    // The fields and grid as the rules take them; false after a refusal naming the field or cell.
    bool ReadEntry(TTrafficInputValues& values);
    // The field's value; false after a refusal naming the field, its text and the limit it passes.
    bool Take(const TNumberField& field, double& value);
    bool Take(const TNumberField& field, std::int32_t& value);
    // The window's sentence for a text the field refuses, followed by the value and its field.
    std::string RefusalOf(const TNumberField& field, const TNumberCheck& check) const;
    std::string ValueRefusal(const std::string& sentence, const TNumberField& field,
                             const TNumberCheck& check, const TNumberRule& rule) const;
    // Gives the grid's focus to the first refused cell after showing why; nothing when there is none.
    void RefuseFirstCell(const std::string& sentence);
    TTrafficRefusalWords RefusalWords() const;
    void ShowInputError(int code);
    void ShowError(std::size_t entry);
    void ShowError(const std::string& text);
    void Connect(QAbstractButton* button, void (TfrmTrafic::*handler)());

    const TApplicationCls* m_application;
    int m_mode;
    THistogramKind m_kind = THistogramKind::Simple;
    bool m_kindKnown = false;
    TStructureKind m_structureType;
    TTraficCls& m_traffic;
    TDimensionDB& m_db;
    const TParametresCls& m_parameters;
    double m_defaultMeanAxles;
    std::vector<std::int32_t> m_modelIds;
    // The name Accept gives an entry that no listed model holds as it stands: the case's own traffic's, or
    // the name of the model the entry was edited from followed by the edited mark.
    std::string m_entryName;
    bool m_ready = false;
    bool m_created = false;
    TCorrectedTrucksDailyNumberCls m_calculator;

    QLabel* m_lblModelesTrafic = NewLabel("lblModelesTrafic", kModels);
    QComboBox* m_cbxTraficModeles;
    // Whole numbers are taken as typed: 20.5 years is refused, never rounded to 21.
    TNumberField m_trucks{this, "edtNombrePL",
                          StrictWholeNumber()
                              .Caption(kTrucksByDay, "lblNombrePL")
                              .Within(TrafficBounds(TTrafficValue::TrucksByDay))};
    TNumberField m_corrected{this, "edtCorrectedDailyTrucksNumber",
                             StrictWholeNumber()
                                 .Caption(kCorrected, "lblCorrectedDailyTrucksNumber")
                                 .Within(TrafficBounds(TTrafficValue::CorrectedNumber))};
    QCheckBox* m_cbxCDTNManual;
    QLabel* m_imgCDTN;
    QPushButton* m_btnCDTNCompute = NewButton("btnCDTNCompute", kCorrectedCompute);
    TNumberField m_workDays{this, "edtNombreJoursOuvrables",
                            StrictWholeNumber()
                                .Caption(kWorkDays, "lblNombreJoursOuvrables")
                                .Within(TrafficBounds(TTrafficValue::WorkDays))};
    TNumberField m_increaseRate{this, "edtTauxAccAnnuel",
                                RealNumber(1)
                                    .Caption(kIncreaseRate, "lblTauxAccAnnuel")
                                    .Within(TrafficBounds(TTrafficValue::IncreaseRate))};
    TNumberField m_lifeExpectancy{this, "edtDureeService",
                                  StrictWholeNumber()
                                      .Caption(kLifeExpectancy, "lblDureeService")
                                      .Within(TrafficBounds(TTrafficValue::LifeExpectancy))};
    TNumberField m_trucksObserved{this, "edtNPLO",
                                  StrictWholeNumber()
                                      .Caption(kTrucksObserved, "lblNPLO")
                                      .Within(TrafficBounds(TTrafficValue::TrucksObserved))};
    QCheckBox* m_cbxNPLOConnu;
    TNumberField m_meanAxles{
        this, "edtNbrMoyEssPL",
        RealNumber(2).Caption(kMeanAxles, "lblNbrMoyEssPL").Within(TrafficBounds(TTrafficValue::MeanAxles))};
    QLabel* m_lblSpace1;
    QPushButton* m_btnNbrMoyEssPLDefaultValue = NewButton("btnNbrMoyEssPLDefaultValue", kDefaultValue);
    QPushButton* m_btnNbrMoyEssPLCompute = NewButton("btnNbrMoyEssPLCompute", kCompute);
    QLabel* m_lblTypeHisto = NewLabel("lblTypeHisto");
    THistogramGrid* m_sgdHistogramme;
    QPushButton* m_btnSauverDansBD = NewButton("btnSauverDansBD", kStore);
    QPushButton* m_btnAccepter = NewButton("btnAccepter", kAccept);
    QPushButton* m_btnSortir = NewButton("btnSortir", kExit);
};
