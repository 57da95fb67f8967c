// The start-up over copies of an installed tree with one fault each: every fault gives its exact text and
// ends the program with everything released; the untouched tree reaches the design window.
#include "tests/ui/UiTestSupport.h"

#include "foundation/TextTools.h"
#include "platform/FileIO.h"
#include "platform/StratovaError.h"
#include "ui/Main.h"
#include "ui/MainChoiceCtl.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>

using namespace uitest;
using ui::TScriptedUiServices;

namespace
{

const QString kEnd = QStringLiteral(" - The application can not continued!");

QString Sentence(int n)
{
    return QString::fromStdString(FrenchSentence(n));
}

void FlipOneByte(const std::filesystem::path& file)
{
    std::string bytes = testsupport::ReadBytes(file);
    bytes[bytes.find("Language=0") + 9] = '1';
    platform::WriteFileAtomically(file, bytes);
}

} // namespace

class Startup : public ::testing::Test
{
protected:
    Startup() { TestApplication(); }

    TInstalledTree m_tree;
    TScriptedUiServices m_ui;
    ui::ScopedUiServices m_scope{m_ui};
};

TEST_F(Startup, EachFaultOfTheInstalledTreeEndsTheProgramWithItsText)
{
    struct Case
    {
        const char* fault;
        std::function<void(const TInstalledTree&)> make;
        QString error;
    };
    const Case cases[] = {
        {"no encryption library",
         [](const TInstalledTree& t) { std::filesystem::remove(t.Root() / "bin/libkestrun.so"); },
         "Could not load the [Kestrun] DLL: The application can not continued!"},
        {"config.ini missing", [](const TInstalledTree& t) { std::filesystem::remove(t.Config()); },
         "The [config.ini] file is not present: The application can not continued!"},
        {"config.ini changed by one byte", [](const TInstalledTree& t) { FlipOneByte(t.Config()); },
         "The checking on the [config.ini] file has failed: The [config.ini] file has been modified!" + kEnd},
        {"companion missing",
         [](const TInstalledTree& t) { std::filesystem::remove(t.Root() / "config/config.ini.aec"); },
         "The checking on the [config.ini] file has failed: The [config.ini.aec] file is not present!" +
             kEnd},
        {"sentence database too short", [](const TInstalledTree& t) { t.ReplaceSentences(1000); },
         "Array index is invalid!"},
        {"required table missing",
         [](const TInstalledTree& t)
         { t.RunOnDesignDatabase("DROP TABLE CorrectedTrucksDailyNumberParams;"); },
         Sentence(1340)},
        {"parameter table unreadable",
         [](const TInstalledTree& t) { t.RunOnDesignDatabase("DROP TABLE Parametres;"); }, Sentence(62)},
        {"parameter table too short",
         [](const TInstalledTree& t) { t.RunOnDesignDatabase("DELETE FROM Parametres WHERE Id > 100;"); },
         Sentence(61)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fault);
        TInstalledTree tree;
        c.make(tree);
        m_ui.Clear();
        TMainChoiceFrm form(tree.Environment());
        EXPECT_TRUE(form.StartupFailed());
        EXPECT_EQ(m_ui.Errors(), QStringList{c.error});
        EXPECT_EQ(form.Session().Sentences(), nullptr);
        EXPECT_EQ(form.Session().DimensionDB(), nullptr);
        EXPECT_FALSE(form.Session().Crypto().IsLoaded());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(Startup, ADesignDatabaseThatDoesNotOpenIsReportedInTheInterfacesLanguageAndLeftAsItWas)
{
    struct Case
    {
        const char* database;
        std::optional<std::string> bytes; // none: no file
        bool damaged;                     // said to be empty or damaged rather than with the engine's words
    };
    const Case cases[] = {
        {"missing", std::nullopt, false},
        {"of no bytes", std::string(), true},
        {"of other bytes", std::string(4096, 'x'), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.database);
        TInstalledTree tree;
        std::filesystem::remove(tree.DesignDatabase());
        if (c.bytes)
            tree.Write("database/Francais/dimension.sqlite", *c.bytes);
        m_ui.Clear();
        TMainChoiceFrm form(tree.Environment());
        EXPECT_TRUE(form.StartupFailed());
        // The database layer's own box comes first, then the start-up's text.
        ASSERT_EQ(m_ui.Boxes().size(), 2u);
        const QString first = Sentence(2118) + "\r";
        if (c.damaged)
        {
            EXPECT_EQ(m_ui.Boxes()[0].text,
                      first + QString::fromStdString(
                                  FillMarks(FrenchSentence(2119), {tree.DesignDatabase().string()})));
        }
        else
        {
            EXPECT_TRUE(m_ui.Boxes()[0].text.startsWith(first)) << m_ui.Boxes()[0].text.toStdString();
        }
        EXPECT_EQ(m_ui.Errors(), QStringList{Sentence(58)});
        EXPECT_EQ(std::filesystem::exists(tree.DesignDatabase()), c.bytes.has_value()) << "never created";
        if (c.bytes)
        {
            EXPECT_EQ(testsupport::ReadBytes(tree.DesignDatabase()), *c.bytes);
        }
    }
}

TEST_F(Startup, TheUntouchedTreeReachesTheDesignWindowAsOftenAsAsked)
{
    TMainChoiceFrm form(m_tree.Environment());
    ASSERT_FALSE(form.StartupFailed());
    EXPECT_TRUE(m_ui.Boxes().empty());
    EXPECT_EQ(form.windowTitle(), Sentence(1199));
    EXPECT_EQ(form.findChild<QLabel*>("lblVersion")->text(), Sentence(12) + "1.4.4.0");
    EXPECT_TRUE(form.findChild<QPushButton*>("bbtnOk")->isEnabled());
    // Without pictures the form shows none, and says nothing about them.
    EXPECT_TRUE(form.findChild<QLabel*>("imgStratova")->pixmap().isNull());
    EXPECT_FALSE(form.Session().Configuration()->AdministratorMode());
    EXPECT_TRUE(form.Session().Configuration()->DisplayConcrete());

    form.show();
    for (int opening = 0; opening < 2; ++opening)
    {
        QString opened;
        WhenModal(
            [&opened]
            {
                QWidget* window = QApplication::activeModalWidget();
                if (window == nullptr)
                    return;
                opened = window->objectName() + ":" + window->windowTitle();
                window->close();
            });
        form.findChild<QPushButton*>("bbtnOk")->click();
        EXPECT_EQ(opened, "Mainform:" + Sentence(14) + Sentence(15) + "Dim1");
    }
    EXPECT_TRUE(m_ui.Boxes().empty());

    form.findChild<QPushButton*>("bbtnQuit")->click();
    EXPECT_EQ(form.Session().Sentences(), nullptr);
}

TEST_F(Startup, TheStartFormShowsItsPicturesAboveTheTitlesAndPreselectsTheExpertDesign)
{
    const auto images = m_tree.Root() / "templates" / "images";
    const struct
    {
        const char* file;
        QSize size;
    } pictures[] = {
        {"logo_owner.jpg", {90, 60}}, {"logo_Stratova.jpg", {200, 120}}, {"logo_partner.jpg", {80, 50}}};
    for (const auto& picture : pictures)
    {
        QImage image(picture.size, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        ASSERT_TRUE(image.save(QString::fromStdString((images / picture.file).string()), "JPG"));
    }
    TMainChoiceFrm form(m_tree.Environment());
    ASSERT_FALSE(form.StartupFailed());
    EXPECT_TRUE(m_ui.Boxes().empty());
    const auto* owner = form.findChild<QLabel*>("imgLogoDrovek");
    const auto* logo = form.findChild<QLabel*>("imgStratova");
    const auto* partner = form.findChild<QLabel*>("imgTarvo");
    for (const QLabel* label : {owner, logo, partner})
    {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_FALSE(label->pixmap().isNull());
        EXPECT_TRUE(label->isVisibleTo(&form));
    }
    EXPECT_EQ(logo->size(), QSize(200, 120));
    // The two logos on either side at the top, the program's logo right above the first title line.
    EXPECT_EQ(owner->y(), 24);
    EXPECT_EQ(partner->y(), 24);
    EXPECT_LT(owner->geometry().right(), logo->x());
    EXPECT_GT(partner->x(), logo->geometry().right());
    EXPECT_EQ(form.findChild<QLabel*>("lblTitre1")->y(), logo->geometry().bottom() + 1 + 10);

    // Both methods are offered, the expert design chosen and commented; the comment follows the choice.
    EXPECT_TRUE(form.findChild<QWidget*>("gbxModeChoice")->isVisibleTo(&form));
    EXPECT_TRUE(form.findChild<QRadioButton*>("rbnMCExpert")->isChecked());
    const auto* comments = form.findChild<QLabel*>("lblModeComments");
    EXPECT_TRUE(comments->isVisibleTo(&form));
    EXPECT_EQ(comments->text(), Sentence(1205));
    for (const auto& [button, comment] : {std::pair{"rbnMCClassic", 2152}, std::pair{"rbnMCExpert", 1205}})
    {
        SCOPED_TRACE(button);
        form.findChild<QRadioButton*>(button)->click();
        EXPECT_EQ(comments->text(), Sentence(comment));
        EXPECT_TRUE(form.rect().contains(comments->geometry()));
    }
}

TEST_F(Startup, ClosingReleasesTheEncryptionLibraryBeforeTheDatabases)
{
    TStartupSession session(m_tree.Environment());
    session.Run();
    std::vector<std::string> released;
    session.OnRelease = [&released](const char* what) { released.emplace_back(what); };
    session.Release();
    EXPECT_EQ(released, (std::vector<std::string>{"crypto", "parametres", "dimension", "sentences",
                                                  "configuration", "application"}));
}

TEST_F(Startup, AdministratorSettingsHoldOnlyOnTheirOwnMachine)
{
    // The reasons, sentences of the table in the interface's language, inside its wrapper.
    const auto notUsed = [](int reason)
    {
        return QString::fromStdString(
            FillMarks(FrenchSentence(2102), {"config_admin.ini.aes", FrenchSentence(reason)}));
    };
    struct Case
    {
        const char* settings;
        std::function<void(const TInstalledTree&)> write;
        QString error; // empty: administrator mode
        TMachineIdentity machine = kThisMachine;
    };
    const Case cases[] = {
        {"this machine",
         [](const TInstalledTree& t)
         { t.WriteAdminSettings(kThisMachine.VolumeSerial, kThisMachine.ComputerName, false); },
         ""},
        {"another computer name",
         [](const TInstalledTree& t)
         { t.WriteAdminSettings(kThisMachine.VolumeSerial, "other-host", false); },
         notUsed(2105)},
        {"another volume",
         [](const TInstalledTree& t) { t.WriteAdminSettings("FFFF-0000", kThisMachine.ComputerName, false); },
         notUsed(2104)},
        {"a settings file without its keys",
         [](const TInstalledTree& t) { t.WriteAdminSettingsText("[SOFTWARE]\r\nDisplay_concrete=1\r\n"); },
         QString::fromStdString(FillMarks(
             FrenchSentence(2102), {"config_admin.ini.aes", FrenchSentence(2122) + "SYSTEM" +
                                                                FrenchSentence(2124) + "config_admin.ini"}))},
        {"a machine that tells neither identifier",
         [](const TInstalledTree& t)
         { t.WriteAdminSettings(kThisMachine.VolumeSerial, kThisMachine.ComputerName, false); },
         notUsed(2106),
         {"", ""}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.settings);
        TInstalledTree tree;
        c.write(tree);
        m_ui.Clear();
        {
            TStartupEnvironment environment = tree.Environment();
            environment.ReadMachineIdentity = [machine = c.machine] { return machine; };
            TMainChoiceFrm form(environment);
            ASSERT_FALSE(form.StartupFailed());
            const bool administrator = c.error.isEmpty();
            EXPECT_EQ(form.Session().Configuration()->AdministratorMode(), administrator);
            // "config.ini" shows the concrete module; the administrator's settings hide it.
            EXPECT_EQ(form.Session().Configuration()->DisplayConcrete(), !administrator);
            EXPECT_EQ(m_ui.Errors(), administrator ? QStringList() : QStringList{c.error});
            // Settings of no use anywhere are deleted; nothing plain is ever written.
            EXPECT_EQ(std::filesystem::exists(tree.AdminSettings()), administrator);
            EXPECT_FALSE(std::filesystem::exists(tree.Root() / "config/config_admin.ini"));
        }
        // The next start shows no message.
        m_ui.Clear();
        TMainChoiceFrm again(tree.Environment());
        EXPECT_FALSE(again.StartupFailed());
        EXPECT_TRUE(m_ui.Boxes().empty());
    }
}

TEST_F(Startup, NoStateOfTheSettingsPathsStopsTheProgramAndOnlyFaultySettingsAreDeleted)
{
    // Over a configuration folder that can be written and one that cannot (by anybody, the superuser
    // included), each state of the two paths: the mode, what is said in the interface's language, that
    // the program starts, and what is left. The settings are never decrypted to a file, so a folder where
    // nothing can be written reads valid settings; a plain file is never read nor touched; an obstacle to
    // the path keeps the settings for a later start.
    const std::string planted =
        "[SOFTWARE]\r\nDisplay_concrete=1\r\n[SYSTEM]\r\nVolumeSerialNumber=" + kThisMachine.VolumeSerial +
        "\r\nComputerName=" + kThisMachine.ComputerName + "\r\n";
    enum class Left
    {
        Nothing,
        Settings,       // the encrypted settings, as they were
        SettingsFolder, // the folder in the settings' place, with its content
    };
    struct Case
    {
        const char* state;
        std::function<void(const TInstalledTree&)> make;
        bool readOnly;
        bool english;
        bool administrator;
        std::vector<std::string> messages; // "%1": the settings' full path
        Left left;
    };
    const auto valid = [](const TInstalledTree& t)
    { t.WriteAdminSettings(kThisMachine.VolumeSerial, kThisMachine.ComputerName, false); };
    const auto damaged = [](const TInstalledTree& t)
    { t.Write("config/config_admin.ini.aes", "KESTRUN\x01 damaged"); };
    const auto otherMachine = [](const TInstalledTree& t)
    { t.WriteAdminSettings("FFFF-0000", kThisMachine.ComputerName, false); };
    const auto folder = [](const TInstalledTree& t) { t.Write("config/config_admin.ini.aes/kept", "x"); };
    const auto plain = [&](const TInstalledTree& t) { t.Write("config/config_admin.ini", planted); };
    const std::string damagedFr =
        "Le chargement du fichier [config_admin.ini.aes] a échoué : Le fichier ne peut "
        "être déchiffré : il est endommagé ou a été chiffré avec un autre mot de passe. - "
        "Les paramètres administrateur ne sont pas utilisés !";
    const std::string otherFr =
        "Le chargement du fichier [config_admin.ini.aes] a échoué : Les numéros de série "
        "des volumes ne sont pas les mêmes ! - Les paramètres administrateur ne sont pas "
        "utilisés !";
    const std::string keptFr = "Le fichier [%1] ne peut être supprimé : permission refusée.";
    const std::string folderFr =
        "Le fichier [%1] ne peut être lu : c'est un dossier. Il est conservé ; le mode "
        "administrateur n'est pas activé pour cette session.";
    const Case cases[] = {
        {"valid settings", valid, false, false, true, {}, Left::Settings},
        {"valid settings, read-only folder", valid, true, false, true, {}, Left::Settings},
        {"valid settings beside a folder in the plain file's place",
         [&](const TInstalledTree& t)
         {
             valid(t);
             t.Write("config/config_admin.ini/kept", planted);
         },
         false,
         false,
         true,
         {},
         Left::Settings},
        {"valid settings beside a plain file of other values, read-only folder",
         [&](const TInstalledTree& t)
         {
             t.WriteAdminSettings(kThisMachine.VolumeSerial, kThisMachine.ComputerName, true);
             t.Write("config/config_admin.ini", "[SOFTWARE]\r\nDisplay_concrete=0\r\n");
         },
         true,
         false,
         true,
         {},
         Left::Settings},
        {"damaged settings", damaged, false, false, false, {damagedFr}, Left::Nothing},
        {"damaged settings, read-only folder",
         damaged,
         true,
         false,
         false,
         {damagedFr, keptFr},
         Left::Settings},
        {"damaged settings, read-only folder, in English",
         damaged,
         true,
         true,
         false,
         {"The loading of the [config_admin.ini.aes] file has failed: The file could not be decrypted: it is "
          "damaged or was encrypted with another password. - The administrator parameters are not used!",
          "The file [%1] cannot be deleted: permission denied."},
         Left::Settings},
        {"another machine's settings beside a plain file for this one",
         [&](const TInstalledTree& t)
         {
             otherMachine(t);
             plain(t);
         },
         false,
         false,
         false,
         {otherFr},
         Left::Nothing},
        {"another machine's settings, read-only folder",
         otherMachine,
         true,
         false,
         false,
         {otherFr, keptFr},
         Left::Settings},
        {"a folder in the settings' place", folder, false, false, false, {folderFr}, Left::SettingsFolder},
        {"a folder in the settings' place, read-only folder",
         folder,
         true,
         false,
         false,
         {folderFr},
         Left::SettingsFolder},
        {"a folder in the settings' place, in English",
         folder,
         false,
         true,
         false,
         {"The file [%1] cannot be read: it is a folder. It is kept; administrator mode is off for this "
          "session."},
         Left::SettingsFolder},
        {"a plain file for this machine alone", plain, false, false, false, {}, Left::Nothing},
        {"a plain file for this machine alone, read-only folder",
         plain,
         true,
         false,
         false,
         {},
         Left::Nothing},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.state);
        TInstalledTree tree;
        tree.UseShippedSentences();
        if (c.english)
        {
            std::string config = testsupport::ReadBytes(tree.Config());
            config.replace(config.find("Language=0"), 10, "Language=1");
            platform::WriteFileAtomically(tree.Config(), config);
            tree.WriteCompanion();
        }
        c.make(tree);
        const auto plainFile = tree.Root() / "config" / "config_admin.ini";
        const std::string plainBefore =
            std::filesystem::is_regular_file(plainFile) ? testsupport::ReadBytes(plainFile) : "";
        const std::string settingsBefore = std::filesystem::is_regular_file(tree.AdminSettings())
                                               ? testsupport::ReadBytes(tree.AdminSettings())
                                               : "";
        std::optional<testsupport::ReadOnlyFolder> readOnly;
        if (c.readOnly)
        {
            readOnly.emplace(tree.Root() / "config");
            if (!readOnly->Holds())
            {
                std::cout << "[ skipped  ] " << c.state << ": the folder cannot be made read-only here\n";
                continue;
            }
        }
        m_ui.Clear();
        TMainChoiceFrm form(tree.Environment());
        ASSERT_FALSE(form.StartupFailed()) << m_ui.Errors().join("\n").toStdString();
        EXPECT_EQ(form.Session().Configuration()->AdministratorMode(), c.administrator);
        QStringList expected;
        for (const std::string& message : c.messages)
            expected.push_back(QString::fromStdString(message).replace(
                "%1", QString::fromStdString(tree.AdminSettings().string())));
        EXPECT_EQ(m_ui.Errors(), expected);
        readOnly.reset();

        switch (c.left)
        {
            case Left::Nothing:
                EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(tree.AdminSettings())));
                break;
            case Left::Settings:
                EXPECT_EQ(testsupport::ReadBytes(tree.AdminSettings()), settingsBefore);
                break;
            case Left::SettingsFolder:
                EXPECT_EQ(testsupport::ReadBytes(tree.AdminSettings() / "kept"), "x");
                break;
        }
        // A plain file stays as it was, unread; a folder in its place as well; none appears.
        if (plainBefore.empty())
        {
            EXPECT_FALSE(std::filesystem::is_regular_file(plainFile));
        }
        else
        {
            EXPECT_EQ(testsupport::ReadBytes(plainFile), plainBefore);
        }
        int temporaries = 0;
        for (const auto& entry : std::filesystem::directory_iterator(tree.Root() / "config"))
            temporaries += entry.path().filename().string().front() == '.' ? 1 : 0;
        EXPECT_EQ(temporaries, 0);
    }
}

TEST_F(Startup, AFailedParameterReloadKeepsTheParametersInUse)
{
    TMainChoiceFrm form(m_tree.Environment());
    ASSERT_FALSE(form.StartupFailed());
    TStartupSession& session = form.Session();
    const TParametresCls* before = session.Parametres();
    ASSERT_NE(before, nullptr);
    const double value = before->GetValue(65);

    m_tree.RunOnDesignDatabase("DELETE FROM Parametres WHERE Id > 100;");
    EXPECT_EQ(session.ReloadParametres(), -1);
    m_tree.RunOnDesignDatabase("DROP TABLE Parametres;");
    EXPECT_EQ(session.ReloadParametres(), -2);
    EXPECT_EQ(session.Parametres(), before);
    EXPECT_EQ(session.Parametres()->GetValue(65), value);
}

TEST_F(Startup, TheConfiguredLanguageIsTheLanguageOfEveryWindow)
{
    std::string config = testsupport::ReadBytes(m_tree.Config());
    config.replace(config.find("Language=0"), 10, "Language=1");
    platform::WriteFileAtomically(m_tree.Config(), config);
    m_tree.WriteCompanion();

    TMainChoiceFrm form(m_tree.Environment());
    ASSERT_FALSE(form.StartupFailed());
    EXPECT_EQ(form.windowTitle(), "Sentence 1199");
    EXPECT_EQ(ui::ApplicationTitle(), "Sentence 2151") << "the title of every message box";
    TMainform window(form.Session(), *form.Session().Configuration(), &form);
    ASSERT_FALSE(window.CreationFailed());
    EXPECT_TRUE(m_ui.Boxes().empty());
    EXPECT_EQ(window.StatusPanel(2), "English");
    EXPECT_TRUE(window.Action("mnuEnglish")->isChecked());
    EXPECT_FALSE(window.Action("mnuFrancais")->isChecked());
    EXPECT_EQ(window.windowTitle(), "Sentence 14Sentence 15Dim1");
}
