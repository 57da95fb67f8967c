#include "DesignDatabaseFixture.h"

#include "foundation/CorrectedTrucksDailyNumberCls.h"
#include "platform/SqlDatabase.h"

#include <charconv>
#include <filesystem>

using Kind = TDBRequestKind;

namespace
{

class TrafficTablesTest : public DesignDatabaseTest
{
protected:
    // One value read directly, bypassing the layer.
    platform::SqlValue Raw(const std::string& sql)
    {
        auto db = platform::TSqlDatabase::OpenExisting(m_db.DatabasePath(), kKey);
        auto statement = db->Prepare(sql);
        EXPECT_TRUE(statement.Step()) << sql;
        return statement.Column(0);
    }

    // Every class row as "Id:TraficId:load:frequency:single:tandem:tridem", in key order.
    std::vector<std::string> Classes()
    {
        std::vector<std::string> rows;
        auto db = platform::TSqlDatabase::OpenExisting(m_db.DatabasePath(), kKey);
        auto statement = db->Prepare("SELECT * FROM HistogrammesTrafic ORDER BY Id");
        while (statement.Step())
        {
            std::string row;
            for (int column = 0; column < statement.ColumnCount(); ++column)
                row += (column > 0 ? ":" : "") + Text(statement.Column(column));
            rows.push_back(row);
        }
        return rows;
    }

    // A fresh database for the next row of a table of cases.
    void Rebuild(const std::string& rowsSql = "")
    {
        m_db.Close();
        std::filesystem::remove(m_folder / "dimension.sqlite");
        Build(rowsSql);
    }

private:
    static std::string Text(const platform::SqlValue& value)
    {
        if (const auto* i = std::get_if<std::int64_t>(&value))
            return std::to_string(*i);
        if (const auto* d = std::get_if<double>(&value))
        {
            char buffer[32];
            return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, *d).ptr);
        }
        return "?";
    }
};

TTrafic Model(const std::string& name, std::int32_t paramsId)
{
    return {0, name, 1, 0, 300, 250, 2.5, 20, 2.75, false, 10, paramsId, false, 412, 388};
}

THistoTrafic Class(std::int32_t traficId, double load, double frequency)
{
    return {99, traficId, load, frequency, 0, 0, 0};
}

std::string Insert(const std::string& table, const std::string& values)
{
    return "INSERT INTO " + table + " VALUES (" + values + ");";
}

} // namespace

TEST_F(TrafficTablesTest, ModelsRoundTripWithEveryColumnInPlace)
{
    Build();
    TTrafic model{5, "Heavy national road", 2, 1250, 900, 250, 1.5, 25, 3.25, true, 11, 7, true, 1021, 987};
    ASSERT_EQ(m_db.SaveTrafics(12, Kind::rkAppend, model), 0);
    std::vector<TTrafic> list{Model("stale", 1)};
    ASSERT_EQ(m_db.LoadTrafics(12, Kind::rkTrafics, list), 0);
    ASSERT_EQ(list.size(), 1u);
    const TTrafic& read = list[0];
    EXPECT_EQ(read.Id, 12) << "the key is the identifier argument, not the record's";
    EXPECT_EQ(read.Name, "Heavy national road");
    EXPECT_EQ(read.HistoType, 2);
    EXPECT_EQ(read.TrucksCount, 1250);
    EXPECT_EQ(read.TrucksByDay, 900);
    EXPECT_EQ(read.WorkDays, 250);
    EXPECT_EQ(read.IncreaseRate, 1.5);
    EXPECT_EQ(read.LifeExpectancy, 25);
    EXPECT_EQ(read.AxlesTruckAverage, 3.25);
    EXPECT_TRUE(read.Locked);
    EXPECT_EQ(read.Etat, 11);
    EXPECT_EQ(read.CTDNParamsId, 7);
    EXPECT_TRUE(read.IsCTDNManual);
    EXPECT_EQ(read.CTDNCsrCsValue, 1021);
    EXPECT_EQ(read.CTDNCrValue, 987);

    EXPECT_EQ(m_db.SaveTrafics(0, Kind::rkAppend, model), -1);
    EXPECT_EQ(m_db.SaveTrafics(13, Kind::rkDelete, model), -2);
    EXPECT_EQ(m_db.SaveTrafics(13, Kind::rkUpdate, model), 0) << "no such row: nothing written";
    EXPECT_EQ(Count("Trafics"), 1);
    EXPECT_EQ(m_db.LoadTrafics(0, Kind::rkTrafics, list), -1);
    EXPECT_EQ(list.size(), 1u) << "untouched on -1";
    EXPECT_EQ(m_db.LoadTrafics(0, Kind::rkVilles, list), -2);
    EXPECT_EQ(m_db.DeleteTrafics(12, Kind::rkAll), -2);
    EXPECT_EQ(m_db.DeleteTrafics(0, Kind::rkDelete), -1);
    EXPECT_EQ(m_db.DeleteTrafics(12, Kind::rkDelete), 0);
    EXPECT_EQ(m_db.LoadTrafics(0, Kind::rkAll, list), 0);
    EXPECT_TRUE(list.empty());
}

TEST_F(TrafficTablesTest, TheParametersRowIsWrittenOnlyWhenPositive)
{
    struct Case
    {
        const char* what;
        Kind kind;
        std::int32_t written;
        std::int32_t stored; // -1: Null in the table
    };
    // Row 1 starts with parameters row 7 for every update.
    const Case cases[] = {
        {"append without parameters (-1)", Kind::rkAppend, -1, -1},
        {"append without parameters (0)", Kind::rkAppend, 0, -1},
        {"append with parameters", Kind::rkAppend, 4, 4},
        {"update without parameters keeps the row's", Kind::rkUpdate, 0, 7},
        {"update with -1 keeps the row's", Kind::rkUpdate, -1, 7},
        {"update with parameters", Kind::rkUpdate, 9, 9},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Rebuild();
        if (c.kind == Kind::rkUpdate)
        {
            ASSERT_EQ(m_db.SaveTrafics(1, Kind::rkAppend, Model("before", 7)), 0);
        }
        TTrafic model = Model("after", c.written);
        model.CTDNCsrCsValue = -1; // the corrected numbers are always written, -1 included
        ASSERT_EQ(m_db.SaveTrafics(1, c.kind, model), 0);
        const platform::SqlValue stored = Raw("SELECT CTDNParamsId FROM Trafics WHERE Id = 1");
        if (c.stored == -1)
            EXPECT_TRUE(std::holds_alternative<platform::SqlNull>(stored));
        else
            EXPECT_EQ(stored, platform::SqlValue(std::int64_t{c.stored}));
        EXPECT_EQ(Raw("SELECT CTDN_CSR_CS FROM Trafics WHERE Id = 1"), platform::SqlValue(std::int64_t{-1}));
        std::vector<TTrafic> list;
        ASSERT_EQ(m_db.LoadTrafics(1, Kind::rkTrafics, list), 0);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].Name, "after");
        EXPECT_EQ(list[0].CTDNParamsId, c.stored);
    }
}

TEST_F(TrafficTablesTest, OptionalColumnsThatHoldNoIntegerReadAsMinusOne)
{
    struct Case
    {
        const char* value;
        std::int32_t read;
    };
    const Case cases[] = {{"NULL", -1}, {"'none'", -1},     {"'12'", 12},
                          {"2.5", -1},  {"3000000000", -1}, {"42", 42}};
    // The text '12' lands as the integer 12: the columns have integer affinity, as in any database the
    // engine converts such texts when they are stored.
    std::string rows;
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        const std::string v = cases[i].value;
        rows += Insert("Trafics", std::to_string(i + 1) + ", 'm', 1, 0, 100, 250, 2.0, 20, 2.5, 0, 10, " + v +
                                      ", 0, " + v + ", " + v);
    }
    Build(rows);
    std::vector<TTrafic> list;
    ASSERT_EQ(m_db.LoadTrafics(0, Kind::rkAll, list), 0);
    ASSERT_EQ(list.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].value);
        EXPECT_EQ(list[i].CTDNParamsId, cases[i].read);
        EXPECT_EQ(list[i].CTDNCsrCsValue, cases[i].read);
        EXPECT_EQ(list[i].CTDNCrValue, cases[i].read);
    }
}

TEST_F(TrafficTablesTest, ModelsReadInKeyOrderAndANullNameFailsTheLastRow)
{
    std::string rows;
    for (int id : {30, 2, 17})
        rows += Insert("Trafics", std::to_string(id) + ", 'T" + std::to_string(id) +
                                      "', 1, 0, 100, 250, 2.0, 20, 2.5, 0, 10, NULL, 0, NULL, NULL");
    Build(rows);
    AllowNulls("Trafics");
    Sql(Insert("Trafics", "40, NULL, 1, 0, 100, 250, 2.0, 20, 2.5, 0, 10, NULL, 0, NULL, NULL"));
    std::vector<TTrafic> list;
    EXPECT_EQ(m_db.LoadTrafics(0, Kind::rkAll, list), -2);
    std::vector<std::string> names;
    for (const TTrafic& t : list)
        names.push_back(t.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"T2", "T17", "T30"})) << "rows before the failure stay";
}

TEST_F(TrafficTablesTest, AppendedClassesFollowTheLargestIdAndKeepTheirOwnTrafic)
{
    struct Case
    {
        const char* what;
        std::vector<int> existing;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"after 57",
         {57},
         {"57:8:130:50:0:0:0", "58:3:130:20:0:0:0", "59:4:100:30:0:0:0", "60:4:80:10:0:0:0"}},
        {"into an empty table", {}, {"1:3:130:20:0:0:0", "2:4:100:30:0:0:0", "3:4:80:10:0:0:0"}},
        {"after gaps",
         {2, 5},
         {"2:8:130:50:0:0:0", "5:8:130:50:0:0:0", "6:3:130:20:0:0:0", "7:4:100:30:0:0:0", "8:4:80:10:0:0:0"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string rows;
        for (int id : c.existing)
            rows += Insert("HistogrammesTrafic", std::to_string(id) + ", 8, 130, 50, 0, 0, 0");
        Rebuild(rows);
        // The argument only has to be non-zero: each class keeps the TraficId of its record.
        const std::vector<THistoTrafic> classes{Class(3, 130, 20), Class(4, 100, 30), Class(4, 80, 10)};
        ASSERT_EQ(m_db.SaveHistogrammesTrafic(4, Kind::rkAppend, classes), 0);
        EXPECT_EQ(Classes(), c.expected);
    }
}

TEST_F(TrafficTablesTest, HistogramWritersRefuseAZeroTraficAndUnknownKinds)
{
    Build(Insert("HistogrammesTrafic", "1, 8, 130, 50, 0, 0, 0"));
    const std::vector<THistoTrafic> classes{Class(8, 100, 100)};
    for (Kind kind : {Kind::rkAppend, Kind::rkUpdate, Kind::rkDelete, Kind::rkAll})
    {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(m_db.SaveHistogrammesTrafic(0, kind, classes), -1);
    }
    EXPECT_EQ(m_db.SaveHistogrammesTrafic(8, Kind::rkDelete, classes), -2);
    EXPECT_EQ(m_db.DeleteHistogrammesTrafic(0, Kind::rkDelete), -1);
    EXPECT_EQ(m_db.DeleteHistogrammesTrafic(8, Kind::rkAll), -2);
    EXPECT_EQ(Classes(), (std::vector<std::string>{"1:8:130:50:0:0:0"}));
}

TEST_F(TrafficTablesTest, AnUpdateOverwritesTheModelsClassesInKeyOrder)
{
    // Physical order differs from key order; the other model's class must stay.
    Build(Insert("HistogrammesTrafic", "9, 5, 100, 10, 1, 1, 1") +
          Insert("HistogrammesTrafic", "4, 5, 130, 20, 2, 2, 2") +
          Insert("HistogrammesTrafic", "6, 2, 80, 30, 3, 3, 3"));
    const std::vector<THistoTrafic> two{{0, 77, 115, 60, 11, 12, 13}, {0, 77, 65, 40, 21, 22, 23}};
    const std::vector<std::string> before = Classes();

    EXPECT_EQ(m_db.SaveHistogrammesTrafic(5, Kind::rkUpdate, {two[0]}), -2) << "fewer records than classes";
    EXPECT_EQ(Classes(), before) << "nothing changed";
    EXPECT_EQ(m_db.SaveHistogrammesTrafic(3, Kind::rkUpdate, two), 0) << "a model without classes";
    EXPECT_EQ(Classes(), before);

    std::vector<THistoTrafic> three = two;
    three.push_back({0, 77, 1, 1, 1, 1, 1}); // beyond the model's classes: ignored
    ASSERT_EQ(m_db.SaveHistogrammesTrafic(5, Kind::rkUpdate, three), 0);
    EXPECT_EQ(Classes(),
              (std::vector<std::string>{"4:5:115:60:11:12:13", "6:2:80:30:3:3:3", "9:5:65:40:21:22:23"}))
        << "Ids and TraficIds stay";

    std::vector<THistoTrafic> list;
    ASSERT_EQ(m_db.LoadHistogrammesTrafic(0, 5, Kind::rkTrafics, list), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].Id, 9);
    EXPECT_EQ(list[1].TridemAxles, 23);
    ASSERT_EQ(m_db.LoadHistogrammesTrafic(6, 0, Kind::rkHistogrammesTrafic, list), 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].TraficId, 2);
    EXPECT_EQ(m_db.LoadHistogrammesTrafic(6, 0, Kind::rkTrafics, list), -1) << "the TraficId selects";
    EXPECT_EQ(m_db.LoadHistogrammesTrafic(0, 5, Kind::rkHistogrammesTrafic, list), -1) << "the Id selects";

    EXPECT_EQ(m_db.DeleteHistogrammesTrafic(5, Kind::rkDelete), 0);
    EXPECT_EQ(Classes(), (std::vector<std::string>{"6:2:80:30:3:3:3"}));
    EXPECT_EQ(m_db.DeleteHistogrammesTrafic(5, Kind::rkDelete), 0) << "none left";
}

TEST_F(TrafficTablesTest, AFailingClassWriteLeavesTheHistogramAsItWas)
{
    // The engine refuses one particular class, as a full disk or a locked file would refuse any.
    Build(Insert("HistogrammesTrafic", "1, 5, 100, 10, 0, 0, 0") +
          Insert("HistogrammesTrafic", "2, 5, 80, 90, 0, 0, 0"));
    Sql("CREATE TRIGGER RefuseHeavyClass BEFORE INSERT ON HistogrammesTrafic WHEN NEW.ChargeEssieu > 200 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
        "CREATE TRIGGER RefuseHeavyUpdate BEFORE UPDATE ON HistogrammesTrafic WHEN NEW.ChargeEssieu > 200 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const std::vector<std::string> before = Classes();
    const std::vector<THistoTrafic> appended{Class(6, 100, 50), Class(6, 130, 40), Class(6, 250, 10)};
    EXPECT_EQ(m_db.SaveHistogrammesTrafic(6, Kind::rkAppend, appended), -2);
    EXPECT_EQ(Classes(), before) << "the classes written before the failure are undone";
    const std::vector<THistoTrafic> updated{Class(5, 120, 20), Class(5, 260, 80)};
    EXPECT_EQ(m_db.SaveHistogrammesTrafic(5, Kind::rkUpdate, updated), -2);
    EXPECT_EQ(Classes(), before);
}

TEST_F(TrafficTablesTest, TheEditorReplacesTheOnlyModelInOneTransaction)
{
    // The editor saves a changed model by removing it with its classes and parameters row and appending
    // it again. With the model alone in the tables, the classes table is empty when they are re-appended.
    const auto rows = Insert("Trafics", "1, 'Only', 1, 0, 150, 250, 2.0, 20, 2.5, 0, 10, 3, 0, 160, 150") +
                      Insert("CorrectedTrucksDailyNumberParams", "3, 5, 2, 1, 0, 2, 1, 0") +
                      Insert("HistogrammesTrafic", "1, 1, 130, 60, 0, 0, 0") +
                      Insert("HistogrammesTrafic", "2, 1, 80, 40, 0, 0, 0");
    const auto replace = [&](double heaviest)
    {
        TDimensionDB::TTransaction transaction(m_db);
        EXPECT_EQ(m_db.DeleteHistogrammesTrafic(1, Kind::rkDelete), 0);
        EXPECT_EQ(m_db.DeleteTrafics(1, Kind::rkDelete), 0);
        EXPECT_EQ(m_db.DeleteById(3, "CorrectedTrucksDailyNumberParams", Kind::rkDelete), 0);
        std::int32_t modelId = 0;
        std::int32_t paramsId = 0;
        EXPECT_EQ(m_db.NextFreeId("Trafics", modelId), 0);
        EXPECT_EQ(m_db.NextFreeId("CorrectedTrucksDailyNumberParams", paramsId), 0);
        TCTDNParamsCls params;
        params.Id = paramsId;
        params.DailyStandardBusCount = 8;
        EXPECT_EQ(m_db.SaveCorrectedTrucksDailyNumberParams(Kind::rkAppend, params), 0);
        EXPECT_EQ(m_db.SaveTrafics(modelId, Kind::rkAppend, Model("Only, changed", paramsId)), 0);
        // The editor commits only when the last write succeeded; otherwise the scope undoes everything.
        if (m_db.SaveHistogrammesTrafic(modelId, Kind::rkAppend,
                                        {Class(modelId, heaviest, 70), Class(modelId, 80, 30)}) == 0)
        {
            EXPECT_EQ(transaction.Commit(), 0);
        }
    };

    Build(rows);
    Sql("CREATE TRIGGER RefuseHeavyClass BEFORE INSERT ON HistogrammesTrafic WHEN NEW.ChargeEssieu > 200 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    replace(250);
    std::vector<TTrafic> models;
    ASSERT_EQ(m_db.LoadTrafics(0, Kind::rkAll, models), 0);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0].Name, "Only") << "a failed replacement changes nothing";
    EXPECT_EQ(models[0].CTDNParamsId, 3);
    EXPECT_EQ(Classes(), (std::vector<std::string>{"1:1:130:60:0:0:0", "2:1:80:40:0:0:0"}));
    EXPECT_EQ(Count("CorrectedTrucksDailyNumberParams"), 1);

    replace(140);
    ASSERT_EQ(m_db.LoadTrafics(0, Kind::rkAll, models), 0);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0].Name, "Only, changed");
    EXPECT_EQ(Classes(), (std::vector<std::string>{"1:1:140:70:0:0:0", "2:1:80:30:0:0:0"}))
        << "the classes come back under Ids 1 and 2";
    std::vector<TCTDNParamsCls> params;
    ASSERT_EQ(m_db.LoadCorrectedTrucksDailyNumberParams(models[0].CTDNParamsId,
                                                        Kind::rkCorrectedTrucksDailyNumberParams, params),
              0);
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].DailyStandardBusCount, 8);
}

TEST_F(TrafficTablesTest, LoadingDevicesReadByIdOrAll)
{
    Build(Insert("LoadsByDevice", "4, 'Falling weight 65 kN', 2, 65, 0, 150, 0, 0, 1, 10") +
          Insert("LoadsByDevice", "2, 'Curviameter 130 kN', 1, 130, 0.662, 0, 0, 0, 0, 10"));
    std::vector<TLoadByDevice> list;
    EXPECT_EQ(m_db.LoadLoadsByDevice(0, Kind::rkLoadsByDevice, list), -1);
    ASSERT_EQ(m_db.LoadLoadsByDevice(4, Kind::rkLoadsByDevice, list), 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Name, "Falling weight 65 kN");
    EXPECT_EQ(list[0].DeviceKind, 2);
    EXPECT_EQ(list[0].Load, 65.0);
    EXPECT_EQ(list[0].Radius, 150.0);
    EXPECT_TRUE(list[0].Locked);
    EXPECT_EQ(list[0].Etat, 10);
    ASSERT_EQ(m_db.LoadLoadsByDevice(0, Kind::rkAll, list), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Id, 2);
    EXPECT_EQ(list[0].Pressure, 0.662);
}
