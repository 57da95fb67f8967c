#include "reports/AsphaltReportPlan.h"
#include "reports/RigidReportPlan.h"
#include "tests/fixtures/reports/ReportFixtures.h"
#include "tests/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace
{

const std::filesystem::path kReportsFolder = STRATOVA_REPORTS_TREE;

// The relative paths a report's tags refer to (src and href attributes).
std::set<std::string> ReferencedFiles(const std::string& report)
{
    std::set<std::string> files;
    for (const std::string attribute : {"src=\"", "href=\""})
        for (std::size_t at = report.find(attribute); at != std::string::npos;
             at = report.find(attribute, at + 1))
        {
            const std::size_t start = at + attribute.size();
            files.insert(report.substr(start, report.find('"', start) - start));
        }
    return files;
}

TEST(ReportTemplates, EveryFileAReportRefersToIsShippedWithTheContentItsNameSays)
{
    std::set<std::string> referenced;
    for (const report_fixtures::TFixture& fixture : report_fixtures::Fixtures())
    {
        const auto c = report_fixtures::MakeCase(fixture.name);
        const std::string report = report_test::WriteReport(
            [&](THTMLCls& h)
            {
                if (c->StructType() == TStructureKind::Rigid)
                    WriteRigidReportSections(h, *c, TReportCls{}, TRigidReportKind::Detailed);
                else
                    WriteAsphaltReportSections(h, *c, report_fixtures::Parameters(), TReportCls{},
                                               TAsphaltReportKind::Detailed);
            });
        const std::set<std::string> files = ReferencedFiles(report);
        referenced.insert(files.begin(), files.end());
    }
    EXPECT_EQ(referenced,
              (std::set<std::string>{"./templates/images/simple.jpg", "./templates/images/tandem1.jpg",
                                     "./templates/images/tandem2.jpg", "./templates/images/tridem1.jpg",
                                     "./templates/images/tridem2.jpg", "./templates/images/tridem3.jpg",
                                     "./templates/stylesheets/report.css"}));
    referenced.insert("./templates/images/gradientth.png");
    for (const std::string& file : referenced)
    {
        SCOPED_TRACE(file);
        const std::string bytes = testsupport::ReadBytes(kReportsFolder / file);
        const std::string signature = file.ends_with(".jpg") ? "\xff\xd8\xff" : "\x89PNG\r\n\x1a\n";
        if (!file.ends_with(".css"))
        {
            EXPECT_EQ(bytes.substr(0, signature.size()), signature);
        }
    }
}

TEST(ReportTemplates, TheStylesheetStylesEveryClassTheReportsUse)
{
    const std::string css = testsupport::ReadBytes(kReportsFolder / "templates/stylesheets/report.css");
    for (const char* name : {"title1", "title2", "stitre1", "stitre2", "technical_note_comments", "adh_top",
                             "adh_inter", "adh_bottom", "adh_top2", "adh_inter2", "adh_bottom2",
                             "adh_shadow_col_top", "adh_shadow_col_inter", "adh_shadow_col_bottom"})
    {
        const std::string selector = "." + std::string(name);
        const std::size_t at = css.find(selector);
        ASSERT_NE(at, std::string::npos) << name;
        // The whole class name, not the start of a longer one.
        const char next = css[at + selector.size()];
        EXPECT_TRUE(next == ' ' || next == ',' || next == '{') << name;
    }
}

} // namespace
