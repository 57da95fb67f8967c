// The developer tool that writes, rewrites and checks case files from the command line: it must write what
// the program writes, take the known-moduli mixes from the file it rewrites, and report the quick check's
// code, so that case files can be checked by hand against the program's own reading and writing.
#include "casemodel/CaseFileVersions.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace
{

struct TToolRun
{
    int status = -1; // the exit status; -1 when the tool did not end normally
    std::string output;
};

std::string Quoted(const std::string& argument)
{
    return "'" + argument + "'";
}

// Runs the tool; its messages go to the test log, or into the output after what it prints.
TToolRun RunTool(const std::vector<std::string>& arguments, bool withMessages = false)
{
    std::string command = Quoted(STRATOVA_CASEFILE_TOOL);
    for (const std::string& argument : arguments)
        command += " " + Quoted(argument);
    if (withMessages)
        command += " 2>&1";
    TToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 256> buffer{};
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), read);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Fixture(const std::string& name)
{
    return (std::filesystem::path(STRATOVA_FIXTURES_DIR) / "casefiles" / ("case_" + name + ".dca")).string();
}

} // namespace

TEST(CaseFileTool, WritesANewCaseAndRewritesCaseFilesAsTheProgramDoes)
{
    const testsupport::TempFolder folder;
    const std::string written = (folder / "new.dca").string();
    ASSERT_EQ(RunTool({"save-new", written, "1.4.9.0"}).status, 0);
    EXPECT_EQ(testsupport::ReadBytes(written), testsupport::ReadBytes(Fixture("new")));

    struct Case
    {
        const char* fixture;
        const char* programVersion;
        const char* separator;
    };
    // Files of this version and newer come back byte for byte, known-moduli mixes included.
    const Case cases[] = {
        {"flexible", "1.4.4.0", "."},
        {"semirigid_comma", "1.4.4.0", ","},
        {"rigid", "1.4.4.0", "."},
        {"flexible_incomplete", "1.4.4.0", "."},
        {"no_climate", "1.4.4.0", "."},
        {"v1500", "1.5.0.0", "."},
        {"rigid_incomplete", "1.4.4.0", "."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        const std::string copy = (folder / (std::string(c.fixture) + ".dca")).string();
        ASSERT_EQ(RunTool({"roundtrip", Fixture(c.fixture), copy, c.programVersion, c.separator}).status, 0);
        EXPECT_EQ(testsupport::ReadBytes(copy), testsupport::ReadBytes(Fixture(c.fixture)));
    }

    // An older file is written in the current version, and that file then comes back unchanged.
    const std::string raised = (folder / "raised.dca").string();
    const std::string again = (folder / "again.dca").string();
    ASSERT_EQ(RunTool({"roundtrip", Fixture("v1300"), raised, "1.4.4.0"}).status, 0);
    EXPECT_NE(testsupport::ReadBytes(raised).find("<version_file>" + std::string(kCaseFileVersion) +
                                                  "</version_file>"),
              std::string::npos);
    ASSERT_EQ(RunTool({"roundtrip", raised, again, "1.4.4.0"}).status, 0);
    EXPECT_EQ(testsupport::ReadBytes(again), testsupport::ReadBytes(raised));
}

TEST(CaseFileTool, PrintsTheQuickCheckCodeAndExitsWithIt)
{
    struct Case
    {
        const char* fixture;
        const char* kind;
        int code;
    };
    const Case cases[] = {
        {"flexible", "3", 0},
        {"struct_type_text", "3", -1},
        {"flexible", "2", -2},
        {"no_climate", "3", -3},
        {"no_traffic", "3", -4},
        {"rigid_incomplete", "1", -5},
        {"semirigid_incomplete", "2", -6},
        {"flexible_incomplete", "3", -7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.fixture) + " as kind " + c.kind);
        const TToolRun run = RunTool({"check", Fixture(c.fixture), c.kind});
        EXPECT_EQ(run.output, std::to_string(c.code) + "\n");
        EXPECT_EQ(run.status, -c.code);
    }
}

TEST(CaseFileTool, RefusesFilesItCannotReadAndWrongArguments)
{
    const testsupport::TempFolder folder;
    const std::string target = (folder / "out.dca").string();
    for (const char* fixture : {"header_swapped", "struct_type_7", "that_does_not_exist"})
    {
        SCOPED_TRACE(fixture);
        EXPECT_EQ(RunTool({"roundtrip", Fixture(fixture), target, "1.4.4.0"}).status, 1);
        EXPECT_FALSE(std::filesystem::exists(target));
    }
    EXPECT_EQ(RunTool({"save-new", (folder / "missing" / "new.dca").string(), "1.4.4.0"}).status, 1);

    // A file that reads but cannot be written, and one that does not read, are told with their reason.
    struct Refusal
    {
        const char* fixture;
        std::string message;
    };
    const Refusal refusals[] = {
        {"v1000",
         "casefile_tool: cannot write " + target +
             ": part 6 (flexible structure) cannot be written: surface layer 1 \"BBSG 0/10 à modules "
             "connus\" is of the known-moduli mix 0, which the source does not carry\n"},
        {"struct_type_7", "casefile_tool: cannot read " + Fixture("struct_type_7") +
                              " at part 1 (header): \"struct_type\" is 7, outside its limits\n"},
    };
    for (const Refusal& r : refusals)
    {
        SCOPED_TRACE(r.fixture);
        const TToolRun run = RunTool({"roundtrip", Fixture(r.fixture), target, "1.4.4.0"}, true);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, r.message);
        EXPECT_FALSE(std::filesystem::exists(target));
    }

    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"convert", Fixture("flexible")},
        {"save-new", target},
        {"roundtrip", Fixture("flexible"), target, "1.4.4.0", ";"},
        {"check", Fixture("flexible"), "4"},
        {"check", Fixture("flexible"), "flexible"},
    };
    for (const auto& arguments : wrong)
    {
        SCOPED_TRACE(arguments.empty() ? "no command" : arguments[0]);
        EXPECT_EQ(RunTool(arguments).status, 64);
    }
    EXPECT_FALSE(std::filesystem::exists(target));
}
