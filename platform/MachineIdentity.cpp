#include "platform/MachineIdentity.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <sys/statvfs.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform
{
namespace
{

struct MountEntry
{
    std::string mountPoint;
    std::string source;
};

// mountinfo escapes blanks and a few other characters as "\ooo".
std::string UnescapeMountField(const std::string& field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i)
    {
        if (field[i] == '\\' && i + 3 < field.size())
        {
            int value = 0;
            const auto [end, error] = std::from_chars(field.data() + i + 1, field.data() + i + 4, value, 8);
            if (error == std::errc() && end == field.data() + i + 4)
            {
                out += static_cast<char>(value);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

std::vector<MountEntry> ReadMounts(const std::filesystem::path& mountinfo)
{
    std::vector<MountEntry> mounts;
    std::ifstream in(mountinfo);
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream fields(line);
        std::vector<std::string> parts;
        std::string part;
        while (fields >> part)
            parts.push_back(part);
        // id parent major:minor root mount-point options [optional...] - fstype source super-options
        std::size_t dash = 0;
        while (dash < parts.size() && parts[dash] != "-")
            ++dash;
        if (parts.size() < 5 || dash + 2 >= parts.size())
            continue;
        mounts.push_back({UnescapeMountField(parts[4]), UnescapeMountField(parts[dash + 2])});
    }
    return mounts;
}

bool IsUnder(const std::string& path, const std::string& mountPoint)
{
    if (mountPoint == "/")
        return true;
    return path.compare(0, mountPoint.size(), mountPoint) == 0 &&
           (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

std::optional<std::uint32_t> SerialFromUuid(const std::string& uuid)
{
    std::string hex;
    for (char c : uuid)
        if (c != '-')
            hex += c;
    if (hex.size() < 8)
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + 8, value, 16);
    if (error != std::errc() || end != hex.data() + 8)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::uint32_t> FileSystemUuidSerial(const std::filesystem::path& file, const SystemRoots& roots)
{
    std::error_code ec;
    const std::string real = std::filesystem::weakly_canonical(file, ec).string();
    if (ec)
        return std::nullopt;

    const MountEntry* best = nullptr;
    const std::vector<MountEntry> mounts = ReadMounts(roots.proc / "self" / "mountinfo");
    for (const MountEntry& mount : mounts)
        if (IsUnder(real, mount.mountPoint) &&
            (best == nullptr || mount.mountPoint.size() >= best->mountPoint.size()))
            best = &mount;
    if (best == nullptr || best->source.rfind("/dev/", 0) != 0)
        return std::nullopt;
    const std::filesystem::path device = (roots.dev / best->source.substr(5)).lexically_normal();

    const std::filesystem::path byUuid = roots.dev / "disk" / "by-uuid";
    for (const auto& entry : std::filesystem::directory_iterator(byUuid, ec))
    {
        if (!entry.is_symlink(ec))
            continue;
        std::filesystem::path target = std::filesystem::read_symlink(entry.path(), ec);
        if (ec)
            continue;
        if (target.is_relative())
            target = byUuid / target;
        if (target.lexically_normal() == device)
            return SerialFromUuid(entry.path().filename().string());
    }
    return std::nullopt;
}

std::uint32_t VolumeSerialNumber(const std::filesystem::path& file)
{
    if (const auto serial = FileSystemUuidSerial(file, SystemRoots{}))
        return *serial;
    struct statvfs info
    {
    };
    if (::statvfs(file.c_str(), &info) == 0)
        return static_cast<std::uint32_t>(info.f_fsid);
    return 0;
}

std::string HostName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

} // namespace platform
