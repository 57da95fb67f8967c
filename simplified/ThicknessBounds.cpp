#include "simplified/ThicknessBounds.h"

#include "platform/StratovaError.h"
#include "simplified/SimplifiedTexts.h"

#include <cmath>

namespace
{

constexpr int kUnknownMaterialKindText = 395;

// A bound read from a parameter: the parameter truncated toward zero when it is given (0 or more), else
// the fall-back.
std::int32_t ParameterBound(const TParametresCls& parameters, std::int32_t number, std::int32_t fallBack)
{
    const double value = parameters.GetValue(number);
    return value < 0.0 ? fallBack : static_cast<std::int32_t>(std::trunc(value));
}

TThicknessBounds FromParameters(const TParametresCls& parameters, std::int32_t minimumNumber,
                                std::int32_t minimumFallBack, std::int32_t maximumNumber,
                                std::int32_t maximumFallBack, std::int32_t defaultValue,
                                std::int32_t increment)
{
    return {ParameterBound(parameters, minimumNumber, minimumFallBack),
            ParameterBound(parameters, maximumNumber, maximumFallBack), defaultValue, increment};
}

[[noreturn]] void ThrowUnknownKind()
{
    throw platform::StratovaError(SimplifiedText(kUnknownMaterialKindText));
}

TThicknessBoundKind AsphaltKind(bool wearingCourse, bool knownModuli)
{
    if (knownModuli)
        return wearingCourse ? TThicknessBoundKind::tbkKnownModuliWearingCourse
                             : TThicknessBoundKind::tbkKnownModuliLowerAsphalt;
    return wearingCourse ? TThicknessBoundKind::tbkWearingCourse : TThicknessBoundKind::tbkLowerAsphalt;
}

TThicknessBoundKind RowKind(int materialIndex, bool wearingCourse, bool knownModuli, bool pavingStones)
{
    switch (MaterialTypeFromNumber(materialIndex))
    {
        case TMaterialType::matBituminousMixture:
            return AsphaltKind(wearingCourse, knownModuli);
        case TMaterialType::matPerviousLeanConcrete:
            return TThicknessBoundKind::tbkBoundFoundation;
        case TMaterialType::matUnboundGranular:
            return pavingStones ? TThicknessBoundKind::tbkPavingStones
                                : TThicknessBoundKind::tbkUnboundFoundation;
        case TMaterialType::matSubBase:
            return TThicknessBoundKind::tbkSubFoundation;
        default:
            ThrowUnknownKind();
    }
}

int MaterialTextNumber(TMaterialType material)
{
    switch (material)
    {
        case TMaterialType::matBituminousMixture:
            return 397;
        case TMaterialType::matPerviousLeanConcrete:
            return 398;
        case TMaterialType::matUnboundGranular:
            return 399;
        case TMaterialType::matSubBase:
            return 400;
        default:
            ThrowUnknownKind();
    }
}

} // namespace

TThicknessBounds GetThicknessBounds(int kind, const TParametresCls& parameters)
{
    switch (kind)
    {
        case 3:
            return FromParameters(parameters, 61, 15, 62, 100, 50, 10);
        case 4:
            return FromParameters(parameters, 63, 30, 64, 400, 100, 10);
        case 6:
            return FromParameters(parameters, 92, 15, 93, 100, 50, 10);
        case 7:
            return FromParameters(parameters, 94, 30, 95, 400, 100, 10);
        case 9:
            return FromParameters(parameters, 25, 120, 26, 300, 150, 10);
        case 10:
            return FromParameters(parameters, 27, 80, 28, 2000, 200, 10);
        case 11:
            return FromParameters(parameters, 29, 150, 30, 1000, 400, 10);
        case 12:
            return FromParameters(parameters, 59, 1, 60, 100, 4, 1);
        case 13:
            return {60, 150, 100, 10};
        default:
            ThrowUnknownKind();
    }
}

TThicknessBounds GetThicknessBounds(TThicknessBoundKind kind, const TParametresCls& parameters)
{
    return GetThicknessBounds(static_cast<int>(kind), parameters);
}

bool IsThicknessInBounds(std::int32_t value, TThicknessBoundKind kind, const TParametresCls& parameters)
{
    const TThicknessBounds bounds = GetThicknessBounds(kind, parameters);
    return bounds.Minimum <= value && value <= bounds.Maximum;
}

TThicknessBoundKind ExistingRowBoundKind(int materialIndex, int row, std::int32_t productId, bool knownModuli)
{
    return RowKind(materialIndex, row == 1, knownModuli, productId == kPavingStonesProductId);
}

TThicknessBoundKind NewRowBoundKind(int materialIndex, int row, bool knownModuli)
{
    return RowKind(materialIndex, row == 1, knownModuli, false);
}

TThicknessBoundKind LayerBoundKind(const TMaterialLayerCls& layer)
{
    const bool existing = layer.Origin == 0;
    return RowKind(static_cast<int>(layer.MaterialType), layer.Position == 0, layer.KnownModuli == 1,
                   existing && layer.ProductId == kPavingStonesProductId);
}

std::string ThicknessRefusalText(TMaterialType material, const std::string& productName,
                                 const TThicknessBounds& bounds)
{
    return SimplifiedText(396) + SimplifiedText(MaterialTextNumber(material)) + productName +
           SimplifiedText(403) + std::to_string(bounds.Minimum) + SimplifiedText(404) +
           std::to_string(bounds.Maximum) + SimplifiedText(405);
}

std::string SoilCBRRefusalText(const TThicknessBounds& bounds)
{
    return SimplifiedText(401) + std::to_string(bounds.Minimum) + SimplifiedText(404) +
           std::to_string(bounds.Maximum) + SimplifiedText(405);
}

std::string OutOfBoundsText(TThicknessBoundKind kind, const std::string& productName,
                            const TParametresCls& parameters)
{
    const TThicknessBounds bounds = GetThicknessBounds(kind, parameters);
    switch (kind)
    {
        case TThicknessBoundKind::tbkSoilCBR:
            return SoilCBRRefusalText(bounds);
        case TThicknessBoundKind::tbkBoundFoundation:
            return ThicknessRefusalText(TMaterialType::matPerviousLeanConcrete, productName, bounds);
        case TThicknessBoundKind::tbkUnboundFoundation:
        case TThicknessBoundKind::tbkPavingStones:
            return ThicknessRefusalText(TMaterialType::matUnboundGranular, productName, bounds);
        case TThicknessBoundKind::tbkSubFoundation:
            return ThicknessRefusalText(TMaterialType::matSubBase, productName, bounds);
        default:
            return ThicknessRefusalText(TMaterialType::matBituminousMixture, productName, bounds);
    }
}

void CheckLayerThickness(const TMaterialLayerCls& layer, const TParametresCls& parameters)
{
    const TThicknessBoundKind kind = LayerBoundKind(layer);
    if (!IsThicknessInBounds(layer.Thickness, kind, parameters))
        throw platform::StratovaError(ThicknessRefusalText(layer.MaterialType, layer.ProductName,
                                                           GetThicknessBounds(kind, parameters)));
}
