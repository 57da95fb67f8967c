// The asphalt form's entries read into the case's structure: each entry's check in the form's order, its
// text and its box, what the failing step leaves written, and the layer model handed to the solver.
#include "tests/foundation/DesignDatabaseFixture.h"

#include "casemodel/untParametres.h"
#include "ui/asphalt/FormToStructure.h"
#include "ui/asphalt/MataspText.h"
#include "windowtexts/MataspFormTexts.h"

#include <functional>

namespace
{

// Rows of every table the form reads by name or by row: two soils of the same name, a mix with a modified
// binder, a known-moduli mix measured at 0 and 15 degrees only, and an adherence model.
constexpr const char* kRows = R"(
INSERT INTO Sol VALUES (1, 'PF2', 50, 0.35, 0.05, 0, 10);
INSERT INTO Sol VALUES (2, 'Argile', 30, 0.40, 0.03, 0, 10);
INSERT INTO Sol VALUES (3, 'Argile', 35, 0.45, 0.03, 0, 10);
INSERT INTO FondationNonLiee VALUES (1, 'GNT', 250, 0.30, 0, 10);
INSERT INTO SousFondation VALUES (1, 'Sable', 120, 0.33, 0, 10);
INSERT INTO FondationLiee VALUES (1, 'GC', 23000, 0.9, 3000, 0, 10);
INSERT INTO CouchesRoulEnrobe VALUES (7, 'BB 0/10', 5.8, 5.0, 50, 50, 0, 0, 10, 100);
INSERT INTO SousCouchesEnrobe VALUES (8, 'GB 0/14', 4.5, 7.0, 35, 55, 1, 0, 10, 90);
INSERT INTO Beton VALUES (9, 'C30/37', 30, 0, 10);
INSERT INTO TypeTransfertJoint VALUES (1, 'Goujons', 0.8, 0, 10, 1.0);
INSERT INTO KnownModuliAsphaltName VALUES (11, 'EME mesuré', 0, 0, 10, 110);
INSERT INTO KnownModuliAsphaltValue VALUES (1, 11, 0, 18000, 10);
INSERT INTO KnownModuliAsphaltValue VALUES (2, 11, 15, 11000, 10);
)";

TLanguageMessages Texts()
{
    TLanguageMessages texts(windowtexts::kMataspFormTexts.begin(), windowtexts::kMataspFormTexts.end());
    return texts;
}

class FormToStructureTest : public DesignDatabaseTest
{
protected:
    FormToStructureTest()
        : m_parameters(150)
        , m_case("Essai", "", "", 0, false, 1.03)
    {
        for (int n = 0; n < 150; ++n)
            m_parameters.SetValue(n, -1);
        const std::pair<int, double> values[] = {{1, 0.2},  {2, 0.35},  {3, 0.25},  {73, 0.3}, {74, 0.31},
                                                 {75, 0.7}, {76, 2500}, {96, 0.34}, {97, 80},  {98, 85},
                                                 {99, 5},   {43, 0.5},  {44, 4}};
        for (const auto& [n, v] : values)
            m_parameters.SetValue(n, v);
        for (int kind = 1; kind <= 10; ++kind)
            for (int period = 1; period <= 4; ++period)
                m_case.Adherence.SetAdherence(kind, period, kind + period / 10.0);
        m_case.SetStructureType(TStructureKind::Flexible);
    }

    void SetUp() override { Build(kRows); }

    // One wearing course of the catalogue, 60 mm, on 250 mm of foundation and the soil PF2.
    static TAsphaltFormEntries Flexible()
    {
        TAsphaltFormEntries e;
        e.layerCount = "1";
        e.thickness = {"60", "", "", ""};
        e.materialId = {7, std::nullopt, std::nullopt, std::nullopt};
        e.boundFoundation = {true, "GC", "", "250"};
        e.unboundFoundation = {true, "GNT", "", "250"};
        e.subfoundation = {true, "Sable", "", "0"};
        e.soil = TSoilEntry::ByType;
        e.soilName = "PF2";
        e.anisotropy = "1";
        e.failureProbability = "10";
        return e;
    }

    static TLayerTypes Layers(std::string_view code)
    {
        TLayerTypes layers;
        layers.ParseCode(code);
        return layers;
    }

    TFormToStructureOutcome Read(const TAsphaltFormEntries& entries, std::string_view code = "N_3",
                                 bool soilByCbr = false)
    {
        const TAsphaltFormContext context{m_db, m_parameters, m_texts, ','};
        return FormToStructure(entries, Layers(code), soilByCbr, m_case, context, m_solver);
    }

    TAsphaltStructureCls& Structure()
    {
        if (m_case.StructType() == TStructureKind::SemiRigid)
            return *m_case.SemiRigide();
        return *m_case.Souple();
    }

    std::string T(std::size_t k) const { return m_texts.at(k); }

    TParametresCls m_parameters;
    TCasCls m_case;
    TLanguageMessages m_texts = Texts();
    TSolverState m_solver;
};

} // namespace

TEST_F(FormToStructureTest, WritesAValidFlexibleStructureAndItsLayerModel)
{
    const TFormToStructureOutcome outcome = Read(Flexible());
    ASSERT_EQ(outcome.code, 0) << outcome.message;
    const TStructureSoupleCls& s = *m_case.Souple();
    EXPECT_EQ(s.SurfaceLayerCount, 1);
    EXPECT_EQ(s.GetLayerName(1), "BB 0/10");
    EXPECT_EQ(s.GetLayerMaterial(1), TSurfaceLayerMaterial::CatalogueWearingCourse);
    EXPECT_DOUBLE_EQ(s.GetLayerEpsi6(1), 100);
    EXPECT_DOUBLE_EQ(s.GetLayerPoisson(1), 0.35);
    EXPECT_EQ(s.GetLayerMaterialId(1), 7);
    EXPECT_EQ(s.FoundationName, "GNT");
    EXPECT_DOUBLE_EQ(s.FoundationModulus, 250);
    EXPECT_DOUBLE_EQ(s.SubfoundationThickness, 0);
    EXPECT_EQ(s.GroundName, "PF2");
    EXPECT_DOUBLE_EQ(s.GroundPoisson, 0.35); // the soil row's, not the anisotropy's
    EXPECT_EQ(s.GroundCbr, 5);
    EXPECT_EQ(outcome.shownCbr, "5");
    EXPECT_DOUBLE_EQ(s.UserFailureProbability, 10);
    // The layer model: wearing course, foundation, soil; criteria at the bottom of the wearing course and
    // on the soil; interfaces of kinds 6 and 8 in the first period.
    EXPECT_EQ(m_solver.g_intLayerCount, 3);
    EXPECT_EQ(s.TotalLayerCount, 3);
    EXPECT_DOUBLE_EQ(m_solver.g_arrLayerThickness[1], 60);
    EXPECT_DOUBLE_EQ(m_solver.g_arrLayerThickness[2], 250);
    EXPECT_EQ(m_solver.g_intDepthCount, 2);
    EXPECT_DOUBLE_EQ(m_solver.g_arrDepth[1], 60);
    EXPECT_DOUBLE_EQ(m_solver.g_arrDepth[2], 310);
    EXPECT_DOUBLE_EQ(m_solver.g_arrInterfaceAdherence[1], 6.1);
    EXPECT_DOUBLE_EQ(s.GetInterfaceBond(2), 8.1);
}

TEST_F(FormToStructureTest, RoundsTypedThicknessesToWholeMillimetres)
{
    const std::pair<const char*, double> cases[] = {{"12,6", 13}, {"12.6", 13}, {"12.4", 12}, {"80", 80}};
    for (const auto& [text, mm] : cases)
    {
        SCOPED_TRACE(text);
        TAsphaltFormEntries e = Flexible();
        e.thickness[0] = text;
        EXPECT_EQ(Read(e).code, 0);
        EXPECT_DOUBLE_EQ(Structure().GetLayerThickness(1), mm);
    }
}

TEST_F(FormToStructureTest, RefusesEachEntryWithItsTextAndCode)
{
    using C = TAsphaltControl;
    using Box = TMessageBoxKind;
    struct Case
    {
        const char* what;
        std::function<void(TAsphaltFormEntries&)> change;
        std::string code;
        int result;
        std::string message;
        Box box;
        C control;
        bool emptied;
    };
    const Case cases[] = {
        {"no surfacing chosen", [](TAsphaltFormEntries& e) { e.layerCount.clear(); }, "N_3", -1, T(61),
         Box::Error, C::LayerCount, false},
        {"unreadable wearing course", [](TAsphaltFormEntries& e) { e.thickness[0] = "abc"; }, "N_3", -1,
         T(62), Box::Error, C::Thickness1, false},
        {"wearing course of 0", [](TAsphaltFormEntries& e) { e.thickness[0] = "0"; }, "N_3", -2, T(63),
         Box::Error, C::Thickness1, false},
        {"wearing course of -3", [](TAsphaltFormEntries& e) { e.thickness[0] = "-3"; }, "N_3", -2, T(63),
         Box::Error, C::Thickness1, false},
        {"empty sub-layer 1",
         [](TAsphaltFormEntries& e)
         {
             e.layerCount = "2";
             e.materialId[1] = 8;
         },
         "N_4_3", -1, T(64), Box::Error, C::Thickness2, false},
        {"sub-foundation of -5", [](TAsphaltFormEntries& e) { e.subfoundation.thickness = "-5"; }, "N_3", -2,
         T(73), Box::Error, C::SubfoundationThickness, false},
        {"unreadable anisotropy", [](TAsphaltFormEntries& e) { e.anisotropy = "x"; }, "N_3", -1,
         T(118) + T(120), Box::Error, C::Anisotropy, false},
        {"soil by a name no row has", [](TAsphaltFormEntries& e) { e.soilName = "Tourbe"; }, "N_3", -1,
         T(kMaterialNotFound) + "Tourbe", Box::Error, C::SoilMaterial, false},
        {"soil by an unreadable modulus",
         [](TAsphaltFormEntries& e)
         {
             e.soil = TSoilEntry::ByModulus;
             e.soilModulus = "mou";
         },
         "N_3", -1, T(75), Box::Plain, C::SoilModulus, true},
        {"foundation by an unreadable modulus",
         [](TAsphaltFormEntries& e)
         {
             e.unboundFoundation.byType = false;
             e.unboundFoundation.modulus = "?";
         },
         "N_3", -1, T(77), Box::Plain, C::UnboundFoundationModulus, true},
        {"a catalogue row that is gone", [](TAsphaltFormEntries& e) { e.materialId[0] = 99; }, "N_3", -1,
         T(kMaterialNotFound), Box::Error, C::Material1, false},
        {"existing concrete of modulus abc", [](TAsphaltFormEntries& e) { e.reinforceModulus = "abc"; },
         "N_1", -1, T(78), Box::Plain, C::ReinforceModulus, true},
        {"existing asphalt without temperature",
         [](TAsphaltFormEntries& e)
         {
             e.layerCount = "2";
             e.thickness[1] = "80";
             e.reinforceModulus = "4000";
             e.reinforceTemperature = "";
         },
         "N_2_3", -1, T(82), Box::Plain, C::ReinforceTemperature, true},
        {"failure probability x", [](TAsphaltFormEntries& e) { e.failureProbability = "x"; }, "N_3", -1,
         T(561), Box::Error, C::FailureProbability, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TAsphaltFormEntries e = Flexible();
        c.change(e);
        const TFormToStructureOutcome outcome = Read(e, c.code);
        EXPECT_EQ(outcome.code, c.result);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.box, c.box);
        EXPECT_EQ(outcome.control, c.control);
        EXPECT_EQ(outcome.emptyControl, c.emptied);
    }
}

TEST_F(FormToStructureTest, KeepsWhatEarlierStepsWroteAndNothingOfTheFailingEntry)
{
    // An unreadable sub-layer thickness is written as 0 after the wearing course.
    TAsphaltFormEntries twoLayers = Flexible();
    twoLayers.layerCount = "2";
    twoLayers.thickness = {"70", "", "", ""};
    twoLayers.materialId[1] = 8;
    ASSERT_EQ(Read(twoLayers, "N_4_3").code, -1);
    EXPECT_DOUBLE_EQ(Structure().GetLayerThickness(1), 70);
    EXPECT_DOUBLE_EQ(Structure().GetLayerThickness(2), 0);

    // An existing concrete layer whose modulus cannot be read leaves no reinforce modulus.
    TAsphaltFormEntries concrete = Flexible();
    concrete.reinforceModulus = "abc";
    ASSERT_EQ(Read(concrete, "N_1").code, -1);
    EXPECT_DOUBLE_EQ(Structure().ReinforceModulus, 0);

    // A refused failure probability keeps the stored one and gives the default back to the field.
    Structure().UserFailureProbability = 7;
    TAsphaltFormEntries probability = Flexible();
    probability.failureProbability = "x";
    const TFormToStructureOutcome refused = Read(probability);
    EXPECT_DOUBLE_EQ(Structure().UserFailureProbability, 7);
    EXPECT_EQ(refused.resetText, "5");

    // A probability below the minimum is written, then refused.
    m_parameters.SetValue(100, 5);
    TAsphaltFormEntries low = Flexible();
    low.failureProbability = "2";
    const TFormToStructureOutcome below = Read(low);
    EXPECT_EQ(below.code, -3);
    EXPECT_EQ(below.message, T(562) + T(83) + "5" + T(84));
    EXPECT_DOUBLE_EQ(Structure().UserFailureProbability, 2);
}

TEST_F(FormToStructureTest, ChecksThicknessesAndTheSoilAgainstTheParameters)
{
    m_parameters.SetValue(61, 30);
    m_parameters.SetValue(124, 100);
    m_parameters.SetValue(125, 200);
    struct Case
    {
        const char* what;
        std::function<void(TAsphaltFormEntries&)> change;
        std::string message;
    };
    const Case cases[] = {
        {"a wearing course of 20 below 30", [](TAsphaltFormEntries& e) { e.thickness[0] = "20"; },
         T(79) + T(83) + "30" + T(84)},
        {"a foundation of 250 above 200", [](TAsphaltFormEntries&) {}, T(86) + T(85) + "200" + T(84)},
        {"an anisotropy of 0.2 below 0.5",
         [](TAsphaltFormEntries& e)
         {
             e.unboundFoundation.thickness = "150";
             e.anisotropy = "0,2";
         },
         T(89) + T(83) + "1" + T(84)},
        // The upper bound is parameter 44's, the only parameter at 4.
        {"an anisotropy of 4.5 above 4",
         [](TAsphaltFormEntries& e)
         {
             e.unboundFoundation.thickness = "150";
             e.anisotropy = "4,5";
         },
         T(89) + T(85) + "4" + T(84)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TAsphaltFormEntries e = Flexible();
        c.change(e);
        const TFormToStructureOutcome outcome = Read(e);
        EXPECT_EQ(outcome.code, -3);
        EXPECT_EQ(outcome.message, c.message);
    }
    // A foundation of 0 adds no layer and is not checked.
    TAsphaltFormEntries none = Flexible();
    none.unboundFoundation.thickness = "0";
    EXPECT_EQ(Read(none).code, 0);
    EXPECT_EQ(m_solver.g_intLayerCount, 2);
    EXPECT_DOUBLE_EQ(m_solver.g_arrDepth[2], 60);
}

TEST_F(FormToStructureTest, DerivesTheSoilFromItsModulusOrCbrAndTheAnisotropy)
{
    TAsphaltFormEntries byModulus = Flexible();
    byModulus.soil = TSoilEntry::ByModulus;
    byModulus.soilModulus = "75";
    for (const auto& [anisotropy, poisson] : {std::pair{"1", 0.5}, std::pair{"2", 0.75}})
    {
        byModulus.anisotropy = anisotropy;
        const TFormToStructureOutcome outcome = Read(byModulus);
        ASSERT_EQ(outcome.code, 0) << outcome.message;
        EXPECT_DOUBLE_EQ(Structure().GroundPoisson, poisson);
        EXPECT_TRUE(Structure().GroundName.empty());
        EXPECT_EQ(Structure().GroundCbr, 7);
        EXPECT_EQ(outcome.shownCbr, "7");
        EXPECT_DOUBLE_EQ(m_solver.g_arrLayerAnisotropy[m_solver.g_intLayerCount], std::stod(anisotropy));
    }

    TAsphaltFormEntries byCbr = Flexible();
    byCbr.soil = TSoilEntry::ByCbr;
    byCbr.soilCbr = "5";
    ASSERT_EQ(Read(byCbr, "N_3", true).code, 0);
    EXPECT_DOUBLE_EQ(Structure().GroundModulus, 50);
    EXPECT_TRUE(Structure().GroundUsesCbr);

    // Of two soils of the same name, the later row is taken.
    TAsphaltFormEntries twice = Flexible();
    twice.soilName = "Argile";
    ASSERT_EQ(Read(twice).code, 0);
    EXPECT_DOUBLE_EQ(Structure().GroundModulus, 35);
    EXPECT_DOUBLE_EQ(Structure().GroundPoisson, 0.45);
}

TEST_F(FormToStructureTest, WritesEachMaterialCodeWithItsFields)
{
    // A known-moduli lower layer (no value at 30 degrees) under a catalogue wearing course.
    TAsphaltFormEntries known = Flexible();
    known.layerCount = "2";
    known.thickness = {"40", "100", "", ""};
    known.materialId = {7, 11, std::nullopt, std::nullopt};
    ASSERT_EQ(Read(known, "N_7_3").code, 0);
    const TAsphaltStructureCls& s = Structure();
    EXPECT_EQ(s.GetLayerName(2), "EME mesuré");
    EXPECT_DOUBLE_EQ(s.GetLayerKnownModulus0(2), 18000);
    EXPECT_DOUBLE_EQ(s.GetLayerKnownModulus15(2), 11000);
    EXPECT_DOUBLE_EQ(s.GetLayerKnownModulus30(2), 0);
    EXPECT_DOUBLE_EQ(s.GetLayerModulusPeriod3(2), 0);
    EXPECT_DOUBLE_EQ(s.GetLayerEpsi6(2), 110);
    EXPECT_DOUBLE_EQ(s.GetLayerPoisson(2), 0.34);
    EXPECT_EQ(s.GetLayerMaterial(2), TSurfaceLayerMaterial::KnownModuliLowerLayer);

    // An overlay of a wearing course on an existing asphalt layer: the existing layer is measured.
    TAsphaltFormEntries overlay = Flexible();
    overlay.layerCount = "2";
    overlay.thickness = {"50", "120", "", ""};
    overlay.reinforceModulus = "4500,5";
    overlay.reinforceTemperature = "12";
    ASSERT_EQ(Read(overlay, "N_2_3").code, 0);
    EXPECT_DOUBLE_EQ(s.ReinforceModulus, 4500.5);
    EXPECT_DOUBLE_EQ(s.ReinforceMeasureTemp, 12);
    EXPECT_EQ(s.ReinforceLayer, 2);
    EXPECT_DOUBLE_EQ(s.GetLayerEpsi6(2), 80);
    EXPECT_TRUE(s.GetLayerName(2).empty());

    // A new concrete layer takes its joint transfer from the joint list.
    TAsphaltFormEntries slab = Flexible();
    slab.layerCount = "2";
    slab.thickness = {"40", "200", "", ""};
    slab.materialId = {7, 9, std::nullopt, std::nullopt};
    slab.jointTransfer = "Goujons";
    ASSERT_EQ(Read(slab, "N_5_3").code, 0);
    EXPECT_EQ(s.GetLayerName(2), "C30/37");
    EXPECT_DOUBLE_EQ(s.GetLayerCompressiveStrength(2), 30);
    EXPECT_DOUBLE_EQ(s.GetLayerJointTransferCoef(2), 0.8);
    EXPECT_DOUBLE_EQ(s.GetLayerPoisson(2), 0.2);
}

TEST_F(FormToStructureTest, ReadsTheBoundFoundationOfASemiRigidStructure)
{
    m_case.SetStructureType(TStructureKind::SemiRigid);
    TAsphaltFormEntries e = Flexible();
    e.unboundFoundation.thickness = "0";
    ASSERT_EQ(Read(e).code, 0);
    const TStructureSemiRigideCls& s = *m_case.SemiRigide();
    EXPECT_EQ(s.LeafConcreteName, "GC");
    EXPECT_DOUBLE_EQ(s.LeafConcreteThickness, 250);
    EXPECT_DOUBLE_EQ(s.LeafConcreteTensileStrength, 0.9);
    EXPECT_DOUBLE_EQ(s.LeafConcretePoisson, 0.25);
    // Wearing course, bound foundation, soil: three criteria, the base's interfaces of kinds 2 and 9.
    EXPECT_EQ(m_solver.g_intLayerCount, 3);
    EXPECT_EQ(m_solver.g_intDepthCount, 3);
    EXPECT_DOUBLE_EQ(m_solver.g_arrDepth[2], 310);
    EXPECT_DOUBLE_EQ(m_solver.g_arrInterfaceAdherence[1], 2.1);
    EXPECT_DOUBLE_EQ(m_solver.g_arrInterfaceAdherence[2], 9.1);

    TAsphaltFormEntries byModulus = e;
    byModulus.boundFoundation = {false, "", "20000", "200"};
    ASSERT_EQ(Read(byModulus).code, 0);
    EXPECT_TRUE(s.LeafConcreteName.empty());
    EXPECT_DOUBLE_EQ(s.LeafConcreteCrackedModulus, 2500);
    EXPECT_DOUBLE_EQ(s.LeafConcreteTensileStrength, 0.7);

    TAsphaltFormEntries empty = e;
    empty.boundFoundation.thickness = "";
    const TFormToStructureOutcome outcome = Read(empty);
    EXPECT_EQ(outcome.code, -1);
    EXPECT_EQ(outcome.message, T(91));

    TAsphaltFormEntries noCount = e;
    noCount.layerCount = "";
    EXPECT_EQ(Read(noCount).box, TMessageBoxKind::Plain);
}
