#pragma once
// The sentences of the start-up and of the start form, by what they say: the start form's captions and
// titles, and the refusals that stop the program before its first window is usable.

enum class TStartupSentence : int
{
    // The start form.
    FormCaption = 1199,
    ModeChoice = 1195,
    ClassicMode = 1162,
    ExpertMode = 1163,
    Ok = 1200,
    Quit = 1201,
    Title1 = 48,
    Title2 = 49,
    Title3 = 50,
    ModeComments = 1205,        // the expert method's comment
    ClassicModeComments = 2152, // the simplified method's comment
    VersionPrefix = 12,
    // The program's title: the caption of its message boxes.
    ProgramTitle = 2151,

    // Refusals of the start-up.
    DatabaseEngineMissing = 52,
    DatabaseEngineTooOld = 55,
    DesignDatabaseNotOpened = 58,
    CorrectedTrucksTableMissing = 1340,
    ParametersLoadFailed = 61,
    ParametersTableUnreadable = 62,

    // The classic mode's catalogue is missing: its first words, then after the file name, then the advice.
    CatalogueMissing = 1164,
    CatalogueMissingEnd = 1165,
    ReinstallAdvice = 1166,

    // The administrator settings, at start-up and at log-in ("%1", "%2": file, then reason).
    AdminSettingsNotUsed = 2102,      // the file's own fault: the wrapper of the reasons below
    AdminSettingsNotDecrypted = 2103, // damaged, or encrypted with another password
    AdminSettingsOtherVolume = 2104,
    AdminSettingsOtherComputer = 2105,
    AdminSettingsNoMachineIdentity = 2106,
    AdminSettingsUnreadable = 2107, // an obstacle to the path: the file is kept
    FileNotDeleted = 2108,
    AdminSettingsNotSaved = 2109, // at log-in

    // Why the system refused a file operation, in the user's words.
    CausePermissionDenied = 2110,
    CauseReadOnlyFileSystem = 2111,
    CauseIsAFolder = 2112,
    CauseNotARegularFile = 2113,
    CauseDiskFull = 2114,
    CauseNotAFolderInPath = 2115,
    CauseInputOutput = 2116,
    CauseMissing = 2117,
    CauseSystemError = 2198, // any other error number, by its system name (%1)

    // A database that does not open: the box's first line, and the reason of an empty or damaged file.
    DatabaseNotOpened = 2118,
    DatabaseEmptyOrDamaged = 2119,

    // The messages of the administrator settings' reader (its entries 1 to 5): a missing file, section or
    // key.
    SettingsReaderFirst = 2120,
    SettingsReaderLast = 2124,
};

// The sentence number, as the sentence table takes it.
constexpr int SentenceNumber(TStartupSentence sentence)
{
    return static_cast<int>(sentence);
}
