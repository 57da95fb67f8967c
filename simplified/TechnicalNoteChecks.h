#pragma once
// The regional rules the simplified method applies to the final structure: the technical note 3.1
// (products and depths of the top four layers by road category; it refuses nothing, Analyze asks for a
// justification), the road category's bounds on the total thickness of each material family (refuses
// Analyze), and the fixed thicknesses in which some wearing-course products are laid.
#include "casemodel/MaterialLayerMgrCls.h"
#include "casemodel/NetworkTrafficCls.h"
#include "simplified/ThicknessBounds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TNoteCheck
{
    std::uint8_t Passed = 0; // 1 the note is respected (layers 1 to 3 conform)
    std::string Lines;       // the non-conforming points and a last empty line, each ended by CR LF
    std::string Summary;     // the same lines as one "#"-delimited text quoted with "|"
};

// The check on the result layers (top first) for the category (0 I, 1 II, 2 III; a category not set is
// taken as the lowest, III).
TNoteCheck CheckTechnicalNote31(const TMaterialLayersCls& resultLayers, const TNetworkTrafficCls& category);

// The lines joined as a delimited text: delimiter "#", quote "|" around a line holding a blank, a control
// character, "|" or "#" (a "|" inside doubled); a list of one empty line gives "||".
std::string DelimitedSummary(const std::vector<std::string>& lines);

// The bound family a bound foundation counts in, decided by the product's identity (where it comes from and
// its id there), never by its name, which is the catalogue's or the database's wording in the session's
// language: lean and roller-compacted concrete, stabilised macadam, or none (other bound mixtures and any
// layer that is not a bound foundation).
std::optional<TLayerFamily> BoundFoundationFamily(const TMaterialLayerCls& layer);

// Total thickness (mm) of each family of the final structure: asphalt layers, unbound foundations, and the
// bound foundations of the two bound families (BoundFoundationFamily); sub-foundations count nowhere.
struct TFamilyThicknesses
{
    std::int32_t Asphalt = 0;
    std::int32_t Unbound = 0;
    std::int32_t LeanConcrete = 0;
    std::int32_t StabilisedMacadam = 0;
};
TFamilyThicknesses FamilyThicknesses(const TMaterialLayersCls& resultLayers);
// One line per family outside the category's bounds (families at 0 are not tested), in the order asphalt,
// unbound, lean concrete, stabilised macadam, each tested family after the first starting with a line feed;
// empty when every tested family is within its bounds.
std::string RoadCategoryRefusalText(const TFamilyThicknesses& totals, const TNetworkTrafficCls& category);
// Throws RoadCategoryRefusalText when it is not empty.
void CheckRoadCategoryFamilies(const TFamilyThicknesses& totals, const TNetworkTrafficCls& category);

// For a new wearing course (kinds 3 and 6) whose product is laid only in fixed thicknesses: throws the
// product's message when the thickness is not one of them. Other kinds and free products pass.
void CheckProductThickness(std::int32_t thickness, TThicknessBoundKind kind, const std::string& productName);
// The fixed thicknesses of a product as "|40|,|45|,...", true; false and "" for a free product.
bool GetAllowedThicknesses(const std::string& productName, std::string& list);
// The same thicknesses as the items of a thickness choice ("40", "45", ...); empty for a free product.
std::vector<std::string> AllowedThicknessItems(const std::string& productName);
