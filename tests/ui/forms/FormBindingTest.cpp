#include "ui/forms/FormBinding.h"

#include <gtest/gtest.h>

#include <map>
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
    {TextAt<&TEntries::top, &TLayer::thickness>(), TControl::TopThickness, "edtTop", 7},
    {FlagAt<&TEntries::bottom, &TLayer::byType>(), TControl::None, "rdnBottom"},
    {TextAt<&TEntries::bottom, &TLayer::thickness>(), TControl::BottomThickness, "edtBottom", 8},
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

TEST(FormBinding, FindsTheControlARefusalNames)
{
    struct Case
    {
        TControl control;
        const char* objectName; // nullptr: no binding
        std::size_t caption;
    };
    const Case cases[] = {
        {TControl::TopName, "cbxTop", 0},
        {TControl::TopThickness, "edtTop", 7},
        {TControl::BottomThickness, "edtBottom", 8},
        {TControl::Soil, "cbxSoil", 0},
        {TControl::None, nullptr, 0},
        {TControl::Unbound, nullptr, 0},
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
        EXPECT_EQ(binding->caption, c.caption);
    }
}
