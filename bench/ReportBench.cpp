// Time to write the longest design report: the detailed report of a concrete slab on a bound base under a
// weigh-in-motion traffic (traffic, climate, structure, gradients, elementary results, thermal stresses,
// the joint stresses of every axle type and age class, sound and cracked, the joint lifetimes and the
// lifetime tables), from open to close. The traffic has the fixture's 8 load classes, then 40, a long
// weigh-in-motion count.
#include "reports/RapportHTML.h"
#include "reports/RigidReportPlan.h"
#include "tests/fixtures/reports/ReportFixtures.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace
{

// The fixture's classes repeated until the traffic has `classes` of them, with their results.
void RepeatClasses(TCasCls& c, int classes)
{
    TStructureRigideCls& s = *c.Rigide();
    const std::vector<THistoTrafic> measured = c.Trafic.Classes;
    const int count = static_cast<int>(measured.size());
    std::vector<TMultiArrays> tables;
    for (int table = 7; table <= TStructureRigideCls::kResultTableCount; ++table)
        tables.push_back(s.ResultTable(table));
    s.SizeAxleResultTables(classes);
    c.Trafic.Classes.clear();
    for (int row = 0; row < classes; ++row)
    {
        c.Trafic.Classes.push_back(measured[static_cast<std::size_t>(row % count)]);
        for (int table = 7; table <= TStructureRigideCls::kResultTableCount; ++table)
            for (int column = 0; column < s.ResultColumnCount; ++column)
                s.SetResultTable(
                    table, row, column,
                    tables[static_cast<std::size_t>(table - 7)].At(static_cast<std::size_t>(row % count),
                                                                   static_cast<std::size_t>(column)));
    }
}

void BM_DetailedWIMReport(benchmark::State& state)
{
    const auto c = report_fixtures::MakeCase("rigid_wim_base");
    RepeatClasses(*c, static_cast<int>(state.range(0)));
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "stratova_report_bench.html";
    for (auto _ : state)
    {
        THTMLCls html(path, ',');
        html.OpenFile();
        html.WriteHead("Structure Rigide");
        html.WriteTitle1("Structure Rigide");
        html.WriteReportType("Dimensionnement - Rapport détaillé");
        html.WriteCaseName(c->CaseName());
        html.WriteSoftwareVersion({"Stratova", "1.4.4.0"});
        WriteRigidReportSections(html, *c, TReportCls{}, TRigidReportKind::Detailed);
        html.WriteEnd();
        html.CloseFile();
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_DetailedWIMReport)->Arg(8)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
