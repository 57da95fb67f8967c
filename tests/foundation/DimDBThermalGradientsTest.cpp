#include "DesignDatabaseFixture.h"

#include "platform/SqlDatabase.h"

#include <array>
#include <functional>

using Kind = TDBRequestKind;
using Columns = std::vector<platform::SqlValue>;
using Ids = std::vector<std::int32_t>;

namespace
{

constexpr const char* kLinks = "LoadTransferAtJoints_ThermalGradientModel";

// The fields of each record in the column order of its table.
Columns ColumnsOf(const TGTModel& r)
{
    return {DBValue(r.Id),          DBValue(r.Nom),    DBValue(r.LargeurChaussee),
            DBValue(r.CoordCalcul), DBValue(r.Locked), DBValue(r.Etat)};
}
Columns ColumnsOf(const TGTLayer& r)
{
    return {DBValue(r.Id), DBValue(r.LayerNumber), DBValue(r.ModelId), DBValue(r.Dilatation)};
}
Columns ColumnsOf(const TGTPeriode& r)
{
    return {DBValue(r.Id), DBValue(r.PeriodNumber), DBValue(r.ModelId), DBValue(r.Percentage)};
}
Columns ColumnsOf(const TGTValue& r)
{
    return {DBValue(r.Id), DBValue(r.Value), DBValue(r.LayerId), DBValue(r.PeriodeId)};
}
Columns ColumnsOf(const TLTAJ_ThGrModelCls& r)
{
    return {DBValue(r.Id), DBValue(r.JointTypeId), DBValue(r.ModelId), DBValue(r.IsDefault)};
}

TLTAJ_ThGrModelCls Link(std::int32_t id, std::int32_t jointTypeId, std::int32_t modelId, bool isDefault)
{
    TLTAJ_ThGrModelCls link;
    link.Id = id;
    link.JointTypeId = jointTypeId;
    link.ModelId = modelId;
    link.IsDefault = isDefault;
    return link;
}

// Wraps a reader so that a case can see which keys it returned; the list starts with a stale record of
// key -99, which stays only when the reader leaves the list untouched.
template <class Record>
std::function<int(Ids&)> Reading(std::function<int(std::vector<Record>&)> read)
{
    return [read](Ids& ids)
    {
        std::vector<Record> list(1);
        list[0].Id = -99;
        const int code = read(list);
        ids.clear();
        for (const Record& r : list)
            ids.push_back(r.Id);
        return code;
    };
}

// Layers 1 to 3 and periods 1 to 3 of one model, with the Ids their rows were given.
struct TWrittenModel
{
    std::int32_t modelId = 0;
    std::array<std::int32_t, 3> layerIds{};
    std::array<std::int32_t, 3> periodIds{};
};

double Gradient(int layer, int period)
{
    return 0.01 * layer + 0.001 * period;
}

} // namespace

class ThermalGradientTablesTest : public DesignDatabaseTest
{
protected:
    std::int32_t FreeId(const char* table)
    {
        std::int32_t id = 0;
        EXPECT_EQ(m_db.NextFreeId(table, id), 0);
        return id;
    }

    // Writes a model as the editor does: its row, layers 1 to 3, periods 1 to 3 and the nine values,
    // each row under the next free Id of its table. Returns the first non-zero code.
    int WriteModel(const std::string& name, TWrittenModel& model)
    {
        model.modelId = FreeId("GrThModels");
        int code = m_db.SaveGrThModels(Kind::rkAppend, {model.modelId, name, 7000, 1750.5, false, 0});
        for (int k = 1; k <= 3 && code == 0; ++k)
        {
            model.layerIds[k - 1] = FreeId("GrThLayers");
            code = m_db.SaveGrThLayers(Kind::rkAppend, {model.layerIds[k - 1], k, model.modelId, 1e-5 * k});
        }
        for (int k = 1; k <= 3 && code == 0; ++k)
        {
            model.periodIds[k - 1] = FreeId("GrThPeriodes");
            code =
                m_db.SaveGrThPeriodes(Kind::rkAppend, {model.periodIds[k - 1], k, model.modelId, 25.0 * k});
        }
        for (int period = 1; period <= 3; ++period)
            for (int layer = 1; layer <= 3 && code == 0; ++layer)
                code = m_db.SaveGrThValues(Kind::rkAppend,
                                           {FreeId("GrThValues"), Gradient(layer, period),
                                            model.layerIds[layer - 1], model.periodIds[period - 1]});
        return code;
    }

    std::array<int, 5> CountAll()
    {
        return {Count("GrThModels"), Count("GrThLayers"), Count("GrThPeriodes"), Count("GrThValues"),
                Count(kLinks)};
    }
};

TEST_F(ThermalGradientTablesTest, AModelWrittenRowByRowReadsBackInNumberOrder)
{
    // Rows of another model leave gaps, so the new rows take Ids on both sides of them.
    Build("INSERT INTO GrThModels VALUES (2, 'Other', 6000, 1500, 0, 10);"
          "INSERT INTO GrThLayers VALUES (2, 2, 2, 1e-5); INSERT INTO GrThLayers VALUES (5, 1, 2, 1e-5);"
          "INSERT INTO GrThPeriodes VALUES (1, 3, 2, 50); INSERT INTO GrThValues VALUES (3, 0.5, 2, 1);");
    TWrittenModel model;
    ASSERT_EQ(WriteModel("Continental", model), 0);
    EXPECT_EQ(model.layerIds, (std::array<std::int32_t, 3>{1, 3, 4}));

    std::vector<TGTModel> models;
    ASSERT_EQ(m_db.LoadGrThModels(model.modelId, Kind::rkGrThModels, models), 0);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0].Nom, "Continental");
    EXPECT_EQ(models[0].LargeurChaussee, 7000);
    EXPECT_EQ(models[0].CoordCalcul, 1750.5);

    std::vector<TGTLayer> layers;
    std::vector<TGTPeriode> periods;
    ASSERT_EQ(m_db.LoadGrThLayers(model.modelId, Kind::rkGrThModels, layers), 0);
    ASSERT_EQ(m_db.LoadGrThPeriodes(model.modelId, Kind::rkGrThModels, periods), 0);
    ASSERT_EQ(layers.size(), 3u) << "only the rows of that model";
    ASSERT_EQ(periods.size(), 3u);
    for (int k = 1; k <= 3; ++k)
    {
        SCOPED_TRACE("number " + std::to_string(k));
        EXPECT_EQ(layers[k - 1].LayerNumber, k);
        EXPECT_EQ(layers[k - 1].Dilatation, 1e-5 * k);
        EXPECT_EQ(periods[k - 1].PeriodNumber, k);
        EXPECT_EQ(periods[k - 1].Percentage, 25.0 * k);
    }
    for (const TGTLayer& layer : layers)
        for (const TGTPeriode& period : periods)
        {
            SCOPED_TRACE("layer " + std::to_string(layer.LayerNumber) + ", period " +
                         std::to_string(period.PeriodNumber));
            std::vector<TGTValue> values;
            ASSERT_EQ(m_db.LoadGrThValues(0, layer.Id, period.Id, Kind::rkGrThLayerPeriode, values), 0);
            ASSERT_EQ(values.size(), 1u);
            EXPECT_EQ(values[0].Value, Gradient(layer.LayerNumber, period.PeriodNumber));
        }
}

TEST_F(ThermalGradientTablesTest, AModelWrittenInAnUncommittedTransactionLeavesEveryTableAsItWas)
{
    Build("INSERT INTO GrThValues VALUES (50, 0.5, 1, 1);"
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (1, 4, 9, 1);");
    const std::array<int, 5> before = CountAll();
    {
        // The editor's save: every row written, then the last write fails on a key already taken.
        TDimensionDB::TTransaction transaction(m_db);
        TWrittenModel model;
        ASSERT_EQ(WriteModel("Continental", model), 0);
        ASSERT_EQ(m_db.SaveLTAJ_ThGrModel(Kind::rkAppend, Link(2, 4, model.modelId, false)), 0);
        EXPECT_EQ(m_db.SaveGrThValues(Kind::rkAppend, {50, 0.1, model.layerIds[0], model.periodIds[0]}), -2);
    }
    EXPECT_EQ(CountAll(), before);

    {
        TDimensionDB::TTransaction transaction(m_db);
        TWrittenModel model;
        ASSERT_EQ(WriteModel("Continental", model), 0);
        EXPECT_EQ(transaction.Commit(), 0);
    }
    EXPECT_EQ(CountAll(),
              (std::array<int, 5>{before[0] + 1, before[1] + 3, before[2] + 3, before[3] + 9, before[4]}));
}

TEST_F(ThermalGradientTablesTest, ReadersSelectByTheKindsTheyList)
{
    Build(
        "INSERT INTO GrThModels VALUES (1, 'A', 7000, 1750, 0, 10); INSERT INTO GrThModels VALUES (2, 'B', "
        "6000, 1500, 0, 10);"
        "INSERT INTO GrThLayers VALUES (10, 1, 1, 1e-5); INSERT INTO GrThLayers VALUES (11, 2, 1, 2e-5);"
        "INSERT INTO GrThLayers VALUES (12, 1, 2, 1e-5);"
        "INSERT INTO GrThPeriodes VALUES (20, 1, 1, 30); INSERT INTO GrThPeriodes VALUES (21, 2, 1, 70);"
        "INSERT INTO GrThPeriodes VALUES (22, 1, 2, 100);"
        "INSERT INTO GrThValues VALUES (30, 0.01, 10, 20); INSERT INTO GrThValues VALUES (31, 0.02, 10, 21);"
        "INSERT INTO GrThValues VALUES (32, 0.03, 11, 20); INSERT INTO GrThValues VALUES (33, 0.04, 12, 22);"
        "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (40, 4, 1, 1);"
        "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (41, 4, 2, 0);"
        "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (42, 5, 1, 0);");
    TDimensionDB& db = m_db;
    const auto models = [&](std::int32_t id, Kind kind)
    { return Reading<TGTModel>([&db, id, kind](auto& list) { return db.LoadGrThModels(id, kind, list); }); };
    const auto layers = [&](std::int32_t key, Kind kind) {
        return Reading<TGTLayer>([&db, key, kind](auto& list) { return db.LoadGrThLayers(key, kind, list); });
    };
    const auto periods = [&](std::int32_t key, Kind kind)
    {
        return Reading<TGTPeriode>([&db, key, kind](auto& list)
                                   { return db.LoadGrThPeriodes(key, kind, list); });
    };
    const auto values = [&](std::int32_t id, std::int32_t layerId, std::int32_t periodeId, Kind kind)
    {
        return Reading<TGTValue>([&db, id, layerId, periodeId, kind](auto& list)
                                 { return db.LoadGrThValues(id, layerId, periodeId, kind, list); });
    };
    const auto links = [&](std::int32_t key, Kind kind)
    {
        return Reading<TLTAJ_ThGrModelCls>([&db, key, kind](auto& list)
                                           { return db.LoadLTAJ_ThGrModel(key, kind, list); });
    };
    struct Case
    {
        const char* what;
        std::function<int(Ids&)> read;
        int code;
        Ids ids; // {-99}: the list was left untouched
    };
    const Case cases[] = {
        {"every model", models(7, Kind::rkAll), 0, {1, 2}},
        {"one model", models(2, Kind::rkGrThModels), 0, {2}},
        {"a model by another table's kind", models(2, Kind::rkGrThLayers), -2, {}},
        {"layers of a model", layers(1, Kind::rkGrThModels), 0, {10, 11}},
        {"one layer", layers(12, Kind::rkGrThLayers), 0, {12}},
        {"layers of model 0", layers(0, Kind::rkGrThModels), -1, {-99}},
        {"layers by a period's kind", layers(1, Kind::rkGrThPeriodes), -2, {}},
        {"periods of a model", periods(2, Kind::rkGrThModels), 0, {22}},
        {"one period", periods(21, Kind::rkGrThPeriodes), 0, {21}},
        {"every value", values(0, 0, 0, Kind::rkAll), 0, {30, 31, 32, 33}},
        {"values of a layer", values(99, 10, 99, Kind::rkGrThLayers), 0, {30, 31}},
        {"values of a period", values(99, 99, 20, Kind::rkGrThPeriodes), 0, {30, 32}},
        {"the value of a layer and a period", values(99, 10, 21, Kind::rkGrThLayerPeriode), 0, {31}},
        {"a layer and a pair without value", values(99, 11, 21, Kind::rkGrThLayerPeriode), 0, {}},
        {"a layer and period 0", values(30, 10, 0, Kind::rkGrThLayerPeriode), -1, {-99}},
        {"layer 0 and a period", values(30, 0, 21, Kind::rkGrThLayerPeriode), -1, {-99}},
        {"values of layer 0", values(30, 0, 20, Kind::rkGrThLayers), -1, {-99}},
        {"one value", values(33, 0, 0, Kind::rkGrThValues), 0, {33}},
        {"value 0", values(0, 10, 20, Kind::rkGrThValues), -1, {-99}},
        {"values by an unknown kind", values(30, 10, 20, Kind::rkSol), -2, {}},
        {"links of a joint type", links(4, Kind::rkTypeTransfertJoint), 0, {40, 41}},
        {"links of a model", links(1, Kind::rkGrThModels), 0, {40, 42}},
        {"one link", links(42, Kind::rkLTAJ_ThGrModel), 0, {42}},
        {"links of joint type 0", links(0, Kind::rkTypeTransfertJoint), -1, {-99}},
        {"every link", links(0, Kind::rkAll), 0, {40, 41, 42}},
        {"links by a kind the reader does not list", links(0, Kind::rkSol), 0, {40, 41, 42}},
        {"links by rkDelete and a key", links(41, Kind::rkDelete), 0, {40, 41, 42}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Ids ids;
        EXPECT_EQ(c.read(ids), c.code);
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_F(ThermalGradientTablesTest, FieldsComeFromAndGoToTheirColumnPositions)
{
    Build("INSERT INTO GrThModels VALUES (5, 'Continental', 7000, 1750.5, 1, 11);"
          "INSERT INTO GrThLayers VALUES (5, 3, 8, 1.2e-5);"
          "INSERT INTO GrThPeriodes VALUES (5, 2, 8, 41.5);"
          "INSERT INTO GrThValues VALUES (5, -0.045, 8, 9);"
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (5, 8, 9, 1);");
    std::vector<TGTModel> models;
    std::vector<TGTLayer> layers;
    std::vector<TGTPeriode> periods;
    std::vector<TGTValue> values;
    std::vector<TLTAJ_ThGrModelCls> links;
    ASSERT_EQ(m_db.LoadGrThModels(0, Kind::rkAll, models), 0);
    ASSERT_EQ(m_db.LoadGrThLayers(0, Kind::rkAll, layers), 0);
    ASSERT_EQ(m_db.LoadGrThPeriodes(0, Kind::rkAll, periods), 0);
    ASSERT_EQ(m_db.LoadGrThValues(0, 0, 0, Kind::rkAll, values), 0);
    ASSERT_EQ(m_db.LoadLTAJ_ThGrModel(0, Kind::rkAll, links), 0);
    ASSERT_EQ(models.size() + layers.size() + periods.size() + values.size() + links.size(), 5u);
    EXPECT_EQ(ColumnsOf(models[0]), RawRow("GrThModels", 5));
    EXPECT_EQ(ColumnsOf(layers[0]), RawRow("GrThLayers", 5));
    EXPECT_EQ(ColumnsOf(periods[0]), RawRow("GrThPeriodes", 5));
    EXPECT_EQ(ColumnsOf(values[0]), RawRow("GrThValues", 5));
    EXPECT_EQ(ColumnsOf(links[0]), RawRow(kLinks, 5));

    // Appended under the record's own Id, then updated in place.
    TGTModel model{6, "Maritime", 6500, 1250.25, false, 0};
    TGTLayer layer{6, 2, 6, 1.1e-5};
    TGTPeriode period{6, 1, 6, 33.25};
    TGTValue value{6, 0.0625, 6, 6};
    ASSERT_EQ(m_db.SaveGrThModels(Kind::rkAppend, model), 0);
    ASSERT_EQ(m_db.SaveGrThLayers(Kind::rkAppend, layer), 0);
    ASSERT_EQ(m_db.SaveGrThPeriodes(Kind::rkAppend, period), 0);
    ASSERT_EQ(m_db.SaveGrThValues(Kind::rkAppend, value), 0);
    model = {6, "Maritime doux", 6600, 1300.75, true, 11};
    layer = {6, 3, 7, 1.3e-5};
    period = {6, 2, 7, 66.5};
    ASSERT_EQ(m_db.SaveGrThModels(Kind::rkUpdate, model), 0);
    ASSERT_EQ(m_db.SaveGrThLayers(Kind::rkUpdate, layer), 0);
    ASSERT_EQ(m_db.SaveGrThPeriodes(Kind::rkUpdate, period), 0);
    EXPECT_EQ(RawRow("GrThModels", 6), ColumnsOf(model));
    EXPECT_EQ(RawRow("GrThLayers", 6), ColumnsOf(layer));
    EXPECT_EQ(RawRow("GrThPeriodes", 6), ColumnsOf(period));
    EXPECT_EQ(RawRow("GrThValues", 6), ColumnsOf(value));
}

TEST_F(ThermalGradientTablesTest, AValueIsUpdatedByItsLayerAndPeriodKeepingItsKey)
{
    Build("INSERT INTO GrThValues VALUES (5, 0.025, 1, 2); INSERT INTO GrThValues VALUES (77, 0.035, 3, 3);");
    const Columns untouched = RawRow("GrThValues", 77);
    EXPECT_EQ(m_db.SaveGrThValues(Kind::rkUpdate, {77, 0.095, 1, 2}), 0);
    EXPECT_EQ(RawRow("GrThValues", 5), (ColumnsOf(TGTValue{5, 0.095, 1, 2})));
    EXPECT_EQ(RawRow("GrThValues", 77), untouched) << "the row of the record's Id is not the one of its pair";

    EXPECT_EQ(m_db.SaveGrThValues(Kind::rkUpdate, {5, 1.0, 2, 2}), 0) << "no row of that pair";
    EXPECT_EQ(m_db.SaveGrThValues(Kind::rkUpdate, {0, 1.0, 1, 2}), -1);
    EXPECT_EQ(m_db.SaveGrThValues(Kind::rkDelete, {8, 1.0, 1, 2}), -2);
    EXPECT_EQ(Count("GrThValues"), 2);
    EXPECT_EQ(RawRow("GrThValues", 5), (ColumnsOf(TGTValue{5, 0.095, 1, 2})));
}

TEST_F(ThermalGradientTablesTest, WritersRefuseZeroIdsAndLinksAppendUnlessUpdated)
{
    Build("INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (1, 4, 9, 0);");
    EXPECT_EQ(m_db.SaveGrThModels(Kind::rkAppend, {0, "M", 7000, 1750, false, 0}), -1);
    EXPECT_EQ(m_db.SaveGrThModels(Kind::rkDelete, {1, "M", 7000, 1750, false, 0}), -2);
    EXPECT_EQ(m_db.SaveGrThLayers(Kind::rkUpdate, {0, 1, 1, 1e-5}), -1);
    EXPECT_EQ(m_db.SaveGrThLayers(Kind::rkAll, {1, 1, 1, 1e-5}), -2);
    EXPECT_EQ(m_db.SaveGrThPeriodes(Kind::rkAppend, {0, 1, 1, 30}), -1);
    EXPECT_EQ(m_db.SaveGrThPeriodes(Kind::rkGrThPeriodes, {1, 1, 1, 30}), -2);
    EXPECT_EQ(Count("GrThModels") + Count("GrThLayers") + Count("GrThPeriodes"), 0);

    struct Case
    {
        Kind kind;
        TLTAJ_ThGrModelCls link;
        int code;
        int rows; // link rows afterwards
    };
    const Case cases[] = {
        {Kind::rkAppend, Link(-3, 4, 9, true), -1, 1}, {Kind::rkUpdate, Link(0, 4, 9, true), -1, 1},
        {Kind::rkAppend, Link(2, 4, 8, true), 0, 2},   {Kind::rkAll, Link(3, 5, 8, false), 0, 3},
        {Kind::rkDelete, Link(4, 5, 9, true), 0, 4},   {Kind::rkUpdate, Link(1, 6, 7, true), 0, 4},
        {Kind::rkUpdate, Link(99, 6, 7, true), 0, 4},  {Kind::rkGrThModels, Link(2, 4, 8, true), -2, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("link " + std::to_string(c.link.Id) + " with kind " +
                     std::to_string(static_cast<int>(c.kind)));
        EXPECT_EQ(m_db.SaveLTAJ_ThGrModel(c.kind, c.link), c.code);
        EXPECT_EQ(Count(kLinks), c.rows);
        if (c.code == 0 && c.link.Id != 99)
        {
            EXPECT_EQ(RawRow(kLinks, c.link.Id), ColumnsOf(c.link));
        }
    }
}

TEST_F(ThermalGradientTablesTest, JoinsFillTheObjectsInColumnOrderByKey)
{
    // The links are stored in an order that differs from the order of the models and joint types.
    Build("INSERT INTO GrThModels VALUES (1, 'Sud', 6000, 1500.25, 0, 11);"
          "INSERT INTO GrThModels VALUES (2, 'Est', 6500, 1600, 1, 0);"
          "INSERT INTO GrThModels VALUES (3, 'Nord', 7000, 1750.5, 1, 10);"
          "INSERT INTO TypeTransfertJoint VALUES (4, 'Goujons', 0.7, 0, 1, 1.2);"
          "INSERT INTO TypeTransfertJoint VALUES (5, 'Sans goujons', 0.2, 1, 10, 1.05);"
          "INSERT INTO TypeTransfertJoint VALUES (6, 'Sans lien', 0.5, 0, 0, 1.0);"
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (2, 4, 3, 0);"
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (5, 4, 1, 1);"
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (6, 5, 1, 0);"
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (7, 4, 2, 0);"
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (8, 4, 1, 0);");
    std::vector<TThGrModelFromLTAJCls> models(1);
    EXPECT_EQ(m_db.LoadGrThModelsOfJointType(0, models), -1);
    EXPECT_EQ(models.size(), 1u) << "the list is untouched on -1";
    ASSERT_EQ(m_db.LoadGrThModelsOfJointType(4, models), 0);
    ASSERT_EQ(models.size(), 4u);
    const std::array<std::pair<std::int32_t, bool>, 4> expected = {
        {{1, true}, {1, false}, {2, false}, {3, false}}};
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE("object " + std::to_string(i));
        EXPECT_EQ(models[i].Id, expected[i].first) << "in model key order";
        EXPECT_EQ(models[i].IsDefault, expected[i].second);
    }
    EXPECT_EQ(models[0].Nom, "Sud");
    EXPECT_EQ(models[0].LargeurChaussee, 6000);
    EXPECT_EQ(models[0].CoordCalcul, 1500.25);
    EXPECT_FALSE(models[0].Locked);
    EXPECT_EQ(models[0].Etat, 11);
    EXPECT_TRUE(models[2].Locked);
    EXPECT_EQ(m_db.LoadGrThModelsOfJointType(6, models), 0);
    EXPECT_TRUE(models.empty()) << "a joint type without links";

    std::vector<TTypeTransfertJoint> jointTypes(1);
    EXPECT_EQ(m_db.LoadJointTypesOfGrThModel(0, jointTypes), -1);
    EXPECT_EQ(jointTypes.size(), 1u);
    ASSERT_EQ(m_db.LoadJointTypesOfGrThModel(1, jointTypes), 0);
    ASSERT_EQ(jointTypes.size(), 3u);
    EXPECT_EQ(jointTypes[0].Id, 4);
    EXPECT_EQ(jointTypes[1].Id, 4);
    EXPECT_EQ(jointTypes[2].Id, 5);
    EXPECT_EQ(jointTypes[2].Nom, "Sans goujons");
    EXPECT_EQ(jointTypes[2].CoefficientTransfert, 0.2);
    EXPECT_TRUE(jointTypes[2].Locked);
    EXPECT_EQ(jointTypes[2].Etat, 10);
    EXPECT_EQ(jointTypes[2].DynamicFactor, 1.05);

    // A row that does not convert ends the join read; the objects before it stay.
    AllowNulls("GrThModels");
    Sql("INSERT INTO GrThModels VALUES (9, 'Sans Y', 7000, NULL, 0, 0);"
        "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (9, 4, 9, 0);");
    EXPECT_EQ(m_db.LoadGrThModelsOfJointType(4, models), -2);
    EXPECT_EQ(models.size(), 4u);
}

TEST_F(ThermalGradientTablesTest, NewAndClearedLinkObjectsHoldNothing)
{
    TThGrModelFromLTAJCls model;
    EXPECT_EQ(model.Id, 0);
    EXPECT_EQ(model.Nom, "");
    EXPECT_FALSE(model.IsDefault);
    model.Id = 3;
    model.Etat = 10;
    model.LargeurChaussee = 7000;
    model.Nom = "Nord";
    model.Locked = true;
    model.CoordCalcul = 1750.5;
    model.IsDefault = true;
    model.Clear();
    EXPECT_EQ(model.Id, 0);
    EXPECT_EQ(model.Etat, 0);
    EXPECT_EQ(model.LargeurChaussee, 0);
    EXPECT_EQ(model.Nom, "");
    EXPECT_FALSE(model.Locked);
    EXPECT_EQ(model.CoordCalcul, 0.0);
    EXPECT_FALSE(model.IsDefault);

    TLTAJ_ThGrModelCls link = Link(1, 2, 3, true);
    link.Clear();
    EXPECT_EQ(ColumnsOf(link), ColumnsOf(TLTAJ_ThGrModelCls()));
    EXPECT_EQ(ColumnsOf(TLTAJ_ThGrModelCls()), (Columns{DBValue(0), DBValue(0), DBValue(0), DBValue(false)}));
}
