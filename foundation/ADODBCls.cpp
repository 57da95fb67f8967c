#include "foundation/ADODBCls.h"

#include "foundation/TextTools.h"
#include "platform/StratovaError.h"

void TADODBCls::Open(const std::filesystem::path& path, std::string_view password)
{
    m_connected = false;
    m_databasePath = std::string(TrimControl(path.string()));
    try
    {
        if (m_databasePath.empty())
            throw platform::SqlError("The database name is empty!");
        m_connection.reset();
        m_connection = platform::TSqlDatabase::OpenExisting(m_databasePath, TrimControl(password));
    }
    catch (const std::exception& e)
    {
        throw platform::StratovaError(std::string("Error opening of the database!\r") + e.what());
    }
    m_connected = true;
}

void TADODBCls::Close()
{
    m_connection.reset();
}

platform::TSqlDatabase& TADODBCls::Connection()
{
    if (!m_connection)
        throw platform::SqlError("The database is not open!");
    return *m_connection;
}
