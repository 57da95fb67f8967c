#pragma once
// The surface layers of an opened case whose material the design database does not hold: a catalogue
// mix, a concrete or a known-moduli mix deleted since the case was saved, or a case from another
// installation. The design window names them on opening, before the structure form refuses to compute
// and the save refuses to write a known-moduli layer without its mix.
#include <cstdint>
#include <string>
#include <vector>

class TCasCls;
class TDimensionDB;

struct TMissingMaterial
{
    int Layer = 0;       // surface layer from 1
    std::string Name;    // as the case keeps it
    std::int32_t Id = 0; // the row the layer names
};

// In layer order; none for a rigid case, a case without structure or one not completely entered, and for
// the layers of existing pavement, which name no row.
std::vector<TMissingMaterial> MissingLayerMaterials(const TCasCls& cas, TDimensionDB& db);
