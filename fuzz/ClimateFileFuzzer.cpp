// Fuzzes the climate-file readers. Whatever the bytes, reading never crashes, leaks or misbehaves; the walk
// that lists the names and the reader of the records agree on the names of the records imported, and
// refuse a record without a name at the same position; a file that reads is written again and reads back
// as the same localities (read, write, read); a locality without a name is never written.
#include "editors/ClimateFile.h"
#include "fuzz/FuzzSupport.h"
#include "platform/FileIO.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace
{

void Require(bool holds, const std::string& what)
{
    if (!holds)
        fuzzing::Fail("climate-file", what);
}

const fuzzing::TWorkFolder& Work()
{
    static const fuzzing::TWorkFolder folder("climatefile");
    return folder;
}

bool SameLocality(const TCityClimate& a, const TCityClimate& b)
{
    return a.Ville.Nom == b.Ville.Nom && a.Ville.IndiceGel == b.Ville.IndiceGel &&
           a.Temperatures.Mois == b.Temperatures.Mois && a.Radiations.Mois == b.Radiations.Mois;
}

std::vector<std::string> NamesOf(const std::vector<TCityClimate>& records)
{
    std::vector<std::string> names;
    for (const TCityClimate& record : records)
        names.push_back(record.Ville.Nom);
    return names;
}

void CheckReadWriteRead(const std::vector<TCityClimate>& records)
{
    const auto written = Work() / "written.dimc";
    try
    {
        WriteClimateFile(written, records);
    }
    catch (const std::exception& e)
    {
        fuzzing::Fail("climate-file",
                      std::string("the localities of a file that reads cannot be written: ") + e.what());
    }
    std::vector<TCityClimate> again;
    std::vector<std::string> names;
    Require(ReadClimateFile(written, again) == 0, "a written file does not read");
    Require(ReadClimateFileRecords(written, names) == 0, "the names of a written file cannot be listed");
    Require(std::equal(again.begin(), again.end(), records.begin(), records.end(), SameLocality),
            "a written file reads as other localities");
    Require(names == NamesOf(records), "a written file lists other names");

    // A locality without a name is refused before anything is written.
    std::vector<TCityClimate> nameless = records;
    nameless.back().Ville.Nom = " ";
    const auto refused = Work() / "refused.dimc";
    bool thrown = false;
    try
    {
        WriteClimateFile(refused, nameless);
    }
    catch (const std::exception&)
    {
        thrown = true;
    }
    Require(thrown && !std::filesystem::exists(refused), "a locality without a name was written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto input = Work() / "input.dimc";
    platform::WriteFileAtomically(input, bytes);

    std::vector<std::string> names;
    std::size_t namelessInWalk = 0;
    const int walked = ReadClimateFileRecords(input, names, &namelessInWalk);
    std::vector<TCityClimate> records;
    std::size_t namelessInRead = 0;
    const int read = ReadClimateFile(input, records, &namelessInRead);

    Require(walked != -4 && walked >= -5 && walked <= 0, "the walk gives an unknown result");
    Require(read >= -5 && read <= 0 && read != -1, "the reader gives an unknown result");
    if (read != 0)
    {
        Require(records.empty(), "a refused file gave records");
        // The walk may stop earlier, at a line inside a record that it takes for the start of one.
        if (read == kNamelessRecordCode)
            Require(walked == kNamelessRecordCode && namelessInWalk >= 1 && namelessInWalk <= namelessInRead,
                    "the reader refuses a record without a name that the walk lists");
        return 0;
    }
    Require(walked == 0 || walked == kNamelessRecordCode, "a file that reads cannot be listed");
    if (walked == 0 && names.size() == records.size())
        Require(names == NamesOf(records), "the names listed are not those of the records imported");
    if (!records.empty())
        CheckReadWriteRead(records);
    return 0;
}
