#pragma once
// The two identifiers that bind the administrator settings to one machine: a serial number of the file
// system that holds the program, and the host name.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform
{

// Where the system describes its mounts and disks; tests point these at fake trees.
struct SystemRoots
{
    std::filesystem::path proc = "/proc";
    std::filesystem::path dev = "/dev";
};

// The first 32 bits of the UUID of the file system holding the file (from its mount's source device and
// the symbolic links of <dev>/disk/by-uuid), or nothing when no UUID names that device.
std::optional<std::uint32_t> FileSystemUuidSerial(const std::filesystem::path& file,
                                                  const SystemRoots& roots);

// FileSystemUuidSerial on the real system, else the file system id that statvfs reports, else 0.
std::uint32_t VolumeSerialNumber(const std::filesystem::path& file);

std::string HostName();

} // namespace platform
