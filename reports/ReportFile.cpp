#include "reports/ReportFile.h"

#include "platform/Encoding.h"
#include "platform/FileIO.h"
#include "platform/StratovaError.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr std::string_view kLineEnd = "\r\n";

// 0 when a report can be written at path, else the error number that says why not.
int WriteProblem(const std::filesystem::path& path)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    struct stat info
    {
    };
    if (::stat(folder.c_str(), &info) != 0)
        return errno;
    if (!S_ISDIR(info.st_mode))
        return ENOTDIR;
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return errno;
    if (::stat(path.c_str(), &info) == 0)
    {
        if (S_ISDIR(info.st_mode))
            return EISDIR;
        if (::access(path.c_str(), W_OK) != 0)
            return errno;
    }
    return 0;
}

} // namespace

TReportFile::TReportFile(std::filesystem::path path)
    : m_path(std::move(path))
{
}

void TReportFile::Open()
{
    m_bytes.clear();
    m_openError = WriteProblem(m_path);
    m_state = m_openError == 0 ? State::Open : State::OpenFailed;
}

void TReportFile::WriteLine(std::string_view line)
{
    if (m_state != State::Open)
        FailNotOpen();
    m_bytes += platform::Utf8ToWindows1252Html(line);
    m_bytes += kLineEnd;
}

void TReportFile::Close()
{
    if (m_state != State::Open)
        FailNotOpen();
    m_state = State::Closed;
    std::string bytes;
    bytes.swap(m_bytes);
    platform::WriteFileAtomically(m_path, bytes);
}

void TReportFile::FailNotOpen() const
{
    std::string reason = "it is not open for writing.";
    if (m_state == State::OpenFailed)
        reason = platform::SystemErrorText(m_openError) + ".";
    else if (m_state == State::Closed)
        reason = "it is already closed.";
    throw platform::StratovaError("Cannot write the report file \"" + m_path.string() + "\": " + reason);
}
