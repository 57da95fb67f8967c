// Fuzzes the climate-file reader and writer. Whatever the bytes, reading never crashes, leaks or
// misbehaves: it gives a known result, the records only when the file reads whole, and a refusal that
// names a record, field and month that exist and, for a value outside its limits, a value the limits do
// refuse; a file that reads is written again and reads back as the same localities (read, write, read);
// what the reader refuses is never written: a locality without a name, or with a value outside its limits.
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
    const TClimateFileReading again = ReadClimateFile(written);
    Require(again.Code == TClimateFileCode::Done, "a written file does not read");
    Require(
        std::equal(again.Records.begin(), again.Records.end(), records.begin(), records.end(), SameLocality),
        "a written file reads as other localities");

    // What the reader refuses is refused before anything is written.
    const auto refused = Work() / "refused.dimc";
    std::vector<TCityClimate> nameless = records;
    nameless.back().Ville.Nom = " ";
    std::vector<TCityClimate> tooHot = records;
    tooHot.front().Temperatures.Mois[6] = 1e308;
    for (const std::vector<TCityClimate>* localities : {&nameless, &tooHot})
    {
        bool thrown = false;
        try
        {
            WriteClimateFile(refused, *localities);
        }
        catch (const TClimateRefusal&)
        {
            thrown = true;
        }
        Require(thrown && !std::filesystem::exists(refused), "a locality the reader refuses was written");
    }
}

// The refusal names a record that the file has begun and a field and month that a record holds.
void CheckFault(const TClimateFileReading& reading)
{
    const TClimateFault& fault = reading.Fault;
    const bool namesARecord = reading.Code == TClimateFileCode::RecordFault ||
                              reading.Code == TClimateFileCode::Nameless ||
                              reading.Code == TClimateFileCode::OutOfLimits;
    if (!namesARecord)
        return;
    Require(fault.Record >= 1 && fault.Line > 8, "a refusal names no record or line");
    Require(fault.Month >= 0 && fault.Month <= 12, "a refusal names a month that does not exist");
    const bool monthly = fault.Field == TClimateField::Temperature || fault.Field == TClimateField::Radiation;
    Require(fault.Month == 0 || monthly, "a refusal names a month of a value that has none");
    if (reading.Code == TClimateFileCode::OutOfLimits)
    {
        Require(fault.Value.has_value() && (fault.Field == TClimateField::FrostIndex || monthly),
                "a value refused is not named");
        TNumberRule rule;
        rule.Bounds = {PhysicalBounds(ClimateValueRule(fault.Field).Kind)};
        Require(!CheckNumberValue(*fault.Value, rule, TNumberWords{}, '.').Taken(),
                "a value within its limits was refused");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto input = Work() / "input.dimc";
    platform::WriteFileAtomically(input, bytes);

    const TClimateFileReading reading = ReadClimateFile(input);
    const int code = static_cast<int>(reading.Code);
    Require(code >= -6 && code <= 0 && code != -1, "the reader gives an unknown result");
    if (reading.Code != TClimateFileCode::Done)
    {
        Require(reading.Records.empty(), "a refused file gave records");
        CheckFault(reading);
        return 0;
    }
    for (const TCityClimate& record : reading.Records)
        Require(!record.Ville.Nom.empty() && record.Ville.Nom.find('\0') == std::string::npos,
                "a record without a name, or with a NUL in it, was read");
    if (!reading.Records.empty())
        CheckReadWriteRead(reading.Records);
    return 0;
}
