#include "ui/startup/StartupSession.h"

#include "foundation/AboutTexts.h"
#include "foundation/HardwareToolsFct.h"
#include "platform/FileIO.h"
#include "platform/NumberSyntax.h"
#include "platform/StratovaError.h"
#include "platform/UserMessages.h"

#include <system_error>

namespace
{

using platform::StratovaError;
using S = TStartupSentence;

// A text shorter than two characters counts as empty, as for the encryption library's arguments.
bool IsEmptyText(const std::string& text)
{
    std::size_t characters = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    return characters < 2;
}

std::string ReadFirstLine(const std::filesystem::path& path)
{
    std::string line;
    try
    {
        // Only a regular file is read: a pipe in its place is refused, never waited on.
        const std::string bytes = platform::ReadFileBytes(path);
        line = bytes.substr(0, bytes.find('\n'));
    }
    catch (const platform::FileError&)
    {
        throw StratovaError("The file [" + path.string() + "] can not be read !");
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

TStartupEnvironment TStartupEnvironment::ForRunningProgram()
{
    return {RunningProgramFile(),
            [] {
                return TMachineIdentity{GetVolumeSerial(), GetComputerNameText()};
            },
            [] { return TApplicationCls::GetADOVersion(); }};
}

TStartFormTexts StartFormTexts(const TLanguagesMgrCls& s)
{
    const auto text = [&s](TStartupSentence sentence) { return s.GetSentence(SentenceNumber(sentence)); };
    return {text(S::FormCaption),
            text(S::ModeChoice),
            text(S::ClassicMode),
            text(S::ExpertMode),
            text(S::Ok),
            text(S::Quit),
            text(S::Title1),
            text(S::Title2),
            text(S::Title3),
            text(S::ModeComments),
            text(S::ClassicModeComments),
            text(S::VersionPrefix) + TApplicationCls::GetFileVersion(),
            text(S::ProgramTitle)};
}

void CheckConfigIntegrity(platform::TCryptoLibrary& crypto, const std::filesystem::path& path,
                          const std::string& separator, const std::string& extension,
                          const std::string& password)
{
    if (IsEmptyText(path.string()))
        throw StratovaError("The INI file string is empty!");
    if (IsEmptyText(separator))
        throw StratovaError("The separator for encryption is empty!");
    if (IsEmptyText(password))
        throw StratovaError("The password for encryption is empty!");

    std::filesystem::path companion = path;
    companion += extension;
    if (!std::filesystem::exists(companion))
        throw StratovaError("The [" + companion.filename().string() + "] file is not present!");
    const std::string expected = crypto.DecryptText(ReadFirstLine(companion), separator, password);
    const std::string actual = crypto.FileDigest(path);
    // Two empty digests mean that nothing could be checked, not that the file is unchanged.
    if (expected.empty() || actual.empty() || expected != actual)
        throw StratovaError("The [" + path.filename().string() + "] file has been modified!");
}

void CheckDatabaseEngine(const std::string& version, const TLanguagesMgrCls& sentences)
{
    // "0.0" stands for an engine that does not answer.
    const auto major = platform::ParseInteger(version.substr(0, version.find('.')));
    if (!major || *major == 0)
        throw StratovaError(sentences.GetSentence(SentenceNumber(S::DatabaseEngineMissing)));
    if (!DatabaseEngineVersionAccepted(version))
        throw StratovaError(sentences.GetSentence(SentenceNumber(S::DatabaseEngineTooOld)));
}

int LoadParametres(TDimensionDB& db, std::unique_ptr<TParametresCls>& parameters)
{
    return LoadDesignParameters(db, parameters);
}

TStartupSession::TStartupSession(TStartupEnvironment environment)
    : m_environment(std::move(environment))
{
}

TStartupSession::~TStartupSession()
{
    Release();
}

void TStartupSession::Run(const THooks& hooks)
{
    m_crypto.LoadCryptoLibrary(m_environment.ProgramFile.parent_path());
    m_application = std::make_unique<TApplicationCls>(m_environment.ProgramFile);
    m_application->SetReleaseDate(std::string(kReleaseDate));
    if (hooks.ApplicationReady)
        hooks.ApplicationReady();
    m_machine = m_environment.ReadMachineIdentity();
    ReadKeySources();
    ReadConfiguration();
    ReadSentences();
    ApplyAdminSettings();
    const TStartFormTexts texts = StartFormTexts(*m_sentences);
    if (hooks.TextsReady)
        hooks.TextsReady(texts);
    m_application->SetLanguageImagesFolder(m_application->ImagesFolder() / m_sentences->LanguageFolder() /
                                           "");
    if (hooks.BeforeDatabases)
        hooks.BeforeDatabases();
    CheckDatabaseEngine(m_environment.DatabaseEngineVersion(), *m_sentences);
    OpenDesignDatabase();
    ReadParametres();
}

void TStartupSession::ReadKeySources()
{
    // The key sources come from the About box's built-in texts, never from translated ones: the files and
    // databases were protected with them beforehand.
    m_primaryKeySource = BuildPrimaryKeySource(BuiltInAboutTexts());
    m_primaryPassword = DeriveDatabasePassword(m_primaryKeySource);
    m_secondaryPassword = DeriveDatabasePassword(BuildSecondaryKeySource(BuiltInAboutTexts()));
}

void TStartupSession::ReadConfiguration()
{
    const std::filesystem::path path = m_application->FolderUnderRoot(kConfigFolder) / kConfigFileName;
    if (!std::filesystem::exists(path))
        throw StratovaError("The [config.ini] file is not present: The application can not continued!");
    try
    {
        CheckConfigIntegrity(m_crypto, path, std::string(kConfigCompanionSeparator),
                             std::string(kConfigCompanionExtension), m_primaryKeySource);
    }
    catch (const std::exception& e)
    {
        throw StratovaError(std::string("The checking on the [config.ini] file has failed: ") + e.what() +
                            " - The application can not continued!");
    }
    m_configuration = std::make_unique<TConfigINIFileCls>(0);
    m_configuration->LoadFromFile(path);
}

void TStartupSession::ApplyAdminSettings()
{
    // Whatever is wrong with the settings or their path, the program goes on without the mode; only
    // settings that are of no use anywhere (damaged, incomplete, another machine's) are deleted.
    const std::filesystem::path encrypted =
        AdministratorSettingsPath(m_application->FolderUnderRoot(kConfigFolder));
    const TAdminSettingsReading reading =
        ReadAdministratorSettings(encrypted, m_primaryKeySource, m_machine, *m_sentences);
    if (reading.Settings)
    {
        m_configuration->SetDisplayConcrete(reading.Settings->DisplayConcrete());
        m_configuration->SetAdministratorMode(true);
        return;
    }
    if (reading.Fault == TAdminSettingsFault::None)
        return;
    platform::ShowError(AdminSettingsMessage(reading, encrypted, *m_sentences));
    if (!reading.FileAtFault())
        return;
    if (const std::string kept = DeleteFileSaying(encrypted, *m_sentences); !kept.empty())
        platform::ShowError(kept);
}

void TStartupSession::ReadSentences()
{
    m_sentences = std::make_unique<TLanguagesMgrCls>(m_configuration->Language());
    m_sentences->SetShowCodes(m_configuration->DisplayLanguageCodes());

    m_languagesDB.Open(m_application->DatabaseFolder() / kLanguagesDatabaseFile, m_secondaryPassword);
    if (!m_languagesDB.Connected())
        throw StratovaError("The language database couldn't connect!");
    std::vector<TSentenceDB> sentences;
    std::vector<std::string> columnNames;
    // A short or failed read is not tested here: the first sentence beyond what was read stops start-up
    // with "Array index is invalid!".
    m_languagesDB.LoadSentences(0, TLanguagesDBCls::kAllSentences, sentences, columnNames);
    m_languagesDB.Close();
    m_sentences->SetSentences(std::move(sentences), std::move(columnNames));
    // From now on a design database that does not open is said in the language in use.
    TDimensionDB::SetOpeningWords(
        [this]
        {
            try
            {
                return TDatabaseOpeningWords{Sentence(S::DatabaseNotOpened),
                                             Sentence(S::DatabaseEmptyOrDamaged)};
            }
            catch (const std::exception&)
            {
                return TDatabaseOpeningWords{}; // a sentence table too short: the built-in words
            }
        });
}

std::filesystem::path TStartupSession::DesignDatabasePath(const std::string& languageFolder) const
{
    return m_application->DatabaseFolder() / languageFolder / kDimensionDatabaseFile;
}

int TStartupSession::SwitchDesignDatabase(const std::string& languageFolder, const std::string& password)
{
    auto opened = std::make_unique<TDimensionDB>();
    const int result = opened->Open(DesignDatabasePath(languageFolder), password);
    if (result != 0)
        return result;
    if (m_dimensionDB && m_dimensionDB->Connected())
        m_dimensionDB->Close();
    m_dimensionDB = std::move(opened);
    return 0;
}

int TStartupSession::ReloadParametres()
{
    if (!m_dimensionDB)
        return -2;
    return LoadParametres(*m_dimensionDB, m_parametres);
}

void TStartupSession::OpenDesignDatabase()
{
    m_dimensionDB = std::make_unique<TDimensionDB>();
    if (m_dimensionDB->Open(DesignDatabasePath(m_sentences->LanguageFolder()), m_primaryPassword) != 0)
        throw StratovaError(Sentence(S::DesignDatabaseNotOpened));
    if (!m_dimensionDB->TableExists(kRequiredDesignTable))
        throw StratovaError(Sentence(S::CorrectedTrucksTableMissing));
}

void TStartupSession::ReadParametres()
{
    const int result = LoadParametres(*m_dimensionDB, m_parametres);
    if (result == -2)
        throw StratovaError(Sentence(S::ParametersTableUnreadable));
    if (result != 0)
        throw StratovaError(Sentence(S::ParametersLoadFailed));
}

std::string TStartupSession::Sentence(TStartupSentence sentence) const
{
    return m_sentences->GetSentence(SentenceNumber(sentence));
}

void TStartupSession::Released(const char* what)
{
    if (OnRelease)
        OnRelease(what);
}

void TStartupSession::Release()
{
    if (m_crypto.IsLoaded())
    {
        m_crypto.ReleaseCryptoLibrary();
        Released("crypto");
    }
    if (m_parametres)
    {
        m_parametres.reset();
        Released("parametres");
    }
    if (m_dimensionDB)
    {
        if (m_dimensionDB->Connected())
            m_dimensionDB->Close();
        m_dimensionDB.reset();
        Released("dimension");
    }
    if (m_sentences)
    {
        TDimensionDB::SetOpeningWords({});
        m_sentences.reset();
        Released("sentences");
    }
    if (m_configuration)
    {
        m_configuration.reset();
        Released("configuration");
    }
    if (m_application)
    {
        m_application.reset();
        Released("application");
    }
}
