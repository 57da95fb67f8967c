// What the concrete structure form shows after a design: failure figures (never from a median of 0), the
// result fields, the frost comment and solutions, the thickness up-downs' set-up and the reports.
#include "ui/concrete/ConcreteFormResults.h"
#include "casemodel/untParametres.h"
#include "platform/StratovaError.h"
#include "tests/compute/ConcreteDesignFixture.h"
#include "tests/support/TempFolder.h"
#include "ui/concrete/MatbetText.h"
#include "windowtexts/MatbetFormTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace
{

TLanguageMessages FormTexts()
{
    return {windowtexts::kMatbetFormTexts.begin(), windowtexts::kMatbetFormTexts.end()};
}

// A traffic of 1,000 trucks a day on 250 days (250,000 a year) growing by `growth` % a year.
TTraficCls Traffic(double totalTrucks, double growth)
{
    TTraficCls traffic;
    traffic.TruckTotal = totalTrucks;
    traffic.TrucksByDay = 1000;
    traffic.WorkDays = 250;
    traffic.IncreaseRate = growth;
    traffic.LifeExpectancy = 20;
    return traffic;
}

TParametresCls NoParameters()
{
    TParametresCls parameters(kHighestParameterNumber + 1);
    for (int n = 0; n <= kHighestParameterNumber; ++n)
        parameters.SetValue(n, -1);
    return parameters;
}

} // namespace

TEST(ConcreteFailureFigures, AreNotDeterminedWithoutAMedianLife)
{
    TStructureResults results;
    results.MedianLifeTrucks = 0;
    results.MedianLifeYears = 0;
    const TTraficCls traffic = Traffic(1e6, 0);
    EXPECT_FALSE(ConcreteFailureFigures(results, traffic, 5, 0.3).determined);

    TStructureRigideCls structure;
    EXPECT_FALSE(StoreConcreteFailureFigures(structure, ConcreteFailureFigures(results, traffic, 5, 0.3)));
    EXPECT_DOUBLE_EQ(structure.VehiclesToUserProbability, 0);

    const TLanguageMessages texts = FormTexts();
    const TConcreteResultTexts shown = ConcreteResultTexts(structure, traffic, false, true, texts, ',');
    EXPECT_EQ(shown.failureProbability, "non déterminé");
    EXPECT_EQ(shown.yearCount, "non déterminé");
}

TEST(ConcreteFailureFigures, FollowTheLognormalLawAroundTheMedian)
{
    TStructureResults results;
    results.MedianLifeTrucks = 2e6;
    results.MedianLifeYears = 8;
    // At the median the probability is one half; the user's 50 % gives the median back: 2e6 trucks at
    // 250,000 a year without growth are 8 years.
    const TConcreteFailureFigures atMedian = ConcreteFailureFigures(results, Traffic(2e6, 0), 50, 0.3);
    ASSERT_TRUE(atMedian.determined);
    EXPECT_NEAR(atMedian.finalFailureProbability, 50, 1e-9);
    EXPECT_NEAR(atMedian.vehiclesToUserProbability, 2e6, 1e-3);
    EXPECT_NEAR(atMedian.yearsToUserProbability, 8, 1e-9);
    // One sigma (a factor 10^0.3) above the median: 84.13 %.
    EXPECT_NEAR(
        ConcreteFailureFigures(results, Traffic(2e6 * std::pow(10, 0.3), 0), 50, 0.3).finalFailureProbability,
        84.1345, 1e-3);
    // With a growing traffic the years at the user's probability are those that carry its trucks:
    // 5 % lies 1.645 sigma below the median, 2e6 / 10^0.4935 = 641,500 trucks; at 2 % growth from
    // 250,000 a year, n = ln(1 + 0.02 x 641,500 / 250,000) / ln(1.02) = 2.52 years.
    const TConcreteFailureFigures at5 = ConcreteFailureFigures(results, Traffic(2e6, 2), 5, 0.3);
    EXPECT_NEAR(at5.vehiclesToUserProbability, 2e6 / std::pow(10, 1.6448536 * 0.3), 1e3);
    EXPECT_NEAR(at5.yearsToUserProbability,
                std::log(1 + 0.02 * at5.vehiclesToUserProbability / 250000) / std::log(1.02), 1e-9);
    EXPECT_NEAR(at5.yearsToUserProbability, 2.52, 0.01);
}

TEST(ConcreteResultTexts, ShowTheServiceLifeWhenTheUsersLifeExceedsIt)
{
    const TLanguageMessages texts = FormTexts();
    struct Case
    {
        double years;
        const char* shown;
    };
    for (const Case c : {Case{35.4, "> 20"}, Case{12.6, "13"}})
    {
        TStructureRigideCls structure;
        structure.YearsToUserProbability = c.years;
        structure.VehiclesToUserProbability = 1234567;
        structure.FinalFailureProbability = 12.345;
        structure.OverWidth = 240;
        TTraficCls traffic;
        traffic.LifeExpectancy = 20;
        traffic.TruckTotal = 5.5e6;
        const TConcreteResultTexts shown = ConcreteResultTexts(structure, traffic, true, true, texts, ',');
        EXPECT_EQ(shown.yearCount, c.shown);
        EXPECT_EQ(shown.vehicleCount, "1,23E+006");
        EXPECT_EQ(shown.trucks, "5,50E+006");
        EXPECT_EQ(shown.failureProbability, "12,3");
        EXPECT_EQ(shown.overWidth, "240");
        EXPECT_EQ(shown.serviceLife, "20 années");
        EXPECT_EQ(shown.failureComment, "Rupture par fissuration du revêtement en béton");
    }
    TStructureRigideCls capped;
    capped.OverWidth = 5000;
    capped.CrackSegment = 2;
    const TConcreteResultTexts shown = ConcreteResultTexts(capped, TTraficCls{}, true, false, texts, ',');
    EXPECT_EQ(shown.overWidth, "non trouvée, limite de recherche atteinte : 5000");
    EXPECT_EQ(shown.failureComment,
              "Rupture par fissuration du revêtement en béton, après fissuration de la fondation liée");
}

TEST(ConcreteFrost, ChecksTheWholeStructureAndProposesSolutions)
{
    TParametresCls parameters = NoParameters();
    // Factors 1 and 2 of a moderately frost-susceptible soil; the required thickness is 450 mm.
    for (const auto& [number, value] :
         {std::pair{4, 0.9}, {5, 0.9}, {6, 1.0}, {7, 1.0}, {146, 1000.0}, {147, 50.0}})
        parameters.SetValue(number, value);
    TClimatCls climate;
    climate.GroundFreezing = 1;
    climate.FrostIndex = 100; // depth 50 x 10 = 500, required 0.9 x 500 = 450
    climate.WaterslickDepth = 2000;
    TStructureRigideCls s;
    s.ConcreteThickness = 200;
    s.LeafConcreteThickness = 50;
    s.SubfoundationThickness = 150;
    const TConcreteFrost frost = CheckConcreteFrost(s, climate, parameters);
    EXPECT_FALSE(frost.resists);
    EXPECT_DOUBLE_EQ(s.TotalThickness, 400);
    EXPECT_DOUBLE_EQ(s.FrostRequiredThickness, 450);
    EXPECT_DOUBLE_EQ(s.MissingFrostThickness, 50);
    EXPECT_DOUBLE_EQ(s.RequiredSubfoundationThickness, 200);
    EXPECT_EQ(FrostSolutionTexts(frost.solutions),
              (std::array<std::string, 6>{"400", "450", "500", "200", "50", "50"}));
    const TLanguageMessages texts = FormTexts();
    EXPECT_EQ(
        FrostComment(s, climate, texts, ','),
        "La structure ne résiste pas au gel : épaisseur de la structure < 45,0 cm (Sol moyennement gélif)");
    // Thick enough, the structure states the thickness it needs, one space after the comparison.
    s.SubfoundationThickness = 250;
    ASSERT_TRUE(CheckConcreteFrost(s, climate, parameters).resists);
    EXPECT_EQ(FrostComment(s, climate, texts, ','),
              "La structure résiste au gel : épaisseur de la structure >= 45,0 cm (Sol moyennement gélif)");

    climate.GroundFreezing = 0;
    CheckConcreteFrost(s, climate, parameters);
    EXPECT_EQ(
        FrostComment(s, climate, texts, ','),
        "La structure résiste au gel : Il n'est pas nécessaire de procéder au dimensionnement au gel-dégel "
        "(Sol non gélif)");
}

TEST(ConcreteThicknessUpDowns, TakeTheirRangeFromTheParametersOrStopWithTheirText)
{
    const TLanguageMessages texts = FormTexts();
    struct Case
    {
        double minimum, maximum, position, increment;
        int text; // 0: accepted
    };
    const Case cases[] = {
        {100, 350, 100, 10, 0},   {-1, 350, 100, 10, 555},   {100, -1, 100, 10, 556},
        {300, 200, 250, 10, 557}, {100, 350, -1, 10, 558},   {100, 350, 360, 10, 559},
        {100, 350, 100, -1, 560}, {100, 350, 100, 400, 561},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        TParametresCls parameters = NoParameters();
        parameters.SetValue(21, c.minimum);
        parameters.SetValue(22, c.maximum);
        parameters.SetValue(19, c.position);
        parameters.SetValue(114, c.increment);
        if (c.text == 0)
        {
            const TUpDownSetup setup = ThicknessUpDownSetup(TConcreteUpDown::Concrete, parameters, texts);
            EXPECT_EQ(setup.minimum, 100);
            EXPECT_EQ(setup.maximum, 350);
            EXPECT_EQ(setup.position, 100);
            EXPECT_EQ(setup.increment, 10);
            continue;
        }
        try
        {
            ThicknessUpDownSetup(TConcreteUpDown::Concrete, parameters, texts);
            ADD_FAILURE() << "accepted";
        }
        catch (const platform::StratovaError& error)
        {
            EXPECT_EQ(error.what(), texts.at(static_cast<std::size_t>(c.text)));
        }
    }
}

TEST(ConcreteReports, HoldTheFailureProbabilityAndTheLivesOfTheDesign)
{
    concrete_fixture::TCase design(concrete_fixture::TLayers::SlabOnly);
    TCasCls designCase("Dalle", "", "", 0, false, 1.0);
    designCase.SetStructureType(TStructureKind::Rigid);
    designCase.Trafic = design.trafic;
    designCase.Trafic.LifeExpectancy = 20;
    designCase.Adherence = design.adherence;
    design.Compute();
    TStructureRigideCls& s = *designCase.Rigide();
    s = design.structure;
    const TConcreteFailureFigures figures = ConcreteFailureFigures(s.Results(), Traffic(1e7, 2), 5, 0.3);
    StoreConcreteFailureFigures(s, figures);

    const TLanguageMessages texts = FormTexts();
    const testsupport::TempFolder folder;
    // Not computed: refused before any file is written.
    EXPECT_THROW(WriteConcreteReport(designCase, TRigidReportKind::Elementary, texts, folder.Path(),
                                     TReportCls{}, {"Stratova", "1.0"}, ','),
                 platform::StratovaError);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "rapportCR.html"));

    s.IsComputed = 1;
    const std::filesystem::path path = WriteConcreteReport(
        designCase, TRigidReportKind::Detailed, texts, folder.Path(), TReportCls{}, {"Stratova", "1.0"}, ',');
    EXPECT_EQ(path.filename(), "rapportCR.html");
    std::ifstream in(path, std::ios::binary);
    std::stringstream html;
    html << in.rdbuf();
    EXPECT_NE(html.str().find("Dimensionnement - Rapport d&eacute;taill&eacute;"), std::string::npos);
    EXPECT_NE(html.str().find("7. "), std::string::npos); // the detailed results follow the six sections
}
