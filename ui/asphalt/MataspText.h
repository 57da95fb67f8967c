#pragma once
// The entries of the asphalt structure form's text table that its rules and its window use by name, and
// the slices of that table it hands to the windows and the report writer it opens.
#include "foundation/LanguageTypesCls.h"

#include <cstddef>

enum TMataspText : std::size_t
{
    kMataspWrongLength = 0,
    kMataspCaption = 1,
    kMnuSauverStructure = 2,
    kMnuRapHTML = 4,
    kGbxReinforceTypes = 9,
    kGbxEnrobe = 12,
    kLblNbrCouchesEnrobe = 13,
    kBtnSurfaceLayerChoice = 14,
    kTypeTitle = 15,
    kThicknessTitle = 16,
    kWearingCourseRow = 17, // 18 to 20 the sub-layers
    kModulusTitle = 21,
    kTemperatureTitle = 22,
    kRheoComment = 23,
    kGbxFondationLiee = 24,
    kRdnCBRSol = 28,
    kLblAnisotropie = 29,
    kGbxFriction = 30,
    kGbxConcrete = 34,
    kBbtnCalcul = 38,
    kLblNbrPoidsLourds = 39,
    kGbxStructureGlobale = 40,
    kLblProbRupt = 41,
    kLblFinalFailProb = 42,
    kLblFinalFailProbYearCount = 43,
    kLblFinalFailProbHVCount = 44,
    kBbtnOrnierage = 45,
    kBbtnSortie = 46,
    kNewDesignCaption = 47,
    kSemiRigidName = 48,
    kFlexibleName = 49,
    kNewDesign = 50,
    kReinforcement = 51,
    kOverlayOnConcrete = 52, // 53 to 56 the other reinforce kinds
    kLayerCountError = 61,
    kWearingCourseThicknessError = 62, // 63 not above 0; 64 to 69 the sub-layers, two texts each
    kUnboundFoundationThicknessError = 70,
    kUnboundFoundationThicknessNegative = 71,
    kSubfoundationThicknessError = 72,
    kSubfoundationThicknessNegative = 73,
    kCbrError = 74,
    kSoilModulusError = 75,
    kSubfoundationModulusError = 76,
    kUnboundFoundationModulusError = 77,
    kConcreteModulusError = 78,
    kWearingCourseHeight = 79,
    kSubLayerHeight = 80,
    kAsphaltModulusError = 81,
    kAsphaltTemperatureError = 82,
    kBelowMinimum = 83,
    kBoundEnd = 84,
    kAboveMaximum = 85,
    kUnboundFoundationHeight = 86,
    kSubfoundationHeight = 87,
    kCbrValue = 88,
    kAnisotropyValue = 89,
    kNoCriticalLayer = 90,
    kBoundFoundationThicknessError = 91,
    kBoundFoundationThicknessNotPositive = 92,
    kBoundFoundationModulusError = 93,
    kBoundFoundationHeight = 94,
    kConcreteRowLabel = 95,
    kAsphaltRowLabel = 96,
    kSoilFailureNotice = 97,
    kYears = 98,
    kFrostQuestion = 99,
    kFrostSolutionsCaption = 100,
    kNoStructureType = 101,
    kNoTraffic = 102,
    kNoClimate = 103,
    kSemiRigidTitle = 104,
    kSemiRigidViewerCaption = 105,
    kSemiRigidReportName = 106,
    kFlexibleTitle = 107,
    kFlexibleViewerCaption = 108,
    kFlexibleReportName = 109,
    kResidualLife = 110,
    kReinforcementReport = 111,
    kOverlayOnSurface = 112,
    kOnExistingConcrete = 113,
    kOnExistingAsphalt = 114,
    kInlayOnSurface = 115,
    kElementaryReport = 116,
    kDetailedReport = 117,
    kFormatError = 118,
    kMustBeInteger = 119,
    kMustBeReal = 120,
    kInitialisationError = 121,
    kRuttingDisabledHint = 122,
    kRenforcementPrefix = 133,
    kInlayConcrete = 134,
    kInlayAsphalt = 135,
    kLifeConcrete = 143,
    kLifeAsphalt = 144,
    kAdherenceEditorCaption = 147,
    kGradientHeaderError = 148,
    kDatabaseReadError = 149,
    kNoGradientModels = 150,
    kSurfacingTexts = 151,     // to 163
    kReportOptionsTexts = 164, // to 172
    kGradientModified = 185,   // the chooser's "modified" mark
    kFrostSolutionTexts = 459, // to 464
    kKnownModuliChecks = 502,
    kKnownModuliComment = 503,
    kLifeKnownModuli = 504,
    kOverlayOnKnownModuli = 505,
    kInlayOnKnownModuli = 506,
    kKnownModuliRowLabel = 507,
    kKnownModuliSurface = 512,
    kCbrWithdrawn = 559,
    kLblFailureProbability = 560,
    kFailureProbabilityError = 561,
    kFailureProbabilityValue = 562,
    kPercent = 563,
    kFrostTheStructure = 590,
    kFrostDoesNotResist = 591,
    kFrostResists = 592,
    kFrostAgainst = 593,
    kFrostThicknessBelow = 594,
    kFrostNotNeeded = 595,
    kFrostCentimetres = 596,
    kSoilNotSusceptible = 597,
    kSoilModeratelySusceptible = 598,
    kSoilStronglySusceptible = 599,
    kFailureUnknown = 600,
    kFailureBoundLayer = 601, // 602 to 604 the other modes
    kFailureProbabilityHint = 624,
    kAgeClasses = 639,       // to 642
    kUpDownLimitTexts = 643, // 643 to 670, seven per up-down
    kComputationImpossible = 671,
    kFailureModeWarning = 672,
    kFailureModeWarningEnd = 673,
    kFailureModeMostLikely = 674,
    kLayerLimitTexts = 675, // 675 to 730, seven per material code
    kProbabilityNotFound = 731,
    kIterationCap = 732,
    kUnknownComputationError = 733,
    kDamageMessage = 734,
    kDamageHint = 735,
    kFrostThicknessAtLeast = 752,
    kFrostEnd = 753,
    // Texts the program adds to the form's table.
    kMaterialNotFound = 766,
    kNoAdherenceModel = 767,
    kNumberWords = 768, // to 775: the refusal words of the adherence editor and the gradient chooser
    kUnsettledBackCalculation = 776, // the hint of moduli from a back-calculation stopped at its limit
    kViewerNoPrinter = 777,          // the report viewer's text 16
    kNamesTranslated = 778,          // a case's materials were found under their names in the other language
    kFailureConcrete = 779,          // 780 after the cracking of the bound base
    kProbabilityWithSoil = 781,      // the probability the soil left out would give, before its value
};

inline constexpr std::size_t kMataspTextCount = 782;

// The slices of the form's table that the windows it opens and its report writer receive: entry 0 is
// always the form's text 0.
TLanguageMessages ReportWriterTexts(const TLanguageMessages& form);    // 355 texts
TLanguageMessages ReportViewerTexts(const TLanguageMessages& form);    // 17
TLanguageMessages SurfacingChoiceTexts(const TLanguageMessages& form); // 14
TLanguageMessages AdherenceEditorTexts(const TLanguageMessages& form); // 48
TLanguageMessages GradientChooserTexts(const TLanguageMessages& form); // 38
TLanguageMessages ReportOptionsTexts(const TLanguageMessages& form);   // 10
TLanguageMessages FrostSolutionTexts(const TLanguageMessages& form);   // 8

// The sentence that gives entry k of the form's table in every language; 0 when no sentence gives it.
int MataspSentence(std::size_t entry);
