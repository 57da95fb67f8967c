#include "DesignDatabaseFixture.h"

#include "foundation/KnownModuliAsphaltCls.h"
#include "platform/SqlDatabase.h"

using Kind = TDBRequestKind;

namespace
{

THMAValueCls Value(std::int32_t id, std::int32_t nameId, double temperature, double frequency, double modulus)
{
    THMAValueCls value;
    value.Id = id;
    value.NameId = nameId;
    value.Temperature = temperature;
    value.Frequency = frequency;
    value.Modulus = modulus;
    return value;
}

// A mix as the editor builds a new one: values without Ids yet.
TKnownModuliAsphaltCls NewMix(std::int32_t id, const std::string& name, bool wearingCourse)
{
    TKnownModuliAsphaltCls mix;
    mix.Id = id;
    mix.Name = name;
    mix.WearingCourse = wearingCourse;
    mix.State = 0;
    mix.Epsi6 = 100.5;
    mix.Values.Add(Value(0, id, 0.0, 10.0, 14000.0));
    mix.Values.Add(Value(0, id, 15.0, 10.0, 7000.0));
    mix.Values.Add(Value(0, id, 30.0, 10.0, 2000.0));
    return mix;
}

void ExpectSameValues(const THMAValueListCls& actual, const THMAValueListCls& expected)
{
    ASSERT_EQ(actual.Count(), expected.Count());
    for (int i = 0; i < actual.Count(); ++i)
    {
        SCOPED_TRACE("value " + std::to_string(i));
        EXPECT_EQ(actual.GetValue(i).Id, expected.GetValue(i).Id);
        EXPECT_EQ(actual.GetValue(i).NameId, expected.GetValue(i).NameId);
        EXPECT_EQ(actual.GetValue(i).Temperature, expected.GetValue(i).Temperature);
        EXPECT_EQ(actual.GetValue(i).Frequency, expected.GetValue(i).Frequency);
        EXPECT_EQ(actual.GetValue(i).Modulus, expected.GetValue(i).Modulus);
    }
}

} // namespace

class KnownModuliTables : public DesignDatabaseTest
{
protected:
    // One query's rows as text, read directly from the file ("|" between columns).
    std::vector<std::string> Stored(const std::string& sql)
    {
        auto db = platform::TSqlDatabase::OpenExisting(m_db.DatabasePath(), kKey);
        auto statement = db->Prepare(sql);
        std::vector<std::string> rows;
        while (statement.Step())
        {
            std::string row;
            for (int c = 0; c < statement.ColumnCount(); ++c)
                row += (c > 0 ? "|" : "") + TDBRow(statement).Text(c);
            rows.push_back(row);
        }
        return rows;
    }
    std::vector<std::string> StoredTables()
    {
        std::vector<std::string> rows = Stored("SELECT * FROM KnownModuliAsphaltName ORDER BY Id");
        for (const std::string& value : Stored("SELECT * FROM KnownModuliAsphaltValue ORDER BY Id"))
            rows.push_back("value " + value);
        return rows;
    }
};

TEST_F(KnownModuliTables, AMixRoundTripsThroughAppendLoadAndUpdate)
{
    Build("INSERT INTO KnownModuliAsphaltValue VALUES (2, 99, 0, 1, 1);");
    const TKnownModuliAsphaltCls mix = NewMix(7, "BBSG 0/10", true);
    ASSERT_EQ(m_db.SaveKnownModuliAsphalt(Kind::rkAppend, mix), 0);
    // The values take the free Ids 1, 3, 4; the modulus column comes before the frequency.
    EXPECT_EQ(StoredTables(),
              (std::vector<std::string>{"7|BBSG 0/10|1|0|0|100.5", "value 1|7|0|14000|10", "value 2|99|0|1|1",
                                        "value 3|7|15|7000|10", "value 4|7|30|2000|10"}));

    TKnownModuliAsphaltCls loaded = NewMix(1, "stale", false);
    loaded.LoadingFrequency = 5.0;
    ASSERT_EQ(m_db.LoadKnownModuliAsphalt(7, loaded), 0);
    EXPECT_EQ(loaded.Id, 7);
    EXPECT_EQ(loaded.Name, "BBSG 0/10");
    EXPECT_TRUE(loaded.WearingCourse);
    EXPECT_FALSE(loaded.Locked);
    EXPECT_EQ(loaded.State, 0);
    EXPECT_EQ(loaded.Epsi6, 100.5);
    EXPECT_EQ(loaded.LoadingFrequency, 0.0) << "the mix is cleared first";
    THMAValueListCls expected;
    expected.Add(Value(1, 7, 0.0, 10.0, 14000.0));
    expected.Add(Value(3, 7, 15.0, 10.0, 7000.0));
    expected.Add(Value(4, 7, 30.0, 10.0, 2000.0));
    ExpectSameValues(loaded.Values, expected);

    // The editor's change: name, state and moduli; each value is updated by its own Id.
    loaded.Name = "BBSG 0/10 bis";
    loaded.State = 11;
    loaded.Locked = true;
    loaded.Values.GetValue(1).Modulus = 7500.0;
    ASSERT_EQ(m_db.SaveKnownModuliAsphalt(Kind::rkUpdate, loaded), 0);
    TKnownModuliAsphaltCls reloaded;
    ASSERT_EQ(m_db.LoadKnownModuliAsphalt(7, reloaded), 0);
    EXPECT_EQ(reloaded.Name, "BBSG 0/10 bis");
    EXPECT_EQ(reloaded.State, 11);
    EXPECT_TRUE(reloaded.Locked);
    ExpectSameValues(reloaded.Values, loaded.Values);
    EXPECT_EQ(Count("KnownModuliAsphaltValue"), 4);
}

TEST_F(KnownModuliTables, MixListsHoldEitherWearingCourseOrOtherMixesWithTheirValues)
{
    // Any non-zero flag marks a wearing-course mix; rows planted in scrambled physical order.
    Build("INSERT INTO KnownModuliAsphaltName VALUES (5, 'E', 2, 0, 10, 90), (3, 'C', 1, 0, 10, 100),"
          "                                          (4, 'D', 0, 0, 10, 80);"
          "INSERT INTO KnownModuliAsphaltValue VALUES (12, 3, 15, 7000, 10), (11, 3, 0, 14000, 10),"
          "                                           (13, 4, 0, 9000, 10);");
    std::vector<TKnownModuliAsphaltCls> list;
    list.push_back(NewMix(1, "kept", true));
    ASSERT_EQ(m_db.LoadKnownModuliAsphaltList(true, list), 0);
    ASSERT_EQ(list.size(), 3u) << "the mixes are appended";
    EXPECT_EQ(list[0].Name, "kept");
    EXPECT_EQ(list[1].Name, "C");
    EXPECT_EQ(list[2].Name, "E");
    ASSERT_EQ(list[1].Values.Count(), 2);
    EXPECT_EQ(list[1].Values.GetValue(0).Id, 11);
    EXPECT_EQ(list[2].Values.Count(), 0);

    std::vector<TKnownModuliAsphaltCls> others;
    ASSERT_EQ(m_db.LoadKnownModuliAsphaltList(false, others), 0);
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].Name, "D");
    EXPECT_FALSE(others[0].WearingCourse);
    ASSERT_EQ(others[0].Values.Count(), 1);
    EXPECT_EQ(others[0].Values.GetValue(0).Modulus, 9000.0);
}

TEST_F(KnownModuliTables, InvalidArgumentsAndUnknownKindsChangeNothing)
{
    Build("INSERT INTO KnownModuliAsphaltName VALUES (3, 'C', 1, 0, 10, 100);"
          "INSERT INTO KnownModuliAsphaltValue VALUES (11, 3, 0, 14000, 10);");
    const std::vector<std::string> before = StoredTables();
    THMAValueListCls values;
    values.Add(Value(1, 1, 1, 1, 1));
    TKnownModuliAsphaltCls mix = NewMix(1, "kept", true);
    EXPECT_EQ(m_db.LoadKnownModuliAsphaltValues(0, values), -1);
    EXPECT_EQ(values.Count(), 1) << "untouched on -1";
    EXPECT_EQ(m_db.LoadKnownModuliAsphalt(0, mix), -1);
    EXPECT_EQ(mix.Name, "kept") << "untouched on -1";
    EXPECT_EQ(m_db.SaveKnownModuliAsphalt(Kind::rkAppend, NewMix(0, "no Id", true)), -1);
    EXPECT_EQ(m_db.SaveKnownModuliAsphalt(Kind::rkDelete, NewMix(8, "wrong kind", true)), -2);
    EXPECT_EQ(m_db.SaveKnownModuliAsphaltValue(Kind::rkUpdate, Value(0, 3, 0, 10, 1)), -1);
    EXPECT_EQ(m_db.SaveKnownModuliAsphaltValue(Kind::rkAll, Value(11, 3, 0, 10, 1)), -2);
    EXPECT_EQ(m_db.SaveKnownModuliAsphaltValue(Kind::rkUpdate, Value(12, 3, 0, 10, 1)), 0) << "no row";
    EXPECT_EQ(m_db.DeleteKnownModuliAsphaltValue(0), -1);
    EXPECT_EQ(m_db.DeleteKnownModuliAsphaltValues(0), -1);
    EXPECT_EQ(m_db.DeleteKnownModuliAsphalt(0), -1);
    EXPECT_EQ(StoredTables(), before);

    // An Id without a row reads as a cleared mix.
    EXPECT_EQ(m_db.LoadKnownModuliAsphalt(9, mix), 0);
    EXPECT_EQ(mix.Id, 0);
    EXPECT_EQ(mix.Name, "");
    EXPECT_EQ(mix.Values.Count(), 0);
}

TEST_F(KnownModuliTables, AFailingValueWriteLeavesBothTablesAsTheyWere)
{
    Build("INSERT INTO KnownModuliAsphaltName VALUES (3, 'C', 1, 0, 10, 100);"
          "INSERT INTO KnownModuliAsphaltValue VALUES (11, 3, 0, 14000, 10), (12, 3, 15, 7000, 10);"
          "CREATE TRIGGER Refuse BEFORE INSERT ON KnownModuliAsphaltValue WHEN NEW.Temperature = 15"
          " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const std::vector<std::string> before = StoredTables();

    // The second value of a new mix is refused after the mix's row and its first value were written.
    EXPECT_EQ(m_db.SaveKnownModuliAsphalt(Kind::rkAppend, NewMix(8, "new", false)), -2);
    EXPECT_EQ(StoredTables(), before);

    // A changed mix one of whose values has no Id: its row was already overwritten.
    TKnownModuliAsphaltCls mix;
    ASSERT_EQ(m_db.LoadKnownModuliAsphalt(3, mix), 0);
    mix.Name = "changed";
    mix.Values.GetValue(0).Modulus = 1.0;
    mix.Values.Add(Value(0, 3, 30.0, 10.0, 2000.0));
    EXPECT_EQ(m_db.SaveKnownModuliAsphalt(Kind::rkUpdate, mix), -2);
    EXPECT_EQ(StoredTables(), before);

    THMAValueListCls values;
    values.Add(Value(0, 3, 30.0, 10.0, 2000.0));
    values.Add(Value(0, 3, 15.0, 10.0, 7000.0));
    EXPECT_EQ(m_db.SaveKnownModuliAsphaltValues(Kind::rkAppend, values), -2);
    EXPECT_EQ(StoredTables(), before);
}

TEST_F(KnownModuliTables, DeletingAMixRemovesItsRowAndEveryValueOfIt)
{
    Build("INSERT INTO KnownModuliAsphaltName VALUES (3, 'C', 1, 0, 10, 100), (4, 'D', 0, 0, 10, 80);"
          "INSERT INTO KnownModuliAsphaltValue VALUES (11, 3, 0, 14000, 10), (12, 4, 0, 9000, 10),"
          "                                           (13, 3, 15, 7000, 10), (14, 6, 0, 1, 1);");
    EXPECT_EQ(m_db.DeleteKnownModuliAsphalt(3), 0);
    EXPECT_EQ(StoredTables(),
              (std::vector<std::string>{"4|D|0|0|10|80", "value 12|4|0|9000|10", "value 14|6|0|1|1"}));
    // Values whose mix row is gone leave too, so that a mix later created under Id 6 starts empty.
    EXPECT_EQ(m_db.DeleteKnownModuliAsphalt(6), 0);
    EXPECT_EQ(m_db.DeleteKnownModuliAsphaltValue(12), 0);
    EXPECT_EQ(m_db.DeleteKnownModuliAsphaltValues(4), 0) << "no value left: still done";
    EXPECT_EQ(StoredTables(), (std::vector<std::string>{"4|D|0|0|10|80"}));
}

TEST_F(KnownModuliTables, ValuesReadInKeyOrderAndANullInTheLastRowFailsTheRead)
{
    Build("INSERT INTO KnownModuliAsphaltName VALUES (3, 'C', 1, 0, 10, 100);"
          "INSERT INTO KnownModuliAsphaltValue VALUES (13, 3, 30, 2000, 10), (11, 3, 0, 14000, 10),"
          "                                           (12, 3, 15, 7000, 10);");
    THMAValueListCls values;
    ASSERT_EQ(m_db.LoadKnownModuliAsphaltValues(3, values), 0);
    ASSERT_EQ(values.Count(), 3);
    EXPECT_EQ(values.GetValue(0).Id, 11);
    EXPECT_EQ(values.GetValue(2).Id, 13);

    AllowNulls("KnownModuliAsphaltValue");
    Sql("INSERT INTO KnownModuliAsphaltValue VALUES (14, 3, 40, NULL, 10);");
    EXPECT_EQ(m_db.LoadKnownModuliAsphaltValues(3, values), -2);
    EXPECT_EQ(values.Count(), 3) << "the values read before the failure stay";
    TKnownModuliAsphaltCls mix;
    EXPECT_EQ(m_db.LoadKnownModuliAsphalt(3, mix), -2);
    std::vector<TKnownModuliAsphaltCls> list;
    EXPECT_EQ(m_db.LoadKnownModuliAsphaltList(true, list), -2);
    EXPECT_TRUE(list.empty());
}
