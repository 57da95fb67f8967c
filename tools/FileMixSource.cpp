#include "tools/FileMixSource.h"

#include "foundation/CaseFileIO.h"
#include "foundation/TextTools.h"
#include "platform/Encoding.h"

#include <string_view>

namespace
{

constexpr std::string_view kMixRecordOpening = "<material_record>";
constexpr std::string_view kMixRecordClosing = "</material_record>";

} // namespace

TFileMixSource::TFileMixSource(const std::filesystem::path& path)
{
    const TCaseFileReader file = TCaseFileReader::FromFile(path);
    const std::vector<std::string>& lines = file.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (TrimControl(lines[i]) == kMixRecordOpening)
            AddMixAt(lines, i);
}

int TFileMixSource::LoadKnownModuliAsphalt(std::int32_t id, TKnownModuliAsphaltCls& mix)
{
    mix.Clear();
    if (const auto found = m_mixes.find(id); found != m_mixes.end())
        mix = found->second;
    return 0;
}

// The record's lines, up to its closing line, read as a file of their own.
void TFileMixSource::AddMixAt(const std::vector<std::string>& lines, std::size_t first)
{
    std::string bytes;
    for (std::size_t i = first; i < lines.size(); ++i)
    {
        bytes += platform::Utf8ToWindows1252(lines[i]) + "\n";
        if (TrimControl(lines[i]) == kMixRecordClosing)
            break;
    }
    TCaseFileReader record = TCaseFileReader::FromBytes(bytes);
    TKnownModuliAsphaltCls mix;
    if (mix.ReadFromCaseFile(record) && mix.Id != 0)
        m_mixes[mix.Id] = mix;
}
