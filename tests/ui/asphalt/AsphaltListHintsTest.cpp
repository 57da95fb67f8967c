// The hints of the asphalt form's lists: the chosen material's characteristics from the design database,
// in the form's words, with the user's decimal separator; nothing for a row the database does not hold.
#include "tests/foundation/DesignDatabaseFixture.h"

#include "ui/asphalt/AsphaltListHints.h"
#include "windowtexts/MataspFormTexts.h"

namespace
{

constexpr const char* kRows = R"(
INSERT INTO Sol VALUES (1, 'PF2', 50, 0.35, 0.05, 0, 10);
INSERT INTO FondationNonLiee VALUES (1, 'GNT', 250, 0.30, 0, 10);
INSERT INTO SousFondation VALUES (1, 'Sable', 120, 0.33, 0, 10);
INSERT INTO FondationLiee VALUES (1, 'GC', 23000, 0.9, 3000, 0, 10);
INSERT INTO CouchesRoulEnrobe VALUES (7, 'BB 0/10', 5.8, 5.0, 50, 50.5, 0, 0, 10, 100);
INSERT INTO SousCouchesEnrobe VALUES (8, 'GB 0/14', 4.5, 7.25, 35, 55, 1, 0, 10, 90);
INSERT INTO Beton VALUES (9, 'C30/37', 30, 0, 10);
INSERT INTO TypeTransfertJoint VALUES (1, 'Goujons', 0.8, 0, 10, 1.1);
INSERT INTO KnownModuliAsphaltName VALUES (11, 'EME mesuré', 0, 0, 10, 110);
INSERT INTO KnownModuliAsphaltValue VALUES (1, 11, 0, 18000, 10);
INSERT INTO KnownModuliAsphaltValue VALUES (2, 11, 15, 11000, 2.5);
INSERT INTO KnownModuliAsphaltName VALUES (12, 'EME sans mesure', 0, 0, 10, 95);
)";

class AsphaltListHints : public DesignDatabaseTest
{
protected:
    AsphaltListHints()
        : m_parameters(150)
    {
        const std::pair<int, double> values[] = {{2, 0.35},  {3, 0.25}, {73, 0.3},
                                                 {74, 0.31}, {75, 0.7}, {76, 2500}};
        for (const auto& [n, v] : values)
            m_parameters.SetValue(n, v);
    }
    void SetUp() override { Build(kRows); }

    TParametresCls m_parameters;
    const TLanguageMessages m_texts{windowtexts::kMataspFormTexts.begin(),
                                    windowtexts::kMataspFormTexts.end()};
};

} // namespace

TEST_F(AsphaltListHints, DescribeTheChosenMaterialLineByLine)
{
    const TAsphaltFormTables tables = TAsphaltFormTables::Read(m_db);
    const TAsphaltListHints hints(tables, m_db, m_parameters, m_texts, ',');
    struct Case
    {
        const char* list;
        std::string hint;
        std::string expected;
    };
    const Case cases[] = {
        {"wearing-course mix", hints.SurfaceLayer(3, 7),
         "Enrobé : BB 0/10\rLiant (%): 5,80\rVide (%): 5,00\rPénétration (1/10mm): 50\r"
         "Température A&B (°C): 50,5\rCoefficient de Poisson : 0,35\rEpsilon6 (µStrain) : 100,0"},
        {"sub-layer mix", hints.SurfaceLayer(4, 8),
         "Enrobé : GB 0/14\rLiant (%): 4,50\rVide (%): 7,25\rPénétration (1/10mm): 35\r"
         "Température A&B (°C): 55,0\rCoefficient de Poisson : 0,35\rEpsilon6 (µStrain) : 90,0"},
        {"new concrete", hints.SurfaceLayer(5, 9),
         "Béton : C30/37\rRésistance à la compression sur cylindre caractéristique (N/mm²) : 30"},
        {"known-moduli mix with its measures", hints.SurfaceLayer(6, 11),
         "Enrobé MC : EME mesuré\rEpsilon6 (µStrain) : 110,0\r"
         "T (°C) : 0,0 - E (N/mm²) : 18000 - F (Hz) : 10,0\rT (°C) : 15,0 - E (N/mm²) : 11000 - F (Hz) : "
         "2,5"},
        {"known-moduli mix without measures", hints.SurfaceLayer(7, 12),
         "Enrobé MC : EME sans mesure\rEpsilon6 (µStrain) : 95,0"},
        {"bound foundation", hints.BoundFoundation("GC"),
         "Fondation liée : GC\rModule (N/mm²) : 23000\rRésistance-traction (N/mm²): 0,90\r"
         "Module fissuré (N/mm²): 3000\rCoefficient de Poisson : 0,25"},
        {"unbound foundation", hints.UnboundFoundation("GNT"),
         "Fondation non liée : GNT\rModule (N/mm²) : 250\rCoefficient de Poisson : 0,30"},
        {"sub-foundation", hints.Subfoundation("Sable"),
         "Sous-fondation : Sable\rModule (N/mm²) : 120\rCoefficient de Poisson : 0,33"},
        {"soil", hints.Soil("PF2"), "Sol : PF2\rModule (N/mm²) : 50\rC.B.R. : 5"},
        {"joint type", hints.JointType("Goujons"),
         "Type de Transfert au joint : Goujons\rCoefficient de transfert au joint : 0,80"},
        {"bound foundation by modulus", hints.BoundFoundationByModulus(),
         "Résistance-traction (N/mm²): 0,70\rModule fissuré (N/mm²): 2500\rCoefficient de Poisson : 0,25"},
        {"unbound foundation by modulus", hints.UnboundFoundationByModulus(),
         "Coefficient de Poisson : 0,31"},
        {"sub-foundation by modulus", hints.SubfoundationByModulus(), "Coefficient de Poisson : 0,30"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.hint, c.expected) << c.list;
}

TEST_F(AsphaltListHints, SayNothingOfARowTheDatabaseDoesNotHold)
{
    const TAsphaltFormTables tables = TAsphaltFormTables::Read(m_db);
    const TAsphaltListHints hints(tables, m_db, m_parameters, m_texts, '.');
    // An Id of the other table, names no row holds, a code without a list.
    EXPECT_EQ(hints.SurfaceLayer(3, 8), "");
    EXPECT_EQ(hints.SurfaceLayer(4, 99), "");
    EXPECT_EQ(hints.SurfaceLayer(6, 99), "");
    EXPECT_EQ(hints.SurfaceLayer(2, 7), "");
    EXPECT_EQ(hints.BoundFoundation("GNT"), "");
    EXPECT_EQ(hints.Soil(""), "");
    EXPECT_EQ(hints.JointType("Aucun"), "");
}

TEST_F(AsphaltListHints, DescribeTheRowsAsTheFormReadThem)
{
    // The form reads its tables once when it opens: a hint tells what its list shows, not a later reading.
    const TAsphaltFormTables tables = TAsphaltFormTables::Read(m_db);
    Sql("UPDATE Sol SET Modulus = 80 WHERE Id = 1; DELETE FROM Beton;");
    const TAsphaltListHints hints(tables, m_db, m_parameters, m_texts, ',');
    EXPECT_EQ(hints.Soil("PF2"), "Sol : PF2\rModule (N/mm²) : 50\rC.B.R. : 5");
    EXPECT_NE(hints.SurfaceLayer(5, 9), "");
    EXPECT_EQ(TAsphaltFormTables::Read(m_db).concretes.size(), 0U);
}
