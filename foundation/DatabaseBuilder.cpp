#include "foundation/DatabaseBuilder.h"

#include "platform/FileIO.h"
#include "platform/SqlDatabase.h"

#include <algorithm>
#include <system_error>

void BuildDatabase(const std::filesystem::path& file, std::string_view key,
                   const std::vector<std::string>& scripts)
{
    std::error_code ec;
    if (std::filesystem::exists(file, ec))
        throw platform::StratovaError("The database [" + file.string() + "] already exists.");
    try
    {
        const auto db = platform::TSqlDatabase::Create(file, key);
        db->Execute("BEGIN");
        for (const std::string& script : scripts)
            db->ExecuteScript(script);
        db->Execute("COMMIT");
    }
    catch (const platform::SqlError& e)
    {
        std::filesystem::remove(file, ec);
        throw platform::StratovaError("The database [" + file.string() + "] cannot be built: " + e.what());
    }
}

void BuildDatabaseFromFiles(const std::filesystem::path& file, std::string_view key,
                            const std::vector<std::filesystem::path>& scriptFiles)
{
    std::vector<std::string> scripts;
    for (const std::filesystem::path& script : scriptFiles)
        scripts.push_back(platform::ReadFileBytes(script));
    BuildDatabase(file, key, scripts);
}

std::vector<std::filesystem::path> DesignSchemaFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".sql")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}
