// The rutting chart's curves, axes, texts and report, without a window.
#include "ui/rutting/RuttingChart.h"
#include "platform/StratovaError.h"
#include "tests/support/TempFolder.h"
#include "windowtexts/RuttingFormTexts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace rutting;

namespace
{

// Years 1 to `years`, each layer rutting by its own slope, the total their sum.
TRuttingCls Table(int years, double totalOfLastYear)
{
    TRuttingCls table;
    table.SetSize(years, 6);
    for (int row = 0; row < years; ++row)
    {
        const double share = (row + 1.0) / years;
        table.SetRutDepth(row, 0, row + 1);
        for (int column = 1; column <= 4; ++column)
            table.SetRutDepth(row, column, share * totalOfLastYear / 4);
        table.SetRutDepth(row, 5, share * totalOfLastYear);
    }
    return table;
}

TLanguageMessages ChartTexts()
{
    return {windowtexts::kRuttingFormTexts.begin(), windowtexts::kRuttingFormTexts.end()};
}

} // namespace

TEST(RuttingChart, ShowsTheCurvesOfTheLayersTheStructureHasFromTheOrigin)
{
    const TRuttingCls table = Table(3, 12);
    struct Case
    {
        int layers;
        std::array<bool, 5> active; // wearing course, sub-layers 1 to 3, total
    };
    const Case cases[] = {
        {1, {true, false, false, false, false}},
        {2, {true, true, false, false, true}},
        {3, {true, true, true, false, true}},
        {4, {true, true, true, true, true}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.layers);
        const auto curves = RutCurves(table, c.layers);
        for (std::size_t i = 0; i < 5; ++i)
        {
            EXPECT_EQ(curves[i].active, c.active[i]);
            EXPECT_EQ(curves[i].points.size(), c.active[i] ? 4u : 0u);
            if (!c.active[i])
                continue;
            EXPECT_EQ(curves[i].points.front(), (std::pair{0.0, 0.0}));
            EXPECT_EQ(curves[i].points.back().first, 3.0);
        }
    }
    // Shown again, the same points: never doubled.
    EXPECT_EQ(RutCurves(table, 4)[4].points, RutCurves(table, 4)[4].points);
    EXPECT_DOUBLE_EQ(RutCurves(table, 4)[4].points.back().second, 12);
}

TEST(RuttingChart, AxesGoOneStepOfFiveAboveTheLastYearAndTotal)
{
    struct Case
    {
        int years;
        double total;
        double yearMaximum;
        double depthMaximum;
    };
    const Case cases[] = {
        {20, 15, 25, 20}, {12, 12.3, 15, 15}, {7, 10, 10, 15}, {4, 0.4, 5, 5}, {0, 0, 5, 5}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.total);
        const TRutAxes axes = RutAxes(Table(c.years, c.total));
        EXPECT_DOUBLE_EQ(axes.yearMaximum, c.yearMaximum);
        EXPECT_DOUBLE_EQ(axes.depthMaximum, c.depthMaximum);
    }
}

TEST(RuttingChart, LabelsStepByFiveWhileTheyFitAndByALargerRoundStepOtherwise)
{
    struct Case
    {
        double maximum, length, labelSpace;
        double step, shownMaximum;
    };
    const Case cases[] = {
        {20, 400, 30, 5, 20},       // five labels in room for thirteen
        {55, 400, 25, 5, 55},       // twelve in room for sixteen
        {105, 300, 30, 25, 125},    // 22 and then 12 labels do not fit in room for ten
        {1000, 300, 30, 250, 1000}, // a prediction gone wild still reads
        {5, 10, 30, 5, 5},          // an axis with no room keeps its two ends
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.maximum);
        const TAxisLabels labels = AxisLabels(c.maximum, c.length, c.labelSpace);
        EXPECT_DOUBLE_EQ(labels.step, c.step);
        EXPECT_DOUBLE_EQ(labels.maximum, c.shownMaximum);
    }
}

TEST(RuttingChart, TakesItsTextsFromTheAsphaltFormsSlices)
{
    TLanguageMessages asphalt(778);
    for (std::size_t k = 0; k < asphalt.size(); ++k)
        asphalt[k] = "a" + std::to_string(k);
    const TLanguageMessages texts = RuttingTextsFromAsphaltForm(asphalt);
    ASSERT_EQ(texts.size(), 391u);
    const std::pair<std::size_t, std::size_t> samples[] = {
        {0, 0},     {1, 199},   {260, 458}, {261, 513}, {303, 555}, {304, 558}, {305, 564},
        {331, 605}, {350, 625}, {356, 634}, {360, 736}, {389, 765}, {390, 777}};
    for (const auto& [chart, form] : samples)
        EXPECT_EQ(texts[chart], asphalt[form]) << chart;
    EXPECT_EQ(RuttingWriterTexts(texts).size(), 355u);
    const TLanguageMessages viewer = RuttingViewerTexts(texts);
    ASSERT_EQ(viewer.size(), 17u);
    EXPECT_EQ(viewer[15], asphalt[458]);
    EXPECT_EQ(viewer[16], asphalt[777]);
}

TEST(RuttingChart, WritesItsReportWithThePictureBesideIt)
{
    const TLanguageMessages texts = ChartTexts();
    const testsupport::TempFolder folder;
    const TRuttingCls table = Table(3, 9);
    for (const auto& [type, name] : {std::pair{TStructureKind::SemiRigid, "ruttingCSR"},
                                     std::pair{TStructureKind::Flexible, "ruttingCS"}})
    {
        const TRutReportNames names = RutReportNames(type, texts);
        EXPECT_EQ(names.baseName, name);
        const auto path = WriteRuttingReport(folder.Path(), names, texts, "Route", 2, table, ',');
        EXPECT_EQ(path, folder.Path() / (std::string(name) + ".html"));
        std::ifstream in(path, std::ios::binary);
        std::stringstream html;
        html << in.rdbuf();
        EXPECT_NE(html.str().find("src=\"" + std::string(name) + ".jpg\""), std::string::npos);
        EXPECT_NE(html.str().find("9,00"), std::string::npos);
    }
}
