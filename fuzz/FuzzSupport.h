#pragma once
// What the fuzz targets share: a check that aborts with what differs (libFuzzer then keeps the input), and
// a folder for the files of one run, in memory where the system offers a memory file system.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzzing
{

[[noreturn]] inline void Fail(std::string_view target, const std::string& what)
{
    std::fprintf(stderr, "%.*s fuzzer: %s\n", static_cast<int>(target.size()), target.data(), what.c_str());
    std::abort();
}

class TWorkFolder
{
public:
    explicit TWorkFolder(std::string_view target)
    {
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        m_path = base / ("stratova-" + std::string(target) + "-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_path);
    }
    ~TWorkFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TWorkFolder(const TWorkFolder&) = delete;
    TWorkFolder& operator=(const TWorkFolder&) = delete;
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

} // namespace fuzzing
