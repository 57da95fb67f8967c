// The traffic windows keep their own sentence for a refused value and name after it the field (and the class
// of a histogram cell), the value as shown and the limit it passes or the number it is not, in the window's
// language.
#include "editors/TrafficRefusal.h"

#include "casemodel/CaseValueLimits.h"

#include <gtest/gtest.h>

namespace
{

TTrafficRefusalWords English()
{
    TTrafficRefusalWords words{
        "The value %1 of “%2” ", "In traffic class %1:", "is not a number!", "is not a whole number!", {}};
    words.Number.BelowMinimum = "is below the minimum of ";
    words.Number.AboveMaximum = "is above the maximum of ";
    words.Number.NotAbove = "must be greater than ";
    words.Number.NotBelow = "must be less than ";
    words.Number.End = "!";
    return words;
}

TNumberRule Rule(const char* name, TNumberKind kind, int digits, TTrafficValue value)
{
    TNumberRule rule;
    rule.Kind = kind;
    rule.Digits = digits;
    rule.Name = name;
    rule.Bounds = {TrafficBounds(value)};
    return rule;
}

} // namespace

TEST(TrafficRefusal, NamesTheValueItsFieldAndTheLimitOrTheNumberItIsNot)
{
    const TNumberRule workDays =
        Rule("Nombre de jours ouvrables", TNumberKind::Whole, 0, TTrafficValue::WorkDays);
    const TNumberRule growth =
        Rule("Taux de croissance annuel (%)", TNumberKind::Real, 1, TTrafficValue::IncreaseRate);
    const TNumberRule trucks =
        Rule("Nombre journalier de poids lourds", TNumberKind::Whole, 0, TTrafficValue::TrucksByDay);
    struct Case
    {
        const TNumberRule& rule;
        const char* text;
        const char* french;
        const char* english;
    };
    const Case cases[] = {
        {workDays, " 400 ",
         "La valeur 400 de « Nombre de jours ouvrables » est supérieure au maximum de 366 !",
         "The value 400 of “Nombre de jours ouvrables” is above the maximum of 366!"},
        {workDays, "-5", "La valeur -5 de « Nombre de jours ouvrables » est inférieure au minimum de 0 !",
         "The value -5 of “Nombre de jours ouvrables” is below the minimum of 0!"},
        {workDays, "20.5", "La valeur 20.5 de « Nombre de jours ouvrables » n'est pas un nombre entier !",
         "The value 20.5 of “Nombre de jours ouvrables” is not a whole number!"},
        {growth, "-100",
         "La valeur -100 de « Taux de croissance annuel (%) » doit être supérieure à -100,0 !",
         "The value -100 of “Taux de croissance annuel (%)” must be greater than -100,0!"},
        {growth, "nan", "La valeur nan de « Taux de croissance annuel (%) » n'est pas un nombre !",
         "The value nan of “Taux de croissance annuel (%)” is not a number!"},
        {growth, "-5", "", ""},
        // A count has no limit of its own above, but the program holds no larger whole number.
        {trucks, "99999999999",
         "La valeur 99999999999 de « Nombre journalier de poids lourds » est supérieure au maximum de "
         "2147483647 !",
         "The value 99999999999 of “Nombre journalier de poids lourds” is above the maximum of 2147483647!"},
        {growth, "  ", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const TNumberCheck check = CheckNumberText(c.text, c.rule, TNumberWords(), ',');
        EXPECT_EQ(RefusedValue(c.text, check, c.rule, TTrafficRefusalWords(), ','), c.french);
        EXPECT_EQ(RefusedValue(c.text, check, c.rule, English(), ','), c.english);
    }
}

TEST(TrafficRefusal, KeepsTheWindowsSentenceAndPutsTheClassBetween)
{
    TNumberRule load = Rule("Charge par essieu (kN)", TNumberKind::Whole, 0, TTrafficValue::AxleLoad);
    const TNumberCheck past = CheckNumberText("4001", load, TNumberWords(), ',');
    EXPECT_EQ(
        CellRefusal("Donnée(s) erronée(s) dans l'histogramme!", 2, "4001", past, load, TTrafficRefusalWords(),
                    ','),
        "Donnée(s) erronée(s) dans l'histogramme!\nDans la classe 2 du trafic :\nLa valeur 4001 de « Charge "
        "par essieu (kN) » est supérieure au maximum de 4000 !");
    load.Name = "Axle load (kN)";
    EXPECT_EQ(
        CellRefusal("Wrong data in the histogram!", 2, "4001", past, load, English(), '.'),
        "Wrong data in the histogram!\nIn traffic class 2:\nThe value 4001 of “Axle load (kN)” is above the "
        "maximum of 4000!");

    const TNumberRule mean =
        Rule("Nombre moyen d'essieux par poids lourd", TNumberKind::Real, 2, TTrafficValue::MeanAxles);
    const TNumberCheck zero = CheckNumberText("0", mean, TNumberWords(), ',');
    ASSERT_EQ(zero.Verdict, TNumberVerdict::OutOfBounds);
    const std::string named = RefusedValue("0", zero, mean, TTrafficRefusalWords(), ',');
    EXPECT_EQ(FieldRefusal("Le nombre moyen d'essieux est incorrecte!", "0", zero, mean,
                           TTrafficRefusalWords(), ','),
              "Le nombre moyen d'essieux est incorrecte!\n" + named);
    EXPECT_EQ(named.rfind("La valeur 0 de « Nombre moyen d'essieux par poids lourd » ", 0), 0u) << named;
    EXPECT_EQ(FieldRefusal("", "0", zero, mean, TTrafficRefusalWords(), ','), named)
        << "no sentence, no empty line";
}
