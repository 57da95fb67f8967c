#pragma once
// The viewer's database objects: the one connection, the table dataset shown in the grid and the data
// source that links it to the grid and the navigator.
#include "platform/SqlDatabase.h"
#include "tableviewer/DataSource.h"
#include "tableviewer/TableDataset.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Closing stopped by the user's Cancel to the post question: the database stays open, and the window too.
class TClosingAborted : public platform::StratovaError
{
public:
    using platform::StratovaError::StratovaError;
};

class TSVDMCtl
{
public:
    TSVDMCtl();
    TSVDMCtl(const TSVDMCtl&) = delete;
    TSVDMCtl& operator=(const TSVDMCtl&) = delete;

    // Opens the database with the password's bytes as its key (any character allowed; nothing is built
    // into an SQL text). Failures throw "The database connection is failed : " + the engine's message.
    void Open(const std::filesystem::path& file, const std::string& password);
    // Closes the table (its post question first), then the connection. Failures throw "The database
    // connection closing has occurred an error : " + the message (TClosingAborted for a Cancel); the
    // database stays open.
    void Close();
    bool Connected() const { return m_objSVCon != nullptr; }
    // The tables, then the views, each by name, without the engine's own tables.
    std::vector<std::string> TableNames() const;

    TTableDataset& Table() { return m_objSVTable; }
    TDataSource& DataSource() { return m_objSVDSc; }

private:
    std::unique_ptr<platform::TSqlDatabase> m_objSVCon;
    TTableDataset m_objSVTable;
    TDataSource m_objSVDSc;
};
