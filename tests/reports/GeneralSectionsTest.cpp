#include "casemodel/StructureCls.h"
#include "tests/fixtures/reports/ReportFixtures.h"
#include "tests/reports/ReportTestSupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace
{

using report_test::Has;
using report_test::Headings;
using report_test::Lines;
using report_test::NonRectangularTables;
using report_test::TableCells;
using report_test::WriteReport;

std::string LeftNoWrap(std::string_view content)
{
    return "<div align=\"left\">" + std::string(content) + "</div>";
}

TEST(TrafficSection, RowsAndSubsectionsFollowTheTrafficTypeTheCorrectedNumberAndTheDetail)
{
    for (const int type : {1, 2, 3})
        for (const bool manual : {true, false})
            for (const int kind : {0, 1, 2, 3})
                for (const bool detailed : {false, true})
                {
                    SCOPED_TRACE("type " + std::to_string(type) + (manual ? " manual" : " computed") +
                                 " kind " + std::to_string(kind) + (detailed ? " detailed" : ""));
                    TTraficCls traffic;
                    if (type == 3)
                        report_fixtures::FillWIMTraffic(traffic);
                    else
                        report_fixtures::FillHistogramTraffic(traffic);
                    traffic.TrafficType = type;
                    traffic.IsCTDNManual = manual;
                    const std::string report = WriteReport(
                        [&](THTMLCls& h)
                        { h.WriteTrafficSection(1, static_cast<TStructureKind>(kind), traffic, detailed); });
                    EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});

                    const auto identification = TableCells(report, 0);
                    EXPECT_EQ(identification.size(), type == 3 ? 8u : 7u);
                    EXPECT_EQ(identification.back()[0] ==
                                  LeftNoWrap("Nombre observ&eacute; de poids lourds :"),
                              type == 3);
                    const auto corrected = TableCells(report, 1);
                    EXPECT_EQ(corrected.size(), manual ? 2u : 9u);
                    const char* kindWords[] = {"", " pour structure rigide", " pour structure semi-rigide",
                                               " pour structure souple"};
                    EXPECT_EQ(corrected[0][1],
                              LeftNoWrap(std::string(manual ? "Manuelle" : "Par calcul") + kindWords[kind]));

                    std::vector<std::string> expected = {
                        "  <h1>1. Trafic</h1>", "  <h2>1.1 Identification:</h2>",
                        "  <h2>1.2 Nombre de poids lourds corrig&eacute;</h2>"};
                    if (detailed)
                        expected.push_back("  <h2>1.3 Histogramme:</h2>");
                    EXPECT_EQ(Headings(Lines(report)), expected);
                }
}

// A case keeps each choice of its corrected number by its row Id, beside the row's wording in the language
// it was saved in: the report words the choice in its own language when its design database holds the row,
// and prints the kept wording otherwise.
TEST(TrafficSection, TheCorrectedNumbersChoicesAreWordedInTheReportsLanguage)
{
    TTraficCls traffic;
    report_fixtures::FillHistogramTraffic(traffic);
    TTrafficCTDNParamsCls& p = traffic.CTDNParams;
    p.LaneNumberId = 3;
    p.LaneNumber.Wording = "3 bandes par direction";
    p.LaneWidthId = 2;
    p.LaneWidth.Wording = "De 3,00 m à 3,50 m";
    p.DimSpeedId = 3;
    p.DimSpeed.Wording = "De 40 à 60 km/h";
    TCTDNFactorWordings english;
    english.LaneNumbers = {{1, "1 lane per direction"}, {3, "3 lanes per direction"}};
    english.LaneWidths = {{2, "3.00 m to 3.50 m"}};
    // The speeds could not be read: the kept wording stands in.

    struct Case
    {
        const char* name;
        std::optional<TCTDNFactorWordings> wordings;
        std::vector<std::string> shown; // lane number, lane width, design speed
    };
    const Case cases[] = {
        {"in the report's language",
         english,
         {"3 lanes per direction", "3.00 m to 3.50 m", "De 40 &agrave; 60 km/h"}},
        {"as kept",
         std::nullopt,
         {"3 bandes par direction", "De 3,00 m &agrave; 3,50 m", "De 40 &agrave; 60 km/h"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string report = WriteReport(
            [&](THTMLCls& h)
            {
                if (c.wordings)
                    h.SetFactorWordings(*c.wordings);
                h.WriteTrafficSection(1, TStructureKind::Flexible, traffic, false);
            });
        const auto corrected = TableCells(report, 1);
        ASSERT_EQ(corrected.size(), 9u);
        EXPECT_EQ((std::vector<std::string>{corrected[4][1], corrected[6][1], corrected[7][1]}),
                  (std::vector<std::string>{LeftNoWrap(c.shown[0]), LeftNoWrap(c.shown[1]),
                                            LeftNoWrap(c.shown[2])}));
    }
}

// The traffic input marks the name of the model an accepted traffic was edited from in the language of the
// moment, and the case keeps that mark in its name: the report marks an edited model in its own language.
TEST(TrafficSection, AnEditedModelIsMarkedInTheReportsLanguage)
{
    struct Case
    {
        const char* name;
        bool english;
        const char* shown;
    };
    const Case cases[] = {
        {"Autoroute (modifié)", true, "Autoroute (modified)"},
        {"Motorway (modified)", false, "Motorway (modifi&eacute;)"},
        {"Autoroute (modifié)", false, "Autoroute (modifi&eacute;)"},
        {"Motorway (modified)", true, "Motorway (modified)"},
        {"Autoroute", true, "Autoroute"},
        // Only a mark that ends the name is one.
        {"(modifié) Route", true, "(modifi&eacute;) Route"},
        {" (modifié)", true, "(modifi&eacute;)"},
    };
    TLanguageMessages english = THTMLCls::DefaultMessages();
    english.at(102) = " (modified)";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + (c.english ? " in English" : " in French"));
        TTraficCls traffic;
        report_fixtures::FillHistogramTraffic(traffic);
        traffic.Name = c.name;
        const std::string report = WriteReport(
            [&](THTMLCls& h)
            {
                if (c.english)
                {
                    h.SetMessages(english);
                    h.ApplyMessages();
                }
                h.WriteTrafficSection(1, TStructureKind::Flexible, traffic, false);
            });
        EXPECT_EQ(TableCells(report, 0).at(0).at(1), LeftNoWrap(c.shown));
    }
}

TEST(TrafficSection, HistogramTablesShowEveryClassWithTheirFormats)
{
    TTraficCls histogram;
    report_fixtures::FillHistogramTraffic(histogram);
    const auto lines = Lines(WriteReport(
        [&](THTMLCls& h) { h.WriteTrafficSection(1, TStructureKind::Rigid, histogram, true); }, '.'));
    for (const char* line :
         {"      <td>Charge par essieu (kN)</td>", "      <td nowrap>7</td>", "      <td nowrap>145.0</td>",
          "      <td nowrap>2.50</td>", "      <td nowrap><div align=\"left\">2.0</div></td>",
          "      <td nowrap><div align=\"left\">Carrefour, rond-point, arr&ecirc;t de bus,…:</div></td>",
          "      <td nowrap><div align=\"left\">3,00 &agrave; 3,50</div></td>"})
        EXPECT_TRUE(Has(lines, line)) << line;

    TTraficCls wim;
    report_fixtures::FillWIMTraffic(wim);
    const std::string report =
        WriteReport([&](THTMLCls& h) { h.WriteTrafficSection(1, TStructureKind::Rigid, wim, true); });
    const auto table = TableCells(report, 2);
    EXPECT_EQ(table[0],
              (std::vector<std::string>{"Classe", "Charge par essieu (kN)", "Nombre de groupe d'essieux",
                                        "Pourcentage de groupe d'essieux"}));
    EXPECT_EQ(table[1],
              (std::vector<std::string>{"Simple", "Tandem", "Tridem", "Simple", "Tandem", "Tridem"}));
    // The first class has single axles only: the other two shares are the literal 0, not 0,00.
    EXPECT_EQ(table[2], (std::vector<std::string>{"1", "30,0", "5200", "0", "0", "27,62", "0", "0"}));
    EXPECT_EQ(table.size(), 2u + 8u);
    EXPECT_TRUE(Has(Lines(report), "      <td colspan=\"3\">Nombre de groupe d'essieux</td>"));
}

TEST(ClimateSection, DetailedClimateAddsTheMonthlyTableUnderTwoSubsections)
{
    TClimatCls climate;
    report_fixtures::FillClimate(climate);
    const std::string brief = WriteReport([&](THTMLCls& h) { h.WriteClimateSection(2, climate, false); });
    EXPECT_EQ(Headings(Lines(brief)), std::vector<std::string>{"  <h1>2. Climat</h1>"});
    EXPECT_EQ(TableCells(brief, 0)[1][1], LeftNoWrap("146"));

    const std::string full = WriteReport([&](THTMLCls& h) { h.WriteClimateSection(2, climate, true); });
    EXPECT_EQ(
        Headings(Lines(full)),
        (std::vector<std::string>{"  <h1>2. Climat</h1>", "  <h2>2.1 Identification:</h2>",
                                  "  <h2>2.2 Histogramme de temp&eacute;ratures et rayonnements :</h2>"}));
    const auto months = TableCells(full, 1);
    ASSERT_EQ(months.size(), 13u);
    EXPECT_EQ(months[0],
              (std::vector<std::string>{"Mois", "Temp&eacute;rature (&deg;C)", "Rayonnement (kJ/cm&sup2;)"}));
    EXPECT_EQ(months[2], (std::vector<std::string>{"F&eacute;vrier", "1,9", "15"}));
    EXPECT_EQ(months[12], (std::vector<std::string>{"D&eacute;cembre", "1,7", "7"}));
}

TEST(AdherenceSection, ShowsTheOnePeriodOfTheAgeClassUnderAnEmptyHeading)
{
    struct Case
    {
        int timesPeriod;
        std::size_t valueColumns;
        const char* firstValue;
    };
    const Case cases[] = {{0, 1, "0,98"}, {2, 1, "0,78"}, {4, 0, nullptr}, {-1, 0, nullptr}};
    TAdherenceCls adherence;
    report_fixtures::FillAdherence(adherence);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.timesPeriod);
        adherence.TimesPeriod = c.timesPeriod;
        const std::string report =
            WriteReport([&](THTMLCls& h) { h.WriteAdherenceSection(3, adherence, true); });
        EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
        EXPECT_EQ(TableCells(report, 0)[0][1], LeftNoWrap("Mod&egrave;le d'adh&eacute;rence courant"));
        const auto table = TableCells(report, 1);
        ASSERT_EQ(table.size(), 11u);
        EXPECT_EQ(table[0].size(), 1 + c.valueColumns);
        EXPECT_EQ(table[1][0], "b&eacute;ton - enrob&eacute; bitumineux");
        EXPECT_EQ(table[10][0], "b&eacute;ton - b&eacute;ton");
        if (c.firstValue != nullptr)
        {
            EXPECT_EQ(table[1][1], c.firstValue);
        }
    }
    const std::string brief = WriteReport([&](THTMLCls& h) { h.WriteAdherenceSection(3, adherence, false); });
    EXPECT_EQ(report_test::Count(Lines(brief), "  <table border=\"1\" cellspacing=\"0\" cellpadding=\"1\">"),
              0);
}

TEST(ThermalGradientSection, AModelNotInUseIsOneSentenceWhateverTheDetail)
{
    TGradientThermiqueCls gradient;
    report_fixtures::FillGradient(gradient);
    gradient.IsUsed = false;
    for (const bool detailed : {false, true})
        EXPECT_EQ(
            Lines(WriteReport([&](THTMLCls& h) { h.WriteThermalGradientSection(4, gradient, detailed); })),
            (std::vector<std::string>{
                "<html>", "<head>", "<title>Rapport</title>",
                "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">",
                "<link rel=\"stylesheet\" href=\"./templates/stylesheets/report.css\" type=\"text/css\">",
                "</head>", "<body bgcolor=\"#FFFFFF\" text=\"#000000\">", "  <p class=\"title1\">Rapport</p>",
                "  <p class=\"title2\">Type de rapport : Essai</p>",
                "  <p class=\"stitre2\">D&eacute;nomination du cas : Cas</p>",
                "  <h1>4. Gradients thermiques</h1>",
                "  <p>Les gradients thermiques ne sont pas pris en compte</p>", "</body>", "</html>"}));
}

TEST(ThermalGradientSection, AModelInUseShowsItsNameOrItsWholeTable)
{
    TGradientThermiqueCls gradient;
    report_fixtures::FillGradient(gradient);
    const auto brief =
        Lines(WriteReport([&](THTMLCls& h) { h.WriteThermalGradientSection(4, gradient, false); }));
    EXPECT_TRUE(Has(
        brief, "  <p>Nom du mod&egrave;le : Gradients en climat temp&eacute;r&eacute; (modifi&eacute;)</p>"));

    const std::string full =
        WriteReport([&](THTMLCls& h) { h.WriteThermalGradientSection(4, gradient, true); });
    EXPECT_EQ(NonRectangularTables(full), std::vector<std::string>{});
    EXPECT_EQ(Headings(Lines(full)),
              (std::vector<std::string>{
                  "  <h1>4. Gradients thermiques</h1>", "  <h2>4.1 Mod&egrave;le :</h2>",
                  "  <h2>4.2 Gradients :</h2>",
                  "  <h2>4.3 Caract&eacute;ristiques de la chauss&eacute;e en b&eacute;ton :</h2>"}));
    const auto table = TableCells(full, 1);
    EXPECT_EQ(table[0], (std::vector<std::string>{"Couche", "Hiver", "Printemps-Automne", "Et&eacute;",
                                                  "Coeff. de dilatation (1/&deg;C)"}));
    EXPECT_EQ(table[1], (std::vector<std::string>{LeftNoWrap("B&eacute;ton (&deg;C/mm)"), "-0,05", "0,04",
                                                  "0,07", "0,00001"}));
    EXPECT_EQ(table[4], (std::vector<std::string>{LeftNoWrap("Pourcentage annuel (%)"), "25,00", "50,00",
                                                  "25,00", "&nbsp;"}));
    EXPECT_TRUE(Has(Lines(full), "      <td nowrap><div align=\"left\">B&eacute;ton (&deg;C/mm)</div></td>"));
    EXPECT_EQ(TableCells(full, 2)[1][1], LeftNoWrap("500,00"));
}

} // namespace
