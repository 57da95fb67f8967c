// Time from the Open button of the table viewer to its first screen painted, on a table of 100,000 rows
// (the connection with its key, the table list, the table switch, the first rows and the column fitting),
// and the time of the table dataset alone: its first rows, and every row as Last reads them.
#include "foundation/DatabaseBuilder.h"
#include "tableviewer/DBGrid.h"
#include "tableviewer/MainFrmCtl.h"
#include "tableviewer/SV_DMCtl.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace
{

constexpr int kRows = 100000;
constexpr char kKey[] = "0123456789abcdef0123";

// A database whose only table holds kRows rows of four columns, built once per run.
const std::filesystem::path& LargeDatabase()
{
    static const std::filesystem::path file = []
    {
        const auto folder =
            std::filesystem::temp_directory_path() / ("tablisk_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const auto path = folder / "grand.sqlite";
        BuildDatabase(
            path, kKey,
            {"CREATE TABLE Grand (Id INTEGER PRIMARY KEY, Nom TEXT NOT NULL, Valeur REAL, Classe INTEGER);"
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
             std::to_string(kRows) + ") INSERT INTO Grand SELECT i, 'ligne ' || i, i * 0.25, i % 7 FROM n;"});
        return path;
    }();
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
        table.Last();
        if (table.RowCount() != kRows)
            state.SkipWithError("rows missing");
        table.Close();
    }
}
BENCHMARK(BM_DatasetEveryRow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    Application();
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    std::filesystem::remove_all(LargeDatabase().parent_path());
    return 0;
}
