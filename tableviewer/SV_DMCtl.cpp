#include "tableviewer/SV_DMCtl.h"

namespace
{

const std::string kClosingFailed = "The database connection closing has occurred an error : ";

} // namespace

TSVDMCtl::TSVDMCtl() = default;

void TSVDMCtl::Open(const std::filesystem::path& file, const std::string& password)
{
    Close();
    try
    {
        m_objSVCon = platform::TSqlDatabase::OpenExisting(file, password);
        m_objSVTable.SetConnection(m_objSVCon.get());
    }
    catch (const std::exception& e)
    {
        throw platform::StratovaError(std::string("The database connection is failed : ") + e.what());
    }
}

void TSVDMCtl::Close()
{
    if (m_objSVCon == nullptr)
        return;
    try
    {
        if (m_objSVDSc.DataSet() != nullptr)
            m_objSVTable.Close();
        m_objSVTable.SetConnection(nullptr);
        m_objSVCon.reset();
    }
    catch (const TAbort& e)
    {
        throw TClosingAborted(kClosingFailed + e.what());
    }
    catch (const std::exception& e)
    {
        throw platform::StratovaError(kClosingFailed + e.what());
    }
}

std::vector<std::string> TSVDMCtl::TableNames() const
{
    if (m_objSVCon == nullptr)
        throw platform::StratovaError("The database is not open!");
    std::vector<std::string> names;
    auto statement =
        m_objSVCon->Prepare("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND "
                            "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY type, name COLLATE NOCASE");
    while (statement.Step())
        names.push_back(std::get<std::string>(statement.Column(0)));
    return names;
}
