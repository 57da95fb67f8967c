#pragma once
// What the rigid report sections decide from the structure before they write anything: whether the slab
// system has a bound base, how many adherence periods were computed, whether and when the base cracks,
// the life segments of the lifetime tables, and whether there are results to report at all.
#include "casemodel/StructureRigideCls.h"

#include <string>
#include <string_view>
#include <vector>

// The bound foundation is present when it has a thickness.
inline bool RigidHasBoundBase(const TStructureRigideCls& s)
{
    return s.LeafConcreteThickness > 0;
}

// The adherence periods of the results: 1 for a slab alone, 4 for a layered slab system (the age classes
// 0-10, 10-20, 20-30 and 30 years or more); never more than the four age classes.
int RigidPeriodCount(const TStructureRigideCls& s);

// The label (5 concrete, 6 asphalt, 7 bound foundation) of each bound layer 1 to BoundLayerCount as the
// computation packs them from the top: the slab, then the interlayer when present, then the bound base.
std::vector<int> RigidBoundLayerLabels(const TStructureRigideCls& s);

// True when the computation found the period in which the bound foundation cracks.
bool RigidBaseCracks(const TStructureRigideCls& s);

// One life segment of the lifetime tables: "Période 2", or "Période 2.1" and "Période 2.2" for the period
// in which the base cracks, and whether the base is cracked during it.
struct TLifeSegment
{
    std::string label;
    bool cracked = false;
};
// The segments in order; periodText is the word before the number ("Période ").
std::vector<TLifeSegment> RigidLifeSegments(const TStructureRigideCls& s, std::string_view periodText);

// Throws platform::StratovaError when the structure holds no computed results, so that a report never
// shows the zeros of a structure that was not computed as if they were results.
void RequireRigidResults(const TStructureRigideCls& s);
