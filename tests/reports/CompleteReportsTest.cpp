#include "platform/Encoding.h"
#include "platform/StratovaError.h"
#include "reports/AsphaltReportPlan.h"
#include "reports/RigidReportPlan.h"
#include "tests/fixtures/reports/ReportFixtures.h"
#include "tests/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using report_test::Headings;
using report_test::Lines;
using report_test::NonRectangularTables;

// The whole report of a fixture as its structure form writes it, as Windows-1252 bytes.
std::string ReportBytes(std::string_view fixture, bool detailed, char separator, int& sections)
{
    const auto c = report_fixtures::MakeCase(fixture);
    testsupport::TempFolder folder;
    THTMLCls html(folder / "rapport.html", separator);
    html.OpenFile();
    html.WriteHead("Structure");
    html.WriteTitle1("Structure");
    html.WriteReportType(detailed ? "Dimensionnement - Rapport détaillé"
                                  : "Dimensionnement - Rapport élémentaire");
    html.WriteCaseName(c->CaseName());
    html.WriteSoftwareVersion({"Stratova", "1.4.4.0"});
    if (c->StructType() == TStructureKind::Rigid)
        sections = WriteRigidReportSections(
            html, *c, TReportCls{}, detailed ? TRigidReportKind::Detailed : TRigidReportKind::Elementary);
    else
        sections = WriteAsphaltReportSections(html, *c, report_fixtures::Parameters(), TReportCls{},
                                              detailed ? TAsphaltReportKind::Detailed
                                                       : TAsphaltReportKind::Elementary);
    html.WriteEnd();
    html.CloseFile();
    return testsupport::ReadBytes(folder / "rapport.html");
}

TEST(CompleteReports, EveryFixtureGivesACompleteReportOfRectangularTables)
{
    struct Case
    {
        const char* fixture;
        int elementarySections;
        int detailedSections;
    };
    // Concrete: traffic, climate, structure, gradients, failure probability and elementary results; then the
    // thermal stresses, the detailed results (one section for a histogram, five for weigh-in-motion with a
    // bound base) and the lifetime tables of a layered slab. Asphalt: traffic, climate, (gradients under
    // concrete), structure, adherence, failure probability, elementary results, lifetime and damage
    // summaries; then (the thermal stresses under concrete,) the strains and the lifetimes.
    const Case cases[] = {
        {"rigid_slab", 6, 8},           {"rigid_interlayer", 6, 9},    {"rigid_base_crack2", 6, 9},
        {"rigid_wim_base", 6, 13},      {"flexible_histogram", 8, 10}, {"flexible_wim", 9, 12},
        {"semirigid_histogram", 8, 10}, {"semirigid_wim", 8, 10},
    };
    for (const Case& c : cases)
        for (const bool detailed : {false, true})
            for (const char separator : {',', '.'})
            {
                SCOPED_TRACE(std::string(c.fixture) + (detailed ? " detailed " : " ") + separator);
                int sections = 0;
                const std::string report =
                    platform::Windows1252ToUtf8(ReportBytes(c.fixture, detailed, separator, sections));
                EXPECT_EQ(sections, detailed ? c.detailedSections : c.elementarySections);
                EXPECT_EQ(NonRectangularTables(report), std::vector<std::string>{});
                int expected = 1;
                for (const std::string& heading : Headings(Lines(report)))
                {
                    if (heading.rfind("  <h1>", 0) == 0)
                    {
                        EXPECT_EQ(heading.rfind("  <h1>" + std::to_string(expected++) + ". ", 0), 0u)
                            << heading;
                    }
                }
                EXPECT_EQ(expected - 1, sections);
                for (const char* missing : {"INF", "NAN", "inf<", "nan<", "%s", "{0}"})
                    EXPECT_EQ(report.find(missing), std::string::npos) << missing;
                EXPECT_EQ(Lines(report).back(), "</html>");
            }
}

TEST(CompleteReports, AreWindows1252WithoutByteOrderMarkAndEndLinesWithCarriageReturns)
{
    int sections = 0;
    const std::string bytes = ReportBytes("rigid_base_crack2", true, ',', sections);
    EXPECT_EQ(bytes.rfind("<html>\r\n<head>\r\n", 0), 0u);
    // Text 314 ends in an ellipsis, Windows-1252 byte 0x85; the unescaped failure sentence holds "ê" and "é".
    EXPECT_NE(bytes.find("bus,\x85:"), std::string::npos);
    EXPECT_NE(bytes.find("rev\xeatement en b\xe9ton"), std::string::npos);
    for (const char* utf8 : {"\xe2\x80\xa6", "\xc3\xa9", "\xc3\xaa", "\xef\xbb\xbf"})
        EXPECT_EQ(bytes.find(utf8), std::string::npos);
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        if (bytes[i] == '\n')
        {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "a line feed alone at byte " << i;
        }
        if (bytes[i] == '\r')
        {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n')
                << "a carriage return alone at byte " << i;
        }
    }
}

TEST(CompleteReports, ACaseWithoutComputedStructureOfItsKindIsRefusedBeforeAnythingIsWritten)
{
    testsupport::TempFolder folder;
    THTMLCls html(folder / "r.html");
    html.OpenFile();
    TCasCls flexible("Souple", "", "", 0, false, 0.0);
    flexible.SetStructureType(TStructureKind::Flexible);
    EXPECT_THROW(WriteRigidReportSections(html, flexible, TReportCls{}, TRigidReportKind::Elementary),
                 platform::StratovaError);
    const auto rigid = report_fixtures::MakeCase("rigid_slab");
    rigid->Rigide()->IsComputed = 0;
    EXPECT_THROW(WriteRigidReportSections(html, *rigid, TReportCls{}, TRigidReportKind::Detailed),
                 platform::StratovaError);
    const auto& parameters = report_fixtures::Parameters();
    EXPECT_THROW(WriteAsphaltReportSections(html, *report_fixtures::MakeCase("rigid_slab"), parameters,
                                            TReportCls{}, TAsphaltReportKind::Elementary),
                 platform::StratovaError);
    for (const char* fixture : {"flexible_histogram", "semirigid_wim"})
    {
        auto asphalt = report_fixtures::MakeCase(fixture);
        if (asphalt->Souple() != nullptr)
            asphalt->Souple()->IsComputed = false;
        else
            asphalt->SemiRigide()->IsComputed = false;
        EXPECT_THROW(WriteAsphaltReportSections(html, *asphalt, parameters, TReportCls{},
                                                TAsphaltReportKind::Detailed),
                     platform::StratovaError);
    }
    html.CloseFile();
    EXPECT_EQ(testsupport::ReadBytes(folder / "r.html"), "");
}

TEST(TableShape, TheCheckerFindsTablesThatAreNotRectangles)
{
    struct Case
    {
        const char* html;
        std::size_t problems;
    };
    const Case cases[] = {
        // A two-column head over one column of values: the phantom column of a concrete table.
        {"<table><tr><td rowspan=\"2\">P</td><td>N</td></tr><tr><td colspan=\"2\">B</td></tr>"
         "<tr><td>1</td><td>2</td></tr></table>",
         1},
        {"<table><tr><td rowspan=\"3\">A</td><td>B</td></tr><tr><td>C</td></tr></table>", 1},
        {"<table><tr><td>A</td></tr><tr><td>B</td><td>C</td></tr></table>", 1},
        // The tridem head: spans over three and four rows that fill a rectangle of ten columns.
        {"<table><tr><td rowspan=\"3\">T</td><td colspan=\"9\">S</td></tr>"
         "<tr><td colspan=\"3\">1</td><td colspan=\"3\">2</td><td colspan=\"3\">3</td></tr>"
         "<tr><td rowspan=\"2\">j</td><td>a</td><td>b</td><td rowspan=\"2\">j</td><td colspan=\"2\">a</td>"
         "<td rowspan=\"2\">j</td><td>a</td><td>b</td></tr>"
         "<tr><td>L</td><td colspan=\"2\">v</td><td>v</td><td>p</td><td colspan=\"2\">p</td></tr></table>",
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(NonRectangularTables(c.html).size(), c.problems);
    }
}

} // namespace
