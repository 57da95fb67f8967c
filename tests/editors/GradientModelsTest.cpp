// The thermal-gradient models as the gradient windows read and write them: a model comes back 1-based
// with its row Ids, a missing row is a failure, and a model is written and deleted with its rows and
// links as one change of the database, reaching its rows through its own Id only.
#include "editors/GradientModels.h"
#include "editors/MessageFormat.h"
#include "tests/editors/GradientRows.h"
#include "tests/foundation/DesignDatabaseFixture.h"

#include <algorithm>
#include <charconv>
#include <string>

using namespace gradienttest;

namespace
{

TGradientModelEntry Entry(const std::string& name, double shift)
{
    TGradientModelEntry entry;
    entry.Name = name;
    entry.RoadWidth = 7000;
    entry.CoordY = 1166.6666666666667;
    for (std::size_t k = 1; k <= 3; ++k)
    {
        entry.Dilatation[k] = 1e-5 * static_cast<double>(k) + shift * 1e-7;
        entry.Percentages[k] = 100.0 / 3.0 + shift;
        for (std::size_t j = 1; j <= 3; ++j)
            entry.Gradients[j][k] = -0.05 * static_cast<double>(j) + 0.01 * static_cast<double>(k) + shift;
    }
    return entry;
}

// The model ModelSql(7) stores, read as the database reads its reals.
TGradientModelEntry StoredDalle()
{
    const auto real = [](const std::string& text)
    {
        double value = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    TGradientModelEntry entry;
    entry.Name = "Dalle";
    entry.RoadWidth = 7500;
    entry.CoordY = 1250.5;
    for (std::size_t k = 1; k <= 3; ++k)
    {
        entry.Dilatation[k] = real("0.00001" + std::to_string(k));
        entry.Percentages[k] = 20.0 * static_cast<double>(k);
        for (std::size_t j = 1; j <= 3; ++j)
            entry.Gradients[j][k] = real(std::to_string(j) + "." + std::to_string(k));
    }
    return entry;
}

// Makes the database refuse one kind of change of one table.
std::string RefuseSql(const std::string& table, const std::string& change)
{
    return "DROP TRIGGER IF EXISTS Refuse; CREATE TRIGGER Refuse BEFORE " + change + " ON " + table +
           " BEGIN SELECT RAISE(ABORT, 'refused'); END;";
}

} // namespace

class GradientModels : public DesignDatabaseTest
{
protected:
    // Every row of the model's tables and links, to see that a failed change left nothing.
    int RowCount()
    {
        return Count("GrThModels") + Count("GrThLayers") + Count("GrThPeriodes") + Count("GrThValues") +
               Count("LoadTransferAtJoints_ThermalGradientModel");
    }
    void ExpectStored(std::int32_t id, const TGradientModelEntry& entry)
    {
        TGradientModelReader reader(m_db);
        std::string name;
        std::int32_t width = 0;
        double y = 0;
        ASSERT_EQ(reader.GetModel(id, name, width, y), 0);
        EXPECT_EQ(name, entry.Name);
        EXPECT_EQ(width, entry.RoadWidth);
        EXPECT_EQ(y, entry.CoordY);
        TGrThVector coefficients;
        TGrThVector percentages;
        TGrThMatrix gradients;
        ASSERT_EQ(reader.LoadModelValues(id, coefficients, gradients, percentages), 0);
        for (std::size_t k = 1; k <= 3; ++k)
        {
            EXPECT_EQ(coefficients[k], entry.Dilatation[k]);
            EXPECT_EQ(percentages[k], entry.Percentages[k]);
            for (std::size_t j = 1; j <= 3; ++j)
                EXPECT_EQ(gradients.At(j, k), entry.Gradients[j][k]) << j << ", " << k;
        }
    }
};

TEST_F(GradientModels, ListingAnEmptyTableGivesArraysOfOneEntry)
{
    Build();
    TGradientModelReader reader(m_db);
    TGrThModelNames names{"stale", "stale"};
    TGrThId ids{5, 6, 7};
    ASSERT_EQ(reader.ListModels(names, ids), 0);
    EXPECT_EQ(names.size(), 1u);
    EXPECT_EQ(ids.size(), 1u);
}

TEST_F(GradientModels, AModelComesBackOneBasedWithItsRowIds)
{
    Build(ModelSql(7) + ModelSql(8, "Autre"));
    TGradientModelReader reader(m_db);
    TGrThModelNames names;
    TGrThId ids;
    ASSERT_EQ(reader.ListModels(names, ids), 0);
    EXPECT_EQ(names, (TGrThModelNames{"", "Dalle", "Autre"}));
    EXPECT_EQ(ids, (TGrThId{0, 7, 8}));

    std::string name;
    std::int32_t width = 0;
    double y = 0;
    ASSERT_EQ(reader.GetModel(8, name, width, y), 0);
    EXPECT_EQ(name, "Autre");
    EXPECT_EQ(width, 7500);
    EXPECT_DOUBLE_EQ(y, 1250.5);

    TGrThVector coefficients;
    TGrThVector percentages;
    TGrThMatrix gradients;
    ASSERT_EQ(reader.LoadModelValues(7, coefficients, gradients, percentages), 0);
    ASSERT_EQ(gradients.Rows(), 4u);
    ASSERT_EQ(gradients.Columns(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(gradients.At(0, i), 0.0);
        EXPECT_EQ(gradients.At(i, 0), 0.0);
    }
    EXPECT_DOUBLE_EQ(gradients.At(2, 3), 2.3) << "[period][layer]";
    EXPECT_DOUBLE_EQ(coefficients[3], 0.000013);
    EXPECT_DOUBLE_EQ(percentages[2], 40.0);
    EXPECT_EQ(reader.RowIds().LayerIds, (TGrThId{0, 71, 72, 73}));
    EXPECT_EQ(reader.RowIds().PeriodIds, (TGrThId{0, 81, 82, 83}));
    EXPECT_EQ(reader.RowIds().ValueIds[3][1], 731);
}

TEST_F(GradientModels, AMissingRowIsAFailureNotACrash)
{
    Build(ModelSql(7) + "DELETE FROM GrThValues WHERE Id = 722;");
    TGradientModelReader reader(m_db);
    TGrThVector coefficients;
    TGrThVector percentages;
    TGrThMatrix gradients;
    EXPECT_EQ(reader.LoadModelValues(7, coefficients, gradients, percentages), -3);
    EXPECT_DOUBLE_EQ(gradients.At(1, 1), 1.1) << "the values found are given all the same";
    EXPECT_EQ(reader.LoadModelValues(9, coefficients, gradients, percentages), -1) << "a model without rows";
    std::string name = "kept";
    std::int32_t width = 1;
    double y = 2;
    EXPECT_EQ(reader.GetModel(9, name, width, y), -1);
    EXPECT_EQ(name, "kept");
}

TEST_F(GradientModels, AnAddedModelHasItsRowsAndLinks)
{
    Build(kJointTypes);
    std::int32_t id = 0;
    const TGradientModelEntry entry = Entry("Nouveau", 0.0);
    ASSERT_TRUE(
        SaveGradientModel(m_db, entry, id, 0, {{2, "Sans goujons", true}, {3, "Goujons", false}}).Done());
    EXPECT_EQ(id, 1);
    EXPECT_EQ(Count("GrThModels"), 1);
    EXPECT_EQ(Count("GrThLayers"), 3);
    EXPECT_EQ(Count("GrThPeriodes"), 3);
    EXPECT_EQ(Count("GrThValues"), 9);
    ExpectStored(id, entry);
    std::vector<TLTAJ_ThGrModelCls> links;
    ASSERT_EQ(m_db.LoadLTAJ_ThGrModel(id, TDBRequestKind::rkGrThModels, links), 0);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].JointTypeId, 2);
    EXPECT_TRUE(links[0].IsDefault);
    EXPECT_EQ(links[1].JointTypeId, 3);
    EXPECT_FALSE(links[1].IsDefault);
}

TEST_F(GradientModels, AModifiedModelKeepsItsRowIdsAndFollowsItsLinks)
{
    Build(kJointTypes + ModelSql(7) + ModelSql(8, "Autre") +
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (1, 1, 7, 1);"
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (2, 2, 7, 0);"
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (3, 1, 8, 0);");
    std::int32_t id = 7;
    const TGradientModelEntry entry = Entry("Dalle modifiée", 0.5);
    ASSERT_TRUE(
        SaveGradientModel(m_db, entry, id, 11, {{2, "Sans goujons", true}, {3, "Goujons", false}}).Done());
    EXPECT_EQ(id, 7);
    ExpectStored(7, entry);
    TGradientModelReader reader(m_db);
    TGrThVector coefficients;
    TGrThVector percentages;
    TGrThMatrix gradients;
    ASSERT_EQ(reader.LoadModelValues(7, coefficients, gradients, percentages), 0);
    EXPECT_EQ(reader.RowIds().LayerIds, (TGrThId{0, 71, 72, 73}));
    EXPECT_EQ(reader.RowIds().ValueIds[2][2], 722);
    std::vector<TGTModel> model;
    ASSERT_EQ(m_db.LoadGrThModels(7, TDBRequestKind::rkGrThModels, model), 0);
    EXPECT_EQ(model.at(0).Etat, 11);
    // Type 1 is no longer linked, type 2 keeps its link row, type 3 gets one; model 8 is untouched.
    std::vector<TLTAJ_ThGrModelCls> links;
    ASSERT_EQ(m_db.LoadLTAJ_ThGrModel(0, TDBRequestKind::rkAll, links), 0);
    ASSERT_EQ(links.size(), 3u);
    const auto find = [&links](std::int32_t type, std::int32_t model)
    {
        return std::find_if(links.begin(), links.end(),
                            [&](const TLTAJ_ThGrModelCls& l)
                            { return l.JointTypeId == type && l.ModelId == model; });
    };
    ASSERT_NE(find(2, 7), links.end());
    EXPECT_EQ(find(2, 7)->Id, 2);
    EXPECT_TRUE(find(2, 7)->IsDefault);
    ASSERT_NE(find(3, 7), links.end());
    EXPECT_FALSE(find(3, 7)->IsDefault);
    EXPECT_EQ(find(1, 7), links.end());
    ASSERT_NE(find(1, 8), links.end());
    EXPECT_EQ(find(1, 8)->Id, 3);
    TGrThVector otherCoefficients;
    TGrThVector otherPercentages;
    TGrThMatrix otherGradients;
    ASSERT_EQ(reader.LoadModelValues(8, otherCoefficients, otherGradients, otherPercentages), 0);
    EXPECT_DOUBLE_EQ(otherGradients.At(3, 2), 3.2);
}

TEST_F(GradientModels, AModelMissingRowsGetsThemBackWhenModified)
{
    Build(kJointTypes + ModelSql(7) +
          "DELETE FROM GrThValues WHERE Id = 722; DELETE FROM GrThPeriodes WHERE Id = 83;");
    std::int32_t id = 7;
    const TGradientModelEntry entry = Entry("Dalle", 0.25);
    ASSERT_TRUE(SaveGradientModel(m_db, entry, id, 1, {{1, "Goujons", true}}).Done());
    ExpectStored(7, entry);
}

TEST_F(GradientModels, AFailedWriteLeavesNothingWritten)
{
    struct Case
    {
        const char* table;
        TGradientStoreFailure::TKind failure;
    };
    const Case cases[] = {
        {"GrThModels", TGradientStoreFailure::TKind::ModelWrite},
        {"GrThLayers", TGradientStoreFailure::TKind::LayerWrite},
        {"GrThPeriodes", TGradientStoreFailure::TKind::PeriodWrite},
        {"GrThValues", TGradientStoreFailure::TKind::ValueWrite},
        {"LoadTransferAtJoints_ThermalGradientModel", TGradientStoreFailure::TKind::LinkWrite},
    };
    Build(kJointTypes + ModelSql(7));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.table);
        Sql(std::string("DROP TRIGGER IF EXISTS Refuse; CREATE TRIGGER Refuse BEFORE INSERT ON ") + c.table +
            " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        const int before = RowCount();
        std::int32_t id = 0;
        const TGradientStoreFailure failure =
            SaveGradientModel(m_db, Entry("Nouveau", 0), id, 0, {{1, "Goujons", false}});
        EXPECT_EQ(failure.Kind, c.failure);
        EXPECT_EQ(id, 0);
        EXPECT_EQ(RowCount(), before);
    }
}

TEST_F(GradientModels, ADeletedModelTakesItsRowsAndLinksAlong)
{
    Build(kJointTypes + ModelSql(7) + ModelSql(8, "Autre") +
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (1, 1, 7, 1);"
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (2, 1, 8, 0);");
    ASSERT_TRUE(DeleteGradientModel(m_db, 7).Done());
    EXPECT_EQ(Count("GrThModels"), 1);
    EXPECT_EQ(Count("GrThLayers"), 3);
    EXPECT_EQ(Count("GrThPeriodes"), 3);
    EXPECT_EQ(Count("GrThValues"), 9);
    EXPECT_EQ(Count("LoadTransferAtJoints_ThermalGradientModel"), 1);

    Sql("CREATE TRIGGER Refuse BEFORE DELETE ON GrThModels BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const int before = RowCount();
    EXPECT_EQ(DeleteGradientModel(m_db, 8).Kind, TGradientStoreFailure::TKind::ModelDelete);
    EXPECT_EQ(RowCount(), before) << "the values, periods and layers deleted first are back";
}

TEST_F(GradientModels, AChangeTheDatabaseRefusesLeavesTheStoredModelAsItWas)
{
    // The model's rows are rewritten in place one after the other: a refusal anywhere takes back those
    // rewritten before it, the model row first among them.
    struct Case
    {
        const char* table;
        const char* change;
        TGradientStoreFailure::TKind failure;
    };
    using K = TGradientStoreFailure::TKind;
    const Case cases[] = {
        {"GrThModels", "UPDATE", K::ModelWrite},
        {"GrThLayers", "UPDATE", K::LayerWrite},
        {"GrThPeriodes", "UPDATE", K::PeriodWrite},
        {"GrThValues", "UPDATE", K::ValueWrite},
        {"LoadTransferAtJoints_ThermalGradientModel", "DELETE", K::LinkDelete},
        {"LoadTransferAtJoints_ThermalGradientModel", "INSERT", K::LinkWrite},
    };
    Build(kJointTypes + ModelSql(7) +
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (1, 1, 7, 1);");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.change) + " " + c.table);
        Sql(RefuseSql(c.table, c.change));
        std::int32_t id = 7;
        // Type 1 unlinked, type 2 linked: one link row deleted, one appended.
        const TGradientStoreFailure failure =
            SaveGradientModel(m_db, Entry("Dalle modifiée", 0.5), id, 1, {{2, "Sans goujons", true}});
        EXPECT_EQ(failure.Kind, c.failure);
        ExpectStored(7, StoredDalle());
        std::vector<TGTModel> model;
        ASSERT_EQ(m_db.LoadGrThModels(7, TDBRequestKind::rkGrThModels, model), 0);
        EXPECT_EQ(model.at(0).Etat, 10);
        std::vector<TLTAJ_ThGrModelCls> links;
        ASSERT_EQ(m_db.LoadLTAJ_ThGrModel(7, TDBRequestKind::rkGrThModels, links), 0);
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links[0].JointTypeId, 1);
        EXPECT_TRUE(links[0].IsDefault);
    }
}

TEST_F(GradientModels, ADeleteTakesEveryRowOfTheModelFoundByItsIdOrNone)
{
    // Model 7 holds a fourth layer with its values and lacks one value row; model 8 shares nothing with it.
    const std::string rows = kJointTypes + ModelSql(7) + ModelSql(8, "Autre") +
                             "INSERT INTO GrThLayers VALUES (74, 4, 7, 0.00002);"
                             "INSERT INTO GrThValues VALUES (741, 4.1, 74, 81);"
                             "INSERT INTO GrThValues VALUES (742, 4.2, 74, 82);"
                             "DELETE FROM GrThValues WHERE Id = 722;"
                             "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (1, 1, 7, 1);"
                             "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (2, 2, 7, 0);"
                             "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (3, 1, 8, 0);";
    using K = TGradientStoreFailure::TKind;
    struct Case
    {
        const char* refusedTable; // nullptr: the delete goes through
        K failure;
    };
    const Case cases[] = {
        {"GrThValues", K::ValueDelete},
        {"GrThPeriodes", K::PeriodDelete},
        {"GrThLayers", K::LayerDelete},
        {"GrThModels", K::ModelDelete},
        {"LoadTransferAtJoints_ThermalGradientModel", K::LinkDelete},
        {nullptr, K::None},
    };
    Build(rows);
    const int modelRows = 1 + 4 + 3 + 10 + 2;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.refusedTable ? c.refusedTable : "nothing refused");
        Sql(c.refusedTable ? RefuseSql(c.refusedTable, "DELETE") : "DROP TRIGGER IF EXISTS Refuse;");
        const int before = RowCount();
        EXPECT_EQ(DeleteGradientModel(m_db, 7).Kind, c.failure);
        EXPECT_EQ(RowCount(), c.refusedTable ? before : before - modelRows);
    }
    // What is left is model 8, whole.
    EXPECT_EQ(Count("GrThModels"), 1);
    EXPECT_EQ(Count("GrThLayers"), 3);
    EXPECT_EQ(Count("GrThValues"), 9);
    EXPECT_EQ(Count("LoadTransferAtJoints_ThermalGradientModel"), 1);
    TGradientModelReader reader(m_db);
    TGrThVector coefficients;
    TGrThVector percentages;
    TGrThMatrix gradients;
    EXPECT_EQ(reader.LoadModelValues(8, coefficients, gradients, percentages), 0);
}

TEST(GradientModelRules, DefaultLinksAreCheckedAgainstTheOtherModels)
{
    // Type 1 has model 5 as its default, type 2 has model 7 (the one saved), type 3 has none.
    const auto link = [](std::int32_t type, std::int32_t model, bool isDefault)
    {
        TLTAJ_ThGrModelCls l;
        l.JointTypeId = type;
        l.ModelId = model;
        l.IsDefault = isDefault;
        return l;
    };
    const std::vector<TLTAJ_ThGrModelCls> links = {link(1, 5, true), link(2, 7, true), link(3, 5, false)};
    struct Case
    {
        const char* what;
        std::int32_t model;
        std::vector<TLinkedJointType> linked;
        std::string taken;
        std::vector<std::string> without;
    };
    const Case cases[] = {
        {"a second default for type 1", 7, {{1, "A", true}}, "A", {}},
        {"the model's own default kept", 7, {{2, "B", true}}, "", {}},
        {"the model's own default dropped", 7, {{2, "B", false}}, "", {"B"}},
        {"a type without default left unmarked", 7, {{3, "C", false}, {1, "A", false}}, "", {"C"}},
        {"a new model: every default is another's", 0, {{2, "B", true}}, "B", {}},
        {"the first conflict ends the check", 7, {{3, "C", false}, {1, "A", true}}, "A", {"C"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const TDefaultLinkCheck check = CheckDefaultLinks(links, c.model, c.linked);
        EXPECT_EQ(check.TakenDefault, c.taken);
        EXPECT_EQ(check.WithoutDefault, c.without);
    }
}

TEST(GradientModelRules, MessagesNameTheirTypesAndModels)
{
    EXPECT_EQ(JoinNamesForQuestion({"Goujons", "Sans goujons", "A,B", "Le \"type\""}),
              "Goujons,\"Sans goujons\",\"A,B\",\"Le \"\"type\"\"\"");
    EXPECT_EQ(FormatMessage("modèle [%s] (ID [%d])!", {"Dalle", "7"}), "modèle [Dalle] (ID [7])!");
    EXPECT_EQ(FormatMessage("l'id [%d] dans la table [%s]", {"3"}), "l'id [3] dans la table [%s]");
    EXPECT_EQ(FormatMessage("100 %", {"x"}), "100 %");
}
