#include "casemodel/SimplifiedComputationCls.h"

#include "platform/StratovaError.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace
{

using enum TMaterialType;

std::string FailureOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const platform::StratovaError& error)
    {
        return error.what();
    }
    return "";
}

const char* NameOf(TMaterialType type)
{
    static const char* const kNames[] = {"Enrobé",         "Grave traitée", "Grave non traitée",
                                         "Sous-fondation", "Sol",           "Inconnu"};
    return kNames[static_cast<int>(type)];
}

TMaterialLayerCls Layer(TMaterialType type, std::int32_t thickness = 100, std::uint8_t appearance = 0)
{
    TMaterialLayerCls layer;
    layer.MaterialType = type;
    layer.MaterialTypeName = NameOf(type);
    layer.Thickness = thickness;
    layer.VisualAppearanceId = appearance;
    return layer;
}

void Fill(TMaterialLayersCls& layers, std::initializer_list<TMaterialType> types)
{
    layers.Clear();
    for (TMaterialType type : types)
        layers.Add(Layer(type));
}

std::vector<std::uint8_t> Appearances(const TMaterialLayersCls& layers)
{
    std::vector<std::uint8_t> appearances;
    for (const TMaterialLayerCls& layer : layers)
        appearances.push_back(layer.VisualAppearanceId);
    return appearances;
}

std::vector<std::string> Captions(const std::vector<TStructureBand>& bands)
{
    std::vector<std::string> captions;
    for (const TStructureBand& band : bands)
        captions.push_back(band.Blank ? "(blank)" : band.Caption);
    return captions;
}

// Three existing layers (asphalt 80 mm, unbound 250 mm, sub-foundation 300 mm) under one new asphalt
// layer of 60 mm, every field of each layer set to something of its own.
class SimplifiedThreeLayerCase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_case.ExistingLayers.Add(Existing(matBituminousMixture, 80, 11, 3));
        m_case.ExistingLayers.Add(Existing(matUnboundGranular, 250, 12, 1));
        m_case.ExistingLayers.Add(Existing(matSubBase, 300, 13, 2));
        TMaterialLayerCls overlay = Layer(matBituminousMixture, 60);
        overlay.ProductId = 21;
        overlay.ProductName = "BBSG 0/10";
        overlay.Position = 0;
        overlay.Origin = 1;
        m_case.NewLayers.Add(overlay);
    }

    static TMaterialLayerCls Existing(TMaterialType type, std::int32_t thickness, std::int32_t product,
                                      std::uint8_t age)
    {
        TMaterialLayerCls layer = Layer(type, thickness, 1);
        layer.Number = 40 + product; // numbers of the list they were copied from must not survive
        layer.ProductId = product;
        layer.AgeTermId = age;
        layer.ProductName = "Produit " + std::to_string(product);
        layer.Position = type == matBituminousMixture ? 1 : 2;
        layer.KnownModuli = 1;
        layer.Origin = 0;
        layer.UsesWearingCourseList = 1;
        return layer;
    }

    void Mill(std::int32_t removed, std::int32_t mode, std::int32_t remaining)
    {
        m_case.RemovedLayerCount = removed;
        m_case.LastLayerRemoval = mode;
        m_case.RemainingThickness = remaining;
    }

    TSimplifiedComputationCls m_case;
};

void ExpectSameLayerButNumber(const TMaterialLayerCls& copy, const TMaterialLayerCls& original,
                              std::int32_t thickness)
{
    EXPECT_EQ(copy.MaterialType, original.MaterialType);
    EXPECT_EQ(copy.Thickness, thickness);
    EXPECT_EQ(copy.ProductId, original.ProductId);
    EXPECT_EQ(copy.AgeTermId, original.AgeTermId);
    EXPECT_EQ(copy.MaterialTypeName, original.MaterialTypeName);
    EXPECT_EQ(copy.ProductName, original.ProductName);
    EXPECT_EQ(copy.Position, original.Position);
    EXPECT_EQ(copy.KnownModuli, original.KnownModuli);
    EXPECT_EQ(copy.VisualAppearanceId, original.VisualAppearanceId);
    EXPECT_EQ(copy.Origin, original.Origin);
    EXPECT_EQ(copy.UsesWearingCourseList, original.UsesWearingCourseList);
}

} // namespace

// ---- the case ----------------------------------------------------------------------------------------

TEST(SimplifiedCase, StartsEmptyWithTheStructureRatioItIsGiven)
{
    const TSimplifiedComputationCls plain;
    const TSimplifiedComputationCls withRatio(0.6);
    EXPECT_EQ(plain.StructureRatio, 0.0);
    EXPECT_EQ(withRatio.StructureRatio, 0.6);
    for (const TSimplifiedComputationCls* c : {&plain, &withRatio})
    {
        EXPECT_EQ(c->MinLayerCount, 1);
        EXPECT_EQ(c->MaxLayerCount, 7);
        EXPECT_EQ(c->TrafficModelId, 1);
        EXPECT_EQ(c->TrafficType, 2);
        EXPECT_EQ(c->ResultLayerCount(), 0);
        EXPECT_EQ(c->NetworkTraffic.Category, 3);
        EXPECT_EQ(c->Message(TSimplifiedComputationCls::kThicknessCaption), " - Epaisseur (mm): ");
    }
}

TEST_F(SimplifiedThreeLayerCase, CountsTheLayersTheMillingRemovesWholeAndTheLayersThatResult)
{
    struct Case
    {
        std::int32_t removed, mode;
        std::int32_t whole, result;
    };
    const Case cases[] = {
        {0, 0, 0, 4},               // nothing milled
        {0, 1, 0, 4},               // a partial removal without any layer milled counts for nothing
        {1, 0, 1, 3}, {1, 1, 0, 4}, // a partly removed layer stays in the result
        {2, 1, 1, 3}, {2, 0, 2, 2}, {3, 0, 3, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.removed << " removed, mode " << c.mode);
        Mill(c.removed, c.mode, 30);
        EXPECT_EQ(m_case.WholeRemovedLayerCount(), c.whole);
        EXPECT_EQ(m_case.ResultLayerCount(), c.result);
        m_case.BuildResultLayers();
        EXPECT_EQ(m_case.ResultLayers.Count(), c.result);
    }
}

TEST(SimplifiedCase, OffersDefaultMaterialTypesForUpToSevenLayers)
{
    const TMaterialTypeArray expected[] = {
        {},
        {matBituminousMixture},
        {matBituminousMixture, matUnboundGranular},
        {matBituminousMixture, matUnboundGranular, matSubBase},
        {matBituminousMixture, matPerviousLeanConcrete, matUnboundGranular, matSubBase},
        {matBituminousMixture, matBituminousMixture, matPerviousLeanConcrete, matUnboundGranular, matSubBase},
        {matBituminousMixture, matBituminousMixture, matBituminousMixture, matPerviousLeanConcrete,
         matUnboundGranular, matSubBase},
        {matBituminousMixture, matBituminousMixture, matBituminousMixture, matBituminousMixture,
         matPerviousLeanConcrete, matUnboundGranular, matSubBase},
    };
    const TSimplifiedComputationCls simplifiedCase;
    for (int count = 0; count <= 7; ++count)
    {
        SCOPED_TRACE(count);
        TMaterialTypeArray types = {matGround};
        simplifiedCase.DefaultMaterialTypes(count, types);
        EXPECT_EQ(types, expected[count]);
    }
    for (int count : {8, -1})
    {
        SCOPED_TRACE(count);
        TMaterialTypeArray types;
        EXPECT_EQ(FailureOf([&] { simplifiedCase.DefaultMaterialTypes(count, types); }),
                  "Le nombre de couches n'est pas correct !");
    }
}

TEST(SimplifiedCase, RefusesAResultingStructureWhoseMaterialsDoNotGoDownInOrder)
{
    const std::string top = "\") utilisé pour la couche de revêtement est incorrect !";
    const std::string below = " ne peut être utilisé avec celui de la couche supérieure !";
    auto atTop = [&](TMaterialType type)
    { return "Le type de matériau (\"" + std::string(NameOf(type)) + top; };
    auto atPosition = [&](TMaterialType type, int position)
    {
        return "Le type de matériau (\"" + std::string(NameOf(type)) + "\") renseigné pour la couche n° " +
               std::to_string(position) + below;
    };
    struct Case
    {
        const char* what;
        std::initializer_list<TMaterialType> newLayers;
        std::initializer_list<TMaterialType> existingLayers;
        std::int32_t removed, mode;
        std::string failure; // empty: the order is valid
    };
    const Case cases[] = {
        {"unbound overlay on a structure milled down to its unbound layer",
         {matUnboundGranular},
         {matBituminousMixture, matUnboundGranular, matSubBase},
         1,
         0,
         atTop(matUnboundGranular)},
        {"asphalt below a bound foundation",
         {matBituminousMixture, matPerviousLeanConcrete},
         {matBituminousMixture, matUnboundGranular},
         0,
         0,
         atPosition(matBituminousMixture, 3)},
        {"no overlay and the asphalt milled away",
         {},
         {matBituminousMixture, matUnboundGranular, matSubBase},
         1,
         0,
         atTop(matUnboundGranular)},
        {"no overlay, the asphalt milled partly",
         {},
         {matBituminousMixture, matUnboundGranular, matSubBase},
         1,
         1,
         ""},
        {"overlay on the partly milled second layer",
         {matBituminousMixture},
         {matBituminousMixture, matBituminousMixture, matPerviousLeanConcrete, matUnboundGranular},
         2,
         1,
         ""},
        {"a layer milled whole no longer counts",
         {matBituminousMixture},
         {matPerviousLeanConcrete, matBituminousMixture, matUnboundGranular},
         1,
         0,
         ""},
        {"a layer of no type below asphalt passes", {matBituminousMixture}, {matUnknown}, 0, 0, ""},
        {"but stops a lower type under it",
         {matBituminousMixture},
         {matUnknown, matSubBase},
         0,
         0,
         atPosition(matSubBase, 3)},
        {"nothing at all", {}, {}, 0, 0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TSimplifiedComputationCls simplifiedCase;
        Fill(simplifiedCase.NewLayers, c.newLayers);
        Fill(simplifiedCase.ExistingLayers, c.existingLayers);
        simplifiedCase.RemovedLayerCount = c.removed;
        simplifiedCase.LastLayerRemoval = c.mode;
        EXPECT_EQ(FailureOf([&] { simplifiedCase.CheckLayerOrder(); }), c.failure);
    }
}

TEST_F(SimplifiedThreeLayerCase, BuildsTheResultingStructureWithTheThicknessEachLayerKeeps)
{
    m_case.ResultLayers.Add(Layer(matGround)); // what a previous analysis left
    struct Case
    {
        const char* what;
        std::int32_t removed, mode;
        std::vector<int> existing;           // existing layers below the new one, by index
        std::vector<std::int32_t> thickness; // of those layers in the result
    };
    const Case cases[] = {
        {"nothing milled", 0, 0, {0, 1, 2}, {80, 250, 300}},
        // The partly milled layer enters the design with what is left of it, as the drawings show.
        {"asphalt milled partly", 1, 1, {0, 1, 2}, {30, 250, 300}},
        {"asphalt milled whole", 1, 0, {1, 2}, {250, 300}},
        {"second layer milled partly", 2, 1, {1, 2}, {30, 300}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Mill(c.removed, c.mode, 30);
        m_case.BuildResultLayers();
        ASSERT_EQ(m_case.ResultLayers.Count(), 1 + static_cast<int>(c.existing.size()));
        ExpectSameLayerButNumber(m_case.ResultLayers.GetItem(0), m_case.NewLayers.GetItem(0), 60);
        for (std::size_t i = 0; i < c.existing.size(); ++i)
            ExpectSameLayerButNumber(m_case.ResultLayers.GetItem(static_cast<int>(i) + 1),
                                     m_case.ExistingLayers.GetItem(c.existing[i]), c.thickness[i]);
        for (int i = 0; i < m_case.ResultLayers.Count(); ++i)
            EXPECT_EQ(m_case.ResultLayers.GetItem(i).Number, i + 1);
    }
    EXPECT_EQ(m_case.ExistingLayers.GetItem(1).Thickness, 250); // the inspected structure is unchanged
}

TEST_F(SimplifiedThreeLayerCase, CaptionsEachBandOfTheDrawingsWithTheThicknessThatLayerKeeps)
{
    const std::string asphalt80 = "Enrobé - Epaisseur (mm): 80";
    const std::string unbound250 = "Grave non traitée - Epaisseur (mm): 250";
    const std::string subbase300 = "Sous-fondation - Epaisseur (mm): 300";
    EXPECT_EQ(Captions(m_case.ExistingStructureBands()),
              (std::vector<std::string>{asphalt80, unbound250, subbase300}));

    struct Case
    {
        std::int32_t removed, mode, remaining;
        std::vector<std::string> milled;
    };
    const Case cases[] = {
        {0, 0, 30, {asphalt80, unbound250, subbase300}},
        {1, 1, 30, {"Enrobé - Epaisseur (mm): 30", unbound250, subbase300}},
        {2, 0, 30, {"(blank)", "(blank)", subbase300}},
        {2, 1, 120, {"(blank)", "Grave non traitée - Epaisseur (mm): 120", subbase300}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.removed << " removed, mode " << c.mode);
        EXPECT_EQ(Captions(m_case.MilledStructureBands(c.removed, c.mode, c.remaining)), c.milled);
    }

    Mill(2, 1, 120);
    EXPECT_EQ(Captions(m_case.CaseMilledStructureBands()), Captions(m_case.MilledStructureBands(2, 1, 120)));
    EXPECT_EQ(Captions(m_case.ResultStructureBands()),
              (std::vector<std::string>{"Enrobé - Epaisseur (mm): 60",
                                        "Grave non traitée - Epaisseur (mm): 120", subbase300}));
}

// ---- routines on layer lists -------------------------------------------------------------------------

TEST(SimplifiedLayerList, ListsTheLayersTheDesignMustRefuseOrTreatAsUnbound)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<TMaterialType, std::uint8_t>> layers; // type, appearance
        TMaterialType asked;
        std::int32_t code;
        TSCIntArray1 indices;
        std::vector<std::uint8_t> appearancesAfter; // empty: unchanged
    };
    const Case cases[] = {
        {"empty list", {}, matBituminousMixture, -2, {}, {}},
        {"soil asked", {{matGround, 0}}, matGround, -1, {}, {}},
        {"type not set asked", {{matUnknown, 3}}, matUnknown, -1, {}, {}},
        {"bad asphalt",
         {{matBituminousMixture, 0},
          {matBituminousMixture, 3},
          {matBituminousMixture, 2},
          {matUnboundGranular, 3}},
         matBituminousMixture,
         -3,
         {1},
         {}},
        {"medium asphalt is accepted", {{matBituminousMixture, 2}}, matBituminousMixture, 0, {}, {}},
        {"bound foundations 0, 2, 1",
         {{matPerviousLeanConcrete, 0}, {matPerviousLeanConcrete, 2}, {matPerviousLeanConcrete, 1}},
         matPerviousLeanConcrete,
         1,
         {1, 2},
         {0, 2, 2}},
        {"a cracked bound foundation between other layers",
         {{matBituminousMixture, 3},
          {matPerviousLeanConcrete, 3},
          {matUnboundGranular, 0},
          {matPerviousLeanConcrete, 0}},
         matPerviousLeanConcrete,
         1,
         {1, 3},
         {3, 3, 0, 2}},
        {"sound bound foundations",
         {{matPerviousLeanConcrete, 0}, {matPerviousLeanConcrete, 1}},
         matPerviousLeanConcrete,
         0,
         {},
         {}},
        {"medium unbound foundations",
         {{matUnboundGranular, 2}, {matUnboundGranular, 3}, {matUnboundGranular, 2}},
         matUnboundGranular,
         -4,
         {0, 2},
         {}},
        {"medium sub-foundation", {{matSubBase, 0}, {matSubBase, 2}}, matSubBase, -5, {1}, {}},
        {"bad sub-foundation is not medium", {{matSubBase, 3}}, matSubBase, 0, {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TMaterialLayersCls layers;
        for (const auto& [type, appearance] : c.layers)
            layers.Add(Layer(type, 100, appearance));
        const std::vector<std::uint8_t> before = Appearances(layers);
        TSCIntArray1 indices = {99};
        EXPECT_EQ(TSimplifiedComputationCls::LayerIndexesByType(indices, layers, c.asked), c.code);
        EXPECT_EQ(indices, c.indices);
        EXPECT_EQ(Appearances(layers), c.appearancesAfter.empty() ? before : c.appearancesAfter);
    }
}

TEST(SimplifiedLayerList, MakesTheDesignSemiRigidOnlyWithABoundFoundationInGoodState)
{
    struct Case
    {
        std::vector<std::pair<TMaterialType, std::uint8_t>> layers;
        std::int32_t hasBound;
        std::int32_t asphaltCount;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{{matBituminousMixture, 0}, {matPerviousLeanConcrete, 1}}, 1, 1},
        {{{matBituminousMixture, 0}, {matBituminousMixture, 3}, {matPerviousLeanConcrete, 2}}, 0, 2},
        {{{matPerviousLeanConcrete, 3}, {matPerviousLeanConcrete, 0}, {matUnboundGranular, 0}}, 1, 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(i);
        TMaterialLayersCls layers;
        for (const auto& [type, appearance] : cases[i].layers)
            layers.Add(Layer(type, 100, appearance));
        EXPECT_EQ(LayerListHasBoundFoundation(layers), cases[i].hasBound);
        EXPECT_EQ(CountLayersOfType(layers, matBituminousMixture), cases[i].asphaltCount);
    }
}

TEST(SimplifiedLayerList, MergesTwoLayersIntoTheThicknessWeightedMeanOfTheirValues)
{
    struct Case
    {
        const char* what;
        double weightA, valueA, weightB, valueB;
        double mean;
    };
    const Case cases[] = {
        {"100 mm at 5000 with 50 mm at 2000", 100, 5000, 50, 2000, 4000},
        {"no thickness at all", 0, 5, 0, 7, 0},
        // The record of 60 mm at 3000 MPa takes a 40 mm layer at 8000 MPa: (60 x 3000 + 40 x 8000) / 100.
        // Weighting by the moduli instead would give 45.45..., far below both moduli.
        {"record 60 mm at 3000 with a 40 mm layer at 8000", 60, 3000, 40, 8000, 5000},
        {"the first layer of a record", 0, 0, 120, 450, 450},
        {"weights that cancel", -50, 10, 50, 20, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(WeightedMean(c.weightA, c.valueA, c.weightB, c.valueB), c.mean);
    }
}

// ---- road-network category ---------------------------------------------------------------------------

TEST(SimplifiedNetworkTraffic, PlacesTheRoadInItsCategoryAtEachBoundary)
{
    struct Case
    {
        std::int32_t trucks;
        const char* name;
        std::uint8_t category, subCategory;
        std::int32_t upper, lower;
        std::array<TFamilyBounds, 4> bounds;
    };
    const std::array<TFamilyBounds, 4> ria = {{{340, 200}, {300, 200}, {450, 250}, {500, 300}}};
    const std::array<TFamilyBounds, 4> rib = {{{320, 180}, {300, 200}, {350, 200}, {400, 250}}};
    const std::array<TFamilyBounds, 4> riia = {{{280, 160}, {250, 200}, {350, 200}, {400, 250}}};
    const std::array<TFamilyBounds, 4> riib = {{{240, 140}, {250, 200}, {250, 200}, {300, 200}}};
    const std::array<TFamilyBounds, 4> riiia = {{{200, 40}, {200, 150}, {200, 150}, {300, 150}}};
    const char* const kRIb = "RIb"; // large-gauge or interurban, in words the window gives
    const char* const kRIIa = "RIIa";
    const Case cases[] = {
        {INT_MAX, "RIa", 0, 0, 0, 6000, ria},  {6000, "RIa", 0, 0, 0, 6000, ria},
        {5999, kRIb, 0, 1, 6000, 2000, rib},   {2000, kRIb, 0, 1, 6000, 2000, rib},
        {1999, kRIIa, 1, 0, 2000, 1000, riia}, {1000, kRIIa, 1, 0, 2000, 1000, riia},
        {999, "RIIb", 1, 1, 1000, 250, riib},  {250, "RIIb", 1, 1, 1000, 250, riib},
        {249, "RIIIa", 2, 0, 250, 0, riiia},   {0, "RIIIa", 2, 0, 250, 0, riiia},
        {-5, "RIIIa", 2, 0, 250, 0, riiia},    {INT_MIN, "RIIIa", 2, 0, 250, 0, riiia},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.trucks);
        TNetworkTrafficCls network;
        ClassifyNetworkTraffic(c.trucks, network);
        EXPECT_EQ(network.Name, c.name);
        EXPECT_EQ(network.LargeGaugeOrInterurban,
                  std::string(c.name) == kRIb || std::string(c.name) == kRIIa);
        EXPECT_EQ(network.Category, c.category);
        EXPECT_EQ(network.SubCategory, c.subCategory);
        EXPECT_EQ(network.UpperTruckBound, c.upper);
        EXPECT_EQ(network.LowerTruckBound, c.lower);
        // The highest category has no upper bound; the others hold trucks below their upper bound.
        EXPECT_EQ(network.UpperTruckCode, c.upper == 0 ? kNoBoundCode : TComparisonCode::Less);
        EXPECT_EQ(network.LowerTruckCode, TComparisonCode::GreaterOrEqual);
        for (int family = 0; family < 4; ++family)
        {
            SCOPED_TRACE(family);
            const TFamilyBounds& bounds = network.Bounds(static_cast<TLayerFamily>(family));
            EXPECT_EQ(bounds.Maximum, c.bounds[family].Maximum);
            EXPECT_EQ(bounds.Minimum, c.bounds[family].Minimum);
            EXPECT_LE(bounds.Minimum, bounds.Maximum);
            const TFamilyTests& tests = network.Tests(static_cast<TLayerFamily>(family));
            EXPECT_EQ(tests.MaximumCode, TComparisonCode::LessOrEqual);
            EXPECT_EQ(tests.MinimumCode, TComparisonCode::GreaterOrEqual);
            // The category's own range, bounds included, as the method's analysis tests it.
            EXPECT_TRUE(CompareInRange(tests.MaximumCode, tests.MinimumCode, bounds.Maximum, bounds.Maximum,
                                       bounds.Minimum));
            EXPECT_TRUE(CompareInRange(tests.MaximumCode, tests.MinimumCode, bounds.Minimum, bounds.Maximum,
                                       bounds.Minimum));
            EXPECT_FALSE(CompareInRange(tests.MaximumCode, tests.MinimumCode, bounds.Maximum + 1,
                                        bounds.Maximum, bounds.Minimum));
        }
        if (c.upper != 0)
        {
            EXPECT_TRUE(CompareInRange(network.UpperTruckCode, network.LowerTruckCode, std::max(c.trucks, 0),
                                       c.upper, c.lower));
        }
    }
}

TEST(SimplifiedNetworkTraffic, AClassificationReplacesEveryFieldOfThePreviousOne)
{
    auto fields = [](const TNetworkTrafficCls& n)
    {
        std::vector<std::int64_t> values = {n.UpperTruckBound,
                                            n.LowerTruckBound,
                                            static_cast<int>(n.UpperTruckCode),
                                            static_cast<int>(n.LowerTruckCode),
                                            n.Category,
                                            n.SubCategory};
        for (int family = 0; family < 4; ++family)
        {
            values.push_back(n.FamilyBounds[family].Maximum);
            values.push_back(n.FamilyBounds[family].Minimum);
            values.push_back(static_cast<int>(n.FamilyTests[family].MaximumCode));
            values.push_back(static_cast<int>(n.FamilyTests[family].MinimumCode));
        }
        return std::make_pair(n.Name, values);
    };
    TNetworkTrafficCls fresh;
    const auto unset = fields(fresh);
    EXPECT_EQ(unset.first, "");
    EXPECT_EQ(unset.second,
              (std::vector<std::int64_t>{0, 0, 6, 6, 3, 2, 0, 0, 6, 6, 0, 0, 6, 6, 0, 0, 6, 6, 0, 0, 6, 6}));

    ClassifyNetworkTraffic(100, fresh);
    TNetworkTrafficCls reused;
    ClassifyNetworkTraffic(7000, reused);
    ClassifyNetworkTraffic(100, reused);
    EXPECT_EQ(fields(reused), fields(fresh));

    reused.Reset();
    EXPECT_EQ(fields(reused), unset);
}
