// report_tool: writes a design report, or one of its sections, from a fixture case whose results are
// filled in by hand, so that a report can be produced and inspected without the windows.
//
//   report_tool --list
//   report_tool --fixture NAME [--kind elementary|detailed|rutting] [--section NAME] [--decimal ,|.]
//               [--texts FILE] --out PATH
//   report_tool --frame-only [--title T] [--type T] [--case T] [--decimal ,|.] [--texts FILE] --out PATH
//
// PATH is the report file (".html" is added to a name without it; its folder is made when missing), or an
// existing folder that receives "<fixture>_<kind or section>.html". The report goes through the program's
// own report sequence, so that what the tool writes is what the program writes. The elementary and
// detailed reports are those of the design forms for the fixture's structure; the rutting report (flexible
// and semi-rigid fixtures) is that of the rutting chart, whose picture the tool does not draw. A texts file
// holds the writer's 355 texts, one UTF-8 line each. Exit status 0 when the report was written, 1 when it
// was not (the reason on standard error), 2 for a command line that is not understood.
#include "casemodel/StructureSemiRigideCls.h"
#include "casemodel/StructureSoupleCls.h"
#include "casemodel/untCas.h"
#include "casemodel/untRutting.h"
#include "platform/FileIO.h"
#include "platform/StratovaError.h"
#include "reports/AsphaltReportPlan.h"
#include "reports/RapportHTML.h"
#include "reports/ReportFrame.h"
#include "reports/RigidReportPlan.h"
#include "tests/fixtures/reports/ReportFixtures.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

struct TArguments
{
    bool list = false;
    bool frameOnly = false;
    std::string fixture;
    std::string kind = "detailed";
    std::string section;
    char separator = ',';
    std::optional<std::filesystem::path> texts;
    std::filesystem::path out;
    std::optional<std::string> title;
    std::string type;
    std::string caseName;
};

class TUsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

using TSectionWriter = std::function<void(THTMLCls&, const TCasCls&, bool detailed)>;

TReportCls Options(bool on)
{
    return TReportCls{on, on, on, on, on, on};
}

const TStructureRigideCls& Rigid(const TCasCls& c)
{
    if (c.Rigide() == nullptr)
        throw std::invalid_argument("the fixture has no concrete structure");
    return *c.Rigide();
}

// A section of the flexible or the semi-rigid structure, whichever the fixture holds.
TSectionWriter
Asphalt(std::function<void(THTMLCls&, const TCasCls&, const TStructureSoupleCls&, bool)> flexible,
        std::function<void(THTMLCls&, const TCasCls&, const TStructureSemiRigideCls&, bool)> semiRigid)
{
    return [flexible, semiRigid](THTMLCls& h, const TCasCls& c, bool d)
    {
        if (c.Souple() != nullptr)
            flexible(h, c, *c.Souple(), d);
        else if (c.SemiRigide() != nullptr)
            semiRigid(h, c, *c.SemiRigide(), d);
        else
            throw std::invalid_argument("the fixture has no flexible or semi-rigid structure");
    };
}

int AsphaltLayerCount(const TCasCls& c)
{
    return c.Souple() != nullptr ? c.Souple()->SurfaceLayerCount : c.SemiRigide()->SurfaceLayerCount;
}

// The sections one by one, each written as section 1.
const std::map<std::string, TSectionWriter>& Sections()
{
    static const std::map<std::string, TSectionWriter> sections = {
        {"traffic", [](THTMLCls& h, const TCasCls& c, bool d)
         { h.WriteTrafficSection(1, c.StructType(), c.Trafic, d); }},
        {"climate", [](THTMLCls& h, const TCasCls& c, bool d) { h.WriteClimateSection(1, c.Climat, d); }},
        {"adherence",
         [](THTMLCls& h, const TCasCls& c, bool d) { h.WriteAdherenceSection(1, c.Adherence, d); }},
        {"gradient", [](THTMLCls& h, const TCasCls& c, bool d)
         { h.WriteThermalGradientSection(1, c.GradientThermique, d); }},
        {"rigid-structure",
         [](THTMLCls& h, const TCasCls& c, bool d) {
             h.WriteRigidStructureSection(1, Rigid(c), c.Adherence, TReportCls{d, d, d, d, d, d});
         }},
        {"rigid-thermal-stress", [](THTMLCls& h, const TCasCls& c, bool)
         { h.WriteRigidThermalStressSection(1, c.GradientThermique, Rigid(c)); }},
        {"rigid-elementary", [](THTMLCls& h, const TCasCls& c, bool)
         { h.WriteRigidElementaryResultsSection(1, c.Trafic, Rigid(c), c.Climat); }},
        {"rigid-lifetime",
         [](THTMLCls& h, const TCasCls& c, bool d) { h.WriteRigidLifetimeTablesSection(1, Rigid(c), d); }},
        {"rigid-detailed", [](THTMLCls& h, const TCasCls& c, bool)
         { h.WriteRigidDetailedResultsSection(1, c.Trafic, Rigid(c)); }},
        {"rigid-joint-sound", [](THTMLCls& h, const TCasCls& c, bool)
         { h.WriteRigidConcreteJointStressSection(1, TBoundFoundationState::Sound, c.Trafic, Rigid(c)); }},
        {"rigid-joint-cracked",
         [](THTMLCls& h, const TCasCls& c, bool) {
             h.WriteRigidConcreteJointStressSection(1, TBoundFoundationState::Cracked, c.Trafic, Rigid(c));
         }},
        {"rigid-foundation-joint", [](THTMLCls& h, const TCasCls& c, bool)
         { h.WriteRigidFoundationJointStressSection(1, c.Trafic, Rigid(c)); }},
        {"rigid-joint-lifetime", [](THTMLCls& h, const TCasCls& c, bool)
         { h.WriteRigidJointLifetimeSection(1, c.Trafic, Rigid(c)); }},
        {"rigid-cracked-joint-lifetime", [](THTMLCls& h, const TCasCls& c, bool)
         { h.WriteRigidCrackedJointLifetimeSection(1, c.Trafic, Rigid(c)); }},
        {"rigid-failure-probability",
         [](THTMLCls& h, const TCasCls& c, bool) { h.WriteRigidFailureProbabilitySection(1, Rigid(c)); }},
        {"asphalt-structure",
         Asphalt([](THTMLCls& h, const TCasCls& c, const TStructureSoupleCls& s, bool d)
                 { h.WriteFlexibleStructureSection(1, s, report_fixtures::Parameters(), Options(d), c.Climat); },
                 [](THTMLCls& h, const TCasCls& c, const TStructureSemiRigideCls& s, bool d)
                 { h.WriteSemiRigidStructureSection(1, s, report_fixtures::Parameters(), Options(d), c.Climat); })},
        {"asphalt-thermal-stress",
         Asphalt([](THTMLCls& h, const TCasCls& c, const TStructureSoupleCls& s, bool)
                 { h.WriteFlexibleThermalStressSection(1, c.GradientThermique, s); },
                 [](THTMLCls& h, const TCasCls& c, const TStructureSemiRigideCls& s, bool)
                 { h.WriteSemiRigidThermalStressSection(1, c.GradientThermique, s); })},
        {"asphalt-elementary",
         Asphalt([](THTMLCls& h, const TCasCls& c, const TStructureSoupleCls& s, bool)
                 { h.WriteFlexibleElementaryResultsSection(1, c.Trafic, s, c.Climat); },
                 [](THTMLCls& h, const TCasCls& c, const TStructureSemiRigideCls& s, bool)
                 { h.WriteSemiRigidElementaryResultsSection(1, c.Trafic, s, c.Climat); })},
        {"asphalt-failure-probability",
         Asphalt([](THTMLCls& h, const TCasCls&, const TStructureSoupleCls& s, bool)
                 { h.WriteFlexibleFailureProbabilitySection(1, s); },
                 [](THTMLCls& h, const TCasCls&, const TStructureSemiRigideCls& s, bool)
                 { h.WriteSemiRigidFailureProbabilitySection(1, s); })},
        {"asphalt-lifetime-summary",
         Asphalt([](THTMLCls& h, const TCasCls&, const TStructureSoupleCls& s, bool)
                 { h.WriteFlexibleLifetimeSummarySection(1, s); },
                 [](THTMLCls& h, const TCasCls&, const TStructureSemiRigideCls& s, bool)
                 { h.WriteSemiRigidLifetimeSummarySection(1, s); })},
        {"asphalt-damage", Asphalt([](THTMLCls& h, const TCasCls&, const TStructureSoupleCls& s, bool)
                                   { h.WriteFlexibleDamageSection(1, s); },
                                   [](THTMLCls& h, const TCasCls&, const TStructureSemiRigideCls& s, bool)
                                   { h.WriteSemiRigidDamageSection(1, s); })},
        {"asphalt-strain",
         Asphalt(
             [](THTMLCls& h, const TCasCls& c, const TStructureSoupleCls& s, bool)
             {
                 if (c.Trafic.TrafficType == static_cast<int>(TTrafficType::WeighInMotion))
                     h.WriteFlexibleAxleStrainSection(1, c.Trafic, c.Climat, s);
                 else
                     h.WriteFlexibleDetailedStrainSection(1, c.Trafic, c.Climat, s);
             },
             [](THTMLCls& h, const TCasCls& c, const TStructureSemiRigideCls& s, bool)
             {
                 if (c.Trafic.TrafficType == static_cast<int>(TTrafficType::WeighInMotion))
                     h.WriteSemiRigidAxleStrainSection(1, c.Trafic, c.Climat, s);
                 else
                     h.WriteSemiRigidDetailedStrainSection(1, c.Trafic, c.Climat, s);
             })},
        {"asphalt-lifetime",
         Asphalt(
             [](THTMLCls& h, const TCasCls& c, const TStructureSoupleCls& s, bool)
             {
                 if (c.Trafic.TrafficType == static_cast<int>(TTrafficType::WeighInMotion))
                     h.WriteFlexibleAxleLifetimeSection(1, c.Trafic, c.Climat, s);
                 else
                     h.WriteFlexibleDetailedLifetimeSection(1, c.Trafic, c.Climat, s);
             },
             [](THTMLCls& h, const TCasCls& c, const TStructureSemiRigideCls& s, bool)
             {
                 if (c.Trafic.TrafficType == static_cast<int>(TTrafficType::WeighInMotion))
                     h.WriteSemiRigidAxleLifetimeSection(1, c.Trafic, c.Climat, s);
                 else
                     h.WriteSemiRigidDetailedLifetimeSection(1, c.Trafic, c.Climat, s);
             })},
        {"rutting", [](THTMLCls& h, const TCasCls& c, bool)
         {
             if (c.Rutting() == nullptr)
                 throw std::invalid_argument("the fixture has no rut-depth table");
             h.WriteRuttingResultsSection(1, AsphaltLayerCount(c), *c.Rutting());
         }},
    };
    return sections;
}

TArguments ParseArguments(int argc, char** argv)
{
    TArguments a;
    const auto value = [&](int& i) -> std::string
    {
        if (i + 1 >= argc)
            throw TUsageError(std::string(argv[i]) + " needs a value");
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i)
    {
        const std::string option = argv[i];
        if (option == "--list")
            a.list = true;
        else if (option == "--frame-only")
            a.frameOnly = true;
        else if (option == "--fixture")
            a.fixture = value(i);
        else if (option == "--kind")
            a.kind = value(i);
        else if (option == "--section")
            a.section = value(i);
        else if (option == "--decimal")
        {
            const std::string separator = value(i);
            if (separator != "," && separator != ".")
                throw TUsageError("--decimal takes \",\" or \".\"");
            a.separator = separator[0];
        }
        else if (option == "--texts")
            a.texts = value(i);
        else if (option == "--out")
            a.out = value(i);
        else if (option == "--title")
            a.title = value(i);
        else if (option == "--type")
            a.type = value(i);
        else if (option == "--case")
            a.caseName = value(i);
        else
            throw TUsageError("unknown option " + option);
    }
    if (a.kind != "elementary" && a.kind != "detailed" && a.kind != "rutting")
        throw TUsageError("--kind takes elementary, detailed or rutting");
    if (!a.section.empty() && Sections().count(a.section) == 0)
        throw TUsageError("no section is called " + a.section + " (see --list)");
    if (!a.list && a.out.empty())
        throw TUsageError("--out is needed");
    if (!a.list && !a.frameOnly && a.fixture.empty())
        throw TUsageError("--fixture or --frame-only is needed");
    return a;
}

// The lines of a UTF-8 file, without their line ends.
TLanguageMessages ReadTexts(const std::filesystem::path& path)
{
    const std::string bytes = platform::ReadFileBytes(path);
    TLanguageMessages texts;
    std::size_t start = 0;
    while (start < bytes.size())
    {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        texts.push_back(line);
        start = end + 1;
    }
    return texts;
}

std::filesystem::path ReportPath(const TArguments& a)
{
    if (!std::filesystem::is_directory(a.out))
        return a.out;
    const std::string what =
        a.frameOnly ? "frame" : a.fixture + "_" + (a.section.empty() ? a.kind : a.section);
    return a.out / (what + ".html");
}

// The title the design form (or the rutting chart) gives the report of the fixture's structure.
std::string ReportTitle(const TArguments& a, const TCasCls* c)
{
    if (a.title)
        return *a.title;
    if (c == nullptr || c->StructType() == TStructureKind::Rigid)
        return "Structure Rigide";
    if (a.kind == "rutting")
        return "Evolution de l'orniérage";
    return c->StructType() == TStructureKind::SemiRigid ? "Structure Semi-Rigide" : "Structure Souple";
}

// The sections of the report of that kind, numbered from 1.
void WriteSections(THTMLCls& html, const TArguments& a, const TCasCls& c, const std::filesystem::path& path)
{
    const bool detailed = a.kind == "detailed";
    if (!a.section.empty())
        Sections().at(a.section)(html, c, detailed);
    else if (a.kind == "rutting")
    {
        if (c.Rutting() == nullptr)
            throw std::invalid_argument("the fixture has no rut-depth table");
        html.WriteRuttingResultsSection(1, AsphaltLayerCount(c), *c.Rutting());
        html.WriteGraphSection(2, path.stem().string() + ".jpg");
    }
    else if (c.StructType() == TStructureKind::Rigid)
        WriteRigidReportSections(html, c, TReportCls{},
                                 detailed ? TRigidReportKind::Detailed : TRigidReportKind::Elementary);
    else
        WriteAsphaltReportSections(html, c, report_fixtures::Parameters(), TReportCls{},
                                   detailed ? TAsphaltReportKind::Detailed : TAsphaltReportKind::Elementary);
}

std::string ReportType(const TArguments& a)
{
    if (a.kind == "rutting")
        return "Rapport sur l'orniérage";
    return a.kind == "detailed" ? "Dimensionnement - Rapport détaillé"
                                : "Dimensionnement - Rapport élémentaire";
}

void WriteReport(const TArguments& a)
{
    std::unique_ptr<TCasCls> designCase;
    if (!a.frameOnly)
        designCase = report_fixtures::MakeCase(a.fixture);
    const std::filesystem::path path = ReportPath(a);
    // The one sequence every report of the program goes through, so that what it writes is what is checked.
    TReportFrame frame{.folder = path.parent_path(),
                       .baseName =
                           path.extension() == ".html" ? path.stem().string() : path.filename().string(),
                       .decimalSeparator = a.separator,
                       .writerTexts = a.texts ? ReadTexts(*a.texts) : THTMLCls::DefaultMessages(),
                       .title = ReportTitle(a, designCase.get()),
                       .reportType = a.frameOnly ? a.type : ReportType(a),
                       .caseName = a.frameOnly ? a.caseName : designCase->CaseName()};
    if (!a.frameOnly && a.kind != "rutting")
        frame.software = TSoftwareVersion{std::string(TCasCls::kSoftwareName), STRATOVA_TOOL_VERSION};
    const std::filesystem::path written = WriteReportFile(frame,
                                                          [&](THTMLCls& html)
                                                          {
                                                              if (!a.frameOnly)
                                                                  WriteSections(html, a, *designCase, path);
                                                          });
    std::printf("%s\n", written.c_str());
}

void List()
{
    std::printf("Fixtures:\n");
    for (const report_fixtures::TFixture& f : report_fixtures::Fixtures())
        std::printf("  %-20s %s\n", std::string(f.name).c_str(), std::string(f.description).c_str());
    std::printf("Sections:\n");
    for (const auto& [name, writer] : Sections())
        std::printf("  %s\n", name.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    try
    {
        const TArguments arguments = ParseArguments(argc, argv);
        if (arguments.list)
            List();
        else
            WriteReport(arguments);
        return 0;
    }
    catch (const TUsageError& e)
    {
        std::fprintf(stderr, "report_tool: %s\n", e.what());
        return 2;
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "report_tool: %s\n", e.what());
        return 1;
    }
}
