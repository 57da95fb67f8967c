// stratova-dbtool: builds the program's encrypted databases from SQL text, and lists or dumps an existing
// one. Passwords are the ones the program derives at run time ("primary", "secondary"), or a line read
// from standard input ("stdin"); never a command-line argument.
#include "foundation/AboutTexts.h"
#include "foundation/DatabaseBuilder.h"
#include "platform/SqlDatabase.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace
{

int Usage()
{
    std::cerr << "usage:\n"
                 "  stratova-dbtool build OUT.sqlite primary|secondary|stdin SCRIPT.sql|FOLDER...\n"
                 "  stratova-dbtool tables DB.sqlite primary|secondary|stdin\n"
                 "  stratova-dbtool dump DB.sqlite primary|secondary|stdin TABLE\n"
                 "  stratova-dbtool marker OUT.sqlite\n"
                 "  stratova-dbtool key-source primary|secondary\n";
    return 2;
}

std::string KeySource(const std::string& which)
{
    if (which == "primary")
        return BuildPrimaryKeySource(BuiltInAboutTexts());
    if (which == "secondary")
        return BuildSecondaryKeySource(BuiltInAboutTexts());
    throw std::invalid_argument("unknown key source: " + which);
}

std::string Password(const std::string& which)
{
    if (which == "stdin")
    {
        std::string line;
        std::getline(std::cin, line);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    }
    return DeriveDatabasePassword(KeySource(which));
}

std::vector<std::filesystem::path> Scripts(const std::vector<std::string>& arguments)
{
    std::vector<std::filesystem::path> scripts;
    for (const std::string& argument : arguments)
    {
        if (std::filesystem::is_directory(argument))
            for (const auto& file : DesignSchemaFiles(argument))
                scripts.push_back(file);
        else
            scripts.push_back(argument);
    }
    return scripts;
}

std::string Show(const platform::SqlValue& value)
{
    if (std::holds_alternative<platform::SqlNull>(value))
        return "NULL";
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value))
    {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, *d).ptr;
        return std::string(buffer, end);
    }
    return std::get<std::string>(value);
}

void ListTables(platform::TSqlDatabase& db)
{
    auto statement =
        db.Prepare("SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view') ORDER BY name");
    while (statement.Step())
        std::cout << Show(statement.Column(0)) << '\t' << Show(statement.Column(1)) << '\n';
}

void Dump(platform::TSqlDatabase& db, const std::string& table)
{
    const std::vector<std::string> columns = db.ColumnNames(table);
    for (std::size_t i = 0; i < columns.size(); ++i)
        std::cout << (i ? "\t" : "") << columns[i];
    std::cout << '\n';
    auto statement = db.Prepare("SELECT * FROM " + platform::QuoteIdentifier(table) + " ORDER BY rowid");
    while (statement.Step())
    {
        for (int i = 0; i < statement.ColumnCount(); ++i)
            std::cout << (i ? "\t" : "") << Show(statement.Column(i));
        std::cout << '\n';
    }
}

int Run(const std::vector<std::string>& args)
{
    if (args.size() >= 4 && args[0] == "build")
    {
        BuildDatabaseFromFiles(args[1], Password(args[2]), Scripts({args.begin() + 3, args.end()}));
        return 0;
    }
    if (args.size() == 3 && args[0] == "tables")
    {
        ListTables(*platform::TSqlDatabase::OpenExisting(args[1], Password(args[2])));
        return 0;
    }
    if (args.size() == 4 && args[0] == "dump")
    {
        Dump(*platform::TSqlDatabase::OpenExisting(args[1], Password(args[2])), args[3]);
        return 0;
    }
    if (args.size() == 2 && args[0] == "marker")
    {
        std::filesystem::remove(args[1]);
        platform::TSqlDatabase::Create(args[1], "")->Execute("CREATE TABLE Marker (Id INTEGER PRIMARY KEY)");
        return 0;
    }
    if (args.size() == 2 && args[0] == "key-source")
    {
        std::cout << KeySource(args[1]) << '\n';
        return 0;
    }
    return Usage();
}

} // namespace

int main(int argc, char** argv)
{
    try
    {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    }
    catch (const std::exception& e)
    {
        std::cerr << "stratova-dbtool: " << e.what() << '\n';
        return 1;
    }
}
