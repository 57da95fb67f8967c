#include "editors/ClimateRecords.h"

#include <algorithm>

namespace
{

using R = TDBRequestKind;

template <class Row, class Load, class Save>
int WriteRowOf(const Row& row, Load load, Save save)
{
    std::vector<Row> stored;
    if (load(stored) != 0)
        return -2;
    return save(stored.empty() ? R::rkAppend : R::rkUpdate, row);
}

} // namespace

TLocalityMonths ReadLocalityMonths(TDimensionDB& db, std::int32_t villeId)
{
    TLocalityMonths months;
    std::vector<THistoMensuel> rows;
    if (db.LoadHistoTemperatures(villeId, R::rkHistoTemperatures, rows) == 0 && !rows.empty())
        months.Temperatures = rows.front();
    rows.clear();
    if (db.LoadRayonnementMensuel(villeId, R::rkRayonnementMensuel, rows) == 0 && !rows.empty())
        months.Radiations = rows.front();
    return months;
}

int WriteLocality(TDimensionDB& db, const TCityClimate& locality)
{
    const std::int32_t id = locality.Ville.VilleId;
    if (id <= 0)
        return -1;
    TDimensionDB::TTransaction transaction(db);
    if (!transaction.IsOpen())
        return -2;
    int code = WriteRowOf(
        locality.Ville, [&](std::vector<TVille>& rows) { return db.LoadVilles(id, R::rkVilles, rows); },
        [&](R kind, const TVille& row) { return db.SaveVilles(id, kind, row); });
    if (code == 0)
        code = WriteRowOf(
            locality.Temperatures,
            [&](std::vector<THistoMensuel>& rows)
            { return db.LoadHistoTemperatures(id, R::rkHistoTemperatures, rows); },
            [&](R kind, const THistoMensuel& row) { return db.SaveHistoTemperatures(id, kind, row); });
    if (code == 0)
        code = WriteRowOf(
            locality.Radiations,
            [&](std::vector<THistoMensuel>& rows)
            { return db.LoadRayonnementMensuel(id, R::rkRayonnementMensuel, rows); },
            [&](R kind, const THistoMensuel& row) { return db.SaveRayonnementMensuel(id, kind, row); });
    return code != 0 ? code : transaction.Commit();
}

int DeleteLocality(TDimensionDB& db, std::int32_t villeId)
{
    if (villeId <= 0)
        return -1;
    TDimensionDB::TTransaction transaction(db);
    if (!transaction.IsOpen())
        return -2;
    int code = db.DeleteHistoTemperatures(villeId, R::rkDelete);
    if (code == 0)
        code = db.DeleteRayonnementMensuel(villeId, R::rkDelete);
    if (code == 0)
        code = db.DeleteVilles(villeId, R::rkDelete);
    return code != 0 ? code : transaction.Commit();
}

bool NameUsedByAnother(const std::vector<TVille>& villes, const std::string& name, std::int32_t villeId)
{
    return std::any_of(villes.begin(), villes.end(),
                       [&](const TVille& ville) { return ville.VilleId != villeId && ville.Nom == name; });
}
