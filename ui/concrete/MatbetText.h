#pragma once
// The entries of the concrete structure form's text table by name, and the slices of it that the form
// hands to the windows and report writers it opens. Entry k is text k of the window (windowtexts/
// MatbetFormTexts.h holds the French defaults).
#include "foundation/LanguageTypesCls.h"

#include <cstddef>
#include <string>

namespace matbet
{

enum Text : std::size_t
{
    kWrongTable = 0,
    kCaption = 1,
    kMnuRapHTML = 2,
    kMnuSauverStructure = 3,
    kMnuChargerStructure = 4,
    kMnuConfigHTMLReport = 5,
    kMnuRapEleHTML = 6,
    kMnuRapDetHTML = 7,
    kGbxBeton = 8,
    kRdnClasse = 9,
    kModulus = 10,
    kThickness = 11,
    kTransfertJoint = 12,
    kGbxEnrobe = 13,
    kDefaultValue = 14,
    kGbxFondationLiee = 15,
    kType = 16,
    kGbxFondationNonLiee = 17,
    kGbxSousFondation = 18,
    kGbxSol = 19,
    kCbr = 20,
    kKWestergaard = 21,
    kGPasternak = 22,
    kGbxAdh = 23,
    kAdhModel = 24,
    kEllipsis = 25,
    kNbrPoidsLourds = 26,
    kPerformances = 27,
    kProbRupt = 28,
    kFinalFailProb = 29,
    kYearCount = 30,
    kHVCount = 31,
    kGbxSurlargeur = 32,
    kSurlargeur = 33,
    kFacteurDyn = 34,
    kCoefCalage = 35,
    kGTHUsed = 36,
    kPeriodeAdh = 37,
    kGbxGTH = 38,
    kGTHModified = 39,
    kCalcul = 40,
    kSortir = 41,
    kConcreteThicknessUnreadable = 42,
    kAsphaltThicknessUnreadable = 43,
    kLeanThicknessUnreadable = 44,
    kPasternakUnreadable = 45,
    kDynamicFactorUnreadable = 46,
    kCalibrationUnreadable = 47,
    kConcreteBelow = 48,
    kEnd = 49,
    kConcreteAbove = 50,
    kAsphaltThicknessIs = 51,
    kBelowMinimum = 52,
    kAboveMaximum = 53,
    kLeanThicknessIs = 54,
    kPasternakBelow = 55,
    kPasternakAbove = 56,
    kDynamicBelow = 57,
    kDynamicAbove = 58,
    kCalibrationBelow = 59,
    kCalibrationAbove = 60,
    kKUnreadable = 61,
    kKBelow = 62,
    kKAbove = 63,
    kFoundationThicknessUnreadable = 64,
    kSubfoundationThicknessUnreadable = 65,
    kFoundationThicknessIs = 66,
    kSubfoundationThicknessIs = 67,
    kFoundationModulusUnreadable = 68,
    kSubfoundationModulusUnreadable = 69,
    kCbrUnreadable = 70,
    kConcreteModulusUnreadable = 71,
    kAsphaltModulusUnreadable = 72,
    kLeanModulusUnreadable = 73,
    kGeometryError = 74,
    kMechanicalError = 75,
    kUnrealistic = 76,
    kRigide = 77,
    kNotFrostResistant = 78,
    kFrostDesign = 79,
    kNoTraffic = 80,
    kNoClimate = 81,
    kFormatError = 82,
    kMustBeInteger = 83,
    kMustBeReal = 84,
    kInitialisationError = 85,
    kReportName = 86,
    kReportTitle = 87,
    kReinforceElementary = 88,
    kDesignElementary = 89,
    kViewerCaption = 90,
    kReinforceDetailed = 91,
    kDesignDetailed = 92,
    kModelsUnreadable = 93,
    kModelUnreadable = 94,
    kModelValuesUnreadable = 95,
    kHintBeton = 96,
    kHintStrength = 97,
    kHintJointType = 98,
    kHintJointCoefficient = 99,
    kHintLean = 100,
    kHintModulus = 101,
    kHintTensile = 102,
    kHintCracked = 103,
    kHintPoisson = 104,
    kHintFoundation = 105,
    kHintSubfoundation = 106,
    kHintSol = 107,
    kHintCbr = 108,
    kReportOptionsFirst = 109, // to 117: texts 1-9 of the report options window
    kChooserFirst = 118,       // to 143: texts 1-26 of the thermal-gradient chooser
    kWriterFirst = 144,        // to 368: texts 1-225 of the report writer
    kViewerFirst = 369,        // to 383: texts 1-15 of the report viewer
    kFrostWindowFirst = 384,   // to 389: texts 2-7 of the frost solutions window
    kAdherenceFirst = 390,     // to 427: texts 1-38 of the adherence editor
    kHintDynamicFactor = 240,
    kCbrNoLongerAvailable = 472,
    kFailureProbabilityLabel = 518,
    kFailureProbabilityUnreadable = 519,
    kFailureProbabilityIs = 520,
    kPercent = 521,
    kFailureProbabilityHint = 522,
    kYears = 523,
    kFailureBelow = 524,
    kFailureEnd = 525,
    kFailureAbove = 526,
    kFrostStructure = 537,
    kFrostDoesNotResist = 538,
    kFrostResists = 539,
    kFrostTo = 540,
    kFrostThicknessBelow = 541,
    kFrostNotNeeded = 542,
    kFrostCm = 543,
    kSoilNotSusceptible = 544,
    kSoilModerately = 545,
    kSoilHighly = 546,
    kSlabCracking = 547,
    kSlabCrackingAfterBase = 548,
    kRigideRow = 554,
    kSetupFirst = 555, // to 589: seven set-up messages per thickness up-down
    kJointLinksUnreadable = 590,
    kFrostThicknessAtLeast = 607,
    kFrostClose = 608,
    // Our own, after the table's 621 entries.
    kMaterialNotFound = 621,
    kNoAdherenceModel = 622,
    kAdherenceUnreadable = 623,
    kNotDetermined = 624,
    kOverWidthNotFound = 625,
    kNumberWordsFirst = 626, // to 633: the refusal words of the gradient chooser and the adherence editor
    kNamesTranslated = 634,  // a case's materials were found under their names in the other language
    kUnsettledBackCalculation = 635, // the hint of moduli from a back-calculation stopped at its limit
    kViewerNoPrinter = 636,          // the report viewer's text 16
    kJointTypeMoved = 637, // an accepted gradient model moved the joint type: the model, the old type and
                           // factor, the new type and factor (%1 to %5)
    kTextCount = 638,
};

// Text n of a form's table, or an empty text past its end.
inline const std::string& At(const TLanguageMessages& texts, std::size_t n)
{
    static const std::string kNone;
    return n < texts.size() ? texts[n] : kNone;
}

// The tables the form hands on, each with text 0 = the form's text 0.
TLanguageMessages ReportWriterTexts(const TLanguageMessages& texts);
TLanguageMessages ReportViewerTexts(const TLanguageMessages& texts);
TLanguageMessages ReportOptionsTexts(const TLanguageMessages& texts);
TLanguageMessages ChooserTexts(const TLanguageMessages& texts);
TLanguageMessages AdherenceEditorTexts(const TLanguageMessages& texts);
TLanguageMessages FrostWindowTexts(const TLanguageMessages& texts);

// The sentence that gives entry k of the form's table in every language; 0 when no sentence gives it.
int MatbetSentence(std::size_t entry);

} // namespace matbet
