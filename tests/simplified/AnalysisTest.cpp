#include "simplified/Analysis.h"
#include "compute/ProgressSink.h"
#include "simplified/SimplifiedTexts.h"
#include "tests/simplified/SimplifiedDesignFixture.h"
#include "tests/simplified/SimplifiedTestSupport.h"
#include "tests/support/TempFolder.h"
#include "windowtexts/SimplifiedComputationFrmTexts.h"

#include <cmath>

using namespace simplifiedtest;

namespace
{

using T = TMaterialType;

class CountingProgress : public IProgressSink
{
public:
    void SetMaximum(int maximum) override { this->maximum = maximum; }
    void Reset() override { steps = 0; }
    void Advance() override { ++steps; }
    void Complete() override {}
    int maximum = 51;
    int steps = 0;
};

TResultFigures Figures(double lifeYears, double trucksRatio, std::int32_t standingWater = 0)
{
    TResultFigures figures;
    figures.ServiceLife = 20;
    figures.CumulativeTrucks = 1.0e6;
    figures.FailureProbability = 12.34;
    figures.MedianLifeYears = lifeYears;
    figures.MedianLifeTrucks = trucksRatio * figures.CumulativeTrucks;
    figures.StandingWaterTermId = standingWater;
    return figures;
}

const std::string kWellDesigned = "\\cf2\\b La route est bien dimensionn\\'e9e.\\cf0\\b0\\par";
const std::string kTooShort =
    "\\cf3\\b La dur\\'e9e de vie de la chauss\\'e9e est insuffisante.\\cf0\\b0\\par";
const std::string kOverdesigned = "\\cf4\\b La route est surdimensionn\\'e9e.\\cf0\\b0\\par\r\n\\par";

class SimplifiedAnalysis : public SimplifiedDesign
{
protected:
    TAnalysisOutcome Analyze()
    {
        PrepareAnalysis(m_case, *m_parameters);
        return RunAnalysis(m_case, m_site, Sources(), m_design, m_solver, m_progress,
                           [this](const std::string& text) { m_warnings.push_back(text); });
    }

    void SetNewLayers(std::initializer_list<TMaterialLayerCls> layers)
    {
        m_case.NewLayers.Clear();
        int number = 0;
        for (TMaterialLayerCls layer : layers)
        {
            layer.Number = ++number;
            m_case.NewLayers.Add(layer);
        }
    }

    CountingProgress m_progress;
};

} // namespace

TEST(ResultText, TheCommentComparesLivesThenWholeMultiplesOfTheTraffic)
{
    struct Case
    {
        double lifeYears;
        double ratio;
        const std::string& comment;
    };
    const Case cases[] = {
        {15, 100, kTooShort},    // the service life (20) exceeds the median life
        {20, 12, kOverdesigned}, // equal lives: the trucks decide
        {25, 12, kOverdesigned},      {25, 10.9, kWellDesigned}, // ten whole multiples are not more than ten
        {25, 11, kOverdesigned},      {25, 1e30, kOverdesigned}, // no integer to overflow
        {INFINITY, 2, kWellDesigned},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DimensioningComment(Figures(c.lifeYears, c.ratio)), c.comment)
            << c.lifeYears << " " << c.ratio;
}

TEST(ResultText, EveryPlaceholderIsReplacedWhereverItStands)
{
    const std::string rtf =
        "{\\rtf1 <SERVICE_LIFE> ans, <PROVIDED_TRUCKS_COUNT> PL, <CRACK_PROBABILITY> %, "
        "<ELIGIBLE_TRUCKS_COUNT> <DIMENSIONNING_COMMENTS><STANDING_WATER> <SERVICE_LIFE>}";
    TResultFigures figures = Figures(25, 10.9, 1);
    figures.CumulativeTrucks = 6074123.0;
    figures.MedianLifeTrucks = 6.6e7;
    EXPECT_EQ(
        FillResultTemplate(rtf, figures, ','),
        "{\\rtf1 20 ans, 6,074E+006 PL,  12,3 %, 6,600E+007 " + kWellDesigned +
            "\\cf1\\b Pr\\'e9sence d'eau stagnante dans fondation ou sous-fondation !\\cf0\\b0\\par\r\n\\par"
            " 20}");
    figures.StandingWaterTermId = 2;
    EXPECT_EQ(FillResultTemplate("a<STANDING_WATER>b", figures, '.'), "ab");
}

TEST(ResultText, NumbersAreWrittenAsTheResultTextsWantThem)
{
    EXPECT_EQ(FormatResult("%.3e", {6074000.0}, ','), "6,074E+006");
    EXPECT_EQ(FormatResult("%.3e", {1.5e-120}, '.'), "1.500E-120");
    EXPECT_EQ(FormatResult("%5.1f %%", {3.14159}, '.'), "  3.1 %");
    EXPECT_EQ(FormatResult("%d ans", {30}, '.'), "30 ans");
}

TEST(ResultText, AMissingTemplateGivesTheWarningAndThePlainResult)
{
    testsupport::TempFolder folder;
    const TResultPresentation missing =
        ResultPresentation(ResultTemplatePath(folder.Path(), "Francais"), Figures(25, 2, 1), ',');
    EXPECT_FALSE(missing.TemplateFound);
    EXPECT_EQ(missing.MissingTemplateWarning, "Le fichier \"Show_Results_Francais.rtf\" est introuvable "
                                              "!L'affichage des résultats sera dégradée !");
    EXPECT_TRUE(missing.PlainMessage.ends_with("\rUn rapport est disponible via le menu : Rapport"));
    EXPECT_NE(missing.PlainMessage.find("\rPrésence d'eau stagnante"), std::string::npos);

    folder.Write("reports/templates/Show_Results_Francais.rtf", "{\\rtf1 <SERVICE_LIFE>}");
    const TResultPresentation found =
        ResultPresentation(ResultTemplatePath(folder.Path(), "Francais"), Figures(25, 2), ',');
    EXPECT_TRUE(found.TemplateFound);
    EXPECT_EQ(found.Rtf, "{\\rtf1 20}");
}

TEST(Justification, ACancelledEditorLeavesTheNoJustificationText)
{
    EXPECT_EQ(OperatorCommentAfterEditor(false, "{\\rtf1 x}"), "Aucune justification fournie");
    EXPECT_EQ(OperatorCommentAfterEditor(true, "{\\rtf1 x}"), "{\\rtf1 x}");
    TNoteCheck check;
    check.Lines = "a\r\n\r\n";
    EXPECT_EQ(JustificationPrompt(check),
              "a\r\n\r\nVeuillez justifier le non-respect de la note technique 3.1 :");
}

TEST(Justification, TheRulesWordTheirTextsInTheTableTheWindowHandsThemWhileItIsOpen)
{
    std::vector<std::string> english(windowtexts::kSimplifiedComputationFrmTexts.size());
    english[418] = "No justification given";
    {
        const TSimplifiedTextsInUse inUse(english);
        EXPECT_EQ(OperatorCommentAfterEditor(false, ""), "No justification given");
    }
    EXPECT_EQ(OperatorCommentAfterEditor(false, ""), "Aucune justification fournie") << "the window closed";
    // A table of another length would name other texts by the same numbers.
    EXPECT_THROW(TSimplifiedTextsInUse(std::vector<std::string>(453)), std::invalid_argument);
}

TEST_F(SimplifiedAnalysis, NewLayersAreCheckedAgainstTheirBoundsThenTheirProductThicknesses)
{
    m_case.ExistingLayers.Add(Layer(T::matUnboundGranular, 0, 0, 250));
    const std::string minimum = std::to_string(static_cast<int>(m_parameters->GetValue(61)));
    const std::string maximum = std::to_string(static_cast<int>(m_parameters->GetValue(62)));
    ASSERT_EQ(maximum, "80") << "the shipped parameters";
    struct Case
    {
        std::int32_t thickness;
        std::string refusal;
    };
    const Case cases[] = {
        {90, "L'épaisseur de l'enrobé bitumineux \"AC-14Surf1 sur mesure\" ne respecte pas les limites [" +
                 minimum + ", " + maximum + "] imposées ! Veuillez modififier la valeur."},
        {65, "Le produit \"BB - 1B\" (Corvane) ou \"AC-14Surf1\" (CCT Tessivo) n'accepte que les épaisseurs "
             "suivantes (Tessivo) en mm : 40, 45, 50, 55 et 60"},
        {60, ""},
    };
    for (const Case& c : cases)
    {
        TMaterialLayerCls wearing = Asphalt(1, 1, c.thickness, 0);
        wearing.ProductName = "AC-14Surf1 sur mesure";
        SetNewLayers({wearing});
        EXPECT_EQ(RefusalOf([this] { PrepareAnalysis(m_case, *m_parameters); }), c.refusal) << c.thickness;
    }
}

TEST_F(SimplifiedAnalysis, ASemiRigidDesignEndsWithTheComputationsOwnFiniteVerdict)
{
    m_case.ExistingLayers.Add(Layer(T::matPerviousLeanConcrete, 0, 0, 200));
    m_case.ExistingLayers.Add(Layer(T::matUnboundGranular, 0, 0, 250));
    SetNewLayers({Asphalt(1, 1, 40, 0), Asphalt(1, 1, 80, 1)});
    m_case.NewLayers.GetItem(1).ProductName = "produit 1 AC-14";
    ClassifyNetworkTraffic(100, m_case.NetworkTraffic); // RIIIa: asphalt 40 to 200 mm
    const TAnalysisOutcome outcome = Analyze();
    ASSERT_EQ(m_design.StructType(), TStructureKind::SemiRigid);
    const TStructureSemiRigideCls& s = *m_design.SemiRigide();
    EXPECT_TRUE(s.IsComputed);
    const double p = s.Results().FinalFailureProbability;
    EXPECT_TRUE(std::isfinite(p));
    EXPECT_GE(p, 0);
    EXPECT_LE(p, 100);
    EXPECT_GT(s.Results().MedianLifeTrucks, 0);
    EXPECT_DOUBLE_EQ(s.Results().MedianLifeTrucks, s.Results().AllowedTrucks);
    EXPECT_GT(m_progress.steps, 0);
    EXPECT_EQ(m_case.NoteCheckPassed, 0);
    EXPECT_EQ(outcome.FrostCheckOk, s.FrostCheckOk);

    const TResultFigures figures = ResultFigures(m_design, m_case);
    EXPECT_DOUBLE_EQ(figures.FailureProbability, p);
    EXPECT_DOUBLE_EQ(figures.CumulativeTrucks, m_design.Trafic.TruckTotal);
}

TEST_F(SimplifiedAnalysis, AFlexibleDesignRunsAndATrafficOfNothingIsRefusedBeforeIt)
{
    m_case.ExistingLayers.Add(Layer(T::matBituminousMixture, 0, 3, 80, 1, 0));
    m_case.ExistingLayers.Add(Layer(T::matUnboundGranular, 0, 0, 300));
    m_case.RemovedLayerCount = 0;
    SetNewLayers({Asphalt(1, 1, 50, 0)});
    ClassifyNetworkTraffic(100, m_case.NetworkTraffic);
    // The existing layer below the new one is a base course of the catalogue.
    m_case.ExistingLayers.GetItem(0).Position = 1;
    Analyze();
    ASSERT_EQ(m_design.StructType(), TStructureKind::Flexible);
    EXPECT_TRUE(std::isfinite(m_design.Souple()->Results().FinalFailureProbability));

    m_site.DailyTrucksText = "0";
    EXPECT_EQ(RefusalOf([this] { Analyze(); }),
              "Le trafic cumulé sur la durée de vie n'est pas positif : le calcul ne peut être effectué !");
}

TEST_F(SimplifiedAnalysis, AMillingThatNoLongerFitsTheExistingLayersStopsTheAnalysis)
{
    m_case.ExistingLayers.Add(Layer(T::matBituminousMixture, 0, 3, 80, 1, 0));
    m_case.ExistingLayers.Add(Layer(T::matUnboundGranular, 0, 0, 250));
    SetNewLayers({Asphalt(1, 1, 50, 0)});
    struct Case
    {
        std::int32_t removed, mode, remaining;
        bool refused;
    };
    for (const Case c : {Case{1, 1, 60, false}, Case{1, 1, 80, true}, Case{1, 1, 0, true},
                         Case{3, 0, 0, true}, Case{2, 0, 0, false}})
    {
        m_case.RemovedLayerCount = c.removed;
        m_case.LastLayerRemoval = c.mode;
        m_case.RemainingThickness = c.remaining;
        const std::string refusal = RefusalOf([this] { PrepareAnalysis(m_case, *m_parameters); });
        // The count of removed layers is refused as a field, the remaining thickness naming the layer's.
        EXPECT_EQ(refusal.starts_with("La valeur du champ") || refusal.starts_with("L'épaisseur restante"),
                  c.refused)
            << c.removed << "/" << c.mode << "/" << c.remaining << ": " << refusal;
    }
}

TEST_F(SimplifiedAnalysis, DesignDataRefusalsAreWordedInTheWindowsLanguage)
{
    m_case.ExistingLayers.Add(Layer(T::matUnboundGranular, 0, 0, 300));
    SetNewLayers({Asphalt(1, 1, 50, 0)});
    ClassifyNetworkTraffic(100, m_case.NetworkTraffic);
    TLanguageMessages english = BuiltInWindowTexts();
    english[457] = "City no. %1 cannot be found!";
    english[461] = "The cumulative traffic is not positive!";
    TSimplifiedTextsInUse inUse(english);
    m_site.DailyTrucksText = "0";
    EXPECT_EQ(RefusalOf([this] { Analyze(); }), "The cumulative traffic is not positive!");
    m_site.DailyTrucksText = "300";
    m_site.CityId = 9999;
    EXPECT_EQ(RefusalOf([this] { Analyze(); }), "City no. 9999 cannot be found!");
    // A translation that lost its mark still names the city.
    english[457] = "City cannot be found!";
    TSimplifiedTextsInUse markless(english);
    EXPECT_EQ(RefusalOf([this] { Analyze(); }), "City cannot be found! (9999)");
}

TEST_F(SimplifiedAnalysis, FamiliesOutsideTheRoadCategoryStopTheAnalysisBeforeTheDesign)
{
    m_case.ExistingLayers.Add(Layer(T::matUnboundGranular, 0, 0, 250));
    SetNewLayers({Asphalt(1, 1, 50, 0)});
    ClassifyNetworkTraffic(6000, m_case.NetworkTraffic); // RIa: asphalt 200 to 340 mm
    EXPECT_TRUE(
        RefusalOf([this] { Analyze(); }).starts_with("L'épaisseur totale de l'enrobé bitumineux (50)"));
    EXPECT_EQ(m_design.StructType(), TStructureKind::None);
}
