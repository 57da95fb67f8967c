#pragma once
// The rutting chart's rules without a window: the curves of the predicted primary rut depths of each
// asphalt layer and of the total over the years, the axes that hold them, the texts the chart takes from
// the asphalt form, and its short report (the table and the chart's picture).
#include "casemodel/StructureCls.h"
#include "casemodel/untRutting.h"
#include "foundation/LanguageTypesCls.h"

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace rutting
{

enum Text : std::size_t
{
    kWrongTable = 0,
    kCaption = 1,
    kReport = 2,
    kQuit = 3,
    kChartTitle = 4,
    kYears = 5,
    kDepth = 6,
    kWearingCourse = 7, // to 11: the five curves
    kSemiRigidTitle = 12,
    kSemiRigidName = 13,
    kFlexibleTitle = 14,
    kFlexibleName = 15,
    kPictureNotWritten = 16,
    kPictureNotConverted = 17,
    kBitmapNotDeleted = 18,
    kViewerCaption = 19,
    kReportType = 20,
    kWriterFirst = 21,      // to 245: the report writer's texts 1-225
    kViewerFirst = 246,     // to 260: the report viewer's texts 1-15
    kWriterSecond = 261,    // to 389: the report writer's texts 226-354
    kViewerNoPrinter = 390, // the report viewer's text 16
    kTextCount = 391,
};

// One curve: the table column it shows, whether the structure has that layer, and its points from the
// origin on, in ascending years.
struct TRutCurve
{
    int column = 0;
    bool active = false;
    std::vector<std::pair<double, double>> points;
};

// The five curves (wearing course, sub-layers 1 to 3, total) for a structure of 1 to 4 asphalt layers:
// the wearing course always, the first sub-layer and the total from two layers, the second from three,
// the third from four. Built afresh on every call, so showing the chart again never doubles a point.
std::array<TRutCurve, 5> RutCurves(const TRuttingCls& table, int layerCount);

// The axes' maxima (minimum 0, step 5): one step of 5 above the last year and above the last total (the
// total sets the scale whatever the layer count); 0 to 5 both ways for a table without rows.
struct TRutAxes
{
    double yearMaximum = 5;
    double depthMaximum = 5;
};
TRutAxes RutAxes(const TRuttingCls& table);

// An axis's labels as the chart shows them: every `step` from 0 to `maximum`. The step is 5 while that
// many labels fit the axis's length (each label takes `labelSpace` of it); otherwise the first of 10, 25,
// 50, 100, 250, ... with which they fit, and the maximum rises to the next multiple of that step, so that
// every label shows its number instead of being cut short.
struct TAxisLabels
{
    double step = 5;
    double maximum = 5;
};
TAxisLabels AxisLabels(double maximum, double length, double labelSpace);

// The chart's 391 texts from the asphalt structure form's own table.
TLanguageMessages RuttingTextsFromAsphaltForm(const TLanguageMessages& asphaltTexts);
// The report writer's 355 texts and the viewer's 16 from the chart's.
TLanguageMessages RuttingWriterTexts(const TLanguageMessages& texts);
TLanguageMessages RuttingViewerTexts(const TLanguageMessages& texts);

// The report of a semi-rigid or a flexible structure: its title and file base name ("ruttingCSR" or
// "ruttingCS").
struct TRutReportNames
{
    std::string title;
    std::string baseName;
};
TRutReportNames RutReportNames(TStructureKind structureType, const TLanguageMessages& texts);

// Writes reportsFolder/baseName.html: the rut-depth table and the chart's picture baseName.jpg, which the
// caller has saved beside it. Throws platform::StratovaError when the file cannot be written.
std::filesystem::path WriteRuttingReport(const std::filesystem::path& reportsFolder,
                                         const TRutReportNames& names, const TLanguageMessages& texts,
                                         const std::string& caseName, int layerCount,
                                         const TRuttingCls& table, char decimalSeparator);

} // namespace rutting
