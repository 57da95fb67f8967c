#pragma once
// The limits of the form's up-down buttons, read from four numbered parameters each (minimum, maximum,
// default, increment): the thickness of each kind of surface layer, of the three foundation layers and
// the soil's CBR. A parameter that is not given, or values that contradict each other, are refused with
// the text that says which, so the form never offers limits the design database does not define.
#include "casemodel/StructureCls.h"
#include "foundation/LanguageTypesCls.h"

#include <optional>

class TParametresCls;

struct TUpDownLimits
{
    int minimum = 0;
    int maximum = 0;
    int position = 0; // the default
    int increment = 0;
};

// The parameter numbers of one up-down and the first of its seven texts (minimum not given, maximum not
// given, limits not correct, default not given, default not correct, increment not given, increment not
// correct).
struct TLimitParameters
{
    int minimum;
    int maximum;
    int position;
    int increment;
    std::size_t firstText;
};

// The thickness of a surface layer of that material; none for a layer not entered.
std::optional<TLimitParameters> SurfaceLayerLimitParameters(TSurfaceLayerMaterial material);

enum class TFoundationUpDown : int
{
    BoundFoundation = 0,
    UnboundFoundation = 1,
    Subfoundation = 2,
    SoilCbr = 3,
};
TLimitParameters FoundationLimitParameters(TFoundationUpDown upDown);

// The limits, parameters truncated toward zero; throws platform::StratovaError with the text of the
// first check that fails.
TUpDownLimits ReadUpDownLimits(const TParametresCls& parameters, const TLimitParameters& numbers,
                               const TLanguageMessages& texts);
