// Texts of the grid's cells and the values typed texts become; the command line's password from input.
#include "tableviewer/FieldText.h"
#include "tableviewer/CommandLine.h"

#include <gtest/gtest.h>
#include <sstream>

using platform::SqlNull;
using platform::SqlValue;

TEST(TabliskFieldText, NumbersReadBackAsTheSameNumber)
{
    struct Case
    {
        SqlValue value;
        const char* text;
    };
    const Case cases[] = {
        {SqlNull{}, ""},
        {std::int64_t{-42}, "-42"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {2.5e-7, "2.5e-07"},
        {12.0, "12"},
        // Stored numbers show whole, not in the exponent form that hides their digits.
        {1000000.0, "1000000"},
        {-2.5e6, "-2500000"},
        {123456789012.5, "123456789012.5"},
        {1.25e-4, "0.000125"},
        {0.0, "0"},
        {1e20, "1e+20"},
        {std::string("12,5 kN"), "12,5 kN"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DisplayText(c.value), c.text);
        if (std::holds_alternative<double>(c.value))
        {
            const SqlValue typed = ValueFromText(c.text, TAffinity::Real, SqlNull{}, "f");
            EXPECT_EQ(std::visit(
                          [](auto v) -> double
                          {
                              if constexpr (std::is_arithmetic_v<decltype(v)>)
                                  return static_cast<double>(v);
                              else
                                  return -1;
                          },
                          typed),
                      std::get<double>(c.value));
        }
    }
}

TEST(TabliskFieldText, ATypedTextTakesTheTypeItsColumnStores)
{
    struct Case
    {
        const char* declared;
        const char* text;
        SqlValue previous;
        SqlValue stored;
    };
    const Case cases[] = {
        {"INTEGER", "42", SqlNull{}, std::int64_t{42}},
        {"INTEGER", " 7 ", SqlNull{}, std::int64_t{7}},
        {"REAL", "2,5", SqlNull{}, 2.5},
        {"REAL", "-1.5e3", SqlNull{}, -1500.0},
        {"DOUBLE PRECISION", "3", 1.0, std::int64_t{3}},
        {"NUMERIC", "", 1.0, SqlNull{}},
        {"BOOLEAN", "1", SqlNull{}, std::int64_t{1}},
        {"TEXT", "007", SqlNull{}, std::string("007")},
        {"VARCHAR(20)", "", std::string("a"), std::string("")},
        {"", "8", std::int64_t{1}, std::int64_t{8}},
        {"", "8", 1.5, 8.0},
        {"", "8", std::string("x"), std::string("8")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.declared) + " <- '" + c.text + "'");
        EXPECT_EQ(ValueFromText(c.text, AffinityOf(c.declared), c.previous, "f"), c.stored);
    }
}

TEST(TabliskFieldText, ANumberColumnRefusesWhatIsNotANumber)
{
    for (const char* text : {"12a", "1,2.3", "inf", "nan", "1e", "--1", "0x10"})
    {
        SCOPED_TRACE(text);
        try
        {
            ValueFromText(text, TAffinity::Real, SqlNull{}, "Valeur");
            FAIL() << "accepted";
        }
        catch (const platform::StratovaError& e)
        {
            EXPECT_EQ(std::string(e.what()),
                      std::string("'") + text + "' is not a valid number for the field 'Valeur'!");
        }
    }
}

TEST(TabliskCommandLine, APasswordGivenAsDashIsReadFromInput)
{
    using Args = std::vector<std::string>;
    struct Case
    {
        Args arguments;
        const char* input;
        Args resolved;
    };
    const Case cases[] = {
        {{"/d/a b.sqlite", "-"}, "pa;ss 'w\"d\nnext\n", {"/d/a b.sqlite", "pa;ss 'w\"d"}},
        {{"/d/a.sqlite", "-"}, "secret\r\n", {"/d/a.sqlite", "secret"}},
        {{"/d/a.sqlite", "-"}, "", {"/d/a.sqlite", ""}},
        {{"/d/a.sqlite", "plain"}, "ignored\n", {"/d/a.sqlite", "plain"}},
        {{"-"}, "ignored\n", {"-"}},
        {{"/d/a.sqlite", "-", "x"}, "ignored\n", {"/d/a.sqlite", "-", "x"}},
    };
    for (const Case& c : cases)
    {
        std::istringstream input(c.input);
        EXPECT_EQ(ResolvePasswordArgument(c.arguments, input), c.resolved) << c.input;
    }
}
