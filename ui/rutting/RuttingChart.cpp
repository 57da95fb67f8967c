#include "ui/rutting/RuttingChart.h"

#include "reports/RapportHTML.h"
#include "reports/ReportFrame.h"

#include <cmath>

namespace rutting
{

namespace
{

const std::string& At(const TLanguageMessages& texts, std::size_t n)
{
    static const std::string kNone;
    return n < texts.size() ? texts[n] : kNone;
}

struct TSlice
{
    std::size_t from;
    std::size_t to;
};

TLanguageMessages Slices(const TLanguageMessages& texts, std::initializer_list<TSlice> slices)
{
    TLanguageMessages table{At(texts, 0)};
    for (const TSlice& slice : slices)
        for (std::size_t k = slice.from; k <= slice.to; ++k)
            table.push_back(At(texts, k));
    return table;
}

double StepAbove(double value)
{
    return (std::trunc(value / 5.0) + 1.0) * 5.0;
}

} // namespace

std::array<TRutCurve, 5> RutCurves(const TRuttingCls& table, int layerCount)
{
    std::array<TRutCurve, 5> curves;
    const bool active[5] = {true, layerCount > 1, layerCount > 2, layerCount > 3, layerCount > 1};
    for (std::size_t i = 0; i < curves.size(); ++i)
    {
        curves[i].column = static_cast<int>(i) + 1;
        curves[i].active = active[i];
        if (!active[i])
            continue;
        curves[i].points.emplace_back(0.0, 0.0);
        for (int row = 0; row < table.RowCount(); ++row)
            curves[i].points.emplace_back(table.GetRutDepth(row, 0),
                                          table.GetRutDepth(row, curves[i].column));
    }
    return curves;
}

TRutAxes RutAxes(const TRuttingCls& table)
{
    if (table.RowCount() == 0)
        return {};
    const int last = table.RowCount() - 1;
    return {StepAbove(std::max(0.0, table.GetRutDepth(last, 0))),
            StepAbove(std::max(0.0, table.GetRutDepth(last, 5)))};
}

TAxisLabels AxisLabels(double maximum, double length, double labelSpace)
{
    const double fitting = labelSpace > 0 ? std::floor(length / labelSpace) : 0;
    double step = 5;
    // 5, 10, 25, 50, 100, 250, ...: five times 1, 2 and 5 of each power of ten.
    for (int i = 0; maximum / step + 1 > fitting && step < maximum; ++i)
        step *= i % 3 == 1 ? 2.5 : 2.0;
    return {step, std::ceil(maximum / step) * step};
}

TLanguageMessages RuttingTextsFromAsphaltForm(const TLanguageMessages& a)
{
    return Slices(a, {{199, 458},
                      {513, 555},
                      {558, 558},
                      {564, 589},
                      {605, 623},
                      {625, 630},
                      {634, 637},
                      {736, 765},
                      {777, 777}});
}

TLanguageMessages RuttingWriterTexts(const TLanguageMessages& texts)
{
    return Slices(texts, {{21, 245}, {261, 389}});
}

TLanguageMessages RuttingViewerTexts(const TLanguageMessages& texts)
{
    return Slices(texts, {{kViewerFirst, kViewerFirst + 14}, {kViewerNoPrinter, kViewerNoPrinter}});
}

TRutReportNames RutReportNames(TStructureKind structureType, const TLanguageMessages& texts)
{
    const bool semiRigid = structureType == TStructureKind::SemiRigid;
    return {At(texts, semiRigid ? kSemiRigidTitle : kFlexibleTitle),
            At(texts, semiRigid ? kSemiRigidName : kFlexibleName)};
}

std::filesystem::path WriteRuttingReport(const std::filesystem::path& reportsFolder,
                                         const TRutReportNames& names, const TLanguageMessages& texts,
                                         const std::string& caseName, int layerCount,
                                         const TRuttingCls& table, char decimalSeparator)
{
    return WriteReportFile({.folder = reportsFolder,
                            .baseName = names.baseName,
                            .decimalSeparator = decimalSeparator,
                            .writerTexts = RuttingWriterTexts(texts),
                            .title = names.title,
                            .reportType = At(texts, kReportType),
                            .caseName = caseName},
                           [&](THTMLCls& html)
                           {
                               html.WriteRuttingResultsSection(1, layerCount, table);
                               html.WriteGraphSection(2, names.baseName + ".jpg");
                           });
}

} // namespace rutting
