// Administrator mode of the design window: log in with the right password only, log out, and the
// database access that starts the table viewer without showing the password on its command line.
#include "tests/ui/DesignWindowFixture.h"

#include "foundation/AboutTexts.h"
#include "foundation/TextTools.h"
#include "kestrun/KestrunCore.h"
#include "platform/FileIO.h"
#include "windowtexts/StartupSentences.h"

#include <QThread>
#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>

using namespace uitest;
using ui::TScriptedUiServices;
using Kind = TScriptedUiServices::Kind;

namespace
{

const std::string kPassword = BuildPrimaryKeySource(BuiltInAboutTexts());

std::string ProcFile(int pid, const char* name)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::vector<std::string> CommandLineOf(int pid)
{
    std::vector<std::string> arguments;
    std::istringstream all(ProcFile(pid, "cmdline"));
    for (std::string argument; std::getline(all, argument, '\0');)
        arguments.push_back(argument);
    return arguments;
}

// The process of this user whose second argument is the file; 0 when there is none.
int ProcessOpenedOn(const std::filesystem::path& file)
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc"))
    {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const auto arguments = CommandLineOf(std::stoi(name));
        if (arguments.size() >= 2 && arguments[1] == file.string())
            return std::stoi(name);
    }
    return 0;
}

// Ends the process a test started, by its number, when the test ends.
struct TStartedProcess
{
    int pid = 0;
    ~TStartedProcess()
    {
        if (pid > 0)
            ::kill(pid, SIGTERM);
    }
};

} // namespace

class Administrator : public DesignWindowTest
{
protected:
    std::filesystem::path PlainSettings() const { return m_tree.Root() / "config" / "config_admin.ini"; }

    void ExpectMode(const TMainform& window, bool on) const
    {
        EXPECT_EQ(window.Action("mnuDBConnection")->isChecked(), on);
        EXPECT_EQ(window.Action("mnuDBConnection")->isEnabled(), !on);
        EXPECT_EQ(window.Action("mnuDBDisconnected")->isEnabled(), on);
        EXPECT_EQ(window.Action("mnuAccesToBD")->isVisible(), on);
        EXPECT_EQ(window.Action("mnuWestergaard")->isVisible(), on);
        EXPECT_EQ(window.Action("mnuGradientData")->property("commandOn").toBool(), on);
        EXPECT_EQ(window.StatusPanel(3), on ? Phrase(93) : QString());
    }
};

TEST_F(Administrator, OnlyTheRightPasswordEntersTheModeAndItHoldsForTheNextStart)
{
    ExpectMode(*m_window, false);
    for (const char* wrong : {"", "wrong password", "none"})
    {
        SCOPED_TRACE(wrong);
        m_ui.Clear();
        if (std::string_view(wrong) != "none")
            m_ui.QueueInput(wrong);
        m_window->mnuDBConnectionClick();
        EXPECT_TRUE(m_ui.Texts(Kind::Error).isEmpty() || std::string_view(wrong).empty());
        EXPECT_FALSE(std::filesystem::exists(m_tree.AdminSettings()));
        ExpectMode(*m_window, false);
    }
    m_ui.Clear();
    m_ui.QueueInput(QString::fromStdString(kPassword));
    m_window->mnuDBConnectionClick();
    EXPECT_EQ(m_ui.Texts(Kind::Input), QStringList{Phrase(92)});
    EXPECT_TRUE(m_ui.Errors().isEmpty());
    EXPECT_TRUE(std::filesystem::exists(m_tree.AdminSettings()));
    EXPECT_FALSE(std::filesystem::exists(PlainSettings()));
    ExpectMode(*m_window, true);
    EXPECT_TRUE(m_window->Configuration().DisplayConcrete());
    // The status bar names the mode in the language chosen.
    m_window->Action("mnuEnglish")->trigger();
    EXPECT_EQ(m_window->StatusPanel(3), "Sentence 93");
    m_window->Action("mnuFrancais")->trigger();
    ExpectMode(*m_window, true);

    // A new run on this machine starts in administrator mode.
    m_window.reset();
    m_start.reset();
    m_ui.Clear();
    TMainChoiceFrm next(m_tree.Environment());
    ASSERT_FALSE(next.StartupFailed());
    EXPECT_TRUE(m_ui.Boxes().empty());
    EXPECT_TRUE(next.Session().Configuration()->AdministratorMode());
}

TEST_F(Administrator, SettingsThatCannotBeWrittenAreAFailedLogInAndNothingPlainIsWritten)
{
    // The settings are encrypted in memory and written in one piece: no plain file is made, so neither a
    // plain file left with values of its own nor a folder of its name is in the way; when the encrypted
    // file cannot be written, the user is told why in the interface's language and the mode stays off.
    const std::string planted = "[SYSTEM]\r\nComputerName=planted-host\r\n[PLANTED]\r\nKey=1\r\n";
    const auto notSaved = [&](int cause)
    {
        return FillMarks(FrenchSentence(SentenceNumber(TStartupSentence::AdminSettingsNotSaved)),
                         {m_tree.AdminSettings().string(), FrenchSentence(cause)});
    };
    struct Case
    {
        const char* target;
        std::function<void()> make;
        bool readOnly;
        std::string error; // empty: the log-in succeeds
    };
    const Case cases[] = {
        {"a folder where the encrypted settings go",
         [&] { m_tree.Write("config/config_admin.ini.aes/kept", "x"); }, false,
         notSaved(SentenceNumber(TStartupSentence::CauseIsAFolder))},
        {"a configuration folder nobody can write", [] {}, true,
         notSaved(SentenceNumber(TStartupSentence::CausePermissionDenied))},
        {"a folder named as the plain settings",
         [&] { m_tree.Write("config/config_admin.ini/kept", planted); }, false, ""},
        {"a plain file left with values of its own",
         [&] { m_tree.Write("config/config_admin.ini", planted); }, false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.target);
        c.make();
        std::optional<testsupport::ReadOnlyFolder> readOnly;
        if (c.readOnly)
        {
            readOnly.emplace(m_tree.Root() / "config");
            if (!readOnly->Holds())
                continue; // the superuser without the means to make a folder read-only
        }
        m_ui.Clear();
        m_ui.QueueInput(QString::fromStdString(kPassword));
        m_window->Action("mnuDBConnection")->trigger();
        EXPECT_EQ(m_ui.Errors(),
                  c.error.empty() ? QStringList() : QStringList{QString::fromStdString(c.error)});
        ExpectMode(*m_window, c.error.empty());
        EXPECT_EQ(m_window->Configuration().AdministratorMode(), c.error.empty());
        readOnly.reset();
        const auto plain = PlainSettings();
        if (std::filesystem::is_directory(plain))
        {
            EXPECT_EQ(testsupport::ReadBytes(plain / "kept"), planted);
        }
        else if (std::filesystem::exists(plain))
        {
            EXPECT_EQ(testsupport::ReadBytes(plain), planted) << "left as it was";
        }
        if (c.error.empty())
        {
            const auto opened = m_tree.Root() / "opened.ini";
            ASSERT_TRUE(kestrun::DecryptFile(m_tree.AdminSettings(), opened, kPassword));
            EXPECT_EQ(testsupport::ReadBytes(opened).find("planted"), std::string::npos);
            EXPECT_EQ(testsupport::ReadBytes(opened).find("PLANTED"), std::string::npos);
        }
        for (const auto& entry : std::filesystem::directory_iterator(m_tree.Root() / "config"))
            EXPECT_NE(entry.path().filename().string().front(), '.') << "a temporary file was left";
        std::filesystem::remove_all(plain);
        std::filesystem::remove_all(m_tree.AdminSettings());
        m_window->Action("mnuDBDisconnected")->trigger();
    }
}

TEST_F(Administrator, LoggingOutLeavesTheModeInThisWindowOnly)
{
    m_ui.QueueInput(QString::fromStdString(kPassword));
    m_window->mnuDBConnectionClick();
    ExpectMode(*m_window, true);

    // A configuration that cannot be read completely changes nothing.
    const std::string config = testsupport::ReadBytes(m_tree.Config());
    platform::WriteFileAtomically(m_tree.Config(), "[SOFTWARE]\r\nLanguage=0\r\n");
    m_window->Action("mnuDBDisconnected")->trigger();
    EXPECT_EQ(m_ui.Errors().size(), 1);
    ExpectMode(*m_window, true);
    EXPECT_TRUE(m_window->Configuration().AdministratorMode());

    platform::WriteFileAtomically(m_tree.Config(), config);
    m_ui.Clear();
    m_window->Action("mnuDBDisconnected")->trigger();
    EXPECT_TRUE(m_ui.Boxes().empty());
    ExpectMode(*m_window, false);
    EXPECT_TRUE(std::filesystem::exists(m_tree.AdminSettings()));

    // The start form's configuration still says administrator: the next window is in the mode again.
    m_window = OpenWindow();
    ExpectMode(*m_window, true);
}

TEST_F(Administrator, DatabaseAccessStartsTheViewerWithThePasswordOnItsInputOnly)
{
    const auto database = m_tree.DesignDatabase();
    const auto viewer = m_tree.Write("bin/Tablisk", "");

    m_window->mnuAccesToBDClick(); // no association, and No to the question
    EXPECT_EQ(m_ui.Texts(Kind::Question), QStringList{Phrase(102)});
    EXPECT_TRUE(m_ui.StartedPrograms().empty());

    m_ui.Clear();
    m_ui.QueueAnswer(platform::Answer::Yes);
    m_window->mnuAccesToBDClick();
    ASSERT_EQ(m_ui.StartedPrograms().size(), 1u);
    const auto& started = m_ui.StartedPrograms()[0];
    EXPECT_EQ(started.program, QString::fromStdString(viewer.string()));
    EXPECT_EQ(started.arguments, (QStringList{QString::fromStdString(database.string()), "-"}));
    EXPECT_EQ(started.standardInput.toStdString(), DeriveDatabasePassword(kPassword) + "\n");
    EXPECT_TRUE(m_ui.Texts(Kind::Info).isEmpty());

    m_ui.Clear();
    std::filesystem::remove(viewer);
    m_ui.QueueAnswer(platform::Answer::Yes);
    m_window->mnuAccesToBDClick();
    EXPECT_TRUE(m_ui.StartedPrograms().empty());
    EXPECT_EQ(m_ui.Texts(Kind::Info), // in the interface's language
              QStringList{Phrase(SentenceNumber(TMainformSentence::ViewerNotStarted))});

    // A program associated with databases gets the path only, and nothing is asked.
    m_ui.Clear();
    m_ui.SetAssociatedProgram("viewer.desktop");
    m_window->mnuAccesToBDClick();
    EXPECT_TRUE(m_ui.Texts(Kind::Question).isEmpty());
    ASSERT_EQ(m_ui.OpenedUrls().size(), 1);
    EXPECT_EQ(m_ui.OpenedUrls()[0], QUrl::fromLocalFile(QString::fromStdString(database.string())));
}

TEST_F(Administrator, TheViewerReadsThePasswordFromItsStandardInput)
{
    // A stand-in viewer that records its arguments and what it reads.
    const auto record = m_tree.Root() / "viewer.log";
    const auto viewer =
        m_tree.Write("bin/Tablisk", "#!/bin/sh\nread password\nprintf '%s|%s|%s' \"$1\" \"$2\" "
                                    "\"$password\" > \"" +
                                        record.string() + ".tmp\"\nmv \"" + record.string() + ".tmp\" \"" +
                                        record.string() + "\"\n");
    std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
    m_ui.SetRunPrograms(true);
    m_ui.QueueAnswer(platform::Answer::Yes);
    m_window->mnuAccesToBDClick();
    EXPECT_TRUE(m_ui.Texts(Kind::Info).isEmpty());
    for (int wait = 0; wait < 100 && !std::filesystem::exists(record); ++wait)
        QThread::msleep(50);
    EXPECT_EQ(testsupport::ReadBytes(record),
              m_tree.DesignDatabase().string() + "|-|" + DeriveDatabasePassword(kPassword));
}

TEST_F(Administrator, TheViewerStartsOnTheDesignDatabaseWithThePasswordOutOfTheProcessList)
{
    const auto viewer = m_tree.Root() / "bin" / "Tablisk";
    std::filesystem::create_symlink(TABLISK_PROGRAM, viewer);
    m_ui.SetRunPrograms(true);
    m_ui.QueueAnswer(platform::Answer::Yes);
    m_window->mnuAccesToBDClick();
    ASSERT_TRUE(m_ui.Texts(Kind::Info).isEmpty());

    TStartedProcess started;
    for (int wait = 0; wait < 400 && started.pid == 0; ++wait, QThread::msleep(50))
        started.pid = ProcessOpenedOn(m_tree.DesignDatabase());
    ASSERT_GT(started.pid, 0) << "the viewer did not start";
    EXPECT_EQ(std::filesystem::canonical("/proc/" + std::to_string(started.pid) + "/exe"),
              std::filesystem::canonical(TABLISK_PROGRAM));
    const auto arguments = CommandLineOf(started.pid);
    EXPECT_EQ(arguments, (std::vector<std::string>{viewer.string(), m_tree.DesignDatabase().string(), "-"}));
    const std::string password = DeriveDatabasePassword(kPassword);
    for (const std::string& argument : arguments)
        EXPECT_EQ(argument.find(password), std::string::npos);

    // The viewer reads the password from its standard input, a file that only this user could read.
    std::string position;
    for (int wait = 0; wait < 400; ++wait, QThread::msleep(50))
    {
        std::istringstream info(ProcFile(started.pid, "fdinfo/0"));
        std::string key;
        while (info >> key >> position && key != "pos:")
        {
        }
        if (key == "pos:" && position != "0")
            break;
    }
    EXPECT_EQ(position, std::to_string(password.size() + 1));
}
