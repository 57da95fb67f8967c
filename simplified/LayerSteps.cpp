#include "simplified/LayerSteps.h"

#include <algorithm>
#include <vector>

std::int32_t WholeRemovedLayerCount(std::int32_t removedCount, std::int32_t lastLayerRemoval)
{
    if (removedCount <= 0)
        return 0;
    return lastLayerRemoval == 1 ? removedCount - 1 : removedCount;
}

std::int32_t NewLayerCountMaximum(std::int32_t existingCount, std::int32_t removedCount,
                                  std::int32_t lastLayerRemoval, std::int32_t maxLayerCount)
{
    const std::int32_t remaining = existingCount - WholeRemovedLayerCount(removedCount, lastLayerRemoval);
    return std::max(0, maxLayerCount - remaining);
}

bool PartialRemovalAllowed(std::int32_t removedCount)
{
    return removedCount > 0;
}

TMaterialLayerCls EmptyNewLayer(int row)
{
    TMaterialLayerCls layer;
    layer.Number = row;
    layer.Origin = 1;
    layer.AgeTermId = 0;
    layer.VisualAppearanceId = 0;
    return layer;
}

void SetNewLayerMaterial(TMaterialLayerCls& layer, int materialIndex, const std::string& materialText)
{
    layer.MaterialType = MaterialTypeFromNumber(materialIndex);
    layer.MaterialTypeName = materialText;
    if (layer.MaterialType == TMaterialType::matBituminousMixture)
        layer.Position = layer.Number == 1 ? 0 : 1;
    else
        layer.Position = 2;
    layer.Origin = 1;
}

int LoadAdherenceModel(TDimensionDB& db, std::int32_t modelId, std::int32_t timesPeriod,
                       TAdherenceCls& adherence)
{
    std::vector<TModelADH> models;
    if (db.LoadModelAdherence(modelId, TDBRequestKind::rkModelAdherence, models) != 0 || models.empty())
        return -1;
    adherence.Id = modelId;
    adherence.SetName(models.front().Nom);
    adherence.TimesPeriod = timesPeriod;
    std::vector<TTypeADH> kinds;
    if (db.LoadTypeAdherence(modelId, TDBRequestKind::rkModelAdherence, kinds) != 0)
        return -2;
    for (const TTypeADH& kind : kinds)
    {
        TACoucheADH entries{};
        if (kind.TypeInterface < 1 || kind.TypeInterface > 10 ||
            db.LoadAdherenceCouches(kind.Id, entries) != 0)
            continue;
        for (int period = 1; period <= TAdherenceCls::kPeriodCount; ++period)
            adherence.SetAdherence(kind.TypeInterface, period,
                                   entries.at(static_cast<std::size_t>(period)).Coefficient);
    }
    return 0;
}
