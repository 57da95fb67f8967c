#include "simplified/Analysis.h"

#include "compute/AsphaltCaseAssembly.h"
#include "compute/AsphaltFrostCheck.h"
#include "compute/Calasp.h"
#include "foundation/ApplicationCls.h"
#include "foundation/NumberFormat.h"
#include "platform/StratovaError.h"
#include "simplified/SimplifiedTexts.h"
#include "simplified/StepValidation.h"
#include "simplified/ThicknessBounds.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace
{

constexpr std::size_t kTrafficNotPositive = 461;
constexpr double kOverdesignRatio = 10.0;

[[noreturn]] void Refuse(const std::string& text)
{
    throw platform::StratovaError(text);
}

void CheckNewLayers(const TSimplifiedComputationCls& simplifiedCase, const TParametresCls& parameters)
{
    for (const TMaterialLayerCls& layer : simplifiedCase.NewLayers)
    {
        // New layers are design-database products: none is the catalogue's paving stones.
        const TThicknessBoundKind kind = LayerBoundKind(layer);
        CheckLayerThickness(layer, parameters);
        CheckProductThickness(layer.Thickness, kind, layer.ProductName);
    }
}

void CheckFrost(TAsphaltStructureCls& structure, const TClimatCls& climate, const TParametresCls& parameters,
                const TSolverState& solver, TAnalysisOutcome& outcome)
{
    outcome.Frost = CheckAsphaltStructureFrost(structure, climate, parameters, solver);
    outcome.FrostCheckOk = structure.FrostCheckOk;
}

TAsphaltStructureCls& StructureOf(TCasCls& designCase)
{
    if (designCase.SemiRigide() != nullptr)
        return *designCase.SemiRigide();
    if (designCase.Souple() != nullptr)
        return *designCase.Souple();
    Refuse(SimplifiedText(335));
}

const TAsphaltStructureCls* StructureOf(const TCasCls& designCase)
{
    if (designCase.SemiRigide() != nullptr)
        return designCase.SemiRigide();
    return designCase.Souple();
}

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value)
{
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// "%.Ne": the mantissa with N decimals, "E", the exponent's sign and at least three digits.
std::string Scientific(double value, int decimals, char decimalSeparator)
{
    return FormatScientific(value, decimals + 1, 3, decimalSeparator);
}

// "%W.Nf": N decimals, padded with blanks on the left to W characters.
std::string Fixed(double value, const std::string& spec, char decimalSeparator)
{
    const std::size_t dot = spec.find('.');
    const int width = dot == 0 || spec.empty() ? 0 : std::stoi(spec.substr(0, dot));
    const int decimals = dot == std::string::npos ? 6 : std::stoi(spec.substr(dot + 1));
    std::string text = FormatFixed(value, decimals, decimalSeparator);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

} // namespace

TNoteCheck PrepareAnalysis(TSimplifiedComputationCls& simplifiedCase, const TParametresCls& parameters)
{
    // The milling was checked when its step was left; the existing layers may have changed since.
    CheckRemoval(simplifiedCase.RemovedLayerCount, simplifiedCase.LastLayerRemoval,
                 simplifiedCase.RemainingThickness, simplifiedCase);
    simplifiedCase.CheckLayerOrder();
    CheckNewLayers(simplifiedCase, parameters);
    simplifiedCase.BuildResultLayers();
    const TNoteCheck check = CheckTechnicalNote31(simplifiedCase.ResultLayers, simplifiedCase.NetworkTraffic);
    simplifiedCase.NoteCheckPassed = check.Passed;
    simplifiedCase.NoteCheckSummary = check.Summary;
    return check;
}

std::string JustificationPrompt(const TNoteCheck& check)
{
    return check.Lines + SimplifiedText(417);
}

std::string OperatorCommentAfterEditor(bool confirmed, const std::string& typedRtf)
{
    return confirmed ? typedRtf : SimplifiedText(418);
}

TAnalysisOutcome RunAnalysis(TSimplifiedComputationCls& simplifiedCase, const TSiteInputs& site,
                             const TDesignSources& sources, TCasCls& designCase, TSolverState& solver,
                             IProgressSink& progress, const TWarningSink& warn)
{
    CheckRoadCategoryFamilies(FamilyThicknesses(simplifiedCase.ResultLayers), simplifiedCase.NetworkTraffic);
    TAnalysisOutcome outcome;
    outcome.Build = BuildDesignCase(simplifiedCase, site, sources, designCase, solver, warn);
    if (!(designCase.Trafic.TruckTotal > 0))
        Refuse(SimplifiedText(kTrafficNotPositive));

    SizeDesignProgress(designCase.Trafic, progress);
    progress.Reset();
    TComputeAsphalte computation(sources.Parameters, sources.KnownModuli);
    TDesignOutcome result;
    try
    {
        result = computation.Compute(AsphaltDesignCaseOf(designCase), solver, progress);
    }
    catch (const platform::StratovaError& e)
    {
        Refuse(SimplifiedText(52) + "\n" + e.what());
    }
    if (result.Code != TComputeAsphalteResult::Done)
        Refuse(result.Text.empty() ? SimplifiedText(52) : SimplifiedText(52) + "\n" + result.Text);
    outcome.DesignWarning = result.Warning;

    TAsphaltStructureCls& structure = StructureOf(designCase);
    CheckFrost(structure, designCase.Climat, sources.Parameters, solver, outcome);
    // The verdict is the computation's own: its failure probability at the design traffic, and the median
    // life (the trucks, and the years the traffic takes to reach them, at which the probability is 50 %).
    TStructureResults& results = structure.Results();
    results.MedianLifeTrucks = results.AllowedTrucks;
    results.MedianLifeYears = results.AllowedYears;
    structure.IsComputed = true;
    return outcome;
}

TResultFigures ResultFigures(const TCasCls& designCase, const TSimplifiedComputationCls& simplifiedCase)
{
    TResultFigures figures;
    figures.ServiceLife = designCase.Trafic.LifeExpectancy;
    figures.CumulativeTrucks = designCase.Trafic.TruckTotal;
    figures.StandingWaterTermId = simplifiedCase.StandingWaterTermId;
    if (const TAsphaltStructureCls* structure = StructureOf(designCase))
    {
        figures.FailureProbability = structure->Results().FinalFailureProbability;
        figures.MedianLifeTrucks = structure->Results().MedianLifeTrucks;
        figures.MedianLifeYears = structure->Results().MedianLifeYears;
    }
    return figures;
}

std::string DimensioningComment(const TResultFigures& figures)
{
    if (figures.ServiceLife > figures.MedianLifeYears)
        return SimplifiedText(442);
    // Whole multiples of the traffic, compared as reals: no integer can overflow and a traffic of 0 never
    // reaches here (it is refused before the design).
    if (figures.CumulativeTrucks > 0 &&
        std::floor(figures.MedianLifeTrucks / figures.CumulativeTrucks) > kOverdesignRatio)
        return SimplifiedText(443);
    return SimplifiedText(441);
}

std::filesystem::path ResultTemplatePath(const std::filesystem::path& root, const std::string& languageFolder)
{
    return root / kReportTemplatesFolder /
           (std::string(kShowResultsPrefix) + languageFolder + std::string(kRtfExtension));
}

std::string FormatResult(const std::string& format, std::initializer_list<double> values,
                         char decimalSeparator)
{
    std::string text;
    auto value = values.begin();
    for (std::size_t i = 0; i < format.size(); ++i)
    {
        if (format[i] != '%' || i + 1 >= format.size())
        {
            text += format[i];
            continue;
        }
        std::size_t end = i + 1;
        while (end < format.size() &&
               std::string_view("0123456789.").find(format[end]) != std::string_view::npos)
            ++end;
        const char type = end < format.size() ? format[end] : '\0';
        if (type == '%')
        {
            text += '%';
            i = end;
            continue;
        }
        const double v = value != values.end() ? *value++ : 0.0;
        const std::string spec = format.substr(i + 1, end - i - 1);
        if (type == 'e')
        {
            const std::size_t dot = spec.find('.');
            text += Scientific(v, dot == std::string::npos ? 6 : std::stoi(spec.substr(dot + 1)),
                               decimalSeparator);
        }
        else if (type == 'f')
            text += Fixed(v, spec, decimalSeparator);
        else if (type == 'd')
            text += std::to_string(static_cast<long long>(std::trunc(v)));
        else
            text += format.substr(i, end - i + 1);
        i = end;
    }
    return text;
}

std::string FillResultTemplate(std::string rtf, const TResultFigures& figures, char decimalSeparator)
{
    ReplaceAll(rtf, "<SERVICE_LIFE>", FormatResult("%d", {double(figures.ServiceLife)}, decimalSeparator));
    ReplaceAll(rtf, "<PROVIDED_TRUCKS_COUNT>",
               FormatResult("%.3e", {figures.CumulativeTrucks}, decimalSeparator));
    ReplaceAll(rtf, "<CRACK_PROBABILITY>",
               FormatResult("%5.1f", {figures.FailureProbability}, decimalSeparator));
    ReplaceAll(rtf, "<ELIGIBLE_TRUCKS_COUNT>",
               FormatResult("%.3e", {figures.MedianLifeTrucks}, decimalSeparator));
    ReplaceAll(rtf, "<DIMENSIONNING_COMMENTS>", DimensioningComment(figures));
    ReplaceAll(rtf, "<STANDING_WATER>",
               figures.StandingWaterTermId == 1 ? SimplifiedText(440) : std::string());
    return rtf;
}

TResultPresentation ResultPresentation(const std::filesystem::path& templatePath,
                                       const TResultFigures& figures, char decimalSeparator)
{
    TResultPresentation presentation;
    std::string rtf;
    if (std::FILE* file = std::fopen(templatePath.c_str(), "rb"))
    {
        std::array<char, 4096> buffer{};
        for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0;)
            rtf.append(buffer.data(), n);
        presentation.TemplateFound = std::ferror(file) == 0;
        std::fclose(file);
    }
    if (presentation.TemplateFound)
    {
        presentation.Rtf = FillResultTemplate(std::move(rtf), figures, decimalSeparator);
        return presentation;
    }
    presentation.MissingTemplateWarning =
        SimplifiedText(437) + templatePath.filename().string() + SimplifiedText(438) + SimplifiedText(439);
    const char cr = '\r';
    std::string message =
        SimplifiedText(71) + cr +
        FormatResult(SimplifiedText(72), {double(figures.ServiceLife), figures.CumulativeTrucks},
                     decimalSeparator) +
        cr + SimplifiedText(73) +
        FormatResult(SimplifiedText(74), {double(figures.ServiceLife), figures.FailureProbability},
                     decimalSeparator) +
        cr + FormatResult(SimplifiedText(77), {figures.MedianLifeTrucks}, decimalSeparator) + cr;
    if (figures.StandingWaterTermId == 1)
        message += SimplifiedText(384) + cr;
    presentation.PlainMessage = message + SimplifiedText(385) + SimplifiedText(55);
    return presentation;
}
