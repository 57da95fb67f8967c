#pragma once
// An open file descriptor closed when it goes out of scope, unless released to a caller that closes it
// itself (a write that must see close() succeed). Header-only, so that the encryption library can use it
// without linking the platform library and the database engine that comes with it.
#include <unistd.h>

namespace platform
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

} // namespace platform
