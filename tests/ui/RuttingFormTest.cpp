// The rutting chart window: the curves of the structure's layers from the origin, the same points however
// often it is activated, and its report written with the chart's JPEG beside it and no bitmap left.
#include "ui/RuttingForm.h"
#include "reports/ui/ShowHTML.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/UiTestSupport.h"

#include <QAction>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace uitest;

namespace
{

TRuttingCls Table(int years)
{
    TRuttingCls table;
    table.SetSize(years, 6);
    for (int row = 0; row < years; ++row)
    {
        const double year = row + 1;
        const double d[4] = {0.35 * std::sqrt(year), 0.25 * std::sqrt(year), 0.15 * std::sqrt(year),
                             0.08 * std::sqrt(year)};
        table.SetRutDepth(row, 0, year);
        for (int c = 0; c < 4; ++c)
            table.SetRutDepth(row, c + 1, d[c]);
        table.SetRutDepth(row, 5, d[0] + d[1] + d[2] + d[3]);
    }
    return table;
}

QLineSeries* Series(TRuttingForm& form, const char* name)
{
    for (QAbstractSeries* s : form.ChartView()->chart()->series())
        if (s->objectName() == QLatin1String(name))
            return qobject_cast<QLineSeries*>(s);
    return nullptr;
}

} // namespace

TEST(RuttingForm, ShowsTheLayersCurvesAndKeepsThemWhenActivatedAgain)
{
    TestApplication();
    const TRuttingCls table = Table(20);
    const testsupport::TempFolder root;
    TRuttingForm form(2, nullptr, "Route", root.Path(), table, TStructureKind::Flexible);
    form.FormActivate();
    form.FormActivate();
    const char* names[] = {"flsCoucheUsure", "flsSousCouche1", "flsSousCouche2", "flsSousCouche3",
                           "flsResultante"};
    const bool visible[] = {true, true, false, false, true};
    for (int i = 0; i < 5; ++i)
    {
        QLineSeries* series = Series(form, names[i]);
        ASSERT_NE(series, nullptr) << names[i];
        EXPECT_EQ(series->isVisible(), visible[i]) << names[i];
        // The origin and twenty years, never doubled; a layer the structure lacks has no points.
        EXPECT_EQ(series->count(), visible[i] ? 21 : 0) << names[i];
        if (visible[i])
        {
            EXPECT_EQ(series->at(0), QPointF(0, 0));
        }
    }
    auto* years = qobject_cast<QValueAxis*>(form.ChartView()->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(years, nullptr);
    EXPECT_DOUBLE_EQ(years->max(), 25);
}

TEST(RuttingForm, WritesItsReportWithTheChartAsJpegAndNoBitmap)
{
    TestApplication();
    const TRuttingCls table = Table(15);
    const testsupport::TempFolder root;
    TRuttingForm form(4, nullptr, "Route", root.Path(), table, TStructureKind::SemiRigid);
    form.resize(688, 584);
    form.show();
    std::filesystem::path shown;
    form.SetReportViewer([&](const std::filesystem::path& path) { shown = path; });
    form.mnuRapportClick();
    form.mnuRapportClick(); // the same two files again
    const auto reports = root.Path() / "reports";
    EXPECT_EQ(shown, reports / "ruttingCSR.html");
    EXPECT_TRUE(std::filesystem::exists(reports / "ruttingCSR.jpg"));
    for (const auto& entry : std::filesystem::directory_iterator(reports))
        EXPECT_NE(entry.path().extension(), ".bmp") << entry.path();
    if (const char* folder = std::getenv("STRATOVA_SCREENSHOT_DIR"))
        form.grab().save(QString::fromLocal8Bit(folder) + "/rutting_chart_fr.png");
}

TEST(RuttingForm, SaveAsProposesACopyOfTheReportNamedAfterTheCaseFileInTheReportsFolder)
{
    TestApplication();
    const TRuttingCls table = Table(5);
    const testsupport::TempFolder root;
    ui::TScriptedUiServices services;
    const ui::ScopedUiServices scope(services);
    const struct
    {
        std::filesystem::path caseFile;
        std::string proposed;
    } cases[] = {
        {"/home/eng/cases/RN 12.dca", "RN 12_Orniérage.htm"},
        {"", "Orniérage.htm"}, // a case never saved has no name
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.proposed);
        TRuttingForm form(2, nullptr, "Route", root.Path(), table, TStructureKind::Flexible);
        form.SetCaseFile(c.caseFile);
        form.resize(688, 584);
        form.show();
        services.Clear();
        WhenModal(
            []
            {
                auto* viewer = qobject_cast<TfrmWebBrowser*>(QApplication::activeModalWidget());
                EXPECT_NE(viewer, nullptr);
                if (viewer == nullptr)
                    return;
                viewer->findChild<QAction*>("mnuSaveAs")->trigger(); // the dialog cancelled
                viewer->close();
            });
        form.mnuRapportClick();
        EXPECT_EQ(services.ProposedNames(),
                  QStringList{QString::fromStdString((root.Path() / "reports" / c.proposed).string())});
    }
}
