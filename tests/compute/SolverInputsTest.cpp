// The layer model a flexible or semi-rigid structure hands to the solver: its stack, the interface kind
// and adherence period of every interface, the anisotropies, the critical layer and the evaluation depths;
// and the verbs that build a solver state.
#include "compute/SolverInputs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using M = TSurfaceLayerMaterial;

// Each coefficient of this model names its row and column: kind k in period p reads k + p / 10.
TAdherenceCls NamingAdherence(int agePeriodIndex)
{
    TAdherenceCls model;
    for (int kind = 1; kind <= 10; ++kind)
        for (int period = 1; period <= TAdherenceCls::kPeriodCount; ++period)
            model.SetAdherence(kind, period, kind + period / 10.0);
    model.TimesPeriod = agePeriodIndex;
    return model;
}

struct TLayerInput
{
    double thickness;
    M material;
};

template <class TStructure>
void SetLayers(TStructure& s, const std::vector<TLayerInput>& layers, double foundation, double subfoundation)
{
    s.SurfaceLayerCount = static_cast<int>(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i)
    {
        s.Layer(static_cast<int>(i) + 1).Thickness = layers[i].thickness;
        s.Layer(static_cast<int>(i) + 1).Material = layers[i].material;
    }
    s.FoundationThickness = foundation;
    s.SubfoundationThickness = subfoundation;
    s.GroundAnisotropy = 3;
}

struct Case
{
    const char* name;
    bool semiRigid;
    std::vector<TLayerInput> surface;
    double foundation;
    double subfoundation;
    TReinforceKind reinforce;
    int agePeriodIndex;
    std::vector<double> thicknesses; // of the layers over the soil
    std::vector<double> interfaces;  // kind + period / 10, interface 1 to count - 1
    std::vector<int> depthLayers;    // the evaluated layers, one per depth
    std::vector<double> depths;
};

} // namespace

TEST(SolverInputs, FollowTheStructuresLayersAndMaterials)
{
    using R = TReinforceKind;
    const Case cases[] = {
        {"a new catalogue wearing course on a foundation",
         false,
         {{60, M::CatalogueWearingCourse}},
         250,
         0,
         R::NewPavement,
         0,
         {60, 250},
         {6.1, 8.1},
         {1, 3},
         {60, 310}},
        {"no foundation and no subfoundation",
         false,
         {{60, M::CatalogueWearingCourse}, {80, M::CatalogueLowerLayer}},
         0,
         0,
         R::NewPavement,
         0,
         {60, 80},
         {4.1, 6.1},
         {2, 3},
         {140, 140}},
        {"new concrete under two asphalt layers",
         false,
         {{40, M::CatalogueWearingCourse}, {60, M::CatalogueLowerLayer}, {200, M::NewConcrete}},
         200,
         300,
         R::NewPavement,
         0,
         {40, 60, 200, 200, 300},
         {4.1, 5.1, 7.1, 8.1, 8.1},
         {3, 6},
         {300, 800}},
        {"two catalogue sub-layers",
         false,
         {{70, M::CatalogueLowerLayer}, {70, M::CatalogueLowerLayer}},
         200,
         0,
         R::NewPavement,
         0,
         {70, 70, 200},
         {4.1, 6.1, 8.1},
         {2, 4},
         {140, 340}},
        {"a flexible overlay on existing asphalt",
         false,
         {{50, M::CatalogueWearingCourse}, {120, M::ExistingAsphalt}},
         200,
         0,
         R::OverlayOnAsphalt,
         0,
         {50, 120, 200},
         {4.1, 6.1, 8.1},
         {2, 4},
         {170, 370}},
        {"a semi-rigid overlay on existing asphalt",
         true,
         {{50, M::CatalogueWearingCourse}, {120, M::ExistingAsphalt}},
         200,
         0,
         R::OverlayOnAsphalt,
         0,
         {50, 120, 250, 200},
         {4.1, 2.1, 9.1, 8.1},
         {2, 3, 5},
         {170, 420, 620}},
        {"an overlay on an existing layer of age class 2",
         false,
         {{50, M::CatalogueWearingCourse}, {120, M::ExistingAsphaltSecondOverlay}},
         200,
         150,
         R::OverlayOnAsphalt,
         2,
         {50, 120, 200, 150},
         {4.1, 6.3, 8.3, 8.3},
         {2, 5},
         {170, 520}},
        {"a semi-rigid known-moduli sub-layer",
         true,
         {{50, M::KnownModuliWearingCourse}, {90, M::KnownModuliLowerLayer}},
         0,
         0,
         R::NewPavement,
         0,
         {50, 90, 250},
         {4.1, 6.1, 9.1},
         {2, 3, 4},
         {140, 390, 390}},
        {"one semi-rigid wearing course",
         true,
         {{60, M::CatalogueWearingCourse}},
         0,
         0,
         R::NewPavement,
         0,
         {60, 250},
         {2.1, 9.1},
         {1, 2, 3},
         {60, 310, 310}},
        {"existing concrete under new concrete",
         false,
         {{180, M::NewConcrete}, {200, M::ExistingConcrete}},
         0,
         0,
         R::OverlayOnConcrete,
         1,
         {180, 200},
         {10.1, 7.2},
         {1, 3},
         {180, 380}},
        {"new concrete on existing asphalt over a cement-bound base",
         true,
         {{200, M::NewConcrete}, {100, M::ExistingAsphalt}},
         0,
         0,
         R::OverlayOnAsphalt,
         1,
         {200, 100, 250},
         {1.1, 2.2, 9.2},
         {1, 3, 4},
         {200, 550, 550}},
        {"a semi-rigid overlay on existing concrete",
         true,
         {{60, M::CatalogueWearingCourse}, {220, M::ExistingConcrete}},
         0,
         0,
         R::OverlayOnConcrete,
         0,
         {60, 220, 250},
         {5.1, 3.1, 9.1},
         {1, 3, 4},
         {60, 530, 530}},
        {"a layer not entered",
         false,
         {{40, M::CatalogueWearingCourse}, {60, static_cast<M>(0)}},
         200,
         0,
         R::NewPavement,
         0,
         {40, 60, 200},
         {1.0, 1.0, 8.1},
         {1, 4},
         {40, 300}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TStructureSoupleCls souple(2.6);
        TStructureSemiRigideCls semiRigide(2.6);
        TAsphaltStructureCls& s = c.semiRigid ? static_cast<TAsphaltStructureCls&>(semiRigide) : souple;
        if (c.semiRigid)
            SetLayers(semiRigide, c.surface, c.foundation, c.subfoundation);
        else
            SetLayers(souple, c.surface, c.foundation, c.subfoundation);
        semiRigide.LeafConcreteThickness = 250;
        s.SetInterfaceBond(9, 0.5); // an earlier model's bond, which goes
        TSolverState state;
        const TAdherenceCls adherence = NamingAdherence(c.agePeriodIndex);
        const TSolverInputsResult result = c.semiRigid
                                               ? SetSolverInputs(semiRigide, adherence, c.reinforce, state)
                                               : SetSolverInputs(souple, adherence, c.reinforce, state);
        ASSERT_EQ(result, TSolverInputsResult::Done);

        const int count = static_cast<int>(c.thicknesses.size()) + 1;
        ASSERT_EQ(state.g_intLayerCount, count);
        EXPECT_EQ(s.TotalLayerCount, count);
        for (int i = 1; i < count; ++i)
        {
            SCOPED_TRACE("layer " + std::to_string(i));
            EXPECT_EQ(state.g_arrLayerThickness[i], c.thicknesses[static_cast<std::size_t>(i - 1)]);
            EXPECT_DOUBLE_EQ(state.g_arrInterfaceAdherence[i], c.interfaces[static_cast<std::size_t>(i - 1)]);
            EXPECT_EQ(s.GetInterfaceBond(i), state.g_arrInterfaceAdherence[i]);
            EXPECT_EQ(state.g_arrLayerAnisotropy[i], 1.0);
        }
        EXPECT_EQ(s.GetInterfaceBond(9), 0.0);
        EXPECT_EQ(state.g_arrLayerAnisotropy[count], 3.0);
        ASSERT_EQ(state.g_intDepthCount, static_cast<int>(c.depths.size()));
        for (int k = 1; k <= state.g_intDepthCount; ++k)
        {
            SCOPED_TRACE("depth " + std::to_string(k));
            EXPECT_EQ(state.g_arrDepthLayer[k], c.depthLayers[static_cast<std::size_t>(k - 1)]);
            EXPECT_DOUBLE_EQ(state.g_arrDepth[k], c.depths[static_cast<std::size_t>(k - 1)]);
        }
        for (int i = 1; i <= kMaxLayers; ++i)
        {
            const bool evaluated =
                std::find(c.depthLayers.begin(), c.depthLayers.end(), i) != c.depthLayers.end();
            EXPECT_EQ(state.g_arrLayerEvaluated[i], evaluated ? 1 : 0) << "layer " << i;
        }
    }
}

// Without a surface layer there is no critical layer: the stack holds the lower layers, no depth is set.
TEST(SolverInputs, WithoutASurfaceLayerNoCriticalLayerIsFound)
{
    TStructureSoupleCls s(2.6);
    s.FoundationThickness = 300;
    TSolverState state;
    state.AddDepth(100, 1);
    EXPECT_EQ(SetSolverInputs(s, NamingAdherence(0), TReinforceKind::NewPavement, state),
              TSolverInputsResult::NoCriticalLayer);
    EXPECT_EQ(state.g_intLayerCount, 2);
    EXPECT_EQ(state.g_intDepthCount, 0);
    EXPECT_DOUBLE_EQ(state.g_arrInterfaceAdherence[1], 8.1);
}

// The verbs number what they add from 1, mark evaluated the layer of a depth, and refuse to go past the
// solver's capacity without changing anything.
TEST(SolverState, VerbsAddInOrderWithinTheCapacity)
{
    TSolverState s;
    for (int i = 1; i <= kMaxLayers; ++i)
        EXPECT_EQ(s.AddLayer({.thickness = 10.0 * i, .modulus = 100, .poisson = 0.3}), i);
    EXPECT_THROW(s.AddLayer({}), std::length_error);
    EXPECT_EQ(s.g_intLayerCount, kMaxLayers);
    EXPECT_EQ(s.g_arrLayerThickness[3], 30.0);
    EXPECT_EQ(s.g_arrLayerAnisotropy[3], 1.0);
    EXPECT_EQ(s.g_arrInterfaceAdherence[3], 1.0);

    EXPECT_EQ(s.AddDepth(25, 3), 1);
    EXPECT_EQ(s.AddDepth(40, 4), 2);
    EXPECT_EQ(s.g_arrLayerEvaluated[3], 1);
    EXPECT_THROW(s.AddDepth(50, 11), std::out_of_range);
    s.ClearDepths();
    EXPECT_EQ(s.g_intDepthCount, 0);
    EXPECT_EQ(s.g_arrLayerEvaluated[3], 0);

    for (int j = 1; j <= kMaxLoads; ++j)
        EXPECT_EQ(s.AddLoad(j, 0, 150, 0.662), j);
    EXPECT_THROW(s.AddLoad(0, 0, 150, 0.662), std::length_error);
    EXPECT_EQ(s.AddPoint(5, 6), 1);
    EXPECT_EQ(s.g_arrLoadX[4], 4.0);
    EXPECT_EQ(s.g_arrPointY[1], 6.0);
    s.ClearLoads();
    EXPECT_EQ(s.g_intLoadCount, 0);
    EXPECT_EQ(s.g_intPointCount, 0);
    s.ClearLayers();
    EXPECT_EQ(s.g_intLayerCount, 0);
}
