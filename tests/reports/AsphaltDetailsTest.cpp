#include "casemodel/StructureSemiRigideCls.h"
#include "casemodel/StructureSoupleCls.h"
#include "tests/fixtures/reports/ReportFixtures.h"
#include "tests/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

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
using TSection = std::function<void(THTMLCls&, const TCasCls&)>;

constexpr int kHeaderRows = 4;

// The detailed sections, numbered 4, each for its structure and traffic kind.
const TSection kFlexibleLifetime = [](THTMLCls& h, const TCasCls& c)
{ h.WriteFlexibleDetailedLifetimeSection(4, c.Trafic, c.Climat, *c.Souple()); };
const TSection kSemiRigidLifetime = [](THTMLCls& h, const TCasCls& c)
{ h.WriteSemiRigidDetailedLifetimeSection(4, c.Trafic, c.Climat, *c.SemiRigide()); };
const TSection kFlexibleStrain = [](THTMLCls& h, const TCasCls& c)
{ h.WriteFlexibleDetailedStrainSection(4, c.Trafic, c.Climat, *c.Souple()); };
const TSection kSemiRigidStrain = [](THTMLCls& h, const TCasCls& c)
{ h.WriteSemiRigidDetailedStrainSection(4, c.Trafic, c.Climat, *c.SemiRigide()); };
const TSection kFlexibleAxleLifetime = [](THTMLCls& h, const TCasCls& c)
{ h.WriteFlexibleAxleLifetimeSection(4, c.Trafic, c.Climat, *c.Souple()); };
const TSection kSemiRigidAxleLifetime = [](THTMLCls& h, const TCasCls& c)
{ h.WriteSemiRigidAxleLifetimeSection(4, c.Trafic, c.Climat, *c.SemiRigide()); };
const TSection kFlexibleAxleStrain = [](THTMLCls& h, const TCasCls& c)
{ h.WriteFlexibleAxleStrainSection(4, c.Trafic, c.Climat, *c.Souple()); };
const TSection kSemiRigidAxleStrain = [](THTMLCls& h, const TCasCls& c)
{ h.WriteSemiRigidAxleStrainSection(4, c.Trafic, c.Climat, *c.SemiRigide()); };

std::string Section(const TSection& section, const TCasCls& c)
{
    return WriteReport([&](THTMLCls& h) { section(h, c); });
}

int TableCount(const std::string& report)
{
    int tables = 0;
    for (std::size_t p = 0; (p = report.find("<table", p)) != std::string::npos; ++p)
        ++tables;
    return tables;
}

// The data tables of a report (the spacers left out), each row its cells.
std::vector<TRows> DataTables(const std::string& report)
{
    std::vector<TRows> tables;
    for (int t = 0; t < TableCount(report); ++t)
    {
        TRows rows = TableCells(report, t);
        if (rows.size() != 1 || rows[0] != std::vector<std::string>{"&nbsp;"})
            tables.push_back(std::move(rows));
    }
    return tables;
}

// The class rows of each data table.
std::vector<TRows> ClassRows(const std::string& report)
{
    std::vector<TRows> tables;
    for (const TRows& rows : DataTables(report))
        tables.emplace_back(rows.begin() + kHeaderRows, rows.end());
    return tables;
}

std::string Sci(const TReportNumberFormat& f, double value)
{
    return value == 0.0 ? "0" : f.Scientific3(value);
}

TEST(AsphaltDetailedSections, AClassNotComputedOrOutsideTheTablesGetsNoRow)
{
    struct Case
    {
        const char* fixture;
        TSection section;
        std::size_t tables;
    };
    const Case cases[] = {
        {"flexible_histogram", kFlexibleLifetime, 1},
        {"flexible_histogram", kFlexibleStrain, 1},
        {"semirigid_histogram", kSemiRigidLifetime, 2},
        {"semirigid_histogram", kSemiRigidStrain, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        // A class the computation skipped: radius 0.
        auto skipped = report_fixtures::MakeCase(c.fixture);
        TAsphaltStructureCls& s = skipped->Souple() != nullptr
                                      ? static_cast<TAsphaltStructureCls&>(*skipped->Souple())
                                      : *skipped->SemiRigide();
        s.SetClassResult(2, 1, 0.0);
        s.SetClassResult(3, 1, 0.0001);
        std::string report = Section(c.section, *skipped);
        std::vector<TRows> rows = ClassRows(report);
        ASSERT_EQ(rows.size(), c.tables);
        for (const TRows& table : rows)
        {
            ASSERT_EQ(table.size(), 6u);
            const std::vector<std::string> loads = {table[0][0], table[1][0], table[2][0],
                                                    table[3][0], table[4][0], table[5][0]};
            EXPECT_EQ(loads, (std::vector<std::string>{"20,0", "30,0", "50,0", "57,5", "65,0", "72,5"}));
            EXPECT_EQ(table[2][1], "0,0");
        }
        EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});

        // A traffic that gained classes after the computation: the tables end before them.
        auto grown = report_fixtures::MakeCase(c.fixture);
        grown->Trafic.Classes.push_back({.AxleWeight = 160, .Frequency = 1});
        grown->Trafic.Classes.push_back({.AxleWeight = 175, .Frequency = 1});
        report = Section(c.section, *grown);
        for (const TRows& table : ClassRows(report))
            EXPECT_EQ(table.size(), 7u);
    }
}

TEST(AsphaltDetailedSections, StrainsAreShownInMicrostrainAndStressesAsStored)
{
    const TReportNumberFormat f(',');
    auto c = report_fixtures::MakeCase("flexible_histogram");
    TStructureSoupleCls& s = *c->Souple();
    s.SetBituminousStrain(0, 0, 1, 123e-6);
    s.SetSoilStrain(0, 1, 1, 0.0);
    std::vector<TRows> rows = ClassRows(Section(kFlexibleStrain, *c));
    // Load, radius, then the asphalt over the three periods and the soil over the three periods.
    EXPECT_EQ(rows[0][0][0], "20,0");
    EXPECT_EQ(rows[0][0][1], f.Fixed(s.GetClassResult(0, 1), 1));
    EXPECT_EQ(rows[0][0][2], "1,23E+002");
    EXPECT_EQ(rows[0][0][5], f.Scientific3(s.GetSoilStrain(0, 0, 1) * 1e6));
    EXPECT_EQ(rows[0][0][5].front(), '-');
    EXPECT_EQ(rows[0][0][6], "0");

    // A concrete surface shows its stresses as stored.
    s.SetLayerMaterial(1, TMaterial::NewConcrete);
    s.SetBituminousStrain(0, 0, 1, 1.5);
    const std::string concrete = Section(kFlexibleStrain, *c);
    rows = ClassRows(concrete);
    EXPECT_EQ(rows[0][0][2], "1,50E+000");
    EXPECT_TRUE(Has(Lines(concrete), "  <h1>4. R&eacute;sultats d&eacute;taill&eacute;s - Contraintes et "
                                     "d&eacute;formations</h1>"));
    EXPECT_EQ(
        TableCells(concrete, 0)[0],
        (std::vector<std::string>{"Charge (kN)", "Rayon (mm)", "Contrainte (N/mm&sup2;) &agrave; la base",
                                  "D&eacute;formation (&micro;Strain)"}));

    // Admissible passes: exactly 0 is "0", any other value three significant digits.
    auto lifetimes = report_fixtures::MakeCase("flexible_histogram");
    lifetimes->Souple()->SetBituminousRepetitions(5, 2, 1, 0.0);
    rows = ClassRows(Section(kFlexibleLifetime, *lifetimes));
    EXPECT_EQ(rows[0][5][0], "65,0"); // 130 kN on two wheels
    EXPECT_EQ(rows[0][5][4], "0");
    EXPECT_EQ(rows[0][5][5], Sci(f, lifetimes->Souple()->GetSoilRepetitions(5, 0, 1)));
}

TEST(AsphaltDetailedSections, HistogramHeadersNameTheGroupsOfEachStructure)
{
    struct Case
    {
        const char* fixture;
        bool concrete;
        TSection section;
        std::vector<std::string> headings;
        std::vector<TRows> heads; // the first two header rows of each table
    };
    const std::string strain = "D&eacute;formation (&micro;Strain)";
    const std::string stress = "Contrainte (N/mm&sup2;) &agrave; la base";
    const std::string admissible = "Nombre admissible d'essieux";
    const Case cases[] = {
        {"flexible_histogram",
         false,
         kFlexibleStrain,
         {"  <h1>4. R&eacute;sultats d&eacute;taill&eacute;s - D&eacute;formations</h1>"},
         {{{"Charge (kN)", "Rayon (mm)", strain},
           {"&agrave; la base de l'enrob&eacute; bitumineux", "sur le sol"}}}},
        {"semirigid_histogram",
         false,
         kSemiRigidStrain,
         {"  <h1>4. R&eacute;sultats d&eacute;taill&eacute;s - Contraintes et d&eacute;formations</h1>",
          "  <h2>4.1 Structure avec fondation li&eacute;e non fissur&eacute;e</h2>",
          "  <h2>4.2 Structure avec fondation li&eacute;e fissur&eacute;e</h2>"},
         {{{"Charge (kN)", "Rayon (mm)", strain, stress},
           {"&agrave; la base de l'enrob&eacute; bitumineux", "sur le sol", "de la fondation li&eacute;e"}},
          {{"Charge (kN)", "Rayon (mm)", strain},
           {"&agrave; la base de l'enrob&eacute; bitumineux", "sur le sol"}}}},
        // With a concrete surface the stresses come first.
        {"semirigid_histogram",
         true,
         kSemiRigidStrain,
         {"  <h1>4. R&eacute;sultats d&eacute;taill&eacute;s - Contraintes et d&eacute;formations</h1>",
          "  <h2>4.1 Structure avec fondation li&eacute;e non fissur&eacute;e</h2>",
          "  <h2>4.2 Structure avec fondation li&eacute;e fissur&eacute;e</h2>"},
         {{{"Charge (kN)", "Rayon (mm)", stress, strain},
           {"du b&eacute;ton", "de la fondation li&eacute;e", "sur le sol"}},
          {{"Charge (kN)", "Rayon (mm)", stress, strain}, {"du b&eacute;ton", "sur le sol"}}}},
        {"semirigid_histogram",
         true,
         kSemiRigidLifetime,
         {"  <h1>4. R&eacute;sultats d&eacute;taill&eacute;s - Dur&eacute;e de vie</h1>",
          "  <h2>4.1 Structure avec fondation li&eacute;e non fissur&eacute;e :</h2>",
          "  <h2>4.2 Structure avec fondation li&eacute;e fissur&eacute;e :</h2>"},
         {{{"Charge (kN)", "Rayon (mm)", admissible}, {"B&eacute;ton", "Sol", "Fondation li&eacute;e"}},
          {{"Charge (kN)", "Rayon (mm)", admissible}, {"B&eacute;ton", "Sol"}}}},
        {"flexible_histogram",
         false,
         kFlexibleLifetime,
         {"  <h1>4. R&eacute;sultats d&eacute;taill&eacute;s - Dur&eacute;e de vie</h1>"},
         {{{"Charge (kN)", "Rayon (mm)", admissible}, {"Enrob&eacute; bitumineux", "Sol"}}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.headings[0] + (c.concrete ? " concrete" : ""));
        auto designCase = report_fixtures::MakeCase(c.fixture);
        if (c.concrete)
            designCase->SemiRigide()->SetLayerMaterial(2, TMaterial::ExistingConcrete);
        const std::string report = Section(c.section, *designCase);
        EXPECT_EQ(Headings(Lines(report)), c.headings);
        ASSERT_EQ(static_cast<std::size_t>(TableCount(report)), c.heads.size());
        for (std::size_t t = 0; t < c.heads.size(); ++t)
        {
            const TRows table = TableCells(report, static_cast<int>(t));
            EXPECT_EQ(TRows(table.begin(), table.begin() + 2), c.heads[t]);
            EXPECT_EQ(table[2][0], "Hiver");
            EXPECT_EQ(table[3][0], "T = 4,6&deg;C");
            EXPECT_EQ(table[3][2], "T = 24,3&deg;C");
        }
        EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
    }
}

// The weigh-in-motion fixture's traffic with the axle types given kept and the others removed.
std::unique_ptr<TCasCls> WithAxles(const char* fixture, bool single, bool tandem, bool tridem)
{
    auto c = report_fixtures::MakeCase(fixture);
    for (THistoTrafic& k : c->Trafic.Classes)
    {
        k.SimpleAxles = single ? k.SimpleAxles : 0;
        k.TandemAxles = tandem ? k.TandemAxles : 0;
        k.TridemAxles = tridem ? k.TridemAxles : 0;
    }
    // The results as a computation of that count leaves them.
    if (c->Souple() != nullptr)
        report_fixtures::FillAsphaltClassResults(c->Trafic, *c->Souple());
    else
        report_fixtures::FillAsphaltClassResults(c->Trafic, *c->SemiRigide());
    return c;
}

std::vector<std::string> AxleParts(const std::string& report)
{
    std::vector<std::string> parts;
    for (const std::string& line : Lines(report))
        if (line.rfind("  <p class=\"stitre1\">", 0) == 0)
            parts.push_back(line);
    return parts;
}

TEST(AsphaltAxleSections, LifetimesKeepEveryAxleTypeBetweenTheFirstAndTheLastWhileStrainsSkipAbsentOnes)
{
    const std::string single = "  <p class=\"stitre1\">4.1 Essieu Simple</p>";
    const std::string tandem = "  <p class=\"stitre1\">4.2 Essieu Tandem</p>";
    const std::string tridem = "  <p class=\"stitre1\">4.3 Essieu Tridem</p>";
    struct Case
    {
        bool single, tandem, tridem;
        std::vector<std::string> lifetimeParts;
        std::vector<std::string> strainParts;
    };
    const Case cases[] = {
        {true, true, true, {single, tandem, tridem}, {single, tandem, tridem}},
        {false, true, true, {tandem, tridem}, {tandem, tridem}},
        {true, false, true, {single, tandem, tridem}, {single, tridem}},
        {true, false, false, {single}, {single}},
        {false, false, false, {}, {}},
    };
    for (const char* fixture : {"flexible_wim", "semirigid_wim"})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(fixture) + " " + std::to_string(c.single) + std::to_string(c.tandem) +
                         std::to_string(c.tridem));
            const auto designCase = WithAxles(fixture, c.single, c.tandem, c.tridem);
            const bool semiRigid = designCase->SemiRigide() != nullptr;
            const std::string lifetime =
                Section(semiRigid ? kSemiRigidAxleLifetime : kFlexibleAxleLifetime, *designCase);
            const std::string strain =
                Section(semiRigid ? kSemiRigidAxleStrain : kFlexibleAxleStrain, *designCase);
            EXPECT_EQ(AxleParts(lifetime), c.lifetimeParts);
            EXPECT_EQ(AxleParts(strain), c.strainParts);
            EXPECT_EQ(NonRectangularTables(lifetime), std::vector<std::string>{});
            EXPECT_EQ(NonRectangularTables(strain), std::vector<std::string>{});
            // The tandem part between single axles and tridems has its tables, without class row.
            if (c.single && !c.tandem && c.tridem)
            {
                const std::vector<TRows> rows = ClassRows(lifetime);
                const std::size_t perType = semiRigid ? 2 : 1;
                ASSERT_EQ(rows.size(), 3 * perType);
                for (std::size_t t = perType; t < 2 * perType; ++t)
                    EXPECT_TRUE(rows[t].empty());
            }
            if (semiRigid && !c.lifetimeParts.empty())
            {
                EXPECT_TRUE(Has(Lines(lifetime),
                                "  <h2>" + std::string(c.single ? "4.1" : "4.2") +
                                    ".1 Structure avec fondation li&eacute;e non fissur&eacute;e :</h2>"));
                EXPECT_TRUE(
                    Has(Lines(strain), "  <h2>" + std::string(c.single ? "4.1" : "4.2") +
                                           ".2 Structure avec fondation li&eacute;e fissur&eacute;e :</h2>"));
            }
        }
}

TEST(AsphaltAxleSections, GroupTablesListEachPositionPeriodByPeriodAndAreFollowedBySpacers)
{
    const TReportNumberFormat f(',');
    const auto c = report_fixtures::MakeCase("semirigid_wim");
    const TStructureSemiRigideCls& s = *c->SemiRigide();
    const std::string report = Section(kSemiRigidAxleStrain, *c);
    const std::string spacer = "  <table border=\"0\" cellspacing=\"0\" cellpadding=\"1\">\r\n    <tr>\r\n"
                               "      <td>&nbsp;</td>\r\n    </tr>\r\n  </table>\r\n";
    std::size_t spacers = 0;
    for (std::size_t p = 0; (p = report.find(spacer, p)) != std::string::npos; ++p)
        ++spacers;
    // Sound: surface, soil and base; cracked: surface and soil; for tandems and for tridems.
    EXPECT_EQ(spacers, 10u);
    const std::vector<TRows> tables = ClassRows(report);
    // Single axle sound and cracked, five tandem tables, five tridem tables.
    ASSERT_EQ(tables.size(), 12u);
    EXPECT_EQ(tables[0].size(), 5u); // the classes with single axles
    EXPECT_EQ(tables[0][0].size(), 11u);
    // The tandem soil table of the sound base (the second tandem table): class 1 is the first with tandems.
    const TRows& tandemSoil = tables[3];
    ASSERT_EQ(tandemSoil.size(), 6u);
    std::vector<std::string> expected = {f.Fixed(60.0 / 4, 1), f.Fixed(s.GetClassResult(1, 2), 1)};
    for (int p = 0; p < 3; ++p)
        for (int column : {2, 3})
            expected.push_back(Sci(f, s.GetSoilStrain(1, p, column) * 1e6));
    EXPECT_EQ(tandemSoil[0], expected);
    // The tridem base table of the sound base: 11 cells, stresses as stored.
    const TRows& tridemBase = tables[9];
    ASSERT_EQ(tridemBase.size(), 6u);
    expected = {f.Fixed(90.0 / 6, 1), f.Fixed(s.GetClassResult(2, 3), 1)};
    for (int p = 0; p < 3; ++p)
        for (int column : {4, 5, 6})
            expected.push_back(Sci(f, s.GetLeafConcreteStress(2, p, column)));
    EXPECT_EQ(tridemBase[0], expected);

    const TRows head = DataTables(report).at(3);
    EXPECT_EQ(head[0], (std::vector<std::string>{"Tandem", "Sol"}));
    EXPECT_EQ(head[1],
              (std::vector<std::string>{"Charge (kN)", "Rayon (mm)",
                                        "D&eacute;formation (&micro;Strain) sous essieu individuel"}));
    EXPECT_EQ(head[2], (std::vector<std::string>{"Hiver: T = 4,6&deg;C", "Printemps-Automne: T = 13,1&deg;C",
                                                 "Et&eacute;: T = 24,3&deg;C"}));
    EXPECT_EQ(head[3], (std::vector<std::string>{"central", "Intermediate", "central", "Intermediate",
                                                 "central", "Intermediate"}));
    EXPECT_TRUE(Has(Lines(report), "      <td colspan=\"2\">Hiver: T = 4,6&deg;C</td>"));
    EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
}

TEST(AsphaltAxleSections, AConcreteSurfaceNamesTheLayerAndPutsTheStressesFirst)
{
    auto c = report_fixtures::MakeCase("semirigid_wim");
    c->SemiRigide()->SetLayerMaterial(1, TMaterial::NewConcrete);
    const std::string report = Section(kSemiRigidAxleStrain, *c);
    // The single-axle table of the sound base: stresses of the concrete and the base, then the soil strain.
    const std::vector<TRows> tables = DataTables(report);
    const TRows& head = tables.at(0);
    EXPECT_EQ(head[0], (std::vector<std::string>{"Simple", "Contrainte (N/mm&sup2;)",
                                                 "D&eacute;formation (&micro;Strain)"}));
    EXPECT_EQ(head[1], (std::vector<std::string>{"Charge (kN)", "Rayon (mm)", "B&eacute;ton",
                                                 "Fondation li&eacute;e", "Sol"}));
    EXPECT_TRUE(Has(Lines(report), "      <td colspan=\"6\">Contrainte (N/mm&sup2;)</td>"));
    // The tandem tables of the sound base: concrete, soil, base; the concrete's titled as a stress.
    EXPECT_EQ(tables.at(2)[0], (std::vector<std::string>{"Tandem", "B&eacute;ton"}));
    EXPECT_EQ(tables.at(2)[1][2], "Contrainte (N/mm&sup2;) sous essieu individuel");
    EXPECT_EQ(tables.at(3)[0], (std::vector<std::string>{"Tandem", "Sol"}));
    EXPECT_EQ(tables.at(4)[0], (std::vector<std::string>{"Tandem", "Fondation li&eacute;e"}));
    // After the two cracked tandem tables, the first tridem table of the sound base.
    const TRows& tridem = tables.at(7);
    EXPECT_EQ(tridem[0], (std::vector<std::string>{"Tridem", "B&eacute;ton"}));
    EXPECT_EQ(tridem[1][2], "Contrainte (N/mm&sup2;) sous essieu");
    EXPECT_EQ(tridem[3],
              (std::vector<std::string>{"central", "Intermediate", "externe", "central", "Intermediate",
                                        "externe", "central", "Intermediate", "externe"}));
    const std::string lifetime = Section(kSemiRigidAxleLifetime, *c);
    EXPECT_EQ(TableCells(lifetime, 0)[1],
              (std::vector<std::string>{"Charge (kN)", "Rayon (mm)", "B&eacute;ton", "Sol",
                                        "Fondation li&eacute;e"}));
    EXPECT_EQ(TableCells(lifetime, 0)[0],
              (std::vector<std::string>{"Simple", "Nombre admissible d'essieux"}));
}

TEST(AsphaltAxleSections, TheIntermediatePositionKeepsItsNameInEveryLanguage)
{
    TLanguageMessages texts = THTMLCls::DefaultMessages();
    texts[210] = "centre";
    texts[211] = "outer";
    texts[23] = "Single";
    texts[25] = "Tridem axle";
    const auto c = report_fixtures::MakeCase("flexible_wim");
    const std::string report = WriteReport(
        [&](THTMLCls& h)
        {
            h.SetMessages(texts);
            h.ApplyMessages();
            kFlexibleAxleStrain(h, *c);
        });
    // Two tandem and two tridem tables (asphalt and soil), three periods each.
    EXPECT_EQ(Count(Lines(report), "      <td>Intermediate</td>"), 4 * 3);
    EXPECT_EQ(Count(Lines(report), "      <td>outer</td>"), 2 * 3);
    EXPECT_TRUE(Has(Lines(report), "  <p class=\"stitre1\">4.3 Essieu Tridem axle</p>"));
}

TEST(AsphaltAxleSections, ResultTablesOfAnotherTrafficShowOnlyTheClassesTheyHold)
{
    for (const char* fixture : {"flexible_wim", "semirigid_wim"})
    {
        SCOPED_TRACE(fixture);
        const auto rowsByAxle = [](const TCasCls& c)
        {
            const bool semiRigid = c.SemiRigide() != nullptr;
            std::map<std::string, std::size_t> rows;
            for (const TSection& section : {semiRigid ? kSemiRigidAxleStrain : kFlexibleAxleStrain,
                                            semiRigid ? kSemiRigidAxleLifetime : kFlexibleAxleLifetime})
            {
                const std::string report = Section(section, c);
                EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
                EXPECT_EQ(AxleParts(report).size(), 3u);
                for (const TRows& table : DataTables(report))
                {
                    const std::size_t classRows = table.size() - kHeaderRows;
                    auto [at, added] = rows.emplace(table[0][0], classRows);
                    EXPECT_EQ(at->second, classRows) << table[0][0];
                }
            }
            return rows;
        };
        const auto computedFor = [&](const TTraficCls& traffic)
        {
            auto c = report_fixtures::MakeCase(fixture);
            if (c->Souple() != nullptr)
                report_fixtures::FillAsphaltClassResults(traffic, *c->Souple());
            else
                report_fixtures::FillAsphaltClassResults(traffic, *c->SemiRigide());
            return c;
        };
        // Computed for a histogram: the tables hold the single-axle column alone.
        TTraficCls histogram;
        report_fixtures::FillHistogramTraffic(histogram);
        EXPECT_EQ(rowsByAxle(*computedFor(histogram)),
                  (std::map<std::string, std::size_t>{{"Simple", 7}, {"Tandem", 0}, {"Tridem", 0}}));
        // Computed for the first three classes of the count: the later classes have no row.
        TTraficCls firstClasses = report_fixtures::MakeCase(fixture)->Trafic;
        firstClasses.Classes.resize(3);
        EXPECT_EQ(rowsByAxle(*computedFor(firstClasses)),
                  (std::map<std::string, std::size_t>{{"Simple", 3}, {"Tandem", 2}, {"Tridem", 1}}));
    }
}

} // namespace
