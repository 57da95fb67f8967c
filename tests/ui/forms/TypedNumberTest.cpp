#include "ui/forms/TypedNumber.h"

#include <gtest/gtest.h>

namespace
{

const TTypedNumberWords kWords{"Format! ", "Integer.", "Real."};

} // namespace

// Each text typed after "120" (or "1,5"): kept when it reads, else refused and the last readable text is
// the one to put back; either decimal separator reads, whatever the session's.
TEST(TypedNumber, KeepsTheLastReadableTextAndRefusesWhatDoesNotRead)
{
    struct Case
    {
        TNumberKind kind;
        const char* typed;
        bool reads;
    };
    const Case cases[] = {
        {TNumberKind::Integer, "135", true},  {TNumberKind::Integer, " -20 ", true},
        {TNumberKind::Integer, "12,5", true}, {TNumberKind::Integer, "", true},
        {TNumberKind::Integer, "12a", false}, {TNumberKind::Integer, "1e3", false},
        {TNumberKind::Integer, "-", false},   {TNumberKind::Real, "2.75", true},
        {TNumberKind::Real, "2,75", true},    {TNumberKind::Real, "   ", true},
        {TNumberKind::Real, "2,75x", false},  {TNumberKind::Real, "1e3", false},
        {TNumberKind::Real, "1,2,3", false},
    };
    for (char separator : {',', '.'})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.typed) + " with separator " + separator);
            const std::string before = c.kind == TNumberKind::Integer ? "120" : "1,5";
            TTypedNumber number(c.kind, before, separator);
            const std::optional<std::string> refusal = number.Change(c.typed, "Slab", kWords, separator);
            EXPECT_EQ(!refusal.has_value(), c.reads);
            EXPECT_EQ(number.LastReadable(), c.reads ? c.typed : before);
            if (refusal)
            {
                EXPECT_EQ(*refusal,
                          c.kind == TNumberKind::Integer ? "Slab\nFormat! Integer." : "Slab\nFormat! Real.");
            }
        }
}

TEST(TypedNumber, AFieldShowingNoNumberAtFirstGoesBackToEmpty)
{
    TTypedNumber number(TNumberKind::Integer, "abc", '.');
    EXPECT_EQ(number.LastReadable(), "");
    EXPECT_TRUE(number.Change("x", "", kWords, '.').has_value());
    EXPECT_EQ(number.LastReadable(), "");
}

TEST(TypedNumber, NamesTheFieldByItsCaptionsWithoutTheirColons)
{
    EXPECT_EQ(FieldCaption({"Dalle en béton", "Epaisseur (mm)"}), "Dalle en béton - Epaisseur (mm)");
    EXPECT_EQ(FieldCaption({"", "Facteur dynamique :"}), "Facteur dynamique");
    EXPECT_EQ(FieldCaption({"Model: ", "  "}), "Model");
    EXPECT_EQ(FieldCaption({}), "");
}
