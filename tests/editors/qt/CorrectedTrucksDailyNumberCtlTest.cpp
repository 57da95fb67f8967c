// The corrected daily truck calculator: filled once when shown, recomputed at every change, and giving its
// choices back to its caller only when the user accepts them.
#include "tests/editors/qt/TrafficWindowFixture.h"

#include "editors/qt/CorrectedTrucksDailyNumberCtl.h"

#include <QCheckBox>
#include <memory>
#include <vector>

using namespace trafficwindows;

class CorrectedTrucksCalculator : public TrafficWindowTest
{
protected:
    void SetUp() override { Build(kModels); }

    TCorrectedTrucksDailyNumberFrm& Open()
    {
        m_window =
            std::make_unique<TCorrectedTrucksDailyNumberFrm>(m_db, m_parameters, m_calculator, nullptr);
        m_window->show();
        return *m_window;
    }

    QStringList Items(const char* list) const
    {
        QStringList items;
        const auto* combo = Find<QComboBox>(*m_window, list);
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    TCorrectedTrucksDailyNumberCls m_calculator;
    std::unique_ptr<TCorrectedTrucksDailyNumberFrm> m_window;
};

TEST_F(CorrectedTrucksCalculator, ANewEntryStartsFromTheFirstChoicesAndComputesAtOnce)
{
    m_calculator.TrucksByDay = 1000;
    m_calculator.ParamsId = 0;
    m_calculator.Params.DailyStandardBusCount = 40;
    TCorrectedTrucksDailyNumberFrm& window = Open();
    EXPECT_EQ(Find<QComboBox>(window, "cbxCLaneNumber")->currentText(), "Une bande");
    EXPECT_EQ(Find<QComboBox>(window, "cbxCDimSpeed")->currentText(), "Lent");
    EXPECT_EQ(Text(window, "edtTTruckDailyCount"), "1000");
    EXPECT_EQ(Text(window, "edtCDailyStandardBusCount"), "0") << "a new entry's parameters are cleared";
    // 1000 x 1.0 (one lane) x 1.0 (wide) x 1.25 (slow) x 1.0 (no junction)
    EXPECT_EQ(Text(window, "edtBCTDN_CSR_CSValue"), "1250");
    EXPECT_EQ(Text(window, "edtBCTDN_CRValue"), "1000");
    EXPECT_TRUE(Find<QAbstractButton>(window, "bbtnBSave")->isEnabled());

    Type(window, "edtCDailyArticulatedBusCount", "");
    EXPECT_EQ(Text(window, "edtBCTDN_CSR_CSValue"), "");
    EXPECT_FALSE(Find<QAbstractButton>(window, "bbtnBSave")->isEnabled());
    EXPECT_TRUE(m_ui.Boxes().empty()) << "an empty field is not an error";

    Type(window, "edtCDailyStandardBusCount", "abc");
    Type(window, "edtCDailyArticulatedBusCount", "0");
    EXPECT_EQ(m_ui.Errors().value(0),
              "Le nombre journalier de bus standards n'est pas un entier! Les calculs des "
              "nombres de poids lourds corrigés ne peuvent être effectués !");
    EXPECT_EQ(window.focusWidget(), Find(window, "edtCDailyStandardBusCount"));
    EXPECT_FALSE(Find<QAbstractButton>(window, "bbtnBSave")->isEnabled());
}

TEST_F(CorrectedTrucksCalculator, ANarrowRoadwayListsOnlyTheWidthsAdmittedForItAndTakesTheirFactor)
{
    m_calculator.TrucksByDay = 1000;
    Open();
    EXPECT_EQ(Items("cbxCLaneWidth"), (QStringList{"Large", "Etroite"}));
    Find<QCheckBox>(*m_window, "ckxCIs2DirectRoadwayWidthLower5m")->click();
    EXPECT_EQ(Items("cbxCLaneWidth"), QStringList{"Etroite"});
    // 1000 x 2.0 (narrow roadway) x 1.25 (slow)
    EXPECT_EQ(Text(*m_window, "edtBCTDN_CSR_CSValue"), "2500");
    EXPECT_EQ(Text(*m_window, "edtBCTDN_CRValue"), "2000");
}

TEST_F(CorrectedTrucksCalculator, QuitLeavesTheCallersChoicesAndAcceptGivesThemBack)
{
    m_calculator.TrucksByDay = 1000;
    m_calculator.ParamsId = 1;
    m_calculator.CsrCsValue = 900;
    m_calculator.CrValue = 900;
    m_calculator.Params.Id = 1;
    m_calculator.Params.LaneNumberId = 2;
    m_calculator.Params.LaneWidthId = 1;
    m_calculator.Params.DimSpeedId = 2;
    const TCorrectedTrucksDailyNumberCls before = m_calculator;

    TCorrectedTrucksDailyNumberFrm& window = Open();
    EXPECT_EQ(Find<QComboBox>(window, "cbxCLaneNumber")->currentText(), "Deux bandes") << "the row's choices";
    EXPECT_EQ(Text(window, "edtBCTDN_CSR_CSValue"), "900");
    Find<QComboBox>(window, "cbxCDimSpeed")->setCurrentIndex(0);
    Type(window, "edtCDailyStandardBusCount", "100");
    EXPECT_EQ(Text(window, "edtBCTDN_CSR_CSValue"), "1238"); // 1100 x 0.9 x 1.25 = 1237.5
    Click(window, "bbtnBCancel");
    EXPECT_EQ(window.result(), TCorrectedTrucksDailyNumberFrm::kCancelled);
    EXPECT_EQ(m_calculator.Params.DimSpeedId, before.Params.DimSpeedId);
    EXPECT_EQ(m_calculator.Params.DailyStandardBusCount, 0);
    EXPECT_EQ(m_calculator.CsrCsValue, 900);

    TCorrectedTrucksDailyNumberFrm& again = Open();
    Type(again, "edtCDailyStandardBusCount", "100");
    Click(again, "bbtnBSave");
    EXPECT_EQ(again.result(), TCorrectedTrucksDailyNumberFrm::kAccepted);
    EXPECT_EQ(m_calculator.Params.DailyStandardBusCount, 100);
    EXPECT_EQ(m_calculator.CsrCsValue, 990); // 1100 x 0.9
    EXPECT_EQ(m_calculator.ParamsId, 1);
}

// An entry that left its model keeps the choices of its last computation under row Id 0: the calculator
// opens on them (a narrow roadway's width included), and an Accept after looking gives them back unchanged.
TEST_F(CorrectedTrucksCalculator, AnEditedEntryOpensOnItsOwnChoicesAndAcceptingThemKeepsThem)
{
    m_calculator.TrucksByDay = 1000;
    m_calculator.ParamsId = 0;
    m_calculator.Params.DailyStandardBusCount = 40;
    m_calculator.Params.LaneNumberId = 2;
    m_calculator.Params.Is2DirectRoadwayWidthLower5m = true;
    m_calculator.Params.LaneWidthId = 2;
    m_calculator.Params.DimSpeedId = 1;
    m_calculator.Params.IsSpecialItemPresent = true;
    const TCTDNParamsCls chosen = m_calculator.Params;

    TCorrectedTrucksDailyNumberFrm& window = Open();
    EXPECT_EQ(Find<QComboBox>(window, "cbxCLaneNumber")->currentText(), "Deux bandes");
    EXPECT_EQ(Find<QComboBox>(window, "cbxCLaneWidth")->currentText(), "Etroite");
    EXPECT_EQ(Find<QComboBox>(window, "cbxCDimSpeed")->currentText(), "Lent");
    EXPECT_TRUE(Find<QCheckBox>(window, "ckxCIs2DirectRoadwayWidthLower5m")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(window, "ckxCIsSpecialItemPresent")->isChecked());
    EXPECT_EQ(Text(window, "edtCDailyStandardBusCount"), "40");
    // 1040 x 0.9 (two lanes) x 2.0 (narrow roadway) x 1.25 (slow) x 1.5 (junction)
    EXPECT_EQ(Text(window, "edtBCTDN_CSR_CSValue"), "3510");
    Click(window, "bbtnBSave");
    ASSERT_EQ(window.result(), TCorrectedTrucksDailyNumberFrm::kAccepted);
    const TCTDNParamsCls& kept = m_calculator.Params;
    EXPECT_EQ(std::vector<std::int32_t>({kept.DailyStandardBusCount, kept.LaneNumberId, kept.LaneWidthId,
                                         kept.DimSpeedId, kept.Is2DirectRoadwayWidthLower5m,
                                         kept.IsSpecialItemPresent}),
              std::vector<std::int32_t>({chosen.DailyStandardBusCount, chosen.LaneNumberId,
                                         chosen.LaneWidthId, chosen.DimSpeedId,
                                         chosen.Is2DirectRoadwayWidthLower5m, chosen.IsSpecialItemPresent}));
    EXPECT_EQ(m_calculator.ParamsId, 0);
    EXPECT_EQ(m_calculator.CsrCsValue, 3510);
}
