// A case keeps the choices of its corrected daily truck number by the rows' Ids, which both shipped design
// databases share: a case whose traffic was accepted in one language and reopened in the other prints its
// choices in the report's language.
#include "ShippedDatabases.h"

#include "casemodel/untTrafic.h"
#include "editors/CorrectedTrucksDailyNumber.h"
#include "editors/TrafficInput.h"
#include "reports/RapportHTML.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Three lanes per direction, lanes of 3.00 m to 3.50 m, 40 to 60 km/h: the choice of the case the engineer
// saved, as the traffic window accepts it (the computed numbers do not matter here).
TTraficCls AcceptedTraffic(TDimensionDB& db)
{
    TCorrectedTrucksDailyNumberCls calculator;
    calculator.ParamsId = 0;
    calculator.TrucksByDay = 2000;
    calculator.Params.LaneNumberId = 3;
    calculator.Params.LaneWidthId = 2;
    calculator.Params.DimSpeedId = 3;
    calculator.CsrCsValue = 2165;
    calculator.CrValue = 1760;
    TTrafficInputValues values;
    values.Kind = THistogramKind::Simple;
    values.StructureType = TStructureKind::Flexible;
    values.ModelName = "Route";
    values.TrucksByDay = 2000;
    values.Corrected = 2165;
    values.WorkDays = 250;
    values.IncreaseRate = 2.0;
    values.LifeExpectancy = 20;
    values.MeanAxles = 2.5;
    THistoTrafic only;
    only.AxleWeight = 130;
    only.Frequency = 100;
    values.Classes = {only};
    TTraficCls traffic;
    EXPECT_EQ(BuildCaseTraffic(values, calculator, db, traffic), 0u);
    return traffic;
}

// The traffic written into a case file and read back, as a save and an opening do.
TTraficCls SavedAndReopened(const TTraficCls& traffic)
{
    TCaseFileWriter writer(',');
    EXPECT_TRUE(traffic.WriteToCaseFile(writer));
    TCaseFileReader reader = TCaseFileReader::FromBytes(writer.Bytes());
    TTraficCls reopened;
    EXPECT_TRUE(reopened.ReadFromCaseFile(reader));
    return reopened;
}

std::string CorrectedNumberTable(const TTraficCls& traffic, TDimensionDB& reportLanguage)
{
    const testsupport::TempFolder folder;
    THTMLCls html(folder.Path() / "report.html", ',');
    html.SetFactorWordings(ReadFactorWordings(reportLanguage));
    html.OpenFile();
    html.WriteCorrectedTruckTable({1, 2}, TStructureKind::Flexible, traffic);
    html.CloseFile();
    return testsupport::ReadBytes(html.FileName());
}

} // namespace

TEST(ShippedCorrectedNumber, ACaseAcceptedInOneLanguagePrintsItsChoicesInTheReportsLanguage)
{
    struct Case
    {
        const char* saved;
        const char* reported;
        const char* shown[3]; // as the report's HTML holds them
    };
    const Case cases[] = {
        {"Francais", "English", {"3 lanes per direction", "3.00 m to 3.50 m", "40 to 60 km/h"}},
        {"English",
         "Francais",
         {"3 bandes par direction", "De 3,00 m &agrave; 3,50 m", "De 40 &agrave; 60 km/h"}},
        {"Francais",
         "Francais",
         {"3 bandes par direction", "De 3,00 m &agrave; 3,50 m", "De 40 &agrave; 60 km/h"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.saved) + " reported in " + c.reported);
        const auto saved = referencedata::OpenDesignDatabase(c.saved);
        const auto reported = referencedata::OpenDesignDatabase(c.reported);
        const TTraficCls reopened = SavedAndReopened(AcceptedTraffic(*saved));
        const std::string table = CorrectedNumberTable(reopened, *reported);
        for (const char* wording : c.shown)
            EXPECT_NE(table.find(wording), std::string::npos) << wording << " not in\n" << table;
    }
}
