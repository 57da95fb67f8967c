// Which law gives a surface layer its modulus, in the design and in the rut prediction.
#include "compute/SurfaceModulusLaw.h"

#include <gtest/gtest.h>

TEST(SurfaceModulusLaw, FollowsTheMaterialAndTheMeasuredLayer)
{
    using L = TSurfaceModulusLaw;
    struct Case
    {
        int material;
        L design;         // not the measured layer
        L designMeasured; // the strengthened layer whose modulus was measured
        L rutting;
        L ruttingMeasured;
    };
    const Case cases[] = {
        {0, L::None, L::None, L::Composition, L::MeasuredShifted},
        {1, L::None, L::Measured, L::None, L::None},
        {2, L::None, L::MeasuredShifted, L::Composition, L::MeasuredShifted},
        {3, L::Composition, L::None, L::Composition, L::MeasuredShifted},
        {4, L::Composition, L::None, L::Composition, L::MeasuredShifted},
        {5, L::Concrete, L::None, L::None, L::None},
        {6, L::KnownModuli, L::None, L::Composition, L::MeasuredShifted},
        {7, L::KnownModuli, L::None, L::Composition, L::MeasuredShifted},
        {8, L::None, L::MeasuredShifted, L::Composition, L::MeasuredShifted},
        {9, L::None, L::None, L::Composition, L::MeasuredShifted},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.material);
        const auto material = static_cast<TSurfaceLayerMaterial>(c.material);
        EXPECT_EQ(DesignModulusLaw(material, false), c.design);
        EXPECT_EQ(DesignModulusLaw(material, true), c.designMeasured);
        EXPECT_EQ(RuttingModulusLaw(material, false), c.rutting);
        EXPECT_EQ(RuttingModulusLaw(material, true), c.ruttingMeasured);
    }
}
