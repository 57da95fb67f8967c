// Fuzzes the case-file reader. Whatever the bytes, reading never crashes, leaks or misbehaves; a case
// that reads is saved, and a save that reports success must reopen to the same case: the reopened case
// saves to the same bytes and keeps its names. Any text, taken from the bytes, must also read back from the
// form in which a case file holds it. A check that fails prints what differs and aborts, which libFuzzer
// reports with the input.
#include "casemodel/untCas.h"
#include "foundation/CaseFileIO.h"
#include "foundation/NumberFormat.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Encoding.h"
#include "platform/FileIO.h"
#include "tools/FileMixSource.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace
{

constexpr std::string_view kProgramVersion = "1.4.4.0";

void Require(bool holds, const std::string& what)
{
    if (!holds)
        fuzzing::Fail("case-file", what);
}

const fuzzing::TWorkFolder& Work()
{
    static const fuzzing::TWorkFolder folder("casefile");
    return folder;
}

TCasCls NewCase()
{
    return TCasCls("", "", "", 0, false, 0.0);
}

// The escaped form of a text: one line, no markup, nothing trimming would take, every character with a
// Windows-1252 code; and it reads back as the text (a blank text as no text).
void CheckTextReadsBack(std::string_view text)
{
    const std::string escaped = EscapeCaseFileText(text);
    const bool blank =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    Require(UnescapeCaseFileText(escaped) == (blank ? std::string() : std::string(text)),
            "a text does not read back from \"" + escaped + "\"");
    Require(escaped.find_first_of("<\r\n") == std::string::npos,
            "an escaped text holds markup or a line break");
    Require(escaped.empty() || (static_cast<unsigned char>(escaped.front()) > ' ' &&
                                static_cast<unsigned char>(escaped.back()) > ' '),
            "an escaped text would be trimmed");
    for (char32_t c : platform::DecodeUtf8(escaped))
        Require(platform::HasWindows1252Code(c), "an escaped text holds a character without a code");
}

void CheckTexts(std::string_view bytes)
{
    CheckTextReadsBack(platform::Windows1252ToUtf8(bytes));
    if (platform::IsWellFormedUtf8(bytes))
        CheckTextReadsBack(bytes);
}

std::string ReadOrNothing(const std::filesystem::path& path)
{
    try
    {
        return platform::ReadFileBytes(path);
    }
    catch (const std::exception&)
    {
        return "<unreadable>";
    }
}

// The names of the parts the file keeps: a climate that is not set, a traffic without a type and an
// unused gradient model are written as empty records, whatever else they hold.
void CheckSameNames(const TCasCls& saved, const TCasCls& reopened)
{
    Require(reopened.CaseName() == saved.CaseName(), "the case name changed");
    Require(reopened.FileVersion == saved.FileVersion, "the file version changed");
    Require(reopened.Climat.IsSet == saved.Climat.IsSet &&
                (!saved.Climat.IsSet || reopened.Climat.Name == saved.Climat.Name),
            "the town changed");
    Require(reopened.Trafic.TrafficType == std::max(saved.Trafic.TrafficType, 0) &&
                (saved.Trafic.TrafficType < 1 || reopened.Trafic.Name == saved.Trafic.Name),
            "the traffic changed");
    Require(reopened.GradientThermique.IsUsed == saved.GradientThermique.IsUsed &&
                (!saved.GradientThermique.IsUsed ||
                 reopened.GradientThermique.Name == saved.GradientThermique.Name),
            "the gradient model changed");
    Require(reopened.Adherence.Name() == saved.Adherence.Name(), "the adherence model changed");
}

void CheckCaseReopens(std::string_view bytes)
{
    const std::filesystem::path input = Work() / "input.dca";
    const std::filesystem::path first = Work() / "first.dca";
    const std::filesystem::path second = Work() / "second.dca";
    platform::WriteFileAtomically(input, bytes);
    std::filesystem::remove(first);
    TCasCls::CheckFile(input, static_cast<int>(bytes.size() % 4)); // each expected kind in turn

    TCasCls read = NewCase();
    if (read.LoadFromFile(input) != 0)
        return;
    TFileMixSource mixes(input);
    if (read.SaveToFile(first, kProgramVersion, mixes) != 0)
    {
        // Refused (a mix the file does not carry, a number that cannot be written): nothing written.
        Require(!std::filesystem::exists(first), "a refused save wrote its file");
        return;
    }
    TCasCls reopened = NewCase();
    Require(reopened.LoadFromFile(first) == 0,
            "a saved case does not reopen (part " +
                std::to_string(static_cast<int>(reopened.LastFailedPart())) + ")");
    CheckSameNames(read, reopened);
    Require(reopened.SaveToFile(second, kProgramVersion, mixes) == 0, "a reopened case cannot be saved");
    Require(ReadOrNothing(first) == ReadOrNothing(second), "a reopened case saves to other bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SetUserDecimalSeparator('.');
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The texts of a case file are short: the start of the input is enough, and keeps the runs fast.
    CheckTexts(bytes.substr(0, 1024));
    CheckCaseReopens(bytes);
    return 0;
}
