#include "simplified/StepValidation.h"
#include "platform/StratovaError.h"
#include "simplified/SimplifiedTexts.h"
#include "tests/simplified/SimplifiedTestSupport.h"

#include <gtest/gtest.h>

namespace
{

const char* const kMaterials[] = {"Enrobé bitumineux", "Fondation liée", "Fondation non liée",
                                  "Sous-fondation"};
const char* const kAges[] = {"0-5", "5-10", "10-20"};

TExistingRowInput Row(int material, int thickness, int age = 0, std::int32_t productId = 1)
{
    TExistingRowInput row;
    row.MaterialIndex = material;
    row.MaterialText = kMaterials[material];
    row.ProductChosen = true;
    row.ProductId = productId;
    row.ProductName = "Produit " + std::to_string(productId);
    row.VisualAppearance = {true, 1};
    row.ThicknessText = std::to_string(thickness);
    row.AgeIndex = age;
    row.AgeTermId = age;
    row.AgeText = kAges[age];
    return row;
}

// Step 1 as the window leaves it after its defaults, with every inspection term informed.
TExistingStepInput ValidStep(std::vector<TExistingRowInput> rows)
{
    TExistingStepInput input;
    input.Rows = std::move(rows);
    input.DailyTrucksText = "300";
    input.BaseAdherence = {true, 2};
    input.Crack = {true, 1};
    input.Crazing = {true, 2};
    input.Rutting = {true, 3};
    input.StandingWater = {true, 2};
    input.SoilByCBR = true;
    input.CBRText = "4";
    return input;
}

std::string RefusalOf(const TExistingStepInput& input, TSimplifiedComputationCls& simplifiedCase)
{
    try
    {
        ValidateExistingStep(input, simplifiedCase, UndefinedParameters());
    }
    catch (const platform::StratovaError& e)
    {
        return e.what();
    }
    return {};
}

std::string RefusalOf(const TExistingStepInput& input)
{
    TSimplifiedComputationCls simplifiedCase;
    return RefusalOf(input, simplifiedCase);
}

} // namespace

TEST(ExistingStep, AValidStructureIsStoredLayerByLayer)
{
    TSimplifiedComputationCls simplifiedCase;
    TExistingStepInput input = ValidStep({Row(0, 50), Row(0, 80, 1), Row(2, 100, 1, 8)});
    input.Rows[1].UsesWearingCourseList = true;
    input.Rows[1].ProductKnownModuli = true;
    input.DailyTrucksText = "299,6"; // rounded half up
    ASSERT_EQ(RefusalOf(input, simplifiedCase), "");
    EXPECT_EQ(simplifiedCase.CurrentDailyTrucks, 300);
    EXPECT_EQ(simplifiedCase.NetworkTraffic.Name, "RIIb");
    EXPECT_EQ(simplifiedCase.BaseAdherenceTermId, 2);
    EXPECT_EQ(simplifiedCase.CrackTermId, 1);
    EXPECT_EQ(simplifiedCase.RuttingTermId, 3);
    ASSERT_EQ(simplifiedCase.ExistingLayers.Count(), 3);
    const TMaterialLayerCls& lower = simplifiedCase.ExistingLayers.GetItem(1);
    EXPECT_EQ(lower.Number, 2);
    EXPECT_EQ(lower.Position, 1);
    EXPECT_EQ(lower.KnownModuli, 1);
    EXPECT_EQ(lower.UsesWearingCourseList, 1);
    EXPECT_EQ(lower.Origin, 0);
    EXPECT_EQ(lower.AgeTermId, 1);
    const TMaterialLayerCls& paving = simplifiedCase.ExistingLayers.GetItem(2);
    EXPECT_EQ(paving.Position, 2);
    EXPECT_EQ(paving.MaterialType, TMaterialType::matUnboundGranular);
    EXPECT_EQ(paving.ProductName, "Produit 8");
}

TEST(ExistingStep, OrderAndTermRefusalsNameTheRowOrField)
{
    struct Case
    {
        const char* what;
        TExistingStepInput input;
        const char* refusal;
    };
    TExistingStepInput noCrack = ValidStep({Row(0, 50)});
    noCrack.Crack = {true, 0};
    TExistingStepInput noWater = ValidStep({Row(0, 50)});
    noWater.StandingWater = {false, 0};
    TExistingStepInput noAdherence = ValidStep({Row(0, 50)});
    noAdherence.BaseAdherence = {};
    TExistingStepInput badTrucks = ValidStep({Row(0, 50)});
    badTrucks.DailyTrucksText = "";
    const Case cases[] = {
        {"top not asphalt", ValidStep({Row(2, 200)}),
         "Le type de matériau (\"Fondation non liée\") utilisé pour la couche de revêtement est incorrect !"},
        {"bound under unbound", ValidStep({Row(0, 50), Row(2, 200), Row(1, 150)}),
         "Le type de matériau (\"Fondation liée\") renseigné pour la couche n° 3 ne peut être utilisé avec "
         "celui "
         "de la couche supérieure !"},
        {"younger below older", ValidStep({Row(0, 50, 2), Row(0, 80, 1)}),
         "L'âge estimé du matériau (\"5-10\") renseigné pour la couche n° 2 ne peut être utilisé avec celui "
         "de la "
         "couche supérieure !"},
        {"trucks missing", badTrucks,
         "La valeur du champ \"Nombre journalier actuel de poids lourds :\" est incorrecte ou manquante !"},
        {"adherence missing", noAdherence, "Aucune estimation d'adhérence n'est sélectionnée !"},
        {"crack not informed", noCrack,
         "Veuillez choisir une valeur différente de celle par défaut pour le champ : Fissures :"},
        {"standing water not chosen", noWater,
         "Veuillez choisir une valeur différente de celle par défaut pour le champ : Présence d'eau "
         "stagnante "
         "dans fondation ou sous-fondation :"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RefusalOf(c.input), c.refusal) << c.what;
    // Equal materials and equal ages follow each other freely.
    EXPECT_EQ(RefusalOf(ValidStep({Row(0, 50, 1), Row(0, 80, 1), Row(2, 200, 2), Row(2, 200, 2)})), "");
}

TEST(ExistingStep, ALayerOutsideItsBoundsIsDiscardedAfterTheLayersAbove)
{
    TSimplifiedComputationCls simplifiedCase;
    const std::string refusal =
        RefusalOf(ValidStep({Row(0, 50), Row(2, 151, 0, 8), Row(3, 400)}), simplifiedCase);
    EXPECT_EQ(refusal,
              "L'épaisseur de la fondation non liée \"Produit 8\" ne respecte pas les limites [60, 150] "
              "imposées ! Veuillez modififier la valeur.");
    ASSERT_EQ(simplifiedCase.ExistingLayers.Count(), 1);
    EXPECT_EQ(simplifiedCase.CrackTermId, 1); // stored before the failure, kept
}

TEST(ExistingStep, UnreadableRowValuesAreRefusedNamingTheColumn)
{
    TExistingStepInput noProduct = ValidStep({Row(0, 50)});
    noProduct.Rows[0].ProductChosen = false;
    TExistingStepInput badThickness = ValidStep({Row(0, 50)});
    badThickness.Rows[0].ThicknessText = "5O";
    EXPECT_EQ(RefusalOf(noProduct), "La valeur du champ \"Type de produit\" est incorrecte ou manquante !");
    EXPECT_EQ(RefusalOf(badThickness), "La valeur du champ \"Epaisseur (mm)\" est incorrecte ou manquante !");
}

TEST(ExistingStep, TheSoilCBRIsCheckedOnlyWhenTheSoilIsGivenByCBR)
{
    const char* const refusal =
        "Le CBR du sol ne respecte pas les limites [1, 100] imposées ! Veuillez modififier la valeur.";
    struct Case
    {
        bool byCBR;
        const char* text;
        const char* refusal;
    };
    const Case cases[] = {
        {true, "1", ""},     {true, "100", ""},      {true, "0", refusal},
        {true, "", refusal}, {true, "101", refusal}, {false, "", ""},
    };
    for (const Case& c : cases)
    {
        TExistingStepInput input = ValidStep({Row(0, 50)});
        input.SoilByCBR = c.byCBR;
        input.CBRText = c.text;
        EXPECT_EQ(RefusalOf(input), c.refusal) << c.text;
    }
}

TEST(RemovalStep, PartialRemovalNeedsARemovedLayerAndAThinnerRemainder)
{
    TSimplifiedComputationCls simplifiedCase;
    TExistingStepInput step1 = ValidStep({Row(0, 50), Row(0, 80)});
    ValidateExistingStep(step1, simplifiedCase, UndefinedParameters());

    const char* const lastLayer =
        "La valeur du champ \"Dernière couche à enlever\" est incorrecte ou manquante !";
    const char* const unreadable =
        "La valeur du champ \"Epaisseur restante (mm) :\" est incorrecte ou manquante !";
    const auto outOfBounds = [](int layer, int thickness, int typed)
    {
        return "L'épaisseur restante de la couche " + std::to_string(layer) +
               ", fraisée en partie, doit être supérieure à 0 mm et inférieure à son épaisseur de " +
               std::to_string(thickness) + " mm (" + std::to_string(typed) + " mm saisis) !";
    };
    struct Case
    {
        std::int32_t removed, mode;
        const char* text;
        std::string refusal;
        std::int32_t stored;
    };
    const Case cases[] = {
        {2, 0, "junk", "", 0},      // totally: the field is ignored and 0 stored
        {2, 1, "30", "", 30},       // partly within the 80 mm of layer 2
        {1, 1, "49", "", 49},       // of the 50 mm of layer 1
        {0, 1, "30", lastLayer, 0}, // partly with nothing removed
        {2, 1, "", unreadable, 0},
        {2, 1, "0", outOfBounds(2, 80, 0), 0},
        {2, 1, "-5", outOfBounds(2, 80, -5), 0},
        {2, 1, "80", outOfBounds(2, 80, 80), 0}, // as thick as the layer: nothing would be milled
        {1, 1, "60", outOfBounds(1, 50, 60), 0}, // thicker than the layer
        {3, 0, "", "La valeur du champ \"Nombre de couches à enlever :\" est incorrecte ou manquante !",
         0}, // more layers than the road has
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.removed) + "/" + std::to_string(c.mode) + " " + c.text);
        simplifiedCase.RemovedLayerCount = -7;
        std::string refusal;
        try
        {
            ValidateRemovalStep({c.removed, c.mode, c.text}, simplifiedCase);
        }
        catch (const platform::StratovaError& e)
        {
            refusal = e.what();
        }
        EXPECT_EQ(refusal, c.refusal);
        if (refusal.empty())
        {
            EXPECT_EQ(simplifiedCase.RemovedLayerCount, c.removed);
            EXPECT_EQ(simplifiedCase.LastLayerRemoval, c.mode);
            EXPECT_EQ(simplifiedCase.RemainingThickness, c.stored);
        }
        else
            EXPECT_EQ(simplifiedCase.RemovedLayerCount, -7) << "a refused step stores nothing";
    }
}

TEST(NetworkTraffic, TypedTrucksGiveTheCategoryLabelOrTheFieldRefusal)
{
    TSimplifiedComputationCls simplifiedCase;
    EXPECT_EQ(UpdateNetworkTraffic("6000", simplifiedCase), "Réseau = RIa");
    EXPECT_EQ(simplifiedCase.NetworkTraffic.Category, 0);
    EXPECT_EQ(UpdateNetworkTraffic("249", simplifiedCase), "Réseau = RIIIa");
    EXPECT_THROW(UpdateNetworkTraffic("beaucoup", simplifiedCase), platform::StratovaError);
    EXPECT_EQ(simplifiedCase.CurrentDailyTrucks, 249);
}

// The road-network category the trucks per day give is named in the language of the window's table: its
// code as it stands, and the words that say a large-gauge or interurban road in that language.
TEST(ExistingStep, TheNetworkCategoryIsNamedInTheWindowsLanguage)
{
    const auto named = [](const char* trucks)
    {
        TSimplifiedComputationCls simplifiedCase;
        return UpdateNetworkTraffic(trucks, simplifiedCase);
    };
    struct Case
    {
        const char* trucks;
        std::string french, english; // after the label
    };
    const Case cases[] = {
        {"3000", "RIb (grand gabarit ou interurbain)", "RIb (large-gauge or interurban)"},
        {"1500", "RIIa (grand gabarit ou interurbain)", "RIIa (large-gauge or interurban)"},
        {"300", "RIIb", "RIIb"},
    };
    std::vector<std::string> english(windowtexts::kSimplifiedComputationFrmTexts.begin(),
                                     windowtexts::kSimplifiedComputationFrmTexts.end());
    english[59] = "Network = ";
    english[483] = " (large-gauge or interurban)";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.trucks);
        EXPECT_EQ(named(c.trucks), SimplifiedText(59) + c.french);
        const TSimplifiedTextsInUse inEnglish(english);
        EXPECT_EQ(named(c.trucks), "Network = " + c.english);
    }
}
