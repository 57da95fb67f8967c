// The traffic tables: "Trafics" (traffic models), "HistogrammesTrafic" (their axle-load classes) and
// "LoadsByDevice" (the loads of the deflection-measuring devices).
#include "foundation/untDimDB.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace
{

constexpr std::string_view kTrafics = "Trafics";
constexpr std::string_view kHistogrammesTrafic = "HistogrammesTrafic";
constexpr std::string_view kLoadsByDevice = "LoadsByDevice";

// The column of "Trafics" that names the model's corrected-daily-truck parameters row.
constexpr int kCTDNParamsColumn = 11;

// Columns that a model may leave empty: anything but a 32-bit integer reads as -1.
std::int32_t IntegerOrNone(const TDBRow& row, int column)
{
    const platform::SqlValue value = row.Value(column);
    const auto* whole = std::get_if<std::int64_t>(&value);
    if (whole == nullptr || *whole < std::numeric_limits<std::int32_t>::min() ||
        *whole > std::numeric_limits<std::int32_t>::max())
        return -1;
    return static_cast<std::int32_t>(*whole);
}

TTrafic ReadTrafic(const TDBRow& row)
{
    return {row.Int(0),
            row.Text(1),
            row.Int(2),
            row.Int(3),
            row.Int(4),
            row.Int(5),
            row.Real(6),
            row.Int(7),
            row.Real(8),
            row.Bool(9),
            row.Int(10),
            IntegerOrNone(row, kCTDNParamsColumn),
            row.Bool(12),
            IntegerOrNone(row, 13),
            IntegerOrNone(row, 14)};
}

// Columns 1 to 14 of a model, with the given value in the parameters column.
TDBValues TraficValues(const TTrafic& record, const platform::SqlValue& paramsId)
{
    return {DBValue(record.Name),
            DBValue(record.HistoType),
            DBValue(record.TrucksCount),
            DBValue(record.TrucksByDay),
            DBValue(record.WorkDays),
            DBValue(record.IncreaseRate),
            DBValue(record.LifeExpectancy),
            DBValue(record.AxlesTruckAverage),
            DBValue(record.Locked),
            DBValue(record.Etat),
            paramsId,
            DBValue(record.IsCTDNManual),
            DBValue(record.CTDNCsrCsValue),
            DBValue(record.CTDNCrValue)};
}

THistoTrafic ReadHistoTrafic(const TDBRow& row)
{
    return {row.Int(0), row.Int(1), row.Real(2), row.Real(3), row.Int(4), row.Int(5), row.Int(6)};
}

// Columns 1 to 6 of a class.
TDBValues ClassValues(std::int32_t traficId, const THistoTrafic& record)
{
    return {DBValue(traficId),           DBValue(record.AxleWeight),  DBValue(record.Frequency),
            DBValue(record.SimpleAxles), DBValue(record.TandemAxles), DBValue(record.TridemAxles)};
}

TLoadByDevice ReadLoadByDevice(const TDBRow& row)
{
    return {row.Int(0),  row.Text(1), row.Int(2),  row.Real(3), row.Real(4),
            row.Real(5), row.Real(6), row.Real(7), row.Bool(8), row.Int(9)};
}

} // namespace

int TDimensionDB::LoadTrafics(std::int32_t id, TDBRequestKind kind, std::vector<TTrafic>& list)
{
    return ReadList(kTrafics, id, kind, {{TDBRequestKind::rkTrafics, "Id"}}, list, ReadTrafic);
}

int TDimensionDB::SaveTrafics(std::int32_t id, TDBRequestKind kind, const TTrafic& record)
{
    if (record.CTDNParamsId > 0)
        return WriteRow(kTrafics, "Id", id, kind, TraficValues(record, DBValue(record.CTDNParamsId)));
    if (kind != TDBRequestKind::rkUpdate)
        return WriteRow(kTrafics, "Id", id, kind, TraficValues(record, platform::SqlNull{}));
    // A model written without a parameters row keeps the one its row names.
    return InTransaction(
        [&]
        {
            std::optional<platform::SqlValue> kept;
            const int read = ReadRows(
                kTrafics, id, TDBRequestKind::rkTrafics, {{TDBRequestKind::rkTrafics, "Id"}}, [] {},
                [&](const TDBRow& row)
                {
                    if (!kept)
                        kept = row.Value(kCTDNParamsColumn);
                });
            if (read != 0 || !kept)
                return read;
            return WriteRow(kTrafics, "Id", id, kind, TraficValues(record, *kept));
        });
}

int TDimensionDB::DeleteTrafics(std::int32_t id, TDBRequestKind kind)
{
    return DeleteRow(kTrafics, "Id", id, kind);
}

int TDimensionDB::LoadHistogrammesTrafic(std::int32_t id, std::int32_t traficId, TDBRequestKind kind,
                                         std::vector<THistoTrafic>& list)
{
    const std::int32_t key = kind == TDBRequestKind::rkTrafics ? traficId : id;
    return ReadList(kHistogrammesTrafic, key, kind,
                    {{TDBRequestKind::rkTrafics, "TraficId"}, {TDBRequestKind::rkHistogrammesTrafic, "Id"}},
                    list, ReadHistoTrafic);
}

int TDimensionDB::SaveHistogrammesTrafic(std::int32_t traficId, TDBRequestKind kind,
                                         const std::vector<THistoTrafic>& list)
{
    if (traficId == 0)
        return -1;
    if (kind != TDBRequestKind::rkAppend && kind != TDBRequestKind::rkUpdate)
        return -2;
    const bool append = kind == TDBRequestKind::rkAppend;
    return InTransaction(
        [&]
        {
            // The rows to write: on an append new Ids after the largest of the table (an empty table starts
            // at 1); on an update the model's classes in key order.
            std::vector<std::int32_t> rowIds;
            std::int32_t largest = 0;
            const int read = ReadRows(
                kHistogrammesTrafic, traficId, append ? TDBRequestKind::rkAll : TDBRequestKind::rkTrafics,
                {{TDBRequestKind::rkTrafics, "TraficId"}}, [] {},
                [&](const TDBRow& row)
                {
                    rowIds.push_back(row.Int(0));
                    largest = std::max(largest, rowIds.back());
                });
            if (read != 0)
                return read;
            if (append)
            {
                if (list.size() >
                    static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - largest))
                    return -2;
                rowIds.clear();
                for (std::size_t i = 0; i < list.size(); ++i)
                    rowIds.push_back(++largest);
            }
            // Every class of the model needs its record; records beyond the classes are ignored.
            if (list.size() < rowIds.size())
                return -2;
            for (std::size_t i = 0; i < rowIds.size(); ++i)
            {
                const std::int32_t owner = append ? list[i].TraficId : traficId;
                const int written =
                    WriteRow(kHistogrammesTrafic, "Id", rowIds[i], kind, ClassValues(owner, list[i]));
                if (written != 0)
                    return written;
            }
            return 0;
        });
}

int TDimensionDB::DeleteHistogrammesTrafic(std::int32_t traficId, TDBRequestKind kind)
{
    return DeleteRows(kHistogrammesTrafic, "TraficId", traficId, kind);
}

int TDimensionDB::LoadLoadsByDevice(std::int32_t id, TDBRequestKind kind, std::vector<TLoadByDevice>& list)
{
    return ReadList(kLoadsByDevice, id, kind, {{TDBRequestKind::rkLoadsByDevice, "Id"}}, list,
                    ReadLoadByDevice);
}
