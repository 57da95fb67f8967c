#pragma once
// The rules of the removal and new-layer steps of the simplified method: how many new layers the final
// structure leaves room for, when a partial removal makes sense, the new layer a step-3 row starts with,
// the adherence model the design reads from the design database, and the larger of two values.
#include "casemodel/AdherenceCls.h"
#include "casemodel/MaterialLayerMgrCls.h"
#include "foundation/untDimDB.h"

#include <cstdint>

// Existing layers removed whole: removedCount, less the last one when it is removed partly. A partial
// removal of nothing removes nothing.
std::int32_t WholeRemovedLayerCount(std::int32_t removedCount, std::int32_t lastLayerRemoval);
// The largest number of new layers offered in step 3 (its choice runs from "0"): the final structure holds
// at most TSimplifiedComputationCls::MaxLayerCount (7) layers, a partly removed layer counting as remaining.
// Never below 0.
std::int32_t NewLayerCountMaximum(std::int32_t existingCount, std::int32_t removedCount,
                                  std::int32_t lastLayerRemoval, std::int32_t maxLayerCount = 7);
// "Partly" can be chosen only while at least one layer is removed.
bool PartialRemovalAllowed(std::int32_t removedCount);

// The new layer of step-3 row `row` (from 1) before its controls are set: number, origin 1 (design
// database), age and appearance 0.
TMaterialLayerCls EmptyNewLayer(int row);
// The new layer of a row once its material is chosen: type, its text, position (asphalt 0 in row 1 and 1
// below, others 2) and origin 1.
void SetNewLayerMaterial(TMaterialLayerCls& layer, int materialIndex, const std::string& materialText);

// Fills the adherence table from the design database: the model's identifier, name and age class from its
// row, then the coefficients of its interface kinds in the four periods. 0; -1 when the model's row cannot
// be read (its values stay as they were); -2 when its interface kinds cannot be read.
int LoadAdherenceModel(TDimensionDB& db, std::int32_t modelId, std::int32_t timesPeriod,
                       TAdherenceCls& adherence);

// b when b >= a, else a.
inline double MaxOf(double a, double b)
{
    return b >= a ? b : a;
}
