// The parameter editor shows a value with three significant digits and takes a typed one with its
// exponent; the word for "not defined" stands for -1 and any other text is refused naming the parameter,
// as is a value its kind cannot physically be.
#include "editors/ParameterValues.h"
#include "platform/FileIO.h"
#include "tests/foundation/DesignDatabaseFixture.h"

#include <gtest/gtest.h>
#include <limits>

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
        {"abc", false, 7, "Coefficient de T^4\nErreur du format de donnée! Ce champ doit être un réel."},
        {"2.5.1", false, 7, "Coefficient de T^4\nErreur du format de donnée! Ce champ doit être un réel."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        TParametre parameter{88, "Coefficient de T^4", 7, false, 10}; // a polynomial's: any number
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
        // Each kind of the parameters that took any number before they had one.
        {14, "Essieux par poids lourd", "3,5", ""},
        {14, "Essieux par poids lourd", "-5", "Essieux par poids lourd est inférieure au minimum de 1 !"},
        {14, "Essieux par poids lourd", "0", "Essieux par poids lourd est inférieure au minimum de 1 !"},
        {14, "Essieux par poids lourd", "1e300",
         "Essieux par poids lourd est supérieure au maximum de 100 !"},
        {15, "Pente de fatigue du béton", "14,6", ""},
        {15, "Pente de fatigue du béton", "-100", "Pente de fatigue du béton doit être supérieure à 0 !"},
        {15, "Pente de fatigue du béton", "non défini",
         "Pente de fatigue du béton doit être supérieure à 0 !"},
        {73, "Pente de fatigue de l'enrobé", "-0,2", ""},
        {73, "Pente de fatigue de l'enrobé", "0,2",
         "Pente de fatigue de l'enrobé doit être inférieure à 0 !"},
        {13, "Rapport G / k", "1e5", ""},
        {13, "Rapport G / k", "-1e300", "Rapport G / k est inférieure au minimum de 0 !"},
        {35, "Pasternak G maximal", "0", ""},          // a Winkler foundation
        {35, "Pasternak G maximal", "non défini", ""}, // a bound: none then
        {35, "Pasternak G maximal", "-5", "Pasternak G maximal est inférieure au minimum de 0 !"},
        {80, "Capteurs minimum", "4", ""},
        {80, "Capteurs minimum", "0", "Capteurs minimum est inférieure au minimum de 1 !"},
        {80, "Capteurs minimum", "non défini", "Capteurs minimum est inférieure au minimum de 1 !"},
        {80, "Capteurs minimum", "4,5",
         "Capteurs minimum\nErreur du format de donnée! Ce champ doit être un entier."},
        {80, "Capteurs minimum", "1e300", "Capteurs minimum est supérieure au maximum de 2147483647 !"},
        {103, "Ecart type sol", "0,45", ""},
        {103, "Ecart type sol", "0", "Ecart type sol doit être supérieure à 0 !"},
        {103, "Ecart type sol", "-1e300", "Ecart type sol doit être supérieure à 0 !"},
        {61, "CBR minimal", "non défini", ""},
        {61, "CBR minimal", "0", "CBR minimal doit être supérieure à 0 !"},
        {61, "CBR minimal", "2,5", "CBR minimal\nErreur du format de donnée! Ce champ doit être un entier."},
        // An up-down of the asphalt form counts in whole millimetres, and no layer is 10 m thick.
        {122, "Fondation liée : épaisseur maximale", "1e300",
         "Fondation liée : épaisseur maximale est supérieure au maximum de 10000 !"},
        {122, "Fondation liée : épaisseur maximale", "10000", ""},
        // The kinds that had no upper limit: each stops where its law would no longer be finite or
        // physical, and takes its limit itself.
        {13, "Rapport G / k", "1e300", "Rapport G / k est supérieure au maximum de 100000000 !"},
        {13, "Rapport G / k", "1e8", ""},
        {15, "Pente de fatigue du béton", "1e300",
         "Pente de fatigue du béton est supérieure au maximum de 50 !"},
        {16, "Pente de fatigue de la fondation liée", "50", ""},
        {16, "Pente de fatigue de la fondation liée", "50,1",
         "Pente de fatigue de la fondation liée est supérieure au maximum de 50 !"},
        {35, "Pasternak G maximal", "1e300", "Pasternak G maximal est supérieure au maximum de 1000000000 !"},
        {66, "Rapport des masses volumiques", "2,6", ""},
        {66, "Rapport des masses volumiques", "1e300",
         "Rapport des masses volumiques est supérieure au maximum de 5 !"},
        {73, "Pente de fatigue de l'enrobé", "-1e-300",
         "Pente de fatigue de l'enrobé est supérieure au maximum de -0,05 !"},
        {73, "Pente de fatigue de l'enrobé", "-1e300",
         "Pente de fatigue de l'enrobé est inférieure au minimum de -1,00 !"},
        {103, "Ecart type sol", "1e300", "Ecart type sol est supérieure au maximum de 2 !"},
        {114, "Ecart type fondation liée", "2", ""},
        {133, "CBR du sol par défaut", "1000", ""},
        {133, "CBR du sol par défaut", "1001", "CBR du sol par défaut est supérieure au maximum de 1000 !"},
        {105, "Poids d'un bus articulé", "1e300",
         "Poids d'un bus articulé est supérieure au maximum de 10 !"},
        {113, "Anisotropie du sol", "1e300", "Anisotropie du sol est supérieure au maximum de 10 !"},
        {147, "Nappe profonde au-delà de", "1e300",
         "Nappe profonde au-delà de est supérieure au maximum de 100000 !"},
        {148, "Coefficient de profondeur de gel", "1e300",
         "Coefficient de profondeur de gel est supérieure au maximum de 300 !"},
        {148, "Coefficient de profondeur de gel", "300", ""},
        {148, "Coefficient de profondeur de gel", "-50",
         "Coefficient de profondeur de gel doit être supérieure à 0 !"},
        {88, "Coefficient de T^4", "-1e300", ""}, // a polynomial's coefficient: any sign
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

TEST(ParameterValues, NoParameterHoldsAValueThatIsNotFinite)
{
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    // A modulus, a bound that may be not defined, a count, and a coefficient of no kind.
    for (const std::int32_t id : {1, 23, 80, 88})
        for (const double value : values)
        {
            SCOPED_TRACE(std::to_string(id) + " " + std::to_string(value));
            const TParametre parameter{id, "Le paramètre", 1, false, 10};
            const std::optional<std::string> refusal =
                ParameterValueRefusal(parameter, value, TNumberWords{}, ',');
            ASSERT_TRUE(refusal.has_value());
            EXPECT_EQ(refusal->substr(0, refusal->find('\n')), "Le paramètre");
        }
}

// The shipped rows: every parameter but a polynomial's coefficients and the reserved numbers has a kind,
// and every shipped value suits its kind, so that no kind is drawn tighter than what the design uses.
class ShippedParameters : public DesignDatabaseTest
{
protected:
    void SetUp() override
    {
        Build("DELETE FROM Parametres;\n" +
              platform::ReadFileBytes(DataFolder() / "database" / "rows" / "common" / "10_parametres.sql"));
        ASSERT_EQ(m_db.LoadParametres(0, TDBRequestKind::rkAll, m_rows), 0);
    }

    std::vector<TParametre> m_rows;
};

TEST_F(ShippedParameters, EveryParameterButThePolynomialAndTheReservedOnesHasAKindItsValueSuits)
{
    ASSERT_EQ(m_rows.size(), 148u);
    for (const TParametre& row : m_rows)
    {
        SCOPED_TRACE(std::to_string(row.Id) + " " + row.Nom);
        const bool polynomial = row.Id >= 87 && row.Id <= 92;
        const bool reserved = row.Nom.rfind("Réservé", 0) == 0;
        const bool kind = ParameterKind(row.Id).Kind.has_value();
        EXPECT_EQ(kind, !polynomial && !reserved);
        EXPECT_EQ(ParameterValueRefusal(row, row.Valeur, TNumberWords{}, ','), std::nullopt);
        // Every parameter of a kind stays finite on both sides: no law or form reads a value of 1e300.
        if (kind)
        {
            EXPECT_NE(ParameterValueRefusal(row, 1e300, TNumberWords{}, ','), std::nullopt);
            EXPECT_NE(ParameterValueRefusal(row, -1e300, TNumberWords{}, ','), std::nullopt);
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
