#include "tests/fixtures/reports/ReportFixtures.h"
#include "tests/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using report_test::Count;
using report_test::Has;
using report_test::Headings;
using report_test::Lines;
using report_test::NonRectangularTables;
using report_test::TableCells;
using report_test::WriteReport;

std::string HistogramDetails(const TCasCls& c)
{
    return WriteReport([&](THTMLCls& h) { h.WriteRigidDetailedResultsSection(8, c.Trafic, *c.Rigide()); });
}

TEST(RigidDetailedResults, ASlabAloneHasOneTableWithoutPeriodHeading)
{
    const std::string report = HistogramDetails(*report_fixtures::MakeCase("rigid_slab"));
    const auto lines = Lines(report);
    EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
    EXPECT_EQ(Headings(lines),
              std::vector<std::string>{"  <h1>8. R&eacute;sultats d&eacute;taill&eacute;s</h1>"});
    EXPECT_TRUE(Has(lines, "      <td nowrap rowspan=\"3\">Charge par essieu (kN)</td>"));
    EXPECT_TRUE(Has(lines, "      <td nowrap colspan=\"2\">&nbsp;</td>"));
    EXPECT_EQ(Count(lines, "  <p>Nadm = Nombre admissible d'essieux</p>"), 1);
    const auto table = TableCells(report, 0);
    ASSERT_EQ(table.size(), 3u + 7u);
    EXPECT_EQ(table[3].size(), 3u);
    EXPECT_EQ(table[3][0], "40,0");
    EXPECT_EQ(table[3][1], "0,620");
}

TEST(RigidDetailedResults, ALayeredSlabHasOneTablePerAgeClassWithTheCrackedBaseColumns)
{
    const std::string report = HistogramDetails(*report_fixtures::MakeCase("rigid_base_crack2"));
    const auto lines = Lines(report);
    EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
    EXPECT_EQ(Headings(lines),
              (std::vector<std::string>{"  <h1>8. R&eacute;sultats d&eacute;taill&eacute;s</h1>",
                                        "  <h2>8.1 D&eacute;tails des calculs 0-10 ans :</h2>",
                                        "  <h2>8.2 D&eacute;tails des calculs 10-20 ans :</h2>",
                                        "  <h2>8.3 D&eacute;tails des calculs 20-30 ans :</h2>",
                                        "  <h2>8.4 D&eacute;tails des calculs 30-... ans :</h2>"}));
    EXPECT_EQ(Count(lines, "      <td nowrap colspan=\"4\">Cas de la fond. li&eacute;e saine</td>"), 4);
    EXPECT_EQ(Count(lines, "  <p>Nadm = Nombre admissible d'essieux</p>"), 4);
    const auto table = TableCells(report, 1);
    EXPECT_EQ(table[2], (std::vector<std::string>{"du b&eacute;ton", "de la fond. li&eacute;e",
                                                  "pour le b&eacute;ton", "pour la fond. li&eacute;e",
                                                  "du b&eacute;ton", "pour le b&eacute;ton"}));
    EXPECT_EQ(table[3].size(), 7u);
}

std::string ConcreteJointStress(const TCasCls& c, TBoundFoundationState state)
{
    return WriteReport([&](THTMLCls& h)
                       { h.WriteRigidConcreteJointStressSection(8, state, c.Trafic, *c.Rigide()); });
}

TEST(RigidJointStresses, EachAxleTypeOfTheTrafficHasItsTableAndPicturesPerAgeClass)
{
    const auto c = report_fixtures::MakeCase("rigid_wim_base");
    const std::string sound = ConcreteJointStress(*c, TBoundFoundationState::Sound);
    const auto lines = Lines(sound);
    EXPECT_EQ(NonRectangularTables(sound), std::vector<std::string>{});
    EXPECT_EQ(Headings(lines)[0],
              "  <h1>8. R&eacute;sultats d&eacute;taill&eacute;s - Contraintes &agrave; la base du "
              "b&eacute;ton - Cas de la fond. li&eacute;e saine</h1>");
    EXPECT_EQ(Headings(lines).size(), 5u);
    for (const char* picture : {"      <td nowrap><img src=\"./templates/images/simple.jpg\"></td>",
                                "      <td colspan=\"2\"><img src=\"./templates/images/tandem1.jpg\"></td>",
                                "      <td colspan=\"2\"><img src=\"./templates/images/tandem2.jpg\"></td>",
                                "      <td colspan=\"3\"><img src=\"./templates/images/tridem1.jpg\"></td>",
                                "      <td colspan=\"3\"><img src=\"./templates/images/tridem2.jpg\"></td>",
                                "      <td colspan=\"3\"><img src=\"./templates/images/tridem3.jpg\"></td>"})
        EXPECT_EQ(Count(lines, picture), 4) << picture;
    // The single and tandem tables are each followed by an empty paragraph, the tridem table is not.
    EXPECT_EQ(Count(lines, "  <p>&nbsp;</p>"), 8);
    EXPECT_TRUE(Has(
        lines, "      <td colspan=\"9\">Contrainte (N/mm&sup2;) &agrave; la base du b&eacute;ton induite au "
               "joint par la charge</td>"));
    const auto tridem = TableCells(sound, 2);
    EXPECT_EQ(tridem[2], (std::vector<std::string>{"au joint", "&agrave; 1m", "&agrave; 2m", "au joint",
                                                   "&agrave; 1m", "au joint", "&agrave; 1m", "&agrave; 2m"}));
    EXPECT_EQ(tridem[3],
              (std::vector<std::string>{"Charge par essieu(kN)", "avant le joint", "avant le joint",
                                        "apr&egrave;s le joint", "apr&egrave;s le joint"}));
    EXPECT_EQ(tridem.size(), 4u + 8u);

    const std::string cracked = ConcreteJointStress(*c, TBoundFoundationState::Cracked);
    EXPECT_EQ(Headings(Lines(cracked))[0],
              "  <h1>8. R&eacute;sultats d&eacute;taill&eacute;s - Contraintes &agrave; la "
              "base du b&eacute;ton - Cas de la fond. li&eacute;e Fissur&eacute;e</h1>");
}

TEST(RigidJointStresses, ATrafficWithoutTridemsHasTwoTablesPerAgeClass)
{
    const auto c = report_fixtures::MakeCase("rigid_wim_base");
    for (THistoTrafic& k : c->Trafic.Classes)
        k.TridemAxles = 0;
    const auto lines = Lines(ConcreteJointStress(*c, TBoundFoundationState::Sound));
    EXPECT_EQ(Count(lines, "  <table border=\"1\" cellspacing=\"0\" cellpadding=\"1\">"), 8);
    EXPECT_EQ(Count(lines, "  <p>&nbsp;</p>"), 8);
    EXPECT_FALSE(Has(lines, "      <td colspan=\"3\"><img src=\"./templates/images/tridem1.jpg\"></td>"));
}

TEST(RigidJointStresses, StressesAfterTheJointAreTheLoadedSidesTimesTheTransferFactor)
{
    struct Case
    {
        double coefficient;
        const char* afterJoint; // tandem axle 1 m after the joint, second class
    };
    // Tandem axle of 30 kN: 0,465 N/mm² at the joint and 0,144 at 1 m; f = c / (2 - c).
    const Case cases[] = {{1.0, "0,144"}, {0.0, "0,000"}, {0.85, "0,107"}, {2.0, "&nbsp;"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.coefficient);
        const auto designCase = report_fixtures::MakeCase("rigid_wim_base");
        designCase->Rigide()->JointCoefficient = c.coefficient;
        const auto tandem = TableCells(ConcreteJointStress(*designCase, TBoundFoundationState::Sound), 1);
        EXPECT_EQ(tandem[4], (std::vector<std::string>{"30,0", "0,465", "0,144", "0,465", c.afterJoint}));
    }
}

TEST(RigidJointStresses, TheBoundBaseSectionHeadsEveryAgeClass)
{
    const auto c = report_fixtures::MakeCase("rigid_wim_base");
    const std::string report = WriteReport(
        [&](THTMLCls& h) { h.WriteRigidFoundationJointStressSection(9, c->Trafic, *c->Rigide()); });
    EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
    const auto headings = Headings(Lines(report));
    ASSERT_EQ(headings.size(), 5u);
    EXPECT_EQ(headings[0],
              "  <h1>9. R&eacute;sultats d&eacute;taill&eacute;s - Contraintes &agrave; la base de la fond. "
              "li&eacute;e - Cas de la fond. li&eacute;e saine</h1>");
    EXPECT_EQ(headings[4], "  <h2>9.4 D&eacute;tails des calculs 30-... ans :</h2>");
    EXPECT_TRUE(Has(Lines(report),
                    "      <td nowrap>Contrainte (N/mm&sup2;) &agrave; la base de la fond. li&eacute;e "
                    "induite au joint par la charge</td>"));
}

TEST(RigidJointLifetimes, AdmissibleAxlesPerClassAndAgeClassWithALiteralZero)
{
    const auto c = report_fixtures::MakeCase("rigid_wim_base");
    // Whatever the language of the texts, the bound base's column head stays as it is.
    TLanguageMessages texts = THTMLCls::DefaultMessages();
    texts[168] = "Nadm for the concrete at the joint";
    const std::string report = WriteReport(
        [&](THTMLCls& h)
        {
            h.SetMessages(texts);
            h.WriteRigidJointLifetimeSection(10, c->Trafic, *c->Rigide());
        });
    const auto lines = Lines(report);
    EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
    EXPECT_EQ(Headings(lines),
              std::vector<std::string>{"  <h1>10. R&eacute;sultats d&eacute;taill&eacute;s - Dur&eacute;es "
                                       "de vie - Cas de la fond. li&eacute;e saine</h1>"});
    EXPECT_TRUE(Has(lines, "      <td rowspan=\"3\">Charge (kN)</td>"));
    EXPECT_TRUE(Has(lines, "      <td colspan=\"4\">Nadm for the concrete at the joint</td>"));
    EXPECT_TRUE(Has(lines, "      <td colspan=\"4\">Nadm pour la fond. li&eacute;e au joint</td>"));
    EXPECT_EQ(Count(lines, "      <td colspan=\"4\">P&eacute;riodes d'adh&eacute;rence</td>"), 2);
    const auto table = TableCells(report, 0);
    ASSERT_EQ(table.size(), 3u + 8u);
    EXPECT_EQ(table[3], (std::vector<std::string>{"30,0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(table[4].size(), 9u);
    EXPECT_NE(table[4][1], "0");
    EXPECT_TRUE(Has(lines, "  <p>Nadm = Nombre admissible d'essieux</p>"));

    const std::string cracked = WriteReport(
        [&](THTMLCls& h) { h.WriteRigidCrackedJointLifetimeSection(12, c->Trafic, *c->Rigide()); });
    EXPECT_EQ(NonRectangularTables(cracked), std::vector<std::string>{});
    EXPECT_EQ(Headings(Lines(cracked))[0],
              "  <h1>12. R&eacute;sultats d&eacute;taill&eacute;s - Dur&eacute;es de vie - "
              "Cas de la fond. li&eacute;e fissur&eacute;e</h1>");
    EXPECT_EQ(TableCells(cracked, 0)[4].size(), 5u);
}

TEST(RigidJointLifetimes, ASlabAloneHasOneColumnWithoutAgeClassRows)
{
    const auto c = report_fixtures::MakeCase("rigid_slab");
    report_fixtures::FillWIMTraffic(c->Trafic);
    TStructureRigideCls& s = *c->Rigide();
    s.SizeAxleResultTables(c->Trafic.HistogramClassCount());
    s.SetResultTable19(2, 0, 4.4e7);
    const std::string report =
        WriteReport([&](THTMLCls& h) { h.WriteRigidJointLifetimeSection(9, c->Trafic, s); });
    const auto lines = Lines(report);
    EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
    EXPECT_EQ(Headings(lines),
              std::vector<std::string>{
                  "  <h1>9. R&eacute;sultats d&eacute;taill&eacute;s - Dur&eacute;es de vie</h1>"});
    const auto table = TableCells(report, 0);
    ASSERT_EQ(table.size(), 1u + 8u);
    EXPECT_EQ(table[0], (std::vector<std::string>{"Charge (kN)", "Nadm pour le b&eacute;ton au joint"}));
    EXPECT_EQ(table[3], (std::vector<std::string>{"90,0", "4,40E+007"}));
}

TEST(RigidDetailedResults, ClassesOutsideTheComputedTablesHaveNoRow)
{
    // The traffic gained two classes after the computation: they have no results and no rows.
    const auto wim = report_fixtures::MakeCase("rigid_wim_base");
    wim->Trafic.Classes.push_back(wim->Trafic.Classes[3]);
    wim->Trafic.Classes.push_back(wim->Trafic.Classes[4]);
    const TStructureRigideCls& s = *wim->Rigide();
    const std::string report = WriteReport(
        [&](THTMLCls& h)
        {
            h.WriteRigidConcreteJointStressSection(1, TBoundFoundationState::Cracked, wim->Trafic, s);
            h.WriteRigidJointLifetimeSection(2, wim->Trafic, s);
        });
    EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
    EXPECT_EQ(TableCells(report, 0).size(), 3u + 8u);
    EXPECT_EQ(TableCells(report, 12).size(), 3u + 8u);

    // The traffic became a histogram after a weigh-in-motion computation: no class has results.
    report_fixtures::FillHistogramTraffic(wim->Trafic);
    const std::string histogram = HistogramDetails(*wim);
    EXPECT_EQ(NonRectangularTables(histogram), std::vector<std::string>{});
    EXPECT_EQ(TableCells(histogram, 0).size(), 3u);
}

} // namespace
