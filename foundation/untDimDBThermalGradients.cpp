// The thermal-gradient tables "GrThModels", "GrThLayers", "GrThPeriodes", "GrThValues", the links of
// models to joint load-transfer types in "LoadTransferAtJoints_ThermalGradientModel", and the two joins
// of models and joint types through those links.
#include "foundation/untDimDB.h"

#include <string>

namespace
{

constexpr std::string_view kGrThModels = "GrThModels";
constexpr std::string_view kGrThLayers = "GrThLayers";
constexpr std::string_view kGrThPeriodes = "GrThPeriodes";
constexpr std::string_view kGrThValues = "GrThValues";
constexpr std::string_view kLinks = "LoadTransferAtJoints_ThermalGradientModel";

// The two joins run as written, the Id appended. A join has no order of its own, so each is ordered by
// the key of the objects it returns (then by link), as every other reader returns its rows.
constexpr std::string_view kModelsOfJointTypeSql =
    "SELECT TGM.Id,TGM.Nom,TGM.LargeurChaussee,TGM.CoordCalcul,TGM.Locked, TGM.Etat, LTAJTGM.IsDefault "
    "FROM GrThModels As TGM INNER JOIN LoadTransferAtJoints_ThermalGradientModel As LTAJTGM ON "
    "LTAJTGM.id_ThermalGradientModel_fk = TGM.id WHERE LTAJTGM.id_LoadTransferAtJoints_fk = ";
constexpr std::string_view kModelsOfJointTypeOrder = " ORDER BY TGM.Id, LTAJTGM.Id";
constexpr std::string_view kJointTypesOfModelSql =
    "SELECT LTAJ.Id, LTAJ.Nom, LTAJ.CoefficientTransfert, LTAJ.Locked, LTAJ.Etat, LTAJ.DynamicFactor FROM "
    "TypeTransfertJoint As LTAJ INNER JOIN LoadTransferAtJoints_ThermalGradientModel As LTAJTGM ON "
    "LTAJTGM.id_LoadTransferAtJoints_fk = LTAJ.Id WHERE LTAJTGM.id_ThermalGradientModel_fk = ";
constexpr std::string_view kJointTypesOfModelOrder = " ORDER BY LTAJ.Id, LTAJTGM.Id";

std::string LayerAndPeriodeSql(std::int32_t layerId, std::int32_t periodeId)
{
    return "SELECT * FROM GrThValues WHERE LayerId = " + std::to_string(layerId) +
           " AND PeriodeId = " + std::to_string(periodeId) + " ORDER BY rowid";
}

// Runs a query the family composes itself and hands each row over; -2 when the database is not open,
// the query fails or a row does not convert (the rows handed over before stay with the caller).
int ReadQuery(platform::TSqlDatabase* db, const std::string& sql,
              const std::function<void(const TDBRow&)>& onRow)
{
    if (db == nullptr)
        return -2;
    try
    {
        platform::TSqlStatement statement = db->Prepare(sql);
        while (statement.Step())
            onRow(TDBRow(statement));
    }
    catch (const std::exception& e)
    {
        return DesignDatabaseRefused(e);
    }
    return 0;
}

TGTModel ReadModel(const TDBRow& row)
{
    return {row.Int(0), row.Text(1), row.Int(2), row.Real(3), row.Bool(4), row.Int(5)};
}

TGTLayer ReadLayer(const TDBRow& row)
{
    return {row.Int(0), row.Int(1), row.Int(2), row.Real(3)};
}

TGTPeriode ReadPeriode(const TDBRow& row)
{
    return {row.Int(0), row.Int(1), row.Int(2), row.Real(3)};
}

TGTValue ReadValue(const TDBRow& row)
{
    return {row.Int(0), row.Real(1), row.Int(2), row.Int(3)};
}

TLTAJ_ThGrModelCls ReadLink(const TDBRow& row)
{
    TLTAJ_ThGrModelCls link;
    link.Id = row.Int(0);
    link.JointTypeId = row.Int(1);
    link.ModelId = row.Int(2);
    link.IsDefault = row.Bool(3);
    return link;
}

TThGrModelFromLTAJCls ReadModelOfJointType(const TDBRow& row)
{
    TThGrModelFromLTAJCls model;
    model.Id = row.Int(0);
    model.Nom = row.Text(1);
    model.LargeurChaussee = row.Int(2);
    model.CoordCalcul = row.Real(3);
    model.Locked = row.Bool(4);
    model.Etat = row.Int(5);
    model.IsDefault = row.Bool(6);
    return model;
}

TTypeTransfertJoint ReadJointType(const TDBRow& row)
{
    return {row.Int(0), row.Text(1), row.Real(2), row.Bool(3), row.Int(4), row.Real(5)};
}

} // namespace

int TDimensionDB::LoadGrThModels(std::int32_t id, TDBRequestKind kind, std::vector<TGTModel>& list)
{
    return ReadList(kGrThModels, id, kind, {{TDBRequestKind::rkGrThModels, "Id"}}, list, ReadModel);
}

int TDimensionDB::LoadGrThLayers(std::int32_t key, TDBRequestKind kind, std::vector<TGTLayer>& list)
{
    return ReadList(kGrThLayers, key, kind,
                    {{TDBRequestKind::rkGrThModels, "ModelId"}, {TDBRequestKind::rkGrThLayers, "Id"}}, list,
                    ReadLayer);
}

int TDimensionDB::LoadGrThPeriodes(std::int32_t key, TDBRequestKind kind, std::vector<TGTPeriode>& list)
{
    return ReadList(kGrThPeriodes, key, kind,
                    {{TDBRequestKind::rkGrThModels, "ModelId"}, {TDBRequestKind::rkGrThPeriodes, "Id"}}, list,
                    ReadPeriode);
}

int TDimensionDB::LoadGrThValues(std::int32_t id, std::int32_t layerId, std::int32_t periodeId,
                                 TDBRequestKind kind, std::vector<TGTValue>& list)
{
    switch (kind)
    {
        case TDBRequestKind::rkGrThLayers:
            return ReadList(kGrThValues, layerId, kind, {{kind, "LayerId"}}, list, ReadValue);
        case TDBRequestKind::rkGrThPeriodes:
            return ReadList(kGrThValues, periodeId, kind, {{kind, "PeriodeId"}}, list, ReadValue);
        case TDBRequestKind::rkGrThLayerPeriode:
            if (layerId == 0 || periodeId == 0)
                return -1;
            list.clear();
            return ReadQuery(m_connection.get(), LayerAndPeriodeSql(layerId, periodeId),
                             [&](const TDBRow& row) { list.push_back(ReadValue(row)); });
        default:
            return ReadList(kGrThValues, id, kind, {{TDBRequestKind::rkGrThValues, "Id"}}, list, ReadValue);
    }
}

int TDimensionDB::LoadLTAJ_ThGrModel(std::int32_t key, TDBRequestKind kind,
                                     std::vector<TLTAJ_ThGrModelCls>& list)
{
    const bool selects = kind == TDBRequestKind::rkLTAJ_ThGrModel ||
                         kind == TDBRequestKind::rkTypeTransfertJoint || kind == TDBRequestKind::rkGrThModels;
    // A kind that names no filter reads every link.
    return ReadList(kLinks, key, selects ? kind : TDBRequestKind::rkAll,
                    {{TDBRequestKind::rkLTAJ_ThGrModel, "Id"},
                     {TDBRequestKind::rkTypeTransfertJoint, "id_LoadTransferAtJoints_fk"},
                     {TDBRequestKind::rkGrThModels, "id_ThermalGradientModel_fk"}},
                    list, ReadLink);
}

int TDimensionDB::LoadGrThModelsOfJointType(std::int32_t jointTypeId,
                                            std::vector<TThGrModelFromLTAJCls>& list)
{
    if (jointTypeId == 0)
        return -1;
    list.clear();
    return ReadQuery(m_connection.get(),
                     std::string(kModelsOfJointTypeSql) + std::to_string(jointTypeId) +
                         std::string(kModelsOfJointTypeOrder),
                     [&](const TDBRow& row) { list.push_back(ReadModelOfJointType(row)); });
}

int TDimensionDB::LoadJointTypesOfGrThModel(std::int32_t modelId, std::vector<TTypeTransfertJoint>& list)
{
    if (modelId == 0)
        return -1;
    list.clear();
    return ReadQuery(m_connection.get(),
                     std::string(kJointTypesOfModelSql) + std::to_string(modelId) +
                         std::string(kJointTypesOfModelOrder),
                     [&](const TDBRow& row) { list.push_back(ReadJointType(row)); });
}

int TDimensionDB::SaveGrThModels(TDBRequestKind kind, const TGTModel& record)
{
    return WriteRow(kGrThModels, "Id", record.Id, kind,
                    {DBValue(record.Nom), DBValue(record.LargeurChaussee), DBValue(record.CoordCalcul),
                     DBValue(record.Locked), DBValue(record.Etat)});
}

int TDimensionDB::SaveGrThLayers(TDBRequestKind kind, const TGTLayer& record)
{
    return WriteRow(kGrThLayers, "Id", record.Id, kind,
                    {DBValue(record.LayerNumber), DBValue(record.ModelId), DBValue(record.Dilatation)});
}

int TDimensionDB::SaveGrThPeriodes(TDBRequestKind kind, const TGTPeriode& record)
{
    return WriteRow(kGrThPeriodes, "Id", record.Id, kind,
                    {DBValue(record.PeriodNumber), DBValue(record.ModelId), DBValue(record.Percentage)});
}

int TDimensionDB::SaveGrThValues(TDBRequestKind kind, const TGTValue& record)
{
    const TDBValues values{DBValue(record.Value), DBValue(record.LayerId), DBValue(record.PeriodeId)};
    if (kind != TDBRequestKind::rkUpdate || record.Id == 0)
        return WriteRow(kGrThValues, "Id", record.Id, kind, values);
    // The value of a layer and a period is one row: it is found by the pair and keeps its own key,
    // whatever Id the record carries.
    bool found = false;
    std::int32_t key = 0;
    const int result =
        ReadQuery(m_connection.get(), LayerAndPeriodeSql(record.LayerId, record.PeriodeId) + " LIMIT 1",
                  [&](const TDBRow& row)
                  {
                      key = row.Int(0);
                      found = true;
                  });
    if (result != 0 || !found)
        return result;
    return WriteRow(kGrThValues, "Id", key, kind, values);
}

int TDimensionDB::SaveLTAJ_ThGrModel(TDBRequestKind kind, const TLTAJ_ThGrModelCls& link)
{
    if (link.Id <= 0)
        return -1;
    return WriteRow(kLinks, "Id", link.Id, kind == TDBRequestKind::rkUpdate ? kind : TDBRequestKind::rkAppend,
                    {DBValue(link.JointTypeId), DBValue(link.ModelId), DBValue(link.IsDefault)});
}
