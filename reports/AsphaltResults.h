#pragma once
// What the flexible and semi-rigid report sections decide from a structure before they write anything,
// and their reads of the per-class result tables, which never go past what the computation sized. The
// structures' accessors refuse an index outside the sized tables; a refused read belongs to a load class,
// an axle type or a period that was not computed (the traffic or the structure changed after the
// computation), and the report leaves that class out instead of showing anything for it.
#include "casemodel/AsphaltStructureCls.h"

#include <functional>
#include <optional>
#include <vector>

// One per-class result table of a flexible or semi-rigid structure, read by class (from 0), period index
// (0 to 2) and result column.
using TAsphaltResultTable = std::function<double(int classIndex, int period, int column)>;

// One column group of a detailed table: the label that names its layer, the table it shows, whether its
// values are strains (shown in microstrain) or stresses (shown as stored), and the text that says where
// the histogram tables take them.
struct TAsphaltCriterion
{
    int label;
    TAsphaltResultTable table;
    bool strain = false;
    int where = 0;
};

// The cell, or nothing when the table was not computed that far.
std::optional<double> AsphaltResultCell(const TAsphaltResultTable& table, int classIndex, int period,
                                        int column);

// The contact radius of one wheel of the class for the axle column; nothing outside the computed table.
std::optional<double> AsphaltClassRadius(const TAsphaltStructureCls& s, int classIndex, int column);

// The values of a class row, group after group and period after period at each of the columns given, or
// nothing when one of them lies outside the computed tables: a class row is written whole or not at all.
std::optional<std::vector<double>> AsphaltClassValues(const std::vector<TAsphaltCriterion>& groups,
                                                      int classIndex, const std::vector<int>& columns);

// The surface layers a report shows: SurfaceLayerCount, kept within the four layers a structure has.
int AsphaltSurfaceLayerCount(const TAsphaltStructureCls& s);

// True when one of the surface layers is a concrete layer: the concrete then carries the first failure
// criterion and the reports name it instead of the asphalt.
bool AsphaltHasConcreteSurface(const TAsphaltStructureCls& s);

// Throws platform::StratovaError when the structure holds no computed results, so that a report never
// shows the zeros of a structure that was not computed as if they were results.
void RequireAsphaltResults(const TAsphaltStructureCls& s);
