// The two sections of the rutting report: the predicted rut depths year by year, per asphalt layer and in
// total, and the chart of them that the caller saved beside the report.
#include "casemodel/untRutting.h"
#include "reports/RapportHTML.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace
{

constexpr int kResults = 216;
constexpr int kYear = 217;
constexpr int kRutDepth = 218;
constexpr int kWearingCourse = 219; // 220 to 222: sub-layers 1 to 3
constexpr int kTotal = 223;
constexpr int kGraph = 224;

constexpr int kMaxAsphaltLayers = 4;
constexpr int kTotalColumn = 5;

// The table's columns that the report shows for that many asphalt layers: the wearing course, and with
// more layers each further layer and the total.
std::vector<int> DepthColumns(int layers)
{
    std::vector<int> columns{1};
    if (layers <= 1)
        return columns;
    for (int layer = 2; layer <= layers; ++layer)
        columns.push_back(layer);
    columns.push_back(kTotalColumn);
    return columns;
}

std::optional<double> RutDepth(const TRuttingCls& rutting, int row, int column)
{
    try
    {
        return rutting.GetRutDepth(row, column);
    }
    catch (const std::out_of_range&)
    {
        return std::nullopt;
    }
}

} // namespace

void THTMLCls::WriteRuttingResultsSection(int n, int asphaltLayers, const TRuttingCls& rutting)
{
    const int layers = std::min(asphaltLayers, kMaxAsphaltLayers);
    const std::vector<int> columns = DepthColumns(layers);
    const int depths = static_cast<int>(columns.size());
    Heading(n, Text(kResults));
    OpenDataTable();
    Row({Cell(EscText(kYear)).RowSpan(2),
         depths > 1 ? Cell(EscText(kRutDepth)).ColSpan(depths) : Cell(EscText(kRutDepth))});
    std::vector<THTMLCell> heads;
    for (const int column : columns)
        heads.push_back(Cell(EscText(column == kTotalColumn ? kTotal : kWearingCourse + column - 1)));
    Row(heads);
    // A row the table does not hold whole (a table smaller than its layers) is left out.
    for (int row = 0; row < rutting.RowCount(); ++row)
    {
        const std::optional<double> year = RutDepth(rutting, row, 0);
        std::vector<THTMLCell> cells;
        if (year)
            cells.push_back(Cell(Number().Fixed(*year, 0)));
        for (const int column : columns)
            if (const std::optional<double> depth = RutDepth(rutting, row, column))
                cells.push_back(Cell(Number().Fixed(*depth, 2)));
        if (static_cast<int>(cells.size()) == depths + 1)
            Row(cells);
    }
    CloseTable();
}

void THTMLCls::WriteGraphSection(int n, std::string_view imageFileName)
{
    Heading(n, Text(kGraph));
    Write("      <p><img src=\"" + std::string(imageFileName) + "\"></p>");
}
