// A number typed into a field is read with either decimal separator, checked against its limits and
// refused with a text that names the field; a value loaded and stored unchanged comes back to the bit.
#include "foundation/NumberRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace
{

TNumberRule Modulus()
{
    TNumberRule rule;
    rule.Digits = 1;
    rule.Name = "Le module";
    return rule;
}

TNumberRule Thickness()
{
    TNumberRule rule;
    rule.Kind = TNumberKind::Integer;
    rule.Name = "La hauteur de la couche d'usure ";
    return rule;
}

} // namespace

TEST(NumberRules, ReadsEitherSeparatorAndRefusesWhatIsNotANumber)
{
    const TNumberWords words;
    const struct
    {
        const char* text;
        TNumberKind kind;
        TNumberVerdict verdict;
        double value;
    } cases[] = {
        {"3,75", TNumberKind::Real, TNumberVerdict::Taken, 3.75},
        {"3.75", TNumberKind::Real, TNumberVerdict::Taken, 3.75},
        {" -12.5 ", TNumberKind::Real, TNumberVerdict::Taken, -12.5},
        {"7", TNumberKind::Real, TNumberVerdict::Taken, 7.0},
        {"", TNumberKind::Real, TNumberVerdict::Empty, 0.0},
        {"   ", TNumberKind::Real, TNumberVerdict::Empty, 0.0},
        {"abc", TNumberKind::Real, TNumberVerdict::NotANumber, 0.0},
        {"1e3", TNumberKind::Real, TNumberVerdict::NotANumber, 0.0},
        {"12 mm", TNumberKind::Real, TNumberVerdict::NotANumber, 0.0},
        {"1,2,3", TNumberKind::Real, TNumberVerdict::NotANumber, 0.0},
        {"-", TNumberKind::Real, TNumberVerdict::NotANumber, 0.0},
        // Whole numbers: a decimal entry is rounded half up.
        {"12,6", TNumberKind::Integer, TNumberVerdict::Taken, 13.0},
        {"12.4", TNumberKind::Integer, TNumberVerdict::Taken, 12.0},
        {"12.5", TNumberKind::Integer, TNumberVerdict::Taken, 13.0},
        {"x", TNumberKind::Integer, TNumberVerdict::NotANumber, 0.0},
        // Whole numbers as typed: a decimal entry is no whole number, a whole one with decimals is.
        {"20.5", TNumberKind::Whole, TNumberVerdict::NotANumber, 0.0},
        {"-0,4", TNumberKind::Whole, TNumberVerdict::NotANumber, 0.0},
        {"20,0", TNumberKind::Whole, TNumberVerdict::Taken, 20.0},
        {" -20 ", TNumberKind::Whole, TNumberVerdict::Taken, -20.0},
        {"$1A", TNumberKind::Whole, TNumberVerdict::Taken, 26.0},
        {"-", TNumberKind::Whole, TNumberVerdict::NotANumber, 0.0},
        {"1e3", TNumberKind::Whole, TNumberVerdict::NotANumber, 0.0},
        // A whole number is read whole and held to what a count holds, the limit named, never cut.
        {"99999999999", TNumberKind::Whole, TNumberVerdict::OutOfBounds, 99999999999.0},
        {"-2147483649", TNumberKind::Whole, TNumberVerdict::OutOfBounds, -2147483649.0},
        {"2147483647", TNumberKind::Whole, TNumberVerdict::Taken, 2147483647.0},
    };
    for (char separator : {',', '.'})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(c.text) + " with separator " + separator);
            TNumberRule rule = Modulus();
            rule.Kind = c.kind;
            const TNumberCheck check = CheckNumberText(c.text, rule, words, separator);
            EXPECT_EQ(check.Verdict, c.verdict);
            EXPECT_EQ(check.Value, c.value);
            EXPECT_EQ(check.Taken(), check.Refusal.empty());
        }
}

TEST(NumberRules, ChecksInclusiveAndExclusiveLimits)
{
    const TNumberWords words;
    const struct
    {
        TNumberBounds bounds;
        double value;
        bool taken;
    } cases[] = {
        {TNumberBounds::AtLeast(10), 10, true},
        {TNumberBounds::AtLeast(10), 9.99, false},
        {TNumberBounds::Above(0), 0, false},
        {TNumberBounds::Above(0), 1e-300, true},
        {TNumberBounds::AtMost(0.5), 0.5, true},
        {TNumberBounds::AtMost(0.5), 0.5000001, false},
        {TNumberBounds::Below(0.5), 0.5, false},
        {TNumberBounds::Below(0.5), 0.4999, true},
        {TNumberBounds::Between(30, 80), 30, true},
        {TNumberBounds::Between(30, 80), 80, true},
        {TNumberBounds::Between(30, 80), 81, false},
        {TNumberBounds::Between(30, 80), 29, false},
        {TNumberBounds::None(), -1e300, true},
        // Numbered parameters below 0 set no limit.
        {TNumberBounds::FromParameterValues(-1, 80), -5, true},
        {TNumberBounds::FromParameterValues(30, -1), 1e9, true},
        {TNumberBounds::FromParameterValues(0, 0), 0, true},
        {TNumberBounds::FromParameterValues(0, 0), 1, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        TNumberRule rule = Modulus();
        rule.Bounds = {c.bounds};
        const TNumberCheck check = CheckNumberValue(c.value, rule, words, ',');
        EXPECT_EQ(check.Taken(), c.taken);
        EXPECT_EQ(check.Verdict, c.taken ? TNumberVerdict::Taken : TNumberVerdict::OutOfBounds);
        EXPECT_EQ(check.Value, c.value) << "a refusal can name the value it refuses";
    }
}

TEST(NumberRules, AValueThatIsNotFiniteIsNoNumberWhateverTheLimits)
{
    // NaN compares false with every limit and an infinity passes every one-sided limit: each rule must
    // refuse them itself, as it refuses a text that is no number.
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    TNumberRule whole = Thickness();
    TNumberRule own = Modulus();
    own.NotANumber = "Erreur dans le module du sol !";
    const struct
    {
        TNumberRule rule;
        TNumberBounds bounds;
        double value;
        const char* refusal;
    } cases[] = {
        {Modulus(), TNumberBounds::None(), kNaN,
         "Le module\nErreur du format de donnée! Ce champ doit être un réel."},
        {Modulus(), TNumberBounds::Between(0, 1), kNaN,
         "Le module\nErreur du format de donnée! Ce champ doit être un réel."},
        {Modulus(), TNumberBounds::AtLeast(0), kInfinity,
         "Le module\nErreur du format de donnée! Ce champ doit être un réel."},
        {Modulus(), TNumberBounds::AtMost(0), -kInfinity,
         "Le module\nErreur du format de donnée! Ce champ doit être un réel."},
        {Modulus(), TNumberBounds::FromParameterValues(-1, -1), -kNaN,
         "Le module\nErreur du format de donnée! Ce champ doit être un réel."},
        {whole, TNumberBounds::None(), kInfinity,
         "La hauteur de la couche d'usure\nErreur du format de donnée! Ce champ doit être un entier."},
        {own, TNumberBounds::Positive(), kNaN, "Erreur dans le module du sol !"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.value) + " " + c.rule.Name);
        TNumberRule rule = c.rule;
        rule.Bounds = {c.bounds};
        const TNumberCheck check = CheckNumberValue(c.value, rule, TNumberWords(), ',');
        EXPECT_EQ(check.Verdict, TNumberVerdict::NotANumber);
        EXPECT_EQ(check.Refusal, c.refusal);
        // A field loaded with such a value cannot store it back unchanged either.
        TNumberEntry entry;
        const std::string shown = entry.Load(c.value, rule, ',');
        EXPECT_FALSE(entry.Store(shown, rule, TNumberWords(), ',').Taken());
    }
}

TEST(NumberRules, RefusalsNameTheFieldInTheWindowsWords)
{
    TNumberWords english;
    english.NotAReal = "Data format error! This field must be a real number.";
    english.NotAnInteger = "Data format error! This field must be an integer.";
    english.Empty = "This field is empty! Please enter a value!";
    english.BelowMinimum = "is below the minimum of ";
    english.AboveMaximum = "is above the maximum of ";
    english.NotAbove = "must be greater than ";
    english.NotBelow = "must be less than ";

    struct Parameters
    {
        double GetValue(int number) const { return number == 61 ? 30.0 : 120.0; }
    };
    TNumberRule thickness = Thickness();
    thickness.Bounds = {TNumberBounds::Positive().RefusedWith(
                            "The thickness of the wearing course must be greater than zero!"),
                        TNumberBounds::FromParameters(Parameters(), 61, 62)};
    TNumberRule modulus = Modulus();
    modulus.Bounds = {TNumberBounds::Above(0), TNumberBounds::Below(1e5)};
    TNumberRule own = Modulus();
    own.NotANumber = "Error in the modulus of the soil!";

    const struct
    {
        const TNumberRule& rule;
        const char* text;
        std::size_t bounds;
        const char* refusal;
    } cases[] = {
        // The sentence of the limits first, then the limits of the parameters worded with the name.
        {thickness, "0", 0, "The thickness of the wearing course must be greater than zero!"},
        {thickness, "20", 1, "La hauteur de la couche d'usure is below the minimum of 30 !"},
        {thickness, "120,4", 0, ""},
        {thickness, "121", 1, "La hauteur de la couche d'usure is above the maximum of 120 !"},
        {thickness, "abc", 0,
         "La hauteur de la couche d'usure\nData format error! This field must be an integer."},
        {modulus, "0", 0, "Le module must be greater than 0,0 !"},
        {modulus, "100000", 1, "Le module must be less than 100000,0 !"},
        {modulus, "", 0, "Le module\nThis field is empty! Please enter a value!"},
        {modulus, "1O0", 0, "Le module\nData format error! This field must be a real number."},
        // The field's own sentence serves for an empty text too.
        {own, "x", 0, "Error in the modulus of the soil!"},
        {own, "", 0, "Error in the modulus of the soil!"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const TNumberCheck check = CheckNumberText(c.text, c.rule, english, ',');
        EXPECT_EQ(check.Refusal, c.refusal);
        EXPECT_EQ(check.Bounds, c.bounds);
    }
    // The French words are the defaults; a limit shows with the decimals asked for.
    TNumberRule french = Thickness();
    french.Bounds = {TNumberBounds::AtLeast(30)};
    EXPECT_EQ(CheckNumberText("20", french, TNumberWords(), ',').Refusal,
              "La hauteur de la couche d'usure est inférieure au minimum de 30 !");
    modulus.LimitDigits = 0;
    EXPECT_EQ(CheckNumberText("0", modulus, TNumberWords(), '.').Refusal,
              "Le module doit être supérieure à 0 !");
}

// A refusal shows each limit with the fewest decimals that give it exactly, the most of the two limits.
TEST(NumberRules, ALimitIsShownWithTheFewestDecimalsThatGiveItExactly)
{
    struct Case
    {
        const char* what;
        TNumberBounds bounds;
        int digits;
    };
    const Case cases[] = {
        {"no limit", TNumberBounds::None(), 0},
        {"whole limits", TNumberBounds::Between(0, 4000), 0},
        {"the coldest and the hottest air", TNumberBounds::Between(-89.2, 56.7), 1},
        {"an isotropic Poisson ratio", TNumberBounds::Between(-1, 0.5), 1},
        {"above absolute zero", TNumberBounds::Above(-273.15), 2},
        {"the greatest frost index, a product", TNumberBounds::AtMost(89.2 * 366.0), 1},
        {"a limit of more decimals than a refusal shows", TNumberBounds::AtLeast(1.0 / 3.0), 6},
        {"the 32-bit range", TNumberBounds::Between(-2147483648.0, 2147483647.0), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LimitDigits(c.bounds), c.digits);
    }
}

TEST(NumberRules, AValueStoredAsLoadedComesBackToTheBit)
{
    const TNumberWords words;
    const double values[] = {0.1 + 0.2, 1.0 / 3.0,  123456.789012345678,     1e-7,
                             -2.675,    6074342.45, std::nextafter(1.0, 2.0)};
    for (char separator : {',', '.'})
        for (const double value : values)
        {
            SCOPED_TRACE(value);
            TNumberRule rule = Modulus();
            TNumberEntry entry;
            const std::string shown = entry.Load(value, rule, separator);
            const TNumberCheck check = entry.Store(shown, rule, words, separator);
            ASSERT_TRUE(check.Taken());
            EXPECT_EQ(std::memcmp(&check.Value, &value, sizeof value), 0)
                << "shown " << shown << " gave back " << check.Value;
            // A text the user changed is read as typed, even back to what a coarser format shows.
            const std::string typed = shown + "1";
            EXPECT_EQ(entry.Store(typed, rule, words, separator).Value,
                      CheckNumberText(typed, rule, words, separator).Value);
        }

    // An unchanged value still meets today's limits.
    TNumberRule rule = Modulus();
    TNumberEntry entry;
    const std::string shown = entry.Load(0.04, rule, '.');
    EXPECT_EQ(shown, "0.0");
    rule.Bounds = {TNumberBounds::Above(0.05)};
    EXPECT_FALSE(entry.Store(shown, rule, words, '.').Taken());
    // A cleared entry reads the text.
    entry.Clear();
    rule.Bounds.clear();
    EXPECT_EQ(entry.Store("0.0", rule, words, '.').Value, 0.0);
}
