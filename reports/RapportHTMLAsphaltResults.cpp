// The results of a flexible or semi-rigid design that every report shows: the thermal stress of a
// concrete surface layer, and the elementary results (design traffic, failure probability, years and
// trucks until the user's failure probability with the failure mode, and the frost verdict).
#include "casemodel/StructureSemiRigideCls.h"
#include "casemodel/StructureSoupleCls.h"
#include "casemodel/untClimat.h"
#include "casemodel/untGradientThermique.h"
#include "casemodel/untTrafic.h"
#include "reports/AsphaltResults.h"
#include "reports/RapportHTML.h"
#include "reports/ReportTextNumbers.h"

using namespace report_text;

namespace
{

constexpr int kSeasons = 3;

constexpr int kStress = 111;
constexpr int kConcreteLabel = 5;

// 291 the unknown failure, 292 to 295 asphalt and soil, each without and after base cracking, 321 and 322
// the concrete's cracking without and after base cracking.
constexpr TFailureTexts kFailureTexts{291, 292, 321};

int FailureComment(TFailureCause cause)
{
    return static_cast<int>(FailureText(cause, kFailureTexts));
}

} // namespace

void THTMLCls::WriteFlexibleThermalStressSection(int n, const TGradientThermiqueCls& gradient,
                                                 const TStructureSoupleCls& structure)
{
    RequireAsphaltResults(structure);
    WriteAsphaltThermalStressSection(n, gradient);
}

void THTMLCls::WriteSemiRigidThermalStressSection(int n, const TGradientThermiqueCls& gradient,
                                                  const TStructureSemiRigideCls& structure)
{
    RequireAsphaltResults(structure);
    WriteAsphaltThermalStressSection(n, gradient);
}

void THTMLCls::WriteAsphaltThermalStressSection(int n, const TGradientThermiqueCls& gradient)
{
    Heading(n, Text(kThermalStressTitle));
    OpenDataTable();
    Row({Cell(EscText(kLayer)).RowSpan(2), Cell(EscText(kStress)).ColSpan(kSeasons)});
    Row({NoWrapCell(EscLabel(kFirstSeasonLabel)), NoWrapCell(EscLabel(kFirstSeasonLabel + 1)),
         NoWrapCell(EscLabel(kFirstSeasonLabel + 2))});
    // The design stores the stress of its concrete surface layer as bound layer 1, whatever the number
    // of concrete layers.
    std::vector<THTMLCell> cells{NoWrapCell(EscLabel(kConcreteLabel))};
    for (int season = 1; season <= kSeasons; ++season)
        cells.push_back(NoWrapCell(season <= gradient.StressRowCount
                                       ? Number().Fixed(gradient.GetThermalStress(season, 1), 3)
                                       : std::string(kBlank)));
    Row(cells);
    CloseTable();
}

void THTMLCls::WriteFlexibleElementaryResultsSection(int n, const TTraficCls& traffic,
                                                     const TStructureSoupleCls& structure,
                                                     const TClimatCls& climate)
{
    RequireAsphaltResults(structure);
    WriteAsphaltElementaryResults(n, traffic, structure, climate);
}

void THTMLCls::WriteSemiRigidElementaryResultsSection(int n, const TTraficCls& traffic,
                                                      const TStructureSemiRigideCls& structure,
                                                      const TClimatCls& climate)
{
    RequireAsphaltResults(structure);
    WriteAsphaltElementaryResults(n, traffic, structure, climate);
}

void THTMLCls::WriteAsphaltElementaryResults(int n, const TTraficCls& traffic, const TAsphaltStructureCls& s,
                                             const TClimatCls& climate)
{
    Heading(n, Text(kElementaryTitle));
    Subheading(n, 1, Text(kTrafficHeading));
    OpenLayoutTable();
    LabelValueRow(EscText(kPredictedTrucks), Number().Scientific3(traffic.TruckTotal));
    CloseTable();

    Subheading(n, 2, Text(kPerformance));
    OpenLayoutTable();
    Row({LeftNoWrapCell(
             Esc(Text(kProbabilityAfter) + Number().Integer(traffic.LifeExpectancy) + Text(kYears))),
         LeftNoWrapCell(Number().Fixed(s.Results().FinalFailureProbability, 1))});
    Row({LeftNoWrapCell(
             Esc(Text(kForProbability) + Number().Fixed(s.UserFailureProbability, 0) + Text(kPercent))),
         EmptyCell()});
    // Years beyond the service life lie outside what the traffic predicts.
    const std::string years =
        static_cast<double>(traffic.LifeExpectancy) >= s.Results().YearsToUserProbability
            ? Number().Fixed(s.Results().YearsToUserProbability, 0)
            : "> " + Number().Integer(traffic.LifeExpectancy);
    Row({LeftNoWrapCell(EscText(kYearCount)), LeftNoWrapCell(years)});
    Row({LeftNoWrapCell(EscText(kTruckCount)),
         LeftNoWrapCell(Number().Scientific3(s.Results().VehiclesToUserProbability) + " " +
                        EscText(FailureComment(FailureCause(s.Results().FailureMode, s.Results()))))});
    WriteFrostVerdictRow(s.FrostCheckOk, s.FrostRequiredThickness, s.TotalThickness, climate);
    CloseTable();
}
