#include "casemodel/StructureRigideCls.h"
#include "casemodel/StructureSemiRigideCls.h"
#include "casemodel/StructureSoupleCls.h"
#include "casemodel/untRutting.h"
#include "tests/fixtures/reports/ReportFixtures.h"
#include "tests/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using report_test::Has;
using report_test::Lines;
using report_test::NonRectangularTables;
using report_test::TableCells;
using report_test::WriteReport;
using TMaterial = TSurfaceLayerMaterial;
using TRows = std::vector<std::vector<std::string>>;

std::string Left(std::string_view content)
{
    return "<div align=\"left\">" + std::string(content) + "</div>";
}

TEST(FailureProbabilitySection, EveryStructureShowsTheUsersValueRounded)
{
    auto flexible = report_fixtures::MakeCase("flexible_histogram");
    auto semiRigid = report_fixtures::MakeCase("semirigid_wim");
    auto rigid = report_fixtures::MakeCase("rigid_slab");
    flexible->Souple()->UserFailureProbability = 2.5;
    semiRigid->SemiRigide()->UserFailureProbability = 12.49;
    rigid->Rigide()->UserFailureProbability = 0.5;
    struct Case
    {
        std::function<void(THTMLCls&)> write;
        const char* value;
    };
    const Case cases[] = {
        {[&](THTMLCls& h) { h.WriteFlexibleFailureProbabilitySection(5, *flexible->Souple()); }, "3"},
        {[&](THTMLCls& h) { h.WriteSemiRigidFailureProbabilitySection(5, *semiRigid->SemiRigide()); }, "12"},
        {[&](THTMLCls& h) { h.WriteRigidFailureProbabilitySection(5, *rigid->Rigide()); }, "1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        const std::string report = WriteReport(c.write);
        const std::vector<std::string> lines = Lines(report);
        EXPECT_TRUE(Has(lines, "  <h1>5. Probabilit&eacute; de rupture</h1>"));
        EXPECT_TRUE(Has(lines, "  <table border=\"0\" cellspacing=\"0\" cellpadding=\"1\">"));
        EXPECT_EQ(TableCells(report, 0),
                  (TRows{{Left("Valeur d&eacute;finie par l'utilisateur (%):"), Left(c.value)}}));
    }
}

std::string FlexibleLifetime(const TStructureSoupleCls& s)
{
    return WriteReport([&](THTMLCls& h) { h.WriteFlexibleLifetimeSummarySection(7, s); });
}

const std::string kSoilFailureNote =
    "  <p>La rupture se produit dans le sol (d&eacute;formation permanente qui peut se traduire par un "
    "affaissement). N&eacute;anmoins, nous consid&eacute;rons que celle-ci ne doit pas &ecirc;tre prise en "
    "compte dans le dimensionnement. En contre-partie, nous conseillons de pr&eacute;voir un "
    "rev&ecirc;tement "
    "en dalles goujonn&eacute;es ou en b&eacute;ton arm&eacute; continu</p>";

TEST(FlexibleLifetimeSummary, NamesTheConcreteAndNotesASoilFailureUnderIt)
{
    struct Case
    {
        int concreteLayer; // 0: none
        std::uint8_t failureMode;
        const char* firstColumn;
        bool note;
    };
    const Case cases[] = {
        {0, 2, "Sur enrob&eacute;", false}, {2, 2, "Sur b&eacute;ton", true},
        {2, 3, "Sur b&eacute;ton", true},   {2, 0, "Sur b&eacute;ton", false},
        {1, 1, "Sur b&eacute;ton", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.concreteLayer) + " " + std::to_string(c.failureMode));
        auto designCase = report_fixtures::MakeCase("flexible_histogram");
        TStructureSoupleCls& s = *designCase->Souple();
        if (c.concreteLayer > 0)
            s.SetLayerMaterial(c.concreteLayer, TMaterial::NewConcrete);
        s.FailureMode = static_cast<TFailureMode>(c.failureMode);
        const std::string report = FlexibleLifetime(s);
        const TRows expected = {{"Nombre autoris&eacute; de Poids lourds"},
                                {c.firstColumn, "Sur sol", "Sur structure totale"},
                                {"1,5E+007", "3,9E+007", "1,5E+007"}};
        EXPECT_EQ(TableCells(report, 1), expected);
        EXPECT_EQ(Has(Lines(report), kSoilFailureNote), c.note);
        EXPECT_TRUE(
            Has(Lines(report), "  <h1>7. Tableau r&eacute;capitulatif de la dur&eacute;e de vie</h1>"));
        EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
    }
}

std::string SemiRigidLifetime(const TStructureSemiRigideCls& s)
{
    return WriteReport([&](THTMLCls& h) { h.WriteSemiRigidLifetimeSummarySection(7, s); });
}

TEST(SemiRigidLifetimeSummary, PhasesAndTheSoilColumnFollowWhatTheDesignFound)
{
    struct Case
    {
        const char* what;
        std::function<void(TStructureSemiRigideCls&)> change;
        TRows expected;
        std::vector<std::string> lines;
    };
    const std::string phase1 = "P&eacute;riode 1 : Fondation li&eacute;e saine";
    const std::string phase2 = "P&eacute;riode 2 : Fondation li&eacute;e fissur&eacute;e";
    const Case cases[] = {
        {"both phases",
         {},
         {{"&nbsp;", "Nombre autoris&eacute; de Poids lourds"},
          {"Sur enrob&eacute;", "Sur fond. li&eacute;e", "Sur sol", "Sur structure totale"},
          {phase1, "1,9E+007", "4,1E+006", "5,6E+007", "4,1E+006"},
          {phase2, "7,9E+006", "&nbsp;", "2,3E+007", "7,9E+006"},
          {"Dur&eacute;e de vie totale", "1,2E+007"}},
         {"      <td colspan=\"4\">Nombre autoris&eacute; de Poids lourds</td>",
          "      <td colspan=\"4\">Dur&eacute;e de vie totale</td>", "      <td rowspan=\"2\">&nbsp;</td>",
          "      <td>&nbsp;</td>"}},
        {"no second phase",
         [](TStructureSemiRigideCls& s) { s.SetPhaseAllowedTraffic(1, -1.0); },
         {{"&nbsp;", "Nombre autoris&eacute; de Poids lourds"},
          {"Sur enrob&eacute;", "Sur fond. li&eacute;e", "Sur sol", "Sur structure totale"},
          {phase1, "1,9E+007", "4,1E+006", "5,6E+007", "4,1E+006"},
          {"Dur&eacute;e de vie totale", "1,2E+007"}},
         {}},
        {"soil not shown",
         [](TStructureSemiRigideCls& s) { s.SoilAllowedVehicles = -1.0; },
         {{"&nbsp;", "Nombre autoris&eacute; de Poids lourds"},
          {"Sur enrob&eacute;", "Sur fond. li&eacute;e", "Sur structure totale"},
          {phase1, "1,9E+007", "4,1E+006", "4,1E+006"},
          {phase2, "7,9E+006", "&nbsp;", "7,9E+006"},
          {"Dur&eacute;e de vie totale", "1,2E+007"}},
         {"      <td colspan=\"3\">Nombre autoris&eacute; de Poids lourds</td>",
          "      <td colspan=\"3\">Dur&eacute;e de vie totale</td>"}},
        {"nothing left for the soil after cracking, over concrete",
         [](TStructureSemiRigideCls& s)
         {
             s.CrackedSoilAllowedVehicles = 0.0;
             s.SetLayerMaterial(1, TMaterial::ExistingConcrete);
         },
         {{"&nbsp;", "Nombre autoris&eacute; de Poids lourds"},
          {"Sur b&eacute;ton", "Sur fond. li&eacute;e", "Sur sol", "Sur structure totale"},
          {phase1, "1,9E+007", "4,1E+006", "5,6E+007", "4,1E+006"},
          {phase2, "7,9E+006", "&nbsp;", "&nbsp;", "7,9E+006"},
          {"Dur&eacute;e de vie totale", "1,2E+007"}},
         {"      <td nowrap>&nbsp;</td>"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto designCase = report_fixtures::MakeCase("semirigid_histogram");
        if (c.change)
            c.change(*designCase->SemiRigide());
        const std::string report = SemiRigidLifetime(*designCase->SemiRigide());
        EXPECT_EQ(TableCells(report, 1), c.expected);
        for (const std::string& line : c.lines)
            EXPECT_TRUE(Has(Lines(report), line)) << line;
        EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
        // The failure mode of the fixture is 1: no soil failure, no note.
        EXPECT_FALSE(Has(Lines(report), kSoilFailureNote));
    }
}

TEST(SemiRigidLifetimeSummary, ASoilFailureUnderConcreteIsNoted)
{
    auto c = report_fixtures::MakeCase("semirigid_wim");
    TStructureSemiRigideCls& s = *c->SemiRigide();
    s.SetLayerMaterial(2, TMaterial::NewConcrete);
    s.FailureMode = TFailureMode::BaseThenSoil;
    EXPECT_TRUE(Has(Lines(SemiRigidLifetime(s)), kSoilFailureNote));
    s.SetLayerMaterial(2, TMaterial::CatalogueLowerLayer);
    EXPECT_FALSE(Has(Lines(SemiRigidLifetime(s)), kSoilFailureNote));
}

TEST(DamageSummary, TheSemiRigidTableKeepsItsFiveColumnsAndBlanksNothingLeft)
{
    struct Case
    {
        const char* what;
        std::function<void(TStructureSemiRigideCls&)> change;
        TRows rows; // the rows after the two header rows
    };
    const std::string phase1 = "P&eacute;riode 1 : Fondation li&eacute;e saine";
    const std::string phase2 = "P&eacute;riode 2 : Fondation li&eacute;e fissur&eacute;e";
    const Case cases[] = {
        {"both phases",
         {},
         {{phase1, "2,2E-001", "1,0E+000", "7,3E-002", "4,1E+006"},
          {phase2, "7,9E-001", "&nbsp;", "2,7E-001", "6,2E+006"},
          {"Dommage totale", "1,0E+000", "1,0E+000", "3,4E-001", "1,0E+007"}}},
        {"no soil damage after cracking",
         [](TStructureSemiRigideCls& s) { s.CrackedSoilDamage = 0.0; },
         {{phase1, "2,2E-001", "1,0E+000", "7,3E-002", "4,1E+006"},
          {phase2, "7,9E-001", "&nbsp;", "&nbsp;", "6,2E+006"},
          {"Dommage totale", "1,0E+000", "1,0E+000", "3,4E-001", "1,0E+007"}}},
        // The soil column stays even when the lifetime summary drops it.
        {"design traffic within the first phase",
         [](TStructureSemiRigideCls& s)
         {
             s.SetPhaseDesignTraffic(1, -2.0e6);
             s.SoilAllowedVehicles = -1.0;
         },
         {{phase1, "2,2E-001", "1,0E+000", "7,3E-002", "4,1E+006"},
          {"Dommage totale", "1,0E+000", "1,0E+000", "3,4E-001", "1,0E+007"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto designCase = report_fixtures::MakeCase("semirigid_histogram");
        if (c.change)
            c.change(*designCase->SemiRigide());
        const std::string report =
            WriteReport([&](THTMLCls& h) { h.WriteSemiRigidDamageSection(8, *designCase->SemiRigide()); });
        TRows expected = {{"&nbsp;", "Endommagement",
                           "Nombre de poids lourds pendant la p&eacute;riode consid&eacute;r&eacute;e"},
                          {"Sur enrob&eacute;", "Sur fond. li&eacute;e", "Sur sol"}};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(TableCells(report, 1), expected);
        EXPECT_EQ(TableCells(report, 0), (TRows{{Left("Probabilit&eacute; de rupture d&eacute;finie par "
                                                      "l'utilisateur (%):"),
                                                 Left("5")}}));
        EXPECT_TRUE(Has(Lines(report), "  <h1>8. Tableau r&eacute;capitulatif de l'endommagement</h1>"));
        EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
    }
}

TEST(DamageSummary, TheFlexibleTableNamesTheLayerThatCarriesTheFirstCriterion)
{
    for (const bool concrete : {false, true})
    {
        SCOPED_TRACE(concrete);
        auto c = report_fixtures::MakeCase("flexible_histogram");
        if (concrete)
            c->Souple()->SetLayerMaterial(3, TMaterial::ExistingConcrete);
        const std::string report =
            WriteReport([&](THTMLCls& h) { h.WriteFlexibleDamageSection(8, *c->Souple()); });
        const TRows expected = {{"Endommagement"},
                                {concrete ? "Sur b&eacute;ton" : "Sur enrob&eacute;", "Sur sol"},
                                {"7,1E-001", "2,7E-001"}};
        EXPECT_EQ(TableCells(report, 1), expected);
        EXPECT_TRUE(Has(Lines(report), "      <td colspan=\"2\">Endommagement</td>"));
        EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
    }
}

// ---- rutting --------------------------------------------------------------------------------------------

TEST(RuttingSections, TheDepthColumnsFollowTheAsphaltLayers)
{
    struct Case
    {
        int layers;
        const char* depthHead;
        std::vector<std::string> heads;
        std::vector<std::string> firstRow;
    };
    const std::vector<std::string> all = {"Couche d'usure", "Sous-couche 1", "Sous-couche 2", "Sous-couche 3",
                                          "Couche primaire totale"};
    const Case cases[] = {
        {1, "      <td>Profondeur d'orni&egrave;re (mm)</td>", {all[0]}, {"1", "1,15"}},
        {2,
         "      <td colspan=\"3\">Profondeur d'orni&egrave;re (mm)</td>",
         {all[0], all[1], all[4]},
         {"1", "1,15", "0,82", "3,00"}},
        {3,
         "      <td colspan=\"4\">Profondeur d'orni&egrave;re (mm)</td>",
         {all[0], all[1], all[2], all[4]},
         {"1", "1,15", "0,82", "0,55", "3,00"}},
        {4,
         "      <td colspan=\"5\">Profondeur d'orni&egrave;re (mm)</td>",
         all,
         {"1", "1,15", "0,82", "0,55", "0,48", "3,00"}},
        {6,
         "      <td colspan=\"5\">Profondeur d'orni&egrave;re (mm)</td>",
         all,
         {"1", "1,15", "0,82", "0,55", "0,48", "3,00"}},
    };
    TRuttingCls rutting;
    rutting.SetSize(2, 6);
    const double firstYear[] = {1.0, 1.15, 0.82, 0.55, 0.48, 3.0};
    for (int column = 0; column < 6; ++column)
    {
        rutting.SetRutDepth(0, column, firstYear[column]);
        rutting.SetRutDepth(1, column, 2 * firstYear[column]);
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.layers);
        const std::string report =
            WriteReport([&](THTMLCls& h) { h.WriteRuttingResultsSection(1, c.layers, rutting); });
        const std::vector<std::string> lines = Lines(report);
        EXPECT_TRUE(Has(lines, "  <h1>1. R&eacute;sultats</h1>"));
        EXPECT_TRUE(Has(lines, "      <td rowspan=\"2\">Ann&eacute;e</td>"));
        EXPECT_TRUE(Has(lines, c.depthHead));
        const TRows table = TableCells(report, 0);
        ASSERT_EQ(table.size(), 4u);
        EXPECT_EQ(table[1], c.heads);
        EXPECT_EQ(table[2], c.firstRow);
        EXPECT_EQ(table[3][0], "2");
        EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
    }
}

TEST(RuttingSections, ATableSmallerThanItsLayersGivesNoRowAndTheGraphIsReferredToAsGiven)
{
    TRuttingCls rutting;
    rutting.SetSize(3, 3); // year and two layers: not enough for the total of two layers
    const std::string report = WriteReport(
        [&](THTMLCls& h)
        {
            h.WriteRuttingResultsSection(1, 2, rutting);
            h.WriteGraphSection(2, "ornières du cas & co.jpg");
        });
    EXPECT_EQ(TableCells(report, 0).size(), 2u);
    const std::vector<std::string> lines = Lines(report);
    EXPECT_TRUE(Has(lines, "  <h1>2. Graphique</h1>"));
    EXPECT_TRUE(Has(lines, "      <p><img src=\"ornières du cas & co.jpg\"></p>"));

    TRuttingCls empty;
    const std::string headersOnly =
        WriteReport([&](THTMLCls& h) { h.WriteRuttingResultsSection(1, 4, empty); });
    EXPECT_EQ(TableCells(headersOnly, 0).size(), 2u);
}

} // namespace
