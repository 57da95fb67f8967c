#pragma once
// The picture of the regional map: the example region's locality zones, the rectangles the map window
// tests clicks against, each tinted by its frost index and labelled with its locality's name, the zones
// outside the region hatched, and a legend in the region's empty south-west corner. It traces no real
// place: it is a schematic of the rectangles. The build draws one picture per language from the shipped
// design databases.
#include "editors/CityAreas.h"
#include "foundation/untTypesDB.h"

#include <QImage>
#include <string>
#include <vector>

// The legend's words in the picture's language.
struct TMapLegend
{
    std::string FrostIndexTitle; // "Indice de gel (°C.jours)"
    std::string Outside;         // "Hors de la région"
};

// A picture of kRegionalMapWidth x kRegionalMapHeight pixels; a zone whose locality the list lacks is
// drawn as outside the region.
QImage DrawRegionalMap(const TCityAreasCls& areas, const std::vector<TVille>& localities,
                       const TMapLegend& legend);
