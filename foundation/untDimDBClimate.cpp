// The parameter and climate tables: "Parametres", "Villes", "HistoTemperatures", "RayonnementMensuel".
#include "foundation/untDimDB.h"

namespace
{

constexpr std::string_view kParametres = "Parametres";
constexpr std::string_view kVilles = "Villes";
constexpr std::string_view kHistoTemperatures = "HistoTemperatures";
constexpr std::string_view kRayonnementMensuel = "RayonnementMensuel";

TParametre ReadParametre(const TDBRow& row)
{
    return {row.Int(0), row.Text(1), row.Real(2), row.Bool(3), row.Int(4)};
}

TVille ReadVille(const TDBRow& row)
{
    return {row.Int(0), row.Text(1), row.Real(2), row.Bool(3), row.Int(4)};
}

THistoMensuel ReadHistoMensuel(const TDBRow& row)
{
    THistoMensuel record;
    record.VilleId = row.Int(0);
    for (int month = 1; month <= 12; ++month)
        record.Mois[static_cast<std::size_t>(month - 1)] = row.Real(month);
    return record;
}

TDBValues MonthValues(const THistoMensuel& record)
{
    TDBValues values;
    for (double value : record.Mois)
        values.push_back(DBValue(value));
    return values;
}

} // namespace

int TDimensionDB::LoadParametres(std::int32_t id, TDBRequestKind kind, std::vector<TParametre>& list)
{
    return ReadList(kParametres, id, kind, {{TDBRequestKind::rkParametres, "Id"}}, list, ReadParametre);
}

int TDimensionDB::LoadParameterValues(std::int32_t id, TDBRequestKind kind, TAParametre& values)
{
    // The array keeps its content when no row is read.
    TAParametre read;
    const int result = ReadRows(
        kParametres, id, kind, {{TDBRequestKind::rkParametres, "Id"}}, [] {},
        [&](const TDBRow& row) { read.push_back(row.Real(2)); });
    if (result == 0 && !read.empty())
        values = std::move(read);
    return result;
}

int TDimensionDB::SaveParametres(std::int32_t id, TDBRequestKind kind, const TParametre& record)
{
    // A new parameter gets its name and value only; its lock flag and state take the table's defaults.
    if (kind == TDBRequestKind::rkAppend)
        return WriteRow(kParametres, "Id", id, kind, {DBValue(record.Nom), DBValue(record.Valeur)});
    return WriteRow(
        kParametres, "Id", id, kind,
        {DBValue(record.Nom), DBValue(record.Valeur), DBValue(record.Locked), DBValue(record.Etat)});
}

int TDimensionDB::LoadVilles(std::int32_t villeId, TDBRequestKind kind, std::vector<TVille>& list)
{
    return ReadList(kVilles, villeId, kind, {{TDBRequestKind::rkVilles, "VilleId"}}, list, ReadVille);
}

int TDimensionDB::SaveVilles(std::int32_t villeId, TDBRequestKind kind, const TVille& record)
{
    return WriteRow(
        kVilles, "VilleId", villeId, kind,
        {DBValue(record.Nom), DBValue(record.IndiceGel), DBValue(record.Locked), DBValue(record.Etat)});
}

int TDimensionDB::DeleteVilles(std::int32_t villeId, TDBRequestKind kind)
{
    return DeleteRow(kVilles, "VilleId", villeId, kind);
}

int TDimensionDB::LoadHistoTemperatures(std::int32_t villeId, TDBRequestKind kind,
                                        std::vector<THistoMensuel>& list)
{
    return ReadList(kHistoTemperatures, villeId, kind, {{TDBRequestKind::rkHistoTemperatures, "VilleId"}},
                    list, ReadHistoMensuel);
}

int TDimensionDB::SaveHistoTemperatures(std::int32_t villeId, TDBRequestKind kind,
                                        const THistoMensuel& record)
{
    return WriteRow(kHistoTemperatures, "VilleId", villeId, kind, MonthValues(record));
}

int TDimensionDB::DeleteHistoTemperatures(std::int32_t villeId, TDBRequestKind kind)
{
    return DeleteRow(kHistoTemperatures, "VilleId", villeId, kind);
}

int TDimensionDB::LoadRayonnementMensuel(std::int32_t villeId, TDBRequestKind kind,
                                         std::vector<THistoMensuel>& list)
{
    return ReadList(kRayonnementMensuel, villeId, kind, {{TDBRequestKind::rkRayonnementMensuel, "VilleId"}},
                    list, ReadHistoMensuel);
}

int TDimensionDB::SaveRayonnementMensuel(std::int32_t villeId, TDBRequestKind kind,
                                         const THistoMensuel& record)
{
    return WriteRow(kRayonnementMensuel, "VilleId", villeId, kind, MonthValues(record));
}

int TDimensionDB::DeleteRayonnementMensuel(std::int32_t villeId, TDBRequestKind kind)
{
    return DeleteRow(kRayonnementMensuel, "VilleId", villeId, kind);
}
