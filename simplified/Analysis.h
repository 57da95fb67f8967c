#pragma once
// The Analyze command of the simplified method without its dialogs: the checks of the new layers and of
// the final structure, the design case built and computed with its progress reported, the frost check, the
// verdict and the result text. The window runs it in three calls around its two dialogs (the justification
// editor after PrepareAnalysis, the frost solutions after RunAnalysis) and shows ResultPresentation.
#include "compute/Gel.h"
#include "compute/ProgressSink.h"
#include "simplified/DesignCaseBuilder.h"
#include "simplified/TechnicalNoteChecks.h"

#include <filesystem>
#include <string>

// Steps before the design: the order of the final structure, each new layer's thickness bounds (and the
// fixed thicknesses of a new wearing course), the result layers rebuilt, and the technical-note check,
// whose verdict and summary are stored in the simplified case. A refusal throws platform::StratovaError.
TNoteCheck PrepareAnalysis(TSimplifiedComputationCls& simplifiedCase, const TParametresCls& parameters);

// The note editor's prompt: the check's lines followed by text 417.
std::string JustificationPrompt(const TNoteCheck& check);
// The operator's comment after the editor: what was typed when confirmed, else text 418.
std::string OperatorCommentAfterEditor(bool confirmed, const std::string& typedRtf);

// What a design leaves for the window.
struct TAnalysisOutcome
{
    TDesignCaseBuild Build; // what the window shows again (frost item, CBR)
    bool FrostCheckOk = true;
    TFrostSolutions Frost;     // the frost solutions window's values
    std::string DesignWarning; // what the engineer should know of results that stand; may be empty
};

// Steps from the family check to the failure probability: the road category's family bounds, the design
// case, the design computation (progress reported to `progress`), the frost check and the verdict kept in
// the structure (the failure probability, the median life in trucks and years of the computation). A
// cumulative traffic that is not positive is refused before the computation; a computation that does not
// end with results throws text 52.
TAnalysisOutcome RunAnalysis(TSimplifiedComputationCls& simplifiedCase, const TSiteInputs& site,
                             const TDesignSources& sources, TCasCls& designCase, TSolverState& solver,
                             IProgressSink& progress, const TWarningSink& warn);

// The figures of the result text.
struct TResultFigures
{
    std::int32_t ServiceLife = 0;  // years of the traffic
    double CumulativeTrucks = 0;   // C, trucks over the service life
    double FailureProbability = 0; // %
    double MedianLifeTrucks = 0;
    double MedianLifeYears = 0;
    std::int32_t StandingWaterTermId = 0;
};
TResultFigures ResultFigures(const TCasCls& designCase, const TSimplifiedComputationCls& simplifiedCase);

// Text 442 when the service life exceeds the median life in years, else text 443 when the median life
// in trucks is more than ten times the traffic (whole multiples), else text 441.
std::string DimensioningComment(const TResultFigures& figures);

// The result template of the language: root/reports/templates/Show_Results_<language folder>.rtf.
std::filesystem::path ResultTemplatePath(const std::filesystem::path& root,
                                         const std::string& languageFolder);

// What the window shows after a design: the template's RTF with its six placeholders replaced, or, when
// the template is missing, the warning naming it and the plain result message.
struct TResultPresentation
{
    bool TemplateFound = false;
    std::string Rtf;
    std::string MissingTemplateWarning; // texts 437 + file name + 438 + 439
    std::string PlainMessage;           // lines separated by CR, ending with text 385 + text 55
};
TResultPresentation ResultPresentation(const std::filesystem::path& templatePath,
                                       const TResultFigures& figures, char decimalSeparator);
// The template's text with every placeholder replaced, in the order the result dialog expects.
std::string FillResultTemplate(std::string rtf, const TResultFigures& figures, char decimalSeparator);

// A number as the result texts write it: "%.3e" as 6,074E+006 (three decimals, exponent of at least three
// digits) with the decimal separator given, "%5.1f" and "%d" as usual; "%%" is one "%".
std::string FormatResult(const std::string& format, std::initializer_list<double> values,
                         char decimalSeparator);
