#pragma once
// Builds an encrypted database from SQL texts: the way the installed databases are made from the
// reviewed SQL of data/, and the way tests make their small databases.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Creates the file (which must not exist) with the key and runs the scripts in order inside one
// transaction. On any failure the partial file is removed and platform::StratovaError is thrown.
void BuildDatabase(const std::filesystem::path& file, std::string_view key,
                   const std::vector<std::string>& scripts);

// The same with scripts read from files (UTF-8 SQL text).
void BuildDatabaseFromFiles(const std::filesystem::path& file, std::string_view key,
                            const std::vector<std::filesystem::path>& scriptFiles);

// The schema files of a folder ("*.sql"), in the order of their names.
std::vector<std::filesystem::path> DesignSchemaFiles(const std::filesystem::path& folder);
