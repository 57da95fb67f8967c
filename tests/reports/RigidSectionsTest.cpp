#include "foundation/ReportCls.h"
#include "platform/StratovaError.h"
#include "tests/fixtures/reports/ReportFixtures.h"
#include "tests/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using report_test::Has;
using report_test::Headings;
using report_test::Lines;
using report_test::NonRectangularTables;
using report_test::TableCells;
using report_test::WriteReport;

std::string Left(std::string_view content)
{
    return "<div align=\"left\">" + std::string(content) + "</div>";
}

TReportCls Options(bool on)
{
    return TReportCls{on, on, on, on, on, on};
}

std::string StructureSection(const TCasCls& c, const TReportCls& options)
{
    return WriteReport([&](THTMLCls& h)
                       { h.WriteRigidStructureSection(3, *c.Rigide(), c.Adherence, options); });
}

TEST(RigidStructureSection, SubsectionsAreNumberedAsTheOptionsAndTheLayersWriteThem)
{
    struct Case
    {
        const char* fixture;
        bool options;
        std::vector<std::string> subsections;
    };
    const Case cases[] = {
        {"rigid_slab",
         false,
         {"3.1 Caract&eacute;ristiques g&eacute;om&eacute;triques", "3.2 Portance", "3.3 Coefficients"}},
        {"rigid_slab",
         true,
         {"3.1 Caract&eacute;ristiques g&eacute;om&eacute;triques", "3.2 Autres",
          "3.3 Caract&eacute;ristiques m&eacute;caniques", "3.4 Portance", "3.5 Coefficients"}},
        {"rigid_base_crack2",
         false,
         {"3.1 Caract&eacute;ristiques g&eacute;om&eacute;triques", "3.2 Adh&eacute;rence", "3.3 Portance",
          "3.4 Coefficients"}},
        {"rigid_base_crack2",
         true,
         {"3.1 Caract&eacute;ristiques g&eacute;om&eacute;triques", "3.2 Autres",
          "3.3 Caract&eacute;ristiques m&eacute;caniques", "3.4 Adh&eacute;rence", "3.5 Portance",
          "3.6 Coefficients"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.fixture) + (c.options ? " with options" : ""));
        const std::string report =
            StructureSection(*report_fixtures::MakeCase(c.fixture), Options(c.options));
        EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
        const std::vector<std::string> headings = Headings(Lines(report));
        ASSERT_EQ(headings.size(), c.subsections.size() + 1);
        EXPECT_EQ(headings[0], "  <h1>3. Structure rigide</h1>");
        for (std::size_t i = 0; i < c.subsections.size(); ++i)
            EXPECT_EQ(headings[i + 1].rfind("  <h2>" + c.subsections[i], 0), 0u) << headings[i + 1];
    }
}

TEST(RigidStructureSection, LayerTablesHaveAColumnPerLayerAndTwoForTheBoundBase)
{
    const std::string slab = StructureSection(*report_fixtures::MakeCase("rigid_slab"), Options(true));
    const auto slabGeometry = TableCells(slab, 0);
    EXPECT_EQ(slabGeometry,
              (std::vector<std::vector<std::string>>{
                  {"Couche", "B&eacute;ton", "Sol"},
                  {Left("D&eacute;nomination"), "B&eacute;ton routier C35/45", "Limon argileux"},
                  {Left("Epaisseur (mm)"), "230", "&nbsp;"}}));

    const std::string layered =
        StructureSection(*report_fixtures::MakeCase("rigid_base_crack2"), Options(true));
    const auto lines = Lines(layered);
    EXPECT_TRUE(Has(lines, "      <td rowspan=\"2\">Couche</td>"));
    EXPECT_TRUE(Has(lines, "      <td colspan=\"2\">Fondation li&eacute;e</td>"));
    const auto geometry = TableCells(layered, 0);
    EXPECT_EQ(geometry[1], (std::vector<std::string>{"saine", "fissur&eacute;e"}));
    EXPECT_EQ(geometry[2],
              (std::vector<std::string>{Left("D&eacute;nomination"), "B&eacute;ton routier C35/45", "&nbsp;",
                                        "Grave-ciment G3", "&nbsp;", "Grave non trait&eacute;e 0/31,5",
                                        "Sable 0/4", "Limon argileux"}));
    EXPECT_EQ(geometry[3], (std::vector<std::string>{Left("Epaisseur (mm)"), "200", "50", "180", "&nbsp;",
                                                     "250", "200", "&nbsp;"}));
    const auto other = TableCells(layered, 1);
    EXPECT_EQ(other[2], (std::vector<std::string>{Left("Coefficient de transfert"), "0,85", "&nbsp;"}));
    EXPECT_EQ(other[3], (std::vector<std::string>{Left("k (N/mm&sup3;)"), "&nbsp;", "0,04"}));
    const auto mechanical = TableCells(layered, 2);
    EXPECT_EQ(mechanical[3],
              (std::vector<std::string>{Left("R&eacute;sistance &agrave; la traction (N/mm&sup2;)"), "4,50",
                                        "&nbsp;", "1,20", "&nbsp;", "&nbsp;", "&nbsp;", "&nbsp;"}));
    EXPECT_EQ(mechanical[4], (std::vector<std::string>{Left("Module (N/mm&sup2;)"), "34000", "5000", "20000",
                                                       "4000", "300", "120", "50"}));
}

TEST(RigidStructureSection, TheAdherenceTableListsTheInterfacesOfTheSlabSystem)
{
    struct Case
    {
        const char* fixture;
        std::vector<std::string> interfaces;
    };
    const Case cases[] = {
        {"rigid_interlayer", {"b&eacute;ton - enrob&eacute; bitumineux"}},
        {"rigid_base_crack2",
         {"b&eacute;ton - enrob&eacute; bitumineux", "enrob&eacute; bitumineux - fondation li&eacute;e"}},
        {"rigid_wim_base", {"b&eacute;ton - fondation li&eacute;e"}},
    };
    TReportCls options;
    options.FrictionDetailled = true;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        const auto table = TableCells(StructureSection(*report_fixtures::MakeCase(c.fixture), options), 2);
        ASSERT_EQ(table.size(), c.interfaces.size() + 1);
        EXPECT_EQ(table[0],
                  (std::vector<std::string>{"Type", "0-10 ans", "10-20 ans", "20-30 ans", "30-... ans"}));
        for (std::size_t i = 0; i < c.interfaces.size(); ++i)
            EXPECT_EQ(table[i + 1][0], c.interfaces[i]);
    }
}

TEST(RigidThermalStressSection, OneRowPerBoundLayerNamedAsTheLayerItIs)
{
    const auto c = report_fixtures::MakeCase("rigid_base_crack2");
    const std::string report = WriteReport(
        [&](THTMLCls& h) { h.WriteRigidThermalStressSection(7, c->GradientThermique, *c->Rigide()); });
    EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
    const auto table = TableCells(report, 0);
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[0], (std::vector<std::string>{"Couche", "Contrainte (N/mm&sup2;)"}));
    EXPECT_EQ(table[2], (std::vector<std::string>{"B&eacute;ton", "-0,420", "0,310", "0,860"}));
    EXPECT_EQ(table[3][0], "Enrob&eacute; bitumineux");
    EXPECT_EQ(table[4][0], "Fondation li&eacute;e");

    // Without an interlayer the second bound layer is the base, not an asphalt layer.
    const auto base = report_fixtures::MakeCase("rigid_wim_base");
    const auto rows = TableCells(
        WriteReport([&](THTMLCls& h)
                    { h.WriteRigidThermalStressSection(7, base->GradientThermique, *base->Rigide()); }),
        0);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2][0], "B&eacute;ton");
    EXPECT_EQ(rows[3][0], "Fondation li&eacute;e");
}

std::vector<std::vector<std::string>> ElementaryResults(const TCasCls& c)
{
    const std::string report = WriteReport(
        [&](THTMLCls& h) { h.WriteRigidElementaryResultsSection(6, c.Trafic, *c.Rigide(), c.Climat); });
    EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
    return TableCells(report, 1);
}

TEST(RigidElementaryResults, YearsBeyondTheServiceLifeShowTheServiceLife)
{
    const auto slab = report_fixtures::MakeCase("rigid_slab");
    const auto rows = ElementaryResults(*slab);
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{
                  Left("1. Probabilit&eacute; de rupture(%) apr&egrave;s 30 ann&eacute;es :"), Left("2,4")}));
    EXPECT_EQ(rows[1],
              (std::vector<std::string>{Left("2. Pour une probabilit&eacute; de rupture de 5%"), "&nbsp;"}));
    EXPECT_EQ(rows[2][1], Left("> 30"));
    EXPECT_EQ(ElementaryResults(*report_fixtures::MakeCase("rigid_interlayer"))[2][1], Left("27"));
}

TEST(RigidElementaryResults, TheFailureSentenceSaysWhenTheBoundBaseCracks)
{
    struct Case
    {
        const char* fixture;
        int crackSegment; // -1 keeps the fixture's
        const char* value;
    };
    const Case cases[] = {
        {"rigid_slab", -1, "1,31E+007 (Rupture par fissuration du revêtement en béton)"},
        // The cracking traffic is that of the cracking segment alone (1.2e6), not the trucks since opening.
        {"rigid_base_crack2", -1,
         "1,31E+007 (Rupture par fissuration du revêtement en béton, après fissuration de la fondation "
         "liée)<br>"
         "Fissuration de la fondation liée après 1,20E+006 poids lourds"},
        // A computed base always cracks in one of the segments; a base set never to crack reads as a slab.
        {"rigid_base_crack2", 0, "1,31E+007 (Rupture par fissuration du revêtement en béton)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        const auto designCase = report_fixtures::MakeCase(c.fixture);
        if (c.crackSegment >= 0)
            designCase->Rigide()->CrackSegment = c.crackSegment;
        EXPECT_EQ(ElementaryResults(*designCase)[3][1], Left(c.value));
    }
}

TEST(RigidElementaryResults, TheFrostRowSaysWhetherTheStructureResistsAndWhy)
{
    struct Case
    {
        bool resists;
        double required;
        int groundFreezing;
        const char* second;
    };
    const std::string resists = "La structure<b> r&eacute;siste </b>au gel :";
    const Case cases[] = {
        {true, 450, 1, "épaisseur de la structure >= 45,0 cm (Sol moyennement g&eacute;lif"},
        {true, 0, 0,
         "Il n'est pas nécessaire de procéder au dimensionnement au gel-dégel (Sol non g&eacute;lif"},
        {false, 450, 2, "&eacute;paisseur de la structure &lt; 45,0 cm (Sol fortement g&eacute;lif"},
        // A soil that is not frost-susceptible measures the structure's own thickness: 23 cm of slab.
        {false, 450, 0, "&eacute;paisseur de la structure &lt; 23,0 cm (Sol non g&eacute;lif"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.second);
        const auto designCase = report_fixtures::MakeCase("rigid_slab");
        designCase->Rigide()->FrostCheckOk = c.resists ? 1 : 0;
        designCase->Rigide()->FrostRequiredThickness = c.required;
        designCase->Climat.GroundFreezing = c.groundFreezing;
        const auto row = ElementaryResults(*designCase)[4];
        const std::string first = c.resists ? resists : "La structure<b> ne r&eacute;siste pas </b>au gel :";
        EXPECT_EQ(row[0], Left(first));
        // The value says why, without the label again.
        EXPECT_EQ(row[1], Left(c.second + std::string(")")));
    }
}

TEST(RigidElementaryResults, TrafficAndOverWidthSubsections)
{
    const auto c = report_fixtures::MakeCase("rigid_wim_base");
    const std::string report = WriteReport(
        [&](THTMLCls& h) { h.WriteRigidElementaryResultsSection(6, c->Trafic, *c->Rigide(), c->Climat); });
    EXPECT_EQ(Headings(Lines(report)),
              (std::vector<std::string>{
                  "  <h1>6. R&eacute;sultats &eacute;l&eacute;mentaires</h1>", "  <h2>6.1 Trafic :</h2>",
                  "  <h2>6.2 D&eacute;termination des performances de la structure globale :</h2>",
                  "  <h2>6.3 D&eacute;termination de la surlargeur :</h2>"}));
    EXPECT_EQ(TableCells(report, 0)[0],
              (std::vector<std::string>{Left("Nombre pr&eacute;vu de poids lourds :"), Left("1,03E+007")}));
    EXPECT_EQ(TableCells(report, 2)[0], (std::vector<std::string>{Left("Surlageur (mm) :"), Left("60")}));
}

struct TLifetimeRow
{
    std::string label;
    bool predicted;
    bool allowed;
    std::string state; // empty: no state column
};

void ExpectLifetimeRows(const std::vector<std::vector<std::string>>& table,
                        const std::vector<TLifetimeRow>& expected)
{
    ASSERT_EQ(table.size(), expected.size() + 2);
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(expected[i].label);
        const std::vector<std::string>& row = table[i + 2];
        ASSERT_EQ(row.size(), expected[i].state.empty() ? 3u : 4u);
        EXPECT_EQ(row[0], expected[i].label);
        EXPECT_EQ(row[1] != "&nbsp;", expected[i].predicted);
        EXPECT_EQ(row[2] != "&nbsp;", expected[i].allowed);
        if (!expected[i].state.empty())
        {
            EXPECT_EQ(row[3], expected[i].state);
        }
    }
}

TEST(RigidLifetimeTables, SegmentsSplitThePeriodInWhichTheBaseCracks)
{
    const auto section = [](const char* fixture, bool detailed)
    {
        const auto c = report_fixtures::MakeCase(fixture);
        return WriteReport([&](THTMLCls& h)
                           { h.WriteRigidLifetimeTablesSection(13, *c->Rigide(), detailed); });
    };
    const std::string crack2 = section("rigid_base_crack2", true);
    EXPECT_EQ(NonRectangularTables(crack2), std::vector<std::string>{});
    ExpectLifetimeRows(TableCells(crack2, 1), {{"P&eacute;riode 1", true, true, "saine"},
                                               {"P&eacute;riode 2.1", true, true, "saine"},
                                               {"P&eacute;riode 2.2", true, true, "fissur&eacute;e"},
                                               {"P&eacute;riode 3", true, true, "fissur&eacute;e"},
                                               {"P&eacute;riode 4", false, true, "fissur&eacute;e"}});
    EXPECT_EQ(TableCells(crack2, 1)[3][1], "1,20E+006");
    const auto newStructure = TableCells(crack2, 0);
    EXPECT_EQ(newStructure[3],
              (std::vector<std::string>{"P&eacute;riode 1", "4,62E+007", "1,71E+007", "5,30E+006"}));

    // The slab fails in the third segment: the later segments were not computed and stay blank.
    ExpectLifetimeRows(TableCells(section("rigid_wim_base", true), 1),
                       {{"P&eacute;riode 1", true, true, "saine"},
                        {"P&eacute;riode 2", true, true, "saine"},
                        {"P&eacute;riode 3", true, true, "saine"},
                        {"P&eacute;riode 4.1", false, false, "&nbsp;"},
                        {"P&eacute;riode 4.2", false, false, "&nbsp;"}});

    const std::string interlayer = section("rigid_interlayer", true);
    EXPECT_EQ(NonRectangularTables(interlayer), std::vector<std::string>{});
    ExpectLifetimeRows(TableCells(interlayer, 1), {{"P&eacute;riode 1", true, true, ""},
                                                   {"P&eacute;riode 2", true, true, ""},
                                                   {"P&eacute;riode 3", true, true, ""},
                                                   {"P&eacute;riode 4", false, true, ""}});
    // Without a crack the concrete column head is one plain column, as wide as its values.
    EXPECT_TRUE(Has(Lines(interlayer), "      <td nowrap>B&eacute;ton</td>"));
    EXPECT_EQ(
        Headings(Lines(interlayer)),
        (std::vector<std::string>{"  <h1>13. Tableaux de la dur&eacute;e de vie</h1>",
                                  "  <h2>13.1 Nombre admissible de poids lourds pour structure neuve</h2>",
                                  "  <h2>13.2 Nombre de poids lourds pour structure fatigu&eacute;e</h2>"}));

    const std::string summary = section("rigid_interlayer", false);
    EXPECT_EQ(
        Headings(Lines(summary)),
        std::vector<std::string>{"  <h1>13. Tableau r&eacute;capitulatif de la dur&eacute;e de vie</h1>"});
    EXPECT_EQ(TableCells(summary, 0).size(), 6u);
}

TEST(RigidResultSections, AStructureWithoutComputedResultsIsRefusedBeforeAnythingIsWritten)
{
    const auto c = report_fixtures::MakeCase("rigid_wim_base");
    c->Rigide()->IsComputed = 0;
    const TStructureRigideCls& s = *c->Rigide();
    const std::vector<std::function<void(THTMLCls&)>> sections = {
        [&](THTMLCls& h) { h.WriteRigidThermalStressSection(1, c->GradientThermique, s); },
        [&](THTMLCls& h) { h.WriteRigidElementaryResultsSection(1, c->Trafic, s, c->Climat); },
        [&](THTMLCls& h) { h.WriteRigidLifetimeTablesSection(1, s, true); },
        [&](THTMLCls& h) { h.WriteRigidDetailedResultsSection(1, c->Trafic, s); },
        [&](THTMLCls& h)
        { h.WriteRigidConcreteJointStressSection(1, TBoundFoundationState::Sound, c->Trafic, s); },
        [&](THTMLCls& h) { h.WriteRigidFoundationJointStressSection(1, c->Trafic, s); },
        [&](THTMLCls& h) { h.WriteRigidJointLifetimeSection(1, c->Trafic, s); },
        [&](THTMLCls& h) { h.WriteRigidCrackedJointLifetimeSection(1, c->Trafic, s); },
    };
    for (std::size_t i = 0; i < sections.size(); ++i)
    {
        SCOPED_TRACE(i);
        testsupport::TempFolder folder;
        THTMLCls html(folder / "r.html");
        html.OpenFile();
        EXPECT_THROW(sections[i](html), platform::StratovaError);
        html.CloseFile();
        EXPECT_EQ(testsupport::ReadBytes(folder / "r.html"), "");
    }
}

} // namespace
