#pragma once
// One locality of the climate tables as the climate browser and its record editor handle it: the Villes
// row and its two monthly rows, which share the VilleId and are written and deleted together.
#include "editors/RegionalClimate.h"
#include "foundation/untDimDB.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The monthly rows of a locality that the database holds.
struct TLocalityMonths
{
    std::optional<THistoMensuel> Temperatures;
    std::optional<THistoMensuel> Radiations;
};

// Both monthly rows of the locality; a row that is missing or cannot be read is left empty.
TLocalityMonths ReadLocalityMonths(TDimensionDB& db, std::int32_t villeId);

// Writes the locality's three rows under its VilleId as one change of the database: a row is rewritten
// where it exists and appended where it does not. 0 done; otherwise nothing was written.
int WriteLocality(TDimensionDB& db, const TCityClimate& locality);

// Removes the locality's monthly rows and its Villes row as one change. 0 done; otherwise nothing was
// deleted.
int DeleteLocality(TDimensionDB& db, std::int32_t villeId);

// Whether a locality other than villeId has exactly that name (case-sensitive).
bool NameUsedByAnother(const std::vector<TVille>& villes, const std::string& name, std::int32_t villeId);
