#include "editors/GradientModels.h"

#include <algorithm>

namespace
{

using K = TGradientStoreFailure::TKind;
using R = TDBRequestKind;

constexpr std::string_view kModels = "GrThModels";
constexpr std::string_view kLayers = "GrThLayers";
constexpr std::string_view kPeriods = "GrThPeriodes";
constexpr std::string_view kValues = "GrThValues";
constexpr std::string_view kLinks = "LoadTransferAtJoints_ThermalGradientModel";
constexpr std::int32_t kCount = 3; // layer kinds, and periods, of a model the editor writes

TGradientStoreFailure Failed(K kind, std::string name = {}, std::int32_t id = 0)
{
    return {kind, std::move(name), id};
}

// Appends under the next free Id of the table when the row has none, otherwise rewrites it in place.
template <class Record, class Save>
bool WriteChild(TDimensionDB& db, std::string_view table, Record& record, Save save)
{
    const bool append = record.Id == 0;
    if (append && db.NextFreeId(table, record.Id) != 0)
        return false;
    return save(append ? R::rkAppend : R::rkUpdate, record) == 0;
}

// The Id of the model's layer or period of that number; 0 when the model lacks it.
template <class Row, class Number>
std::int32_t IdOf(const std::vector<Row>& rows, Number Row::*number, std::int32_t k)
{
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.*number == k; });
    return found == rows.end() ? 0 : found->Id;
}

// A model's layers and periods in the order of their numbers (the order they were written in), whatever
// Ids a repair gave them.
template <class Row, class Number>
void SortByNumber(std::vector<Row>& rows, Number Row::*number)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Row& a, const Row& b) { return a.*number < b.*number; });
}

bool WriteModelRow(TDimensionDB& db, const TGradientModelEntry& entry, std::int32_t& modelId,
                   std::int32_t state)
{
    std::vector<TGTModel> stored;
    if (modelId > 0 && db.LoadGrThModels(modelId, R::rkGrThModels, stored) != 0)
        return false;
    // A model deleted meanwhile is written again under its Id.
    const bool append = modelId <= 0 || stored.empty();
    if (modelId <= 0 && db.NextFreeId(kModels, modelId) != 0)
        return false;
    const TGTModel model{modelId, entry.Name, entry.RoadWidth, entry.CoordY, false, state};
    return db.SaveGrThModels(append ? R::rkAppend : R::rkUpdate, model) == 0;
}

TGradientStoreFailure WriteLayersPeriodsValues(TDimensionDB& db, const TGradientModelEntry& entry,
                                               std::int32_t modelId)
{
    std::vector<TGTLayer> layers;
    std::vector<TGTPeriode> periods;
    if (db.LoadGrThLayers(modelId, R::rkGrThModels, layers) != 0)
        return Failed(K::LayerWrite);
    if (db.LoadGrThPeriodes(modelId, R::rkGrThModels, periods) != 0)
        return Failed(K::PeriodWrite);
    std::int32_t layerIds[kCount + 1] = {};
    std::int32_t periodIds[kCount + 1] = {};
    for (std::int32_t k = 1; k <= kCount; ++k)
    {
        TGTLayer layer{IdOf(layers, &TGTLayer::LayerNumber, k), k, modelId,
                       entry.Dilatation[static_cast<std::size_t>(k)]};
        if (!WriteChild(db, kLayers, layer,
                        [&db](R kind, const TGTLayer& r) { return db.SaveGrThLayers(kind, r); }))
            return Failed(K::LayerWrite);
        layerIds[k] = layer.Id;
    }
    for (std::int32_t k = 1; k <= kCount; ++k)
    {
        TGTPeriode period{IdOf(periods, &TGTPeriode::PeriodNumber, k), k, modelId,
                          entry.Percentages[static_cast<std::size_t>(k)]};
        if (!WriteChild(db, kPeriods, period,
                        [&db](R kind, const TGTPeriode& r) { return db.SaveGrThPeriodes(kind, r); }))
            return Failed(K::PeriodWrite);
        periodIds[k] = period.Id;
    }
    for (std::int32_t j = 1; j <= kCount; ++j)
        for (std::int32_t k = 1; k <= kCount; ++k)
        {
            std::vector<TGTValue> found;
            if (db.LoadGrThValues(0, layerIds[k], periodIds[j], R::rkGrThLayerPeriode, found) != 0)
                return Failed(K::ValueWrite);
            TGTValue value{found.empty() ? 0 : found.front().Id, entry.Gradients[j][k], layerIds[k],
                           periodIds[j]};
            if (!WriteChild(db, kValues, value,
                            [&db](R kind, const TGTValue& r) { return db.SaveGrThValues(kind, r); }))
                return Failed(K::ValueWrite);
        }
    return {};
}

bool IsLinked(const std::vector<TLinkedJointType>& linked, std::int32_t jointTypeId)
{
    return std::any_of(linked.begin(), linked.end(),
                       [jointTypeId](const TLinkedJointType& l) { return l.JointTypeId == jointTypeId; });
}

TGradientStoreFailure WriteLinks(TDimensionDB& db, std::int32_t modelId,
                                 const std::vector<TLinkedJointType>& linked)
{
    std::vector<TLTAJ_ThGrModelCls> stored;
    if (db.LoadLTAJ_ThGrModel(modelId, R::rkGrThModels, stored) != 0)
        return Failed(K::LinksRead);
    for (const TLTAJ_ThGrModelCls& link : stored)
        if (!IsLinked(linked, link.JointTypeId) && db.DeleteById(link.Id, kLinks, R::rkDelete) != 0)
            return Failed(K::LinkDelete, {}, link.Id);
    for (const TLinkedJointType& type : linked)
    {
        const auto existing =
            std::find_if(stored.begin(), stored.end(),
                         [&type](const TLTAJ_ThGrModelCls& l) { return l.JointTypeId == type.JointTypeId; });
        TLTAJ_ThGrModelCls link;
        link.JointTypeId = type.JointTypeId;
        link.ModelId = modelId;
        link.IsDefault = type.IsDefault;
        if (existing != stored.end())
        {
            link.Id = existing->Id;
            if (db.SaveLTAJ_ThGrModel(R::rkUpdate, link) != 0)
                return Failed(K::LinkWrite, type.Name);
            continue;
        }
        if (db.NextFreeId(kLinks, link.Id) != 0)
            return Failed(K::LinkFreeId, type.Name);
        if (db.SaveLTAJ_ThGrModel(R::rkAppend, link) != 0)
            return Failed(K::LinkWrite, type.Name);
    }
    return {};
}

// Deletes every row of the table whose Id the list holds.
template <class Row>
bool DeleteRows(TDimensionDB& db, std::string_view table, const std::vector<Row>& rows)
{
    return std::all_of(rows.begin(), rows.end(),
                       [&](const Row& row) { return db.DeleteById(row.Id, table, R::rkDelete) == 0; });
}

TGradientStoreFailure DeleteModelRows(TDimensionDB& db, std::int32_t modelId)
{
    std::vector<TGTLayer> layers;
    std::vector<TGTPeriode> periods;
    if (db.LoadGrThLayers(modelId, R::rkGrThModels, layers) != 0 ||
        db.LoadGrThPeriodes(modelId, R::rkGrThModels, periods) != 0)
        return Failed(K::ValueDelete);
    for (const TGTLayer& layer : layers)
    {
        std::vector<TGTValue> values;
        if (db.LoadGrThValues(0, layer.Id, 0, R::rkGrThLayers, values) != 0 ||
            !DeleteRows(db, kValues, values))
            return Failed(K::ValueDelete);
    }
    for (const TGTPeriode& period : periods)
    {
        std::vector<TGTValue> values;
        if (db.LoadGrThValues(0, 0, period.Id, R::rkGrThPeriodes, values) != 0 ||
            !DeleteRows(db, kValues, values))
            return Failed(K::ValueDelete);
    }
    if (!DeleteRows(db, kPeriods, periods))
        return Failed(K::PeriodDelete);
    if (!DeleteRows(db, kLayers, layers))
        return Failed(K::LayerDelete);
    if (db.DeleteById(modelId, kModels, R::rkDelete) != 0)
        return Failed(K::ModelDelete);
    std::vector<TLTAJ_ThGrModelCls> links;
    if (db.LoadLTAJ_ThGrModel(modelId, R::rkGrThModels, links) != 0)
        return Failed(K::LinksRead);
    for (const TLTAJ_ThGrModelCls& link : links)
        if (db.DeleteById(link.Id, kLinks, R::rkDelete) != 0)
            return Failed(K::LinkDelete, {}, link.Id);
    return {};
}

} // namespace

int TGradientModelReader::ListModels(TGrThModelNames& names, TGrThId& ids) const
{
    std::vector<TGTModel> models;
    if (m_db.LoadGrThModels(0, R::rkAll, models) != 0)
        return -1;
    names.assign(1, std::string());
    ids.assign(1, 0);
    for (const TGTModel& model : models)
    {
        names.push_back(model.Nom);
        ids.push_back(model.Id);
    }
    return 0;
}

int TGradientModelReader::GetModel(std::int32_t id, std::string& name, std::int32_t& roadWidth,
                                   double& coordY) const
{
    std::vector<TGTModel> models;
    if (id <= 0 || m_db.LoadGrThModels(id, R::rkGrThModels, models) != 0 || models.empty())
        return -1;
    name = models.front().Nom;
    roadWidth = models.front().LargeurChaussee;
    coordY = models.front().CoordCalcul;
    return 0;
}

int TGradientModelReader::LoadModelValues(std::int32_t id, TGrThVector& coefficients, TGrThMatrix& gradients,
                                          TGrThVector& percentages)
{
    std::vector<TGTLayer> layers;
    // A model without rows has no values to give: an Id that names none fails like an unreadable table.
    if (id <= 0 || m_db.LoadGrThLayers(id, R::rkGrThModels, layers) != 0 || layers.empty())
        return -1;
    SortByNumber(layers, &TGTLayer::LayerNumber);
    const std::size_t n = layers.size();
    coefficients.assign(n + 1, 0.0);
    m_rowIds.LayerIds.assign(n + 1, 0);
    std::vector<TGTPeriode> periods;
    if (m_db.LoadGrThPeriodes(id, R::rkGrThModels, periods) != 0 || periods.empty())
        return -2;
    SortByNumber(periods, &TGTPeriode::PeriodNumber);
    const std::size_t m = periods.size();
    percentages.assign(m + 1, 0.0);
    m_rowIds.PeriodIds.assign(m + 1, 0);
    gradients.SizeZeroed(m + 1, n + 1);
    m_rowIds.ValueIds.assign(m + 1, std::vector<std::int32_t>(n + 1, 0));
    int result = 0;
    for (std::size_t i = 1; i <= n; ++i)
    {
        m_rowIds.LayerIds[i] = layers[i - 1].Id;
        for (std::size_t j = 1; j <= m; ++j)
        {
            std::vector<TGTValue> values;
            if (m_db.LoadGrThValues(0, layers[i - 1].Id, periods[j - 1].Id, R::rkGrThLayerPeriode, values) !=
                    0 ||
                values.empty())
            {
                result = -3;
                continue;
            }
            m_rowIds.ValueIds[j][i] = values.front().Id;
            gradients.At(j, i) = values.front().Value;
        }
        coefficients[i] = layers[i - 1].Dilatation;
    }
    for (std::size_t j = 1; j <= m; ++j)
    {
        m_rowIds.PeriodIds[j] = periods[j - 1].Id;
        percentages[j] = periods[j - 1].Percentage;
    }
    return result;
}

int TGradientModelReader::LoadJointTypesOfModel(std::int32_t id,
                                                std::vector<TTypeTransfertJoint>& types) const
{
    return m_db.LoadJointTypesOfGrThModel(id, types);
}

int TGradientModelReader::LoadJointLinksOfModel(std::int32_t id, std::vector<TLTAJ_ThGrModelCls>& links) const
{
    return m_db.LoadLTAJ_ThGrModel(id, R::rkGrThModels, links);
}

TGradientStoreFailure SaveGradientModel(TDimensionDB& db, const TGradientModelEntry& entry,
                                        std::int32_t& modelId, std::int32_t state,
                                        const std::vector<TLinkedJointType>& linked)
{
    TDimensionDB::TTransaction transaction(db);
    if (!transaction.IsOpen())
        return Failed(K::ModelWrite);
    std::int32_t id = modelId;
    if (!WriteModelRow(db, entry, id, state))
        return Failed(K::ModelWrite);
    if (TGradientStoreFailure failure = WriteLayersPeriodsValues(db, entry, id); !failure.Done())
        return failure;
    if (TGradientStoreFailure failure = WriteLinks(db, id, linked); !failure.Done())
        return failure;
    if (transaction.Commit() != 0)
        return Failed(K::ModelWrite);
    modelId = id;
    return {};
}

TGradientStoreFailure DeleteGradientModel(TDimensionDB& db, std::int32_t modelId)
{
    if (modelId <= 0)
        return Failed(K::ModelDelete);
    TDimensionDB::TTransaction transaction(db);
    if (!transaction.IsOpen())
        return Failed(K::ValueDelete);
    if (TGradientStoreFailure failure = DeleteModelRows(db, modelId); !failure.Done())
        return failure;
    if (transaction.Commit() != 0)
        return Failed(K::ModelDelete);
    return {};
}

TDefaultLinkCheck CheckDefaultLinks(const std::vector<TLTAJ_ThGrModelCls>& links, std::int32_t modelId,
                                    const std::vector<TLinkedJointType>& linked)
{
    TDefaultLinkCheck check;
    for (const TLinkedJointType& type : linked)
    {
        // The model's own links are rewritten by the save: only other models count.
        const bool otherDefault = std::any_of(links.begin(), links.end(),
                                              [&](const TLTAJ_ThGrModelCls& link)
                                              {
                                                  return link.JointTypeId == type.JointTypeId &&
                                                         link.IsDefault &&
                                                         (modelId <= 0 || link.ModelId != modelId);
                                              });
        if (type.IsDefault && otherDefault)
        {
            check.TakenDefault = type.Name;
            return check;
        }
        if (!type.IsDefault && !otherDefault)
            check.WithoutDefault.push_back(type.Name);
    }
    return check;
}

std::string JoinNamesForQuestion(const std::vector<std::string>& names)
{
    std::string joined;
    for (const std::string& name : names)
    {
        if (!joined.empty())
            joined += ',';
        if (name.find_first_of(" ,\"") == std::string::npos)
        {
            joined += name;
            continue;
        }
        joined += '"';
        for (const char c : name)
        {
            if (c == '"')
                joined += '"';
            joined += c;
        }
        joined += '"';
    }
    return joined;
}
