#include "simplified/ThicknessBounds.h"
#include "platform/StratovaError.h"
#include "tests/simplified/SimplifiedTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using K = TThicknessBoundKind;

TMaterialLayerCls Layer(TMaterialType type, std::uint8_t origin, std::uint8_t position,
                        std::int32_t productId, std::int32_t thickness, std::uint8_t knownModuli = 0)
{
    TMaterialLayerCls layer;
    layer.MaterialType = type;
    layer.Origin = origin;
    layer.Position = position;
    layer.ProductId = productId;
    layer.Thickness = thickness;
    layer.KnownModuli = knownModuli;
    layer.ProductName = "P";
    return layer;
}

} // namespace

TEST(ThicknessBounds, FallBacksApplyWhenNoParameterIsGiven)
{
    struct Case
    {
        K kind;
        std::int32_t minimum, maximum, defaultValue, increment;
    };
    const Case cases[] = {
        {K::tbkWearingCourse, 15, 100, 50, 10},
        {K::tbkLowerAsphalt, 30, 400, 100, 10},
        {K::tbkKnownModuliWearingCourse, 15, 100, 50, 10},
        {K::tbkKnownModuliLowerAsphalt, 30, 400, 100, 10},
        {K::tbkBoundFoundation, 120, 300, 150, 10},
        {K::tbkUnboundFoundation, 80, 2000, 200, 10},
        {K::tbkSubFoundation, 150, 1000, 400, 10},
        {K::tbkSoilCBR, 1, 100, 4, 1},
        {K::tbkPavingStones, 60, 150, 100, 10},
    };
    const TParametresCls parameters = UndefinedParameters();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const TThicknessBounds b = GetThicknessBounds(c.kind, parameters);
        EXPECT_EQ(b.Minimum, c.minimum);
        EXPECT_EQ(b.Maximum, c.maximum);
        EXPECT_EQ(b.Default, c.defaultValue);
        EXPECT_EQ(b.Increment, c.increment);
    }
}

TEST(ThicknessBounds, GivenParametersAreTruncatedAndPavingStonesIgnoreThem)
{
    TParametresCls parameters = UndefinedParameters();
    parameters.SetValue(61, 20.9);  // wearing-course minimum
    parameters.SetValue(62, -1.0);  // not given: 100
    parameters.SetValue(27, 0.0);   // given as 0: a real bound, not "missing"
    parameters.SetValue(28, 150.5); // unbound maximum
    const TThicknessBounds wearing = GetThicknessBounds(K::tbkWearingCourse, parameters);
    EXPECT_EQ(wearing.Minimum, 20);
    EXPECT_EQ(wearing.Maximum, 100);
    const TThicknessBounds unbound = GetThicknessBounds(K::tbkUnboundFoundation, parameters);
    EXPECT_EQ(unbound.Minimum, 0);
    EXPECT_EQ(unbound.Maximum, 150);
    const TThicknessBounds paving = GetThicknessBounds(K::tbkPavingStones, parameters);
    EXPECT_EQ(paving.Minimum, 60);
    EXPECT_EQ(paving.Maximum, 150);
}

TEST(ThicknessBounds, BothBoundsBelongToTheRange)
{
    const TParametresCls parameters = UndefinedParameters();
    struct Case
    {
        std::int32_t value;
        bool inside;
    };
    for (const Case c : {Case{14, false}, Case{15, true}, Case{100, true}, Case{101, false}})
        EXPECT_EQ(IsThicknessInBounds(c.value, K::tbkWearingCourse, parameters), c.inside) << c.value;
}

TEST(ThicknessBounds, AKindOutsideTheTableIsRefusedWithItsText)
{
    const TParametresCls parameters = UndefinedParameters();
    for (int kind : {0, 5, 8, 14, -1})
    {
        try
        {
            GetThicknessBounds(kind, parameters);
            ADD_FAILURE() << kind;
        }
        catch (const platform::StratovaError& e)
        {
            EXPECT_STREQ(e.what(), "Le type de matériaux pour la couche est inconnu !");
        }
    }
}

TEST(ThicknessBounds, RowKindsFollowMaterialRowAndProduct)
{
    struct Case
    {
        int material, row;
        std::int32_t product;
        bool knownModuli;
        K existing, added;
    };
    const Case cases[] = {
        {0, 1, 1, false, K::tbkWearingCourse, K::tbkWearingCourse},
        {0, 2, 1, false, K::tbkLowerAsphalt, K::tbkLowerAsphalt},
        {0, 1, 1, true, K::tbkKnownModuliWearingCourse, K::tbkKnownModuliWearingCourse},
        {0, 3, 1, true, K::tbkKnownModuliLowerAsphalt, K::tbkKnownModuliLowerAsphalt},
        {1, 2, 8, false, K::tbkBoundFoundation, K::tbkBoundFoundation},
        {2, 2, 7, false, K::tbkUnboundFoundation, K::tbkUnboundFoundation},
        // Product 8 is paving stones in the catalogue only; a new layer's 8 is a design-database row.
        {2, 2, 8, false, K::tbkPavingStones, K::tbkUnboundFoundation},
        {3, 4, 8, false, K::tbkSubFoundation, K::tbkSubFoundation},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.material) + " row " + std::to_string(c.row));
        EXPECT_EQ(ExistingRowBoundKind(c.material, c.row, c.product, c.knownModuli), c.existing);
        EXPECT_EQ(NewRowBoundKind(c.material, c.row, c.knownModuli), c.added);
    }
    EXPECT_THROW(ExistingRowBoundKind(4, 1, 1, false), platform::StratovaError);
    EXPECT_THROW(NewRowBoundKind(-1, 1, false), platform::StratovaError);
}

TEST(ThicknessBounds, ALayerOutsideItsBoundsIsRefusedNamingMaterialProductAndBounds)
{
    const TParametresCls parameters = UndefinedParameters();
    TMaterialLayerCls paving = Layer(TMaterialType::matUnboundGranular, 0, 2, 8, 151);
    paving.ProductName = "Pavés";
    try
    {
        CheckLayerThickness(paving, parameters);
        FAIL();
    }
    catch (const platform::StratovaError& e)
    {
        EXPECT_STREQ(e.what(),
                     "L'épaisseur de la fondation non liée \"Pavés\" ne respecte pas les limites [60, "
                     "150] imposées ! Veuillez modififier la valeur.");
    }
    EXPECT_NO_THROW(CheckLayerThickness(Layer(TMaterialType::matUnboundGranular, 0, 2, 8, 60), parameters));
    // The same thickness for a new unbound layer on design-database row 8 takes the unbound bounds.
    EXPECT_NO_THROW(CheckLayerThickness(Layer(TMaterialType::matUnboundGranular, 1, 2, 8, 200), parameters));
    EXPECT_THROW(CheckLayerThickness(Layer(TMaterialType::matBituminousMixture, 1, 0, 3, 101), parameters),
                 platform::StratovaError);
    EXPECT_NO_THROW(
        CheckLayerThickness(Layer(TMaterialType::matBituminousMixture, 1, 1, 3, 101), parameters));
}

// An up-down refuses to step from a value outside the bounds with the words the step check uses for the
// same layer, whatever its kind; the soil's CBR with the words of its own check.
TEST(ThicknessBounds, TheOutOfBoundsRefusalOfAKindIsTheLayerChecksRefusal)
{
    const TParametresCls parameters = UndefinedParameters();
    const TMaterialLayerCls layers[] = {
        Layer(TMaterialType::matBituminousMixture, 0, 0, 3, 500),    // wearing course
        Layer(TMaterialType::matBituminousMixture, 1, 1, 3, 500),    // lower asphalt
        Layer(TMaterialType::matBituminousMixture, 1, 1, 3, 500, 1), // lower asphalt of known moduli
        Layer(TMaterialType::matPerviousLeanConcrete, 0, 2, 1, 5),
        Layer(TMaterialType::matUnboundGranular, 1, 2, 8, 5),
        Layer(TMaterialType::matUnboundGranular, 0, 2, 8, 5), // paving stones
        Layer(TMaterialType::matSubBase, 0, 2, 1, 5),
    };
    for (const TMaterialLayerCls& layer : layers)
    {
        const TThicknessBoundKind kind = LayerBoundKind(layer);
        SCOPED_TRACE(static_cast<int>(kind));
        try
        {
            CheckLayerThickness(layer, parameters);
            ADD_FAILURE() << "accepted";
        }
        catch (const platform::StratovaError& e)
        {
            EXPECT_EQ(OutOfBoundsText(kind, layer.ProductName, parameters), e.what());
        }
    }
    EXPECT_EQ(OutOfBoundsText(K::tbkSoilCBR, "", parameters),
              "Le CBR du sol ne respecte pas les limites [1, 100] imposées ! Veuillez modififier la valeur.");
}
