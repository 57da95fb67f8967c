#include "editors/RegionalClimate.h"

#include "casemodel/StructureSemiRigideCls.h"
#include "casemodel/StructureSoupleCls.h"

#include <algorithm>

namespace
{

// The one row of the locality in a monthly table; none when the read fails or finds no row.
std::optional<THistoMensuel> ReadMonths(TDimensionDB& db, std::int32_t villeId, bool temperatures)
{
    std::vector<THistoMensuel> rows;
    const int code = temperatures
                         ? db.LoadHistoTemperatures(villeId, TDBRequestKind::rkHistoTemperatures, rows)
                         : db.LoadRayonnementMensuel(villeId, TDBRequestKind::rkRayonnementMensuel, rows);
    if (code != 0 || rows.empty())
        return std::nullopt;
    return rows.front();
}

std::optional<TVille> ReadVille(TDimensionDB& db, std::int32_t villeId)
{
    std::vector<TVille> rows;
    if (db.LoadVilles(villeId, TDBRequestKind::rkVilles, rows) != 0 || rows.empty())
        return std::nullopt;
    return rows.front();
}

} // namespace

std::optional<TCityClimate> ReadCityClimate(TDimensionDB& db, std::int32_t villeId)
{
    if (villeId <= 0)
        return std::nullopt;
    const auto ville = ReadVille(db, villeId);
    const auto temperatures = ReadMonths(db, villeId, true);
    const auto radiations = ReadMonths(db, villeId, false);
    if (!ville || !temperatures || !radiations)
        return std::nullopt;
    return TCityClimate{*ville, *temperatures, *radiations};
}

double MeanOfMonths(const THistoMensuel& months)
{
    double sum = 0.0;
    for (const double value : months.Mois)
        sum += value;
    return sum / 12.0;
}

double MeanMonthlyTemperature(const TClimatCls& climat)
{
    double sum = 0.0;
    for (int month = 1; month <= 12; ++month)
        sum += climat.GetMonthlyTemperature(month);
    return sum / 12.0;
}

TCityShown ShowCity(TDimensionDB& db, std::int32_t villeId)
{
    TCityShown shown;
    if (const auto ville = ReadVille(db, villeId))
        shown.FrostIndex = ville->IndiceGel;
    if (const auto temperatures = ReadMonths(db, villeId, true))
        shown.MeanTemperature = MeanOfMonths(*temperatures);
    return shown;
}

std::int32_t CityIdOfName(const std::vector<TVille>& villes, const std::string& name)
{
    std::int32_t id = 0;
    for (const TVille& ville : villes)
        if (ville.Nom == name)
            id = ville.VilleId;
    return id;
}

void ApplyCityClimate(TClimatCls& climat, const TCityClimate& city, const TSiteChoice& site)
{
    climat.CityId = city.Ville.VilleId;
    climat.Name = city.Ville.Nom;
    climat.FrostIndex = city.Ville.IndiceGel;
    for (int month = 1; month <= 12; ++month)
    {
        climat.SetMonthlyTemperature(month, city.Temperatures.Mois[static_cast<std::size_t>(month - 1)]);
        climat.SetMonthlyRadiation(month, city.Radiations.Mois[static_cast<std::size_t>(month - 1)]);
    }
    climat.WaterslickDepth = site.Depth;
    climat.KnownDepth = site.KnownDepth;
    climat.GroundFreezing = site.GroundFreezing;
    climat.IsSet = true;
}

bool UsesThermalGradient(const TCasCls& cas)
{
    if (cas.StructType() == TStructureKind::Rigid || cas.ReinforceType == TReinforceKind::OverlayOnConcrete ||
        cas.ReinforceType == TReinforceKind::InlayOnConcrete)
        return true;
    const TAsphaltStructureCls* asphalt = cas.Souple();
    if (asphalt == nullptr)
        asphalt = cas.SemiRigide();
    if (asphalt == nullptr)
        return false;
    for (int i = 1; i <= std::min(asphalt->SurfaceLayerCount, TAsphaltStructureCls::kMaxSurfaceLayers); ++i)
    {
        const TSurfaceLayerMaterial material = asphalt->GetLayerMaterial(i);
        if (material == TSurfaceLayerMaterial::ExistingConcrete ||
            material == TSurfaceLayerMaterial::NewConcrete)
            return true;
    }
    return false;
}
