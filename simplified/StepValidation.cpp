#include "simplified/StepValidation.h"

#include "foundation/RegionalSettings.h"
#include "platform/StratovaError.h"
#include "simplified/SimplifiedTexts.h"
#include "simplified/ThicknessBounds.h"

#include <optional>

namespace
{

// Captions of the fields whose refusals name them (the window's own labels).
constexpr int kDailyTrucksCaption = 28;
constexpr int kCrackCaption = 30;
constexpr int kCrazingCaption = 31;
constexpr int kRuttingCaption = 32;
constexpr int kStandingWaterCaption = 355;
constexpr int kProductHeader = 12;
constexpr int kAppearanceHeader = 13;
constexpr int kThicknessHeader = 14;
constexpr int kRemovedCountCaption = 46;
constexpr int kLastLayerCaption = 47;
constexpr int kRemainingThicknessCaption = 50;
constexpr int kRemainingThicknessOutOfBounds = 464;

[[noreturn]] void Refuse(const std::string& text)
{
    throw platform::StratovaError(text);
}

std::optional<std::int32_t> ParseInteger(const std::string& text)
{
    TRegionalSettings parser;
    const std::int32_t value = parser.StringToInteger(text);
    if (parser.ErrorCode() != TRegionalSettings::Code::Done)
        return std::nullopt;
    return value;
}

std::int32_t IntegerOfField(const std::string& text, int captionNumber)
{
    const std::optional<std::int32_t> value = ParseInteger(text);
    if (!value)
        Refuse(FieldValueRefusalText(SimplifiedText(captionNumber)));
    return *value;
}

// "... pour la couche n° i ne peut être utilisé avec celui de la couche supérieure !"
std::string UpperLayerRefusal(int openingText, const std::string& choiceText, std::size_t row)
{
    return SimplifiedText(openingText) + choiceText + SimplifiedText(53) + std::to_string(row) +
           SimplifiedText(54);
}

void CheckMaterialOrder(const std::vector<TExistingRowInput>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const TExistingRowInput& row = rows[i];
        if (i == 0 && row.MaterialIndex != static_cast<int>(TMaterialType::matBituminousMixture))
            Refuse(SimplifiedText(44) + row.MaterialText + SimplifiedText(45));
        if (i > 0 && row.MaterialIndex < rows[i - 1].MaterialIndex)
            Refuse(UpperLayerRefusal(44, row.MaterialText, i + 1));
    }
}

void CheckAgeOrder(const std::vector<TExistingRowInput>& rows)
{
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].AgeIndex < rows[i - 1].AgeIndex)
            Refuse(UpperLayerRefusal(357, rows[i].AgeText, i + 1));
}

// Stores the term's identifier, then refuses the default term (identifier 0, "not informed"); a list with
// nothing chosen counts as the default term.
void StoreInformedTerm(const TTermChoice& choice, std::int32_t& target, int captionNumber)
{
    target = choice.Chosen ? choice.Id : 0;
    if (target == 0)
        Refuse(SimplifiedText(358) + SimplifiedText(captionNumber));
}

TMaterialLayerCls LayerOfRow(const TExistingRowInput& row, int number)
{
    if (!row.ProductChosen)
        Refuse(FieldValueRefusalText(SimplifiedText(kProductHeader)));
    if (!row.VisualAppearance.Chosen)
        Refuse(FieldValueRefusalText(SimplifiedText(kAppearanceHeader)));
    if (row.AgeIndex < 0)
        Refuse(FieldValueRefusalText(SimplifiedText(15)));
    TMaterialLayerCls layer;
    layer.Number = number;
    layer.MaterialType = MaterialTypeFromNumber(row.MaterialIndex);
    layer.MaterialTypeName = row.MaterialText;
    layer.KnownModuli = 0;
    layer.Origin = 0;
    layer.UsesWearingCourseList = row.UsesWearingCourseList ? 1 : 0;
    layer.ProductId = row.ProductId;
    if (layer.MaterialType == TMaterialType::matBituminousMixture)
    {
        layer.Position = number == 1 ? 0 : 1;
        layer.KnownModuli = row.ProductKnownModuli ? 1 : 0;
    }
    else
        layer.Position = 2;
    layer.ProductName = row.ProductName;
    layer.Thickness = IntegerOfField(row.ThicknessText, kThicknessHeader);
    layer.AgeTermId = row.AgeTermId;
    layer.VisualAppearanceId = static_cast<std::uint8_t>(row.VisualAppearance.Id);
    return layer;
}

void StoreLayers(const std::vector<TExistingRowInput>& rows, TSimplifiedComputationCls& simplifiedCase,
                 const TParametresCls& parameters)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const TMaterialLayerCls layer = LayerOfRow(rows[i], static_cast<int>(i + 1));
        CheckLayerThickness(layer, parameters);
        simplifiedCase.ExistingLayers.Add(layer);
    }
}

void CheckSoilCBR(const std::string& text, const TParametresCls& parameters)
{
    TRegionalSettings parser;
    const std::int32_t cbr = parser.StringToInteger(text); // a text that does not parse counts as 0
    if (IsThicknessInBounds(cbr, TThicknessBoundKind::tbkSoilCBR, parameters))
        return;
    Refuse(SoilCBRRefusalText(GetThicknessBounds(TThicknessBoundKind::tbkSoilCBR, parameters)));
}

} // namespace

std::string FieldValueRefusalText(const std::string& caption)
{
    return SimplifiedText(66) + caption + SimplifiedText(67);
}

std::string MissingControlText(const std::string& controlName)
{
    return SimplifiedText(16) + controlName + SimplifiedText(17);
}

std::string UpdateNetworkTraffic(const std::string& dailyTrucksText,
                                 TSimplifiedComputationCls& simplifiedCase)
{
    simplifiedCase.CurrentDailyTrucks = IntegerOfField(dailyTrucksText, kDailyTrucksCaption);
    ClassifyNetworkTraffic(simplifiedCase.CurrentDailyTrucks, simplifiedCase.NetworkTraffic);
    return SimplifiedText(59) + NetworkCategoryName(simplifiedCase.NetworkTraffic);
}

void ValidateExistingStep(const TExistingStepInput& input, TSimplifiedComputationCls& simplifiedCase,
                          const TParametresCls& parameters)
{
    simplifiedCase.ExistingLayers.Clear();
    CheckMaterialOrder(input.Rows);
    CheckAgeOrder(input.Rows);
    UpdateNetworkTraffic(input.DailyTrucksText, simplifiedCase);
    if (!input.BaseAdherence.Chosen)
        Refuse(SimplifiedText(345));
    simplifiedCase.BaseAdherenceTermId = static_cast<std::uint8_t>(input.BaseAdherence.Id & 0xFF);
    StoreInformedTerm(input.Crack, simplifiedCase.CrackTermId, kCrackCaption);
    StoreInformedTerm(input.Crazing, simplifiedCase.CrazingTermId, kCrazingCaption);
    StoreInformedTerm(input.Rutting, simplifiedCase.RuttingTermId, kRuttingCaption);
    StoreInformedTerm(input.StandingWater, simplifiedCase.StandingWaterTermId, kStandingWaterCaption);
    StoreLayers(input.Rows, simplifiedCase, parameters);
    if (input.SoilByCBR)
        CheckSoilCBR(input.CBRText, parameters);
}

void CheckRemoval(std::int32_t removedLayerCount, std::int32_t lastLayerRemoval, std::int32_t remaining,
                  const TSimplifiedComputationCls& simplifiedCase)
{
    if (removedLayerCount < 0 || removedLayerCount > simplifiedCase.ExistingLayers.Count())
        Refuse(FieldValueRefusalText(SimplifiedText(kRemovedCountCaption)));
    if (lastLayerRemoval != 1)
        return;
    // Milling part of a layer needs a layer to mill; what is left of it must be a real layer thinner than the
    // layer was, or the solver gets a layer of no thickness or a structure thicker than before.
    if (removedLayerCount == 0)
        Refuse(FieldValueRefusalText(SimplifiedText(kLastLayerCaption)));
    const std::int32_t layerThickness =
        simplifiedCase.ExistingLayers.GetItem(removedLayerCount - 1).Thickness;
    if (remaining <= 0 || remaining >= layerThickness)
        Refuse(FillMarks(
            SimplifiedText(kRemainingThicknessOutOfBounds),
            {std::to_string(removedLayerCount), std::to_string(layerThickness), std::to_string(remaining)}));
}

void ValidateRemovalStep(const TRemovalStepInput& input, TSimplifiedComputationCls& simplifiedCase)
{
    std::int32_t remaining = 0;
    if (input.LastLayerRemoval == 1 && input.RemovedLayerCount > 0)
        remaining = IntegerOfField(input.RemainingThicknessText, kRemainingThicknessCaption);
    CheckRemoval(input.RemovedLayerCount, input.LastLayerRemoval, remaining, simplifiedCase);
    simplifiedCase.RemovedLayerCount = input.RemovedLayerCount;
    simplifiedCase.LastLayerRemoval = input.LastLayerRemoval;
    simplifiedCase.RemainingThickness = remaining;
}
