#include "platform/FileIO.h"

#include "platform/StratovaError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }
    int Release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int errorNumber)
{
    throw StratovaError(std::string(what) + " \"" + path.string() + "\". " + SystemErrorText(errorNumber));
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path)
{
    std::size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            Fail("Cannot write file", path, errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

} // namespace

std::string SystemErrorText(int errorNumber)
{
    return std::strerror(errorNumber);
}

std::string ReadFileBytes(const std::filesystem::path& path)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0)
        Fail("Cannot open file", path, errno);
    struct stat info
    {
    };
    if (::fstat(fd.Get(), &info) != 0)
        Fail("Cannot read file", path, errno);
    if (!S_ISREG(info.st_mode))
        Fail("Cannot read file", path, EISDIR);
    std::string bytes;
    char block[65536];
    for (;;)
    {
        const ssize_t n = ::read(fd.Get(), block, sizeof block);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            Fail("Cannot read file", path, errno);
        }
        if (n == 0)
            break;
        bytes.append(block, static_cast<std::size_t>(n));
    }
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    FileDescriptor fd(::mkstemp(pattern.data()));
    if (fd.Get() < 0)
        Fail("Cannot create file", path, errno);
    const std::filesystem::path temporary = pattern;
    try
    {
        WriteAll(fd.Get(), bytes, path);
        struct stat existing
        {
        };
        const mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
        ::fchmod(fd.Get(), mode);
        if (::fsync(fd.Get()) != 0)
            Fail("Cannot write file", path, errno);
        if (::close(fd.Release()) != 0)
            Fail("Cannot write file", path, errno);
        if (::rename(temporary.c_str(), path.c_str()) != 0)
            Fail("Cannot write file", path, errno);
    }
    catch (...)
    {
        ::unlink(temporary.c_str());
        throw;
    }
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        ::fsync(dir.Get());
}

} // namespace platform
