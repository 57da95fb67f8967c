#pragma once
// The memory the benchmark process holds, for the counters of the benchmarks that read or show a lot.
#include <fstream>
#include <string>

// A line of /proc/self/status ("VmRSS" now, "VmHWM" at the peak) in megabytes; -1 when it is not there.
inline double StatusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return -1.0;
}
