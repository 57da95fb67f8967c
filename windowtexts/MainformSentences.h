#pragma once
// The sentences of the design window, by what they say: its row labels, menu captions, status texts,
// overview values and messages, so that no part of the window names a sentence by its bare number.

enum class TMainformSentence : int
{
    // Labels of the overview rows 0 to 4.
    RowStructureType = 3,
    RowTraffic = 4,
    RowClimate = 5,
    RowStructure = 6,
    RowBackCalculation = 7,

    // Menu captions.
    MenuLogIn = 8,
    MenuLogOut = 9,
    MenuDatabaseAccess = 10,
    MenuWestergaard = 11,
    MenuLanguage = 13,
    MenuFile = 16,
    MenuNew = 17,
    MenuOpen = 18,
    MenuRename = 19,
    MenuSave = 20,
    MenuSaveAs = 21,
    MenuQuit = 22,
    MenuDatabase = 23,
    MenuDatabaseClimate = 24,
    MenuDatabaseMaterials = 25,
    MenuDatabaseTraffic = 26,
    MenuDatabaseAdherence = 27,
    MenuDatabaseGradients = 28,
    MenuDatabaseParameters = 29,
    MenuTraffic = 30,
    MenuDefaultSimpleHistogram = 31,
    MenuDetailedSimpleHistogram = 32,
    MenuWeighInMotionHistogram = 33,
    MenuClimate = 34,
    MenuComputation = 35,
    MenuHelp = 36,
    MenuHelpPdf = 37,
    MenuHelpHtml = 38,
    MenuAbout = 39,
    MenuFunctions = 40,
    MenuNewDesign = 41,
    MenuRigidPavement = 42,
    MenuFlexPavement = 43,
    MenuBackCalculation = 44,
    MenuStrengthening = 45,
    MenuOverlay = 46,
    MenuInlay = 47,

    // Status bar and caption.
    VersionPrefix = 12,
    CaptionTitle = 14,
    CaptionSeparator = 15,
    DatabaseEngineVersion = 53,
    DatabaseEngineFound = 54,
    OpeningDesignDatabase = 57,
    SettingUpCase = 60,
    AdministratorPanel = 93,
    SentenceCodesShown = 1196,

    // Failures of the language switch and of the default-values database.
    DesignDatabaseNotOpened = 58,
    DesignDatabaseOpeningError = 59,
    DefaultValuesNotOpened = 63,
    DefaultValuesOpeningError = 64,

    // Case files.
    NewCaseCaption = 65,
    NewCasePrompt = 66,
    OpenCaseCaption = 67,
    OpenCaseFilter = 68,
    ChosenFileUnreadable = 69,
    CompanionMismatch = 70,
    FileUnreadable = 71,
    FileKindPrefix = 72,
    FileKindOther = 73,
    FileWithoutClimate = 74,
    FileWithoutTraffic = 75,
    FileWithoutRigidStructure = 76,
    FileWithoutSemiRigidStructure = 77,
    FileWithoutFlexibleStructure = 78,
    CaseReadingError = 79,
    RenameCaseCaption = 83,
    RenameCasePrompt = 84,
    ReplaceFilePrefix = 85,
    ReplaceFileQuestion = 86,
    SaveError = 87,
    SaveAsCaption = 88,
    SaveAsFilter = 89,
    SaveAsError = 90,
    FileOfOlderFormat = 1341,
    CaseNeedsConcreteModule = 1615,

    // Administrator mode and the database viewer.
    LogInCaption = 91,
    LogInPrompt = 92,
    OpenWithTableViewer = 102,

    // Traffic row values by traffic kind 1 to 3.
    TrafficDefaultSimpleHistogram = 80,
    TrafficDetailedSimpleHistogram = 81,
    TrafficWeighInMotionHistogram = 82,

    // The traffic windows of the three traffic commands: their captions and the traffic row's value after
    // them (the default simple, detailed simple and weigh-in-motion histogram in this order).
    TrafficCaptionDefaultSimpleHistogram = 122,
    TrafficRowDefaultSimpleHistogram = 123,
    TrafficCaptionDetailedSimpleHistogram = 124,
    TrafficRowDetailedSimpleHistogram = 125,
    TrafficCaptionWeighInMotionHistogram = 126,
    TrafficRowWeighInMotionHistogram = 127,

    // The numbered parameters could not be read again after the parameter editor saved them.
    ParametersReloadFailed = 100,
    ParametersUnreadable = 101,

    // Overview values of the design choices.
    NewDesign = 103,
    NewDesignRigid = 104,
    NewAsphaltDesign = 105,
    NewAsphaltDesignSemiRigid = 106,
    NewAsphaltDesignFlexible = 107,
    WestergaardStrengthening = 108,
    WestergaardDetail = 109,
    WestergaardRigid = 110,
    OverlayStrengthening = 111,
    OverlayOnConcrete = 112,
    OverlayOnAsphalt = 113,
    OverlaySemiRigid = 114,
    OverlayFlexible = 115,
    InlayStrengthening = 116,
    InlayOnConcrete = 117,
    InlayOnAsphalt = 118,
    InlayWithoutExistingLayer = 119,
    InlaySemiRigid = 120,
    InlayFlexible = 121,

    // Refusals of the computation command, help.
    NoTraffic = 128,
    NoClimate = 129,
    NoStructureType = 130,
    // Captions of the concrete structure form: other kinds, a new design, a Westergaard strengthening.
    ConcreteFormCaption = 131,
    ConcreteDesignCaption = 132,
    WestergaardCaption = 133,
    PdfHelpNotOpened = 135,

    // Status tip of a command whose window is not part of the program yet.
    CommandNotAvailableYet = 1649,

    // A save that wrote the case file but not its check file: before and after the path.
    SavedWithoutCompanion = 1684,
    SavedWithoutCompanionEnd = 1685,

    // The database access command when neither the viewer nor the associated program starts.
    ViewerNotStarted = 1688,

    // New, Open and Quit on a case changed since it was last saved or opened (%1: the case's name).
    UnsavedCaseQuestion = 1995,

    // A traffic or climate value of a case outside its limits, refused on opening or saving: its value and
    // element (%1, %2), then where it stands (a class or a month: %1).
    ValueOfElement = 2154,
    InTrafficSection = 2155,
    InTrafficClass = 2156,
    InTrafficCorrection = 2157,
    InClimateSection = 2158,
    InClimateMonth = 2159,
    // Why a case was not saved: a known-moduli layer whose mix the design database lacks (%1 the layer,
    // %2 its name, %3 the mix's number), a part that cannot be written (%1 its name), the file system's
    // refusal (%1), a target that is no regular file.
    SaveMixMissing = 2160,
    SavePartFailed = 2161,
    SaveFileSystemRefused = 2162,
    SaveNotRegularFile = 2163,
    // An opened case naming rows the design database lacks: the lines before and after the rows, a surface
    // layer (%1 the layer, %2 its name, %3 the material's number), and each other row by what it stands
    // for (%1 its name).
    OpenMissingMaterials = 2164,
    OpenMissingMaterialLayer = 2165,
    OpenMissingMaterialsAdvice = 2166,
    OpenMissingBoundFoundation = 2168,
    OpenMissingUnboundFoundation = 2169,
    OpenMissingSubfoundation = 2170,
    OpenMissingSoil = 2171,
    OpenMissingJointType = 2172,
    OpenMissingConcrete = 2173,
    OpenMissingAdherenceModel = 2174,
    // A design database that cannot be read: on opening, and when a save needs a known-moduli mix from it
    // (%1 the layer, %2 its name, %3 the mix's number).
    OpenDatabaseUnreadable = 2175,
    SaveMixUnreadable = 2176,
    // Back-calculation data, which no case file keeps: leaving a case with back-calculated moduli, closing
    // the window on a back-calculation, and a save of a case with back-calculated moduli.
    BackCalculationLostWithCase = 2178,
    BackCalculationLostWithWindow = 2179,
    BackCalculationNotSaved = 2180,

    // Where a refused value of a case file stands, besides the traffic and climate places above: the
    // header, a section (%1 its table) or surface layer (%1) of the structure, the thermal gradient or one
    // of its records (%1 the record, %2 its table), the adherence model. Why a value read is refused,
    // after ValueOfElement, or for an element without a value (%1 the element).
    InCaseHeader = 2189,
    InStructureSection = 2190,
    InSurfaceLayer = 2191,
    InGradientSection = 2192,
    InGradientRecord = 2193,
    InAdherenceSection = 2194,
    ValueNotFinite = 2195,
    ValueNotWhole = 2196,
    ElementWithoutValue = 2197,
};

// The sentence number, as the sentence table takes it.
constexpr int SentenceNumber(TMainformSentence sentence)
{
    return static_cast<int>(sentence);
}
