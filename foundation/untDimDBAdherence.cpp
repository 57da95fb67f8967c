// The interlayer adherence tables: "ModelAdherence", "TypeAdherence", "AdherenceCouches".
#include "foundation/NumberFormat.h"
#include "foundation/untDimDB.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace
{

constexpr std::string_view kModelAdherence = "ModelAdherence";
constexpr std::string_view kTypeAdherence = "TypeAdherence";
constexpr std::string_view kAdherenceCouches = "AdherenceCouches";

// Coefficient rows of each interface kind: one per age period.
constexpr int kPeriodCount = 4;

// The parent kind selects the coefficient rows of one "TypeAdherence" row.
constexpr TDBRequestKind kByTypeAdherence = TDBRequestKind::rkTypeAdherence;

// Coefficients are kept with two decimals: the value as written with two decimals, read back.
double RoundToHundredths(double value)
{
    if (!std::isfinite(value))
        throw std::invalid_argument("a coefficient is not a finite number");
    const std::string text = FormatFixed(value, 2, '.');
    double rounded = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

// The period code column holds whole numbers: a code that is not whole after the rounding to two
// decimals cannot be stored faithfully and fails the write.
std::int32_t StoredPeriodCode(double code)
{
    const double rounded = RoundToHundredths(code);
    if (rounded != std::trunc(rounded) || rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max())
        throw std::invalid_argument("a period code is not a whole number");
    return static_cast<std::int32_t>(rounded);
}

// The period of a code (10 to 19 is period 1 ... 40 to 49 period 4), or 0 when it names none.
int PeriodOfCode(std::int32_t code)
{
    const int period = code / 10;
    return code >= 10 && period <= kPeriodCount ? period : 0;
}

TModelADH ReadModelADH(const TDBRow& row)
{
    return {row.Int(0), row.Text(1), row.Bool(2), row.Int(3)};
}

TTypeADH ReadTypeADH(const TDBRow& row)
{
    return {row.Int(0), row.Int(1), row.Int(2)};
}

TDBValues CoucheValues(const TCoucheADH& entry)
{
    return {DBValue(StoredPeriodCode(entry.Code)), DBValue(RoundToHundredths(entry.Coefficient))};
}

} // namespace

int TDimensionDB::LoadModelAdherence(std::int32_t id, TDBRequestKind kind, std::vector<TModelADH>& list)
{
    return ReadList(kModelAdherence, id, kind, {{TDBRequestKind::rkModelAdherence, "Id"}}, list,
                    ReadModelADH);
}

int TDimensionDB::LoadTypeAdherence(std::int32_t value, TDBRequestKind kind, std::vector<TTypeADH>& list)
{
    return ReadList(kTypeAdherence, value, kind,
                    {{TDBRequestKind::rkTypeAdherence, "Id"}, {TDBRequestKind::rkModelAdherence, "ModelID"}},
                    list, ReadTypeADH);
}

int TDimensionDB::LoadAdherenceCouches(std::int32_t typeAdherenceId, TACoucheADH& entries)
{
    return ReadRows(
        kAdherenceCouches, typeAdherenceId, kByTypeAdherence, {{kByTypeAdherence, "TypeAdherenceID"}}, [] {},
        [&](const TDBRow& row)
        {
            const std::int32_t code = row.Int(1);
            const double coefficient = RoundToHundredths(row.Real(2));
            // A row of no period (an external edit) has no entry to go to.
            if (const int period = PeriodOfCode(code); period != 0)
            {
                entries[static_cast<std::size_t>(period)].Code = code;
                entries[static_cast<std::size_t>(period)].Coefficient = coefficient;
            }
        });
}

int TDimensionDB::SaveModelAdherence(TDBRequestKind kind, const TModelADH& record)
{
    return WriteRow(kModelAdherence, "Id", record.Id, kind,
                    {DBValue(record.Nom), DBValue(record.Locked), DBValue(record.Etat)});
}

int TDimensionDB::SaveTypeAdherence(TDBRequestKind kind, const TTypeADH& record)
{
    return WriteRow(kTypeAdherence, "Id", record.Id, kind,
                    {DBValue(record.ModelID), DBValue(record.TypeInterface)});
}

int TDimensionDB::SaveAdherenceCouches(std::int32_t typeAdherenceId, TDBRequestKind kind,
                                       const TACoucheADH& entries)
{
    if (typeAdherenceId == 0)
        return -1;
    if (kind == TDBRequestKind::rkAppend)
        return InTransaction(
            [&]
            {
                // New rows follow the largest Id; an empty table starts at 1.
                std::int32_t largest = 0;
                const int read = ReadRows(
                    kAdherenceCouches, 0, TDBRequestKind::rkAll, {}, [] {},
                    [&](const TDBRow& row) { largest = std::max(largest, row.Int(0)); });
                if (read != 0 || largest > std::numeric_limits<std::int32_t>::max() - kPeriodCount)
                    return -2;
                for (int period = 1; period <= kPeriodCount; ++period)
                {
                    TDBValues values = CoucheValues(entries[static_cast<std::size_t>(period)]);
                    values.push_back(DBValue(typeAdherenceId));
                    if (WriteRow(kAdherenceCouches, "Id", largest + period, kind, values) != 0)
                        return -2;
                }
                return 0;
            });
    if (kind == TDBRequestKind::rkUpdate)
        return InTransaction(
            [&]
            {
                // Only the first four rows have an entry; any further row stays as it is.
                std::vector<std::int32_t> ids;
                if (ReadRows(
                        kAdherenceCouches, typeAdherenceId, kByTypeAdherence,
                        {{kByTypeAdherence, "TypeAdherenceID"}}, [] {},
                        [&](const TDBRow& row) { ids.push_back(row.Int(0)); }) != 0)
                    return -2;
                ids.resize(std::min<std::size_t>(ids.size(), kPeriodCount));
                for (std::size_t i = 0; i < ids.size(); ++i)
                    if (WriteRow(kAdherenceCouches, "Id", ids[i], kind, CoucheValues(entries[i + 1])) != 0)
                        return -2;
                return 0;
            });
    return -2;
}

int TDimensionDB::DeleteModelAdherence(std::int32_t id, TDBRequestKind kind)
{
    return DeleteRow(kModelAdherence, "Id", id, kind);
}

int TDimensionDB::DeleteTypeAdherence(std::int32_t id, TDBRequestKind kind)
{
    return DeleteRow(kTypeAdherence, "Id", id, kind);
}

int TDimensionDB::DeleteAdherenceCouches(std::int32_t typeAdherenceId, TDBRequestKind kind)
{
    return DeleteRows(kAdherenceCouches, "TypeAdherenceID", typeAdherenceId, kind);
}
