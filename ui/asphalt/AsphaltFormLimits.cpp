#include "ui/asphalt/AsphaltFormLimits.h"

#include "casemodel/untParametres.h"
#include "platform/StratovaError.h"
#include "ui/asphalt/MataspText.h"

std::optional<TLimitParameters> SurfaceLayerLimitParameters(TSurfaceLayerMaterial material)
{
    using M = TSurfaceLayerMaterial;
    switch (material)
    {
        case M::ExistingConcrete:
            return TLimitParameters{134, 135, 136, 137, 675};
        case M::ExistingAsphalt:
            return TLimitParameters{61, 64, 138, 139, 682};
        case M::CatalogueWearingCourse:
            return TLimitParameters{61, 62, 138, 139, 689};
        case M::CatalogueLowerLayer:
            return TLimitParameters{63, 64, 140, 141, 696};
        case M::NewConcrete:
            return TLimitParameters{134, 135, 136, 137, 703};
        case M::KnownModuliWearingCourse:
            return TLimitParameters{92, 93, 142, 143, 710};
        case M::KnownModuliLowerLayer:
            return TLimitParameters{94, 95, 144, 145, 717};
        case M::ExistingAsphaltSecondOverlay:
            return TLimitParameters{92, 95, 144, 145, 724};
    }
    // A layer not entered holds no material.
    return std::nullopt;
}

TLimitParameters FoundationLimitParameters(TFoundationUpDown upDown)
{
    switch (upDown)
    {
        case TFoundationUpDown::BoundFoundation:
            return {120, 121, 122, 123, 643};
        case TFoundationUpDown::UnboundFoundation:
            return {124, 125, 126, 127, 650};
        case TFoundationUpDown::Subfoundation:
            return {128, 129, 130, 131, 657};
        case TFoundationUpDown::SoilCbr:
            return {59, 60, 132, 133, 664};
    }
    throw platform::StratovaError("not an up-down of the foundations");
}

TUpDownLimits ReadUpDownLimits(const TParametresCls& parameters, const TLimitParameters& numbers,
                               const TLanguageMessages& texts)
{
    const auto fail = [&](std::size_t k) { throw platform::StratovaError(texts.at(numbers.firstText + k)); };
    const auto given = [&](int number, std::size_t k)
    {
        const double value = parameters.GetValue(number);
        if (value < 0)
            fail(k);
        return static_cast<int>(value);
    };
    TUpDownLimits limits;
    limits.minimum = given(numbers.minimum, 0);
    limits.maximum = given(numbers.maximum, 1);
    if (limits.minimum > limits.maximum)
        fail(2);
    limits.position = given(numbers.position, 3);
    if (limits.position < limits.minimum || limits.position > limits.maximum)
        fail(4);
    limits.increment = given(numbers.increment, 5);
    if (limits.increment > limits.maximum)
        fail(6);
    return limits;
}
