#pragma once
// Which joint load-transfer type the concrete form shows once the thermal-gradient chooser accepted a
// model for the case.
#include "foundation/untTypesDB.h"

#include <cstdint>
#include <vector>

// The form's current joint type when the accepted model serves it (one of its links names it), so that
// accepting a model never changes the slab the engineer described, nor its dynamic factor. Otherwise the
// joint type of the model's first link flagged as a joint type's default, else of its first link; the
// current one when the model links no joint type. A current joint type of 0 stands for none selected.
std::int32_t JointTypeForAcceptedModel(std::int32_t currentJointType,
                                       const std::vector<TLTAJ_ThGrModelCls>& modelLinks);
