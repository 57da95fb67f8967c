#include "ui/forms/TypedNumber.h"

#include <gtest/gtest.h>

namespace
{

const TTypedNumberWords kWords{"Format! ", "Integer.", "Real."};

} // namespace

// Each text typed after "120" (or "1,5"): kept when it reads, else refused and the last readable text is
// the one to put back; either decimal separator reads, whatever the session's, but a whole number takes
// no decimals at all.
TEST(TypedNumber, KeepsTheLastReadableTextAndRefusesWhatDoesNotRead)
{
    struct Case
    {
        TTypedKind kind;
        const char* typed;
        bool reads;
    };
    const Case cases[] = {
        {TTypedKind::WholeNumber, "135", true},   {TTypedKind::WholeNumber, " -20 ", true},
        {TTypedKind::WholeNumber, "", true},      {TTypedKind::WholeNumber, "12,5", false},
        {TTypedKind::WholeNumber, "12.5", false}, {TTypedKind::WholeNumber, "12a", false},
        {TTypedKind::WholeNumber, "-", false},    {TTypedKind::Integer, "135", true},
        {TTypedKind::Integer, " -20 ", true},     {TTypedKind::Integer, "12,5", true},
        {TTypedKind::Integer, "", true},          {TTypedKind::Integer, "12a", false},
        {TTypedKind::Integer, "1e3", false},      {TTypedKind::Integer, "-", false},
        {TTypedKind::Real, "2.75", true},         {TTypedKind::Real, "2,75", true},
        {TTypedKind::Real, "   ", true},          {TTypedKind::Real, "2,75x", false},
        {TTypedKind::Real, "1e3", false},         {TTypedKind::Real, "1,2,3", false},
    };
    for (char separator : {',', '.'})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.typed) + " with separator " + separator);
            const std::string before = c.kind == TTypedKind::Real ? "1,5" : "120";
            TTypedNumber number(c.kind, before, separator);
            const std::optional<std::string> refusal = number.Change(c.typed, "Slab", kWords, separator);
            EXPECT_EQ(!refusal.has_value(), c.reads);
            EXPECT_EQ(number.LastReadable(), c.reads ? c.typed : before);
            if (refusal)
            {
                EXPECT_EQ(*refusal,
                          c.kind == TTypedKind::Real ? "Slab\nFormat! Real." : "Slab\nFormat! Integer.");
            }
        }
}

TEST(TypedNumber, AFieldShowingNoNumberAtFirstGoesBackToEmpty)
{
    TTypedNumber number(TTypedKind::Integer, "abc", '.');
    EXPECT_EQ(number.LastReadable(), "");
    EXPECT_TRUE(number.Change("x", "", kWords, '.').has_value());
    EXPECT_EQ(number.LastReadable(), "");
}

// A text the form sets itself (a case loaded) is the one to go back to when it reads, and is never refused.
TEST(TypedNumber, ATextTheFormShowsIsTheOneToGoBackTo)
{
    TTypedNumber number(TTypedKind::Integer, "0", '.');
    number.Shown("250", '.');
    number.Shown("not a number", '.');
    EXPECT_EQ(number.LastReadable(), "250");
    EXPECT_TRUE(number.Change("25x", "", kWords, '.').has_value());
    EXPECT_EQ(number.LastReadable(), "250");
}

TEST(TypedNumber, NamesTheFieldByItsCaptionsWithoutTheirColons)
{
    EXPECT_EQ(FieldCaption({"Dalle en béton", "Epaisseur (mm)"}), "Dalle en béton - Epaisseur (mm)");
    EXPECT_EQ(FieldCaption({"", "Facteur dynamique :"}), "Facteur dynamique");
    EXPECT_EQ(FieldCaption({"Model: ", "  "}), "Model");
    EXPECT_EQ(FieldCaption({}), "");
}
