#include "tests/ui/UiTestSupport.h"

#include "foundation/AboutTexts.h"
#include "foundation/ApplicationCls.h"
#include "foundation/ConfigAdminINIFileCls.h"
#include "foundation/DatabaseBuilder.h"
#include "kestrun/KestrunCore.h"
#include "platform/FileIO.h"
#include "platform/SqlDatabase.h"
#include "windowtexts/SentenceSlices.h"

#include <QImage>
#include <QLineEdit>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace uitest
{
namespace
{

const std::filesystem::path kDataFolder = STRATOVA_DATA_DIR;
const std::filesystem::path kKestrunFolder = KESTRUN_LIBRARY_FOLDER;

std::string PrimaryKeySource()
{
    return BuildPrimaryKeySource(BuiltInAboutTexts());
}

std::string SentencesSql(int rows)
{
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(rows) +
           ") INSERT INTO Sentences SELECT i, 'Phrase ' || i, 'Sentence ' || i FROM n;";
}

void BuildSentences(const std::filesystem::path& file, int rows)
{
    std::filesystem::create_directories(file.parent_path());
    BuildDatabase(
        file, DeriveDatabasePassword(BuildSecondaryKeySource(BuiltInAboutTexts())),
        {platform::ReadFileBytes(kDataFolder / "database" / "sentences_schema.sql"), SentencesSql(rows)});
}

void BuildDesignDatabase(const std::filesystem::path& file)
{
    std::vector<std::string> scripts;
    for (const auto& schema : DesignSchemaFiles(kDataFolder / "database" / "schema"))
        scripts.push_back(platform::ReadFileBytes(schema));
    scripts.push_back("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                      std::to_string(kHighestParameterNumber) +
                      ") INSERT INTO Parametres (Id, Nom, Valeur) SELECT i + 1, 'P' || i, i FROM n;");
    std::filesystem::create_directories(file.parent_path());
    BuildDatabase(file, DeriveDatabasePassword(PrimaryKeySource()), scripts);
}

void BuildDefaultValuesDatabase(const std::filesystem::path& file)
{
    std::vector<std::string> scripts;
    for (const auto& schema : DesignSchemaFiles(kDataFolder / "database" / "schema"))
        scripts.push_back(platform::ReadFileBytes(schema));
    BuildDatabase(file, DeriveDatabasePassword(BuildSecondaryKeySource(BuiltInAboutTexts())), scripts);
}

void WriteCompanionOf(const std::filesystem::path& config)
{
    const auto digest = kestrun::FileDigestHex(config);
    const auto encrypted =
        digest ? kestrun::EncryptText(*digest, kConfigCompanionSeparator, PrimaryKeySource()) : std::nullopt;
    if (!encrypted)
        throw std::runtime_error("cannot make the configuration's companion");
    std::filesystem::path companion = config;
    companion += kConfigCompanionExtension;
    platform::WriteFileAtomically(companion, *encrypted + "\r\n");
}

// The complete tree, built once per test program; each test works on a copy.
const std::filesystem::path& PristineTree()
{
    static const auto folder = []
    {
        auto tree = std::make_unique<testsupport::TempFolder>();
        const std::filesystem::path& root = tree->Path();
        std::filesystem::create_directories(root / "bin");
        std::filesystem::copy_file(kKestrunFolder / "libkestrun.so", root / "bin" / "libkestrun.so");
        tree->Write("bin/Stratova", "");
        std::filesystem::create_directories(root / "config");
        std::filesystem::copy_file(kDataFolder / "config" / "config.ini", root / "config" / "config.ini");
        WriteCompanionOf(root / "config" / "config.ini");
        BuildSentences(root / "database" / "stratova_languages.sqlite", windowtexts::kHighestSentence);
        BuildDesignDatabase(root / "database" / "Francais" / "dimension.sqlite");
        BuildDesignDatabase(root / "database" / "English" / "dimension.sqlite");
        BuildDefaultValuesDatabase(root / "database" / "dimbydefault.sqlite");
        std::filesystem::create_directories(root / "files" / "cases");
        std::filesystem::create_directories(root / "help" / "Francais");
        std::filesystem::create_directories(root / "help" / "English");
        std::filesystem::create_directories(root / "templates" / "images" / "Francais");
        return tree;
    }();
    return folder->Path();
}

} // namespace

void Type(QWidget& window, const char* name, const QString& text)
{
    QLineEdit* edit = Child<QLineEdit>(window, name);
    edit->setText(text);
    emit edit->textEdited(text);
}

void TypeKeys(QWidget& window, const char* name, const QString& keys)
{
    QLineEdit* edit = Child<QLineEdit>(window, name);
    edit->selectAll();
    if (keys.isEmpty())
        edit->del();
    for (const QChar key : keys)
        edit->insert(QString(key));
}

void WriteSurfacingPicture(const std::filesystem::path& folder, const std::string& code)
{
    std::filesystem::create_directories(folder);
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::gray);
    for (const char* variant : {"N", "Y"})
        ASSERT_TRUE(image.save(QString::fromStdString((folder / (variant + code + ".bmp")).string()), "BMP"));
}

std::string FrenchSentence(int n)
{
    return "Phrase " + std::to_string(n);
}

TInstalledTree::TInstalledTree()
{
    std::filesystem::copy(PristineTree(), Root(), std::filesystem::copy_options::recursive);
}

TStartupEnvironment TInstalledTree::Environment() const
{
    return {ProgramFile(), [] { return kThisMachine; }, [] { return TApplicationCls::GetADOVersion(); }};
}

void TInstalledTree::WriteCompanion() const
{
    WriteCompanionOf(Config());
}

void TInstalledTree::WriteAdminSettings(const std::string& volumeSerial, const std::string& computerName,
                                        bool displayConcrete) const
{
    // Written the way the log-in writes them.
    TConfigAdminINIFileCls settings;
    settings.SetVolumeSerialNumber(volumeSerial);
    settings.SetComputerName(computerName);
    settings.SetDisplayConcrete(displayConcrete);
    const auto plain = m_folder / "admin.plain";
    settings.SaveToFile(plain);
    EncryptAdminSettings(plain);
}

void TInstalledTree::WriteAdminSettingsText(const std::string& plainText) const
{
    EncryptAdminSettings(m_folder.Write("admin.plain", plainText));
}

void TInstalledTree::EncryptAdminSettings(const std::filesystem::path& plain) const
{
    if (!kestrun::EncryptFile(plain, AdminSettings(), PrimaryKeySource()))
        throw std::runtime_error("cannot encrypt the administrator settings");
    std::filesystem::remove(plain);
}

void TInstalledTree::UseShippedSentences() const
{
    std::filesystem::remove(SentenceDatabase());
    std::vector<std::string> scripts{
        platform::ReadFileBytes(kDataFolder / "database" / "sentences_schema.sql")};
    for (const auto& file : DesignSchemaFiles(kDataFolder / "database" / "sentences"))
        scripts.push_back(platform::ReadFileBytes(file));
    BuildDatabase(SentenceDatabase(), DeriveDatabasePassword(BuildSecondaryKeySource(BuiltInAboutTexts())),
                  scripts);
}

void TInstalledTree::UseShippedDesignData() const
{
    // The common rows, then the language's own, over the built-in numbered parameters.
    const auto rows = [](const char* language)
    {
        std::string sql = "DELETE FROM Parametres;\n";
        for (const char* folder : {"common", language})
        {
            const auto files = kDataFolder / "database" / "rows" / folder;
            if (!std::filesystem::exists(files))
                continue;
            for (const auto& file : DesignSchemaFiles(files))
                sql += platform::ReadFileBytes(file) + "\n";
        }
        return sql;
    };
    RunOnDesignDatabase(rows("Francais"));
    RunOnEnglishDesignDatabase(rows("English"));
}

void TInstalledTree::ReplaceSentences(int rows) const
{
    std::filesystem::remove(SentenceDatabase());
    BuildSentences(SentenceDatabase(), rows);
}

void TInstalledTree::RunOnDesignDatabase(const std::string& sql) const
{
    platform::TSqlDatabase::OpenExisting(DesignDatabase(), DeriveDatabasePassword(PrimaryKeySource()))
        ->ExecuteScript(sql);
}

void TInstalledTree::RunOnEnglishDesignDatabase(const std::string& sql) const
{
    platform::TSqlDatabase::OpenExisting(EnglishDesignDatabase(), DeriveDatabasePassword(PrimaryKeySource()))
        ->ExecuteScript(sql);
}

} // namespace uitest
