// The parameter editor shows a value with three significant digits and takes a typed one with its
// exponent; the word for "not defined" stands for -1 and any other text is refused naming the parameter,
// as is a value its kind cannot physically be.
#include "editors/ParameterValues.h"

#include <gtest/gtest.h>

namespace
{

const TParameterValueTexts kTexts{"non défini", "Donnée(s) manquante(s)!",
                                  "Erreur du format de donnée! Ce champ doit être un réel.", TNumberWords{}};

} // namespace

TEST(ParameterValues, ShowThreeSignificantDigitsAndAThreeDigitExponent)
{
    struct Case
    {
        double value;
        char separator;
        const char* shown;
    };
    const Case cases[] = {
        {123456, '.', "1.23E+005"},  {123456, ',', "1,23E+005"}, {0.000123456, '.', "1.23E-004"},
        {-2.5, '.', "-2.50E+000"},   {0, '.', "0.00E+000"},      {-1, '.', "non défini"},
        {1.0e100, '.', "1.00E+100"}, {9.996, '.', "1.00E+001"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(ShowParameterValue(c.value, c.separator, "non défini"), c.shown);
    }
}

TEST(ParameterValues, ATypedValueIsReadOrRefusedNamingItsParameter)
{
    struct Case
    {
        const char* typed;
        bool taken;
        double value;
        const char* refusal;
    };
    const Case cases[] = {
        {"1,5E3", true, 1500, ""},
        {"0.25", true, 0.25, ""},
        {" non défini ", true, -1, ""},
        {"", false, 7, "Donnée(s) manquante(s)!"},
        {"abc", false, 7, "Pente de la loi\nErreur du format de donnée! Ce champ doit être un réel."},
        {"2.5.1", false, 7, "Pente de la loi\nErreur du format de donnée! Ce champ doit être un réel."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        TParametre parameter{15, "Pente de la loi", 7, false, 10}; // a slope: any number
        const TCellEdit edit = EditParameterValue(parameter, c.typed, kTexts, ',');
        EXPECT_EQ(edit.Taken, c.taken);
        EXPECT_EQ(edit.Refusal, c.refusal);
        EXPECT_EQ(parameter.Valeur, c.value);
    }
}

TEST(ParameterValues, APhysicalParameterTakesOnlyWhatItsKindCanBeAndNotDefinedWhereAFormAllowsIt)
{
    struct Case
    {
        std::int32_t id;
        const char* name;
        const char* typed;
        const char* refusal; // empty: taken
    };
    const Case cases[] = {
        {2, "Coefficient de Poisson du béton", "0,2", ""},
        {2, "Coefficient de Poisson du béton", "0", ""}, // a material that does not bulge
        {2, "Coefficient de Poisson du béton", "0,7",
         "Coefficient de Poisson du béton est supérieure au maximum de 0,5 !"},
        {2, "Coefficient de Poisson du béton", "-1,5",
         "Coefficient de Poisson du béton doit être supérieure à -1,0 !"},
        {2, "Coefficient de Poisson du béton", "1e300",
         "Coefficient de Poisson du béton est supérieure au maximum de 0,5 !"},
        {2, "Coefficient de Poisson du béton", "non défini",
         "Coefficient de Poisson du béton doit être supérieure à -1,0 !"}, // the computation takes it as is
        {1, "Module de l'enrobé", "5000", ""},
        {1, "Module de l'enrobé", "-5", "Module de l'enrobé doit être supérieure à 0 !"},
        {1, "Module de l'enrobé", "0", "Module de l'enrobé doit être supérieure à 0 !"},
        {1, "Module de l'enrobé", "1e300", "Module de l'enrobé est supérieure au maximum de 1200000 !"},
        {1, "Module de l'enrobé", "-1e300", "Module de l'enrobé doit être supérieure à 0 !"},
        {79, "Coefficient de Poisson du sol", "0,9", ""},         // a soil stiffer down than across
        {23, "Epaisseur minimale de la dalle", "non défini", ""}, // the form then sets no lower bound
        {23, "Epaisseur minimale de la dalle", "-1", ""},
        {23, "Epaisseur minimale de la dalle", "-5",
         "Epaisseur minimale de la dalle est inférieure au minimum de 0 !"},
        {12, "Gel, facteur 4", "1,1", "Gel, facteur 4 est supérieure au maximum de 1 !"},
        {15, "Pente de fatigue", "-1e300", ""}, // no physical kind
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " " + c.typed);
        TParametre parameter{c.id, c.name, 0.25, false, 10};
        const TCellEdit edit = EditParameterValue(parameter, c.typed, kTexts, ',');
        EXPECT_EQ(edit.Taken, std::string(c.refusal).empty());
        EXPECT_EQ(edit.Refusal, c.refusal);
        if (!edit.Taken)
        {
            EXPECT_EQ(parameter.Valeur, 0.25) << "a refused text leaves the value as it was";
        }
    }
}

TEST(ParameterValues, DeliveredValuesAreMatchedByIdNotByPosition)
{
    const std::vector<TParametre> rows = {
        {1, "a", 1, false, 10}, {2, "b", 2, false, 10}, {4, "d", 4, false, 0}};
    const std::vector<TParametre> defaults = {
        {2, "B", 20, false, 10}, {3, "C", 30, false, 10}, {4, "D", 40, false, 10}};
    const std::vector<TParameterDefault> matched = MatchParameterDefaults(rows, defaults);
    ASSERT_EQ(matched.size(), 2u);
    EXPECT_EQ(matched[0].Row, 1);
    EXPECT_EQ(matched[0].Delivered.Valeur, 20);
    EXPECT_EQ(matched[1].Row, 2);
    EXPECT_EQ(matched[1].Delivered.Nom, "D");
}
