#include "simplified/TechnicalNoteChecks.h"
#include "platform/StratovaError.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

TMaterialLayerCls Layer(TMaterialType type, std::uint8_t position, const std::string& product,
                        std::int32_t thickness)
{
    TMaterialLayerCls layer;
    layer.MaterialType = type;
    layer.Position = position;
    layer.ProductName = product;
    layer.Thickness = thickness;
    return layer;
}

TMaterialLayerCls Asphalt(std::uint8_t position, const std::string& product, std::int32_t thickness)
{
    return Layer(TMaterialType::matBituminousMixture, position, product, thickness);
}

TMaterialLayersCls Layers(std::initializer_list<TMaterialLayerCls> layers)
{
    TMaterialLayersCls list;
    for (const TMaterialLayerCls& layer : layers)
        list.Add(layer);
    return list;
}

TNetworkTrafficCls Category(std::int32_t trucks)
{
    TNetworkTrafficCls category;
    ClassifyNetworkTraffic(trucks, category);
    return category;
}

const TNetworkTrafficCls kCategoryI = Category(6000);  // RIa
const TNetworkTrafficCls kCategoryII = Category(500);  // RIIb
const TNetworkTrafficCls kCategoryIII = Category(100); // RIIIa

const TMaterialLayerCls kUnbound = Layer(TMaterialType::matUnboundGranular, 2, "GNT", 250);

std::string RefusalOf(const std::function<void()>& check)
{
    try
    {
        check();
    }
    catch (const platform::StratovaError& e)
    {
        return e.what();
    }
    return {};
}

} // namespace

TEST(TechnicalNote, ConformingCategoryIIStructurePassesWithOneEmptyLine)
{
    const TNoteCheck check =
        CheckTechnicalNote31(Layers({Asphalt(0, "AC-14Surf1-x", 40), Asphalt(1, "AC-14base3-x", 60),
                                     Asphalt(1, "AC-14base3-x", 60), kUnbound}),
                             kCategoryII);
    EXPECT_EQ(check.Passed, 1);
    EXPECT_EQ(check.Lines, "\r\n");
    EXPECT_EQ(check.Summary, "||");
}

TEST(TechnicalNote, WearingCourseThicknessIsRuledWithinThirtyFiveExclusiveToFifty)
{
    const std::string line =
        "La couche de roulement (EB) doit avoir une épaisseur (mm)dans les limites autorisées "
        "]35, 50]!";
    struct Case
    {
        const TNetworkTrafficCls* category;
        const char* product;
        std::int32_t thickness;
        bool passes;
    };
    const Case cases[] = {
        {&kCategoryII, "AC-14Surf1-x", 35, false},  {&kCategoryII, "AC-14Surf1-x", 36, true},
        {&kCategoryII, "AC-14Surf1-x", 50, true},   {&kCategoryII, "AC-14Surf1-x", 55, false},
        {&kCategoryIII, "AC-10Surf4-x", 55, false}, {&kCategoryIII, "BBTM6B2", 55, true}, // not an AC-10/14
        {&kCategoryI, "SMA-10-7", 100, true}, // category I has no thickness rule
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.product) + " " + std::to_string(c.thickness));
        const TNoteCheck check = CheckTechnicalNote31(
            Layers({Asphalt(0, c.product, c.thickness), Asphalt(1, "AC-14base3-x", 60),
                    Asphalt(1, "AC-14base3-x", 60), Asphalt(1, "AC-14base3-x GB20-1", 60)}),
            *c.category);
        EXPECT_EQ(check.Passed, c.passes ? 1 : 0);
        EXPECT_EQ(check.Lines.find(line) != std::string::npos, !c.passes);
    }
}

TEST(TechnicalNote, CategoryIDepthsAndLayerCountMakeLinesButOnlyDepthsTheVerdict)
{
    // Layers 1 and 2 together 150 mm: the base course is deep enough; three asphalt layers of four.
    const TNoteCheck deep =
        CheckTechnicalNote31(Layers({Asphalt(0, "SMA-10-7", 50), Asphalt(1, "EME-14base", 100),
                                     Asphalt(1, "AC-20base3-x", 80), kUnbound}),
                             kCategoryI);
    EXPECT_EQ(deep.Passed, 1);
    EXPECT_EQ(deep.Lines, "Le nombre de couches d'enrobés bitumineux doit s'élever à 4\r\n\r\n");
    EXPECT_EQ(deep.Summary, "|Le nombre de couches d'enrobés bitumineux doit s'élever à 4|#");

    const TNoteCheck shallow = CheckTechnicalNote31(
        Layers({Asphalt(0, "SMA-10-7", 50), Asphalt(1, "EME-14base", 99), Asphalt(1, "AC-20base3-x", 80)}),
        kCategoryI);
    EXPECT_EQ(shallow.Passed, 0);
    EXPECT_NE(shallow.Lines.find("La couche de base (EB) doit être à plus de 150 mm de la surface!"),
              std::string::npos);

    // The binder course must start less than 150 mm deep.
    const TNoteCheck deepBinder =
        CheckTechnicalNote31(Layers({Asphalt(0, "SMA-10-7 x", 150), Asphalt(1, "EME-14base", 100),
                                     Asphalt(1, "AC-20base3-x", 80)}),
                             kCategoryI);
    EXPECT_EQ(deepBinder.Passed, 0);
    EXPECT_NE(deepBinder.Lines.find("La couche de liaison (EB) doit être à moins de 150 mm de la surface!"),
              std::string::npos);
}

TEST(TechnicalNote, WrongMaterialsAndUnlistedProductsAreNamed)
{
    const TNoteCheck check =
        CheckTechnicalNote31(Layers({Asphalt(1, "AC-14Surf1-x", 40), Asphalt(1, "AC-10base3-x", 60), kUnbound,
                                     Layer(TMaterialType::matSubBase, 2, "Sable", 300)}),
                             kCategoryII);
    EXPECT_EQ(check.Passed, 0);
    EXPECT_EQ(check.Lines,
              "La couche de roulement (EB) n'est pas de l'enrobé bitumineux!\r\n"
              "La couche de liaison (EB) n'est pas un des produits suivants : AC-14base3-x\r\n"
              "La couche de base (EB) n'est pas de l'enrobé bitumineux!\r\n"
              "La couche de base 2 (EB) n'est pas de l'enrobé bitumineux ou de l'empierrement!\r\n"
              "Le nombre de couches d'enrobés bitumineux doit s'élever à 3\r\n"
              "\r\n");
}

TEST(TechnicalNote, AFourthFoundationLayerCountsAsAsphaltOutsideCategoryIOnly)
{
    const TMaterialLayersCls layers = Layers({Asphalt(0, "SMA-10-7", 40), Asphalt(1, "AC-14base3-x", 60),
                                              Asphalt(1, "AC-14base3-x", 60), kUnbound});
    EXPECT_EQ(CheckTechnicalNote31(layers, kCategoryIII).Lines.find("doit s'élever"), std::string::npos);
    EXPECT_NE(CheckTechnicalNote31(layers, kCategoryI).Lines.find("doit s'élever à 4"), std::string::npos);
}

TEST(TechnicalNote, AnEmptyStructureFailsWithTheLayerCountOnly)
{
    const TNoteCheck check = CheckTechnicalNote31(TMaterialLayersCls{}, kCategoryII);
    EXPECT_EQ(check.Passed, 0);
    EXPECT_EQ(check.Lines, "Le nombre de couches d'enrobés bitumineux doit s'élever à 3\r\n\r\n");
}

TEST(TechnicalNote, SummaryQuotesLinesWithBlanksOrDelimiters)
{
    EXPECT_EQ(DelimitedSummary({""}), "||");
    EXPECT_EQ(DelimitedSummary({"a", "b c", "d|e", "f#g", ""}), "a#|b c|#|d||e|#|f#g|#");
}

TEST(RoadCategory, FamiliesOutOfBoundsAreCollectedWithTheEmptyLineOfAPassingFamily)
{
    const TMaterialLayersCls layers =
        Layers({Asphalt(0, "AC", 60), Asphalt(1, "AC", 60), kUnbound,
                Layer(TMaterialType::matPerviousLeanConcrete, 2, "Béton maigre", 100),
                Layer(TMaterialType::matSubBase, 2, "Sable", 500)});
    const TFamilyThicknesses totals = FamilyThicknesses(layers);
    EXPECT_EQ(totals.Asphalt, 120);
    EXPECT_EQ(totals.Unbound, 250);
    EXPECT_EQ(totals.LeanConcrete, 100);
    EXPECT_EQ(totals.StabilisedMacadam, 0);
    // RIIb: asphalt 140-240, unbound 200-300 (passes), lean concrete 200-250, macadam 0 never tested.
    EXPECT_EQ(
        RefusalOf([&] { CheckRoadCategoryFamilies(totals, kCategoryII); }),
        "L'épaisseur totale de l'enrobé bitumineux (120) est en-dehors des bornes [140,240] en relation avec "
        "le réseau RIIb\n\nL'épaisseur totale de la fondation en Béton maigre et Béton Sec Compacté (100) "
        "est en-dehors des bornes [200,250] en relation avec le réseau RIIb");
    EXPECT_EQ(
        RefusalOf(
            [&] {
                CheckRoadCategoryFamilies({120, 0, 0, 0}, kCategoryI);
            }),
        "L'épaisseur totale de l'enrobé bitumineux (120) est en-dehors des bornes [200,340] en relation avec "
        "le réseau RIa");
    EXPECT_EQ(RefusalOf([&] { CheckRoadCategoryFamilies({200, 300, 0, 0}, kCategoryI); }), "");
}

TEST(RoadCategory, ABoundFoundationNameCanFeedBothBoundFamilies)
{
    const TFamilyThicknesses totals =
        FamilyThicknesses(Layers({Layer(TMaterialType::matPerviousLeanConcrete, 2, "Béton maigre IIA", 150),
                                  Layer(TMaterialType::matPerviousLeanConcrete, 2, "Grave-ciment", 150)}));
    EXPECT_EQ(totals.LeanConcrete, 150);
    EXPECT_EQ(totals.StabilisedMacadam, 150);
}

TEST(ProductThickness, FixedThicknessesApplyToNewWearingCoursesOnly)
{
    using K = TThicknessBoundKind;
    struct Case
    {
        const char* product;
        std::int32_t thickness;
        K kind;
        bool accepted;
    };
    const Case cases[] = {
        {"AC-14Surf1-x", 45, K::tbkWearingCourse, true},
        {"AC-14Surf1-x", 65, K::tbkWearingCourse, false},
        {"AC-14surf1-x", 65, K::tbkWearingCourse, true}, // lower-case: no row matches, free thickness
        {"EME-14base 0/14", 75, K::tbkWearingCourse, false},
        {"EME-14base 0/14", 75, K::tbkLowerAsphalt, true},
        {"EME-14base 0/14", 75, K::tbkKnownModuliWearingCourse, false},
        {"BB - 8D", 25, K::tbkKnownModuliWearingCourse, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RefusalOf([&] { CheckProductThickness(c.thickness, c.kind, c.product); }).empty(),
                  c.accepted)
            << c.product << " " << c.thickness;
    EXPECT_EQ(
        RefusalOf([] { CheckProductThickness(65, TThicknessBoundKind::tbkWearingCourse, "AC-14Surf1"); }),
        "Le produit \"BB - 1B\" (Corvane) ou \"AC-14Surf1\" (CCT Tessivo) n'accepte que les épaisseurs "
        "suivantes (Tessivo) en mm : 40, 45, 50, 55 et 60");
    EXPECT_EQ(
        RefusalOf([] { CheckProductThickness(30, TThicknessBoundKind::tbkWearingCourse, "x AC-6,3Surf8"); }),
        "Le produit \"BB - 8D\" (Corvane) ou \"AC-6,3Surf8\" (CCT Tessivo) n'accepte que l'épaisseur "
        "suivante (Tessivo) en mm : 25");
}

TEST(ProductThickness, TheFirstMatchingRowGivesTheAllowedList)
{
    struct Case
    {
        const char* product;
        const char* list;
    };
    const Case cases[] = {
        {"AC-14Surf1-x", "|40|,|45|,|50|,|55|,|60|"},
        {"BB - 8D", "|25|"},
        {"EME-14base", "|70|,|80|,|90|,|100|,|110|"},
        {"SMA-10-7", "|30|,|35|,|40|"},
        {"AC-14Surf1 EME", "|40|,|45|,|50|,|55|,|60|"}, // row 1 is tried before row 17
        {"GB20-1", ""},
    };
    for (const Case& c : cases)
    {
        std::string list = "stale";
        EXPECT_EQ(GetAllowedThicknesses(c.product, list), *c.list != '\0') << c.product;
        EXPECT_EQ(list, c.list) << c.product;
    }
    EXPECT_EQ(AllowedThicknessItems("SMA-6,3"), (std::vector<std::string>{"25", "30"}));
    EXPECT_TRUE(AllowedThicknessItems("GB20-1").empty());
}
