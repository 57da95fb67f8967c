#include "ui/concrete/ConcreteFormResults.h"

#include "casemodel/untParametres.h"
#include "compute/ComputeConcrete.h"
#include "compute/ConcreteLife.h"
#include "compute/DesignParameters.h"
#include "compute/Lognormal.h"
#include "foundation/NumberFormat.h"
#include "platform/StratovaError.h"
#include "reports/ReportFrame.h"
#include "reports/ReportNumberFormat.h"
#include "ui/concrete/MatbetText.h"
#include "ui/forms/FrostThickness.h"

#include <cmath>

using namespace matbet;

namespace
{

std::string Fixed(double value, int decimals, char separator)
{
    return FormatFixed(value, decimals, separator);
}

} // namespace

// ---- failure probability and lives ---------------------------------------------------------------------

TConcreteFailureFigures ConcreteFailureFigures(const TStructureResults& results, const TTraficCls& traffic,
                                               double userFailureProbability, double sigma)
{
    const double totalTrucks = traffic.TruckTotal;
    TConcreteFailureFigures figures;
    if (!(results.MedianLifeTrucks > 0) || !(results.MedianLifeYears > 0) || !(totalTrucks > 0))
        return figures;
    figures.determined = true;
    figures.finalFailureProbability =
        100.0 *
        LognormalProbability(TLife{totalTrucks}, TMedianLife{results.MedianLifeTrucks}, TLogSigma{sigma});
    const TProbability user{userFailureProbability / 100.0};
    figures.vehiclesToUserProbability =
        LognormalInverse(user, TMedianLife{results.MedianLifeTrucks}, TLogSigma{sigma});
    figures.yearsToUserProbability =
        LifeInYears(figures.vehiclesToUserProbability,
                    static_cast<double>(traffic.TrucksByDay) * static_cast<double>(traffic.WorkDays),
                    traffic.IncreaseRate);
    return figures;
}

bool StoreConcreteFailureFigures(TStructureRigideCls& structure, const TConcreteFailureFigures& figures)
{
    TStructureResults& r = structure.Results();
    if (!figures.determined)
    {
        r.FinalFailureProbability = 0;
        r.VehiclesToUserProbability = r.MedianLifeTrucks;
        r.YearsToUserProbability = r.MedianLifeYears;
        return false;
    }
    r.FinalFailureProbability = figures.finalFailureProbability;
    r.VehiclesToUserProbability = figures.vehiclesToUserProbability;
    r.YearsToUserProbability = figures.yearsToUserProbability;
    return true;
}

bool ConcreteFiguresDetermined(const TStructureRigideCls& structure)
{
    return structure.Results().MedianLifeTrucks > 0 && structure.Results().MedianLifeYears > 0;
}

bool OverWidthAtCap(const TStructureRigideCls& structure)
{
    return structure.OverWidth >= kOverWidthCap;
}

std::string ServiceLifeText(const TTraficCls& traffic, const TLanguageMessages& texts)
{
    return std::to_string(traffic.LifeExpectancy) + At(texts, kYears);
}

TConcreteResultTexts ConcreteResultTexts(const TStructureRigideCls& s, const TTraficCls& traffic,
                                         bool determined, bool overWidthFound, const TLanguageMessages& texts,
                                         char separator)
{
    const TReportNumberFormat number(separator);
    const TStructureResults& r = s.Results();
    TConcreteResultTexts t;
    t.trucks = number.Scientific3(traffic.TruckTotal);
    t.serviceLife = ServiceLifeText(traffic, texts);
    t.westergaardK = Fixed(s.WestergaardK, 3, separator);
    if (determined)
    {
        t.failureProbability = Fixed(r.FinalFailureProbability, 1, separator);
        if (traffic.LifeExpectancy >= r.YearsToUserProbability)
            t.yearCount = Fixed(r.YearsToUserProbability, 0, separator);
        else
            t.yearCount = "> " + std::to_string(traffic.LifeExpectancy);
        t.vehicleCount = number.Scientific3(r.VehiclesToUserProbability);
    }
    else
        t.failureProbability = t.yearCount = t.vehicleCount = At(texts, kNotDetermined);
    t.failureComment = At(texts, s.CrackSegment > 0 ? kSlabCrackingAfterBase : kSlabCracking);
    t.overWidth = overWidthFound ? Fixed(s.OverWidth, 0, separator)
                                 : At(texts, kOverWidthNotFound) + Fixed(s.OverWidth, 0, separator);
    return t;
}

// ---- frost -----------------------------------------------------------------------------------------------

TConcreteFrost CheckConcreteFrost(TStructureRigideCls& s, const TClimatCls& climate,
                                  const TParametresCls& parameters)
{
    TGelCls gel;
    ConfigureFrostCheck(gel, static_cast<TFrostSusceptibility>(climate.GroundFreezing),
                        TFrostStructureFamily::Concrete,
                        [&parameters](int number) { return DesignParameter(parameters, number); });
    s.TotalThickness = s.ConcreteThickness + s.AsphaltThickness + s.LeafConcreteThickness +
                       s.FoundationThickness + s.SubfoundationThickness;
    const bool resists = gel.Check({.frostIndex = climate.FrostIndex,
                                    .groundWaterDepth = climate.WaterslickDepth,
                                    .providedThickness = s.TotalThickness});
    s.FrostCheckOk = resists ? 1 : 0;
    s.FrostRequiredThickness = gel.RequiredThickness();
    s.FrostDepth = gel.FrostDepth();
    s.MissingFrostThickness = gel.RequiredThickness() - s.TotalThickness;
    s.RequiredSubfoundationThickness = s.SubfoundationThickness + s.MissingFrostThickness;
    return {resists, FrostSolutions(gel, s.TotalThickness, s.SubfoundationThickness)};
}

std::string FrostComment(const TStructureRigideCls& s, const TClimatCls& climate,
                         const TLanguageMessages& texts, char separator)
{
    const auto t = [&texts](std::size_t n) { return At(texts, n); };
    const bool resists = s.FrostCheckOk != 0;
    const auto soil = static_cast<TFrostSusceptibility>(climate.GroundFreezing);
    const bool susceptible = soil == TFrostSusceptibility::Class1 || soil == TFrostSusceptibility::Class2;
    const double v = (susceptible ? s.FrostRequiredThickness : s.TotalThickness) / 10.0;
    const auto thickness = [&](std::size_t comparison)
    { return FrostThicknessText(t(comparison), v, t(kFrostCm), separator); };
    std::string comment = t(kFrostStructure) + t(resists ? kFrostResists : kFrostDoesNotResist) + t(kFrostTo);
    if (resists && s.FrostRequiredThickness > 0)
        comment += thickness(kFrostThicknessAtLeast);
    else if (resists)
        comment += t(kFrostNotNeeded);
    else
        comment += thickness(kFrostThicknessBelow);
    comment += t(soil == TFrostSusceptibility::Class1   ? kSoilModerately
                 : soil == TFrostSusceptibility::Class2 ? kSoilHighly
                                                        : kSoilNotSusceptible);
    return comment + t(kFrostClose);
}

// ---- set-up ----------------------------------------------------------------------------------------------

TUpDownSetup ThicknessUpDownSetup(TConcreteUpDown upDown, const TParametresCls& parameters,
                                  const TLanguageMessages& texts)
{
    struct TNumbers
    {
        int minimum, maximum, position, increment;
    };
    static constexpr TNumbers kNumbers[] = {
        {21, 22, 19, 114}, {23, 24, 115, 116}, {25, 26, 108, 117}, {27, 28, 109, 118}, {29, 30, 69, 119}};
    const int index = static_cast<int>(upDown);
    const TNumbers& n = kNumbers[index];
    const std::size_t first = kSetupFirst + 7 * static_cast<std::size_t>(index);
    const auto fail = [&](std::size_t k) { throw platform::StratovaError(At(texts, first + k)); };
    const auto rounded = [&](int number)
    { return static_cast<int>(std::lround(parameters.GetValue(number))); };
    if (parameters.GetValue(n.minimum) < 0)
        fail(0);
    if (parameters.GetValue(n.maximum) < 0)
        fail(1);
    TUpDownSetup setup{rounded(n.minimum), rounded(n.maximum), 0, 1};
    if (setup.maximum < setup.minimum)
        fail(2);
    if (parameters.GetValue(n.position) < 0)
        fail(3);
    setup.position = rounded(n.position);
    if (setup.position < setup.minimum || setup.position > setup.maximum)
        fail(4);
    if (parameters.GetValue(n.increment) < 0)
        fail(5);
    setup.increment = rounded(n.increment);
    if (setup.increment > setup.maximum)
        fail(6);
    return setup;
}

// ---- hints -----------------------------------------------------------------------------------------------

TMaterialHintWords MaterialHintWords(const TLanguageMessages& texts)
{
    return {.concrete = At(texts, kHintBeton),
            .strength = At(texts, kHintStrength),
            .jointType = At(texts, kHintJointType),
            .jointCoefficient = At(texts, kHintJointCoefficient),
            .dynamicFactor = At(texts, kHintDynamicFactor),
            .boundFoundation = At(texts, kHintLean),
            .modulus = At(texts, kHintModulus),
            .tensile = At(texts, kHintTensile),
            .cracked = At(texts, kHintCracked),
            .poisson = At(texts, kHintPoisson),
            .soil = At(texts, kHintSol),
            .cbr = At(texts, kHintCbr)};
}

// ---- reports ---------------------------------------------------------------------------------------------

TConcreteReportNames ConcreteReportNames(TReinforceKind kind, TRigidReportKind report,
                                         const TLanguageMessages& texts)
{
    const bool reinforce = static_cast<int>(kind) > 0;
    const bool elementary = report == TRigidReportKind::Elementary;
    TConcreteReportNames names;
    names.title = At(texts, kReportTitle);
    names.baseName = At(texts, kReportName);
    names.viewerCaption = At(texts, kViewerCaption);
    names.reportType = At(texts, elementary ? (reinforce ? kReinforceElementary : kDesignElementary)
                                            : (reinforce ? kReinforceDetailed : kDesignDetailed));
    return names;
}

std::filesystem::path WriteConcreteReport(const TCasCls& designCase, TRigidReportKind report,
                                          const TLanguageMessages& texts,
                                          const std::filesystem::path& reportsFolder,
                                          const TReportCls& options, const TSoftwareVersion& software,
                                          char decimalSeparator, const TCTDNFactorWordings& factorWordings)
{
    const TConcreteReportNames names = ConcreteReportNames(designCase.ReinforceType, report, texts);
    return WriteReportFile({.folder = reportsFolder,
                            .baseName = names.baseName,
                            .decimalSeparator = decimalSeparator,
                            .writerTexts = ReportWriterTexts(texts),
                            .factorWordings = factorWordings,
                            .title = names.title,
                            .reportType = names.reportType,
                            .caseName = designCase.CaseName(),
                            .software = software},
                           [&](THTMLCls& html)
                           { WriteRigidReportSections(html, designCase, options, report); });
}
