// The start-up over copies of an installed tree with one fault each: every fault gives its exact text and
// ends the program with everything released; the untouched tree reaches the design window.
#include "tests/ui/UiTestSupport.h"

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

TEST_F(Startup, AMissingDesignDatabaseIsReportedAndNeverCreated)
{
    std::filesystem::remove(m_tree.DesignDatabase());
    TMainChoiceFrm form(m_tree.Environment());
    EXPECT_TRUE(form.StartupFailed());
    // The database layer's own box comes first, then the start-up's text.
    ASSERT_EQ(m_ui.Boxes().size(), 2u);
    EXPECT_TRUE(m_ui.Boxes()[0].text.startsWith("Error opening of the database!\r"));
    EXPECT_EQ(m_ui.Errors(), QStringList{Sentence(58)});
    EXPECT_FALSE(std::filesystem::exists(m_tree.DesignDatabase()));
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

    // Both methods are offered, the expert design chosen and commented.
    EXPECT_TRUE(form.findChild<QWidget*>("gbxModeChoice")->isVisibleTo(&form));
    EXPECT_TRUE(form.findChild<QRadioButton*>("rbnMCExpert")->isChecked());
    EXPECT_TRUE(form.findChild<QLabel*>("lblModeComments")->isVisibleTo(&form));
    EXPECT_EQ(form.findChild<QLabel*>("lblModeComments")->text(), Sentence(1205));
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
    const QString notUsed = " - The administrator parameters are not used!";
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
         "The loading of the [config_admin.ini.aes] file has failed: The Computer names are not the same!" +
             notUsed},
        {"another volume",
         [](const TInstalledTree& t) { t.WriteAdminSettings("FFFF-0000", kThisMachine.ComputerName, false); },
         "The loading of the [config_admin.ini.aes] file has failed: The Volume serial numbers are not the "
         "same!" +
             notUsed},
        {"a settings file without its keys",
         [](const TInstalledTree& t) { t.WriteAdminSettingsText("[SOFTWARE]\r\nDisplay_concrete=1\r\n"); },
         "The loading of the [config_admin.ini.aes] file has failed: La section \"SYSTEM\" est manquante "
         "dans le "
         "fichier : "},
        {"a machine that tells neither identifier",
         [](const TInstalledTree& t)
         { t.WriteAdminSettings(kThisMachine.VolumeSerial, kThisMachine.ComputerName, false); },
         "The loading of the [config_admin.ini.aes] file has failed: The parameters of your personnal "
         "computer are empty!" +
             notUsed,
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
            if (administrator)
                EXPECT_TRUE(m_ui.Boxes().empty());
            else
            {
                ASSERT_EQ(m_ui.Errors().size(), 1);
                EXPECT_TRUE(m_ui.Errors()[0].startsWith(c.error)) << m_ui.Errors()[0].toStdString();
            }
            EXPECT_EQ(std::filesystem::exists(tree.AdminSettings()), administrator);
            // The decrypted settings never stay on disk.
            EXPECT_FALSE(std::filesystem::exists(tree.Root() / "config/config_admin.ini"));
        }
        // The next start shows no message.
        m_ui.Clear();
        TMainChoiceFrm again(tree.Environment());
        EXPECT_FALSE(again.StartupFailed());
        EXPECT_TRUE(m_ui.Boxes().empty());
    }
}

TEST_F(Startup, OnlyAdministratorSettingsDecryptedByThisRunAreRead)
{
    // Settings for this machine in plain text, as an earlier run or another hand could leave them.
    const std::string planted =
        "[SOFTWARE]\r\nDisplay_concrete=1\r\n[SYSTEM]\r\nVolumeSerialNumber=" + kThisMachine.VolumeSerial +
        "\r\nComputerName=" + kThisMachine.ComputerName + "\r\n";
    const std::string loadingFailed = "The loading of the [config_admin.ini.aes] file has failed: ";
    const std::string notUsed = " - The administrator parameters are not used!";
    struct Case
    {
        const char* fault;
        std::function<void(const TInstalledTree&)> make;
        std::function<std::string(const TInstalledTree&)> error; // empty: no message
    };
    const auto plain = [](const TInstalledTree& t) { return t.Root() / "config" / "config_admin.ini"; };
    const Case cases[] = {
        {"damaged settings beside a plain file for this machine",
         [&](const TInstalledTree& t)
         {
             t.Write("config/config_admin.ini.aes", "KESTRUN\x01 damaged");
             t.Write("config/config_admin.ini", planted);
         },
         [&](const TInstalledTree& t)
         {
             return loadingFailed + "The file [" + t.AdminSettings().string() + "] could not be decrypted!" +
                    notUsed;
         }},
        {"another machine's settings beside a plain file for this machine",
         [&](const TInstalledTree& t)
         {
             t.WriteAdminSettings("FFFF-0000", kThisMachine.ComputerName, true);
             t.Write("config/config_admin.ini", planted);
         },
         [&](const TInstalledTree&)
         { return loadingFailed + "The Volume serial numbers are not the same!" + notUsed; }},
        {"a plain file for this machine alone",
         [&](const TInstalledTree& t) { t.Write("config/config_admin.ini", planted); },
         [](const TInstalledTree&) { return std::string(); }},
        {"a folder where the decrypted settings go",
         [&](const TInstalledTree& t)
         {
             t.WriteAdminSettings(kThisMachine.VolumeSerial, kThisMachine.ComputerName, true);
             t.Write("config/config_admin.ini/kept", planted);
         },
         [&](const TInstalledTree& t)
         { return loadingFailed + "Can not delete the file [" + plain(t).string() + "]!" + notUsed; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fault);
        TInstalledTree tree;
        c.make(tree);
        m_ui.Clear();
        TMainChoiceFrm form(tree.Environment());
        ASSERT_FALSE(form.StartupFailed());
        EXPECT_FALSE(form.Session().Configuration()->AdministratorMode());
        const std::string error = c.error(tree);
        EXPECT_EQ(m_ui.Errors(), error.empty() ? QStringList() : QStringList{QString::fromStdString(error)});
        // Settings that could not be used are deleted; a plain file is never taken for them.
        EXPECT_FALSE(std::filesystem::exists(tree.AdminSettings()));
        if (std::filesystem::is_regular_file(plain(tree)))
        {
            EXPECT_EQ(testsupport::ReadBytes(plain(tree)), planted)
                << "left unread where nothing was decrypted";
        }
    }
}

TEST_F(Startup, AdministratorSettingsThatCannotBeDeletedEndTheProgram)
{
    // A folder in place of the settings file: unreadable, and it cannot be deleted while it holds a file.
    m_tree.Write("config/config_admin.ini.aes/kept", "x");
    TMainChoiceFrm form(m_tree.Environment());
    EXPECT_TRUE(form.StartupFailed());
    ASSERT_FALSE(m_ui.Errors().isEmpty());
    EXPECT_TRUE(
        m_ui.Errors().front().startsWith("The loading of the [config_admin.ini.aes] file has failed: "));
    EXPECT_EQ(m_ui.Errors().back(),
              QString::fromStdString("Can not delete the file [" + m_tree.AdminSettings().string() + "]!"));
    EXPECT_FALSE(std::filesystem::exists(m_tree.Root() / "config/config_admin.ini"));
    EXPECT_EQ(form.Session().Sentences(), nullptr);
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
    TMainform window(form.Session(), *form.Session().Configuration(), &form);
    ASSERT_FALSE(window.CreationFailed());
    EXPECT_TRUE(m_ui.Boxes().empty());
    EXPECT_EQ(window.StatusPanel(2), "English");
    EXPECT_TRUE(window.Action("mnuEnglish")->isChecked());
    EXPECT_FALSE(window.Action("mnuFrancais")->isChecked());
    EXPECT_EQ(window.windowTitle(), "Sentence 14Sentence 15Dim1");
}
