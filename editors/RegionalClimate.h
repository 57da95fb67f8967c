#pragma once
// What the regional map reads of a locality and gives the case: the locality's row with its frost index
// and its twelve monthly temperatures and radiations, taken together, and the site the engineer states
// (ground-water depth, frost susceptibility of the soil).
#include "casemodel/untCas.h"
#include "casemodel/untClimat.h"
#include "foundation/untDimDB.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The three rows of one locality.
struct TCityClimate
{
    TVille Ville;
    THistoMensuel Temperatures;
    THistoMensuel Radiations;
};

// All three rows of the locality, or none: std::nullopt when a read fails or one of the rows is missing,
// so that a case never takes one locality's name with another locality's months.
std::optional<TCityClimate> ReadCityClimate(TDimensionDB& db, std::int32_t villeId);

// The twelve values summed from January to December, divided by 12.
double MeanOfMonths(const THistoMensuel& months);
// The same for the case's monthly temperatures.
double MeanMonthlyTemperature(const TClimatCls& climat);

// What the map shows of a locality: its frost index (none without its row) and its mean temperature
// (0 without its temperatures).
struct TCityShown
{
    std::optional<double> FrostIndex;
    double MeanTemperature = 0.0;
};
TCityShown ShowCity(TDimensionDB& db, std::int32_t villeId);

// The Id of the last locality of that exact name (case-sensitive); 0 when none has it.
std::int32_t CityIdOfName(const std::vector<TVille>& villes, const std::string& name);

// The site as the map's OK states it.
struct TSiteChoice
{
    bool KnownDepth = false;
    double Depth = 0.0; // mm; the numbered default when the depth is not known
    std::int32_t GroundFreezing = 0;
};

// The case's climate becomes the locality's, with the site's depth and soil; the seasonal pavement
// temperatures are left as they were.
void ApplyCityClimate(TClimatCls& climat, const TCityClimate& city, const TSiteChoice& site);

// Whether a thermal-gradient model counts for the case: a concrete pavement, a strengthening over an
// existing concrete slab, or an asphalt structure with a concrete surface layer. The design computations
// of other cases take no gradient into account, so the regional map offers its chooser only for these.
bool UsesThermalGradient(const TCasCls& cas);
