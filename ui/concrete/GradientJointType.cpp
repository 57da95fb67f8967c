#include "ui/concrete/GradientJointType.h"

#include <algorithm>

std::int32_t JointTypeForAcceptedModel(std::int32_t currentJointType,
                                       const std::vector<TLTAJ_ThGrModelCls>& modelLinks)
{
    if (modelLinks.empty())
        return currentJointType;
    const auto serves = [currentJointType](const TLTAJ_ThGrModelCls& link)
    { return link.JointTypeId == currentJointType; };
    if (currentJointType > 0 && std::any_of(modelLinks.begin(), modelLinks.end(), serves))
        return currentJointType;
    const auto byDefault = std::find_if(modelLinks.begin(), modelLinks.end(),
                                        [](const TLTAJ_ThGrModelCls& link) { return link.IsDefault; });
    return byDefault != modelLinks.end() ? byDefault->JointTypeId : modelLinks.front().JointTypeId;
}
