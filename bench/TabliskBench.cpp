// Time from the Open button of the table viewer to its first screen painted, on a table of 100,000 rows
// (the connection with its key, the table list, the table switch, the first rows and the column fitting),
// and the time of the table dataset alone: its first rows, and every row read one batch after another.
// "Last on 2 000 000 rows": the navigator's Last button to the screen painted, on a table of two million
// rows, with the memory the process holds afterwards (rss_MB) and at its peak (peak_rss_MB); run it alone
// (--benchmark_filter=Last) for a peak that is its own.
#include "bench/ProcessMemory.h"
#include "foundation/DatabaseBuilder.h"
#include "tableviewer/DBGrid.h"
#include "tableviewer/DBNavigator.h"
#include "tableviewer/MainFrmCtl.h"
#include "tableviewer/SV_DMCtl.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{

constexpr int kRows = 100000;
constexpr int kHugeRows = 2000000;
constexpr char kKey[] = "0123456789abcdef0123";

std::filesystem::path BenchFolder()
{
    return std::filesystem::temp_directory_path() / ("tablisk_bench_" + std::to_string(::getpid()));
}

// A database whose only table holds the given number of rows of four columns.
std::filesystem::path BuildLargeDatabase(const char* name, int rows)
{
    std::filesystem::create_directories(BenchFolder());
    const auto path = BenchFolder() / name;
    BuildDatabase(
        path, kKey,
        {"CREATE TABLE Grand (Id INTEGER PRIMARY KEY, Nom TEXT NOT NULL, Valeur REAL, Classe INTEGER);"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
         std::to_string(rows) + ") INSERT INTO Grand SELECT i, 'ligne ' || i, i * 0.25, i % 7 FROM n;"});
    return path;
}

// Each built once per run, when a benchmark first needs it.
const std::filesystem::path& LargeDatabase()
{
    static const std::filesystem::path file = BuildLargeDatabase("grand.sqlite", kRows);
    return file;
}

const std::filesystem::path& HugeDatabase()
{
    static const std::filesystem::path file = BuildLargeDatabase("immense.sqlite", kHugeRows);
    return file;
}

QApplication& Application()
{
    static QApplication* application = []
    {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "tablisk_bench";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *application;
}

void BM_OpenToFirstScreen(benchmark::State& state)
{
    Application();
    TMainFrm window({QString::fromStdString(LargeDatabase().string()), QString::fromLatin1(kKey)});
    window.show();
    QCoreApplication::processEvents();
    auto* open = window.findChild<QPushButton*>("m_btnDBOpen");
    auto* close = window.findChild<QPushButton*>("m_btnDBClose");
    for (auto _ : state)
    {
        open->click();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grab());
        state.PauseTiming();
        if (window.Grid()->model()->rowCount() == 0)
            state.SkipWithError("the table did not open");
        close->click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToFirstScreen)->Unit(benchmark::kMillisecond);

void BM_DatasetFirstRows(benchmark::State& state)
{
    auto db = platform::TSqlDatabase::OpenExisting(LargeDatabase(), kKey);
    TTableDataset table;
    table.SetConnection(db.get());
    table.SetTableName("Grand");
    for (auto _ : state)
    {
        table.Open();
        benchmark::DoNotOptimize(table.RowCount());
        table.Close();
    }
}
BENCHMARK(BM_DatasetFirstRows)->Unit(benchmark::kMillisecond);

void BM_DatasetEveryRow(benchmark::State& state)
{
    auto db = platform::TSqlDatabase::OpenExisting(LargeDatabase(), kKey);
    TTableDataset table;
    table.SetConnection(db.get());
    table.SetTableName("Grand");
    for (auto _ : state)
    {
        table.Open();
        table.FetchAll();
        if (table.RowCount() != kRows)
            state.SkipWithError("rows missing");
        table.Close();
    }
}
BENCHMARK(BM_DatasetEveryRow)->Unit(benchmark::kMillisecond);

void BM_LastOn2000000Rows(benchmark::State& state)
{
    Application();
    TMainFrm window({QString::fromStdString(HugeDatabase().string()), QString::fromLatin1(kKey)});
    window.show();
    QCoreApplication::processEvents();
    window.findChild<QPushButton*>("m_btnDBOpen")->click();
    QCoreApplication::processEvents();
    QAction* first = window.Navigator()->Button(TDBNavigator::TButton::First);
    QAction* last = window.Navigator()->Button(TDBNavigator::TButton::Last);
    for (auto _ : state)
    {
        last->trigger();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grab());
        state.PauseTiming();
        const QAbstractItemModel* rows = window.Grid()->model();
        if (rows->index(rows->rowCount() - 1, 0).data().toString() != QString::number(kHugeRows))
            state.SkipWithError("the last row is not shown");
        first->trigger();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rss_MB"] = StatusMegabytes("VmRSS");
    state.counters["peak_rss_MB"] = StatusMegabytes("VmHWM");
}
BENCHMARK(BM_LastOn2000000Rows)->Name("Last on 2 000 000 rows")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    Application();
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    std::filesystem::remove_all(BenchFolder());
    return 0;
}
