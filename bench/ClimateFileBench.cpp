// Reading a climate file of 100,000 localities as the import window reads it when it opens: the head
// checked and every record read and held to its limits, in one pass. The file is written once; the
// counters give its size (file_MB), the memory the process holds after the reading (rss_MB) and at its
// peak (peak_rss_MB).
#include "bench/ProcessMemory.h"
#include "editors/ClimateFile.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{

constexpr std::size_t kLocalities = 100000;

// The file as the program's writer lays it out, written line by line here so that writing it leaves no
// mark on the memory counters.
std::filesystem::path LargeFile()
{
    static const std::filesystem::path file = []
    {
        const auto path = std::filesystem::temp_directory_path() /
                          ("stratova-climate-bench-" + std::to_string(::getpid()) + ".dimc");
        std::ofstream out(path, std::ios::binary);
        out << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<dataroot>\r\n"
               "  <software>Stratova</software>\r\n  <version_file>1.4.4.0</version_file>\r\n"
               "  <version_soft>1.4.4.0</version_soft>\r\n  <owner />\r\n  <file_type>Climate</file_type>\r\n"
               "  <climate_table>\r\n";
        const auto months = [&out](const char* table, double first, double step)
        {
            out << "      <" << table << "_table>\r\n";
            for (int month = 0; month < 12; ++month)
                out << "        <" << table << "_record>\r\n          <name>M" << month + 1
                    << "</name>\r\n          <value>" << first + step * month << "</value>\r\n        </"
                    << table << "_record>\r\n";
            out << "      </" << table << "_table>\r\n";
        };
        for (std::size_t i = 0; i < kLocalities; ++i)
        {
            out << "    <climate_record>\r\n      <name>Localit\xe9 " << i + 1
                << "</name>\r\n      <frost_index>" << i % 400 << ".5</frost_index>\r\n";
            months("monthly_temperature", -10.0 + 1e-3 * static_cast<double>(i % 97), 2.5);
            months("monthly_radiance", 10.0 + 1e-2 * static_cast<double>(i % 89), 7.0);
            out << "    </climate_record>\r\n";
        }
        out << "  </climate_table>\r\n</dataroot>\r\n";
        return path;
    }();
    return file;
}

void BM_Read100000Localities(benchmark::State& state)
{
    const std::filesystem::path file = LargeFile();
    for (auto _ : state)
    {
        const TClimateFileReading reading = ReadClimateFile(file);
        if (reading.Code != TClimateFileCode::Done || reading.Records.size() != kLocalities)
            state.SkipWithError("the file does not read");
        benchmark::DoNotOptimize(reading.Records.data());
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / (1024.0 * 1024.0);
    state.counters["rss_MB"] = StatusMegabytes("VmRSS");
    state.counters["peak_rss_MB"] = StatusMegabytes("VmHWM");
}
BENCHMARK(BM_Read100000Localities)->Name("Read 100 000 localities")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    std::filesystem::remove(LargeFile());
    return 0;
}
