// The tables of asphalt mixes with known moduli: "KnownModuliAsphaltName" (one row per mix) and
// "KnownModuliAsphaltValue" (its measured points).
#include "foundation/KnownModuliAsphaltCls.h"
#include "foundation/untDimDB.h"

namespace
{

constexpr std::string_view kName = "KnownModuliAsphaltName";
constexpr std::string_view kValue = "KnownModuliAsphaltValue";

// Runs one of this family's fixed query texts, handing each row to onRow in key order; throws on failure.
void ForEachRow(platform::TSqlDatabase& db, const std::string& sql,
                const std::function<void(const TDBRow&)>& onRow)
{
    platform::TSqlStatement statement = db.Prepare(sql + " ORDER BY rowid");
    while (statement.Step())
        onRow(TDBRow(statement));
}

// The mix's own columns; its values are read separately.
void FillMix(const TDBRow& row, TKnownModuliAsphaltCls& mix)
{
    TKnownModuliAsphaltCls read;
    read.Id = row.Int(0);
    read.Name = row.Text(1);
    read.WearingCourse = row.Bool(2);
    read.Locked = row.Bool(3);
    read.State = row.Int(4);
    read.Epsi6 = row.Real(5);
    mix = std::move(read);
}

// The value columns: the modulus comes before the frequency.
THMAValueCls ReadValue(const TDBRow& row)
{
    THMAValueCls value;
    value.Id = row.Int(0);
    value.NameId = row.Int(1);
    value.Temperature = row.Real(2);
    value.Modulus = row.Real(3);
    value.Frequency = row.Real(4);
    return value;
}

TDBValues ValueColumns(const THMAValueCls& value)
{
    return {DBValue(value.NameId), DBValue(value.Temperature), DBValue(value.Modulus),
            DBValue(value.Frequency)};
}

TDBValues MixColumns(const TKnownModuliAsphaltCls& mix)
{
    return {DBValue(mix.Name), DBValue(mix.WearingCourse), DBValue(mix.Locked), DBValue(mix.State),
            DBValue(mix.Epsi6)};
}

std::string SelectWhere(std::string_view table, std::string_view column, std::int32_t id)
{
    return "SELECT * FROM " + std::string(table) + " WHERE " + std::string(column) + " = " +
           std::to_string(id);
}

} // namespace

int TDimensionDB::LoadKnownModuliAsphaltValues(std::int32_t nameId, THMAValueListCls& values)
{
    if (nameId == 0)
        return -1;
    values.Clear();
    try
    {
        ForEachRow(Connection(), SelectWhere(kValue, "KnownModuliAsphaltNameId", nameId),
                   [&](const TDBRow& row) { values.Add(ReadValue(row)); });
    }
    catch (const std::exception& e)
    {
        return DesignDatabaseRefused(e);
    }
    return 0;
}

int TDimensionDB::LoadKnownModuliAsphalt(std::int32_t id, TKnownModuliAsphaltCls& mix)
{
    if (id == 0)
        return -1;
    mix.Clear();
    try
    {
        bool found = false;
        ForEachRow(Connection(), SelectWhere(kName, "Id", id),
                   [&](const TDBRow& row)
                   {
                       FillMix(row, mix);
                       found = true;
                   });
        if (found && LoadKnownModuliAsphaltValues(mix.Id, mix.Values) != 0)
            return -2;
    }
    catch (const std::exception& e)
    {
        return DesignDatabaseRefused(e);
    }
    return 0;
}

int TDimensionDB::LoadKnownModuliAsphaltList(bool wearingCourse, std::vector<TKnownModuliAsphaltCls>& list)
{
    // Any non-zero flag is true; the engine has no TRUE/FALSE keywords.
    const std::string sql =
        "SELECT * FROM " + std::string(kName) + " WHERE IsWearingCourse " + (wearingCourse ? "<> 0" : "= 0");
    try
    {
        ForEachRow(Connection(), sql,
                   [&](const TDBRow& row)
                   {
                       TKnownModuliAsphaltCls mix;
                       FillMix(row, mix);
                       if (LoadKnownModuliAsphaltValues(mix.Id, mix.Values) != 0)
                           throw platform::SqlError("No values");
                       list.push_back(std::move(mix));
                   });
    }
    catch (const std::exception& e)
    {
        return DesignDatabaseRefused(e);
    }
    return 0;
}

int TDimensionDB::SaveKnownModuliAsphaltValue(TDBRequestKind kind, const THMAValueCls& value)
{
    if (kind == TDBRequestKind::rkAppend)
    {
        std::int32_t id = 0;
        if (NextFreeId(kValue, id) != 0)
            return -2;
        return WriteRow(kValue, "Id", id, kind, ValueColumns(value));
    }
    if (kind == TDBRequestKind::rkUpdate)
        return WriteRow(kValue, "Id", value.Id, kind, ValueColumns(value));
    return -2;
}

int TDimensionDB::SaveKnownModuliAsphaltValues(TDBRequestKind kind, const THMAValueListCls& values)
{
    return InTransaction(
        [&]
        {
            for (const THMAValueCls& value : values)
                if (SaveKnownModuliAsphaltValue(kind, value) != 0)
                    return -2;
            return 0;
        });
}

int TDimensionDB::SaveKnownModuliAsphalt(TDBRequestKind kind, const TKnownModuliAsphaltCls& mix)
{
    if (mix.Id == 0)
        return -1;
    if (kind != TDBRequestKind::rkAppend && kind != TDBRequestKind::rkUpdate)
        return -2;
    // The mix's row and its values change together or not at all.
    return InTransaction(
        [&]
        {
            if (WriteRow(kName, "Id", mix.Id, kind, MixColumns(mix)) != 0)
                return -2;
            return SaveKnownModuliAsphaltValues(kind, mix.Values) != 0 ? -2 : 0;
        });
}

int TDimensionDB::DeleteKnownModuliAsphaltValue(std::int32_t id)
{
    return DeleteRow(kValue, "Id", id, TDBRequestKind::rkDelete);
}

int TDimensionDB::DeleteKnownModuliAsphaltValues(std::int32_t nameId)
{
    return DeleteRows(kValue, "KnownModuliAsphaltNameId", nameId, TDBRequestKind::rkDelete);
}

int TDimensionDB::DeleteKnownModuliAsphalt(std::int32_t id)
{
    if (id == 0)
        return -1;
    // Values go as well when their mix's row is already gone: a mix created later under the freed Id
    // must not inherit them.
    return InTransaction(
        [&]
        {
            if (DeleteKnownModuliAsphaltValues(id) != 0)
                return -2;
            return DeleteRow(kName, "Id", id, TDBRequestKind::rkDelete);
        });
}
