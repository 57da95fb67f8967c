#include "simplified/TechnicalNoteChecks.h"
#include "platform/StratovaError.h"
#include "tests/simplified/SimplifiedDesignFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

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

// A bound foundation known by where it comes from (0 catalogue, 1 design database) and its id there.
TMaterialLayerCls Bound(std::uint8_t origin, std::int32_t id, const std::string& name, std::int32_t thickness)
{
    TMaterialLayerCls layer = Layer(TMaterialType::matPerviousLeanConcrete, 2, name, thickness);
    layer.Origin = origin;
    layer.ProductId = id;
    return layer;
}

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

TEST(TechnicalNote, ALayerOutOfPlaceIsNamedByWhatItIs)
{
    const std::string formerWearingCourse =
        " est l'ancienne couche de roulement conservée sous le renforcement, non une couche de liaison ou de "
        "base !";
    const TMaterialLayerCls existingWearingCourse = Asphalt(0, "AC-14base3-x", 40);
    struct Case
    {
        const char* what;
        TMaterialLayerCls binder;
        TMaterialLayerCls base;
        std::string line;
    };
    const Case cases[] = {
        {"a former wearing course as binder course", existingWearingCourse, Asphalt(1, "AC-14base3-x", 60),
         "La couche de liaison (EB)" + formerWearingCourse},
        {"a former wearing course as base course", Asphalt(1, "AC-14base3-x", 60), existingWearingCourse,
         "La couche de base (EB)" + formerWearingCourse},
        {"an unbound base as binder course", kUnbound, Asphalt(1, "AC-14base3-x", 60),
         "La couche de liaison (EB) n'est pas de l'enrobé bitumineux!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const TNoteCheck check =
            CheckTechnicalNote31(Layers({Asphalt(0, "AC-14Surf1-x", 40), c.binder, c.base}), kCategoryII);
        EXPECT_EQ(check.Passed, 0);
        EXPECT_NE(check.Lines.find(c.line + "\r\n"), std::string::npos) << check.Lines;
    }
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
        Layers({Asphalt(0, "AC", 60), Asphalt(1, "AC", 60), kUnbound, Bound(0, 1, "Béton maigre", 100),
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

TEST(RoadCategory, ABoundFoundationCountsInTheFamilyOfItsProductWhateverItsName)
{
    struct Case
    {
        TMaterialLayerCls layer;
        std::int32_t leanConcrete;
        std::int32_t macadam;
    };
    const Case cases[] = {
        {Bound(0, 1, "Lean concrete", 150), 150, 0},  // the catalogue's lean concrete
        {Bound(0, 2, "RCC", 150), 150, 0},            // and its roller-compacted concrete
        {Bound(0, 3, "Macadam", 150), 0, 150},        // and its stabilised macadam
        {Bound(0, 0, "Béton maigre IIA", 150), 0, 0}, // a cement-bound mixture, whatever its name says
        {Bound(1, 2, "Lean concrete", 150), 150, 0},  // the design database's lean concrete
        {Bound(1, 1, "Béton maigre", 150), 0, 0},     // the design database's cement-bound mixture
        {Bound(2, 1, "Béton maigre", 150), 0, 0},     // a layer of no known origin
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.layer.Origin) + "/" + std::to_string(c.layer.ProductId));
        const TFamilyThicknesses totals = FamilyThicknesses(Layers({c.layer}));
        EXPECT_EQ(totals.LeanConcrete, c.leanConcrete);
        EXPECT_EQ(totals.StabilisedMacadam, c.macadam);
    }
}

// The bound foundations as the engineer picks them in each language: the catalogue's (existing layers) and
// the design database's (new layers), named as the shipped data of that language names them.
std::map<std::pair<int, int>, std::string> ShippedBoundNames(std::uint8_t language)
{
    std::map<std::pair<int, int>, std::string> names;
    TSimplifiedComputationDBCls catalogue;
    catalogue.LoadFromFile(std::filesystem::path(STRATOVA_DATA_DIR) / "database" /
                           "simplified_computation.xml");
    catalogue.SetLanguage(language);
    TCtrlLinkList products;
    catalogue.GetBoundFoundationNames(products);
    for (const TCtrlLinkItem& product : products)
        names[{0, product.Link.Id}] = product.Text;
    const testsupport::TempFolder folder;
    const std::filesystem::path file = simplifiedtest::BuildShippedDesignDatabase(
        folder / "dimension.sqlite", language == 0 ? "Francais" : "English");
    TDimensionDB db;
    EXPECT_EQ(db.Open(file, simplifiedtest::kKey), 0);
    std::vector<TFondationL> rows;
    EXPECT_EQ(db.LoadFondationLiee(0, TDBRequestKind::rkAll, rows), 0);
    for (const TFondationL& row : rows)
        names[{1, row.Id}] = row.Nom;
    return names;
}

TEST(RoadCategory, BothLanguagesGiveTheSameVerdictOnTheSameStructure)
{
    const std::map<std::pair<int, int>, std::string> french = ShippedBoundNames(0);
    const std::map<std::pair<int, int>, std::string> english = ShippedBoundNames(1);
    ASSERT_EQ(french.size(), english.size());
    // 150 mm of asphalt on a bound foundation, at RIIb: lean concrete and macadam 200 to 250 mm.
    struct Case
    {
        std::uint8_t origin;
        std::int32_t id;
        std::int32_t thickness;
        const char* refusal; // the start of the refusal, or "" for none
    };
    const char* leanConcrete = "L'épaisseur totale de la fondation en Béton maigre";
    const char* macadam = "L'épaisseur totale de la fondation en empierrement stabilisé (300)";
    const Case cases[] = {
        {0, 1, 300, leanConcrete}, {0, 1, 220, ""}, {0, 2, 300, leanConcrete},
        {0, 3, 300, macadam},      {0, 3, 220, ""}, {0, 0, 300, ""},
        {1, 2, 300, leanConcrete}, {1, 2, 250, ""}, {1, 1, 300, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(french.at({c.origin, c.id}) + " " + std::to_string(c.thickness) + " mm");
        std::string verdicts[2];
        for (const std::uint8_t language : {0, 1})
        {
            const std::string& name = (language == 0 ? french : english).at({c.origin, c.id});
            const TMaterialLayersCls layers =
                Layers({Asphalt(0, "AC", 150), Bound(c.origin, c.id, name, c.thickness)});
            verdicts[language] =
                RefusalOf([&] { CheckRoadCategoryFamilies(FamilyThicknesses(layers), kCategoryII); });
        }
        EXPECT_EQ(verdicts[0], verdicts[1]);
        EXPECT_TRUE(verdicts[0].starts_with(c.refusal)) << verdicts[0];
        EXPECT_EQ(verdicts[0].empty(), *c.refusal == '\0') << verdicts[0];
    }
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
