#include "ui/forms/TypedNumber.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

const TTypedNumberWords kWords{"Format! ", "Integer.", "Real."};

} // namespace

// Each text typed over "120" (or "1,5"): refused when it does not read; either decimal separator reads,
// whatever the session's, but a whole number takes no decimals at all. A text typed is no number the field
// goes back to until the engineer leaves the field with it, and then only when it reads.
TEST(TypedNumber, RefusesWhatDoesNotReadAndAcceptsOnlyWhatTheFieldIsLeftWith)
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
            EXPECT_EQ(number.LastAccepted(), before);
            if (refusal)
            {
                EXPECT_EQ(*refusal,
                          c.kind == TTypedKind::Real ? "Slab\nFormat! Real." : "Slab\nFormat! Integer.");
            }
            number.Accept(c.typed, separator);
            EXPECT_EQ(number.LastAccepted(), c.reads ? c.typed : before);
        }
}

// "12,5,3" typed key by key over 120 in a thickness read as an integer: "12,5" still reads (rounded), the
// second comma is refused, and the field goes back to 120, not to the "12,5" typed on the way.
TEST(TypedNumber, ARefusalBringsBackTheNumberTheFieldHadBeforeTheTyping)
{
    TTypedNumber number(TTypedKind::Integer, "120", ',');
    std::string typed;
    std::vector<std::string> refused;
    for (const char key : std::string("12,5,3"))
    {
        typed += key;
        if (number.Change(typed, "Sous-Couche 1 - Enr. Bit. - Hauteur (mm)", kWords, ','))
        {
            refused.push_back(typed);
            typed = number.LastAccepted();
        }
    }
    EXPECT_EQ(refused, std::vector<std::string>{"12,5,"});
    EXPECT_EQ(number.LastAccepted(), "120");
    EXPECT_EQ(typed, "1203");
}

TEST(TypedNumber, AFieldShowingNoNumberAtFirstGoesBackToEmpty)
{
    TTypedNumber number(TTypedKind::Integer, "abc", '.');
    EXPECT_EQ(number.LastAccepted(), "");
    EXPECT_TRUE(number.Change("x", "", kWords, '.').has_value());
    EXPECT_EQ(number.LastAccepted(), "");
}

// A text the form sets itself (a case loaded) is the one to go back to when it reads, and is never refused.
TEST(TypedNumber, ATextTheFormShowsIsTheOneToGoBackTo)
{
    TTypedNumber number(TTypedKind::Integer, "0", '.');
    number.Accept("250", '.');
    number.Accept("not a number", '.');
    EXPECT_EQ(number.LastAccepted(), "250");
    EXPECT_TRUE(number.Change("25x", "", kWords, '.').has_value());
    EXPECT_EQ(number.LastAccepted(), "250");
}

TEST(TypedNumber, NamesTheFieldByItsCaptionsWithoutTheirColons)
{
    EXPECT_EQ(FieldCaption({"Dalle en béton", "Epaisseur (mm)"}), "Dalle en béton - Epaisseur (mm)");
    EXPECT_EQ(FieldCaption({"", "Facteur dynamique :"}), "Facteur dynamique");
    EXPECT_EQ(FieldCaption({"Model: ", "  "}), "Model");
    EXPECT_EQ(FieldCaption({}), "");
}
