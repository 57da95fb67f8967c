#pragma once
// What the program does before its first window is usable, without any window: it loads the encryption
// library, checks the configuration's integrity, reads the sentences, takes the administrator settings
// when they belong to this machine (read once the sentences are there, so that what is wrong with them is
// said in the user's language; nothing before the design database depends on them), checks the database
// engine and opens the design database with its parameters. Every failure is a platform::StratovaError
// carrying the text the user sees. The start form runs it and shows what it raises; tests run it headless
// over a copy of an installed tree.
#include "casemodel/untParametres.h"
#include "foundation/ApplicationCls.h"
#include "foundation/ConfigAdminINIFileCls.h"
#include "foundation/ConfigINIFileCls.h"
#include "foundation/LanguagesDBCls.h"
#include "foundation/LanguagesMgrCls.h"
#include "foundation/untDimDB.h"
#include "platform/CryptoLibrary.h"
#include "ui/startup/AdministratorSettings.h"
#include "windowtexts/StartupSentences.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Files the start-up reads under the installation root.
inline constexpr std::string_view kConfigFileName = "config.ini";
inline constexpr std::string_view kLanguagesDatabaseFile = "stratova_languages.sqlite";
inline constexpr std::string_view kDimensionDatabaseFile = "dimension.sqlite";
inline constexpr std::string_view kDefaultValuesDatabaseFile = "dimbydefault.sqlite";
// A file that exists only so that the desktop can name the program it associates with databases.
inline constexpr std::string_view kDatabaseMarkerFile = "ImportantToFindDatabaseApp.sqlite";
// The table viewer, in the program's own folder.
inline constexpr std::string_view kTableViewerProgram = "Tablisk";
inline constexpr std::string_view kClassicCatalogueFile = "simplified_computation.xml";
// The table every design database must hold.
inline constexpr std::string_view kRequiredDesignTable = "CorrectedTrucksDailyNumberParams";
// The release date the program shows.
inline constexpr std::string_view kReleaseDate = "12.12.2026";

// What the start-up reads from the machine it runs on; tests replace each part.
struct TStartupEnvironment
{
    std::filesystem::path ProgramFile;
    std::function<TMachineIdentity()> ReadMachineIdentity;
    std::function<std::string()> DatabaseEngineVersion;

    // The running program, this machine's identifiers and the linked database engine.
    static TStartupEnvironment ForRunningProgram();
};

// The texts of the start form, in the current language.
struct TStartFormTexts
{
    std::string Caption;
    std::string ModeChoice;
    std::string ClassicMode;
    std::string ExpertMode;
    std::string Ok;
    std::string Quit;
    std::string Title1;
    std::string Title2;
    std::string Title3;
    std::string ModeComments;        // under the expert method
    std::string ClassicModeComments; // under the simplified method
    std::string Version;
    std::string ProgramTitle; // the caption of the program's message boxes
};

// Throws "Array index is invalid!" when the sentence table is too short.
TStartFormTexts StartFormTexts(const TLanguagesMgrCls& sentences);

// Compares the configuration's digest with the one its companion (path + extension) holds encrypted.
// A digest that could not be obtained on either side is a failure, never a match.
void CheckConfigIntegrity(platform::TCryptoLibrary& crypto, const std::filesystem::path& path,
                          const std::string& separator, const std::string& extension,
                          const std::string& password);

// Refuses a database engine that does not answer (sentence 52) or is too old (sentence 55).
void CheckDatabaseEngine(const std::string& version, const TLanguagesMgrCls& sentences);

// The numbered design parameters of the design database: 0 done, -2 the table cannot be read, -1 any
// other failure; `parameters` is replaced only on success.
int LoadParametres(TDimensionDB& db, std::unique_ptr<TParametresCls>& parameters);

// The objects the program shares from start-up to its end, and the sequence that makes them.
class TStartupSession
{
public:
    // Points at which the start form does its own part of the sequence.
    struct THooks
    {
        std::function<void()> ApplicationReady;                 // the folders are known (pictures)
        std::function<void(const TStartFormTexts&)> TextsReady; // the sentences are read
        std::function<void()> BeforeDatabases;                  // the long part begins (wait cursor)
    };

    explicit TStartupSession(TStartupEnvironment environment);
    ~TStartupSession();
    TStartupSession(const TStartupSession&) = delete;
    TStartupSession& operator=(const TStartupSession&) = delete;

    // Runs the sequence up to the ready program; throws platform::StratovaError with the user's text.
    void Run(const THooks& hooks = {});
    // Releases what exists, in the order the program ends: the encryption library, the parameters, the
    // design database, then the sentences, the configuration and the application object.
    void Release();

    platform::TCryptoLibrary& Crypto() { return m_crypto; }
    TApplicationCls* Application() { return m_application.get(); }
    TConfigINIFileCls* Configuration() { return m_configuration.get(); }
    TLanguagesMgrCls* Sentences() { return m_sentences.get(); }
    TLanguagesDBCls& LanguagesDB() { return m_languagesDB; }
    TDimensionDB* DimensionDB() { return m_dimensionDB.get(); }
    TParametresCls* Parametres() { return m_parametres.get(); }
    const TMachineIdentity& Machine() const { return m_machine; }
    const std::string& PrimaryKeySource() const { return m_primaryKeySource; }

    // The design database of a language folder.
    std::filesystem::path DesignDatabasePath(const std::string& languageFolder) const;
    // Opens the design database of the language folder with the password and, only when it opens, puts it
    // in place of the current one, which is closed then. Returns the result of the open (0 done); on
    // failure, raised or returned, the current database stays open and in use.
    int SwitchDesignDatabase(const std::string& languageFolder, const std::string& password);
    // Reads the numbered parameters again: 0 done, -2 table unreadable, -1 other failure; on failure the
    // parameters read before stay in use.
    int ReloadParametres();

    // Runs once the design window has switched the language of the sentences, so that what the program
    // shows outside that window (the start form beneath it, the title of message boxes) follows.
    std::function<void()> OnLanguageChanged;

    // A release step that tests watch, to check the closing order.
    std::function<void(const char* what)> OnRelease;

private:
    void ReadKeySources();
    void ReadConfiguration();
    void ApplyAdminSettings();
    void ReadSentences();
    void OpenDesignDatabase();
    void ReadParametres();
    std::string Sentence(TStartupSentence sentence) const;
    void Released(const char* what);

    TStartupEnvironment m_environment;
    platform::TCryptoLibrary m_crypto;
    std::unique_ptr<TApplicationCls> m_application;
    TMachineIdentity m_machine;
    std::string m_primaryKeySource;
    std::string m_primaryPassword;
    std::string m_secondaryPassword;
    std::unique_ptr<TConfigINIFileCls> m_configuration;
    std::unique_ptr<TLanguagesMgrCls> m_sentences;
    TLanguagesDBCls m_languagesDB;
    std::unique_ptr<TDimensionDB> m_dimensionDB;
    std::unique_ptr<TParametresCls> m_parametres;
};
