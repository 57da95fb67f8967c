#include "editors/TrafficHistogram.h"

#include "casemodel/CaseValueLimits.h"
#include "foundation/NumberFormat.h"
#include "foundation/RegionalSettings.h"

namespace
{

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// The limits each value column is held to, the same that a case file's classes are held to.
TTrafficValue ColumnValue(THistogramKind kind, int column)
{
    if (column == 0)
        return TTrafficValue::AxleLoad;
    return kind == THistogramKind::Simple ? TTrafficValue::Frequency : TTrafficValue::AxleCount;
}

} // namespace

int HistogramValueColumns(THistogramKind kind)
{
    return kind == THistogramKind::WeighInMotion ? 4 : 2;
}

int HistogramColumnDigits(THistogramKind kind, int column)
{
    return kind == THistogramKind::Simple && column == 1 ? 2 : 0;
}

TNumberRule HistogramColumnRule(THistogramKind kind, int column)
{
    TNumberRule rule;
    rule.Kind = HistogramColumnDigits(kind, column) == 0 ? TNumberKind::Whole : TNumberKind::Real;
    rule.Digits = HistogramColumnDigits(kind, column);
    rule.Bounds = {TrafficBounds(ColumnValue(kind, column))};
    return rule;
}

THistogramCell HistogramCell(THistogramKind kind, int column, double value, char separator)
{
    const std::string shown = FormatFixed(value, HistogramColumnDigits(kind, column), separator);
    return {shown, value, shown};
}

std::vector<THistogramCell> HistogramRow(THistogramKind kind, const THistoTrafic& histoClass, char separator)
{
    if (kind == THistogramKind::WeighInMotion)
        return {HistogramCell(kind, 0, histoClass.AxleWeight, separator),
                HistogramCell(kind, 1, histoClass.SimpleAxles, separator),
                HistogramCell(kind, 2, histoClass.TandemAxles, separator),
                HistogramCell(kind, 3, histoClass.TridemAxles, separator)};
    return {HistogramCell(kind, 0, histoClass.AxleWeight, separator),
            HistogramCell(kind, 1, histoClass.Frequency, separator)};
}

std::optional<THistogramPosition> FirstEmptyHistogramCell(const THistogramCells& cells)
{
    std::size_t columns = 0;
    for (const auto& row : cells)
        columns = std::max(columns, row.size());
    for (std::size_t column = 0; column < columns; ++column)
        for (std::size_t row = 0; row < cells.size(); ++row)
            if (column < cells[row].size() && IsBlank(cells[row][column].Text))
                return THistogramPosition{static_cast<int>(row), static_cast<int>(column)};
    return std::nullopt;
}

TNumberCheck CheckHistogramCell(THistogramKind kind, int column, const THistogramCell& cell)
{
    const TNumberRule rule = HistogramColumnRule(kind, column);
    const TNumberWords words;
    if (cell.Loaded && cell.Text == cell.LoadedText)
        return CheckNumberValue(*cell.Loaded, rule, words, '.');
    return CheckNumberText(cell.Text, rule, words, '.');
}

std::optional<THistogramFault> FirstRefusedHistogramCell(THistogramKind kind, const THistogramCells& cells)
{
    const int columns = HistogramValueColumns(kind);
    for (std::size_t row = 0; row < cells.size(); ++row)
        for (int column = 0; column < columns && column < static_cast<int>(cells[row].size()); ++column)
        {
            const TNumberCheck check =
                CheckHistogramCell(kind, column, cells[row][static_cast<std::size_t>(column)]);
            if (!check.Taken() && check.Verdict != TNumberVerdict::Empty)
                return THistogramFault{{static_cast<int>(row), column}, check};
        }
    return std::nullopt;
}

THistogramCode ReadHistogram(THistogramKind kind, const THistogramCells& cells, std::int32_t traficId,
                             const TNumberCheck* trucksObserved, bool checkFrequencySum, TTraficCls& traffic)
{
    using C = THistogramCode;
    const bool wim = kind == THistogramKind::WeighInMotion;
    std::int32_t observed = traffic.TrucksCount;
    if (wim && trucksObserved != nullptr)
    {
        if (trucksObserved->Verdict == TNumberVerdict::Empty)
            return C::TrucksObservedMissing;
        if (!trucksObserved->Taken())
            return C::TrucksObservedInvalid;
        observed = static_cast<std::int32_t>(trucksObserved->Value);
    }
    const int columns = HistogramValueColumns(kind);
    for (const auto& row : cells)
        for (int column = 0; column < columns; ++column)
            if (static_cast<int>(row.size()) <= column || IsBlank(row[static_cast<std::size_t>(column)].Text))
                return C::CellMissing;

    const C invalid[] = {C::AxleLoadInvalid, wim ? C::SingleInvalid : C::FrequencyInvalid, C::TandemInvalid,
                         C::TridemInvalid};
    if (const std::optional<THistogramFault> fault = FirstRefusedHistogramCell(kind, cells))
        return invalid[fault->Cell.Column];
    std::vector<THistoTrafic> classes;
    for (const auto& row : cells)
    {
        double values[4] = {};
        for (int column = 0; column < columns; ++column)
            values[column] = CheckHistogramCell(kind, column, row[static_cast<std::size_t>(column)]).Value;
        THistoTrafic histoClass;
        histoClass.TraficId = traficId;
        histoClass.AxleWeight = values[0];
        if (wim)
        {
            histoClass.SimpleAxles = static_cast<std::int32_t>(values[1]);
            histoClass.TandemAxles = static_cast<std::int32_t>(values[2]);
            histoClass.TridemAxles = static_cast<std::int32_t>(values[3]);
        }
        else
            histoClass.Frequency = values[1];
        classes.push_back(histoClass);
    }
    if (!wim && checkFrequencySum)
    {
        TTraficCls check;
        check.Classes = classes;
        if (!check.CheckHistogram())
            return C::FrequencySum;
    }
    traffic.Classes = std::move(classes);
    traffic.TrucksCount = observed;
    return C::Done;
}

double MeanAxlesToTwoDecimals(double mean)
{
    return ParsePortableReal(FormatFixed(mean, 2, '.')).value_or(mean);
}
