#pragma once
// A connection to one of the program's password-protected databases, used by the sentence reader.
#include "platform/SqlDatabase.h"

#include <filesystem>
#include <memory>
#include <string_view>

class TADODBCls
{
public:
    virtual ~TADODBCls() = default;

    // Throws "Error opening of the database!" + CR + the reason ("The database name is empty!" for a
    // blank path). A missing file is never created.
    void Open(const std::filesystem::path& path, std::string_view password);
    // Releases the connection; the connected flag keeps its value.
    void Close();
    bool Connected() const { return m_connected; }
    const std::filesystem::path& DatabasePath() const { return m_databasePath; }

protected:
    // Throws platform::SqlError when the database is not open.
    platform::TSqlDatabase& Connection();

private:
    std::filesystem::path m_databasePath;
    std::unique_ptr<platform::TSqlDatabase> m_connection;
    bool m_connected = false;
};
