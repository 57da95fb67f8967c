#pragma once
// The admissible thickness of each kind of layer of the simplified method (and the soil's CBR): minimum,
// maximum, default and increment, from the numbered design parameters with built-in fall-backs. The layer
// rows' up-downs take them, and leaving step 1 and Analyze refuse a thickness outside them.
#include "casemodel/MaterialLayerMgrCls.h"
#include "casemodel/untParametres.h"

#include <cstdint>
#include <string>

// The numbers are the method's kind codes; kinds 5 and 8 do not exist.
enum class TThicknessBoundKind : int
{
    tbkWearingCourse = 3,
    tbkLowerAsphalt = 4,
    tbkKnownModuliWearingCourse = 6,
    tbkKnownModuliLowerAsphalt = 7,
    tbkBoundFoundation = 9,
    tbkUnboundFoundation = 10,
    tbkSubFoundation = 11,
    tbkSoilCBR = 12,
    tbkPavingStones = 13, // existing paving stones kept as an unbound foundation (catalogue product 8)
};

// The catalogue's unbound-foundation product that is paving stones.
inline constexpr std::int32_t kPavingStonesProductId = 8;

struct TThicknessBounds
{
    std::int32_t Minimum = 0; // mm (CBR % for tbkSoilCBR); both bounds belong to the range
    std::int32_t Maximum = 0;
    std::int32_t Default = 0;
    std::int32_t Increment = 0;
};

// The bounds of a kind given by its number. A parameter below 0 is not given and its fall-back applies; a
// given one is truncated toward zero. Any other number throws text 395 (platform::StratovaError).
TThicknessBounds GetThicknessBounds(int kind, const TParametresCls& parameters);
TThicknessBounds GetThicknessBounds(TThicknessBoundKind kind, const TParametresCls& parameters);
bool IsThicknessInBounds(std::int32_t value, TThicknessBoundKind kind, const TParametresCls& parameters);

// The kind of a layer row. Asphalt: the wearing course in row 1, the lower kinds below, the known-moduli
// kinds for a known-moduli mix. Paving stones only for an existing layer (a catalogue product): new layers
// take their products from the design database, where number 8 is an ordinary unbound foundation. A
// material index outside 0..3 throws text 395.
TThicknessBoundKind ExistingRowBoundKind(int materialIndex, int row, std::int32_t productId,
                                         bool knownModuli);
TThicknessBoundKind NewRowBoundKind(int materialIndex, int row, bool knownModuli);
// The same from a layer of the simplified case, by its origin (0 existing, 1 new) and position.
TThicknessBoundKind LayerBoundKind(const TMaterialLayerCls& layer);

// Text 396 + the material's text (397 asphalt, 398 bound, 399 unbound, 400 sub-foundation) + product name
// + text 403 + minimum + text 404 + maximum + text 405.
std::string ThicknessRefusalText(TMaterialType material, const std::string& productName,
                                 const TThicknessBounds& bounds);
// Text 401 + minimum + text 404 + maximum + text 405.
std::string SoilCBRRefusalText(const TThicknessBounds& bounds);
// The refusal of a value outside the bounds of its kind, worded as leaving step 1 words it: for a layer
// its material (that of the kind) and product, for the soil's CBR SoilCBRRefusalText.
std::string OutOfBoundsText(TThicknessBoundKind kind, const std::string& productName,
                            const TParametresCls& parameters);
// Throws ThicknessRefusalText when the layer's thickness is outside the bounds of its kind.
void CheckLayerThickness(const TMaterialLayerCls& layer, const TParametresCls& parameters);
