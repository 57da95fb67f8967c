#include "ui/asphalt/AsphaltFormResults.h"

#include "casemodel/AsphaltStructureCls.h"
#include "casemodel/untParametres.h"
#include "compute/Gel.h"
#include "foundation/NumberFormat.h"
#include "foundation/untDimDB.h"
#include "reports/ReportNumberFormat.h"
#include "ui/asphalt/MataspText.h"
#include "ui/forms/FrostThickness.h"

#include <algorithm>

std::vector<std::string> ReadinessErrors(const TCasCls& designCase, const TLanguageMessages& texts)
{
    std::vector<std::string> errors;
    if (designCase.StructType() == TStructureKind::None)
        errors.push_back(texts.at(kNoStructureType));
    if (static_cast<TTrafficType>(designCase.Trafic.TrafficType) == TTrafficType::None)
        errors.push_back(texts.at(kNoTraffic));
    if (!designCase.Climat.IsSet)
        errors.push_back(texts.at(kNoClimate));
    return errors;
}

TComputationNotice ComputationNotice(const TDesignOutcome& outcome, const TBituminousResults& results,
                                     const TLanguageMessages& texts, char decimalSeparator)
{
    using K = TComputationNotice::Kind;
    switch (outcome.Code)
    {
        case TComputeAsphalteResult::Done:
            return {};
        case TComputeAsphalteResult::SoilGovernsConcrete:
        {
            // The probability shown leaves the soil out: the engineer sees what it would have been.
            std::string text = texts.at(kSoilFailureNotice);
            if (results.SoilLeftOut && results.ProbabilityWithSoil)
                text += "\n" + texts.at(kProbabilityWithSoil) +
                        FormatFixed(*results.ProbabilityWithSoil, 1, decimalSeparator);
            return {K::Information, text};
        }
        case TComputeAsphalteResult::ProbabilityFailed:
            return {K::Information, texts.at(kProbabilityNotFound)};
        case TComputeAsphalteResult::ProbabilitySearchCapped:
            return {K::Information, texts.at(kIterationCap)};
        case TComputeAsphalteResult::SolverFailed:
        {
            // Why the computation is impossible helps the engineer mend the case.
            std::string text = texts.at(kComputationImpossible);
            if (!outcome.Text.empty())
                text += "\n" + outcome.Text;
            return {K::Error, text};
        }
    }
    return {K::Information, texts.at(kUnknownComputationError)};
}

std::string LifeLabel(const TTraficCls& traffic, const TLanguageMessages& texts)
{
    return std::to_string(traffic.LifeExpectancy) + texts.at(kYears);
}

std::string YearsText(double years, int serviceLife, char decimalSeparator)
{
    if (serviceLife >= years)
    {
        std::string text = FormatFixed(years, 0, decimalSeparator);
        if (text.size() < 4)
            text.insert(0, 4 - text.size(), ' ');
        return text;
    }
    return "> " + std::to_string(serviceLife);
}

std::string FailureCauseText(TFailureCause cause, const TLanguageMessages& texts)
{
    return texts.at(FailureText(cause, {kFailureUnknown, kFailureBoundLayer, kFailureConcrete}));
}

std::string FailureModeWarning(const TAsphaltStructureCls& structure, const TLanguageMessages& texts,
                               char decimalSeparator)
{
    const TBituminousResults& results = structure.Results();
    // Two modes that name the same failure (the soil left out under concrete) are no news to the engineer.
    const TFailureCause likeliest = FailureCause(results.FailureMode, results);
    if (likeliest == FailureCause(results.FailureModeAtUser, results))
        return {};
    return texts.at(kFailureModeWarning) +
           FormatFixed(structure.UserFailureProbability, 0, decimalSeparator) +
           texts.at(kFailureModeWarningEnd) + "\r\n" + texts.at(kFailureModeMostLikely) + " " +
           FailureCauseText(likeliest, texts);
}

std::string FrostComment(const TAsphaltStructureCls& structure, const TClimatCls& climate,
                         const TLanguageMessages& texts, char decimalSeparator)
{
    const auto soil = static_cast<TFrostSusceptibility>(climate.GroundFreezing);
    const bool susceptible = soil == TFrostSusceptibility::Class1 || soil == TFrostSusceptibility::Class2;
    const double v = (susceptible ? structure.FrostRequiredThickness : structure.TotalThickness) / 10;
    std::string comment = texts.at(kFrostTheStructure) +
                          texts.at(structure.FrostCheckOk ? kFrostResists : kFrostDoesNotResist) +
                          texts.at(kFrostAgainst);
    if (structure.FrostCheckOk && structure.FrostRequiredThickness > 0)
        comment += FrostThicknessText(texts.at(kFrostThicknessAtLeast), v, texts.at(kFrostCentimetres),
                                      decimalSeparator);
    else if (structure.FrostCheckOk)
        comment += texts.at(kFrostNotNeeded);
    else
        comment += FrostThicknessText(texts.at(kFrostThicknessBelow), v, texts.at(kFrostCentimetres),
                                      decimalSeparator);
    const std::size_t soilText = soil == TFrostSusceptibility::Class1   ? kSoilModeratelySusceptible
                                 : soil == TFrostSusceptibility::Class2 ? kSoilStronglySusceptible
                                                                        : kSoilNotSusceptible;
    return comment + texts.at(soilText) + texts.at(kFrostEnd);
}

TAsphaltResultTexts ResultTexts(const TAsphaltStructureCls& structure, TFailureMode failureMode,
                                const TTraficCls& traffic, const TClimatCls& climate,
                                const TLanguageMessages& texts, char decimalSeparator)
{
    const TReportNumberFormat format(decimalSeparator);
    const TBituminousResults& results = structure.Results();
    std::string probability = FormatFixed(results.FinalFailureProbability, 1, decimalSeparator);
    if (probability.size() < 5)
        probability.insert(0, 5 - probability.size(), ' ');
    return {.lifeLabel = LifeLabel(traffic, texts),
            .totalTrucks = format.Scientific3(traffic.TruckTotal),
            .finalProbability = probability,
            .years = YearsText(results.YearsToUserProbability, traffic.LifeExpectancy, decimalSeparator),
            .vehicles = format.Scientific3(results.VehiclesToUserProbability),
            .failureComment = FailureCauseText(FailureCause(failureMode, results), texts),
            .frostComment = FrostComment(structure, climate, texts, decimalSeparator)};
}

bool IsRuttingAllowed(const TLayerTypes& layerTypes, bool modifiedBinderShown)
{
    if (modifiedBinderShown)
        return false;
    for (int i = 0; i < layerTypes.Count(); ++i)
    {
        const TSurfaceLayerMaterial material = layerTypes.GetItem(i).Material();
        if (IsConcreteMaterial(material) || HasKnownModuli(material))
            return false;
    }
    return true;
}

double ShownUserProbability(const TParametresCls& parameters, double stored)
{
    const double minimum = parameters.GetValue(100);
    if (minimum < 0 || minimum <= stored)
        return stored;
    return parameters.GetValue(99);
}

std::string StructureLabel(const std::string& caption)
{
    const std::size_t dash = caption.find(" - ");
    if (dash == std::string::npos)
        return caption;
    return caption.substr(dash + 3);
}

std::string ReinforceCaption(const std::string& prefix, const std::string& kindText)
{
    std::string head = prefix;
    while (!head.empty() && (head.back() == ' ' || head.back() == '-'))
        head.pop_back();
    return head + " - " + kindText;
}

int LoadAdhesionModel(TDimensionDB& db, std::int32_t modelId, const std::string& modelName,
                      TAdherenceCls& adherence)
{
    adherence.Id = modelId;
    adherence.SetName(modelName);
    std::vector<TTypeADH> rows;
    if (db.LoadTypeAdherence(modelId, TDBRequestKind::rkModelAdherence, rows) != 0)
        return -1;
    int result = 0;
    for (const TTypeADH& row : rows)
    {
        TACoucheADH entries{};
        if (db.LoadAdherenceCouches(row.Id, entries) != 0)
        {
            result = -2;
            continue;
        }
        for (int period = 1; period <= TAdherenceCls::kPeriodCount; ++period)
            adherence.SetAdherence(row.TypeInterface, period,
                                   entries.at(static_cast<std::size_t>(period)).Coefficient);
    }
    return result;
}
