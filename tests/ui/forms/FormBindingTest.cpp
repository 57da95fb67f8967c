#include "ui/forms/FormBinding.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>

namespace
{

struct TLayer
{
    bool byType = false;
    std::string name;
    std::string thickness;
};

struct TEntries
{
    TLayer top;
    TLayer bottom;
    std::string soil;
};

enum class TControl
{
    None = 0,
    TopName,
    TopThickness,
    BottomThickness,
    Soil,
    Unbound,
};

const TBinding<TEntries, TControl> kTable[] = {
    {FlagAt<&TEntries::top, &TLayer::byType>(), TControl::None, "rdnTop"},
    {TextAt<&TEntries::top, &TLayer::name>(), TControl::TopName, "cbxTop"},
    {TextAt<&TEntries::top, &TLayer::thickness>(), TControl::TopThickness, "edtTop",
     Typed(TTypedKind::WholeNumber, "gbxTop", "lblTop")},
    {FlagAt<&TEntries::bottom, &TLayer::byType>(), TControl::None, "rdnBottom"},
    {TextAt<&TEntries::bottom, &TLayer::thickness>(), TControl::BottomThickness, "edtBottom",
     Typed(TTypedKind::Real, "lblBottom").At(8)},
    {TextAt<&TEntries::soil>(), TControl::Soil, "cbxSoil"},
};

} // namespace

TEST(FormBinding, ReadsEachControlIntoItsOwnNestedField)
{
    const std::map<std::string, std::string> texts = {
        {"cbxTop", "C30/37"}, {"edtTop", "220"}, {"edtBottom", "150"}, {"cbxSoil", "Limon"}};
    const std::map<std::string, bool> states = {{"rdnTop", true}, {"rdnBottom", false}};
    const TEntries e = ReadBoundEntries<TEntries, TControl>(
        kTable, [&](const char* name) { return texts.at(name); },
        [&](const char* name) { return states.at(name); });
    EXPECT_TRUE(e.top.byType);
    EXPECT_EQ(e.top.name, "C30/37");
    EXPECT_EQ(e.top.thickness, "220");
    EXPECT_FALSE(e.bottom.byType);
    EXPECT_EQ(e.bottom.name, "") << "a field no control is bound to keeps its default";
    EXPECT_EQ(e.bottom.thickness, "150");
    EXPECT_EQ(e.soil, "Limon");
}

// The control a refusal names, and how a typed number is checked and captioned: a field declared without
// a check is not checked as it is typed.
TEST(FormBinding, FindsTheControlARefusalNamesWithItsTypedCheck)
{
    struct Case
    {
        TControl control;
        const char* objectName; // nullptr: no binding
        std::optional<TTypedKind> kind;
        std::array<std::string, 2> captions; // "": none
        std::size_t place;
    };
    const Case cases[] = {
        {TControl::TopName, "cbxTop", std::nullopt, {"", ""}, 0},
        {TControl::TopThickness, "edtTop", TTypedKind::WholeNumber, {"gbxTop", "lblTop"}, 0},
        {TControl::BottomThickness, "edtBottom", TTypedKind::Real, {"lblBottom", ""}, 8},
        {TControl::Soil, "cbxSoil", std::nullopt, {"", ""}, 0},
        {TControl::None, nullptr, std::nullopt, {"", ""}, 0},
        {TControl::Unbound, nullptr, std::nullopt, {"", ""}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.control));
        const auto* binding = BindingOf<TEntries, TControl>(kTable, c.control);
        if (c.objectName == nullptr)
        {
            EXPECT_EQ(binding, nullptr);
            continue;
        }
        ASSERT_NE(binding, nullptr);
        EXPECT_STREQ(binding->objectName, c.objectName);
        EXPECT_EQ(binding->typed.kind, c.kind);
        for (std::size_t k = 0; k < c.captions.size(); ++k)
        {
            const char* caption = binding->typed.captions.at(k);
            EXPECT_EQ(caption != nullptr ? std::string(caption) : std::string(), c.captions.at(k));
        }
        EXPECT_EQ(binding->typed.place, c.place);
    }
}

namespace
{

enum class TMode
{
    ByName,
    ByNumber,
    ByModulus,
};

struct TRowsEntries
{
    std::array<std::string, 2> thickness;
    std::array<std::optional<std::int32_t>, 2> materialId;
    std::array<std::optional<std::int32_t>, 2> layerId;
    std::array<std::string, 2> layerName;
    std::optional<std::int32_t> soilId;
    int period = 7;
    TMode mode = TMode::ByName;
};

constexpr TRadioValue<TMode> kModeRadios[] = {
    {"rdnName", TMode::ByName}, {"rdnNumber", TMode::ByNumber}, {"rdnModulus", TMode::ByModulus}};

const TBinding<TRowsEntries, TControl> kRowsTable[] = {
    {TextAtRow<0, &TRowsEntries::thickness>(), TControl::TopThickness, "edtTop"},
    {TextAtRow<1, &TRowsEntries::thickness>(), TControl::BottomThickness, "edtBottom"},
    {ItemIdAtRow<0, &TRowsEntries::materialId>(), TControl::TopName, "cbxTop"},
    {ItemIdAtRow<1, &TRowsEntries::materialId>(), TControl::None, "cbxBottom"},
    {ItemAtRow<0, &TRowsEntries::layerId, &TRowsEntries::layerName>(), TControl::None, "cbxLayerTop"},
    {ItemAtRow<1, &TRowsEntries::layerId, &TRowsEntries::layerName>(), TControl::None, "cbxLayerBottom"},
    {ItemIdAt<&TRowsEntries::soilId>(), TControl::Soil, "cbxSoil"},
    {IndexAt<&TRowsEntries::period>(), TControl::None, "cbxPeriod"},
    {ChoiceAt<&TRowsEntries::mode, kModeRadios>(), TControl::None, "rdnName"},
};

} // namespace

// Array rows, list items and a radio group: each row read from its own control, a list without a chosen
// item giving no identifier and index 0, a list bound once giving both its item's identifier and its text,
// the group's field the first checked radio's value or, with none checked, the last radio's.
TEST(FormBinding, ReadsRowsListItemsAndARadioGroup)
{
    struct Case
    {
        std::map<std::string, bool> checked;
        int periodIndex;
        TMode mode;
        int period;
    };
    const Case cases[] = {
        {{{"rdnName", false}, {"rdnNumber", true}, {"rdnModulus", false}}, 2, TMode::ByNumber, 2},
        {{{"rdnName", true}, {"rdnNumber", false}, {"rdnModulus", false}}, 0, TMode::ByName, 0},
        {{{"rdnName", false}, {"rdnNumber", false}, {"rdnModulus", false}}, -1, TMode::ByModulus, 0},
    };
    const std::map<std::string, std::string> texts = {
        {"edtTop", "60"}, {"edtBottom", "120"}, {"cbxLayerTop", "BBSG"}, {"cbxLayerBottom", "GB3 (kept)"}};
    const std::map<std::string, std::optional<std::int32_t>> ids = {{"cbxTop", 4},
                                                                    {"cbxBottom", std::nullopt},
                                                                    {"cbxLayerTop", 21},
                                                                    {"cbxLayerBottom", std::nullopt},
                                                                    {"cbxSoil", 12}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const TControlReader read{.text = [&](const char* name) { return texts.at(name); },
                                  .checked = [&](const char* name) { return c.checked.at(name); },
                                  .index = [&](const char*) { return c.periodIndex; },
                                  .itemId = [&](const char* name) { return ids.at(name); }};
        const TRowsEntries e = ReadBoundEntries<TRowsEntries, TControl>(kRowsTable, read);
        EXPECT_EQ(e.thickness, (std::array<std::string, 2>{"60", "120"}));
        EXPECT_EQ(e.materialId[0], 4);
        EXPECT_EQ(e.materialId[1], std::nullopt);
        EXPECT_EQ(e.layerId, (std::array<std::optional<std::int32_t>, 2>{21, std::nullopt}));
        EXPECT_EQ(e.layerName, (std::array<std::string, 2>{"BBSG", "GB3 (kept)"}));
        EXPECT_EQ(e.soilId, 12);
        EXPECT_EQ(e.period, c.period);
        EXPECT_EQ(e.mode, c.mode);
    }
    const auto* bottom = BindingOf<TRowsEntries, TControl>(kRowsTable, TControl::BottomThickness);
    ASSERT_NE(bottom, nullptr);
    EXPECT_STREQ(bottom->objectName, "edtBottom");
}
