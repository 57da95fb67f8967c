#pragma once
// The traffic model editor: it lists every traffic model of the design database, and adds, copies,
// changes and deletes them with their axle-load classes and corrected-daily-truck parameters, following
// the record rule. A changed model keeps its Id; every save and delete is one change of the database, and a
// refused one keeps the window in its edit state with everything typed.
#include "casemodel/CaseValueLimits.h"
#include "casemodel/untParametres.h"
#include "casemodel/untTrafic.h"
#include "editors/TrafficHistogram.h"
#include "editors/TrafficRefusal.h"
#include "foundation/ApplicationCls.h"
#include "foundation/qt/LanguageForm.h"
#include "foundation/qt/NumberField.h"
#include "foundation/untDimDB.h"

class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QCheckBox;
class THistogramGrid;

class TfrmTraficData : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kCaption = 1,
        kModels = 2,
        kTrucksByDay = 3,
        kWorkDays = 4,
        kIncreaseRate = 5,
        kLifeExpectancy = 6,
        kMeanAxles = 7,
        kName = 8,
        kDefaults = 9,
        kTrucksObserved = 10,
        kDefaultValue = 11,
        kCompute = 12,
        kAdd = 13,
        kModify = 14,
        kCopy = 15,
        kDelete = 16,
        kSave = 17,
        kQuit = 18,
        kAddClass = 19,
        kDeleteClass = 20,
        kSimple = 21,
        kWim = 22,
        kExit = 23,
        kChangeGroup = 24,
        kKindGroup = 25,
        kClassGroup = 26,
        kSimpleHistogram = 27,
        kClassTitle = 28,
        kAxleLoadTitle = 29,
        kFrequencyTitle = 30,
        kSingleTitle = 31,
        kTandemTitle = 32,
        kTridemTitle = 33,
        kMeanAxlesDiffer = 34,
        kInputErrors = 34, // + the code, for codes 1 to 16
        kHistogramInvalid = 51,
        kFrequencySum = 52,
        kNameTaken = 53,
        kConfirmChange = 54,
        kDeleteBefore = 55,
        kDeleteAfter = 56,
        kDefaultsUnreadable = 57,
        kWimHistogram = 58,
        kCorrectedGroup = 59,
        kManual = 60,
        kCorrectedCompute = 61,
        kManualHint = 62,
        kHelpHint = 63,
        kFlexibleMissing = 64,
        kFlexibleInvalid = 65,
        kParamsUnreadable = 66,
        kCalculatorTexts = 69, // texts 1 to 28 of the calculator window
        kModelNotStored = 97,
        kParamsNotStored = 99,
        kFlexibleNumber = 100,
        kRigidNumber = 101,
        kRigidMissing = 102,
        kRigidInvalid = 103,
        kCalculatorRigidNumber = 104,
        kCopyOf = 105,
        kNumberWords = 106, // to 113
        kCalculatorNegativeBuses = 114,
        kChangesNotSaved = 115,
        kModelNotDeleted = 116,
        kRefusalWords = 117, // to 120: the words that name a refused value after the sentence
    };
    static constexpr std::size_t kMessageCount = 121;

    // defaults: the default-values database (none, or not connected: no Default button); the parameters
    // give the default mean axles per truck (parameter 13) and those of the corrected daily truck number.
    TfrmTraficData(const TApplicationCls* application, bool administrator, TDimensionDB& db,
                   TDimensionDB* defaults, const TParametresCls& parameters, QWidget* owner);

private:
    void FormCreate();
    void lbxNomsTraficClick();
    void btnAjouterClick();
    void btnModifierClick();
    void btnCopierClick();
    void btnSupprimerClick();
    void btnSauverClick();
    void btnDefaultClick();
    void KindChosen(THistogramKind kind);
    void btnAddClassClick();
    void btnDeleteClassClick();
    void btnNbrMoyEssPLDefaultValueClick();
    void btnNbrMoyEssPLComputeClick();
    void cbxCDTNManualClick();
    void btnCDTNComputeClick();
    // The sentence of the code in a warning box, the field or cell it names focused; a value refused is named
    // after the sentence with its field (and its class), its text and the limit it passes.
    void ShowInputError(int code);
    TTrafficRefusalWords RefusalWords() const;
    void ShowKind(THistogramKind kind);
    void SetFieldsEditable(bool editable);
    void StartEditing(bool adding);
    void ShowNumber(TNumberField& field, std::int32_t value);
    void ShowModelRow(const TTrafic& row);
    void Connect(QAbstractButton* button, void (TfrmTraficData::*handler)());

    const TApplicationCls* m_application;
    bool m_administrator;
    TDimensionDB& m_db;
    TDimensionDB* m_defaults;
    const TParametresCls& m_parameters;
    double m_defaultMeanAxles;
    std::vector<TTrafic> m_rows;
    int m_selected = -1;
    std::int32_t m_modelId = 0;
    THistogramKind m_kind = THistogramKind::Simple;
    std::int32_t m_state = 0;
    bool m_editing = false;
    bool m_adding = false;
    bool m_defaultsRestored = false;
    TCorrectedTrucksDailyNumberCls m_calculator;

    QLabel* m_lblTitreTrafics = NewLabel("lblTitreTrafics", kModels);
    QListWidget* m_lbxNomsTrafic;
    QPushButton* m_btnAjouter = NewButton("btnAjouter", kAdd);
    QPushButton* m_btnModifier = NewButton("btnModifier", kModify);
    QPushButton* m_btnCopier = NewButton("btnCopier", kCopy);
    QPushButton* m_btnSupprimer = NewButton("btnSupprimer", kDelete);
    QPushButton* m_btnSortir = NewButton("btnSortir", kExit);
    QGroupBox* m_gbxChange;
    QLabel* m_lblNomTrafic = NewLabel("lblNomTrafic", kName);
    QLineEdit* m_edtNomTrafic;
    QPushButton* m_btnSauver = NewButton("btnSauver", kSave);
    QPushButton* m_btnQuitter = NewButton("btnQuitter", kQuit);
    QPushButton* m_btnDefault = NewButton("btnDefault", kDefaults);
    QGroupBox* m_gbxAjouter;
    QRadioButton* m_rbnElementaire;
    QRadioButton* m_rbnWIM;
    QGroupBox* m_gbxClass;
    QPushButton* m_btnAddClass = NewButton("btnAddClass", kAddClass);
    QPushButton* m_btnDeleteClass = NewButton("btnDeleteClass", kDeleteClass);

    // Whole numbers are taken as typed: 20.5 years is refused, never rounded to 21.
    TNumberField m_trucks{this, "edtNombrePL",
                          StrictWholeNumber()
                              .Caption(kTrucksByDay, "lblNombrePL")
                              .Within(TrafficBounds(TTrafficValue::TrucksByDay))};
    TNumberField m_workDays{this, "edtNombreJoursOuvrables",
                            StrictWholeNumber()
                                .Caption(kWorkDays, "lblNombreJoursOuvrables")
                                .Within(TrafficBounds(TTrafficValue::WorkDays))};
    TNumberField m_increaseRate{this, "edtTauxAccAnnuel",
                                RealNumber(2)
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
    TNumberField m_meanAxles{
        this, "edtNbrMoyEssPL",
        RealNumber(2).Caption(kMeanAxles, "lblNbrMoyEssPL").Within(TrafficBounds(TTrafficValue::MeanAxles))};
    QPushButton* m_btnNbrMoyEssPLDefaultValue = NewButton("btnNbrMoyEssPLDefaultValue", kDefaultValue);
    QPushButton* m_btnNbrMoyEssPLCompute = NewButton("btnNbrMoyEssPLCompute", kCompute);
    QLabel* m_lblTypeHisto = NewLabel("lblTypeHisto");
    THistogramGrid* m_sgdHistogramme;
    QGroupBox* m_gbxCorrectedDailyTrucksNumber;
    QCheckBox* m_cbxCDTNManual;
    QLabel* m_imgCDTN;
    TNumberField m_flexibleNumber{this, "edtCTDN_CSR_CS",
                                  StrictWholeNumber()
                                      .Caption(kFlexibleNumber, "lblCTDN_CSR_CS")
                                      .Within(TrafficBounds(TTrafficValue::CorrectedNumber))};
    TNumberField m_rigidNumber{this, "edtCTDN_CR",
                               StrictWholeNumber()
                                   .Caption(kRigidNumber, "lblCTDN_CR")
                                   .Within(TrafficBounds(TTrafficValue::CorrectedNumber))};
    QPushButton* m_btnCDTNCompute = NewButton("btnCDTNCompute", kCorrectedCompute);
};
