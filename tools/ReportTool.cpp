// report_tool: writes a design report, or one of its sections, from a fixture case whose results are
// filled in by hand, so that a report can be produced and inspected without the windows.
//
//   report_tool --list
//   report_tool --fixture NAME [--kind elementary|detailed] [--section NAME] [--decimal ,|.]
//               [--texts FILE] --out PATH
//   report_tool --frame-only [--title T] [--type T] [--case T] [--decimal ,|.] [--texts FILE] --out PATH
//
// PATH is the report file, or an existing folder that receives "<fixture>_<kind or section>.html". A texts
// file holds the writer's 355 texts, one UTF-8 line each. Exit status 0 when the report was written, 1 when
// it was not (the reason on standard error), 2 for a command line that is not understood.
#include "casemodel/untCas.h"
#include "platform/FileIO.h"
#include "platform/StratovaError.h"
#include "reports/RapportHTML.h"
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
    std::string title = "Structure Rigide";
    std::string type;
    std::string caseName;
};

class TUsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

using TSectionWriter = std::function<void(THTMLCls&, const TCasCls&, bool detailed)>;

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
             h.WriteRigidStructureSection(1, *c.Rigide(), c.Adherence, TReportCls{d, d, d, d, d, d});
         }},
        {"rigid-thermal-stress", [](THTMLCls& h, const TCasCls& c, bool)
         { h.WriteRigidThermalStressSection(1, c.GradientThermique, *c.Rigide()); }},
        {"rigid-elementary", [](THTMLCls& h, const TCasCls& c, bool)
         { h.WriteRigidElementaryResultsSection(1, c.Trafic, *c.Rigide(), c.Climat); }},
        {"rigid-lifetime",
         [](THTMLCls& h, const TCasCls& c, bool d) { h.WriteRigidLifetimeTablesSection(1, *c.Rigide(), d); }},
        {"rigid-detailed", [](THTMLCls& h, const TCasCls& c, bool)
         { h.WriteRigidDetailedResultsSection(1, c.Trafic, *c.Rigide()); }},
        {"rigid-joint-sound", [](THTMLCls& h, const TCasCls& c, bool)
         { h.WriteRigidConcreteJointStressSection(1, TBoundFoundationState::Sound, c.Trafic, *c.Rigide()); }},
        {"rigid-joint-cracked",
         [](THTMLCls& h, const TCasCls& c, bool) {
             h.WriteRigidConcreteJointStressSection(1, TBoundFoundationState::Cracked, c.Trafic, *c.Rigide());
         }},
        {"rigid-foundation-joint", [](THTMLCls& h, const TCasCls& c, bool)
         { h.WriteRigidFoundationJointStressSection(1, c.Trafic, *c.Rigide()); }},
        {"rigid-joint-lifetime", [](THTMLCls& h, const TCasCls& c, bool)
         { h.WriteRigidJointLifetimeSection(1, c.Trafic, *c.Rigide()); }},
        {"rigid-cracked-joint-lifetime", [](THTMLCls& h, const TCasCls& c, bool)
         { h.WriteRigidCrackedJointLifetimeSection(1, c.Trafic, *c.Rigide()); }},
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
    if (a.kind != "elementary" && a.kind != "detailed")
        throw TUsageError("--kind takes elementary or detailed");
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

void WriteReport(const TArguments& a)
{
    std::unique_ptr<TCasCls> designCase;
    if (!a.frameOnly)
        designCase = report_fixtures::MakeCase(a.fixture);
    const std::filesystem::path path = ReportPath(a);
    THTMLCls html(path, a.separator);
    if (a.texts)
    {
        html.SetMessages(ReadTexts(*a.texts));
        html.ApplyMessages();
    }
    const bool detailed = a.kind == "detailed";
    html.OpenFile();
    html.WriteHead(a.title);
    html.WriteTitle1(a.title);
    if (a.frameOnly)
    {
        html.WriteReportType(a.type);
        html.WriteCaseName(a.caseName);
    }
    else
    {
        html.WriteReportType(detailed ? "Dimensionnement - Rapport détaillé"
                                      : "Dimensionnement - Rapport élémentaire");
        html.WriteCaseName(designCase->CaseName());
        html.WriteSoftwareVersion({std::string(TCasCls::kSoftwareName), STRATOVA_TOOL_VERSION});
        if (!a.section.empty())
            Sections().at(a.section)(html, *designCase, detailed);
        else
            WriteRigidReportSections(html, *designCase, TReportCls{},
                                     detailed ? TRigidReportKind::Detailed : TRigidReportKind::Elementary);
    }
    html.WriteEnd();
    html.CloseFile();
    std::printf("%s\n", path.c_str());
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
