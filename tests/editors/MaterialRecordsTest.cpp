// The material families as the materials browser and its record dialog read, write and delete them.
#include "editors/MaterialRecords.h"
#include "foundation/KnownModuliAsphaltCls.h"
#include "tests/editors/GradientRows.h"
#include "tests/foundation/DesignDatabaseFixture.h"

using F = TMaterialFamily;

namespace
{

const TMaterialKind kEveryKind[] = {
    {F::Asphalt, 1},
    {F::Asphalt, 2},
    {F::Concrete, 1},
    {F::Concrete, 2},
    {F::BoundFoundation, 1},
    {F::UnboundFoundation, 1},
    {F::SubFoundation, 1},
    {F::Soil, 1},
    {F::KnownModuliAsphalt, 1},
};

// A record using every value of its kind with numbers that have no short decimal form.
TMaterialRecord Sample(TMaterialKind kind, std::int32_t id, const std::string& name, std::int32_t state = 0)
{
    TMaterialRecord record{id, name, {}, kind.Family == F::Asphalt, false, state};
    for (int i = 0; i < MaterialValueCount(kind); ++i)
        record.Values[static_cast<std::size_t>(i)] = 1.0 / 3.0 + i + id;
    if (kind.Family == F::KnownModuliAsphalt)
        record.Values[0] = 10.0; // the frequency comes from the parameter, not from the record
    return record;
}

std::string KindName(TMaterialKind kind)
{
    return MaterialTable(kind) + std::string(" ") + std::to_string(kind.SubFamily);
}

} // namespace

class MaterialRecords : public DesignDatabaseTest
{
protected:
    void ExpectStored(TMaterialKind kind, const TMaterialRecord& expected)
    {
        const auto stored = ReadMaterial(m_db, kind, expected.Id);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->Name, expected.Name);
        EXPECT_EQ(stored->State, expected.State);
        EXPECT_FALSE(stored->Locked);
        EXPECT_EQ(stored->NonClassic, expected.NonClassic);
        EXPECT_EQ(stored->Values, expected.Values); // to the bit
    }
};

TEST_F(MaterialRecords, EveryKindIsWrittenAndReadBackToTheBit)
{
    Build();
    for (const TMaterialKind kind : kEveryKind)
    {
        SCOPED_TRACE(KindName(kind));
        TMaterialRecord record = Sample(kind, 4, "Nouveau");
        ASSERT_EQ(WriteMaterial(m_db, kind, true, record, 10.0), 0);
        ExpectStored(kind, record);
        record.Name = "Changé";
        record.State = 11;
        record.Values[static_cast<std::size_t>(MaterialValueCount(kind)) - 1] = 2.0 / 7.0;
        ASSERT_EQ(WriteMaterial(m_db, kind, false, record, 99.0), 0);
        ExpectStored(kind, record);
        std::vector<TMaterialRecord> all;
        ASSERT_EQ(ReadMaterials(m_db, kind, all), 0);
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all.front().Name, "Changé");
    }
}

TEST_F(MaterialRecords, KnownModuliAreTakenAndWrittenByTemperatureNotByPosition)
{
    Build();
    TKnownModuliAsphaltCls mix;
    mix.Id = 5;
    mix.Name = "BBME";
    mix.WearingCourse = true;
    mix.Epsi6 = 100.5;
    mix.State = 10;
    // Stored out of temperature order, with a fourth point at 10 °C that the dialog does not show.
    for (const auto& [temperature, modulus] :
         std::vector<std::pair<double, double>>{{30, 3000}, {0, 14000}, {10, 11000}, {15, 9000}})
        mix.Values.Add({0, 5, temperature, 10, modulus});
    ASSERT_EQ(m_db.SaveKnownModuliAsphalt(TDBRequestKind::rkAppend, mix), 0);

    const auto shown = ReadMaterial(m_db, {F::KnownModuliAsphalt, 1}, 5);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Values[0], 10.0);
    EXPECT_EQ(shown->Values[1], 14000.0);
    EXPECT_EQ(shown->Values[2], 9000.0);
    EXPECT_EQ(shown->Values[3], 3000.0);

    TMaterialRecord changed = *shown;
    changed.Values = {25.0, 15000.0, 9500.0, 3500.0, 101.0};
    changed.State = 11;
    ASSERT_EQ(WriteMaterial(m_db, {F::KnownModuliAsphalt, 1}, false, changed, 25.0), 0);
    TKnownModuliAsphaltCls stored;
    ASSERT_EQ(m_db.LoadKnownModuliAsphalt(5, stored), 0);
    EXPECT_DOUBLE_EQ(stored.GetModulusAt(1), 15000.0);
    EXPECT_DOUBLE_EQ(stored.GetModulusAt(2), 9500.0);
    EXPECT_DOUBLE_EQ(stored.GetModulusAt(3), 3500.0);
    ASSERT_EQ(stored.Values.Count(), 4);
    for (const THMAValueCls& value : stored.Values)
    {
        EXPECT_EQ(value.Frequency, 10.0) << "frequencies stay as stored";
        if (value.Temperature == 10.0)
        {
            EXPECT_EQ(value.Modulus, 11000.0);
        }
    }
    EXPECT_EQ(stored.Epsi6, 101.0);
    EXPECT_TRUE(stored.WearingCourse);
}

TEST_F(MaterialRecords, AMixMissingATemperatureShowsItEmpty)
{
    Build();
    TKnownModuliAsphaltCls mix;
    mix.Id = 2;
    mix.Name = "Deux points";
    mix.Values.Add({0, 2, 0, 10, 14000});
    mix.Values.Add({0, 2, 30, 10, 3000});
    ASSERT_EQ(m_db.SaveKnownModuliAsphalt(TDBRequestKind::rkAppend, mix), 0);
    std::vector<TMaterialRecord> all;
    ASSERT_EQ(ReadMaterials(m_db, {F::KnownModuliAsphalt, 2}, all), 0);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].Values[1], 14000.0);
    EXPECT_FALSE(all[0].Values[2]);
    EXPECT_EQ(all[0].Values[3], 3000.0);
}

TEST_F(MaterialRecords, AModulusGivenForATemperatureTheMixLacksBecomesAValue)
{
    Build();
    TKnownModuliAsphaltCls mix;
    mix.Id = 2;
    mix.Name = "Deux points";
    mix.Values.Add({0, 2, 30, 8, 3000});
    mix.Values.Add({0, 2, 0, 8, 14000});
    ASSERT_EQ(m_db.SaveKnownModuliAsphalt(TDBRequestKind::rkAppend, mix), 0);
    TMaterialRecord record = *ReadMaterial(m_db, {F::KnownModuliAsphalt, 1}, 2);
    record.Values[2] = 8500.0;
    ASSERT_EQ(WriteMaterial(m_db, {F::KnownModuliAsphalt, 1}, false, record, 10.0), 0);
    TKnownModuliAsphaltCls stored;
    ASSERT_EQ(m_db.LoadKnownModuliAsphalt(2, stored), 0);
    ASSERT_EQ(stored.Values.Count(), 3);
    EXPECT_EQ(stored.Values.GetValue(2).Temperature, 15.0);
    EXPECT_EQ(stored.Values.GetValue(2).Modulus, 8500.0);
    EXPECT_EQ(stored.Values.GetValue(2).Frequency, 8.0) << "the frequency of the mix's other values";
    EXPECT_EQ(ReadMaterial(m_db, {F::KnownModuliAsphalt, 1}, 2)->Values, record.Values);
}

TEST_F(MaterialRecords, ANewMixGetsThreeValuesAtTheParameterFrequency)
{
    Build();
    TMaterialRecord record = Sample({F::KnownModuliAsphalt, 2}, 3, "Neuf");
    ASSERT_EQ(WriteMaterial(m_db, {F::KnownModuliAsphalt, 2}, true, record, 12.5), 0);
    TKnownModuliAsphaltCls stored;
    ASSERT_EQ(m_db.LoadKnownModuliAsphalt(3, stored), 0);
    EXPECT_FALSE(stored.WearingCourse);
    ASSERT_EQ(stored.Values.Count(), 3);
    const double temperatures[] = {0, 15, 30};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(stored.Values.GetValue(i).Temperature, temperatures[i]);
        EXPECT_EQ(stored.Values.GetValue(i).Frequency, 12.5);
        EXPECT_EQ(stored.Values.GetValue(i).Modulus, *record.Values[static_cast<std::size_t>(i) + 1]);
    }
}

TEST_F(MaterialRecords, ARecordIsDeletedWithWhatHangsOnIt)
{
    Build(gradienttest::ModelSql(7) + gradienttest::ModelSql(8, "Autre"));
    for (const TMaterialKind kind : kEveryKind)
    {
        SCOPED_TRACE(KindName(kind));
        ASSERT_EQ(WriteMaterial(m_db, kind, true, Sample(kind, 1, "Un"), 10.0), 0);
        ASSERT_EQ(WriteMaterial(m_db, kind, true, Sample(kind, 2, "Deux"), 10.0), 0);
    }
    for (const auto& [id, joint, model] : {std::tuple{1, 1, 7}, {2, 1, 8}, {3, 2, 7}})
        ASSERT_EQ(m_db.SaveLTAJ_ThGrModel(TDBRequestKind::rkAppend, {id, joint, model, id == 1}), 0);

    for (const TMaterialKind kind : kEveryKind)
    {
        SCOPED_TRACE(KindName(kind));
        ASSERT_EQ(DeleteMaterial(m_db, kind, 1), 0);
        std::vector<TMaterialRecord> all;
        ASSERT_EQ(ReadMaterials(m_db, kind, all), 0);
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all.front().Id, 2);
    }
    // The joint type's links went with it; the other type's link stayed.
    EXPECT_EQ(Count("LoadTransferAtJoints_ThermalGradientModel"), 1);
    EXPECT_EQ(Count("KnownModuliAsphaltValue"), 3);
}

TEST_F(MaterialRecords, AWriteOrDeleteTheDatabaseRefusesChangesNothing)
{
    Build(gradienttest::ModelSql(7));
    for (const TMaterialKind kind : kEveryKind)
        ASSERT_EQ(WriteMaterial(m_db, kind, true, Sample(kind, 1, "Un"), 10.0), 0);
    ASSERT_EQ(m_db.SaveLTAJ_ThGrModel(TDBRequestKind::rkAppend, {1, 1, 7, true}), 0);
    // The children go first: refusing the parent's delete must bring them back.
    for (const char* table :
         {"CouchesRoulEnrobe", "SousCouchesEnrobe", "Beton", "TypeTransfertJoint", "FondationLiee",
          "FondationNonLiee", "SousFondation", "Sol", "KnownModuliAsphaltName", "KnownModuliAsphaltValue"})
        Sql(std::string("CREATE TRIGGER Refuse") + table + " BEFORE DELETE ON " + table +
            " BEGIN SELECT RAISE(ABORT, 'refused'); END;"
            "CREATE TRIGGER RefuseChange" +
            table + " BEFORE UPDATE ON " + table + " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    for (const TMaterialKind kind : kEveryKind)
    {
        SCOPED_TRACE(KindName(kind));
        TMaterialRecord changed = Sample(kind, 1, "Autre nom", 1);
        EXPECT_NE(WriteMaterial(m_db, kind, false, changed, 10.0), 0);
        EXPECT_NE(DeleteMaterial(m_db, kind, 1), 0);
        if (kind.Family != F::KnownModuliAsphalt)
            ExpectStored(kind, Sample(kind, 1, "Un"));
    }
    EXPECT_EQ(Count("LoadTransferAtJoints_ThermalGradientModel"), 1);
    EXPECT_EQ(Count("KnownModuliAsphaltValue"), 3);
    const auto mix = ReadMaterial(m_db, {F::KnownModuliAsphalt, 1}, 1);
    ASSERT_TRUE(mix);
    EXPECT_EQ(mix->Name, "Un");
}

TEST_F(MaterialRecords, AMissingOrUnreadableRecordGivesNoDeliveredValues)
{
    Build();
    for (const TMaterialKind kind : kEveryKind)
    {
        SCOPED_TRACE(KindName(kind));
        EXPECT_FALSE(ReadMaterial(m_db, kind, 9));
    }
    AllowNulls("Sol");
    Sql("INSERT INTO Sol VALUES (9, 'Limon', NULL, 0.35, 0.045, 0, 10);");
    EXPECT_FALSE(ReadMaterial(m_db, {F::Soil, 1}, 9));
}

TEST(MaterialEntry, RequiredFieldsAndUniqueNamesPerKind)
{
    const std::vector<TMaterialRecord> table = {{1, "B25", {}, false, false, 0},
                                                {2, "Grave", {}, false, false, 0}};
    struct Case
    {
        TMaterialKind kind;
        std::array<std::string, 6> fields;
        std::int32_t id;
        TMaterialEntryCheck expected;
    };
    using C = TMaterialEntryCheck;
    const Case cases[] = {
        {{F::Concrete, 1}, {"B30", "30", "", "", "", ""}, 3, C::Done},
        {{F::Concrete, 1}, {"B30", " ", "", "", "", ""}, 3, C::MissingData},
        {{F::Concrete, 2}, {"Goujons", "0.7", "", "", "", ""}, 3, C::MissingData},
        {{F::UnboundFoundation, 1}, {"GNT", "200", "0.35", "", "", ""}, 3, C::Done},
        {{F::Soil, 1}, {"Limon", "50", "0.35", "", "", ""}, 3, C::MissingData},
        {{F::BoundFoundation, 1}, {"GC", "2300", "0.5", "\t", "", ""}, 3, C::MissingData},
        {{F::Asphalt, 1}, {"BB", "5.4", "6", "50", "50", ""}, 3, C::MissingData},
        {{F::Asphalt, 2}, {"GB", "4.2", "8", "35", "52", "90"}, 3, C::Done},
        {{F::KnownModuliAsphalt, 1}, {"BBM", "10", "14000", "9000", "", "100"}, 3, C::MissingData},
        {{F::Concrete, 1}, {"", "30", "", "", "", ""}, 3, C::MissingData},
        // Names are compared trimmed and exactly, other records only.
        {{F::Concrete, 1}, {"  B25 ", "30", "", "", "", ""}, 3, C::NameUsed},
        {{F::Concrete, 1}, {"B25", "30", "", "", "", ""}, 1, C::Done},
        {{F::Concrete, 1}, {"b25", "30", "", "", "", ""}, 3, C::Done},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(KindName(c.kind) + " " + c.fields[0]);
        EXPECT_EQ(CheckMaterialEntry(c.kind, c.fields, c.id, table), c.expected);
    }
}
