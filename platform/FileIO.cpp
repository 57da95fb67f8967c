#include "platform/FileIO.h"

#include "platform/FileDescriptor.h"
#include "platform/StratovaError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int errorNumber)
{
    throw FileError(std::string(what) + " \"" + path.string() + "\". " + SystemErrorText(errorNumber),
                    errorNumber);
}

// A folder has its system error; a pipe, a socket or a device has none that says what is wrong.
[[noreturn]] void FailNotRegular(const char* what, const std::filesystem::path& path, mode_t mode)
{
    if (S_ISDIR(mode))
        Fail(what, path, EISDIR);
    throw FileError(std::string(what) + " \"" + path.string() + "\". It is not a regular file.", 0);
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

// The file a path names once its last component's symbolic links are followed, so that a write replaces
// the file a link points to and the link stays; a link to a file that does not exist yet names that file.
std::filesystem::path FollowLinks(const std::filesystem::path& path)
{
    constexpr int kMaxLinks = 40; // the kernel's own limit
    std::filesystem::path followed = path;
    for (int links = 0;; ++links)
    {
        struct stat info
        {
        };
        if (::lstat(followed.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return followed;
        if (links == kMaxLinks)
            Fail("Cannot write file", path, ELOOP);
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(followed, error);
        if (error)
            Fail("Cannot write file", path, error.value());
        followed = link.is_absolute() ? link : followed.parent_path() / link;
    }
}

// A file marked read-only (no write permission for anybody) is refused even to the superuser, as an
// engineer who protected a file expects; otherwise the system decides.
bool IsWritable(const std::filesystem::path& file, const struct stat& info)
{
    return (info.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

// The hidden name of a write's temporary file: "." + the file's name + the mark + the six letters and digits
// the system chooses. The mark keeps the user's own hidden copies (".case.dca.backup") out of the sweep.
constexpr std::size_t kTemporarySuffixSize = 6;

std::string TemporaryPrefix(const std::string& fileName)
{
    return "." + fileName + std::string(kTemporaryMark);
}

bool IsTemporaryNameOf(const std::string& name, const std::string& fileName)
{
    const std::string prefix = TemporaryPrefix(fileName);
    return name.size() == prefix.size() + kTemporarySuffixSize && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                       });
}

// A temporary file of ours whose writer is gone: a plain file of this user that nobody holds locked. A
// write keeps its temporary file locked until the rename, and the system releases the lock when the
// writer ends, however it ends.
bool IsStaleTemporary(const std::filesystem::path& candidate)
{
    FileDescriptor fd(::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info
    {
    };
    return fd.Get() >= 0 && ::fstat(fd.Get(), &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_uid == ::geteuid() && ::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0;
}

// Removes what writes of the file that were killed before their rename left beside it; nothing else. A
// failure here never fails the write: the leftovers are then removed by a later one.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& fileName,
                            const std::filesystem::path& own)
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
    {
        const std::filesystem::path candidate = entry->path();
        if (candidate != own && IsTemporaryNameOf(candidate.filename().string(), fileName) &&
            IsStaleTemporary(candidate))
            ::unlink(candidate.c_str());
    }
}

} // namespace

std::string SystemErrorText(int errorNumber)
{
    return std::strerror(errorNumber);
}

std::string SystemErrorName(int errorNumber)
{
    const char* name = ::strerrorname_np(errorNumber);
    return name != nullptr ? name : std::to_string(errorNumber);
}

std::string ReadFileBytes(const std::filesystem::path& path)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer; a regular file reads as usual with it.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0)
        Fail("Cannot open file", path, errno);
    struct stat info
    {
    };
    if (::fstat(fd.Get(), &info) != 0)
        Fail("Cannot read file", path, errno);
    if (!S_ISREG(info.st_mode))
        FailNotRegular("Cannot read file", path, info.st_mode);
    ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
    // One allocation for the whole file, as large as the file: a large file is not held twice over while
    // it is read.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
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
    const std::filesystem::path target = FollowLinks(path);
    struct stat existing
    {
    };
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // Renaming over a pipe or a device would put a file in its place (as the superuser, over /dev/null).
    if (exists && !S_ISREG(existing.st_mode))
        FailNotRegular("Cannot write file", path, existing.st_mode);
    if (exists && !IsWritable(target, existing))
        Fail("Cannot write file", path, EACCES);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string pattern = (folder / (TemporaryPrefix(target.filename().string()) + "XXXXXX")).string();
    FileDescriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));
    if (fd.Get() < 0)
        Fail("Cannot create file", path, errno);
    const std::filesystem::path temporary = pattern;
    try
    {
        // Held until the rename, so that no other write takes this file for a leftover. Where the file
        // system knows no locks, leftovers cannot be told from live writes and stay.
        if (::flock(fd.Get(), LOCK_EX) == 0)
            RemoveStaleTemporaries(folder, target.filename().string(), temporary);
        WriteAll(fd.Get(), bytes, path);
        ::fchmod(fd.Get(), exists ? (existing.st_mode & 07777) : 0644);
        if (::fsync(fd.Get()) != 0)
            Fail("Cannot write file", path, errno);
        if (::close(fd.Release()) != 0)
            Fail("Cannot write file", path, errno);
        if (::rename(temporary.c_str(), target.c_str()) != 0)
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
