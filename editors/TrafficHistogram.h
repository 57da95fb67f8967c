#pragma once
// The axle-load histogram of a traffic entry as the grid of both traffic windows holds it: the texts of
// its value cells, what each column must read as, and the reading of the whole grid into the classes of
// a traffic, with the failure codes both windows show.
#include "casemodel/untTrafic.h"
#include "foundation/NumberRules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One value cell: its text, and the value it was filled with while the text is still the one shown for
// it, so that a class read back unchanged keeps its value to the bit instead of the coarser one shown.
struct THistogramCell
{
    std::string Text;
    std::optional<double> Loaded;
    std::string LoadedText;
};

// The value cells of each class in grid order: axle load and frequency for a simple histogram; axle load
// and the single, tandem and tridem axle counts for a weigh-in-motion histogram.
using THistogramCells = std::vector<std::vector<THistogramCell>>;

// The failures of reading a histogram, numbered as the traffic windows number their input errors.
enum class THistogramCode : int
{
    Done = 0,
    TrucksObservedMissing = 14,
    TrucksObservedInvalid = 15,
    CellMissing = 16,
    AxleLoadInvalid = 17,
    FrequencyInvalid = 18,
    SingleInvalid = 19,
    TandemInvalid = 20,
    TridemInvalid = 21,
    FrequencySum = 22,
};

// The number of value columns of the kind (2 or 4).
int HistogramValueColumns(THistogramKind kind);
// The decimals a value column is shown with: whole kN for loads, 2 for frequencies, none for counts.
int HistogramColumnDigits(THistogramKind kind, int column);
// What a value column's cells must hold, without their name: whole axle loads (kN; the case file keeps them
// whole) and axle counts, frequencies (%) shown with two decimals, each within the limits that the classes
// of a case file are held to.
TNumberRule HistogramColumnRule(THistogramKind kind, int column);
// The cell showing the value with its column's decimals.
THistogramCell HistogramCell(THistogramKind kind, int column, double value, char separator);
// The value cells of a class.
std::vector<THistogramCell> HistogramRow(THistogramKind kind, const THistoTrafic& histoClass, char separator);

// The first empty cell, column by column as the required-field check looks at them; none when full.
struct THistogramPosition
{
    int Row = 0;
    int Column = 0;
};
std::optional<THistogramPosition> FirstEmptyHistogramCell(const THistogramCells& cells);

// The verdict on one cell by its column's rule: the value it was filled with while its text is unchanged,
// otherwise its text as typed. The refusal text is left to the window, which names the cell.
TNumberCheck CheckHistogramCell(THistogramKind kind, int column, const THistogramCell& cell);

// The first cell, class by class, whose text is there but refused by its column's rule, with the verdict.
struct THistogramFault
{
    THistogramPosition Cell;
    TNumberCheck Check;
};
std::optional<THistogramFault> FirstRefusedHistogramCell(THistogramKind kind, const THistogramCells& cells);

// Reads every class into the traffic's classes (replacing them), each with the TraficId given. A
// weigh-in-motion histogram reads the trucks observed first (its check from the trucks-observed field;
// none skips it) into TrucksCount; a simple one reads the frequencies and, when asked, requires them to
// sum to about 100 %. Every cell must hold a text (16) that its column's rule takes (17 to 21, the first
// refused cell as FirstRefusedHistogramCell finds it). The traffic's classes are replaced only when
// everything was read.
THistogramCode ReadHistogram(THistogramKind kind, const THistogramCells& cells, std::int32_t traficId,
                             const TNumberCheck* trucksObserved, bool checkFrequencySum, TTraficCls& traffic);

// The mean number of axles per truck of a weigh-in-motion traffic as the windows keep it: to two decimals.
double MeanAxlesToTwoDecimals(double mean);
