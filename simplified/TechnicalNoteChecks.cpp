#include "simplified/TechnicalNoteChecks.h"

#include "platform/StratovaError.h"
#include "simplified/SimplifiedTexts.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace
{

// ---- technical note 3.1 ----------------------------------------------------------------------------

constexpr std::int32_t kWearingCourseMinimum = 35; // exclusive
constexpr std::int32_t kWearingCourseMaximum = 50; // inclusive
constexpr std::int32_t kBaseCourseDepth = 150;
constexpr std::array<std::int32_t, 3> kRequiredAsphaltLayers = {4, 3, 3};

using TProductList = std::vector<std::string_view>;

const TProductList kWearingCourseProductsI = {"SMA-10-2/6", "SMA-10-7", "BBTM10D2",     "SMA-6.3-2/6",
                                              "SMA-6.3-7",  "BBTM6B2",  "RUMG-10/6.3-1"};
const TProductList kWearingCourseProductsII = {"SMA-10-2/6",    "SMA-10-7",     "BBTM10D2",
                                               "SMA-6.3-2/6",   "SMA-6.3-7",    "BBTM6B2",
                                               "RUMG-10/6.3-1", "AC-14Surf1-x", "AC-14surf1-x"};
const TProductList kWearingCourseProductsIII = {"AC-6.3Surf4-x", "AC-6.3surf4-x", "BBTM6B2",
                                                "BBTM6A1",       "RUMG-6.3-1",    "AC-14Surf1-x",
                                                "AC-14surf1-x",  "AC-10Surf4-x",  "AC-10surf4-x"};
const TProductList kBinderCourseProductsI = {"EME-14base", "AC-20base3-8", "AC-20base3-x", "AC-14base3-x"};
const TProductList kBinderCourseProductsII = {"AC-14base3-x"};
const TProductList kBaseCourseProductsI = {"AC-20base3-8", "AC-20base3-x", "AC-14base3-x"};
const TProductList kBaseCourseProductsII = {"AC-14base3-x"};
const TProductList kBaseCourseProductsIII = {"AC-20base3-x", "AC-14base3-x", "AC-10base3-x"};
const TProductList kSecondBaseCourseProducts = {"GB20-1"};

bool Contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

bool IsListed(const std::string& productName, const TProductList& list)
{
    for (std::string_view item : list)
        if (Contains(productName, item))
            return true;
    return false;
}

std::string JoinedItems(const TProductList& list)
{
    std::string joined;
    for (std::string_view item : list)
        joined += (joined.empty() ? "" : ",") + std::string(item);
    return joined;
}

// The window's texts with one or two "%d" (the note check's limits): our own texts, never user input.
std::string FormatLimits(int textNumber, int a, int b = 0)
{
    const std::string format = SimplifiedText(textNumber);
    std::array<char, 512> buffer{};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(buffer.data(), buffer.size(), format.c_str(), a, b);
#pragma GCC diagnostic pop
    return buffer.data();
}

struct TNoteWalk
{
    int category = 2;
    std::vector<std::string> lines;
    int asphaltCount = 0;
    std::int32_t depth = 0;
    std::array<bool, 3> conform{false, false, false};
};

bool IsAsphaltAt(const TMaterialLayerCls& layer, std::uint8_t position)
{
    return layer.MaterialType == TMaterialType::matBituminousMixture && layer.Position == position;
}

constexpr int kNotAsphalt = 420;
constexpr int kFormerWearingCourse = 462;

// Why a layer is not the asphalt layer the note expects there: another material, or an existing wearing
// course that the new layers now cover.
int MisplacedLayerText(const TMaterialLayerCls& layer, std::uint8_t position)
{
    const bool formerWearingCourse =
        layer.MaterialType == TMaterialType::matBituminousMixture && layer.Position == 0 && position == 1;
    return formerWearingCourse ? kFormerWearingCourse : kNotAsphalt;
}

// Layers 1 to 3: asphalt at the expected position and a listed product; true when it is listed.
bool CheckListedAsphalt(TNoteWalk& walk, const TMaterialLayerCls& layer, std::uint8_t position, int nameText,
                        const TProductList& list)
{
    if (!IsAsphaltAt(layer, position))
    {
        walk.lines.push_back(SimplifiedText(nameText) + SimplifiedText(MisplacedLayerText(layer, position)));
        return false;
    }
    ++walk.asphaltCount;
    if (!IsListed(layer.ProductName, list))
    {
        walk.lines.push_back(SimplifiedText(nameText) + SimplifiedText(421) + JoinedItems(list));
        return false;
    }
    return true;
}

void CheckWearingCourse(TNoteWalk& walk, const TMaterialLayerCls& layer)
{
    const TProductList& list = walk.category == 0   ? kWearingCourseProductsI
                               : walk.category == 1 ? kWearingCourseProductsII
                                                    : kWearingCourseProductsIII;
    bool conform = CheckListedAsphalt(walk, layer, 0, 419, list);
    const bool thicknessRuled = (walk.category == 1 && Contains(layer.ProductName, "AC-14")) ||
                                (walk.category == 2 && (Contains(layer.ProductName, "AC-14") ||
                                                        Contains(layer.ProductName, "AC-10")));
    if (conform && thicknessRuled &&
        !(kWearingCourseMinimum < layer.Thickness && layer.Thickness <= kWearingCourseMaximum))
    {
        conform = false;
        walk.lines.push_back(SimplifiedText(419) +
                             FormatLimits(427, kWearingCourseMinimum, kWearingCourseMaximum));
    }
    walk.conform[0] = conform;
    walk.depth += layer.Thickness;
}

void CheckBinderCourse(TNoteWalk& walk, const TMaterialLayerCls& layer)
{
    bool conform = CheckListedAsphalt(walk, layer, 1, 423,
                                      walk.category == 0 ? kBinderCourseProductsI : kBinderCourseProductsII);
    if (conform && walk.category == 0 && !(walk.depth < kBaseCourseDepth))
    {
        conform = false;
        walk.lines.push_back(SimplifiedText(423) + FormatLimits(428, kBaseCourseDepth));
    }
    walk.conform[1] = conform;
    walk.depth += layer.Thickness;
}

void CheckBaseCourse(TNoteWalk& walk, const TMaterialLayerCls& layer)
{
    const TProductList& list = walk.category == 0   ? kBaseCourseProductsI
                               : walk.category == 1 ? kBaseCourseProductsII
                                                    : kBaseCourseProductsIII;
    bool conform = CheckListedAsphalt(walk, layer, 1, 424, list);
    if (conform && walk.category == 0 && !(walk.depth >= kBaseCourseDepth))
    {
        conform = false;
        walk.lines.push_back(SimplifiedText(424) + FormatLimits(429, kBaseCourseDepth));
    }
    walk.conform[2] = conform;
}

void CheckSecondBaseCourse(TNoteWalk& walk, const TMaterialLayerCls& layer)
{
    switch (layer.MaterialType)
    {
        case TMaterialType::matBituminousMixture:
            ++walk.asphaltCount;
            if (!IsListed(layer.ProductName, kSecondBaseCourseProducts))
                walk.lines.push_back(SimplifiedText(425) + SimplifiedText(421) +
                                     JoinedItems(kSecondBaseCourseProducts));
            break;
        case TMaterialType::matPerviousLeanConcrete:
        case TMaterialType::matUnboundGranular:
            if (walk.category != 0)
                ++walk.asphaltCount;
            break;
        default:
            walk.lines.push_back(SimplifiedText(425) + SimplifiedText(426));
    }
}

bool NeedsQuotes(const std::string& line)
{
    for (const char c : line)
        if (static_cast<unsigned char>(c) <= ' ' || c == '|' || c == '#')
            return true;
    return false;
}

// ---- product thicknesses -----------------------------------------------------------------------------

struct TProductThicknessRow
{
    std::string_view older; // designation of the older standard specification
    std::string_view newer; // of the newer one
    std::vector<std::int32_t> thicknesses;
    std::string_view wording; // the list as the message words it
};

const std::vector<TProductThicknessRow>& ProductThicknessTable()
{
    static const std::vector<TProductThicknessRow> table = {
        {"BB - 1B", "AC-14Surf1", {40, 45, 50, 55, 60}, "40, 45, 50, 55 et 60"},
        {"BB - 4C", "AC-10Surf4", {30, 35, 40, 45, 50}, "30, 35, 40, 45 et 50"},
        {"BB - 4D", "AC-6,3Surf4", {30, 35, 40}, "30, 35 et 40"},
        {"BB - 8D", "AC-6,3Surf8", {25}, "25"},
        {"BB - 8E", "AC-4Surf8", {20}, "20"},
        {"SMA - B", "SMA-14", {50}, "50"},
        {"SMA - C", "SMA-10", {30, 35, 40}, "30, 35 et 40"},
        {"SMA - D", "SMA-6,3", {25, 30}, "25 et 30"},
        {"ED - B", "PA-14", {40}, "40"},
        {"ED - C", "PA-10", {30}, "30"},
        {"RMD - C1", "BBTM10C1", {30, 35}, "30 et 35"},
        {"RMD - C2", "BBTM10D2", {30, 35}, "30 et 35"},
        {"RMD - D1", "BBTM6A1", {25, 30}, "25 et 30"},
        {"RMD - D2", "BBTM6B2", {25, 30}, "25 et 30"},
        {"RUMG C1", "RUMG-10-1", {15}, "15"},
        {"RUMG D1", "RUMG-6,3-1", {15}, "15"},
        {"EME", "EME-14base", {70, 80, 90, 100, 110}, "70, 80, 90, 100 et 110"},
    };
    return table;
}

// The first row whose older or newer designation the product name holds (case-sensitive), or none.
const TProductThicknessRow* ProductThicknessRow(const std::string& productName)
{
    for (const TProductThicknessRow& row : ProductThicknessTable())
        if (Contains(productName, row.older) || Contains(productName, row.newer))
            return &row;
    return nullptr;
}

std::string ProductThicknessRefusal(const TProductThicknessRow& row)
{
    const char* tail = row.thicknesses.size() > 1
                           ? "\" (CCT Tessivo) n'accepte que les épaisseurs suivantes (Tessivo) en mm : "
                           : "\" (CCT Tessivo) n'accepte que l'épaisseur suivante (Tessivo) en mm : ";
    return "Le produit \"" + std::string(row.older) + "\" (Corvane) ou \"" + std::string(row.newer) + tail +
           std::string(row.wording);
}

// ---- bound families ------------------------------------------------------------------------------------

constexpr std::uint8_t kFromCatalogue = 0;
constexpr std::uint8_t kFromDesignDatabase = 1;

struct TBoundProductFamily
{
    std::uint8_t origin;
    std::int32_t productId;
    TLayerFamily family;
};

// The shipped bound foundations of the two bound families, by identity: the catalogue's (existing layers)
// and the design database's (new layers). Ids are the same in every language.
constexpr TBoundProductFamily kBoundProductFamilies[] = {
    {kFromCatalogue, 1, TLayerFamily::LeanConcrete},      // lean concrete
    {kFromCatalogue, 2, TLayerFamily::LeanConcrete},      // roller-compacted concrete
    {kFromCatalogue, 3, TLayerFamily::StabilisedMacadam}, // cement-stabilised macadam
    {kFromDesignDatabase, 2, TLayerFamily::LeanConcrete}, // lean concrete
};

} // namespace

std::optional<TLayerFamily> BoundFoundationFamily(const TMaterialLayerCls& layer)
{
    if (layer.MaterialType == TMaterialType::matPerviousLeanConcrete)
        for (const TBoundProductFamily& product : kBoundProductFamilies)
            if (product.origin == layer.Origin && product.productId == layer.ProductId)
                return product.family;
    return std::nullopt;
}

std::string DelimitedSummary(const std::vector<std::string>& lines)
{
    if (lines.size() == 1 && lines.front().empty())
        return "||";
    std::string summary;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        if (i > 0)
            summary += '#';
        const std::string& line = lines[i];
        if (!NeedsQuotes(line))
        {
            summary += line;
            continue;
        }
        summary += '|';
        for (const char c : line)
            summary += c == '|' ? std::string("||") : std::string(1, c);
        summary += '|';
    }
    return summary;
}

TNoteCheck CheckTechnicalNote31(const TMaterialLayersCls& resultLayers, const TNetworkTrafficCls& category)
{
    TNoteWalk walk;
    walk.category = category.Category <= 2 ? category.Category : 2;
    const int count = resultLayers.Count();
    if (count >= 1)
        CheckWearingCourse(walk, resultLayers.GetItem(0));
    if (count >= 2)
        CheckBinderCourse(walk, resultLayers.GetItem(1));
    if (count >= 3)
        CheckBaseCourse(walk, resultLayers.GetItem(2));
    if (count >= 4)
        CheckSecondBaseCourse(walk, resultLayers.GetItem(3));
    const std::int32_t required = kRequiredAsphaltLayers.at(static_cast<std::size_t>(walk.category));
    if (walk.asphaltCount < required)
        walk.lines.push_back(SimplifiedText(422) + std::to_string(required));
    walk.lines.emplace_back();

    TNoteCheck check;
    check.Passed = walk.conform[0] && walk.conform[1] && walk.conform[2] ? 1 : 0;
    for (const std::string& line : walk.lines)
        check.Lines += line + "\r\n";
    check.Summary = DelimitedSummary(walk.lines);
    return check;
}

TFamilyThicknesses FamilyThicknesses(const TMaterialLayersCls& resultLayers)
{
    TFamilyThicknesses totals;
    for (const TMaterialLayerCls& layer : resultLayers)
        switch (layer.MaterialType)
        {
            case TMaterialType::matBituminousMixture:
                totals.Asphalt += layer.Thickness;
                break;
            case TMaterialType::matUnboundGranular:
                totals.Unbound += layer.Thickness;
                break;
            case TMaterialType::matPerviousLeanConcrete:
            {
                const std::optional<TLayerFamily> family = BoundFoundationFamily(layer);
                if (family == TLayerFamily::LeanConcrete)
                    totals.LeanConcrete += layer.Thickness;
                else if (family == TLayerFamily::StabilisedMacadam)
                    totals.StabilisedMacadam += layer.Thickness;
                break;
            }
            default:
                break;
        }
    return totals;
}

std::string RoadCategoryRefusalText(const TFamilyThicknesses& totals, const TNetworkTrafficCls& category)
{
    struct Family
    {
        std::int32_t total;
        TLayerFamily family;
        int text;
    };
    const Family families[] = {
        {totals.Asphalt, TLayerFamily::Asphalt, 406},
        {totals.Unbound, TLayerFamily::Unbound, 410},
        {totals.LeanConcrete, TLayerFamily::LeanConcrete, 411},
        {totals.StabilisedMacadam, TLayerFamily::StabilisedMacadam, 412},
    };
    std::string message;
    bool failed = false;
    for (const Family& f : families)
    {
        if (f.total <= 0)
            continue;
        if (!message.empty())
            message += '\n';
        const TFamilyBounds& bounds = category.Bounds(f.family);
        const TFamilyTests& tests = category.Tests(f.family);
        if (CompareInRange(tests.MaximumCode, tests.MinimumCode, f.total, bounds.Maximum, bounds.Minimum))
            continue;
        failed = true;
        message += SimplifiedText(f.text) + std::to_string(f.total) + SimplifiedText(407) +
                   std::to_string(bounds.Minimum) + SimplifiedText(408) + std::to_string(bounds.Maximum) +
                   SimplifiedText(409) + NetworkCategoryName(category);
    }
    return failed ? message : std::string();
}

void CheckRoadCategoryFamilies(const TFamilyThicknesses& totals, const TNetworkTrafficCls& category)
{
    const std::string refusal = RoadCategoryRefusalText(totals, category);
    if (!refusal.empty())
        throw platform::StratovaError(refusal);
}

void CheckProductThickness(std::int32_t thickness, TThicknessBoundKind kind, const std::string& productName)
{
    if (kind != TThicknessBoundKind::tbkWearingCourse &&
        kind != TThicknessBoundKind::tbkKnownModuliWearingCourse)
        return;
    const TProductThicknessRow* row = ProductThicknessRow(productName);
    if (row == nullptr)
        return;
    for (const std::int32_t allowed : row->thicknesses)
        if (thickness == allowed)
            return;
    throw platform::StratovaError(ProductThicknessRefusal(*row));
}

bool GetAllowedThicknesses(const std::string& productName, std::string& list)
{
    list.clear();
    const TProductThicknessRow* row = ProductThicknessRow(productName);
    if (row == nullptr)
        return false;
    for (const std::int32_t allowed : row->thicknesses)
        list += (list.empty() ? "|" : ",|") + std::to_string(allowed) + "|";
    return true;
}

std::vector<std::string> AllowedThicknessItems(const std::string& productName)
{
    std::vector<std::string> items;
    if (const TProductThicknessRow* row = ProductThicknessRow(productName))
        for (const std::int32_t allowed : row->thicknesses)
            items.push_back(std::to_string(allowed));
    return items;
}
