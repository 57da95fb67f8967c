// The asphalt form's rules that need no window: surfacing codes and pictures, the up-down limits, what
// the form shows of a computation, the frost comment, the report names and the adherence model's load.
#include "tests/foundation/DesignDatabaseFixture.h"
#include "tests/support/TempFolder.h"

#include "casemodel/StructureSemiRigideCls.h"
#include "casemodel/untParametres.h"
#include "platform/FileIO.h"
#include "platform/StratovaError.h"
#include "ui/asphalt/AsphaltFormLimits.h"
#include "ui/asphalt/AsphaltFormReport.h"
#include "ui/asphalt/AsphaltFormResults.h"
#include "ui/asphalt/LayerTypes.h"
#include "ui/asphalt/MataspText.h"
#include "windowtexts/MataspFormTexts.h"

#include <fstream>

namespace
{

TLanguageMessages Texts()
{
    return {windowtexts::kMataspFormTexts.begin(), windowtexts::kMataspFormTexts.end()};
}

std::vector<int> Codes(const TLayerTypes& layers)
{
    std::vector<int> codes;
    for (int i = 0; i < layers.Count(); ++i)
        codes.push_back(layers.GetItem(i).Code);
    return codes;
}

TParametresCls Undefined()
{
    TParametresCls parameters(150);
    for (int n = 0; n < 150; ++n)
        parameters.SetValue(n, -1);
    return parameters;
}

} // namespace

TEST(SurfacingChoice, ParsesPictureNamesIntoLayersFromTheDeepest)
{
    struct Case
    {
        const char* text;
        std::vector<int> codes;
        const char* code; // the code text afterwards
    };
    const Case cases[] = {
        {" N_3_4 ", {3, 4}, "N_3_4"},
        {"N_4_4_3", {4, 4, 3}, "N_4_4_3"},
        {"N_3_", {}, "N_3_"},
        {"N_3_x", {}, "N_3_x"},
        {"N3", {}, "N_2"}, // two characters or fewer: the former code text stays
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        TLayerTypes layers;
        layers.ParseCode("N_2");
        EXPECT_EQ(layers.ParseCode(c.text), !c.codes.empty());
        EXPECT_EQ(Codes(layers), c.codes);
        EXPECT_EQ(layers.Code(), c.code);
        if (!c.codes.empty())
        {
            EXPECT_EQ(layers.GetItem(0).Position, 1);
        }
    }
}

TEST(SurfacingChoice, ExistingLayerButtonsChangeTheReinforceKind)
{
    using K = TReinforceKind;
    using E = TExistingLayerChoice;
    struct Case
    {
        K kind;
        E choice;
        K after;
    };
    const Case cases[] = {
        {K::OverlayOnConcrete, E::Asphalt, K::OverlayOnAsphalt},
        {K::InlayOnConcrete, E::Asphalt, K::InlayOnAsphalt},
        {K::InlayWithoutExistingLayer, E::Asphalt, K::InlayOnAsphalt},
        {K::OverlayOnAsphalt, E::Concrete, K::OverlayOnConcrete},
        {K::InlayWithoutExistingLayer, E::Concrete, K::InlayOnConcrete},
        {K::InlayOnAsphalt, E::None, K::InlayWithoutExistingLayer},
        {K::OverlayOnAsphalt, E::None, K::OverlayOnAsphalt},
        {K::NewPavement, E::Asphalt, K::NewPavement},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KindAfterExistingLayerChoice(c.kind, c.choice), c.after) << static_cast<int>(c.kind);
    EXPECT_EQ(SurfacingFolder(K::InlayOnConcrete), std::filesystem::path("reinforce/existing_concrete"));
    EXPECT_EQ(SurfacingFolder(K::NewPavement), std::filesystem::path("dimension/multilayer"));
    EXPECT_FALSE(SurfacingFolder(K::WestergaardStrengthening));
}

TEST(SurfacingChoice, OffersConcretePicturesOnlyWithTheConcreteModuleInNameOrder)
{
    testsupport::TempFolder folder;
    for (const char* name : {"N_5_3.bmp", "N_4_3.bmp", "Y_4_3.bmp", "N_1_3.bmp", "N_7_6.bmp", "notes.txt"})
        std::ofstream(folder / name) << "x";
    EXPECT_EQ(SurfacingPictures(folder.Path(), false), (std::vector<std::string>{"N_4_3.bmp", "N_7_6.bmp"}));
    EXPECT_EQ(SurfacingPictures(folder.Path(), true),
              (std::vector<std::string>{"N_1_3.bmp", "N_4_3.bmp", "N_5_3.bmp", "N_7_6.bmp"}));
    EXPECT_EQ(SelectedVariantName("N_4_3.bmp"), "Y_4_3.bmp");
    EXPECT_TRUE(SurfacingPictures(folder.Path() / "missing", true).empty());
}

// What each surface-layer material offers in its row: a list of the design database, the known-moduli box
// and its state, and the material the box gives back.
TEST(SurfacingChoice, EachLayerMaterialOffersItsListAndKnownModuliBox)
{
    using M = TSurfaceLayerMaterial;
    struct Case
    {
        M material;
        bool listed;
        bool knownModuli;
        bool box;
    };
    const Case cases[] = {
        {M::ExistingConcrete, false, false, false},     {M::ExistingAsphalt, false, false, false},
        {M::CatalogueWearingCourse, true, false, true}, {M::CatalogueLowerLayer, true, false, true},
        {M::NewConcrete, true, false, false},           {M::KnownModuliWearingCourse, true, true, true},
        {M::KnownModuliLowerLayer, true, true, true},   {M::ExistingAsphaltSecondOverlay, false, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.material));
        EXPECT_EQ(IsListedMaterial(c.material), c.listed);
        EXPECT_EQ(HasKnownModuli(c.material), c.knownModuli);
        EXPECT_EQ(OffersKnownModuliChoice(c.material), c.box);
    }
    // The box of the existing layer, of the wearing course and of a lower layer, unchecked then checked.
    EXPECT_EQ(KnownModuliChoice(true, false, false), M::ExistingAsphalt);
    EXPECT_EQ(KnownModuliChoice(true, true, true), M::ExistingAsphaltSecondOverlay);
    EXPECT_EQ(KnownModuliChoice(false, true, false), M::CatalogueWearingCourse);
    EXPECT_EQ(KnownModuliChoice(false, true, true), M::KnownModuliWearingCourse);
    EXPECT_EQ(KnownModuliChoice(false, false, false), M::CatalogueLowerLayer);
    EXPECT_EQ(KnownModuliChoice(false, false, true), M::KnownModuliLowerLayer);
}

TEST(AsphaltFormLimits, RefuseParametersThatDefineNoRange)
{
    const TLanguageMessages texts = Texts();
    struct Case
    {
        const char* what;
        std::array<double, 4> values; // minimum, maximum, default, increment
        std::size_t text;             // 0: accepted
    };
    const Case cases[] = {
        {"a sound range", {150, 400, 200, 10}, 0},  {"no minimum", {-1, 400, 200, 10}, 643},
        {"no maximum", {150, -1, 200, 10}, 644},    {"maximum below minimum", {150, 100, 120, 10}, 645},
        {"no default", {150, 400, -1, 10}, 646},    {"default outside", {150, 400, 500, 10}, 647},
        {"no increment", {150, 400, 200, -1}, 648}, {"increment above maximum", {150, 400, 200, 500}, 649},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TParametresCls parameters = Undefined();
        for (int k = 0; k < 4; ++k)
            parameters.SetValue(120 + k, c.values.at(static_cast<std::size_t>(k)));
        const TLimitParameters numbers = FoundationLimitParameters(TFoundationUpDown::BoundFoundation);
        if (c.text == 0)
        {
            const TUpDownLimits limits = ReadUpDownLimits(parameters, numbers, texts);
            EXPECT_EQ(limits.position, 200);
            EXPECT_EQ(limits.increment, 10);
        }
        else
        {
            try
            {
                ReadUpDownLimits(parameters, numbers, texts);
                ADD_FAILURE() << "accepted";
            }
            catch (const platform::StratovaError& error)
            {
                EXPECT_EQ(std::string(error.what()), texts.at(c.text));
            }
        }
    }
    EXPECT_EQ(SurfaceLayerLimitParameters(TSurfaceLayerMaterial::ExistingAsphaltSecondOverlay)->firstText,
              724u);
    EXPECT_FALSE(SurfaceLayerLimitParameters(TSurfaceLayerMaterial{})) << "a layer not entered";
}

TEST(AsphaltFormResults, ShowYearsAndTheStoredProbability)
{
    const TLanguageMessages texts = Texts();
    EXPECT_EQ(YearsText(35.4, 20, ','), "> 20");
    EXPECT_EQ(YearsText(18.2, 20, ','), "  18");
    EXPECT_EQ(YearsText(12.4, 20, ','), "  12");

    // The stored probability is shown unless it lies below a defined minimum.
    TParametresCls parameters = Undefined();
    parameters.SetValue(99, 5);
    EXPECT_DOUBLE_EQ(ShownUserProbability(parameters, 2), 2); // no minimum: kept
    parameters.SetValue(100, 3);
    EXPECT_DOUBLE_EQ(ShownUserProbability(parameters, 2), 5);
    EXPECT_DOUBLE_EQ(ShownUserProbability(parameters, 3), 3);

    EXPECT_EQ(StructureLabel("Dimensionnement - Structure semi-rigide ou souple"),
              "Structure semi-rigide ou souple");
    EXPECT_EQ(StructureLabel("Flexible design"), "Flexible design");
}

// The failure comment names the layer whose life ends: over a concrete bound layer its cracking, for the
// soil modes too where the soil is left out of the lives (the life is the concrete's); a soil that counts
// beside concrete (asphalt over it) keeps its own comment. Two modes naming the same failure raise no
// warning.
TEST(AsphaltFormResults, NameTheFailureOfTheLayerThatGoverns)
{
    const TLanguageMessages texts = Texts();
    using M = TFailureMode;
    struct Case
    {
        M mode;
        bool concrete;
        bool soilLeftOut;
        std::size_t text;
    };
    const Case cases[] = {
        {M::BoundLayer, false, false, 601},
        {M::BaseThenBoundLayer, false, false, 602},
        {M::Soil, false, false, 603},
        {M::BaseThenSoil, false, false, 604},
        {M::NotComputed, false, false, 600},
        {M::BoundLayer, true, true, kFailureConcrete},
        {M::BaseThenBoundLayer, true, true, kFailureConcrete + 1},
        {M::Soil, true, true, kFailureConcrete},
        {M::BaseThenSoil, true, true, kFailureConcrete + 1},
        {M::NotComputed, true, true, 600},
        {M::BoundLayer, true, false, kFailureConcrete},
        {M::Soil, true, false, 603},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.concrete ? " over concrete" : "") +
                     (c.soilLeftOut ? ", soil left out" : ""));
        TBituminousResults results;
        results.ConcreteBoundLayer = c.concrete;
        results.SoilLeftOut = c.soilLeftOut;
        EXPECT_EQ(FailureCauseText(FailureCause(c.mode, results), texts), texts.at(c.text));
    }
    EXPECT_EQ(texts.at(kFailureConcrete), "Rupture par fissuration du revêtement en béton");

    TStructureSemiRigideCls structure(1.03);
    structure.FailureMode = M::BaseThenSoil;
    structure.FailureModeAtUser = M::BaseThenBoundLayer;
    structure.UserFailureProbability = 5;
    structure.ConcreteBoundLayer = true;
    structure.SoilLeftOut = true;
    EXPECT_EQ(FailureModeWarning(structure, texts, ','), "");
    structure.ConcreteBoundLayer = false;
    structure.SoilLeftOut = false;
    EXPECT_EQ(FailureModeWarning(structure, texts, ','),
              texts.at(672) + "5" + texts.at(673) + "\r\n" + texts.at(674) + " " + texts.at(604));
}

// A strengthening's caption carries one separator whether its prefix ends in one or not, and its label is
// the kind alone.
TEST(AsphaltFormResults, JoinAStrengtheningCaptionWithOneSeparator)
{
    struct Case
    {
        const char* prefix;
        const char* kind;
        const char* caption;
    };
    const Case cases[] = {
        {"Renforcement - ", "Inlay", "Renforcement - Inlay"},
        {"Renforcement", "Overlay sur enrobé existant", "Renforcement - Overlay sur enrobé existant"},
        {"Strengthening -", "Asphalt inlay", "Strengthening - Asphalt inlay"},
        {"Durée de vie résiduelle", "Inlay sur béton existant",
         "Durée de vie résiduelle - Inlay sur béton existant"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(ReinforceCaption(c.prefix, c.kind), c.caption);
        EXPECT_EQ(StructureLabel(ReinforceCaption(c.prefix, c.kind)), c.kind);
    }
}

TEST(AsphaltFormResults, NameEachComputationCode)
{
    const TLanguageMessages texts = Texts();
    using K = TComputationNotice::Kind;
    using R = TComputeAsphalteResult;
    const std::tuple<R, K, std::string> cases[] = {
        {R::Done, K::None, ""},
        {R::SoilGovernsConcrete, K::Information, texts.at(97)},
        {R::ProbabilityFailed, K::Information, texts.at(731)},
        {R::ProbabilitySearchCapped, K::Information, texts.at(732)},
        {R::SolverFailed, K::Error, texts.at(671)},
        {static_cast<R>(7), K::Information, texts.at(733)},
    };
    for (const auto& [code, kind, text] : cases)
    {
        TDesignOutcome outcome;
        outcome.Code = code;
        const TComputationNotice notice = ComputationNotice(outcome, TBituminousResults{}, texts, ',');
        EXPECT_EQ(notice.kind, kind) << static_cast<int>(code);
        EXPECT_EQ(notice.text, text);
    }
    TDesignOutcome failed;
    failed.Code = R::SolverFailed;
    failed.Text = "why";
    EXPECT_EQ(ComputationNotice(failed, TBituminousResults{}, texts, ',').text, texts.at(671) + "\nwhy");

    // The soil left out under concrete: the notice gives the probability it would have given.
    TDesignOutcome soil;
    soil.Code = R::SoilGovernsConcrete;
    TBituminousResults leftOut;
    leftOut.SoilLeftOut = true;
    leftOut.ProbabilityWithSoil = 55.46;
    EXPECT_EQ(ComputationNotice(soil, leftOut, texts, ',').text,
              texts.at(97) + "\n" + texts.at(kProbabilityWithSoil) + "55,5");
    leftOut.ProbabilityWithSoil.reset();
    EXPECT_EQ(ComputationNotice(soil, leftOut, texts, ',').text, texts.at(97));
}

TEST(AsphaltFormResults, ListWhatACaseLacksForAComputationInOrder)
{
    const TLanguageMessages texts = Texts();
    TCasCls cas("Essai", "", "", 0, false, 1.03);
    EXPECT_EQ(ReadinessErrors(cas, texts),
              (std::vector<std::string>{texts.at(101), texts.at(102), texts.at(103)}));
    cas.SetStructureType(TStructureKind::Flexible);
    cas.Trafic.TrafficType = 2;
    cas.Climat.IsSet = true;
    EXPECT_TRUE(ReadinessErrors(cas, texts).empty());
}

TEST(AsphaltFormResults, ComposeTheFrostComment)
{
    const TLanguageMessages t = Texts();
    TStructureSoupleCls s(1.03);
    TClimatCls climate;
    // Not frost-susceptible: nothing to design against frost.
    s.FrostCheckOk = true;
    s.FrostRequiredThickness = 0;
    climate.GroundFreezing = 0;
    EXPECT_EQ(FrostComment(s, climate, t, ','), t[590] + t[592] + t[593] + t[595] + t[597] + t[753]);
    // 450 mm on a strongly susceptible soil that needs 600 mm.
    s.FrostCheckOk = false;
    s.TotalThickness = 450;
    s.FrostRequiredThickness = 600;
    climate.GroundFreezing = 2;
    EXPECT_EQ(
        FrostComment(s, climate, t, ','),
        "La structure ne résiste pas au gel : épaisseur de la structure < 60,0 cm (Sol fortement gélif)");
    // Thick enough for the 338 mm a moderately susceptible soil needs: one space after the comparison.
    s.FrostCheckOk = true;
    s.FrostRequiredThickness = 338;
    climate.GroundFreezing = 1;
    EXPECT_EQ(FrostComment(s, climate, t, ','),
              "La structure résiste au gel : épaisseur de la structure >= 33,8 cm (Sol moyennement gélif)");
}

TEST(AsphaltFormResults, AllowTheRutPredictionOnlyForNewAsphaltWithoutModifiedBinder)
{
    const auto layers = [](const char* code)
    {
        TLayerTypes types;
        types.ParseCode(code);
        return types;
    };
    EXPECT_TRUE(IsRuttingAllowed(layers("N_4_3"), false));
    EXPECT_TRUE(IsRuttingAllowed(layers("N_2_3"), false));
    EXPECT_FALSE(IsRuttingAllowed(layers("N_4_3"), true));
    EXPECT_FALSE(IsRuttingAllowed(layers("N_5_3"), false));
    EXPECT_FALSE(IsRuttingAllowed(layers("N_1_3"), false));
    EXPECT_FALSE(IsRuttingAllowed(layers("N_7_6"), false));
}

TEST(AsphaltFormReport, NamesTheReportOfEachKindOfCase)
{
    const TLanguageMessages t = Texts();
    TCasCls cas("Essai", "", "", 0, false, 1.03);
    cas.SetStructureType(TStructureKind::Flexible);
    TAsphaltReportNames names = AsphaltReportNames(cas, TAsphaltReportKind::Elementary, t);
    EXPECT_EQ(names.title, t[107]);
    EXPECT_EQ(names.baseName, "rapportCS");
    EXPECT_EQ(names.reportType, t[50] + t[116]);

    cas.SetStructureType(TStructureKind::SemiRigid);
    cas.ReinforceType = TReinforceKind::OverlayOnAsphalt;
    cas.SemiRigide()->SurfaceLayerCount = 2;
    cas.SemiRigide()->SetLayerMaterial(1, TSurfaceLayerMaterial::CatalogueWearingCourse);
    names = AsphaltReportNames(cas, TAsphaltReportKind::Detailed, t);
    EXPECT_EQ(names.title, t[51]);
    EXPECT_EQ(names.viewerCaption, t[111]);
    EXPECT_EQ(names.baseName, "rapportCSR");
    EXPECT_EQ(names.reportType, t[112] + t[114] + t[117]);

    cas.SemiRigide()->SetLayerMaterial(1, TSurfaceLayerMaterial::ExistingAsphalt);
    EXPECT_EQ(AsphaltReportNames(cas, TAsphaltReportKind::Detailed, t).title, t[110]);
}

TEST(AsphaltFormReport, RefusesAStructureWithoutResultsAndWritesNoFile)
{
    testsupport::TempFolder folder;
    TParametresCls parameters = Undefined();
    TCasCls cas("Essai", "", "", 0, false, 1.03);
    cas.SetStructureType(TStructureKind::Flexible);
    const TReportCls options;
    const TAsphaltReportRequest request{folder.Path(), parameters, options, {"Stratova", "1.0"}, ','};
    EXPECT_THROW(WriteAsphaltReport(cas, TAsphaltReportKind::Elementary, Texts(), request),
                 platform::StratovaError);
    EXPECT_FALSE(std::filesystem::exists(folder / "rapportCS.html"));
}

TEST(AsphaltFormTexts, HandEachWindowItsSlice)
{
    const TLanguageMessages t = Texts();
    const TLanguageMessages writer = ReportWriterTexts(t);
    ASSERT_EQ(writer.size(), 355u);
    EXPECT_EQ(writer[1], t[219]);
    EXPECT_EQ(writer[269], t[558]);
    EXPECT_EQ(writer[354], t[765]);
    const TLanguageMessages viewer = ReportViewerTexts(t);
    ASSERT_EQ(viewer.size(), 17u);
    EXPECT_EQ(viewer[16], t[kViewerNoPrinter]);
    EXPECT_EQ(SurfacingChoiceTexts(t).size(), 14u);
    EXPECT_EQ(ReportOptionsTexts(t).size(), 10u);
    const TLanguageMessages frost = FrostSolutionTexts(t);
    ASSERT_EQ(frost.size(), 8u);
    EXPECT_EQ(frost[1], t[100]);
    EXPECT_EQ(frost[7], t[464]);
    EXPECT_EQ(MataspSentence(1), 543);
    EXPECT_EQ(MataspSentence(505), 1152);
}

class AdhesionModelTest : public DesignDatabaseTest
{
};

TEST_F(AdhesionModelTest, LoadsEveryInterfaceOfTheModelIntoTheCase)
{
    Build(R"(
INSERT INTO ModelAdherence VALUES (3, 'Collé', 0, 10);
INSERT INTO TypeAdherence VALUES (1, 3, 6);
INSERT INTO TypeAdherence VALUES (2, 3, 8);
INSERT INTO AdherenceCouches VALUES (1, 10, 1.0, 1);
INSERT INTO AdherenceCouches VALUES (2, 20, 0.8, 1);
INSERT INTO AdherenceCouches VALUES (3, 10, 0.5, 2);
)");
    TAdherenceCls adherence;
    EXPECT_EQ(LoadAdhesionModel(m_db, 3, "Collé", adherence), 0);
    EXPECT_EQ(adherence.Id, 3);
    EXPECT_EQ(adherence.Name(), "Collé");
    EXPECT_DOUBLE_EQ(adherence.GetAdherence(6, 1), 1.0);
    EXPECT_DOUBLE_EQ(adherence.GetAdherence(6, 2), 0.8);
    EXPECT_DOUBLE_EQ(adherence.GetAdherence(8, 1), 0.5);
}
