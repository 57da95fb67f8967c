#pragma once
// The corrected daily truck number calculator: the buses and the road's layout chosen from the factor
// tables, both corrected numbers recomputed at every change. The window works on its own copy of the
// caller's calculator and gives it back only when the user accepts, so that Quit leaves the caller's
// parameters as they were.
#include "casemodel/untParametres.h"
#include "foundation/CorrectedTrucksDailyNumberCls.h"
#include "foundation/qt/LanguageForm.h"
#include "foundation/qt/NumberField.h"
#include "foundation/untDimDB.h"

class QCheckBox;
class QComboBox;
class QPushButton;

class TCorrectedTrucksDailyNumberFrm : public TLanguageForm
{
    Q_OBJECT
public:
    enum Text : std::size_t
    {
        kCaption = 1,
        kPanels = 2,
        kTrucks = 3,
        kAccept = 4,
        kQuit = 5,
        kFlexibleNumber = 6,
        kBuses = 7,
        kStandard = 8,
        kArticulated = 9,
        kLaneNumber = 10,
        kNarrowRoadway = 11,
        kLaneWidth = 12,
        kDesignSpeed = 13,
        kSpecialItem = 14,
        kLaneNumberList = 15,
        kLaneWidthList = 16,
        kDesignSpeedList = 17,
        kRigidNumber = 29,
    };
    static constexpr std::size_t kMessageCount = 31;
    enum Result : int
    {
        kAccepted = 1,
        kCancelled = 2,
    };

    // The calculator is the caller's: it receives the trucks per day, the parameters and both numbers of the
    // last computation when the user accepts, and nothing otherwise.
    TCorrectedTrucksDailyNumberFrm(TDimensionDB& db, const TParametresCls& parameters,
                                   TCorrectedTrucksDailyNumberCls& calculator, QWidget* owner);

    // The calculator's table from an opener's: its entry 0, its entries first to first + 27 for texts 1 to
    // 28, then the rigid-number label and the negative-bus refusal.
    static TLanguageMessages TextsFrom(const TLanguageMessages& opener, std::size_t first,
                                       std::size_t rigidNumber, std::size_t negativeBuses);

    void reject() override { done(kCancelled); }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void ckxCIs2DirectRoadwayWidthLower5mClick();
    void ckxCIsSpecialItemPresentClick();
    void cbxCLaneNumberChange();
    void cbxCLaneWidthChange();
    void cbxCDimSpeedChange();
    void bbtnBSaveClick();

private:
    void FormCreate();
    void FormActivate();
    void Recompute();
    // Refills a list from its table; false after showing the failure's text.
    bool FillList(QComboBox* list, int (TDimensionDB::*lister)(std::vector<TDBListItem>&),
                  std::size_t failure);
    static void SelectId(QComboBox* list, std::int32_t id);
    static std::int32_t SelectedId(const QComboBox* list, bool& selected);
    // Runs a handler that may refuse, showing its text.
    void Handle(const std::function<void()>& handler);

    TDimensionDB& m_db;
    const TParametresCls& m_parameters;
    TCorrectedTrucksDailyNumberCls& m_callers;
    TCorrectedTrucksDailyNumberCls m_calculator;
    // The caller's calculator held inputs chosen before (HoldsChosenInputs): the lists show them.
    bool m_onChosenInputs;
    bool m_ready = false;
    bool m_shown = false;

    TNumberField m_trucks{this, "edtTTruckDailyCount", WholeNumber().Caption(kTrucks, "lblTTruckDailyCount")};
    QLabel* m_lblBuses = NewLabel("lblCDailyBusCount", kBuses);
    TNumberField m_standardBuses{this, "edtCDailyStandardBusCount",
                                 WholeNumber().Caption(kStandard, "lblCDailyStandardBusCount")};
    TNumberField m_articulatedBuses{this, "edtCDailyArticulatedBusCount",
                                    WholeNumber().Caption(kArticulated, "lblCDailyArticulatedBusCount")};
    QLabel* m_lblLaneNumber = NewLabel("lblCLaneNumber", kLaneNumber);
    QComboBox* m_cbxCLaneNumber;
    QCheckBox* m_ckxCIs2DirectRoadwayWidthLower5m;
    QLabel* m_lblLaneWidth = NewLabel("lblCLaneWidth", kLaneWidth);
    QComboBox* m_cbxCLaneWidth;
    QLabel* m_lblDesignSpeed = NewLabel("lblCDimSpeed", kDesignSpeed);
    QComboBox* m_cbxCDimSpeed;
    QCheckBox* m_ckxCIsSpecialItemPresent;
    TNumberField m_flexibleNumber{this, "edtBCTDN_CSR_CSValue",
                                  WholeNumber().Caption(kFlexibleNumber, "lblBCTDN_CSR_CSValue")};
    TNumberField m_rigidNumber{this, "edtBCTDN_CRValue",
                               WholeNumber().Caption(kRigidNumber, "lblBCTDN_CRValue")};
    QPushButton* m_bbtnBSave = NewButton("bbtnBSave", kAccept);
    QPushButton* m_bbtnBCancel = NewButton("bbtnBCancel", kQuit);
};
