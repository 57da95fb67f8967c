// The traffic a case gets from the traffic input window: built apart from the case, with the parameters of
// its corrected number and copies of their factor rows, and refused with the window's text when a part is
// missing.
#include "tests/foundation/DesignDatabaseFixture.h"

#include "editors/TrafficInput.h"

#include <cmath>

namespace
{

constexpr const char* kRows = R"(
INSERT INTO CTDNLaneNumber VALUES (1, 'Une bande', 1.0, 0, 10), (2, 'Deux bandes', 0.9, 0, 10);
INSERT INTO CTDNLaneWidth VALUES (1, 'Large', 2.0, 1.0, 0, 10, 0);
INSERT INTO CTDNDimSpeed VALUES (5, 'Rapide', 1.0, 0, 10);
INSERT INTO CorrectedTrucksDailyNumberParams VALUES (4, 3, 1, 2, 0, 1, 5, 1);
)";

// A detailed simple histogram of 3000 trucks a day, corrected to 2700 for a semi-rigid structure.
TTrafficInputValues Entry()
{
    TTrafficInputValues values;
    values.Mode = TTrafficType::DetailedHistogram;
    values.Kind = THistogramKind::Simple;
    values.StructureType = TStructureKind::SemiRigid;
    values.ModelName = "Autoroute";
    values.TrucksByDay = 3000;
    values.Corrected = 2700;
    values.WorkDays = 300;
    values.IncreaseRate = 2.0;
    values.LifeExpectancy = 30;
    values.MeanAxles = 4.5;
    THistoTrafic heavy, light;
    heavy.AxleWeight = 130;
    heavy.Frequency = 60;
    light.AxleWeight = 80;
    light.Frequency = 40;
    values.Classes = {heavy, light};
    return values;
}

TCorrectedTrucksDailyNumberCls Calculator(std::int32_t paramsId)
{
    TCorrectedTrucksDailyNumberCls calculator;
    calculator.TrucksByDay = 3000;
    calculator.ParamsId = paramsId;
    calculator.CsrCsValue = 2700;
    calculator.CrValue = 2690;
    calculator.Params.DailyStandardBusCount = 7;
    calculator.Params.LaneNumberId = 1;
    calculator.Params.LaneWidthId = 1;
    calculator.Params.DimSpeedId = 5;
    return calculator;
}

} // namespace

class TrafficInput : public DesignDatabaseTest
{
protected:
    void SetUp() override { Build(kRows); }

    // A fresh database with the rows and the changes given.
    void Rebuild(const std::string& changes)
    {
        m_db.Close();
        std::filesystem::remove(m_folder / "dimension.sqlite");
        Build(std::string(kRows) + changes);
    }
};

TEST_F(TrafficInput, AModelsEntryTakesItsParameterRowAndTheWordingsOfItsFactors)
{
    TTraficCls traffic;
    ASSERT_EQ(BuildCaseTraffic(Entry(), Calculator(4), m_db, traffic), 0u);
    EXPECT_EQ(traffic.TrafficType, 2);
    EXPECT_EQ(traffic.HistoType, 1);
    EXPECT_EQ(traffic.Name, "Autoroute");
    EXPECT_EQ(traffic.CTDNParamsId, 4);
    EXPECT_EQ(traffic.CTDNCsrCsValue, 2700);
    EXPECT_EQ(traffic.CTDNCrValue, 2690);
    EXPECT_EQ(traffic.CTDNParams.Id, 4);
    EXPECT_EQ(traffic.CTDNParams.DailyStandardBusCount, 3) << "the stored row, not the calculator's choices";
    EXPECT_EQ(traffic.CTDNParams.LaneNumber.Wording, "Deux bandes");
    EXPECT_EQ(traffic.CTDNParams.DimSpeed.Wording, "Rapide");
    EXPECT_EQ(traffic.CTDNParams.LaneWidth.Wording, "Large");
    ASSERT_EQ(traffic.Classes.size(), 2u);
    // 2700 corrected trucks a day, 300 days a year, growing 2 % a year for 30 years.
    const double total = 2700.0 * 300.0 * (std::pow(1.02, 30) - 1.0) / 0.02;
    EXPECT_NEAR(traffic.TruckTotal, total, total * 1e-12);
}

TEST_F(TrafficInput, AnEditedEntryKeepsTheCalculatorsChoicesAndOnlyTheNumberOfItsStructureWhenTyped)
{
    TTrafficInputValues values = Entry();
    values.ModelName.clear();
    values.Manual = true;
    values.StructureType = TStructureKind::Rigid;
    values.Corrected = 2500;
    TTraficCls traffic;
    ASSERT_EQ(BuildCaseTraffic(values, Calculator(-1), m_db, traffic), 0u);
    EXPECT_EQ(traffic.Name, "");
    EXPECT_EQ(traffic.CTDNParamsId, 0);
    EXPECT_EQ(traffic.CTDNValue, 2500);
    EXPECT_EQ(traffic.CTDNCrValue, 2500);
    EXPECT_EQ(traffic.CTDNCsrCsValue, 0);
    EXPECT_EQ(traffic.CTDNParams.Id, 0);
    EXPECT_EQ(traffic.CTDNParams.DailyStandardBusCount, 7);
    EXPECT_EQ(traffic.CTDNParams.LaneNumber.Wording, "Une bande");
}

TEST_F(TrafficInput, AMissingPartIsRefusedWithTheWindowsText)
{
    struct Case
    {
        const char* what;
        const char* sql;
        std::int32_t paramsId;
        double secondFrequency;
        std::size_t entry;
    };
    const Case cases[] = {
        {"frequencies summing to 99", "", 4, 39.0, TTraficTexts::kFrequencySum},
        {"frequencies summing to 101", "", 4, 41.0, TTraficTexts::kFrequencySum},
        {"no parameter row", "", 6, 40.0, TTraficTexts::kParamsMissing},
        {"no lane-number row", "DELETE FROM CTDNLaneNumber WHERE Id = 2;", 4, 40.0,
         TTraficTexts::kLaneNumberUnreadable + 1},
        {"no lane-width row", "DELETE FROM CTDNLaneWidth;", 4, 40.0, TTraficTexts::kLaneWidthUnreadable + 1},
        {"an unreadable design speed", "DROP TABLE CTDNDimSpeed;", 4, 40.0,
         TTraficTexts::kDesignSpeedUnreadable},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Rebuild(c.sql);
        TTrafficInputValues values = Entry();
        values.Classes[1].Frequency = c.secondFrequency;
        TTraficCls traffic;
        EXPECT_EQ(BuildCaseTraffic(values, Calculator(c.paramsId), m_db, traffic), c.entry);
        EXPECT_EQ(traffic.TrafficType, 0);
    }
}

TEST_F(TrafficInput, AWeighInMotionEntryKeepsItsCountsWithoutAFrequencyCheck)
{
    TTrafficInputValues values = Entry();
    values.Mode = TTrafficType::WeighInMotion;
    values.Kind = THistogramKind::WeighInMotion;
    values.Classes[0].Frequency = 0;
    values.Classes[0].SimpleAxles = 10;
    values.Classes[1].Frequency = 0;
    values.TrucksObservedKnown = true;
    struct Case
    {
        std::int32_t typed;
        bool known;
        std::int32_t kept;
    };
    for (const Case& c : {Case{8, true, 8}, Case{-3, true, 0}, Case{8, false, 0}})
    {
        values.TrucksObserved = c.typed;
        values.TrucksObservedKnown = c.known;
        TTraficCls traffic;
        ASSERT_EQ(BuildCaseTraffic(values, Calculator(4), m_db, traffic), 0u);
        EXPECT_EQ(traffic.TrafficType, 3);
        EXPECT_EQ(traffic.TrucksCount, c.kept);
        EXPECT_EQ(traffic.Classes.at(0).SimpleAxles, 10);
    }
}

TEST_F(TrafficInput, AnEntryStoredAsAModelTakesTheFieldsNumberForItsStructure)
{
    TTrafficInputValues values = Entry();
    values.Corrected = 2650;
    const TTrafficModel flexible = ModelOfEntry(values, "Mien", Calculator(4));
    EXPECT_EQ(flexible.Row.Name, "Mien");
    EXPECT_EQ(flexible.Row.CTDNCsrCsValue, 2650);
    EXPECT_EQ(flexible.Row.CTDNCrValue, 2690);
    EXPECT_EQ(flexible.Row.Etat, 0);
    ASSERT_TRUE(flexible.Params);
    EXPECT_EQ(flexible.Params->DailyStandardBusCount, 7);

    values.Manual = true;
    values.StructureType = TStructureKind::Rigid;
    const TTrafficModel typed = ModelOfEntry(values, "Mien", Calculator(4));
    EXPECT_EQ(typed.Row.CTDNCrValue, 2650);
    EXPECT_FALSE(typed.Params);
}
