#include "casemodel/StructureSemiRigideCls.h"
#include "casemodel/StructureSoupleCls.h"
#include "foundation/ReportCls.h"
#include "platform/StratovaError.h"
#include "tests/fixtures/reports/ReportFixtures.h"
#include "tests/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using report_test::Count;
using report_test::Has;
using report_test::Headings;
using report_test::Lines;
using report_test::NonRectangularTables;
using report_test::TableCells;
using report_test::WriteReport;
using TMaterial = TSurfaceLayerMaterial;
using TRows = std::vector<std::vector<std::string>>;

TReportCls Options(bool on)
{
    return TReportCls{on, on, on, on, on, on};
}

// The structure section of a case, numbered 3.
std::string StructureSection(const TCasCls& c, const TReportCls& options,
                             const TParametresCls& parameters = report_fixtures::Parameters())
{
    return WriteReport(
        [&](THTMLCls& h)
        {
            if (c.Souple() != nullptr)
                h.WriteFlexibleStructureSection(3, *c.Souple(), parameters, options, c.Climat);
            else
                h.WriteSemiRigidStructureSection(3, *c.SemiRigide(), parameters, options, c.Climat);
        });
}

TAsphaltStructureCls& Structure(TCasCls& c)
{
    if (c.Souple() != nullptr)
        return *c.Souple();
    return *c.SemiRigide();
}

std::string ValueCell(std::string_view content)
{
    return "      <td nowrap><div align=\"left\">" + std::string(content) + "</div></td>";
}

// The cell contents of the table that follows the heading line that starts with `heading`.
TRows TableAfter(const std::string& report, std::string_view heading)
{
    const std::size_t at = report.find(heading);
    if (at == std::string::npos)
        return {};
    const std::string before = report.substr(0, at);
    std::size_t tables = 0;
    for (std::size_t p = 0; (p = before.find("<table", p)) != std::string::npos; ++p)
        ++tables;
    return TableCells(report, static_cast<int>(tables));
}

TEST(AsphaltStructureSection, OptionsAndAsphaltLayersNumberTheSubsections)
{
    struct Case
    {
        const char* fixture;
        bool options;
        std::function<void(TCasCls&)> change;
        std::vector<std::string> headings;
    };
    const std::string layers = "  <h2>3.1 Structure globale</h2>";
    const std::string others = "Autres caract&eacute;ristiques :</h2>";
    const std::string mechanical = "Caract&eacute;ristiques m&eacute;caniques de la structure :</h2>";
    const Case cases[] = {
        {"flexible_histogram", false, {}, {"  <h1>3. Structure souple</h1>", layers}},
        {"flexible_histogram",
         true,
         {},
         {"  <h1>3. Structure souple</h1>", layers, "  <h2>3.2 " + others, "  <h2>3.3 " + mechanical}},
        // One asphalt layer under a concrete one: its characteristics come first. A concrete slab on top
        // makes the structure the table shows a rigid one.
        {"flexible_wim",
         true,
         {},
         {"  <h1>3. Structure rigide</h1>", layers, "  <h2>3.2 " + others, "  <h2>3.3 " + mechanical}},
        // Concrete layers only: no characteristics table, the mechanical one takes number 2.
        {"flexible_wim",
         true,
         [](TCasCls& c) { c.Souple()->SetLayerMaterial(2, TMaterial::ExistingConcrete); },
         {"  <h1>3. Structure rigide</h1>", layers, "  <h2>3.2 " + mechanical}},
        // Concrete under the asphalt: the structure keeps its kind's name.
        {"flexible_wim",
         false,
         [](TCasCls& c)
         {
             c.Souple()->SetLayerMaterial(1, TMaterial::CatalogueWearingCourse);
             c.Souple()->SetLayerMaterial(2, TMaterial::ExistingConcrete);
         },
         {"  <h1>3. Structure souple</h1>", layers}},
        {"semirigid_histogram", false, {}, {"  <h1>3. Structure semi-rigide</h1>", layers}},
        // The residual life of an existing concrete slab on its cement-bound base.
        {"semirigid_histogram",
         false,
         [](TCasCls& c)
         {
             c.SemiRigide()->SurfaceLayerCount = 1;
             c.SemiRigide()->SetLayerMaterial(1, TMaterial::ExistingConcrete);
         },
         {"  <h1>3. Structure rigide</h1>", layers}},
        {"semirigid_wim",
         true,
         {},
         {"  <h1>3. Structure semi-rigide</h1>", layers, "  <h2>3.2 " + others, "  <h2>3.3 " + mechanical}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.fixture) + (c.options ? " with options" : ""));
        auto designCase = report_fixtures::MakeCase(c.fixture);
        if (c.change)
            c.change(*designCase);
        const std::string report = StructureSection(*designCase, Options(c.options));
        EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
        const std::vector<std::string> headings = Headings(Lines(report));
        ASSERT_EQ(headings.size(), c.headings.size());
        for (std::size_t i = 0; i < headings.size(); ++i)
            EXPECT_EQ(headings[i].rfind(c.headings[i], 0), 0u) << headings[i];
        // The modulus column of the layer table comes with the mechanical characteristics.
        EXPECT_EQ(Has(Lines(report), "      <th>Module initial &agrave; 15&deg;C (MPa)</th>"), c.options);
    }
}

TEST(AsphaltStructureSection, TheLayerTableCountsInterfacesDownToTheSoilWhicheverLayersThereAre)
{
    struct Case
    {
        const char* fixture;
        const char* tableOpen;
        std::vector<std::string> bonds; // the adherence cells from the top
    };
    const Case cases[] = {
        // Three surface layers, a foundation and a sub-foundation.
        {"flexible_histogram",
         "  <table border=\"1\" cellspacing=\"0\" cellpadding=\"0\">",
         {"0,10", "0,20", "0,30", "0,40", "0,50"}},
        // Three surface layers, the cement-bound base and only a sub-foundation: interfaces 4 and 5.
        {"semirigid_histogram",
         "  <table border=\"1\" cellspacing=\"0\" cellpadding=\"1\">",
         {"0,10", "0,20", "0,30", "0,40", "0,50"}},
        // Two surface layers straight on the soil, which has no interface under it.
        {"flexible_wim", "  <table border=\"1\" cellspacing=\"0\" cellpadding=\"0\">", {"0,10", "0,20"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        auto designCase = report_fixtures::MakeCase(c.fixture);
        if (std::string_view(c.fixture) == "flexible_wim")
            designCase->Souple()->FoundationThickness = 0;
        for (int j = 1; j <= 10; ++j)
            Structure(*designCase).SetInterfaceBond(j, j / 10.0);
        const std::string report = StructureSection(*designCase, Options(false));
        const std::vector<std::string> lines = Lines(report);
        EXPECT_TRUE(Has(lines, c.tableOpen));
        std::vector<std::string> bonds;
        const std::string open = "      <td rowspan=\"2\" class=\"adh_inter\">";
        for (const std::string& line : lines)
            if (line.rfind(open, 0) == 0)
                bonds.push_back(line.substr(open.size(), line.size() - open.size() - 5));
        EXPECT_EQ(bonds, c.bonds);
        for (const char* cell :
             {"      <th colspan=\"3\">Adh&eacute;rence initiale</th>",
              "      <td width=\"5\" class=\"adh_shadow_col_top\">&nbsp;</td>",
              "      <td class=\"adh_top\">&nbsp;</td>",
              "      <td width=\"30\" rowspan=\"2\" class=\"adh_top2\">&nbsp;</td>",
              "      <td rowspan=\"2\" class=\"adh_bottom2\">&nbsp;</td>",
              "      <td rowspan=\"2\">Infini</td>", "      <td class=\"adh_shadow_col_bottom\">&nbsp;</td>",
              "      <td class=\"adh_bottom\">&nbsp;</td>"})
            EXPECT_EQ(Count(lines, cell), 1) << cell;
        EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
    }
}

TEST(AsphaltStructureSection, AModifiedBinderMarksTheNameAndAddsTheNoteOnlyWhenTheLayerHasAName)
{
    struct Case
    {
        const char* name;
        bool modified;
        const char* cell;
        bool note;
    };
    const Case cases[] = {
        {"AC 10 surf", true, "      <td rowspan=\"2\">(*)AC 10 surf</td>", true},
        {"", true, "      <td rowspan=\"2\">&nbsp;</td>", false},
        {"AC 10 surf", false, "      <td rowspan=\"2\">AC 10 surf</td>", false},
    };
    const std::string note =
        "  <p>(*) Bitume modifi&eacute; : le calcul des modules ne tient pas compte des "
        "propri&eacute;t&eacute;s "
        "sp&eacute;cifiques des bitumes modifi&eacute;s. Pour une meilleure pr&eacute;cision, il est "
        "recommand&eacute; d'encoder ce mat&eacute;riau en tant qu'enrob&eacute; &agrave; module connu.</p>";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cell);
        auto designCase = report_fixtures::MakeCase("semirigid_wim");
        designCase->SemiRigide()->SetLayerName(1, c.name);
        designCase->SemiRigide()->SetLayerRheoData(1, c.modified);
        const std::vector<std::string> lines = Lines(StructureSection(*designCase, Options(false)));
        EXPECT_TRUE(Has(lines, c.cell));
        const auto at = std::find(lines.begin(), lines.end(), note);
        EXPECT_EQ(at != lines.end(), c.note);
        if (c.note)
        {
            // After the soil frost table, which closes just before it.
            EXPECT_EQ(*(at - 1), "  </table>");
        }
        for (const std::string& line : lines)
            EXPECT_EQ(line.find("(*)</td>"), std::string::npos) << line;
    }
}

TEST(AsphaltStructureSection, TheSoilRowsTellItsFrostSusceptibilityAndTheWaterTable)
{
    struct Case
    {
        int groundFreezing;
        bool knownDepth;
        const char* frost;
        const char* water;
    };
    const Case cases[] = {
        {0, true, "Non G&eacute;lif", "1800"},
        {1, false, "Moyennement G&eacute;lif", "Aucune"},
        {2, true, "Fortement G&eacute;lif", "1800"},
        {7, false, "Non G&eacute;lif", "Aucune"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.groundFreezing);
        auto designCase = report_fixtures::MakeCase("flexible_histogram");
        designCase->Climat.GroundFreezing = c.groundFreezing;
        designCase->Climat.KnownDepth = c.knownDepth;
        const std::vector<std::string> lines = Lines(StructureSection(*designCase, Options(false)));
        const auto frost =
            std::find(lines.begin(), lines.end(), ValueCell("G&eacute;livit&eacute; du sol :"));
        ASSERT_NE(frost, lines.end());
        EXPECT_EQ(*(frost + 1), ValueCell(c.frost));
        EXPECT_EQ(*(frost + 4), ValueCell("Profondeur de la nappe phr&eacute;atique (mm):"));
        EXPECT_EQ(*(frost + 5), ValueCell(c.water));
    }
}

TEST(AsphaltStructureSection, TheSoilAnisotropyRowAppearsOnlyForAValueOtherThanTheDefault)
{
    struct Case
    {
        double parameter112;
        double anisotropy;
        bool row;
    };
    const Case cases[] = {
        {1.0, 1.0, false}, {1.0, 1.0 + 1e-12, true}, {-1.0, 1.0, false},
        {-1.0, 0.8, true}, {0.9, 0.9, false},        {0.9, 1.0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.parameter112) + " " + std::to_string(c.anisotropy));
        TParametresCls parameters = report_fixtures::Parameters();
        parameters.SetValue(112, c.parameter112);
        auto designCase = report_fixtures::MakeCase("semirigid_histogram");
        designCase->SemiRigide()->GroundAnisotropy = c.anisotropy;
        const std::string report = StructureSection(*designCase, Options(true), parameters);
        EXPECT_EQ(Has(Lines(report), "      <td><div align=\"left\">Anisotropie</div></td>"), c.row);
        EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
    }
}

TEST(AsphaltStructureSection, TheMechanicalTableShowsEachLayerAsTheComputationLeftIt)
{
    const auto mechanical = [](const TCasCls& c)
    {
        return TableAfter(StructureSection(c, Options(true)),
                          "Caract&eacute;ristiques m&eacute;caniques de la structure :");
    };
    // Semi-rigid: three asphalt layers, the base sound and cracked, a sub-foundation and the soil.
    const TRows semiRigid = mechanical(*report_fixtures::MakeCase("semirigid_histogram"));
    const TRows expectedSemiRigid = {
        {"Couche", "Enrob&eacute; bitumineux", "Enrob&eacute; bitumineux",
         "Enrob&eacute; bitumineux &agrave; module connu", "Fondation li&eacute;e", "Sous-Fondation", "Sol"},
        {"saine", "fissur&eacute;e"},
        {"<div align=\"left\">D&eacute;nomination</div>", "AC 10 surf 50/70", "AC 14 bin 35/50",
         "EME 0/10 mesur&eacute;", "Grave-ciment GC3", "Grave non trait&eacute;e 0/20", "Argile limoneuse"},
        {"<div align=\"left\">Coefficient de Poisson</div>", "0,35", "0,35", "0,35", "0,25", "0,25", "0,35",
         "0,35"},
        {"<div align=\"left\">Module (N/mm&sup2;)</div>", "&nbsp;", "&nbsp;", "&nbsp;", "23000", "3000",
         "150", "45"},
        {"<div align=\"left\">Module - Hiver (N/mm&sup2;)</div>", "11200", "13600", "22800", "&nbsp;",
         "&nbsp;", "&nbsp;", "&nbsp;"},
        {"<div align=\"left\">Module - Printemps-Automne (N/mm&sup2;)</div>", "6400", "8700", "15600",
         "&nbsp;", "&nbsp;", "&nbsp;", "&nbsp;"},
        {"<div align=\"left\">Module - Et&eacute; (N/mm&sup2;)</div>", "2300", "3700", "8100", "&nbsp;",
         "&nbsp;", "&nbsp;", "&nbsp;"},
        {"<div align=\"left\">R&eacute;sistance &agrave; la traction (N/mm&sup2;)</div>", "&nbsp;", "&nbsp;",
         "&nbsp;", "0,75", "&nbsp;", "&nbsp;", "&nbsp;"},
    };
    EXPECT_EQ(semiRigid, expectedSemiRigid);

    // Flexible: new concrete over the strengthened existing asphalt, the soil given by its CBR.
    const TRows flexible = mechanical(*report_fixtures::MakeCase("flexible_wim"));
    const TRows expectedFlexible = {
        {"Couche", "B&eacute;ton", "Enrob&eacute; bitumineux existant", "Fondation non li&eacute;e", "Sol"},
        {"<div align=\"left\">D&eacute;nomination</div>", "B&eacute;ton routier C30/37",
         "Enrob&eacute; existant", "Grave non trait&eacute;e 0/31,5", "&nbsp;"},
        {"<div align=\"left\">Coefficient de Poisson</div>", "0,20", "0,35", "0,35", "0,35"},
        {"<div align=\"left\">Anisotropie</div>", "&nbsp;", "&nbsp;", "&nbsp;", "0,80"},
        {"<div align=\"left\">Type de transfert au joint</div>", "Goujons", "&nbsp;", "&nbsp;", "&nbsp;"},
        {"<div align=\"left\">Coefficient de transfert</div>", "0,85", "&nbsp;", "&nbsp;", "&nbsp;"},
        {"<div align=\"left\">Module (N/mm&sup2;)</div>", "33000", "5400", "200", "60"},
        {"<div align=\"left\">Module - Hiver (N/mm&sup2;)</div>", "&nbsp;", "9100", "&nbsp;", "&nbsp;"},
        {"<div align=\"left\">Module - Printemps-Automne (N/mm&sup2;)</div>", "&nbsp;", "5900", "&nbsp;",
         "&nbsp;"},
        {"<div align=\"left\">Module - Et&eacute; (N/mm&sup2;)</div>", "&nbsp;", "2600", "&nbsp;", "&nbsp;"},
        {"<div align=\"left\">Temp&eacute;rature de mesures (&deg;C)</div>", "&nbsp;", "18", "&nbsp;",
         "&nbsp;"},
        {"<div align=\"left\">R&eacute;sistance &agrave; la compression sur cylindre caract&eacute;ristique "
         "(N/mm&sup2;)</div>",
         "30,00", "&nbsp;", "&nbsp;", "&nbsp;"},
    };
    EXPECT_EQ(flexible, expectedFlexible);

    // An existing concrete layer has its joint but no compressive strength; with it the last surface layer
    // is no longer existing asphalt, so no measurement temperature either.
    auto existing = report_fixtures::MakeCase("flexible_wim");
    existing->Souple()->SetLayerMaterial(1, TMaterial::ExistingConcrete);
    existing->Souple()->SetLayerMaterial(2, TMaterial::CatalogueLowerLayer);
    const TRows withExisting = mechanical(*existing);
    EXPECT_EQ(withExisting[0][1], "B&eacute;ton existant");
    EXPECT_EQ(withExisting[4][1], "Goujons");
    for (const auto& row : withExisting)
    {
        EXPECT_EQ(row[0].find("compression"), std::string::npos);
        EXPECT_EQ(row[0].find("mesures"), std::string::npos);
    }
}

TEST(AsphaltStructureSection, TheCharacteristicsTableLeavesOutWhatDoesNotDescribeALayer)
{
    // The strengthened layer's composition is set but not shown; a known-moduli layer shows the composition
    // values it has; a value of 0 gives a blank cell.
    auto c = report_fixtures::MakeCase("flexible_histogram");
    c->Souple()->ReinforceLayer = 2;
    const TRows table = TableAfter(StructureSection(*c, Options(true)), "Autres caract&eacute;ristiques :");
    const TRows expected = {
        {"Couche", "Enrob&eacute; bitumineux", "Enrob&eacute; bitumineux",
         "Enrob&eacute; bitumineux &agrave; module connu"},
        {"<div align=\"left\">D&eacute;nomination</div>", "(*)AC 10 surf 35/50", "AC 20 base 35/50",
         "EME 0/14 mesur&eacute;"},
        {"<div align=\"left\">Liant en masse (%)</div>", "5,60", "&nbsp;", "5,40"},
        {"<div align=\"left\">Vide en volume (%)</div>", "5,00", "&nbsp;", "3,00"},
        {"<div align=\"left\">P&eacute;n&eacute;tration (1/10mm)</div>", "42,00", "&nbsp;", "&nbsp;"},
        {"<div align=\"left\">Temp&eacute;ratures A &amp; B (&deg;C)</div>", "54,00", "&nbsp;", "&nbsp;"},
        {"<div align=\"left\">Module &agrave; 0&deg;C (N/mm&sup2;)</div>", "&nbsp;", "&nbsp;", "24500"},
        {"<div align=\"left\">Module &agrave; 15&deg;C (N/mm&sup2;)</div>", "&nbsp;", "&nbsp;", "14100"},
        {"<div align=\"left\">Module &agrave; 30&deg;C (N/mm&sup2;)</div>", "&nbsp;", "&nbsp;", "5300"},
        {"<div align=\"left\">Epsilon6 (&micro;Strain)</div>", "100,00", "90,00", "130,00"},
    };
    EXPECT_EQ(table, expected);

    // Without asphalt layer nothing is written and the caller is told so.
    auto concrete = report_fixtures::MakeCase("flexible_wim");
    concrete->Souple()->SetLayerMaterial(2, TMaterial::ExistingConcrete);
    bool written = true;
    const std::string report = WriteReport(
        [&](THTMLCls& h) { written = h.WriteFlexibleCharacteristicsTable(4, 2, *concrete->Souple()); });
    EXPECT_FALSE(written);
    EXPECT_EQ(report.find("<table"), std::string::npos);
}

TEST(AsphaltStructureSection, ALayerTableWithoutNumberHasItsTitleAlone)
{
    const auto c = report_fixtures::MakeCase("semirigid_wim");
    const std::vector<std::string> lines = Lines(WriteReport(
        [&](THTMLCls& h) { h.WriteSemiRigidLayerTable(5, 0, *c->SemiRigide(), Options(false), c->Climat); }));
    EXPECT_EQ(Headings(lines), std::vector<std::string>{"  <h2>Structure globale</h2>"});
}

// ---- elementary results and thermal stresses -----------------------------------------------------------

std::vector<std::string> ElementaryLines(const TCasCls& c)
{
    return Lines(WriteReport(
        [&](THTMLCls& h)
        {
            if (c.Souple() != nullptr)
                h.WriteFlexibleElementaryResultsSection(6, c.Trafic, *c.Souple(), c.Climat);
            else
                h.WriteSemiRigidElementaryResultsSection(6, c.Trafic, *c.SemiRigide(), c.Climat);
        }));
}

// The value cell of the layout row whose label cell is `label`.
std::string ValueOf(const std::vector<std::string>& lines, std::string_view label)
{
    const auto at = std::find(lines.begin(), lines.end(), ValueCell(label));
    return at == lines.end() || at + 1 == lines.end() ? std::string() : *(at + 1);
}

// The label cell says whether the structure resists; the value cell says why without repeating the label,
// the number apart from its unit.
TEST(AsphaltElementaryResults, TheFrostVerdictSaysWhyBesideItsLabelWithoutRepeatingIt)
{
    struct Case
    {
        bool resists;
        double required;
        int groundFreezing;
        const char* label;
        const char* value;
    };
    const Case cases[] = {
        {true, 450, 1, "La structure<b> r&eacute;siste </b>au gel :",
         "épaisseur de la structure >= 45,0 cm (Sol moyennement g&eacute;lif)"},
        {true, 0, 0, "La structure<b> r&eacute;siste </b>au gel :",
         "Il n'est pas nécessaire de procéder au dimensionnement au gel-dégel (Sol non g&eacute;lif)"},
        // Not frost-susceptible: the thickness shown is that of the whole structure.
        {false, 600, 0, "La structure<b> ne r&eacute;siste pas </b>au gel :",
         "&eacute;paisseur de la structure &lt; 74,0 cm (Sol non g&eacute;lif)"},
        {false, 600, 2, "La structure<b> ne r&eacute;siste pas </b>au gel :",
         "&eacute;paisseur de la structure &lt; 60,0 cm (Sol fortement g&eacute;lif)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        auto designCase = report_fixtures::MakeCase("flexible_histogram");
        designCase->Souple()->FrostCheckOk = c.resists;
        designCase->Souple()->FrostRequiredThickness = c.required;
        designCase->Climat.GroundFreezing = c.groundFreezing;
        EXPECT_EQ(ValueOf(ElementaryLines(*designCase), c.label), ValueCell(c.value));
    }
}

TEST(AsphaltElementaryResults, YearsBeyondTheServiceLifeAndEveryFailureModeAreSaid)
{
    struct Case
    {
        double years;
        std::uint8_t failureMode;
        const char* yearsCell;
        const char* trucksCell;
        bool concrete = false;
    };
    const Case cases[] = {
        {41, 0, "> 30",
         "1,46E+007 (Rupture par d&eacute;formation excessive &agrave; la base de l'enrob&eacute;)"},
        {30, 1, "30",
         "1,46E+007 (Rupture par d&eacute;formation excessive &agrave; la base de l'enrob&eacute;, "
         "apr&egrave;s "
         "fissuration de la fondation li&eacute;e)"},
        {24.4, 2, "24", "1,46E+007 (Rupture par d&eacute;formation excessive au niveau du sol)"},
        {30.2, 3, "> 30",
         "1,46E+007 (Rupture par d&eacute;formation excessive au niveau du sol, apr&egrave;s fissuration de "
         "la "
         "fondation li&eacute;e)"},
        {12, 7, "12", "1,46E+007 (Rupture inconnue)"},
        {12, 4, "12", "1,46E+007 (Rupture inconnue)"},
        // A concrete layer whose life governs, the soil left out: its cracking, whatever the mode says of
        // the soil.
        {41, 0, "> 30", "1,46E+007 (Rupture par fissuration du rev&ecirc;tement en b&eacute;ton)", true},
        {30.2, 3, "> 30",
         "1,46E+007 (Rupture par fissuration du rev&ecirc;tement en b&eacute;ton, apr&egrave;s fissuration "
         "de "
         "la fondation li&eacute;e)",
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.trucksCell);
        auto designCase = report_fixtures::MakeCase("flexible_histogram");
        designCase->Souple()->YearsToUserProbability = c.years;
        designCase->Souple()->FailureMode = static_cast<TFailureMode>(c.failureMode);
        designCase->Souple()->ConcreteBoundLayer = c.concrete;
        designCase->Souple()->SoilLeftOut = c.concrete;
        designCase->Souple()->UserFailureProbability = 2.5;
        const std::vector<std::string> lines = ElementaryLines(*designCase);
        EXPECT_EQ(ValueOf(lines, "- Nombre d'ann&eacute;es :"), ValueCell(c.yearsCell));
        EXPECT_EQ(ValueOf(lines, "- Nombre de poids lourds :"), ValueCell(c.trucksCell));
        EXPECT_EQ(ValueOf(lines, "1. Probabilit&eacute; de rupture(%) apr&egrave;s 30 ann&eacute;es :"),
                  ValueCell("3,2"));
        EXPECT_EQ(ValueOf(lines, "2. Pour une probabilit&eacute; de rupture de 3%"), "      <td>&nbsp;</td>");
        EXPECT_EQ(ValueOf(lines, "Nombre pr&eacute;vu de poids lourds :"), ValueCell("1,03E+007"));
    }
}

TEST(AsphaltElementaryResults, TheThermalStressTableHasTheConcreteRowAlone)
{
    const auto c = report_fixtures::MakeCase("flexible_wim");
    const std::string report = WriteReport(
        [&](THTMLCls& h) { h.WriteFlexibleThermalStressSection(9, c->GradientThermique, *c->Souple()); });
    const TRows expected = {
        {"Couche", "Contrainte (N/mm&sup2;)"},
        {"Hiver", "Printemps-Automne", "Et&eacute;"},
        {"B&eacute;ton", "0,550", "0,210", "-0,380"},
    };
    EXPECT_EQ(TableCells(report, 0), expected);
    EXPECT_TRUE(Has(Lines(report),
                    "  <h1>9. R&eacute;sultats d&eacute;taill&eacute;s - Contraintes thermiques</h1>"));
}

TEST(AsphaltResultSections, AStructureWithoutComputedResultsIsRefusedBeforeAnythingIsWritten)
{
    auto flexible = report_fixtures::MakeCase("flexible_wim");
    flexible->Souple()->IsComputed = false;
    auto semiRigid = report_fixtures::MakeCase("semirigid_histogram");
    semiRigid->SemiRigide()->IsComputed = false;
    const TStructureSoupleCls& f = *flexible->Souple();
    const TStructureSemiRigideCls& s = *semiRigid->SemiRigide();
    const TTraficCls& t = flexible->Trafic;
    const TClimatCls& k = flexible->Climat;
    const std::vector<std::function<void(THTMLCls&)>> sections = {
        [&](THTMLCls& h) { h.WriteFlexibleElementaryResultsSection(1, t, f, k); },
        [&](THTMLCls& h) { h.WriteSemiRigidElementaryResultsSection(1, t, s, k); },
        [&](THTMLCls& h) { h.WriteFlexibleThermalStressSection(1, flexible->GradientThermique, f); },
        [&](THTMLCls& h) { h.WriteFlexibleLifetimeSummarySection(1, f); },
        [&](THTMLCls& h) { h.WriteSemiRigidDamageSection(1, s); },
        [&](THTMLCls& h) { h.WriteFlexibleAxleStrainSection(1, t, k, f); },
        [&](THTMLCls& h) { h.WriteSemiRigidDetailedLifetimeSection(1, semiRigid->Trafic, k, s); },
    };
    for (std::size_t i = 0; i < sections.size(); ++i)
    {
        SCOPED_TRACE(i);
        const std::string report =
            WriteReport([&](THTMLCls& h) { EXPECT_THROW(sections[i](h), platform::StratovaError); });
        EXPECT_EQ(report.find("<h1>"), std::string::npos);
    }
}

} // namespace
