// The joint type the concrete form shows after the thermal-gradient chooser accepted a model: the engineer's
// own while the model serves it, the model's default joint type only when it does not.
#include "ui/concrete/GradientJointType.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The joint types of the design databases: 1 dowelled, 2 undowelled, 3 free edge.
TLTAJ_ThGrModelCls Link(std::int32_t jointType, bool isDefault)
{
    TLTAJ_ThGrModelCls link;
    link.JointTypeId = jointType;
    link.IsDefault = isDefault;
    return link;
}

} // namespace

TEST(GradientJointType, KeepsTheEngineersJointTypeWhileTheAcceptedModelServesIt)
{
    struct Case
    {
        const char* what;
        std::int32_t current;
        std::vector<TLTAJ_ThGrModelCls> links;
        std::int32_t shown;
    };
    const Case cases[] = {
        // The shipped model 1 is the default of every joint type: the last default (free edge) must not win.
        {"a model that is the default of every joint type",
         1,
         {Link(1, true), Link(2, true), Link(3, true)},
         1},
        {"a model linked to the joint type but not its default", 1, {Link(1, false), Link(2, false)}, 1},
        {"the joint type linked last", 3, {Link(1, true), Link(2, false), Link(3, false)}, 3},
        {"a model that does not serve the joint type: its first default",
         1,
         {Link(2, false), Link(3, true)},
         3},
        {"several defaults: the first", 1, {Link(2, true), Link(3, true)}, 2},
        {"no default: the first link", 1, {Link(3, false), Link(2, false)}, 3},
        {"no joint type selected", 0, {Link(2, false), Link(3, true)}, 3},
        {"a model linked to no joint type", 2, {}, 2},
        {"neither a joint type nor a link", 0, {}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(JointTypeForAcceptedModel(c.current, c.links), c.shown);
    }
}
