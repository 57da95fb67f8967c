// A traffic model is read, written and deleted with its classes and its corrected-daily-truck parameter
// row, as one change of the design database: a refused write leaves nothing half-written, a changed model
// keeps its Id, and a deleted model leaves nothing that a later model under the same Id would inherit.
#include "tests/foundation/DesignDatabaseFixture.h"

#include "editors/TrafficModels.h"

namespace
{

// Model 3 with two classes and parameter row 5; model 1 without parameters; Id 2 free.
constexpr const char* kModels = R"(
INSERT INTO Trafics VALUES (1, 'Local', 1, 0, 150, 250, 1.0, 20, 2.5, 0, 0, NULL, 1, 160, 150);
INSERT INTO Trafics VALUES (3, 'Autoroute', 1, 0, 3000, 300, 2.0, 30, 4.5, 0, 10, 5, 0, 2700, 2700);
INSERT INTO HistogrammesTrafic VALUES (1, 3, 130, 60, 0, 0, 0), (2, 3, 80, 40, 0, 0, 0), (3, 1, 100, 100, 0, 0, 0);
INSERT INTO CorrectedTrucksDailyNumberParams VALUES (5, 0, 0, 2, 0, 1, 5, 0);
)";

TTrafficModel NewModel(bool withParams)
{
    TTrafficModel model;
    model.Row.Name = "Nouveau";
    model.Row.HistoType = 1;
    model.Row.TrucksByDay = 500;
    model.Row.WorkDays = 250;
    model.Row.LifeExpectancy = 20;
    model.Row.AxlesTruckAverage = 3.0;
    model.Row.CTDNCsrCsValue = 520;
    model.Row.CTDNCrValue = 510;
    model.Row.IsCTDNManual = !withParams;
    THistoTrafic heavy;
    heavy.AxleWeight = 130;
    heavy.Frequency = 100;
    model.Classes = {heavy};
    if (withParams)
    {
        TCTDNParamsCls params;
        params.DailyStandardBusCount = 12;
        params.LaneNumberId = 1;
        params.LaneWidthId = 2;
        params.DimSpeedId = 3;
        model.Params = params;
    }
    return model;
}

} // namespace

class TrafficModels : public DesignDatabaseTest
{
protected:
    int Rows(const std::string& table, const std::string& condition)
    {
        auto db = platform::TSqlDatabase::OpenExisting(m_db.DatabasePath(), kKey);
        auto statement = db->Prepare("SELECT count(*) FROM " + table + " WHERE " + condition);
        statement.Step();
        return static_cast<int>(std::get<std::int64_t>(statement.Column(0)));
    }
};

TEST_F(TrafficModels, TheFirstModelOfAnEmptyDatabaseIsStoredWithItsParametersAndClasses)
{
    Build();
    TTrafficModel model = NewModel(true);
    ASSERT_EQ(AppendTrafficModel(m_db, model), TTrafficWriteStep::None);
    EXPECT_EQ(model.Row.Id, 1);
    EXPECT_EQ(model.Row.CTDNParamsId, 1);
    EXPECT_EQ(model.Classes.at(0).TraficId, 1);

    TTrafficModel read;
    ASSERT_EQ(LoadTrafficModel(m_db, 1, read), TTrafficModelCode::Done);
    EXPECT_EQ(read.Row.Name, "Nouveau");
    ASSERT_TRUE(read.Params);
    EXPECT_EQ(read.Params->DailyStandardBusCount, 12);
    ASSERT_EQ(read.Classes.size(), 1u);
    EXPECT_EQ(read.Classes[0].AxleWeight, 130.0);
}

TEST_F(TrafficModels, ARefusedWriteLeavesNoPartOfTheModel)
{
    struct Case
    {
        const char* trigger;
        TTrafficWriteStep step;
    };
    const Case cases[] = {
        {"BEFORE INSERT ON CorrectedTrucksDailyNumberParams", TTrafficWriteStep::Params},
        {"BEFORE INSERT ON Trafics", TTrafficWriteStep::Row},
        {"BEFORE INSERT ON HistogrammesTrafic", TTrafficWriteStep::Classes},
    };
    Build(kModels);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.trigger);
        Sql(std::string("CREATE TRIGGER Refuse ") + c.trigger +
            " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        TTrafficModel model = NewModel(true);
        EXPECT_EQ(AppendTrafficModel(m_db, model), c.step);
        EXPECT_EQ(model.Row.Id, 0) << "the model keeps no Id it was not stored under";
        EXPECT_EQ(Count("Trafics"), 2);
        EXPECT_EQ(Count("HistogrammesTrafic"), 3);
        EXPECT_EQ(Count("CorrectedTrucksDailyNumberParams"), 1);
        Sql("DROP TRIGGER Refuse;");
    }
}

TEST_F(TrafficModels, AChangedModelKeepsItsIdAndItsParameterRowsId)
{
    Build(kModels);
    TTrafficModel model;
    ASSERT_EQ(LoadTrafficModel(m_db, 3, model), TTrafficModelCode::Done);
    model.Row.TrucksByDay = 3500;
    model.Row.Etat = 11;
    model.Params->DailyStandardBusCount = 40;
    model.Classes.pop_back();
    model.Classes[0].Frequency = 100;
    ASSERT_EQ(ReplaceTrafficModel(m_db, model, 5), TTrafficWriteStep::None);

    TTrafficModel read;
    ASSERT_EQ(LoadTrafficModel(m_db, 3, read), TTrafficModelCode::Done) << "Id 2 was free and stays free";
    EXPECT_EQ(read.Row.TrucksByDay, 3500);
    EXPECT_EQ(read.Row.Etat, 11);
    EXPECT_EQ(read.Row.CTDNParamsId, 5);
    EXPECT_EQ(read.Params->DailyStandardBusCount, 40);
    ASSERT_EQ(read.Classes.size(), 1u);
    EXPECT_EQ(Count("Trafics"), 2);
    EXPECT_EQ(Count("HistogrammesTrafic"), 2);

    // Typed by hand from now on: the model names no parameter row and its old one is gone.
    read.Row.IsCTDNManual = true;
    read.Params.reset();
    ASSERT_EQ(ReplaceTrafficModel(m_db, read, 5), TTrafficWriteStep::None);
    ASSERT_EQ(LoadTrafficModel(m_db, 3, read), TTrafficModelCode::Done);
    EXPECT_LE(read.Row.CTDNParamsId, 0);
    EXPECT_EQ(Count("CorrectedTrucksDailyNumberParams"), 0);
}

TEST_F(TrafficModels, AChangeTheDatabaseRefusesLeavesTheStoredModelWhole)
{
    Build(kModels);
    TTrafficModel model;
    ASSERT_EQ(LoadTrafficModel(m_db, 3, model), TTrafficModelCode::Done);
    model.Row.TrucksByDay = 1;
    Sql("CREATE TRIGGER Refuse BEFORE INSERT ON HistogrammesTrafic BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END;");
    EXPECT_EQ(ReplaceTrafficModel(m_db, model, 5), TTrafficWriteStep::Classes);
    TTrafficModel read;
    ASSERT_EQ(LoadTrafficModel(m_db, 3, read), TTrafficModelCode::Done);
    EXPECT_EQ(read.Row.TrucksByDay, 3000);
    EXPECT_EQ(read.Classes.size(), 2u);
    EXPECT_TRUE(read.Params);
}

TEST_F(TrafficModels, ADeletedModelTakesItsClassesAndParametersWithIt)
{
    Build(kModels);
    Sql("CREATE TRIGGER Keep BEFORE DELETE ON Trafics BEGIN SELECT RAISE(ABORT, 'kept'); END;");
    TTrafficModel model;
    ASSERT_EQ(LoadTrafficModel(m_db, 3, model), TTrafficModelCode::Done);
    EXPECT_NE(DeleteTrafficModel(m_db, model.Row), 0);
    EXPECT_EQ(Rows("HistogrammesTrafic", "TraficId = 3"), 2) << "nothing goes when the model cannot go";
    EXPECT_EQ(Count("CorrectedTrucksDailyNumberParams"), 1);

    Sql("DROP TRIGGER Keep;");
    EXPECT_EQ(DeleteTrafficModel(m_db, model.Row), 0);
    EXPECT_EQ(Count("Trafics"), 1);
    EXPECT_EQ(Rows("HistogrammesTrafic", "TraficId = 3"), 0);
    EXPECT_EQ(Count("CorrectedTrucksDailyNumberParams"), 0);

    // The next models take the freed Ids and nothing of what was there.
    TTrafficModel first = NewModel(false);
    TTrafficModel second = NewModel(false);
    ASSERT_EQ(AppendTrafficModel(m_db, first), TTrafficWriteStep::None);
    ASSERT_EQ(AppendTrafficModel(m_db, second), TTrafficWriteStep::None);
    EXPECT_EQ(second.Row.Id, 3);
    TTrafficModel read;
    ASSERT_EQ(LoadTrafficModel(m_db, 3, read), TTrafficModelCode::Done);
    EXPECT_EQ(read.Classes.size(), 1u);
    EXPECT_FALSE(read.Params);
}

TEST_F(TrafficModels, AModelWhoseParameterRowIsMissingSaysSo)
{
    Build(std::string(kModels) + "DELETE FROM CorrectedTrucksDailyNumberParams;");
    TTrafficModel model;
    EXPECT_EQ(LoadTrafficModel(m_db, 3, model), TTrafficModelCode::ParamsMissing);
    EXPECT_EQ(LoadTrafficModel(m_db, 2, model), TTrafficModelCode::RowUnreadable);
}

// The calculator of a traffic window starts from a model's row or from the case's traffic alike; the case's
// traffic also gives back the parameters it keeps.
TEST(TrafficCalculator, AModelsRowAndACasesTrafficFillTheCalculatorAlike)
{
    TTrafic row;
    row.TrucksByDay = 3000;
    row.CTDNParamsId = 4;
    row.CTDNCsrCsValue = 2700;
    row.CTDNCrValue = 2690;
    row.IsCTDNManual = true;
    TTraficCls traffic;
    traffic.TrucksByDay = row.TrucksByDay;
    traffic.CTDNParamsId = row.CTDNParamsId;
    traffic.CTDNCsrCsValue = row.CTDNCsrCsValue;
    traffic.CTDNCrValue = row.CTDNCrValue;
    traffic.IsCTDNManual = row.IsCTDNManual;
    traffic.CTDNParams.Id = 4;
    traffic.CTDNParams.DailyArticulatedBusCount = 7;
    traffic.CTDNParams.DimSpeedId = 2;
    traffic.CTDNParams.IsSpecialItemPresent = true;

    TCorrectedTrucksDailyNumberCls fromRow;
    fromRow.Params.DailyStandardBusCount = 9; // what another model left
    SetCalculatorFrom(row, fromRow);
    TCorrectedTrucksDailyNumberCls fromTraffic;
    SetCalculatorFrom(traffic, fromTraffic);
    for (const TCorrectedTrucksDailyNumberCls* calculator : {&fromRow, &fromTraffic})
    {
        EXPECT_EQ(calculator->TrucksByDay, 3000);
        EXPECT_EQ(calculator->ParamsId, 4);
        EXPECT_EQ(calculator->CsrCsValue, 2700);
        EXPECT_EQ(calculator->CrValue, 2690);
        EXPECT_TRUE(calculator->IsManual);
    }
    EXPECT_EQ(fromRow.Params.DailyStandardBusCount, 0) << "cleared: the row's parameters are read apart";
    EXPECT_EQ(fromTraffic.Params.Id, 4);
    EXPECT_EQ(fromTraffic.Params.DailyArticulatedBusCount, 7);
    EXPECT_EQ(fromTraffic.Params.DimSpeedId, 2);
    EXPECT_TRUE(fromTraffic.Params.IsSpecialItemPresent);
}
