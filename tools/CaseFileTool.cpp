// casefile_tool: writes, rewrites and checks design case files from the command line, for developers and
// for checking the case-file format by hand. The program version that goes into a written header is
// always given, so that its output does not depend on the build.
//
//   casefile_tool save-new FILE PROGRAM_VERSION
//       writes a new case, saved at once
//   casefile_tool roundtrip SRC DST PROGRAM_VERSION [DECIMAL_SEPARATOR]
//       reads SRC into a new case and saves it as DST (reals with "." unless the separator is given);
//       known-moduli layers carry the mixes that SRC carries
//   casefile_tool check FILE KIND
//       prints the quick check's code (0, -1 ... -7) for the expected structure kind 0..3
//
// What save-new and roundtrip write is read back first, as the program would open it, and saved again: a
// file that does not read back, or reads back otherwise, is not written, and the tool names the part that
// failed or the first line that came back otherwise. A case that cannot be written is told with the
// writer's reason.
//
// Exit status: 0 done, 1 the case could not be read or written, 64 wrong arguments; check exits with its
// code without the sign.
#include "casemodel/untCas.h"
#include "foundation/NumberFormat.h"
#include "platform/NumberSyntax.h"
#include "tools/CaseFileCheck.h"
#include "tools/FileMixSource.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace
{

constexpr std::string_view kUsage =
    "usage: casefile_tool save-new FILE PROGRAM_VERSION\n"
    "       casefile_tool roundtrip SRC DST PROGRAM_VERSION [DECIMAL_SEPARATOR]\n"
    "       casefile_tool check FILE KIND\n";
constexpr int kFailed = 1;
constexpr int kWrongArguments = 64;

// Saves the case as the program would, once what it writes reads back as it is.
int SaveChecked(TCasCls& cas, const std::filesystem::path& target, std::string_view programVersion,
                IKnownModuliSource& mixes)
{
    const TCaseFileContent content = cas.FileContent(programVersion, mixes);
    if (!content.Bytes.empty())
        if (const std::string fault = CaseReadBackFault(content, programVersion); !fault.empty())
        {
            std::cerr << "casefile_tool: " << target.string() << " not written: " << fault << "\n";
            return kFailed;
        }
    if (cas.SaveToFile(target, content) != 0)
    {
        std::cerr << "casefile_tool: cannot write " << target.string() << ": "
                  << CaseWriteFaultText(cas.LastWriteFault()) << "\n";
        return kFailed;
    }
    return 0;
}

int SaveNew(const std::vector<std::string_view>& args)
{
    if (args.size() != 2)
        return kWrongArguments;
    TCasCls cas = BlankCase();
    TFileMixSource noMixes;
    return SaveChecked(cas, args[0], args[1], noMixes);
}

int Roundtrip(const std::vector<std::string_view>& args)
{
    if (args.size() != 3 && args.size() != 4)
        return kWrongArguments;
    if (args.size() == 4 && args[3] != "," && args[3] != ".")
        return kWrongArguments;
    SetUserDecimalSeparator(args.size() == 4 ? args[3][0] : '.');
    TCasCls cas = BlankCase();
    if (cas.LoadFromFile(args[0]) != 0)
    {
        std::cerr << "casefile_tool: cannot read " << args[0] << " at " << CasePartText(cas.LastFailedPart());
        if (cas.LastValueFault())
            std::cerr << ": " << CaseValueFaultText(*cas.LastValueFault());
        std::cerr << "\n";
        return kFailed;
    }
    TFileMixSource mixes{std::filesystem::path(args[0])};
    return SaveChecked(cas, args[1], args[2], mixes);
}

int Check(const std::vector<std::string_view>& args)
{
    if (args.size() != 2)
        return kWrongArguments;
    const auto kind = platform::ParseInteger(args[1]);
    if (!kind || *kind < 0 || *kind > 3)
        return kWrongArguments;
    const int code = TCasCls::CheckFile(args[0], *kind);
    std::cout << code << "\n";
    return -code;
}

int Run(std::string_view command, const std::vector<std::string_view>& args)
{
    if (command == "save-new")
        return SaveNew(args);
    if (command == "roundtrip")
        return Roundtrip(args);
    if (command == "check")
        return Check(args);
    return kWrongArguments;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::cerr << kUsage;
        return kWrongArguments;
    }
    const std::vector<std::string_view> args(argv + 2, argv + argc);
    try
    {
        const int status = Run(argv[1], args);
        if (status == kWrongArguments)
            std::cerr << kUsage;
        return status;
    }
    catch (const std::exception& e)
    {
        std::cerr << "casefile_tool: " << e.what() << "\n";
        return kFailed;
    }
}
