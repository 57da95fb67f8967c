#include "tests/tableviewer/ViewerFixture.h"

#include "foundation/DatabaseBuilder.h"
#include "platform/FileIO.h"
#include "tableviewer/FieldText.h"

#include <vector>

namespace viewertest
{

std::filesystem::path BuildDesignDatabase(const testsupport::TempFolder& folder, const std::string& key,
                                          const std::string& extraSql, const std::string& name)
{
    const std::filesystem::path data = std::filesystem::path(STRATOVA_DATA_DIR) / "database";
    std::vector<std::filesystem::path> scripts = DesignSchemaFiles(data / "schema");
    for (const auto& rows : DesignSchemaFiles(data / "rows" / "common"))
        scripts.push_back(rows);
    std::vector<std::string> texts;
    for (const auto& script : scripts)
        texts.push_back(platform::ReadFileBytes(script));
    texts.push_back(extraSql);
    const auto file = folder / name;
    BuildDatabase(file, key, texts);
    return file;
}

std::filesystem::path BuildDatabaseOf(const testsupport::TempFolder& folder, const std::string& key,
                                      const std::string& sql, const std::string& name)
{
    const auto file = folder / name;
    BuildDatabase(file, key, {sql});
    return file;
}

std::unique_ptr<platform::TSqlDatabase> Reopen(const std::filesystem::path& file, const std::string& key)
{
    return platform::TSqlDatabase::OpenExisting(file, key);
}

std::string QueryText(platform::TSqlDatabase& db, const std::string& sql)
{
    auto statement = db.Prepare(sql);
    if (!statement.Step())
        return "<no row>";
    const platform::SqlValue value = statement.Column(0);
    if (std::holds_alternative<platform::SqlNull>(value))
        return "<null>";
    return DisplayText(value);
}

QApplication& TestApplication()
{
    static QApplication* application = []
    {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "tableviewer_tests";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *application;
}

} // namespace viewertest

// The font configuration library keeps a cache for the whole process that it never frees; Qt loads it
// as soon as a window measures text. That is not a leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
