#include "casemodel/SimplifiedComputationCls.h"

#include "platform/StratovaError.h"
#include "windowtexts/SimplifiedComputationFrmTexts.h"

#include <algorithm>

namespace
{

std::uint8_t TypeNumber(TMaterialType type)
{
    return static_cast<std::uint8_t>(type);
}

} // namespace

TSimplifiedComputationCls::TSimplifiedComputationCls()
    : TLanguageObject(MessagesFromWindowTexts(windowtexts::kSimplifiedComputationFrmTexts))
{
    ApplyMessages();
}

TSimplifiedComputationCls::TSimplifiedComputationCls(double structureRatio)
    : TSimplifiedComputationCls()
{
    StructureRatio = structureRatio;
}

std::int32_t TSimplifiedComputationCls::WholeRemoved(std::int32_t removedLayerCount,
                                                     std::int32_t lastLayerRemoval)
{
    if (removedLayerCount <= 0)
        return removedLayerCount;
    return lastLayerRemoval > 0 ? removedLayerCount - 1 : removedLayerCount;
}

std::int32_t TSimplifiedComputationCls::WholeRemovedLayerCount() const
{
    return WholeRemoved(RemovedLayerCount, LastLayerRemoval);
}

std::int32_t TSimplifiedComputationCls::ResultLayerCount() const
{
    return ExistingLayers.Count() + NewLayers.Count() - WholeRemovedLayerCount();
}

void TSimplifiedComputationCls::DefaultMaterialTypes(int layerCount, TMaterialTypeArray& result) const
{
    using enum TMaterialType;
    static const TMaterialTypeArray kShort[] = {{},
                                                {matBituminousMixture},
                                                {matBituminousMixture, matUnboundGranular},
                                                {matBituminousMixture, matUnboundGranular, matSubBase}};
    if (layerCount < 0 || layerCount > 7)
        throw platform::StratovaError(Message(kLayerCountWrong));
    if (layerCount < 4)
    {
        result = kShort[layerCount];
        return;
    }
    result.assign(static_cast<std::size_t>(layerCount - 3), matBituminousMixture);
    result.insert(result.end(), {matPerviousLeanConcrete, matUnboundGranular, matSubBase});
}

void TSimplifiedComputationCls::CheckLayerOrder() const
{
    std::vector<const TMaterialLayerCls*> walk;
    for (const TMaterialLayerCls& layer : NewLayers)
        walk.push_back(&layer);
    for (int i = std::max(0, WholeRemovedLayerCount()); i < ExistingLayers.Count(); ++i)
        walk.push_back(&ExistingLayers.GetItem(i));

    for (std::size_t i = 0; i < walk.size(); ++i)
    {
        const TMaterialLayerCls& layer = *walk[i];
        if (i == 0 && layer.MaterialType != TMaterialType::matBituminousMixture)
            throw platform::StratovaError(Message(kMaterialTypeOpening) + layer.MaterialTypeName +
                                          Message(kTopLayerClosing));
        if (i > 0 && TypeNumber(layer.MaterialType) < TypeNumber(walk[i - 1]->MaterialType))
            throw platform::StratovaError(Message(kMaterialTypeOpening) + layer.MaterialTypeName +
                                          Message(kLayerPositionClosing) + std::to_string(i + 1) +
                                          Message(kUpperLayerClosing));
    }
}

void TSimplifiedComputationCls::BuildResultLayers()
{
    ResultLayers.Clear();
    const std::int32_t whole = std::max(0, WholeRemovedLayerCount());
    const bool partlyRemoved = whole < RemovedLayerCount;
    auto append = [this](TMaterialLayerCls copy)
    {
        copy.Number = ResultLayers.Count() + 1;
        ResultLayers.Add(copy);
    };
    for (const TMaterialLayerCls& layer : NewLayers)
        append(layer);
    for (int i = whole; i < ExistingLayers.Count(); ++i)
    {
        TMaterialLayerCls copy = ExistingLayers.GetItem(i);
        if (partlyRemoved && i == whole)
            copy.Thickness = RemainingThickness;
        append(copy);
    }
}

std::string TSimplifiedComputationCls::BandCaption(const TMaterialLayerCls& layer,
                                                   std::int32_t thickness) const
{
    return layer.MaterialTypeName + Message(kThicknessCaption) + std::to_string(thickness);
}

std::vector<TStructureBand> TSimplifiedComputationCls::ExistingStructureBands() const
{
    std::vector<TStructureBand> bands;
    for (const TMaterialLayerCls& layer : ExistingLayers)
        bands.push_back({false, BandCaption(layer, layer.Thickness)});
    return bands;
}

std::vector<TStructureBand>
TSimplifiedComputationCls::MilledStructureBands(std::int32_t removedLayerCount, std::int32_t lastLayerRemoval,
                                                std::int32_t remainingThickness) const
{
    const std::int32_t whole = std::max(0, WholeRemoved(removedLayerCount, lastLayerRemoval));
    const bool partlyRemoved = whole < removedLayerCount;
    std::vector<TStructureBand> bands;
    for (int i = 0; i < ExistingLayers.Count(); ++i)
    {
        const TMaterialLayerCls& layer = ExistingLayers.GetItem(i);
        if (i < whole)
            bands.push_back({true, {}});
        else
            bands.push_back({false, BandCaption(layer, partlyRemoved && i == whole ? remainingThickness
                                                                                   : layer.Thickness)});
    }
    return bands;
}

std::vector<TStructureBand> TSimplifiedComputationCls::CaseMilledStructureBands() const
{
    return MilledStructureBands(RemovedLayerCount, LastLayerRemoval, RemainingThickness);
}

std::vector<TStructureBand> TSimplifiedComputationCls::ResultStructureBands() const
{
    const std::int32_t whole = std::max(0, WholeRemovedLayerCount());
    const bool partlyRemoved = whole < RemovedLayerCount;
    std::vector<TStructureBand> bands;
    for (const TMaterialLayerCls& layer : NewLayers)
        bands.push_back({false, BandCaption(layer, layer.Thickness)});
    for (int i = whole; i < ExistingLayers.Count(); ++i)
    {
        const TMaterialLayerCls& layer = ExistingLayers.GetItem(i);
        bands.push_back(
            {false, BandCaption(layer, partlyRemoved && i == whole ? RemainingThickness : layer.Thickness)});
    }
    return bands;
}

std::int32_t TSimplifiedComputationCls::LayerIndexesByType(TSCIntArray1& indices, TMaterialLayersCls& layers,
                                                           TMaterialType type)
{
    indices.clear();
    if (layers.Count() == 0)
        return -2;
    auto listWhere = [&](TMaterialType wanted, auto appearanceMatches)
    {
        for (int i = 0; i < layers.Count(); ++i)
        {
            const TMaterialLayerCls& layer = layers.GetItem(i);
            if (layer.MaterialType == wanted && appearanceMatches(layer.VisualAppearanceId))
                indices.push_back(i);
        }
    };
    switch (type)
    {
        case TMaterialType::matBituminousMixture:
            listWhere(type, [](std::uint8_t appearance) { return appearance == 3; });
            return indices.empty() ? 0 : -3;
        case TMaterialType::matPerviousLeanConcrete:
        {
            bool crackedAbove = false;
            for (int i = 0; i < layers.Count(); ++i)
            {
                TMaterialLayerCls& layer = layers.GetItem(i);
                if (layer.MaterialType != type)
                    continue;
                const bool cracked = layer.VisualAppearanceId == 2 || layer.VisualAppearanceId == 3;
                if (!cracked && !crackedAbove)
                    continue;
                if (!cracked)
                    layer.VisualAppearanceId = 2;
                crackedAbove = true;
                indices.push_back(i);
            }
            return indices.empty() ? 0 : 1;
        }
        case TMaterialType::matUnboundGranular:
            listWhere(type, [](std::uint8_t appearance) { return appearance == 2; });
            return indices.empty() ? 0 : -4;
        case TMaterialType::matSubBase:
            listWhere(type, [](std::uint8_t appearance) { return appearance == 2; });
            return indices.empty() ? 0 : -5;
        default:
            return -1;
    }
}

std::int32_t LayerListHasBoundFoundation(const TMaterialLayersCls& layers)
{
    return std::any_of(layers.begin(), layers.end(),
                       [](const TMaterialLayerCls& layer) {
                           return layer.MaterialType == TMaterialType::matPerviousLeanConcrete &&
                                  layer.VisualAppearanceId <= 1;
                       })
               ? 1
               : 0;
}

std::int32_t CountLayersOfType(const TMaterialLayersCls& layers, TMaterialType type)
{
    return static_cast<std::int32_t>(std::count_if(
        layers.begin(), layers.end(), [type](const TMaterialLayerCls& l) { return l.MaterialType == type; }));
}

double WeightedMean(double weightA, double valueA, double weightB, double valueB)
{
    const double weights = weightA + weightB;
    return weights == 0.0 ? 0.0 : (weightA * valueA + weightB * valueB) / weights;
}
