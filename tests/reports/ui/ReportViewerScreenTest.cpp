// The report viewer on the screen it opens on: a report takes the screen's free area, frame included, and
// the longest reports (every table of a detailed report, with the shipped stylesheet) show without a
// sideways scroll on the small screens the program is made for. ctest runs it on a 1024 x 600 and on a
// 1366 x 768 screen.
#include "tests/support/QtTestSupport.h"
#include "tests/support/TempFolder.h"

#include "foundation/qt/ScreenFit.h"
#include "reports/AsphaltReportPlan.h"
#include "reports/ReportFrame.h"
#include "reports/ReportSaveAs.h"
#include "reports/RigidReportPlan.h"
#include "reports/ui/ShowHTML.h"
#include "tests/fixtures/reports/ReportFixtures.h"

#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

namespace fs = std::filesystem;

// The detailed report of a fixture as its structure form writes it, beside the built tree's templates.
fs::path DetailedReport(const testsupport::TempFolder& folder, std::string_view fixture)
{
    const fs::path reports = folder / "reports";
    fs::create_directories(reports);
    if (!fs::exists(reports / "templates"))
        fs::copy(fs::path(STRATOVA_REPORTS_TREE) / "templates", reports / "templates",
                 fs::copy_options::recursive);
    const auto c = report_fixtures::MakeCase(fixture);
    return WriteReportFile({.folder = reports,
                            .baseName = std::string(fixture),
                            .writerTexts = THTMLCls::DefaultMessages(),
                            .title = "Rapport",
                            .reportType = "Dimensionnement - Rapport détaillé",
                            .caseName = c->CaseName(),
                            .software = TSoftwareVersion{"Stratova", "1.4.4.0"}},
                           [&c](THTMLCls& html)
                           {
                               if (c->StructType() == TStructureKind::Rigid)
                                   WriteRigidReportSections(html, *c, TReportCls{},
                                                            TRigidReportKind::Detailed);
                               else
                                   WriteAsphaltReportSections(html, *c, report_fixtures::Parameters(),
                                                              TReportCls{}, TAsphaltReportKind::Detailed);
                           });
}

} // namespace

TEST(ReportViewerOnScreen, AReportTakesTheScreensFreeAreaAndShowsItsTablesWithoutASidewaysScroll)
{
    uitest::TestApplication();
    testsupport::TempFolder folder;
    for (const char* fixture : {"rigid_wim_base", "semirigid_wim", "flexible_wim"})
    {
        SCOPED_TRACE(fixture);
        TfrmWebBrowser viewer("Rapport", DetailedReport(folder, fixture), {}, nullptr);
        viewer.show();
        QApplication::processEvents();
        const QRect available = viewer.screen()->availableGeometry();
        if (const char* expected = std::getenv("STRATOVA_EXPECTED_SCREEN"))
        {
            ASSERT_EQ(std::to_string(available.width()) + "x" + std::to_string(available.height()), expected);
        }
        EXPECT_FALSE(viewer.isMaximized());
        // The whole window on the free area, and all of it but a usual window frame taken.
        QRect outer = viewer.frameGeometry();
        outer.setSize(outer.size().expandedTo(viewer.size() + ui::kUsualFrame));
        EXPECT_TRUE(available.contains(outer));
        EXPECT_GE(viewer.width(), available.width() - ui::kUsualFrame.width());
        EXPECT_GE(viewer.height(), available.height() - ui::kUsualFrame.height());
        // The screens the program is made for hold the widest table.
        if (available.width() >= 1024)
        {
            const auto* page = viewer.findChild<QTextBrowser*>("wbrShowHTML");
            EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0) << page->document()->size().width();
        }
    }
}
