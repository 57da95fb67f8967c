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
    ModeComments = 1205,
    VersionPrefix = 12,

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
};

// The sentence number, as the sentence table takes it.
constexpr int SentenceNumber(TStartupSentence sentence)
{
    return static_cast<int>(sentence);
}
