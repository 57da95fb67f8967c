#pragma once
// Section fixtures of case files (tests/fixtures/casefiles/sections_*.dca): their bytes, a reader over
// them, and a reader over the same bytes with one line replaced, to show how a reader meets a damaged
// file.
#include "foundation/CaseFileIO.h"
#include "platform/Encoding.h"

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

inline std::string SectionFile(std::string_view name)
{
    return testsupport::ReadBytes(std::filesystem::path(STRATOVA_FIXTURES_DIR) / "casefiles" /
                                  ("sections_" + std::string(name) + ".dca"));
}

// The file's bytes with the first occurrence of `from` replaced by `to` (both UTF-8 texts, compared and
// written in the file's Windows-1252 form; `from` must occur).
inline std::string Replaced(std::string bytes, std::string_view from, std::string_view to)
{
    const std::string from1252 = platform::Utf8ToWindows1252(from);
    const std::size_t at = bytes.find(from1252);
    if (at == std::string::npos)
        throw std::invalid_argument("Not in the fixture: " + std::string(from));
    return bytes.replace(at, from1252.size(), platform::Utf8ToWindows1252(to));
}

// What a section writer produces with the given decimal separator ("<writer failed>" when it reports a
// failure: false, or a non-zero code).
template <class Section>
std::string WrittenBytes(const Section& section, char separator = '.')
{
    TCaseFileWriter writer(separator);
    const auto result = section.WriteToCaseFile(writer);
    bool written = false;
    if constexpr (std::is_same_v<decltype(result), const bool>)
        written = result;
    else
        written = result == 0;
    return written ? writer.Bytes() : "<writer failed>";
}
